/*
 * Binds a fixed layout of day number and time of day to the formatter interface; printing and
 * parsing share one layout object, so the two cannot drift apart. The text holds no year, so the
 * reference year decides both which day numbers exist and which year the result belongs to.
 */
#include "core/time/DDD_HHMMSS_Formatter.h"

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
const LegacyTimeLayout& dddHhmmssLayout()
{
  static const LegacyTimeLayout fields{LegacyTimeField::DDD, LegacyTimeField::HHMMSS};
  return fields;
}
}

std::string DDD_HHMMSS_Formatter::toString(const TimeStamp& stamp, int referenceYear, unsigned short precision) const
{
  TimeTextWriter out;
  const TimeStamp rounded = OrdinalTimeFormatter::roundedStamp(stamp, precision);
  // The year is compared after rounding: 23:59:59.999 on 31 December at two decimals already
  // belongs to the next year, so it prints as ordinal text under the old reference year.
  if (rounded.referenceYear() == referenceYear)
    dddHhmmssLayout().write(out, rounded, precision);
  else
    OrdinalTimeFormatter::toStream(out, stamp, precision);
  return out.takeText();
}

bool DDD_HHMMSS_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  return getComponents_(timeString, fields, 1970) == 0;
}

int DDD_HHMMSS_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields, referenceYear) != 0)
  {
    stamp = MIN_TIME_STAMP;
    return 1;
  }
  return LegacyTimeLayout::stampFromYearDay(timeString, fields, stamp);
}

int DDD_HHMMSS_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields,
  int referenceYear) const
{
  return dddHhmmssLayout().read(timeString, referenceYear, fields);
}

}
}
