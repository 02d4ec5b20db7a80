#pragma once

#include <ostream>
#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{

class TimeTextWriter;

/// Week-day names, Monday first: "Monday" .. "Sunday".
inline constexpr const char* WEEKDAY_NAME[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
  "Sunday"};

/// Three-letter week-day names, Monday first: "Mon" .. "Sun".
inline constexpr const char* ABBREV_WEEKDAY_NAME[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

namespace Deprecated
{

/// Prints and reads absolute times as week day, month, day of the month, time
/// of day and year, as in "Fri Feb 2 13:05:09 2024".
class WKD_MON_MD_HHMMSS_YYYY_Formatter : public TimeFormatter
{
public:
  /// Returns the full text of the stamp; the reference year is not used.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid week day, month, day, time and year.
  bool canConvert(const std::string& timeString) const override;

  /// Reads the text into the stamp; on failure sets the start of the current UTC year and returns 1.
  /// The reference year is not used, and the week day is not compared with the date.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

  /// Returns the three-letter week day of the stamp, or "Unk" when it cannot be computed.
  static std::string weekDayString(const TimeStamp& stamp);

  /// Returns 0 (Monday) .. 6 (Sunday) for a three-letter week day in any case, 3 for "Thr", else -1.
  static int weekDayStringToInt(const std::string& text);

  /// Writes the full text of the stamp to the stream; leaves the stream's fill character at '0'.
  static void toStream(std::ostream& os, const TimeStamp& stamp, unsigned short precision);
  /// As above, into a time text writer.
  static void toStream(TimeTextWriter& out, const TimeStamp& stamp, unsigned short precision);

protected:
  /// Reads the fields of the text; 0 when valid, 1 when not.
  int getComponents_(const std::string& timeString, LegacyTimeFields& fields) const;
};

}
}
