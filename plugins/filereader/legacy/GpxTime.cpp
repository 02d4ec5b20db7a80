#include "plugins/filereader/legacy/GpxTime.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"

namespace
{

/// The fields of the text cut at the separator, no field empty.
std::vector<std::string> cut(const std::string& text, const char* separator)
{
  std::vector<std::string> fields;
  kelCore::stringTokenizer(fields, text, separator, true, true);
  return fields;
}

/// The field at the index, or an empty text.
std::string fieldOf(const std::vector<std::string>& fields, size_t index)
{
  return index < fields.size() ? fields[index] : std::string();
}

/// Whether the text is a run of one or more decimal digits.
bool isDigits(const std::string& text)
{
  return !text.empty() &&
    std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

/// Whether the fields of a date and of a clock are what a time writes: a year, a month and a day of digits, and no
/// more than hours, minutes and seconds of digits, the seconds with the fraction written after them ("56.25", "56.").
bool isTimeWritten(const std::vector<std::string>& date, const std::vector<std::string>& clock)
{
  if (date.size() != 3 || !std::all_of(date.begin(), date.end(), isDigits) || clock.size() > 3)
    return false;
  for (size_t i = 0; i < clock.size(); ++i)
  {
    const size_t point = i == 2 ? clock[i].find('.') : std::string::npos;
    if (!isDigits(clock[i].substr(0, point)))
      return false;
    if (point != std::string::npos && point + 1 < clock[i].size() && !isDigits(clock[i].substr(point + 1)))
      return false;
  }
  return true;
}

/// The field at the index read as a base-10 integer held in 32 bits; 0 when the text has no such field.
int32_t readField(const std::vector<std::string>& fields, size_t index)
{
  return static_cast<int32_t>(std::strtol(fieldOf(fields, index).c_str(), nullptr, 10));
}

/// The seconds field read with the fraction written right after its digits ("13.994"): whole seconds as
/// readField reads them, plus the decimal fraction, whatever its number of digits.
double readSeconds(const std::vector<std::string>& fields, size_t index)
{
  const std::string field = fieldOf(fields, index);
  char* end = nullptr;
  const auto whole = static_cast<int32_t>(std::strtol(field.c_str(), &end, 10));
  size_t digits = static_cast<size_t>(end - field.c_str());
  if (digits == field.size() || field[digits] != '.')
    return whole;
  const size_t first = ++digits;
  while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits])))
    ++digits;
  double fraction = 0.0;
  if (digits == first || !kelCore::isValidNumber("0." + field.substr(first, digits - first), fraction, false))
    return whole;
  return whole + fraction;
}

/// The two decimal digits at the place in the text, when both are digits.
bool twoDigits(const std::string& text, size_t at, int& value)
{
  if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
      !std::isdigit(static_cast<unsigned char>(text[at + 1])))
    return false;
  value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  return true;
}

/// The seconds that a zone lies east of UTC: 0 for "Z" and for the names "UTC" and "GMT" (each in either case), the
/// hours and minutes of "+hh:mm", "+hhmm" or "+hh" (or the same with "-"; hours to 23, minutes to 59); none for any
/// other text, another zone's name among them, which tells no known time.
std::optional<int> zoneOffset(const std::string& zone)
{
  for (const char* utc : {"Z", "UTC", "GMT"})
    if (kelCore::caseCompare(zone, utc) == 0)
      return 0;
  int hours = 0;
  int minutes = 0;
  if ((zone[0] != '+' && zone[0] != '-') || !twoDigits(zone, 1, hours) || hours > 23)
    return std::nullopt;
  if (zone.size() > 3)
  {
    const size_t at = zone[3] == ':' ? 4 : 3;
    if (zone.size() != at + 2 || !twoDigits(zone, at, minutes) || minutes > 59)
      return std::nullopt;
  }
  return (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
}

/// Where the zone begins in the text of a clock and its zone: at the zone's sign, or at its first letter (of "Z" or
/// of a zone's name); npos where the text holds neither.
size_t zoneStart(const std::string& clockAndZone)
{
  for (size_t i = 0; i < clockAndZone.size(); ++i)
  {
    const char c = clockAndZone[i];
    if (c == '+' || c == '-' || std::isalpha(static_cast<unsigned char>(c)) != 0)
      return i;
  }
  return std::string::npos;
}

/// The days of the year, by the Gregorian rule on the full year.
int daysInYear(int year)
{
  return isLeapYear_(year) ? 366 : 365;
}

}

double processTime_(const std::string& written, int* year)
{
  const std::string text = kelCore::StringUtils::trim(written, kelCore::STR_WHITE_SPACE_CHARS);
  const size_t t = text.find_first_of("Tt ");
  const std::vector<std::string> date = cut(text.substr(0, t), "-");
  int32_t yearValue = readField(date, 0);
  const std::string clockAndZone = t == std::string::npos ? std::string() : text.substr(t + 1);
  const size_t zone = zoneStart(clockAndZone);
  const std::vector<std::string> clock =
    cut(kelCore::StringUtils::trim(clockAndZone.substr(0, zone), kelCore::STR_WHITE_SPACE_CHARS), ":");
  const int32_t month = readField(date, 1);
  const int32_t day = readField(date, 2);
  const int yearDay = getYearDay_(month - 1, day, yearValue);
  double seconds = 86400.0 * static_cast<double>(yearDay) + 3600.0 * static_cast<double>(readField(clock, 0)) +
    60.0 * static_cast<double>(readField(clock, 1)) + readSeconds(clock, 2);
  const std::optional<int> offset = zone == std::string::npos ? 0 : zoneOffset(clockAndZone.substr(zone));
  if (!offset || !isTimeWritten(date, clock))
    seconds = std::numeric_limits<double>::quiet_NaN();
  else if (*offset != 0)
  {
    // At most a day off: UTC may lie in the year before or after the one written (where a year of 32 bits has one).
    // The year's length follows the Gregorian rule on the full year, whatever the year.
    seconds -= *offset;
    if (seconds < 0.0 && yearValue > std::numeric_limits<int32_t>::min())
      seconds += 86400.0 * daysInYear(--yearValue);
    else if (const double length = 86400.0 * daysInYear(yearValue);
             seconds >= length && yearValue < std::numeric_limits<int32_t>::max())
    {
      seconds -= length;
      ++yearValue;
    }
  }
  if (year != nullptr)
    *year = yearValue;
  return seconds;
}

bool isLeapYear_(int year)
{
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int getDaysInMonth_(int month, int year)
{
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (static_cast<unsigned int>(month) > 11)
    return 30;
  return month == 1 && isLeapYear_(year) ? 29 : DAYS[month];
}

int getYearDay_(int month, int day, int year)
{
  if (month == 0)
    return day - 1;
  int sum = 0;
  for (int m = 0; m < 12; ++m)
  {
    if (m == month)
      return sum + day - 1;
    sum += getDaysInMonth_(m, year);
  }
  return sum;
}

double yearOffset(int fromYear, int toYear)
{
  double seconds = 0.0;
  for (int year = fromYear; year < toYear; ++year)
    seconds += 86400.0 * kelCore::daysPerYear(year);
  return seconds;
}
