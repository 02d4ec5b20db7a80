#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/time/TimeStamp.h"
#include "utils/units/Units.h"

namespace UTILS
{

/**
 * Reads the recording time that cameras and capture tools put into the names
 * of the files they write. The name (the text after the last slash or
 * backslash) is cut into tokens at blanks, full stops, commas, hyphens and
 * underscores; the lengths of the numeric tokens (those without an ASCII
 * letter) pick one of five layouts:
 * - a 14-digit token: YYYYMMDDHHMMSS;
 * - an 8-digit token: YYYYMMDD HHMMSS;
 * - a 6-digit token after a 4-character start token: YYYY JJJ HHMMSS [fraction];
 * - a 6-digit token after another start token: MM DD YY HHMMSS [fraction];
 * - otherwise: YYYY MM DD HH MM SS [fraction].
 * Every layout starts at the first numeric token. A name that holds no time
 * reads as year 0 and writes exactly one diagnostic to the error stream.
 */
class QuorraDating
{
public:
  /// Where diagnostics go; none (the default) drops them.
  void setErrorStream(std::ostream* stream) { errorStream_ = stream; }

  /// The seconds since the start of the year read into `year`; 0 seconds and year 0 when the name holds no time.
  double extractTime(const std::string& path, int& year) const;
  /// The time of the name, rounded to the nanosecond; kelCore::INFINITE_TIME_STAMP when it holds none.
  kelCore::TimeStamp extractTime(const std::string& path) const;

private:
  using Tokens = std::vector<std::string>;

  double processYYYY_MM_DD_HH_MM_SS_(const Tokens& tokens, size_t start, const std::string& path, int& year) const;
  double processYYYYMMDDHHMMSS_(const Tokens& tokens, size_t start, const std::string& path, int& year) const;
  double processYYYYMMDD_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path, int& year) const;
  double processYYYY_JJJ_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path, int& year) const;
  double processMM_DD_YY_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path, int& year) const;

  /// Seconds of a calendar date and time of day; year 0 and the diagnostic for an impossible date.
  double dateSeconds_(int month, int day, int hour, int minute, int second, const std::string& path,
                      int& year) const;
  /// Seconds of the hours, minutes and seconds of an HHMMSS token (at least 4 characters).
  static double timeOfDaySeconds_(const std::string& token);
  /// The fraction of a second in the optional token at `index`: 0 when it is missing or holds a letter.
  static double fraction_(const Tokens& tokens, size_t index);

  /// Writes the diagnostic of a name that holds no readable time, and fails the read.
  double unreadable_(const std::string& path, const std::string& detail, int& year) const;
  /// Writes the diagnostic of a name with too few tokens for its layout, and fails the read.
  double tooFewTokens_(const Tokens& tokens, const std::string& path, const std::string& expected,
                       int& year) const;

  std::ostream* errorStream_ = nullptr;
};

/// Seconds in minutes or hours (unchanged for seconds); any other unit warns on the standard error stream and gives 0.
double getTimeFromSeconds(double seconds, UnitType_t unit);
/// The inverse of getTimeFromSeconds.
double getSecondsFromTime(double value, UnitType_t unit);

}
