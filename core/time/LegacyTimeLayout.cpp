/*
 * Prints and reads texts from an ordered field list, so that a formatter only has to name its
 * fields. Reading takes two steps: read checks the tokens and fills a LegacyTimeFields, then
 * stampFromMonthDay or stampFromYearDay turns that into a stamp, depending on which kind of day
 * the layout holds. Both stamp functions expect fields from a successful read.
 */
#include "core/time/LegacyTimeLayout.h"

#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextReader.h"
#include "core/time/TimeTextWriter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "kelNotify/Notify.h"

namespace kelCore
{
namespace Deprecated
{

namespace
{
constexpr int SECONDS_PER_DAY = 86400;
constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = 9999;
}

LegacyTimeLayout::LegacyTimeLayout(std::initializer_list<LegacyTimeField> fields)
  : fields_(fields)
{
}

void LegacyTimeLayout::write(TimeTextWriter& out, const TimeStamp& roundedStamp, unsigned short precision) const
{
  const Seconds sinceYear = roundedStamp.secondsSinceRefYear();
  const int64_t days = sinceYear.getSeconds() / SECONDS_PER_DAY;
  // In day-number layouts this remainder is final; in month layouts getMonthComponents replaces it
  // while it fills month and day.
  Seconds timeOfDay = sinceYear - Seconds(days * SECONDS_PER_DAY, 0);
  int month = -1;
  int monthDay = 0;
  const bool monthLayout = has_(LegacyTimeField::MON);
  if (monthLayout && MonthDayTimeFormatter::getMonthComponents(roundedStamp, month, monthDay, timeOfDay) != 0)
  {
    // The layout has written nothing of its own yet, so the fallback text is not mixed with half a
    // layout.
    OrdinalTimeFormatter::toStream(out, roundedStamp, precision);
    return;
  }

  out.setFill('0');
  const char* separator = "";
  for (const LegacyTimeField field : fields_)
  {
    out.writeText(separator);
    separator = " ";
    switch (field)
    {
    case LegacyTimeField::WKD:
      out.writeText(WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayString(roundedStamp));
      break;
    case LegacyTimeField::MON:
      out.writeText(MonthDayTimeFormatter::monthIntToString(month));
      break;
    case LegacyTimeField::MD:
      out.writeInteger(monthDay);
      break;
    case LegacyTimeField::DDD:
      out.setWidth(3);
      // The variable counts completed days, so 2 February, with 32 days behind it, prints as 033.
      out.writeInteger(days + 1);
      break;
    case LegacyTimeField::HHMMSS:
      // The hour is padded only in month layouts: 05:07:09 there, but 5:07:09 after a day number.
      if (monthLayout)
        out.setWidth(2);
      HoursTimeFormatter::toStream(out, timeOfDay, precision);
      break;
    case LegacyTimeField::YYYY:
      out.writeInteger(roundedStamp.referenceYear());
      break;
    }
  }
}

// Fields that depend on each other are checked after the loop, whatever their order in the text.
// On a return of 1 the output may be partly filled, so callers must not use it.
int LegacyTimeLayout::read(const std::string& timeString, int referenceYear, LegacyTimeFields& fields) const
{
  const TimeTextReader::Fields tokens = TimeTextReader::blankSeparatedFields(timeString);
  if (tokens.size() != fields_.size())
    return 1;

  fields.year = referenceYear;
  // These point into tokens, which must stay unchanged until the checks after the loop are done.
  const std::string* yearDayToken = nullptr;
  const std::string* timeToken = nullptr;
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    const std::string& token = tokens[i];
    switch (fields_[i])
    {
    case LegacyTimeField::WKD:
      fields.weekDay = WKD_MON_MD_HHMMSS_YYYY_Formatter::weekDayStringToInt(token);
      if (fields.weekDay == -1)
        return 1;
      break;
    case LegacyTimeField::MON:
      fields.month = MonthDayTimeFormatter::monthStringToInt(token);
      if (fields.month == -1)
        return 1;
      break;
    case LegacyTimeField::MD:
      // Checked against the length of the month once the month and year are read.
      if (!TimeTextReader::isBoundedField(token, 1, 31, fields.monthDay))
        return 1;
      break;
    case LegacyTimeField::DDD:
      // Checked against the year once every field is read.
      yearDayToken = &token;
      break;
    case LegacyTimeField::HHMMSS:
      if (!HoursTimeFormatter::isStrictHoursString(token))
        return 1;
      timeToken = &token;
      break;
    case LegacyTimeField::YYYY:
      if (!TimeTextReader::isBoundedField(token, FIRST_YEAR, LAST_YEAR, fields.year))
        return 1;
      break;
    }
  }

  // The year may follow the day in the text, so the month length can be tested only now: 29
  // February passes for 2024 and fails for 2023.
  if (has_(LegacyTimeField::MD))
  {
    try
    {
      if (fields.monthDay > daysPerMonth(fields.year, fields.month))
        return 1;
    }
    catch (const TimeException&)
    {
      return 1;
    }
  }
  if (yearDayToken != nullptr && !OrdinalTimeFormatter::isValidOrdinal(*yearDayToken, fields.year, fields.yearDay))
    return 1;
  // A layout without HHMMSS ends here with 1, so one that is to be read must include that field.
  if (timeToken == nullptr)
    return 1;
  return HoursTimeFormatter::fromString(*timeToken, fields.timeOfDay);
}

int LegacyTimeLayout::stampFromMonthDay(const std::string& timeString, const LegacyTimeFields& fields,
  TimeStamp& stamp)
{
  try
  {
    // getYearDay counts from 0, so its result times the day length is that day's midnight; the
    // largest product, 365 * 86400 = 31536000, fits an int.
    const int dayStart = getYearDay(fields.month, fields.monthDay, fields.year) * SECONDS_PER_DAY;
    if (TimeTextReader::readHeldStamp(timeString, fields.year,
          Seconds(static_cast<double>(dayStart) + fields.timeOfDay.toDouble()), stamp))
      return 0;
    stamp = TimeStamp();
    return 1;
  }
  catch (const TimeException& e)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Time Exception: " << e.what() << std::endl;
    stamp = TimeStamp();
    return 1;
  }
}

int LegacyTimeLayout::stampFromYearDay(const std::string& timeString, const LegacyTimeFields& fields,
  TimeStamp& stamp)
{
  // yearDay counts from 1, unlike the result of getYearDay, hence the subtraction: day 33 starts
  // at 32 * 86400 = 2764800 s, and 13:05:09 adds 47109 s.
  const int dayStart = (fields.yearDay - 1) * SECONDS_PER_DAY;
  if (TimeTextReader::readHeldStamp(timeString, fields.year,
        Seconds(static_cast<double>(dayStart) + fields.timeOfDay.toDouble()), stamp))
    return 0;
  // The failure value differs from stampFromMonthDay, which leaves a default TimeStamp, so callers
  // should test the return code and not the stamp.
  stamp = MIN_TIME_STAMP;
  return 1;
}

bool LegacyTimeLayout::has_(LegacyTimeField field) const
{
  for (const LegacyTimeField f : fields_)
  {
    if (f == field)
      return true;
  }
  return false;
}

}
}
