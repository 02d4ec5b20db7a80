#include "utils/time/QuorraDating.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "core/time/Calendar.h"
#include "core/time/Exception.h"

namespace UTILS
{
namespace
{

const char* const SEPARATORS = " .,-_";
const char* const INVALID = "Invalid filename:  ";
const char* const UNABLE = "\nUnable to determine time from filename.\n";

/// The text after the last slash or backslash (the whole path when it has neither).
std::string nameOnly(const std::string& path)
{
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool containsAlphaChars(const std::string& text)
{
  for (const char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      return true;
  return false;
}

/// Tokens between runs of separators; none is empty.
std::vector<std::string> tokenize(const std::string& name)
{
  std::vector<std::string> tokens;
  size_t begin = name.find_first_not_of(SEPARATORS);
  while (begin != std::string::npos)
  {
    const size_t end = name.find_first_of(SEPARATORS, begin);
    tokens.push_back(name.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    begin = end == std::string::npos ? end : name.find_first_not_of(SEPARATORS, end);
  }
  return tokens;
}

/// The base-10 number at the start of up to `count` characters from `position`, read as strtol
/// reads it and saturated to the range of int; 0 when no digits (or nothing) are there.
int midInt(const std::string& text, size_t position, size_t count)
{
  if (position >= text.size())
    return 0;
  const std::string part = text.substr(position, count);
  const long value = std::strtol(part.c_str(), nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

int wholeInt(const std::string& text)
{
  return midInt(text, 0, std::string::npos);
}

/// Seconds in one of the unit, or 0 (with the warning) for a unit that is no time unit.
double secondsPerUnit(UnitType_t unit)
{
  switch (unit)
  {
  case CU_SECONDS:
    return 1.0;
  case CU_MINUTES:
    return 60.0;
  case CU_HOURS:
    return 3600.0;
  default:
    std::cerr << "WARNING:  Unrecognized Time Format\n";
    return 0.0;
  }
}

/// A year in the calendar functions' count of years since 1900, kept inside the range of int.
int clampedYearsSince1900(int year)
{
  const long long since = static_cast<long long>(year) - 1900;
  return since < INT_MIN ? INT_MIN : static_cast<int>(since);
}

}

double QuorraDating::extractTime(const std::string& path, int& year) const
{
  year = 0;
  const Tokens tokens = tokenize(nameOnly(path));

  bool found = false;
  size_t start = 0;
  bool fourteen = false;
  bool eight = false;
  bool six = false;
  for (size_t i = 0; i < tokens.size() && !six; ++i)
  {
    if (containsAlphaChars(tokens[i]))
      continue;
    if (!found)
    {
      found = true;
      start = i;
    }
    fourteen = fourteen || tokens[i].size() == 14;
    eight = eight || tokens[i].size() == 8;
    six = tokens[i].size() == 6;
  }
  if (!found)
  {
    if (errorStream_)
      *errorStream_ << INVALID << path
                    << "\nAlpha character detected as first token, unable to determine time from filename.\n";
    return 0.0;
  }

  year = 1970;
  if (fourteen)
    return processYYYYMMDDHHMMSS_(tokens, start, path, year);
  if (eight)
    return processYYYYMMDD_HHMMSS_(tokens, start, path, year);
  if (six)
  {
    if (tokens.size() < start + 3)
      return tooFewTokens_(tokens, path, "}, expecting at least 4 formatted as YYYY JJJ HHMMSS-[sss],", year);
    if (tokens[start].size() == 4)
      return processYYYY_JJJ_HHMMSS_(tokens, start, path, year);
    return processMM_DD_YY_HHMMSS_(tokens, start, path, year);
  }
  return processYYYY_MM_DD_HH_MM_SS_(tokens, start, path, year);
}

kelCore::TimeStamp QuorraDating::extractTime(const std::string& path) const
{
  int year = 0;
  const double seconds = extractTime(path, year);
  if (year == 0)
    return kelCore::INFINITE_TIME_STAMP;
  return kelCore::TimeStamp(year, kelCore::Seconds(seconds));
}

double QuorraDating::processYYYY_MM_DD_HH_MM_SS_(const Tokens& tokens, size_t start, const std::string& path,
                                                 int& year) const
{
  if (tokens.size() < start + 6)
    return tooFewTokens_(tokens, path, "}, expecting at least 6 formatted as YEAR-MM-DD-HH-MM-SS-[sss],", year);
  year = wholeInt(tokens[start]);
  const double seconds = dateSeconds_(wholeInt(tokens[start + 1]), wholeInt(tokens[start + 2]),
                                      wholeInt(tokens[start + 3]), wholeInt(tokens[start + 4]),
                                      wholeInt(tokens[start + 5]), path, year);
  return year == 0 ? 0.0 : seconds + fraction_(tokens, start + 6);
}

double QuorraDating::processYYYYMMDDHHMMSS_(const Tokens& tokens, size_t start, const std::string& path,
                                            int& year) const
{
  // The 14-digit token that chose this layout must be the start token, or the name holds no date.
  const std::string& token = tokens[start];
  if (token.size() != 14)
    return unreadable_(path, "", year);
  year = midInt(token, 0, 4);
  return dateSeconds_(midInt(token, 4, 2), midInt(token, 6, 2), midInt(token, 8, 2), midInt(token, 10, 2),
                      midInt(token, 12, 2), path, year);
}

double QuorraDating::processYYYYMMDD_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path,
                                             int& year) const
{
  if (tokens.size() < start + 2)
    return tooFewTokens_(tokens, path, "}, expecting at least 2 formatted as YYYYMMDD HHMMSS,", year);
  // The 8-digit token that chose this layout must be the start token, and a time of day must follow.
  const std::string& date = tokens[start];
  if (date.size() != 8 || tokens[start + 1].size() < 4)
    return unreadable_(path, "", year);
  year = midInt(date, 0, 4);
  const double seconds = dateSeconds_(midInt(date, 4, 2), midInt(date, 6, 2), 0, 0, 0, path, year);
  return year == 0 ? 0.0 : seconds + timeOfDaySeconds_(tokens[start + 1]);
}

double QuorraDating::processYYYY_JJJ_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path,
                                             int& year) const
{
  if (tokens[start + 2].size() < 4)
    return unreadable_(path, "", year);
  year = wholeInt(tokens[start]);
  if (year <= 0)
    return unreadable_(path, "", year);
  const double dayOfYear = static_cast<double>(wholeInt(tokens[start + 1])) - 1.0;
  return 86400.0 * dayOfYear + timeOfDaySeconds_(tokens[start + 2]) + fraction_(tokens, start + 3);
}

double QuorraDating::processMM_DD_YY_HHMMSS_(const Tokens& tokens, size_t start, const std::string& path,
                                             int& year) const
{
  if (tokens.size() < start + 4)
    return tooFewTokens_(tokens, path, "}, expecting at least 4 formatted as MM-DD-YY-HHMMSS-[sss],", year);
  if (tokens[start + 3].size() < 4)
    return unreadable_(path, "", year);
  // Two-digit years: 85 to 99 are 1985 to 1999, 00 to 84 are 2000 to 2084.
  const long long shortYear = wholeInt(tokens[start + 2]);
  const long long fullYear = 1900 + shortYear < 1985 ? 2000 + shortYear : 1900 + shortYear;
  year = fullYear > INT_MAX ? INT_MAX : fullYear < INT_MIN ? INT_MIN : static_cast<int>(fullYear);
  const double seconds =
    dateSeconds_(wholeInt(tokens[start]), wholeInt(tokens[start + 1]), 0, 0, 0, path, year);
  return year == 0 ? 0.0 : seconds + timeOfDaySeconds_(tokens[start + 3]) + fraction_(tokens, start + 4);
}

double QuorraDating::dateSeconds_(int month, int day, int hour, int minute, int second, const std::string& path,
                                  int& year) const
{
  int dayOfYear = 0;
  try
  {
    dayOfYear = kelCore::getYearDay(month - 1, day, clampedYearsSince1900(year));
  }
  catch (const kelCore::TimeException& error)
  {
    return unreadable_(path, std::string(error.what()) + "\n", year);
  }
  return 86400.0 * dayOfYear + 3600.0 * hour + 60.0 * minute + second;
}

double QuorraDating::timeOfDaySeconds_(const std::string& token)
{
  return 3600.0 * midInt(token, 0, 2) + 60.0 * midInt(token, 2, 2) + midInt(token, 4, 2);
}

double QuorraDating::fraction_(const Tokens& tokens, size_t index)
{
  if (index >= tokens.size() || containsAlphaChars(tokens[index]))
    return 0.0;
  // Read as a real number, the digits are not cut to an int's range; a token without a letter
  // holds no exponent and no point, so they read as strtol reads them. Past the range of a double
  // both parts are infinite, and such a token gives no fraction.
  const double fraction =
    std::strtod(tokens[index].c_str(), nullptr) / std::pow(10.0, static_cast<double>(tokens[index].size()));
  return std::isfinite(fraction) ? fraction : 0.0;
}

double QuorraDating::unreadable_(const std::string& path, const std::string& detail, int& year) const
{
  if (errorStream_)
    *errorStream_ << INVALID << path << UNABLE << detail;
  year = 0;
  return 0.0;
}

double QuorraDating::tooFewTokens_(const Tokens& tokens, const std::string& path, const std::string& expected,
                                   int& year) const
{
  if (errorStream_)
    *errorStream_ << INVALID << path << "\nIncorrect number of tokens {" << tokens.size() << expected
                  << "\nunable to determine time from filename.\n";
  year = 0;
  return 0.0;
}

double getTimeFromSeconds(double seconds, UnitType_t unit)
{
  const double perUnit = secondsPerUnit(unit);
  return perUnit == 0.0 ? 0.0 : seconds / perUnit;
}

double getSecondsFromTime(double value, UnitType_t unit)
{
  return value * secondsPerUnit(unit);
}

}
