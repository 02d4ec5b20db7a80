#pragma once

#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{
namespace Deprecated
{

/// Prints and reads absolute times as day of the year, time of day and year,
/// as in "033 13:05:09 2024".
class DDD_HHMMSS_YYYY_Formatter : public TimeFormatter
{
public:
  /// Returns the day text followed by the year; the reference year is not used.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid day of the year, time and year after 1900.
  bool canConvert(const std::string& timeString) const override;

  /// Reads the text into the stamp; on failure sets MIN_TIME_STAMP and returns 1. The reference year is not used.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

protected:
  /// Reads the fields of the text; 0 when valid, 1 when not.
  int getComponents_(const std::string& timeString, LegacyTimeFields& fields) const;
};

}
}
