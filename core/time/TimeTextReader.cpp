#include "core/time/TimeTextReader.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{
/// True for the characters of STR_WHITE_SPACE_CHARS.
bool isWhiteSpace(char c)
{
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// True when preparing the text leaves it as it is: it does not start with a quote and has no
/// white space at either end.
bool isPrepared(const std::string& text)
{
  return text.empty() ||
    (text.front() != '"' && text.front() != '\'' && !isWhiteSpace(text.front()) && !isWhiteSpace(text.back()));
}

/// The first year of the calendar that the time texts are read in.
constexpr int FIRST_CALENDAR_YEAR = 1900;

}

void TimeTextReader::Fields::append_(std::string_view field)
{
  // Every slot is written once, while it is still empty: appending is the cheapest copy.
  if (count_ < MAX_FIELDS)
    fields_[count_].append(field);
  ++count_;
}

TimeTextReader::Fields TimeTextReader::preparedFields_(const std::string& text, char separator, bool skipSeparators)
{
  // Most texts need no preparation and are split where they stand.
  Fields fields;
  const auto append = [&fields](std::string_view field) { fields.append_(field); };
  const std::string_view separators(&separator, 1);
  if (isPrepared(text))
    forEachToken(text, separators, skipSeparators, append);
  else
    forEachToken(prepare(text), separators, skipSeparators, append);
  return fields;
}

std::string TimeTextReader::prepare(const std::string& text)
{
  return isPrepared(text) ? text : StringUtils::trim(removeQuotes(text), STR_WHITE_SPACE_CHARS);
}

TimeTextReader::Fields TimeTextReader::blankSeparatedFields(const std::string& text)
{
  return preparedFields_(text, ' ', true);
}

TimeTextReader::Fields TimeTextReader::colonSeparatedFields(const std::string& text)
{
  return preparedFields_(text, ':', false);
}

bool TimeTextReader::isBoundedField(const std::string& field, int low, int high, int& value)
{
  // A bare "-0" is a valid integer of value 0, but no field of a time of day or
  // of a date carries a sign.
  int32_t number = 0;
  if (field.empty() || field[0] == '-' || !isValidNumber(field, number, false) || number < low || number > high)
    return false;
  value = number;
  return true;
}

bool TimeTextReader::readColonText(const std::string& text, size_t fieldCount, Seconds& value)
{
  return isPrepared(text) ? readColonFields_(text, fieldCount, value) :
                            readColonFields_(prepare(text), fieldCount, value);
}

bool TimeTextReader::readColonFields_(std::string_view prepared, size_t fieldCount, Seconds& value)
{
  std::array<std::string_view, Fields::MAX_FIELDS> fields;
  size_t count = 0;
  forEachToken(prepared, ":", false, [&fields, &count](std::string_view field) {
    if (count < fields.size())
      fields[count] = field;
    ++count;
  });
  if (count != fieldCount || count < 2 || count > fields.size())
    return false;
  // Printers write one sign ahead of the whole magnitude, so a leading '-'
  // (including "-0") negates the whole value: "-1:30" reads back as -90 s.
  // The integer fields are summed in 64 bits, so no count that a signed 32-bit
  // field holds can overflow (2^31 hours are about 7.7e12 s).
  const bool negative = !fields[0].empty() && fields[0][0] == '-';
  int64_t wholeUnits = 0;
  for (size_t i = 0; i + 1 < count; ++i)
  {
    int32_t units = 0;
    if (!isValidNumber(fields[i], units, true))
      return false;
    wholeUnits = wholeUnits * 60 + (i == 0 && negative ? -static_cast<int64_t>(units) : units);
  }
  double seconds = 0.0;
  if (!isValidNumber(fields[count - 1], seconds, true))
    return false;
  const double magnitude = static_cast<double>(wholeUnits * 60) + seconds;
  value = Seconds(negative ? -magnitude : magnitude);
  return true;
}

bool TimeTextReader::readHeldStamp(const std::string& text, int year, const Seconds& secondsIntoYear,
  TimeStamp& stamp)
{
  // The time counted from the first time held; a stamp would clamp it where it lies outside.
  const int firstYear = MIN_TIME_STAMP.referenceYear();
  const Seconds span = MAX_TIME_STAMP - MIN_TIME_STAMP;
  Seconds sinceFirst = secondsIntoYear;
  bool before = year < FIRST_CALENDAR_YEAR;
  bool after = year > MAX_TIME_STAMP.referenceYear();
  if (!before && !after)
  {
    // The days from the first day held to the first day of the year, negative before it.
    const int64_t days = static_cast<int64_t>(year - firstYear) * 365 + leapDays(year - FIRST_CALENDAR_YEAR) -
      leapDays(firstYear - FIRST_CALENDAR_YEAR);
    sinceFirst = sinceFirst + Seconds(days * 86400, 0);
    before = sinceFirst < ZERO_SECONDS;
    after = span < sinceFirst;
  }
  if (!before && !after)
  {
    stamp = TimeStamp(firstYear, sinceFirst);
    return true;
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "The time \"" << text << "\" is not read: it lies "
      << (before ? "before the first time held, Jan 1 1970 00:00:00." : "after the last time held, Dec 31 2200 23:59:59.")
      << std::endl;
  }
  return false;
}

}
