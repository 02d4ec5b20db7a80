/*
 * Prints and parses times whose text ends with the year, and converts week days between names and
 * numbers. Both toString and the stream overload of toStream go through the writer overload, which
 * rounds the stamp and applies the shared layout. Parsing first splits the text into fields and
 * then turns month and day into a stamp.
 */
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"

#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "core/time/LegacyTimeLayout.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextWriter.h"

namespace kelCore
{
namespace Deprecated
{

namespace
{
const LegacyTimeLayout& wkdMonMdHhmmssYyyyLayout()
{
  // Built on the first call and shared by later ones; C++ makes this initialisation thread-safe.
  static const LegacyTimeLayout fields{LegacyTimeField::WKD, LegacyTimeField::MON, LegacyTimeField::MD,
    LegacyTimeField::HHMMSS, LegacyTimeField::YYYY};
  return fields;
}
}

std::string WKD_MON_MD_HHMMSS_YYYY_Formatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  toStream(out, stamp, precision);
  return out.takeText();
}

bool WKD_MON_MD_HHMMSS_YYYY_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  return getComponents_(timeString, fields) == 0;
}

int WKD_MON_MD_HHMMSS_YYYY_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields) != 0)
  {
    stamp = TimeStamp();
    return 1;
  }
  // A text that passed the field check can still be refused here, as 1 January 2201 is for lying
  // after the last time a stamp holds.
  return LegacyTimeLayout::stampFromMonthDay(timeString, fields, stamp);
}

std::string WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(const TimeStamp& stamp)
{
  // The cast drops the time of day and leaves a day counted from 0: 5,144,400 seconds / 86400 =
  // 59.54, so day 59.
  const int yearDay = static_cast<int>(stamp.secondsSinceRefYear().toDouble() / 86400.0);
  int weekDay = -1;
  try
  {
    // getWeekDay expects years since 1900, so 2024 is passed as 124.
    weekDay = getWeekDay(stamp.referenceYear() - 1900, yearDay);
  }
  catch (const TimeException&)
  {
    return "Unk";
  }
  // Keeps the table index in range. Sunday, 0, becomes (0 + 6) % 7 = 6, the last name, and Monday,
  // 1, becomes 0.
  if (weekDay < 0 || weekDay > 6)
    return "Unk";
  // getWeekDay counts from Sunday, the name table from Monday.
  return ABBREV_WEEKDAY_NAME[(weekDay + 6) % 7];
}

int WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayStringToInt(const std::string& text)
{
  for (int day = 0; day < 7; ++day)
  {
    if (caseCompare(text, ABBREV_WEEKDAY_NAME[day]) == 0)
      return day;
  }
  // An extra spelling of Thursday that the name table does not hold.
  if (caseCompare(text, "Thr") == 0)
    return 3;
  return -1;
}

void WKD_MON_MD_HHMMSS_YYYY_Formatter::toStream(std::ostream& os, const TimeStamp& stamp, unsigned short precision)
{
  TimeTextWriter out;
  toStream(out, stamp, precision);
  out.writeTo(os);
}

void WKD_MON_MD_HHMMSS_YYYY_Formatter::toStream(TimeTextWriter& out, const TimeStamp& stamp, unsigned short precision)
{
  wkdMonMdHhmmssYyyyLayout().write(out, OrdinalTimeFormatter::roundedStamp(stamp, precision), precision);
}

int WKD_MON_MD_HHMMSS_YYYY_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields) const
{
  return wkdMonMdHhmmssYyyyLayout().read(timeString, 0, fields);
}

}
}
