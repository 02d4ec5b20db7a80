/*
 * Collects console output in two vectors, one for warnings and one for errors, which a test reads
 * once the code it exercises has run; entries of other severities and plain formatted text are
 * dropped.
 */
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "utils/system/AbstractConsole.h"

namespace MapLayersTest
{

/// Keeps each warning and error entry as its formatted text.
class WarningConsole : public UTILS::AbstractConsole
{
public:
  void addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string&) override
  {
    if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
      errors.push_back(text);
    else if (severity == kelNotify::NOTIFY_WARN)
      warnings.push_back(text);
  }
  void addText(const char*, ...) override {}
  void addWarning(const char* format, ...) override
  {
    va_list arguments;
    va_start(arguments, format);
    warnings.push_back(format_(format, arguments));
    va_end(arguments);
  }
  void addError(const char* format, ...) override
  {
    va_list arguments;
    va_start(arguments, format);
    errors.push_back(format_(format, arguments));
    va_end(arguments);
  }

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

private:
  static std::string format_(const char* format, va_list arguments)
  {
    // Longer results are cut to 4095 characters plus the terminating null. Formatting uses up the
    // argument list, so each caller starts and ends its own.
    char text[4096];
    std::vsnprintf(text, sizeof(text), format, arguments);
    return text;
  }
};

}
