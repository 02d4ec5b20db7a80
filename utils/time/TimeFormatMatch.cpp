#include "utils/time/TimeFormatMatch.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/time/TextFields.h"

namespace UTILS
{

namespace
{

/// Fields beyond this many make a text of no layout.
constexpr size_t MAX_FIELDS = 7;

constexpr const char* MATCH_PATTERN[] = {"NO MATCH", "SS.sss", "MM:SS.sss", "HH:MM:SS.sss",
  "JJJ yyyy HH:MM:SS.sss", "MNT MD yyyy HH:MM:SS.sss", "MD MNT yyyy HH:MM:SS.sss", "JJJ HH:MM:SS.sss yyyy",
  "MNT MD HH:MM:SS.sss yyyy", "JJJ HH:MM:SS.sss", "WKD MNT MD HH:MM:SS.sss yyyy", "WKD MNT MD HH:MM:SS.sss",
  "-SS.sss", "MDHHMM:SS.sss Z MNTYY", "HH:MMz MDMNTYYYY", "HHMMz MDMNTYYYY", "MD-MNT",
  "JJJ HH:MM:SS [AM|PM] yyyy", "YYYY-MON-DAY HH:MM:SS.sss"};

/// Weekday abbreviations that mark a weekday field; Thursday has two.
constexpr const char* WEEKDAY_FIELD[] = {"sun", "mon", "tue", "wed", "thu", "thr", "fri", "sat"};
/// Month abbreviations that mark a month field.
constexpr const char* MONTH_FIELD[] = {
  "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

/// The fields of a text cut at every run of blanks and colons, with where each begins in the text. Only the
/// fields found are written, so nothing is cleared first.
class Fields
{
public:
  explicit Fields(std::string_view text)
    : text_(text)
  {
    static constexpr CharacterSet BLANK_AND_COLON(" :");
    forEachField(text, BLANK_AND_COLON, [this](std::string_view field, size_t begin) {
      begin_[count_] = begin;
      size_[count_] = field.size();
      return ++count_ <= MAX_FIELDS;
    });
  }

  /// Number of fields, counted up to MAX_FIELDS + 1.
  size_t count() const { return count_; }
  /// Field `index`, counted from 0 (below count()).
  std::string_view field(size_t index) const { return std::string_view(text_.data() + begin_[index], size_[index]); }
  /// Offset of field `index` in the text.
  size_t begin(size_t index) const { return begin_[index]; }

private:
  std::string_view text_;
  size_t begin_[MAX_FIELDS + 1];
  size_t size_[MAX_FIELDS + 1];
  size_t count_ = 0;
};

/// Whether the field is one of the three-letter names, ignoring case.
bool equalsOneOf(std::string_view field, const char* const* names, size_t count)
{
  if (field.size() != 3)
    return false;
  const std::string text(field);
  for (size_t index = 0; index < count; ++index)
    if (kelCore::caseCompare(text, names[index]) == 0)
      return true;
  return false;
}

bool isWeekday(std::string_view field)
{
  return equalsOneOf(field, WEEKDAY_FIELD, std::size(WEEKDAY_FIELD));
}

bool isMonth(std::string_view field)
{
  return equalsOneOf(field, MONTH_FIELD, std::size(MONTH_FIELD));
}

/// Digits after an optional sign; "" and "+" count, "-" does not.
bool isInteger(std::string_view field)
{
  if (!field.empty() && field[0] == '-')
  {
    if (field.size() < 2)
      return false;
    field.remove_prefix(1);
  }
  else if (!field.empty() && field[0] == '+')
  {
    field.remove_prefix(1);
  }
  for (const char c : field)
    if (!isDecimalDigit(c))
      return false;
  return true;
}

/// An integer field whose value lies within low..high (low at least 1): digits after an optional sign, in one pass.
bool isIntegerWithin(std::string_view field, int low, int high)
{
  size_t position = 0;
  const bool negative = !field.empty() && field[0] == '-';
  if (negative || (!field.empty() && field[0] == '+'))
    position = 1;
  // The value saturates above the range: only whether it lies within matters.
  int64_t value = 0;
  for (; position < field.size(); ++position)
  {
    if (!isDecimalDigit(field[position]))
      return false;
    if (value <= high)
      value = value * 10 + (field[position] - '0');
  }
  return !negative && value >= low && value <= high;
}

bool isMonthDay(std::string_view field)
{
  return isIntegerWithin(field, 1, 31);
}

bool isOrdinal(std::string_view field)
{
  return isIntegerWithin(field, 1, 366);
}

/// One or two integer pieces between points (empty pieces dropped); the whole part may be a lone "-".
bool isFloat(std::string_view field)
{
  static constexpr CharacterSet POINT(".");
  std::string_view pieces[2];
  size_t count = 0;
  forEachField(field, POINT, [&](std::string_view piece, size_t) {
    if (count < 2)
      pieces[count] = piece;
    return ++count <= 2;
  });
  if (count == 1)
    return isInteger(pieces[0]);
  return count == 2 && (isInteger(pieces[0]) || pieces[0] == "-") && isInteger(pieces[1]);
}

bool isAmPm(std::string_view field)
{
  if (field.size() != 2)
    return false;
  const std::string text(field);
  return kelCore::caseCompare(text, "AM") == 0 || kelCore::caseCompare(text, "PM") == 0;
}

/// Whether the fields from `first` on are, in order, integer and integer and real: an hours-minutes-seconds group.
bool isClockAt(const Fields& fields, size_t first)
{
  return isInteger(fields.field(first)) && isInteger(fields.field(first + 1)) && isFloat(fields.field(first + 2));
}

TimeFormatMatch_t matchOneField(std::string_view text, std::string_view field)
{
  if (kelCore::stringIsRealNumber(std::string(field), true, true))
    return field[0] == '-' ? NEGATIVE_SECONDS_MATCH : SECONDS_MATCH;
  if (text.find('-') != std::string_view::npos)
    return isMonthDay(field.substr(0, field.find('-'))) ? DAY_MONTH_MATCH : NO_MATCH;
  return NO_MATCH;
}

TimeFormatMatch_t matchFourFields(std::string_view text, const Fields& f)
{
  if (text.find('Z') != std::string_view::npos)
    return DTG_MATCH;
  if (f.field(0).find('-') != std::string_view::npos && isClockAt(f, 1))
    return ISO_DATE_MATCH;
  return isOrdinal(f.field(0)) && isClockAt(f, 1) ? ORDINAL_MATCH : NO_MATCH;
}

TimeFormatMatch_t matchFiveFields(std::string_view text, const Fields& f)
{
  const bool ordinalClock = isOrdinal(f.field(0)) && isClockAt(f, 1);
  if (isAmPm(f.field(4)))
    return ordinalClock ? ORDINAL_AM_PM_MATCH : NO_MATCH;
  if (!ordinalClock || !isFloat(f.field(4)))
    return NO_MATCH;
  // A colon after the second field makes it the hour; blanks alone make it the year.
  const size_t secondEnd = f.begin(1) + f.field(1).size();
  const bool colon = text.substr(secondEnd, f.begin(2) - secondEnd).find(':') != std::string_view::npos;
  return colon ? ORDINAL_TIME_YEAR_MATCH : ORDINAL_YEAR_MATCH;
}

TimeFormatMatch_t matchSixFields(const Fields& f)
{
  if (isAmPm(f.field(4)))
    return isOrdinal(f.field(0)) && isClockAt(f, 1) && isInteger(f.field(5)) ? ORDINAL_AM_PM_MATCH : NO_MATCH;
  // A last field above 60 cannot be seconds, so it is the year.
  if (fieldToDouble(f.field(5)) > 60.0)
  {
    return isMonth(f.field(0)) && isMonthDay(f.field(1)) && isClockAt(f, 2) && isInteger(f.field(5))
      ? MONTH_DAY_TIME_YEAR_MATCH
      : NO_MATCH;
  }
  if (isMonthDay(f.field(0)))
    return isMonth(f.field(1)) && isInteger(f.field(2)) && isClockAt(f, 3) ? DAY_MONTH_YEAR_MATCH : NO_MATCH;
  if (isMonthDay(f.field(1)))
    return isMonth(f.field(0)) && isInteger(f.field(2)) && isClockAt(f, 3) ? MONTH_DAY_YEAR_MATCH : NO_MATCH;
  return isWeekday(f.field(0)) && isMonth(f.field(1)) && isMonthDay(f.field(2)) && isClockAt(f, 3)
    ? WEEKDAY_MONTH_DAY_MATCH
    : NO_MATCH;
}

TimeFormatMatch_t matchSevenFields(const Fields& f)
{
  return isWeekday(f.field(0)) && isMonth(f.field(1)) && isMonthDay(f.field(2)) && isClockAt(f, 3) &&
      isInteger(f.field(6))
    ? WEEKDAY_MONTH_DAY_YEAR_MATCH
    : NO_MATCH;
}

/// The layout of a text whose outer quotes are gone.
TimeFormatMatch_t matchLayout(std::string_view stripped)
{
  const Fields f(stripped);
  switch (f.count())
  {
  case 1:
    return matchOneField(stripped, f.field(0));
  case 2:
    // A long second field without a point is a packed date ("15JAN2020"), whatever the first.
    if (f.field(1).size() > 5 && f.field(1).find('.') == std::string_view::npos)
      return HOURS_MINUTES_ZONE_PACKED_MATCH;
    return isInteger(f.field(0)) && isFloat(f.field(1)) ? MINUTES_MATCH : NO_MATCH;
  case 3:
    // A third field that is no number is a packed date after "HH:MMz".
    if (!isFloat(f.field(2)))
      return HOURS_MINUTES_ZONE_MATCH;
    return isInteger(f.field(0)) && isInteger(f.field(1)) ? HOURS_MATCH : NO_MATCH;
  case 4:
    return matchFourFields(stripped, f);
  case 5:
    return matchFiveFields(stripped, f);
  case 6:
    return matchSixFields(f);
  case 7:
    return matchSevenFields(f);
  default:
    return NO_MATCH;
  }
}

}

TimeFormatMatch_t getTimeMatch(const std::string& text)
{
  return matchLayout(withoutQuotes(text));
}

std::string getTimeMatchString(TimeFormatMatch_t match)
{
  if (match < NO_MATCH || match > ISO_DATE_MATCH)
    return MATCH_PATTERN[NO_MATCH];
  return MATCH_PATTERN[match];
}

}
