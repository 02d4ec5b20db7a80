/*
 * Prints and parses times whose text carries no year, using a single field layout for both
 * directions. Printing falls back to the formatter with a year when the time lies outside the
 * reference year, while parsing takes the year from the caller.
 */
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"

#include "core/time/LegacyTimeLayout.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeTextWriter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"

namespace kelCore
{
namespace Deprecated
{

namespace
{
const LegacyTimeLayout& wkdMonMdHhmmssLayout()
{
  static const LegacyTimeLayout fields{LegacyTimeField::WKD, LegacyTimeField::MON, LegacyTimeField::MD,
    LegacyTimeField::HHMMSS};
  return fields;
}
}

std::string WKD_MON_MD_HHMMSS_Formatter::toString(const TimeStamp& stamp, int referenceYear,
  unsigned short precision) const
{
  TimeTextWriter out;
  // The year test below uses the rounded stamp, so a time that rounds up across New Year is judged
  // by the year it is printed in.
  const TimeStamp rounded = OrdinalTimeFormatter::roundedStamp(stamp, precision);
  if (rounded.referenceYear() == referenceYear)
    wkdMonMdHhmmssLayout().write(out, rounded, precision);
  else
    WKD_MON_MD_HHMMSS_YYYY_Formatter::toStream(out, stamp, precision);
  return out.takeText();
}

bool WKD_MON_MD_HHMMSS_Formatter::canConvert(const std::string& timeString) const
{
  LegacyTimeFields fields;
  // The result is independent of the year later given to fromString, which checks the day again
  // for that year.
  return getComponents_(timeString, fields, 1970) == 0;
}

int WKD_MON_MD_HHMMSS_Formatter::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  LegacyTimeFields fields;
  if (getComponents_(timeString, fields, referenceYear) != 0)
  {
    // The caller's stamp is overwritten on failure too, so its earlier value does not survive a
    // bad text.
    stamp = TimeStamp();
    return 1;
  }
  return LegacyTimeLayout::stampFromMonthDay(timeString, fields, stamp);
}

int WKD_MON_MD_HHMMSS_Formatter::getComponents_(const std::string& timeString, LegacyTimeFields& fields,
  int referenceYear) const
{
  return wkdMonMdHhmmssLayout().read(timeString, referenceYear, fields);
}

}
}
