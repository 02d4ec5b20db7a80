/*
 * Converts time stamps to and from text through one shared field layout, so printing and reading
 * keep the same field order. The check and the reader both go through getComponents_; the reader
 * then needs a second step, which builds the stamp and supplies the return code.
 */
#include "core/time/MD_MON_YYYY_HHMMSS_Formatter.h"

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
const LegacyTimeLayout& mdMonYyyyHhmmssLayout()
{
  // Built on the first call and then shared.
  static const LegacyTimeLayout fields{LegacyTimeField::MD, LegacyTimeField::MON, LegacyTimeField::YYYY,
    LegacyTimeField::HHMMSS};
  return fields;
}
}

std::string MD_MON_YYYY_HHMMSS_Formatter::toString(const TimeStamp& stamp, int, unsigned short precision) const
{
  TimeTextWriter out;
  // Rounding comes before the split into fields, so a carry can reach the date.
  mdMonYyyyHhmmssLayout().write(out, OrdinalTimeFormatter::roundedStamp(stamp, precision), precision);
  return out.takeText();
}

bool MD_MON_YYYY_HHMMSS_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  return getComponents_(timeString, fields) == 0;
}

int MD_MON_YYYY_HHMMSS_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields) != 0)
  {
    stamp = TimeStamp();
    return 1;
  }
  return LegacyTimeLayout::stampFromMonthDay(timeString, fields, stamp);
}

int MD_MON_YYYY_HHMMSS_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields) const
{
  return mdMonYyyyHhmmssLayout().read(timeString, 0, fields);
}

}
}
