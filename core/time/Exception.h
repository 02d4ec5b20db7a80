#pragma once

#include <exception>
#include <string>

namespace kelCore
{

/// Base exception of the core library. Records the description, the line
/// number and the system time at construction; destroying any instance,
/// copies included, writes its what() text at notification severity 2
/// (error) when that severity is enabled, so a discarded exception still
/// leaves a trace, unless the handler that caught it marked it told.
class Exception : public std::exception
{
public:
  /// what() is the description; the composed text is name + description + " at line " + line number.
  Exception(const std::string& name, const std::string& description, int lineNumber);
  /// Writes what() at severity 2 when enabled.
  ~Exception() override;

  /// The exception's text.
  const char* what() const noexcept override;
  /// System time at construction, seconds since 1970-01-01 00:00:00 UTC.
  double rawTime() const { return rawTime_; }
  /// Line number given at construction.
  int lineNumber() const { return lineNumber_; }
  /// Marks the exception as told by the handler that caught it, in its own words and with its place: its
  /// destruction (and that of a copy made after) then writes nothing more.
  void markTold() const noexcept { told_ = true; }

  /// A raw time (seconds since 1970-01-01 00:00:00 UTC) as ordinal text with two decimals, as in
  /// "032 2024 12:34:56.79"; times before 1970 print as 1970's first instant.
  static std::string timeStamp(double rawTime);

protected:
  /// Makes what() the demangled class name of this object, " : " and the composed text; idempotent.
  void addName_();

private:
  std::string composedText_;
  std::string whatText_;
  std::string description_;
  int lineNumber_ = 0;
  double rawTime_ = 0.0;
  mutable bool told_ = false;
};

/// Exception of the calendar functions: a numeric error code and a fixed
/// message; what() is "kelCore::TimeException : " + message + " at line 0".
class TimeException : public Exception
{
public:
  /// Error code (4 month, 5 day of month, 7 year or date, 11 seconds, 13 day of year) and message.
  TimeException(int code, const std::string& message);
  ~TimeException() override;

  /// The error code.
  int code() const { return code_; }
  /// The message as given.
  const std::string& message() const { return message_; }

private:
  int code_ = 0;
  std::string message_;
};

}
