/*
 * Adapts a layout of day number, time and year to the formatter interface, leaving the field work
 * to LegacyTimeLayout. Because the year is part of the text, the reference-year arguments stay
 * unnamed and unused, and a text means the same instant whatever the caller passes.
 */
#include "core/time/DDD_HHMMSS_YYYY_Formatter.h"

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
const LegacyTimeLayout& dddHhmmssYyyyLayout()
{
  static const LegacyTimeLayout fields{LegacyTimeField::DDD, LegacyTimeField::HHMMSS, LegacyTimeField::YYYY};
  return fields;
}
}

std::string DDD_HHMMSS_YYYY_Formatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  dddHhmmssYyyyLayout().write(out, OrdinalTimeFormatter::roundedStamp(stamp, precision), precision);
  return out.takeText();
}

bool DDD_HHMMSS_YYYY_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  return getComponents_(timeString, fields) == 0;
}

int DDD_HHMMSS_YYYY_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields) != 0)
  {
    stamp = MIN_TIME_STAMP;
    return 1;
  }
  return LegacyTimeLayout::stampFromYearDay(timeString, fields, stamp);
}

int DDD_HHMMSS_YYYY_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields) const
{
  // The 0 is a placeholder: the YYYY field overwrites it before the day number is checked against
  // the year.
  return dddHhmmssYyyyLayout().read(timeString, 0, fields);
}

}
}
