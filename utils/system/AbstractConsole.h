#pragma once

#include <string>
#include "kelNotify/NotifySeverity.h"

namespace UTILS
{

/**
 * A console that the plug-in server and its services write their messages
 * to, one entry per call: plain text, warnings and errors. The formatted
 * forms take a printf-style format; text that comes from a plug-in, a file
 * name or any other outside source is always passed as the argument of a
 * "%s" format, never as the format itself.
 */
class AbstractConsole
{
public:
  virtual ~AbstractConsole() = default;

  /// Adds the text at the given severity under a channel name.
  virtual void addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string& channel) = 0;
  /// Adds an information entry.
  virtual void addText(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  /// Adds a warning entry.
  virtual void addWarning(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  /// Adds an error entry.
  virtual void addError(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
};

}
