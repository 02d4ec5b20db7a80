#include "utils/time/TimeStringParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/text/RegularExpression.h"
#include "utils/time/TextFields.h"
#include "utils/time/TimeFormatMatch.h"
#include "utils/time/TimeString.h"

namespace
{

/// Widens a year to four digits; 64-bit, because a two-digit year carried up to the reference year may pass 32 bits.
int64_t widenYear(int64_t year)
{
  if (year <= 99)
    year += 1900;
  if (year <= 1969)
    year += 100;
  return year;
}

}

int gregorianYear(int year)
{
  return static_cast<int>(widenYear(year));
}

namespace UTILS
{

namespace
{

const char* const EMPTY_FIELD = "Illegal empty string or empty quote detected.";
const char* const NOT_RECOGNIZED = "Time format not recognized.";
const char* const TOO_SHORT = "Time string is too short for its format.";
const char* const OUT_OF_RANGE = "The calculated time string is out of range.";

/// A field: a run of double quotes, anything but double quotes and the same run again (so a quoted group
/// keeps its blanks), or else a run of characters other than white space.
const char* const QUOTE_TOKENS_PATTERN = "(((\")+)[^\"]*\\2)|([^\\s]+)";

[[noreturn]] void fail(int code, const char* message)
{
  throw kelCore::TimeException(code, message);
}

/// Fields the readers keep; the layouts read at most five.
constexpr size_t KEPT_FIELDS = 5;

constexpr CharacterSet WHITE_SPACE(kelCore::STR_WHITE_SPACE_CHARS);
constexpr CharacterSet COLON(":");
constexpr CharacterSet DASH("-");

/// The fields of a time text, each without its quotes (views into the text); reading a field the text does not have fails.
class TimeFields
{
public:
  /// Adds the next field (not empty) without its quotes; throws code 1 when nothing is left of it.
  void add(std::string_view field)
  {
    const std::string_view unquoted = withoutQuotes(field);
    if (unquoted.empty())
      fail(1, EMPTY_FIELD);
    if (count_ < KEPT_FIELDS)
    {
      data_[count_] = unquoted.data();
      size_[count_] = unquoted.size();
    }
    ++count_;
  }

  size_t size() const { return count_; }

  /// Field `number`, counted from 1; throws code 1 when the text has fewer.
  std::string_view operator[](size_t number) const
  {
    if (number < 1 || number > std::min(count_, KEPT_FIELDS))
      fail(1, TOO_SHORT);
    return std::string_view(data_[number - 1], size_[number - 1]);
  }

private:
  // Only the fields added are written, so nothing is cleared first.
  const char* data_[KEPT_FIELDS];
  size_t size_[KEPT_FIELDS];
  size_t count_ = 0;
};

/// Adds the fields of the quote-stripped text at runs of blanks, tabs, carriage returns and line feeds.
void cutAtWhiteSpace(std::string_view stripped, TimeFields& fields)
{
  forEachField(stripped, WHITE_SPACE, [&fields](std::string_view field, size_t) {
    fields.add(field);
    return true;
  });
}

/// Adds the fields of a text by a pattern's matches, left to right.
void cutByPattern(const RegexObject& pattern, std::string_view text, TimeFields& fields)
{
  for (const MatchObject& match : pattern.scan(std::string(text), false))
    fields.add(text.substr(static_cast<size_t>(match.start), static_cast<size_t>(match.end - match.start)));
}

/// Up to N pieces of the text at runs of the separators (empty pieces dropped); returns their number, counted up to N + 1.
template <size_t N>
size_t cutPieces(std::string_view text, const CharacterSet& separators, std::string_view (&pieces)[N])
{
  size_t count = 0;
  forEachField(text, separators, [&](std::string_view piece, size_t) {
    if (count < N)
      pieces[count] = piece;
    return ++count <= N;
  });
  return count;
}

/// `count` characters of the field from character `first`, counted from 1; throws code 1 when the field ends before.
std::string_view characters(std::string_view field, size_t first, size_t count)
{
  if (field.size() < first - 1 + count)
    fail(1, TOO_SHORT);
  return field.substr(first - 1, count);
}

/// The value, when it fits a 32-bit count of minutes or hours; throws code 12 otherwise.
int64_t checkedCount(int64_t value)
{
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    fail(12, OUT_OF_RANGE);
  return value;
}

/// floor(value / 60) for integers.
int64_t floorSixtieths(int64_t value)
{
  return value >= 0 ? value / 60 : -((-value + 59) / 60);
}

/// Writes the clock of hours (only `withHours`), minutes and seconds with seconds outside [0, 60) carried
/// into the minutes and, with hours, minutes outside [0, 60) into the hours; then, unless lenient, throws
/// code 6 for negative hours or 14 for negative minutes without hours. Throws code 12 for a carry that
/// leaves 32 bits.
void settleClock(int64_t h, int64_t m, double s, bool withHours, bool lenient, int& hours, int& minutes,
  double& seconds)
{
  if (!(s >= 0.0 && s < 60.0))
  {
    // Whole minutes leave the seconds in one step; the loops then settle the last minute exactly as
    // adding or taking 60 at a time would.
    if (!std::isfinite(s))
      fail(12, OUT_OF_RANGE);
    double carry = std::floor(s / 60.0);
    if (std::fabs(carry) > 4294967296.0)
      fail(12, OUT_OF_RANGE);
    if (carry != 0.0)
      s -= 60.0 * carry;
    while (s < 0.0)
    {
      s += 60.0;
      carry -= 1.0;
    }
    while (s >= 60.0)
    {
      s -= 60.0;
      carry += 1.0;
    }
    m = checkedCount(m + static_cast<int64_t>(carry));
  }

  if (withHours)
  {
    if (m < 0 || m >= 60)
    {
      const int64_t hourCarry = floorSixtieths(m);
      m -= 60 * hourCarry;
      h = checkedCount(h + hourCarry);
    }
    hours = static_cast<int>(h);
  }
  minutes = static_cast<int>(m);
  seconds = s;

  if (!lenient && withHours && h < 0)
    fail(6, "The calculated hours value is less than zero.");
  if (!lenient && !withHours && m < 0)
    fail(14, "The calculated minutes value is less than zero.");
}

/// getHHMMSSFromString on a view of the text.
int readClockText(std::string_view text, int& hours, int& minutes, double& seconds, bool lenient)
{
  std::string_view clock[3];
  const size_t count = cutPieces(text, COLON, clock);
  if (count != 2 && count != 3)
    fail(12, "The calculated time string is not in a recognized format.");
  const bool withHours = count == 3;
  if (!withHours)
    hours = 0;
  const int64_t h = withHours ? fieldToInt(clock[0]) : 0;
  const int64_t m = fieldToInt(clock[withHours ? 1 : 0]);
  const double s = fieldToDouble(clock[withHours ? 2 : 1]);
  settleClock(h, m, s, withHours, lenient, hours, minutes, seconds);
  return static_cast<int>(count);
}

/// The packed date of the zone layouts, "15JAN2020" or "5JAN20": day of month, month name and year.
struct PackedDate
{
  std::string_view monthDay;
  std::string_view month;
  int year = 0;
};

PackedDate readPackedDate(std::string_view field)
{
  const size_t dayLength = isDecimalDigit(characters(field, 2, 1)[0]) ? 2 : 1;
  PackedDate date;
  date.monthDay = characters(field, 1, dayLength);
  date.month = characters(field, dayLength + 1, 3);
  // Two characters or fewer are a year of the 1900s; otherwise up to four characters are the year.
  const std::string_view year = field.substr(dayLength + 3);
  date.year = year.size() <= 2 ? fieldToInt(year) + 1900 : fieldToInt(year.substr(0, 4));
  return date;
}

/// The parts of a layout before anything is read: the year is the reference year.
TimeStringParts startParts(TimeFormatMatch_t match, int referenceYear)
{
  TimeStringParts parts;
  parts.match = match;
  parts.year = referenceYear;
  return parts;
}

void readClock(std::string_view text, TimeStringParts& parts, bool lenient)
{
  int hours = 0;
  int minutes = 0;
  readClockText(text, hours, minutes, parts.seconds, lenient);
  parts.hours = hours;
  parts.minutes = minutes;
}

void readMonthName(std::string_view text, TimeStringParts& parts)
{
  parts.month = getMonthFromString(std::string(text));
  parts.hasDate = true;
}

/// "HH:MMz" (colonWidth 1) or "HHMMz" (0), the zone letter optional; one-digit hours when the field is shorter.
void readZoneClock(std::string_view field, size_t colonWidth, TimeStringParts& parts)
{
  const bool zone = !field.empty() && (field.back() == 'z' || field.back() == 'Z');
  const size_t hoursWidth = field.size() == 4 + colonWidth + (zone ? 1 : 0) ? 2 : 1;
  parts.hours = fieldToInt(characters(field, 1, hoursWidth));
  parts.minutes = fieldToInt(characters(field, hoursWidth + colonWidth + 1, 2));
}

void readPackedDateInto(std::string_view field, TimeStringParts& parts)
{
  const PackedDate date = readPackedDate(field);
  parts.monthDay = fieldToInt(date.monthDay);
  readMonthName(date.month, parts);
  parts.year = date.year;
}

/// The parts of each layout but the plain seconds, read in the order of the layout.
TimeStringParts decode(TimeFormatMatch_t match, std::string_view stripped, const TimeFields& f, int referenceYear,
  bool lenient)
{
  TimeStringParts parts = startParts(match, referenceYear);
  switch (match)
  {
  case MINUTES_MATCH:
  case HOURS_MATCH:
    readClock(stripped, parts, lenient);
    break;
  case ORDINAL_YEAR_MATCH:
    parts.yearDay = fieldToDouble(f[1]);
    parts.year = fieldToInt(f[2]);
    readClock(f[3], parts, lenient);
    break;
  case MONTH_DAY_YEAR_MATCH:
    readMonthName(f[1], parts);
    parts.monthDay = fieldToInt(f[2]);
    parts.year = fieldToInt(f[3]);
    readClock(f[4], parts, lenient);
    break;
  case DAY_MONTH_YEAR_MATCH:
    parts.monthDay = fieldToInt(f[1]);
    readMonthName(f[2], parts);
    parts.year = fieldToInt(f[3]);
    readClock(f[4], parts, lenient);
    break;
  case ORDINAL_TIME_YEAR_MATCH:
    parts.yearDay = fieldToDouble(f[1]);
    readClock(f[2], parts, lenient);
    parts.year = fieldToInt(f[3]);
    break;
  case MONTH_DAY_TIME_YEAR_MATCH:
    readMonthName(f[1], parts);
    parts.monthDay = fieldToInt(f[2]);
    readClock(f[3], parts, lenient);
    parts.year = fieldToInt(f[4]);
    break;
  case ORDINAL_MATCH:
    parts.yearDay = fieldToDouble(f[1]);
    readClock(f[2], parts, lenient);
    break;
  case WEEKDAY_MONTH_DAY_YEAR_MATCH:
  case WEEKDAY_MONTH_DAY_MATCH:
    // The weekday is not read.
    readMonthName(f[2], parts);
    parts.monthDay = fieldToInt(f[3]);
    readClock(f[4], parts, lenient);
    if (match == WEEKDAY_MONTH_DAY_YEAR_MATCH)
      parts.year = fieldToInt(f[5]);
    break;
  case DTG_MATCH:
  {
    // "DDHHMM:SS.sss Z MonYY"; the zone letter is not read.
    const std::string_view group = f[1];
    if (group.size() < 9)
      fail(1, "Not enough characters to decode Month-Day, Hours, Minutes, and Seconds.");
    parts.monthDay = fieldToInt(group.substr(0, 2));
    parts.hours = fieldToInt(group.substr(2, 2));
    parts.minutes = fieldToInt(group.substr(4, 2));
    parts.seconds = fieldToDouble(group.substr(7));
    const std::string_view monthYear = f[3];
    if (monthYear.size() != 5)
      fail(1, "Invalid character string: expecting MMMYY (month name, year).");
    readMonthName(monthYear.substr(0, 3), parts);
    // The two-digit year is carried by centuries up to the reference year.
    parts.year = fieldToInt(monthYear.substr(3, 2)) + 1900;
    if (parts.year < referenceYear)
      parts.year += 100 * ((referenceYear - parts.year + 99) / 100);
    break;
  }
  case HOURS_MINUTES_ZONE_MATCH:
  case HOURS_MINUTES_ZONE_PACKED_MATCH:
    readZoneClock(f[1], match == HOURS_MINUTES_ZONE_MATCH ? 1 : 0, parts);
    readPackedDateInto(f[2], parts);
    break;
  case DAY_MONTH_MATCH:
  {
    // "15-JAN" or "5-JAN"; no time of day.
    const std::string_view field = f[1];
    const bool twoDigitDay = field.size() == 6;
    parts.monthDay = fieldToInt(characters(field, 1, twoDigitDay ? 2 : 1));
    readMonthName(characters(field, twoDigitDay ? 4 : 3, 3), parts);
    break;
  }
  case ORDINAL_AM_PM_MATCH:
    parts.yearDay = fieldToDouble(f[1]);
    readClock(f[2], parts, lenient);
    // Twelve is added whatever the hours, so 12:30:00 PM is half past midnight of the next day.
    if (kelCore::caseCompare(std::string(f[3]), "PM") == 0)
      parts.hours += 12;
    if (f.size() == 4)
      parts.year = fieldToInt(f[4]);
    break;
  case ISO_DATE_MATCH:
  {
    std::string_view date[3];
    if (cutPieces(f[1], DASH, date) != 3)
      fail(1, "Bad format for date string, expected YYYY-MM-DD.");
    parts.year = fieldToInt(date[0]);
    // The pieces hold no '-', so the month number is never negative before the 1 is taken off.
    parts.month = fieldToInt(date[1]) - 1;
    parts.monthDay = fieldToInt(date[2]);
    parts.hasDate = true;
    readClock(f[2], parts, lenient);
    break;
  }
  default:
    fail(1, NOT_RECOGNIZED);
  }
  return parts;
}

/// A layout of plain numbers: the separators between its numbers, and which of them hold the day of year,
/// the year and the first number of the clock.
struct PlainLayout
{
  std::string_view separators;
  TimeFormatMatch_t match;
  int yearDay;      ///< -1 when the layout has none
  int year;         ///< -1 when the layout has none
  int clock;        ///< -1 for a count of seconds
  bool clockHours;  ///< whether the clock opens with hours
};

/// Most numbers of a plain layout.
constexpr size_t PLAIN_NUMBERS = 5;

constexpr PlainLayout PLAIN_LAYOUTS[] = {
  {"", SECONDS_MATCH, -1, -1, -1, false},
  {":", MINUTES_MATCH, -1, -1, 0, false},
  {"::", HOURS_MATCH, -1, -1, 0, true},
  {" ::", ORDINAL_MATCH, 0, -1, 1, true},
  {"  ::", ORDINAL_YEAR_MATCH, 0, 1, 2, true},
  {" :: ", ORDINAL_TIME_YEAR_MATCH, 0, 4, 1, true},
};

/// The layout of plain numbers with these separators; null when none has them.
const PlainLayout* findPlainLayout(std::string_view separators)
{
  for (const PlainLayout& layout : PLAIN_LAYOUTS)
    if (layout.separators == separators)
      return &layout;
  return nullptr;
}

/// Days of the years from `firstYear` up to `endYear` - 1 (both 1900 or later), by the Gregorian leap rule.
double daysOfYears(int64_t firstYear, int64_t endYear)
{
  const int64_t leapYears = kelCore::leapDays(static_cast<int>(endYear - 1900)) -
    kelCore::leapDays(static_cast<int>(firstYear - 1900));
  return static_cast<double>(365 * (endYear - firstYear) + leapYears);
}

/// parseTimeString of a text that is no plain count of seconds: its layout is found, then its parts counted.
/// Out of line, so that the plain count needs no stack frame for the parts.
[[gnu::noinline]] double parseLaidOutTime(std::string_view text, int referenceYear, double offset)
{
  // A NaN offset counts as non-zero.
  const bool lenient = !(offset == 0.0);
  TimeStringParts parts;
  // Only texts of other layouts, the rare ones in files, are copied for the general reader.
  if (!readPlainTimeStringParts(text, referenceYear, lenient, parts))
    parts = readTimeStringParts(std::string(text), referenceYear, lenient);
  if (parts.match == SECONDS_MATCH || parts.match == NEGATIVE_SECONDS_MATCH)
    return offset + parts.seconds;

  const int64_t year = widenYear(parts.year);
  if (referenceYear > year)
    fail(1, "Reference year is greater than year in time string.");
  // A day of month of 0 leaves the first day of the year.
  if (parts.hasDate && parts.monthDay != 0)
    parts.yearDay = kelCore::getYearDay(parts.month, parts.monthDay, static_cast<int>(year - 1900)) + 1;
  if (year > referenceYear)
    parts.yearDay += daysOfYears(referenceYear, year);

  const double wholeSeconds =
    std::floor(60.0 * (parts.minutes + 60.0 * (parts.hours + 24.0 * (parts.yearDay - 1.0))) + 0.5);
  return wholeSeconds + (parts.seconds + offset);
}

}

int getHHMMSSFromString(const std::string& text, int& hours, int& minutes, double& seconds, bool lenient)
{
  return readClockText(text, hours, minutes, seconds, lenient);
}

TimeStringParts readTimeStringParts(const std::string& text, int referenceYear, bool lenient)
{
  const std::string_view stripped = withoutQuotes(text);
  TimeFields fields;
  cutAtWhiteSpace(stripped, fields);
  const TimeFormatMatch_t match = getTimeMatch(text);
  if (match == NO_MATCH)
    fail(1, NOT_RECOGNIZED);
  if (match != SECONDS_MATCH && match != NEGATIVE_SECONDS_MATCH)
    return decode(match, stripped, fields, referenceYear, lenient);
  TimeStringParts parts = startParts(match, referenceYear);
  parts.seconds = fieldToDouble(stripped);
  return parts;
}

bool readPlainTimeStringParts(std::string_view text, int referenceYear, bool lenient, TimeStringParts& parts)
{
  // Every number opens with a digit, so quotes, signs and names send a text to the general reader at its
  // first character.
  if (text.empty() || !isDecimalDigit(text[0]))
    return false;
  PlainNumber numbers[PLAIN_NUMBERS];
  char separators[PLAIN_NUMBERS - 1];
  size_t count = 0;
  size_t position = 0;
  while (true)
  {
    if (position == text.size() || !isDecimalDigit(text[position]))
      return false;
    position += readLeadingPlainNumber(text.substr(position), numbers[count]);
    // A point needs a digit after it.
    if (numbers[count++].decimals == 0)
      return false;
    if (position == text.size())
      break;
    const char separator = text[position++];
    if (count == PLAIN_NUMBERS || (separator != ' ' && separator != ':'))
      return false;
    separators[count - 1] = separator;
  }
  const PlainLayout* const layout = findPlainLayout(std::string_view(separators, count - 1));
  if (layout == nullptr)
    return false;

  // Everything the layout recognises is checked before the clock is read, as the general reader checks the
  // layout before it reads.
  TimeStringParts read = startParts(layout->match, referenceYear);
  int32_t value = 0;
  if (layout->yearDay >= 0)
  {
    if (!plainInteger(numbers[layout->yearDay], value) || value < 1 || value > 366)
      return false;
    read.yearDay = value;
  }
  if (layout->year >= 0)
  {
    if (!plainInteger(numbers[layout->year], value))
      return false;
    read.year = value;
  }
  if (layout->clock < 0)
  {
    read.seconds = plainReal(numbers[0]);
    parts = read;
    return true;
  }

  const PlainNumber* const clock = numbers + layout->clock;
  const PlainNumber& secondsNumber = clock[layout->clockHours ? 2 : 1];
  // Two numbers of which the second has more than five digits and no point are hours, minutes and a packed date.
  if (!layout->clockHours && secondsNumber.decimals < 0 && secondsNumber.digits > 5)
    return false;
  int32_t hours = 0;
  int32_t minutes = 0;
  if ((layout->clockHours && !plainInteger(clock[0], hours)) ||
    !plainInteger(clock[layout->clockHours ? 1 : 0], minutes))
    return false;
  int settledHours = 0;
  settleClock(hours, minutes, plainReal(secondsNumber), layout->clockHours, lenient, settledHours, read.minutes,
    read.seconds);
  read.hours = settledHours;
  parts = read;
  return true;
}

double parseTimeString(std::string_view text, int referenceYear, double offset)
{
  if (referenceYear < 1900)
    fail(10, "The reference year is < 1900.");
  // A text that is wholly unsigned digits, with a point between two of them or none, is a plain count of
  // seconds, the time of most data lines: it is read at once, to the correctly rounded value that the seconds
  // layout reads from it. Only a count too large for a double goes on, to the value of record of the general reader.
  double seconds = 0.0;
  if (kelCore::isValidUnsignedDecimal(text, seconds))
    return offset + seconds;
  return parseLaidOutTime(text, referenceYear, offset);
}

int getYearFromTimeString(const std::string& text, bool mustHaveYear)
{
  static const RegexObject quote_tokens(QUOTE_TOKENS_PATTERN);
  TimeFields f;
  cutByPattern(quote_tokens, withoutQuotes(text), f);
  const TimeFormatMatch_t match = getTimeMatch(text);

  int year = 0;
  switch (match)
  {
  case NO_MATCH:
    fail(1, NOT_RECOGNIZED);
  case ORDINAL_YEAR_MATCH:
    year = fieldToInt(f[2]);
    break;
  case MONTH_DAY_YEAR_MATCH:
  case DAY_MONTH_YEAR_MATCH:
  case ORDINAL_TIME_YEAR_MATCH:
    year = fieldToInt(f[3]);
    break;
  case MONTH_DAY_TIME_YEAR_MATCH:
    year = fieldToInt(f[4]);
    break;
  case WEEKDAY_MONTH_DAY_YEAR_MATCH:
    year = fieldToInt(f[5]);
    break;
  case DTG_MATCH:
  {
    const int twoDigitYear = fieldToInt(characters(f[3], 4, 2));
    year = twoDigitYear <= 39 ? twoDigitYear + 2000 : twoDigitYear + 1900;
    break;
  }
  case HOURS_MINUTES_ZONE_MATCH:
  case HOURS_MINUTES_ZONE_PACKED_MATCH:
    year = readPackedDate(f[2]).year;
    break;
  case ORDINAL_AM_PM_MATCH:
    if (f.size() != 4)
    {
      if (mustHaveYear)
        fail(12, "Time string is missing optional year value.");
      return -1;
    }
    year = fieldToInt(f[4]);
    break;
  case ISO_DATE_MATCH:
  {
    std::string_view date[3];
    if (cutPieces(f[1], DASH, date) != 3)
      fail(12, "Bad time string, expected YYYY-MM-DD");
    year = fieldToInt(date[0]);
    break;
  }
  default:
    if (mustHaveYear)
      fail(12, "Time string is not in one of the supported formats that contains a year value.");
    return -1;
  }
  return gregorianYear(year);
}

double getSecondsFromJdayString(const std::string& text)
{
  static const RegexObject quote_tokens(QUOTE_TOKENS_PATTERN);
  TimeFields f;
  cutByPattern(quote_tokens, text, f);
  if (f.size() < 2)
    fail(1, TOO_SHORT);

  double result = 86400.0 * (fieldToDouble(f[1]) - 1.0);
  std::string_view clock[3];
  const size_t count = cutPieces(f[2], COLON, clock);
  if (count == 3)
    result += 3600.0 * fieldToDouble(clock[0]) + 60.0 * fieldToDouble(clock[1]) + fieldToDouble(clock[2]);
  else if (count == 2)
    result += 60.0 * fieldToDouble(clock[0]) + fieldToDouble(clock[1]);
  else if (count == 1)
    result += fieldToDouble(clock[0]);
  return result;
}

}
