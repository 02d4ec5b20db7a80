/*
 * Checks how a TimeFormatterRegistry picks a formatter, by format number or by offering it a text,
 * and what it reads and prints through that choice. Picks are compared by address or by dynamic
 * type, so a wrong formatter shows up even when its result happens to match. Choosing by text
 * leaves state behind: the formatter that accepted the last text is asked first for the next one,
 * so the order of calls within a test matters. AcceptAllFormatter makes that order visible through
 * its counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include "core/time/DDD_HHMMSS_Formatter.h"
#include "core/time/DDD_HHMMSS_YYYY_Formatter.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/MD_MON_YYYY_HHMMSS_Formatter.h"
#include "core/time/MON_MD_HHMMSS_YYYY_Formatter.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "core/time/test/TimeFormatterCases.h"

using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeFormat;
using kelCore::TimeFormatter;
using kelCore::TimeFormatterRegistry;
using kelCore::TimeStamp;

namespace
{

using kelTest::FEB_2_2024;

/// Accepts every text, reads it as 42 s of the reference year, and counts the questions asked.
class AcceptAllFormatter : public TimeFormatter
{
public:
  std::string toString(const TimeStamp&, int, unsigned short) const override { return "all"; }
  bool canConvert(const std::string&) const override
  {
    // canConvert is const, so the counter has to be mutable; the tests read it to learn how often
    // the registry asked.
    ++questions;
    return true;
  }
  int fromString(const std::string&, TimeStamp& stamp, int referenceYear) const override
  {
    // No text in these tests spells out 42 s, so a stamp holding it must have come from here.
    stamp = TimeStamp(referenceYear, Seconds(42.0));
    return 0;
  }
  mutable int questions = 0;
};

// Format number 0 has no formatter of its own and yields the registry's fallback object, whose
// address the other tests compare against.
const TimeFormatter& fallbackOf(const TimeFormatterRegistry& registry)
{
  return registry.formatter(static_cast<TimeFormat>(0));
}

TEST(TimeFormatterRegistryTest, PrintsUnknownFormatNumbersThroughTheFallback)
{
  const TimeFormatterRegistry registry(false);
  for (const int format : {0, 7, -1})
  {
    EXPECT_EQ("12.5", registry.toString(static_cast<TimeFormat>(format), TimeStamp(2020, Seconds(12.5)), 2020, 3));
    // Three significant digits turn 1234567.891 into 1.23e+06, and the differing reference year
    // 1999 adds no offset to the stamp's own seconds.
    EXPECT_EQ("1.23e+06", registry.toString(static_cast<TimeFormat>(format), TimeStamp(2020, Seconds(1234567.891)),
      1999, 3));
    EXPECT_EQ(&fallbackOf(registry), &registry.formatter(static_cast<TimeFormat>(format)));
  }
}

TEST(TimeFormatterRegistryTest, HoldsAFormatterForEveryFormat)
{
  const TimeFormatterRegistry registry(false);
  for (const TimeFormat format : {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MINUTES, kelCore::TIMEFORMAT_HOURS,
         kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_DTG})
    EXPECT_NE(&fallbackOf(registry), &registry.formatter(format)) << format;
}

TEST(TimeFormatterRegistryTest, WrapsMinutesAndHoursWhenAsked)
{
  // 3725 s is 1 h 2 min 5 s: wrapping drops the hour and leaves 2:05, while without it the hour
  // counts as 60 more minutes, 62:05.
  const TimeStamp stamp(2020, Seconds(3725.0));
  EXPECT_EQ("2:05", TimeFormatterRegistry(true).toString(kelCore::TIMEFORMAT_MINUTES, stamp, 2020, 0));
  EXPECT_EQ("62:05", TimeFormatterRegistry(false).toString(kelCore::TIMEFORMAT_MINUTES, stamp, 2020, 0));
  // 90061 s is one day plus 1:01:01, so the unwrapped hours run on to 25.
  const TimeStamp late(2020, Seconds(90061.0));
  EXPECT_EQ("1:01:01", TimeFormatterRegistry(true).toString(kelCore::TIMEFORMAT_HOURS, late, 2020, 0));
  EXPECT_EQ("25:01:01", TimeFormatterRegistry(false).toString(kelCore::TIMEFORMAT_HOURS, late, 2020, 0));
}

TEST(TimeFormatterRegistryTest, RefusesATextNoFormatterAccepts)
{
  const TimeFormatterRegistry registry(false);
  // "1:30:00:00" has one field more than the hours format takes. The last text has a known layout
  // but names 30 February, so matching the layout alone must not be enough.
  for (const char* text : {"", "   ", "x", "1:30:00:00", "Fri Feb 30 13:05:09 2024"})
  {
    // The starting value differs from MIN_TIME_STAMP, so the check below proves that a failed read
    // overwrites the stamp.
    TimeStamp stamp(2100, Seconds(5.0));
    EXPECT_EQ(1, registry.fromString(text, stamp, 2020)) << "'" << text << "'";
    EXPECT_EQ(MIN_TIME_STAMP, stamp) << "'" << text << "'";
    EXPECT_EQ(&fallbackOf(registry), &registry.formatter(text)) << "'" << text << "'";
  }
}

TEST(TimeFormatterRegistryTest, ReadsRelativeTextsAgainstTheReferenceYear)
{
  const TimeFormatterRegistry registry(false);
  TimeStamp stamp;
  EXPECT_EQ(0, registry.fromString("90", stamp, 2020));
  EXPECT_EQ(TimeStamp(2020, Seconds(90.0)), stamp);

  EXPECT_EQ(0, registry.fromString("1:30", stamp, 2020));
  EXPECT_EQ(TimeStamp(2020, Seconds(90.0)), stamp);
  EXPECT_EQ(&registry.formatter(kelCore::TIMEFORMAT_MINUTES), &registry.formatter("1:30"));

  // The minutes formatter is asked first and refuses three fields; the hours formatter reads them.
  EXPECT_EQ(0, registry.fromString("1:30:00", stamp, 2020));
  EXPECT_EQ(TimeStamp(2020, Seconds(5400.0)), stamp);
  EXPECT_EQ(&registry.formatter(kelCore::TIMEFORMAT_HOURS), &registry.formatter("1:30:00"));
}

TEST(TimeFormatterRegistryTest, ReadsEveryOlderFixedLayoutThroughItsFormatter)
{
  const struct
  {
    const char* text;
    // Rows whose text carries a year pass 1999, which would surface in the stamp if it were used
    // instead of 2024. Rows without a year pass 2024 and depend on it.
    int referenceYear;
    const std::type_info& formatter;
    TimeStamp stamp;
  } cases[] = {
    {"033 13:05:09.5", 2024, typeid(kelCore::Deprecated::DDD_HHMMSS_Formatter), TimeStamp(2024, Seconds(FEB_2_2024))},
    {"033 13:05:09.5 2024", 1999, typeid(kelCore::Deprecated::DDD_HHMMSS_YYYY_Formatter),
      TimeStamp(2024, Seconds(FEB_2_2024))},
    {"2 Feb 2024 13:05:09.5", 1999, typeid(kelCore::Deprecated::MD_MON_YYYY_HHMMSS_Formatter),
      TimeStamp(2024, Seconds(FEB_2_2024))},
    {"Feb 2 13:05:09.5 2024", 1999, typeid(kelCore::Deprecated::MON_MD_HHMMSS_YYYY_Formatter),
      TimeStamp(2024, Seconds(FEB_2_2024))},
    {"Fri Feb 2 13:05:09.5", 2024, typeid(kelCore::Deprecated::WKD_MON_MD_HHMMSS_Formatter),
      TimeStamp(2024, Seconds(FEB_2_2024))},
    {"Fri Feb 2 13:05:09.5 2024", 1999, typeid(kelCore::Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter),
      TimeStamp(2024, Seconds(FEB_2_2024))},
    // The numbered calendar formats still read their own texts.
    {"033 2024 13:05:09.5", 1999, typeid(kelCore::OrdinalTimeFormatter), TimeStamp(2024, Seconds(FEB_2_2024))},
  };
  // One registry serves all rows, so each text is first offered to the formatter chosen for the
  // row before, which has to refuse it. DDD_HHMMSS_Formatter, for example, must turn down "033
  // 13:05:09.5 2024" because of the trailing year.
  const TimeFormatterRegistry registry(false);
  for (const auto& c : cases)
  {
    const TimeFormatter& chosen = registry.formatter(c.text);
    // Applied to a reference to a polymorphic class, typeid gives the type of the object itself,
    // not TimeFormatter.
    EXPECT_EQ(c.formatter, typeid(chosen)) << "'" << c.text << "'";
    TimeStamp stamp;
    EXPECT_EQ(0, registry.fromString(c.text, stamp, c.referenceYear)) << "'" << c.text << "'";
    EXPECT_EQ(c.stamp, stamp) << "'" << c.text << "'";
  }
}

TEST(TimeFormatterRegistryTest, AsksTheLastUsedFormatterFirst)
{
  TimeFormatterRegistry registry(false);
  TimeStamp stamp;
  // Makes the seconds formatter the last used one, which is why "91" below is settled without a
  // question to the custom formatter.
  ASSERT_EQ(0, registry.fromString("90", stamp, 2020));

  // Registered after a text was read: asked before the numbered formats, and sticky once chosen.
  const auto acceptAll = std::make_shared<AcceptAllFormatter>();
  registry.registerCustomFormatter(acceptAll);
  EXPECT_EQ(&registry.formatter(kelCore::TIMEFORMAT_SECONDS), &registry.formatter("91"));
  EXPECT_EQ(0, acceptAll->questions);

  // The seconds formatter refuses the colon, so the search moves on and reaches the custom
  // formatter before the minutes formatter, which could also read this text.
  EXPECT_EQ(acceptAll.get(), &registry.formatter("1:30"));
  EXPECT_EQ(1, acceptAll->questions);
  for (const char* text : {"90", "1:30:00", "033 13:05:09 2024", ""})
  {
    EXPECT_EQ(0, registry.fromString(text, stamp, 2020)) << "'" << text << "'";
    EXPECT_EQ(TimeStamp(2020, Seconds(42.0)), stamp) << "'" << text << "'";
  }
  // A run of texts chosen by the last-used formatter costs one question each.
  EXPECT_EQ(5, acceptAll->questions);
}

TEST(TimeFormatterRegistryTest, IgnoresAnEmptyCustomFormatter)
{
  TimeFormatterRegistry registry(false);
  registry.registerCustomFormatter(nullptr);
  registry.registerCustomFormatter(std::shared_ptr<TimeFormatter>());
  TimeStamp stamp;
  // A text that nothing accepts drives the search past all registered formatters, so an empty
  // pointer kept in the list would be met here.
  EXPECT_EQ(1, registry.fromString("no time", stamp, 2020));
  EXPECT_EQ(MIN_TIME_STAMP, stamp);
  EXPECT_EQ(0, registry.fromString("033 13:05:09 2024", stamp, 2020));
}

TEST(TimeFormatterRegistryTest, KeepsACustomFormatterAliveWithTheRegistry)
{
  auto registry = std::make_unique<TimeFormatterRegistry>(false);
  std::weak_ptr<TimeFormatter> watched;
  {
    auto custom = std::make_shared<AcceptAllFormatter>();
    watched = custom;
    // When the block ends the local owner is gone, and the registry's share is what keeps the
    // formatter alive.
    registry->registerCustomFormatter(custom);
  }
  EXPECT_EQ("all", registry->formatter("anything").toString(MIN_TIME_STAMP, 1970, 0));
  EXPECT_FALSE(watched.expired());
  registry.reset();
  EXPECT_TRUE(watched.expired());
}

}
