#pragma once

#include <string>
#include "core/time/LegacyTimeLayout.h"
#include "core/time/TimeFormatter.h"

namespace kelCore
{
namespace Deprecated
{

/// Prints and reads absolute times as day of the month, month, year and time
/// of day, as in "2 Feb 2024 13:05:09".
class MD_MON_YYYY_HHMMSS_Formatter : public TimeFormatter
{
public:
  /// Returns the text of the stamp; the reference year is not used.
  std::string toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const override;

  /// Returns true if the text is a valid day, month, year and time.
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
