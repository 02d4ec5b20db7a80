/*
 * Picks a formatter by format number or by asking formatters whether they accept a text, then lets
 * it print or parse. Both string conversions go through a formatter() overload that returns the
 * fallback when nothing matches, so they need no failure branch of their own. The lookup by text
 * carries state from call to call in lastUsed_. Returned references stay valid while the registry
 * lives, since nothing here removes or replaces a formatter.
 */
#include "core/time/TimeFormatterRegistry.h"

#include "core/time/DDD_HHMMSS_Formatter.h"
#include "core/time/DDD_HHMMSS_YYYY_Formatter.h"
#include "core/time/DtgTimeFormatter.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/HoursWrappedTimeFormatter.h"
#include "core/time/MD_MON_YYYY_HHMMSS_Formatter.h"
#include "core/time/MON_MD_HHMMSS_YYYY_Formatter.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/MinutesWrappedTimeFormatter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/SecondsTimeFormatter.h"
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"

namespace kelCore
{

// The fallback must be built before lastUsed_, which copies its pointer. Starting there keeps
// lastUsed_ from ever being null, and as the fallback refuses every text, the first lookup
// searches the full set.
TimeFormatterRegistry::TimeFormatterRegistry(bool wrapped)
  : nullFormatter_(std::make_shared<NullTimeFormatter>()),
    lastUsed_(nullFormatter_)
{
  formats_[TIMEFORMAT_SECONDS] = std::make_shared<SecondsTimeFormatter>();
  if (wrapped)
  {
    formats_[TIMEFORMAT_MINUTES] = std::make_shared<MinutesWrappedTimeFormatter>();
    formats_[TIMEFORMAT_HOURS] = std::make_shared<HoursWrappedTimeFormatter>();
  }
  else
  {
    formats_[TIMEFORMAT_MINUTES] = std::make_shared<MinutesTimeFormatter>();
    formats_[TIMEFORMAT_HOURS] = std::make_shared<HoursTimeFormatter>();
  }
  formats_[TIMEFORMAT_ORDINAL] = std::make_shared<OrdinalTimeFormatter>();
  formats_[TIMEFORMAT_MONTHDAY] = std::make_shared<MonthDayTimeFormatter>();
  formats_[TIMEFORMAT_DTG] = std::make_shared<DtgTimeFormatter>();

  registerCustomFormatter(std::make_shared<Deprecated::DDD_HHMMSS_Formatter>());
  registerCustomFormatter(std::make_shared<Deprecated::DDD_HHMMSS_YYYY_Formatter>());
  registerCustomFormatter(std::make_shared<Deprecated::MD_MON_YYYY_HHMMSS_Formatter>());
  registerCustomFormatter(std::make_shared<Deprecated::MON_MD_HHMMSS_YYYY_Formatter>());
  registerCustomFormatter(std::make_shared<Deprecated::WKD_MON_MD_HHMMSS_Formatter>());
  registerCustomFormatter(std::make_shared<Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter>());
}

TimeFormatterRegistry::~TimeFormatterRegistry() = default;

const TimeFormatter& TimeFormatterRegistry::formatter(TimeFormat format) const
{
  const auto entry = formats_.find(static_cast<int>(format));
  if (entry == formats_.end() || !entry->second)
    return *nullFormatter_;
  return *entry->second;
}

const TimeFormatter& TimeFormatterRegistry::formatter(const std::string& sampleText) const
{
  // Held until the lookup returns, whatever it makes the last-used formatter.
  const std::shared_ptr<TimeFormatter> last = lastUsed_;
  // The remembered formatter wins even when an earlier custom one would also accept the text, so
  // where layouts overlap the choice depends on the text looked up before.
  if (last->canConvert(sampleText))
    return *last;

  for (const auto& custom : customFormatters_)
  {
    // The remembered formatter has already refused this text, so it is not asked twice.
    if (custom != last && custom->canConvert(sampleText))
    {
      lastUsed_ = custom;
      return *custom;
    }
  }
  for (const auto& entry : formats_)
  {
    if (entry.second && entry.second != last && entry.second->canConvert(sampleText))
    {
      lastUsed_ = entry.second;
      return *entry.second;
    }
  }
  // Going back to the fallback makes the next lookup search the full set again.
  lastUsed_ = nullFormatter_;
  return *nullFormatter_;
}

std::string TimeFormatterRegistry::toString(TimeFormat format, const TimeStamp& stamp, int referenceYear,
  unsigned short precision) const
{
  return formatter(format).toString(stamp, referenceYear, precision);
}

int TimeFormatterRegistry::fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const
{
  return formatter(timeString).fromString(timeString, stamp, referenceYear);
}

void TimeFormatterRegistry::registerCustomFormatter(std::shared_ptr<TimeFormatter> formatter)
{
  // The lookup by text calls custom entries without a null check, so none may enter the list.
  if (formatter)
    customFormatters_.push_back(std::move(formatter));
}

}
