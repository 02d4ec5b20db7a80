#pragma once

#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{
namespace Deprecated
{

/// Prints and reads absolute times as week day, month, day of the month and
/// time of day within the reference year, as in "Fri Feb 2 13:05:09".
class WKD_MON_MD_HHMMSS_Formatter : public TimeFormatter
{
public:
  /// Returns the text without the year when the stamp lies in the reference year, else the text with the year.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid week day, month, day and time in 1970 (so 29 February is refused).
  bool canConvert(const std::string& timeString) const override;

  /// Reads the text as a date of the reference year; on failure sets the start of the current UTC year and returns 1.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

protected:
  /// Reads the fields of the text, checking the day against the reference year; 0 when valid, 1 when not.
  int getComponents_(const std::string& timeString, LegacyTimeFields& fields, int referenceYear) const;
};

}
}
