// Feeds arbitrary bytes to every time formatter and to the registry's lookup
// by text, with a few reference years, and checks that reading never crashes,
// hangs or reads out of bounds, and that what is read is consistent:
// - every stamp produced is normalised;
// - a text a formatter's canConvert accepts (a text of its layout) is read by
//   its fromString, unless the reader refuses it as lying outside the times a
//   stamp holds, and says so;
// - the registry reads a text whenever its lookup chose a formatter for it,
//   but for such a time, and refuses it with MIN_TIME_STAMP when it chose none;
// - a stamp read by an older fixed-layout formatter prints (at full
//   precision) to a text that the same formatter reads back to that stamp.
// Each stamp read is printed again in every format.

#include <cxxabi.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include "core/time/Calendar.h"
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
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "kelNotify/Notify.h"

using namespace kelCore;

namespace
{

/// Keeps the notifications of one read instead of writing them: the calendar's exceptions report
/// themselves on every refusal, and a time outside the times held is refused with its own message.
class ReadNotices : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}
  void notify(const std::string& text) override { heard_ += text; }
  /// Forgets what the last read said.
  void clear() { heard_.clear(); }
  /// Whether the read refused its text as a time that no stamp holds.
  bool refusedAsNotHeld() const { return heard_.find("\" is not read: it lies ") != std::string::npos; }

private:
  std::string heard_;
};

ReadNotices& notices()
{
  static const std::shared_ptr<ReadNotices> handler = [] {
    auto installed = std::make_shared<ReadNotices>();
    kelNotify::setNotifyHandlers(installed);
    return installed;
  }();
  return *handler;
}

struct Subject
{
  std::shared_ptr<TimeFormatter> formatter;
  bool fixedLayout;      ///< an older fixed layout: read stamps must print and read back
  bool yearInText;       ///< the printed text holds the year (else it is read in the reference year)
};

const std::vector<Subject>& subjects()
{
  static const std::vector<Subject> all = {
    {std::make_shared<NullTimeFormatter>(), false, false},
    {std::make_shared<SecondsTimeFormatter>(), false, false},
    {std::make_shared<MinutesTimeFormatter>(), false, false},
    {std::make_shared<MinutesWrappedTimeFormatter>(), false, false},
    {std::make_shared<HoursTimeFormatter>(), false, false},
    {std::make_shared<HoursWrappedTimeFormatter>(), false, false},
    {std::make_shared<OrdinalTimeFormatter>(), false, true},
    {std::make_shared<MonthDayTimeFormatter>(), false, true},
    {std::make_shared<DtgTimeFormatter>(), false, true},
    {std::make_shared<Deprecated::DDD_HHMMSS_Formatter>(), true, false},
    {std::make_shared<Deprecated::DDD_HHMMSS_YYYY_Formatter>(), true, true},
    {std::make_shared<Deprecated::MD_MON_YYYY_HHMMSS_Formatter>(), true, true},
    {std::make_shared<Deprecated::MON_MD_HHMMSS_YYYY_Formatter>(), true, true},
    {std::make_shared<Deprecated::WKD_MON_MD_HHMMSS_Formatter>(), true, false},
    {std::make_shared<Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter>(), true, true},
  };
  return all;
}

constexpr int REFERENCE_YEARS[] = {1970, 2024, 2200, 1900, 0, -1, INT_MAX, INT_MIN};

std::string nameOf(const TimeFormatter& formatter)
{
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(formatter).name(), nullptr, nullptr, &status);
  const std::string name = status == 0 && demangled != nullptr ? demangled : typeid(formatter).name();
  std::free(demangled);
  return name;
}

[[noreturn]] void fail(const char* what, const TimeFormatter& formatter, const std::string& text, int referenceYear)
{
  std::fprintf(stderr, "%s: %s, reference year %d, text (%zu bytes) '%s'\n", what, nameOf(formatter).c_str(),
    referenceYear, text.size(), text.c_str());
  std::abort();
}

bool isNormalised(const TimeStamp& stamp)
{
  const int year = stamp.referenceYear();
  const Seconds seconds = stamp.secondsSinceRefYear();
  if (year == INFINITE_TIME_STAMP.referenceYear())
    return seconds.getSeconds() == 0 && seconds.getNanoseconds() == 0;
  return year >= 1970 && year <= 2200 && seconds.getSeconds() >= 0 &&
    seconds.getSeconds() < static_cast<int64_t>(daysPerYear(year)) * 86400;
}

/// Prints the stamp in every format of the registry, which must not fail or hang.
void printEverywhere(const TimeFormatterRegistry& registry, const TimeStamp& stamp, int referenceYear,
  unsigned short precision)
{
  for (int format = 0; format <= 7; ++format)
    registry.toString(static_cast<TimeFormat>(format), stamp, referenceYear, precision);
}

/// Checks that a stamp read by an older fixed layout prints to a text read back to it.
void checkRoundTrip(const TimeFormatter& formatter, bool yearInText, const TimeStamp& stamp)
{
  const int year = stamp.referenceYear();
  const std::string printed = formatter.toString(stamp, year, 9);
  TimeStamp reread(2100, ZERO_SECONDS);
  if (formatter.fromString(printed, reread, year) != 0)
    fail("printed text not read back", formatter, printed, year);
  const Seconds difference = reread - stamp;
  // The readers sum the day and the time of day in a double: a few nanoseconds.
  if (difference.toDouble() > 1e-8 || difference.toDouble() < -1e-8)
    fail("printed text read back to another time", formatter, printed, year);
  if (!yearInText && reread.referenceYear() != year)
    fail("printed text read back into another year", formatter, printed, year);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const TimeFormatterRegistry plain(false);
  static const TimeFormatterRegistry wrapped(true);

  const std::string text(reinterpret_cast<const char*>(data), size);
  const unsigned short precision = static_cast<unsigned short>(size % 12);

  for (const Subject& subject : subjects())
  {
    const TimeFormatter& formatter = *subject.formatter;
    const bool convertible = formatter.canConvert(text);
    for (const int referenceYear : REFERENCE_YEARS)
    {
      TimeStamp stamp(2100, ZERO_SECONDS);
      notices().clear();
      const int result = formatter.fromString(text, stamp, referenceYear);
      const bool notHeld = result != 0 && notices().refusedAsNotHeld();
      if (result != 0 && result != 1)
        fail("fromString result neither 0 nor 1", formatter, text, referenceYear);
      if (!isNormalised(stamp))
        fail("fromString left a stamp that is not normalised", formatter, text, referenceYear);
      // The year-less fixed layouts answer canConvert for 1970.
      if (convertible && result != 0 && !notHeld &&
        (!subject.fixedLayout || subject.yearInText || referenceYear == 1970))
        fail("canConvert accepted a text that fromString refused", formatter, text, referenceYear);
      if (result == 0)
      {
        formatter.toString(stamp, referenceYear, precision);
        if (subject.fixedLayout)
          checkRoundTrip(formatter, subject.yearInText, stamp);
      }
    }
  }

  for (const TimeFormatterRegistry* registry : {&plain, &wrapped})
  {
    for (const int referenceYear : REFERENCE_YEARS)
    {
      const TimeFormatter& chosen = registry->formatter(text);
      TimeStamp stamp(2100, ZERO_SECONDS);
      notices().clear();
      const int result = registry->fromString(text, stamp, referenceYear);
      const bool notHeld = result != 0 && notices().refusedAsNotHeld();
      if (!isNormalised(stamp))
        fail("registry left a stamp that is not normalised", chosen, text, referenceYear);
      // The lookup asks the year-less fixed layouts about 1970, so only that year must agree for all.
      const bool fallback = &chosen == &registry->formatter(static_cast<TimeFormat>(0));
      if (fallback ? (result != 1 || stamp != MIN_TIME_STAMP) : (result != 0 && !notHeld && referenceYear == 1970))
        fail("registry result disagrees with the formatter it chose", chosen, text, referenceYear);
      printEverywhere(*registry, stamp, referenceYear, precision);
    }
  }
  return 0;
}
