/*
 * Implements the fallback formatter, which prints seconds to a number of significant digits and
 * refuses every text.
 */
#include "core/time/TimeFormatter.h"

#include <locale>
#include <sstream>

#include "core/time/TimeStamp.h"

namespace kelCore
{

std::string NullTimeFormatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  std::ostringstream os;
  os.imbue(std::locale::classic());
  // With no fixed notation set, precision counts significant digits: 1234.5 at precision 2 gives
  // 1.2e+03.
  os.precision(precision);
  os << stamp.secondsSinceRefYear().toDouble();
  return os.str();
}

bool NullTimeFormatter::canConvert(const std::string&) const
{
  return false;
}

int NullTimeFormatter::fromString(const std::string&, TimeStamp& stamp, int) const
{
  stamp = MIN_TIME_STAMP;
  return 1;
}

}
