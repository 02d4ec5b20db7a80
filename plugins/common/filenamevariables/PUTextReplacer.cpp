/*
 * Supplies the values behind the file-name variables. Constructing a replacer reads one clock
 * once, splits the instant into calendar fields and registers a variable for each, so the time
 * variables of one replacer agree with each other. The tab and application variables instead ask
 * the host whenever they are expanded, and their names pass through safeFileNamePart first.
 */
#include "plugins/common/filenamevariables/PUTextReplacer.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/ZADezuriApplication.h"

namespace PUReplaceables {

namespace {

bool inPlottingProgram()
{
  return PILintra::runningInLintra() || PILintra::runningInLintra10();
}

/// The date and time of one instant, as the variables show it.
struct DateAndTime
{
  int year = 0;
  int month = 0;
  int day = 0;
  unsigned int hour = 0;
  unsigned int minute = 0;
  unsigned int second = 0;
  unsigned int millisecond = 0;
};

/// Whole microseconds of `seconds`, so that a fraction such as .045 is not read as 44.999 ms.
long long microseconds(double seconds)
{
  return std::llround(seconds * 1e6);
}

// The fields are in UTC. If the conversion fails, the date and time stay 0 and the milliseconds
// alone are filled in.
DateAndTime systemTime()
{
  DateAndTime when;
  const long long now = microseconds(kelCore::getSystemTime());
  // Milliseconds and whole seconds come from the same rounded count, so they cannot disagree at a
  // second boundary. A time ending in 489.045 leaves 45000 microseconds, hence 45.
  when.millisecond = static_cast<unsigned int>((now % 1000000) / 1000);
  const time_t wholeSeconds = static_cast<time_t>(now / 1000000);
  tm broken{};
  if (!gmtime_r(&wholeSeconds, &broken))
    return when;
  when.year = broken.tm_year + 1900;
  when.month = broken.tm_mon + 1;
  when.day = broken.tm_mday;
  when.hour = static_cast<unsigned int>(broken.tm_hour);
  when.minute = static_cast<unsigned int>(broken.tm_min);
  when.second = static_cast<unsigned int>(broken.tm_sec);
  return when;
}

DateAndTime scenarioTime(bool visual)
{
  const double time = visual ? DOVeri::clockGetVisualTime() : DOVeri::clockGetTime();
  // The stamp carries seconds beyond the year's end into later years: 31536000 s from the start of
  // 2025 becomes 2026 with 0 s. Year and seconds must therefore both be read back from the stamp.
  const kelCore::TimeStamp stamp(DOVeri::getReferenceYear(), kelCore::Seconds(time));
  const double seconds = stamp.secondsSinceRefYear().toDouble();
  DateAndTime when;
  when.year = stamp.referenceYear();
  // Dropping the whole seconds before rounding leaves the fraction: 3723.25 gives 250000
  // microseconds, so 250.
  when.millisecond = static_cast<unsigned int>((microseconds(seconds - std::trunc(seconds)) / 1000) % 1000);
  uint32_t yearDay = 0;
  uint32_t tenths = 0;
  kelCore::getTimeComponents(seconds, &yearDay, &when.hour, &when.minute, &when.second, &tenths, false);
  int month = 0;
  // Takes the year counted from 1900 and returns a month counted from 0, hence the + 1 below.
  kelCore::getMonthAndDayOfMonth(month, when.day, when.year - 1900, static_cast<int>(yearDay));
  when.month = month + 1;
  return when;
}

// The width is a minimum: 5 at width 2 gives "05", while 100 stays "100". The buffer holds any
// long long at the widths of 1 to 3 used here.
std::string zeroPadded(long long value, int width)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%0*lld", width, value);
  return text;
}

}

std::string PaddedNumberReplaceable::getText() const
{
  return zeroPadded(value_, width_);
}

TimeStampReplaceable::TimeStampReplaceable(int year, int month, int day, unsigned int hour, unsigned int minute,
  unsigned int second)
  : year_(year),
    month_(month),
    day_(day),
    hour_(hour),
    minute_(minute),
    second_(second)
{
}

std::string TimeStampReplaceable::getText() const
{
  return std::to_string(year_) + zeroPadded(month_, 2) + zeroPadded(day_, 2) + "-" + zeroPadded(hour_, 2) +
         zeroPadded(minute_, 2) + zeroPadded(second_, 2);
}

std::string ComponentNameReplaceable::getText() const
{
  // Outside the plotting program a given tab is ignored.
  if (!inPlottingProgram())
    return safeFileNamePart(ZADezuri::getApplicationName());
  return safeFileNamePart(tab_.empty() ? PILintra::getCurrentTab() : tab_);
}

std::string ComponentNumberReplaceable::getText() const
{
  if (!inPlottingProgram())
    return "";
  std::vector<std::string> names;
  // No tabs and a failed query both end as an empty text, not as "00", which would mean the first
  // tab.
  if (PILintra::getTabNames(&names) == 0)
    return "";
  const std::string tab = tab_.empty() ? PILintra::getCurrentTab() : tab_;
  for (size_t index = 0; index < names.size(); ++index)
  {
    // Compares the host's raw names, not the file-name form, so a tab with a slash in its name is
    // still found. With duplicate names the first position wins.
    if (names[index] == tab)
      return zeroPadded(static_cast<long long>(index), 2);
  }
  return "";
}

PUTextReplacer::PUTextReplacer(TimeSource source)
{
  // SYSTEM_TIME is tested first, so that source does not ask the host about a scenario.
  const DateAndTime when =
    source != SYSTEM_TIME && DOVeri::isScenarioInitialized() ? scenarioTime(source == VISUAL_TIME) : systemTime();
  addReplaceable(std::make_unique<TimeStampReplaceable>(when.year, when.month, when.day, when.hour, when.minute, when.second));
  addReplaceable(std::make_unique<YearReplaceable>(when.year));
  addReplaceable(std::make_unique<MonthReplaceable>(when.month));
  addReplaceable(std::make_unique<DayReplaceable>(when.day));
  addReplaceable(std::make_unique<HourReplaceable>(when.hour));
  addReplaceable(std::make_unique<MinuteReplaceable>(when.minute));
  addReplaceable(std::make_unique<SecondReplaceable>(when.second));
  addReplaceable(std::make_unique<MillisecondReplaceable>(when.millisecond));
  addReplaceable(std::make_unique<ComponentNameReplaceable>());
  addReplaceable(std::make_unique<ComponentNumberReplaceable>());
}

PUTextReplacer::PUTextReplacer(bool scenarioTime)
  : PUTextReplacer(scenarioTime ? SCENARIO_TIME : SYSTEM_TIME)
{
}

std::string safeFileNamePart(const std::string& name)
{
  std::string safe = name;
  // Decided before the loop alters anything. ".." becomes "__", but "../up" becomes ".._up" and
  // "v1.2" keeps its dot. An empty name stays empty.
  const bool onlyDots = !safe.empty() && safe.find_first_not_of('.') == std::string::npos;
  for (char& character : safe)
  {
    if (character == '/' || character == '\\' || (onlyDots && character == '.'))
      character = '_';
  }
  return safe;
}

}
