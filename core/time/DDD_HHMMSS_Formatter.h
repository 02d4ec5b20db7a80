#pragma once

#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{
namespace Deprecated
{

/// Prints and reads absolute times as day of the year and time of day within
/// the reference year, as in "033 13:05:09".
class DDD_HHMMSS_Formatter : public TimeFormatter
{
public:
  /// Returns the day text when the stamp lies in the reference year, else the ordinal text with the year.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid day of the year and time in 1970 (so day 366 is refused).
  bool canConvert(const std::string& timeString) const override;

  /// Reads the text as a day of the reference year; on failure sets MIN_TIME_STAMP and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

protected:
  /// Reads the fields of the text, checking the day against the reference year; 0 when valid, 1 when not.
  int getComponents_(const std::string& timeString, LegacyTimeFields& fields, int referenceYear) const;
};

}
}
