#include "plugins/filereader/csv/CSVUnits.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <limits>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "utils/text/CLocale.h"
#include "utils/text/StringConversion.h"

namespace CSVUnits
{

double toDouble(const std::string& token)
{
  return strtod_l(token.c_str(), nullptr, UTILS::cLocale());
}

int32_t toInt(const std::string& token)
{
  return UTILS::stringConvertToInt(token);
}

int32_t toTruncatedInt(const std::string& token)
{
  const double value = std::trunc(toDouble(token));
  if (std::isnan(value))
    return 0;
  // Limited before the cast, since converting a double outside the 32-bit range is undefined;
  // "3e9" gives 2147483647.
  if (value <= std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

double toWrappedRadians(const std::string& degrees)
{
  return kelCore::angFix(toDouble(degrees) * kelCore::DEG2RAD, kelCore::EXTENTS_MINUS_PI_TO_PI);
}

double lineTime(const std::vector<std::string>& tokens, size_t first)
{
  // Month and year are shifted in 64 bits, so the smallest 32-bit token cannot overflow.
  const auto shifted = [](int32_t value, int32_t by) {
    return static_cast<int>(std::max<int64_t>(int64_t{value} - by, std::numeric_limits<int32_t>::min()));
  };
  // getYearDay takes the month from 0 and the year from 1900, hence the two shifts.
  const int day = kelCore::getYearDay(shifted(toInt(tokens[first + 1]), 1), toInt(tokens[first + 2]),
    shifted(toInt(tokens[first]), 1900));
  const double hours = toDouble(tokens[first + 3]);
  const double minutes = toDouble(tokens[first + 4]);
  const double seconds = toDouble(tokens[first + 5]);
  // For 2 January, 01:00:30, the day is 1 and the result 86400 + 3630 = 90030.
  return std::trunc(86400.0 * day) + ((3600.0 * hours + 60.0 * minutes) + seconds);
}

}
