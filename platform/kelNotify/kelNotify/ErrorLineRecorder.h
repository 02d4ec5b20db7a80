#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kelNotify {

class NotifyHandler;

/**
 * Keeps the error and fatal lines, and apart from them the first warning
 * lines, that the thread which made it writes to the notification streams
 * while it lives, so that a box can say why something failed in the words of
 * the code that failed, and whether it warned. It stands in for the error,
 * fatal and warning handlers and passes everything on to them unchanged, from
 * every thread; when it goes the handlers it found are back. Make and drop it
 * on one thread; recorders nest.
 */
class ErrorLineRecorder
{
public:
  ErrorLineRecorder();
  ~ErrorLineRecorder();
  ErrorLineRecorder(const ErrorLineRecorder&) = delete;
  ErrorLineRecorder& operator=(const ErrorLineRecorder&) = delete;

  /// The most warning lines kept: a load that warns on every line of a large file warns millions of times.
  static constexpr size_t MAXIMUM_WARNINGS = 5;

  /// The complete lines kept, in order, without their line feeds and without the severity prefix.
  const std::vector<std::string>& lines() const;
  /// The first MAXIMUM_WARNINGS complete warning lines, in the same form.
  const std::vector<std::string>& warnings() const;

private:
  class Handler;
  std::vector<std::string> lines_;
  std::vector<std::string> warnings_;
  std::shared_ptr<Handler> errorHandler_;
  std::shared_ptr<Handler> fatalHandler_;
  std::shared_ptr<Handler> warningHandler_;
};

}
