#include "plugins/filereader/legacy/GpxTime.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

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

/// The field at the index read as a base-10 integer held in 32 bits; 0 when the text has no such field.
int32_t readField(const std::vector<std::string>& fields, size_t index)
{
  return index < fields.size() ? static_cast<int32_t>(std::strtol(fields[index].c_str(), nullptr, 10)) : 0;
}

/// The field at the index, or an empty text.
std::string fieldOf(const std::vector<std::string>& fields, size_t index)
{
  return index < fields.size() ? fields[index] : std::string();
}

}

double processTime_(const std::string& text, int* year)
{
  const std::vector<std::string> date = cut(text, "-");
  const int32_t yearValue = readField(date, 0);
  if (year != nullptr)
    *year = yearValue;
  const std::vector<std::string> dayAndTime = cut(fieldOf(date, 2), "T");
  const int32_t day = readField(dayAndTime, 0);
  const std::vector<std::string> clock = cut(fieldOf(cut(fieldOf(dayAndTime, 1), "Z"), 0), ":");
  const int32_t hour = readField(clock, 0);
  const int32_t minute = readField(clock, 1);
  const int32_t second = readField(clock, 2);
  const int32_t month = readField(date, 1);
  const int yearDay = getYearDay_(month - 1, day, yearValue);
  return 86400.0 * static_cast<double>(yearDay) + 3600.0 * static_cast<double>(hour) +
    60.0 * static_cast<double>(minute) + static_cast<double>(second);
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
