#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/ZADezuriNotify.h"

namespace FileReaderPlugin
{

/**
 * Collects the diagnostics of one read: counts errors (fatal ones included),
 * warnings and infos, remembers whether a fatal message arrived, and writes
 * at most 500 counted messages to the host console, followed by a notice that
 * the rest are ignored. Fatal messages are always written. Used by one thread.
 */
class MessageManager
{
public:
  /// The number of counted messages written before the rest are ignored.
  static constexpr uint64_t MAXIMUM_MESSAGES = 500;

  MessageManager() = default;
  virtual ~MessageManager() = default;

  /// Records one message; the line is the file's line (0 where none applies) and is not written.
  virtual void addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line);
  virtual uint64_t numberOfErrors() const;
  virtual uint64_t numberOfWarnings() const;
  virtual uint64_t numberOfInfos() const;
  /// Errors, warnings and infos together.
  virtual uint64_t numberOfMessages() const;
  virtual bool hasFatalError() const;

protected:
  /// Writes one message to the host console: the text and a line feed, under the plug-in's name.
  virtual void writeMessage_(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line);
  /// Raises the count of the severity's kind (and the fatal flag for a fatal message).
  void count_(ZADezuri::NotifySeverity severity);

private:
  bool fatal_ = false;
  uint64_t errors_ = 0;
  uint64_t warnings_ = 0;
  uint64_t infos_ = 0;
};

}
