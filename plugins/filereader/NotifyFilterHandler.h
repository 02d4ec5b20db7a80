#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "kelNotify/NotifyHandler.h"

namespace FileReaderPlugin
{

/**
 * The error handler installed while a file is opened: it passes whole lines
 * on to the handler it replaced, at error severity and each after that
 * handler's own prefix (none on the console, whose rows show the severity),
 * except the lines that report a time exception, which the readers report in
 * their own words. Text after the last line end is judged and passed on when
 * the filter goes.
 */
class NotifyFilterHandler : public kelNotify::NotifyHandler
{
public:
  /// The lines dropped begin with this text.
  static const std::string& prefix();

  /// Passes lines on to previous (none drops them).
  explicit NotifyFilterHandler(std::shared_ptr<kelNotify::NotifyHandler> previous);
  /// Passes on what is left after the last line end.
  ~NotifyFilterHandler() override;

  /// Writes no prefix of its own: each line passed on gets the replaced handler's.
  void notifyPrefix() override;
  void notify(const std::string& text) override;

private:
  /// Passes the line on unless it begins with the prefix.
  void forward_(const std::string& line);

  std::mutex mutex_;
  std::string buffer_;
  std::shared_ptr<kelNotify::NotifyHandler> previousHandler_;
};

}
