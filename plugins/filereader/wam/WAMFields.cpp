/*
 * Turns the cleaned text fields of a record into numbers, times and angles. A record parser walks
 * its fields with parseField, which leaves unquoted, trimmed text, then hands that text to the
 * converters. Those keep no state and answer empty text with 0 or false, so a caller that must
 * tell "absent" from "zero" has to test the text itself.
 */
#include "plugins/filereader/wam/WAMFields.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "utils/text/CLocale.h"

namespace
{

long readLong(const std::string& text)
{
  return std::strtol(text.c_str(), nullptr, 10);
}

/// A real truncated toward zero into 32 bits; out-of-range values saturate and NaN gives 0, where
/// a plain conversion would be undefined.
int32_t truncateToInt32(double value)
{
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}

namespace WAMLib
{

bool parseField(std::vector<std::string>::const_iterator& field, const std::vector<std::string>& fields,
  std::string& text)
{
  // The step comes before the read, so an iterator starting at the keyword yields field 1 first.
  // After a true result the iterator stands at the end and must not be passed in again.
  ++field;
  if (field == fields.end())
    return true;
  const std::string unquoted = kelCore::StringUtils::substitute(*field, "\"", "", true);
  text = kelCore::StringUtils::trim(unquoted, kelCore::STR_WHITE_SPACE_CHARS);
  return false;
}

double readReal(const std::string& text)
{
  return strtod_l(text.c_str(), nullptr, UTILS::cLocale());
}

}

double parseTime(int year, const std::string& date, const std::string& hhmmss, const std::string& milliseconds)
{
  if (date.empty() || hhmmss.empty())
  {
    std::cerr << "Unable to process time due to empty fields" << std::endl;
    return 0.0;
  }
  if (date.size() != 8)
  {
    std::cerr << "The yyyymmdd field must contain 8 characters: " << date << std::endl;
    return 0.0;
  }
  const int month = static_cast<int>(readLong(date.substr(4, 2)));
  const int day = static_cast<int>(readLong(date.substr(6, 2)));
  // The calendar call takes months from 0 and years from 1900, hence the two subtractions.
  double seconds = 86400.0 * kelCore::getYearDay(month - 1, day, year - 1900);
  if (hhmmss.size() != 6)
  {
    std::cerr << "The hhmmss field must contain 6 characters: " << hhmmss << std::endl;
    return seconds;
  }
  // "013005" adds 3600 + 1800 + 5 = 5405 seconds, and milliseconds "250" add 0.25.
  seconds += 3600.0 * readLong(hhmmss.substr(0, 2)) + 60.0 * readLong(hhmmss.substr(2, 2)) +
    static_cast<double>(readLong(hhmmss.substr(4, 2)));
  if (!milliseconds.empty())
    seconds += 0.001 * WAMLib::readReal(milliseconds);
  return seconds;
}

double parseLatLon(const std::string& value, const std::string& hemisphere)
{
  if (value.empty() || hemisphere.empty())
    return 0.0;
  const double v = WAMLib::readReal(value);
  const int32_t whole = truncateToInt32(v);
  // For 3730.5, whole is 3730 and minutes 30; 3700.5 then truncates to 3700 and gives 37 degrees,
  // and the result is 30.5 / 60 + 37 = 37.5083.
  const int32_t minutes = whole - (whole / 100) * 100;
  const double degrees = static_cast<double>(truncateToInt32(v - minutes) / 100);
  const double result = (v - 100.0 * degrees) / 60.0 + degrees;
  const bool negative = hemisphere == "S" || hemisphere == "W" || hemisphere == "s" || hemisphere == "w";
  // The zero test keeps a southern or western 0 from becoming -0.0.
  return negative && result != 0.0 ? -result : result;
}

bool parseBool(const std::string& text)
{
  if (text.empty())
    return false;
  return static_cast<int32_t>(readLong(text)) != 0;
}
