/*
 * Prints and reads stamps with the year after the time of day, using one constant layout for both
 * directions. Reading runs in two steps: getComponents_ fills the fields, then stampFromMonthDay
 * turns them into a stamp; canConvert stops after the first.
 */
#include "core/time/MON_MD_HHMMSS_YYYY_Formatter.h"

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
const LegacyTimeLayout& monMdHhmmssYyyyLayout()
{
  // The order of this list is the order of the fields in the text.
  static const LegacyTimeLayout fields{LegacyTimeField::MON, LegacyTimeField::MD, LegacyTimeField::HHMMSS,
    LegacyTimeField::YYYY};
  return fields;
}
}

std::string MON_MD_HHMMSS_YYYY_Formatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  // The writer gets the rounded stamp, so seconds that round up to 60 can carry onwards.
  monMdHhmmssYyyyLayout().write(out, OrdinalTimeFormatter::roundedStamp(stamp, precision), precision);
  return out.takeText();
}

bool MON_MD_HHMMSS_YYYY_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  return getComponents_(timeString, fields) == 0;
}

int MON_MD_HHMMSS_YYYY_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields) != 0)
  {
    stamp = TimeStamp();
    return 1;
  }
  return LegacyTimeLayout::stampFromMonthDay(timeString, fields, stamp);
}

int MON_MD_HHMMSS_YYYY_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields) const
{
  return monMdHhmmssYyyyLayout().read(timeString, 0, fields);
}

}
}
