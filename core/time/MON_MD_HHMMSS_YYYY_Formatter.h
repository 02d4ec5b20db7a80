#pragma once

#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{
namespace Deprecated
{

/// Prints and reads absolute times as month, day of the month, time of day
/// and year, as in "Feb 2 13:05:09 2024".
class MON_MD_HHMMSS_YYYY_Formatter : public TimeFormatter
{
public:
  /// Returns the text of the stamp; the reference year is not used.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid month, day, time and year.
  bool canConvert(const std::string& timeString) const override;

  /// Reads the text into the stamp; on failure sets the start of the current UTC year and returns 1.
  /// The reference year is not used.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const override;

protected:
  /// Reads the fields of the text; 0 when valid, 1 when not.
  int getComponents_(const std::string& timeString, LegacyTimeFields& fields) const;
};

}
}
