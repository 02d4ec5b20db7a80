// The segmented time texts: text to time and back in the five formats at every precision and
// in both time zones, grading of typed text, the range and its widening, and stepping.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "qttoolkit/timeentry/SegmentedText.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"
#include "testing/NotifyCapture.h"
#include "testing/TimeZoneGuard.h"

namespace {

using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::SegmentedTexts;

const char* const NEW_YORK = "America/New_York";

enum Format { SECONDS, MINUTES, HOURS, ORDINAL, MONTH };

std::unique_ptr<SegmentedTexts> makeTexts(Format format)
{
  switch (format)
  {
  case SECONDS:
    return std::make_unique<kelQt::SecondsTexts>();
  case MINUTES:
    return std::make_unique<kelQt::MinutesTexts>();
  case HOURS:
    return std::make_unique<kelQt::HoursTexts>();
  case ORDINAL:
    return std::make_unique<kelQt::OrdinalTexts>();
  case MONTH:
    return std::make_unique<kelQt::MonthDayYearTexts>();
  }
  return nullptr;
}

/// Texts of the format over the whole range a time stamp has, counting from 2024.
std::unique_ptr<SegmentedTexts> openTexts(Format format, unsigned int precision = 3,
  kelCore::TimeZone zone = kelCore::TIMEZONE_UTC)
{
  auto texts = makeTexts(format);
  texts->setTimeRange(2024, kelCore::MIN_TIME_STAMP, kelCore::MAX_TIME_STAMP);
  texts->setPrecision(precision);
  texts->setTimeZone(zone);
  return texts;
}

std::string text(const SegmentedTexts& texts)
{
  return texts.text().toStdString();
}

TEST(SegmentedTextsTest, WritesAndReadsEveryFormatAtEveryPrecisionInBothZones)
{
  // 1 January 2024 01:02:03.123456789 UTC is 31 December 2023 20:02:03.123456789 in New York.
  const TimeStamp time(2024, Seconds(3723, 123456789));
  const char* const fractions[] = {"", ".1", ".12", ".123", ".1235", ".12346", ".123457"};
  struct Case
  {
    Format format;
    kelCore::TimeZone zone;
    const char* whole;
  };
  const Case cases[] = {
    {SECONDS, kelCore::TIMEZONE_UTC, "3723"},
    {MINUTES, kelCore::TIMEZONE_UTC, "62:03"},
    {HOURS, kelCore::TIMEZONE_UTC, "1:02:03"},
    {ORDINAL, kelCore::TIMEZONE_UTC, "001 2024 01:02:03"},
    {MONTH, kelCore::TIMEZONE_UTC, "Jan 1 2024 01:02:03"},
    // The elapsed-time formats have no zone.
    {SECONDS, kelCore::TIMEZONE_LOCAL, "3723"},
    {MINUTES, kelCore::TIMEZONE_LOCAL, "62:03"},
    {HOURS, kelCore::TIMEZONE_LOCAL, "1:02:03"},
    {ORDINAL, kelCore::TIMEZONE_LOCAL, "365 2023 20:02:03"},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Dec 31 2023 20:02:03"},
  };
  const kelTest::TimeZoneGuard zone(NEW_YORK);
  for (const Case& each : cases)
  {
    for (unsigned int precision = 0; precision <= 6; ++precision)
    {
      SCOPED_TRACE(std::string(each.whole) + " at precision " + std::to_string(precision));
      auto texts = openTexts(each.format, precision, each.zone);
      texts->setTimeStamp(time);
      const std::string expected = std::string(each.whole) + fractions[precision];
      EXPECT_EQ(expected, text(*texts));

      // Read back by a fresh object: the time rounded half up at the last digit.
      auto reader = openTexts(each.format, precision, each.zone);
      EXPECT_EQ(QValidator::Acceptable, reader->setText(QString::fromStdString(expected)));
      EXPECT_EQ(TimeStamp(2024, Seconds(3723, 123456789).rounded(precision)), reader->timeStamp());
    }
  }
}

TEST(SegmentedTextsTest, CalendarTextsAgreeWithPythonDatetime)
{
  // Expected values computed with Python's datetime (zoneinfo "America/New_York" for the local
  // rows): the UTC year and the seconds and nanoseconds since its start.
  struct Case
  {
    Format format;
    kelCore::TimeZone zone;
    const char* text;
    int year;
    int64_t seconds;
    int32_t nanoseconds;
  };
  const Case cases[] = {
    {MONTH, kelCore::TIMEZONE_UTC, "Feb 29 2024 12:00:00.500", 2024, 5140800, 500000000},
    {ORDINAL, kelCore::TIMEZONE_UTC, "060 2024 12:00:00.500", 2024, 5140800, 500000000},
    {MONTH, kelCore::TIMEZONE_UTC, "Dec 31 2046 23:59:59.999", 2046, 31535999, 999000000},
    {MONTH, kelCore::TIMEZONE_UTC, "Jul 4 2023 12:00:00.000", 2023, 15940800, 0},
    {ORDINAL, kelCore::TIMEZONE_UTC, "185 2023 12:00:00.000", 2023, 15940800, 0},
    // Day 366 of a year that is not a leap year is 1 January of the next.
    {ORDINAL, kelCore::TIMEZONE_UTC, "366 2023 00:00:00.000", 2024, 0, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Jan 1 1970 00:00:00.000", 1970, 18000, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Feb 29 2024 12:00:00.500", 2024, 5158800, 500000000},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Jul 4 2023 12:00:00.000", 2023, 15955200, 0},
    {ORDINAL, kelCore::TIMEZONE_LOCAL, "185 2023 12:00:00.000", 2023, 15955200, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Dec 31 2046 23:59:59.999", 2047, 17999, 999000000},
    // The hours on either side of the changes to and from daylight saving time.
    {MONTH, kelCore::TIMEZONE_LOCAL, "Mar 10 2024 01:30:00.000", 2024, 5985000, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Mar 10 2024 03:30:00.000", 2024, 5988600, 0},
    {ORDINAL, kelCore::TIMEZONE_LOCAL, "070 2024 03:30:00.000", 2024, 5988600, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Nov 3 2024 00:30:00.000", 2024, 26541000, 0},
    {MONTH, kelCore::TIMEZONE_LOCAL, "Nov 3 2024 03:30:00.000", 2024, 26555400, 0},
  };
  const kelTest::TimeZoneGuard zone(NEW_YORK);
  for (const Case& each : cases)
  {
    SCOPED_TRACE(each.text);
    auto texts = openTexts(each.format, 3, each.zone);
    ASSERT_EQ(QValidator::Acceptable, texts->setText(each.text));
    const TimeStamp time = texts->timeStamp();
    EXPECT_EQ(each.year, time.referenceYear());
    EXPECT_EQ(each.seconds, time.secondsSinceRefYear().getSeconds());
    EXPECT_EQ(each.nanoseconds, time.secondsSinceRefYear().getNanoseconds());
  }
}

TEST(SegmentedTextsTest, LocalTextShowsTheOffsetOfTheInstant)
{
  // From Python's datetime: UTC instants around the changes of 2024 as New York wall-clock time.
  struct Case
  {
    int64_t seconds;
    const char* text;
  };
  const Case cases[] = {
    {5985000, "Mar 10 2024 01:30:00.000"},  // 06:30 UTC, standard time
    {5988600, "Mar 10 2024 03:30:00.000"},  // 07:30 UTC, daylight saving time
    {26544600, "Nov 3 2024 01:30:00.000"},  // 05:30 UTC, still daylight saving time
    {26548200, "Nov 3 2024 01:30:00.000"},  // 06:30 UTC, standard time again
  };
  const kelTest::TimeZoneGuard zone(NEW_YORK);
  for (const Case& each : cases)
  {
    SCOPED_TRACE(each.text);
    auto texts = openTexts(MONTH, 3, kelCore::TIMEZONE_LOCAL);
    texts->setTimeStamp(TimeStamp(2024, Seconds(each.seconds, 0)));
    EXPECT_EQ(each.text, text(*texts));
  }
}

TEST(SegmentedTextsTest, GradesTypedText)
{
  struct Case
  {
    Format format;
    unsigned int precision;
    const char* text;
    QValidator::State state;
  };
  const Case cases[] = {
    {SECONDS, 3, "12.5", QValidator::Acceptable},
    {SECONDS, 3, "12", QValidator::Acceptable},
    {SECONDS, 3, "12.", QValidator::Acceptable},
    {SECONDS, 3, "12.1234", QValidator::Acceptable},
    {SECONDS, 0, "12", QValidator::Acceptable},
    {SECONDS, 3, "", QValidator::Invalid},
    {SECONDS, 3, "abc", QValidator::Invalid},
    {SECONDS, 3, "12,5", QValidator::Invalid},
    {SECONDS, 3, "99999999", QValidator::Intermediate},  // about three years into the range of two
    {MINUTES, 3, "5:7.000", QValidator::Acceptable},
    {MINUTES, 3, "5:59.000", QValidator::Acceptable},
    {MINUTES, 3, "5:60.000", QValidator::Invalid},
    {MINUTES, 3, "5", QValidator::Invalid},
    {HOURS, 0, "1:59:59", QValidator::Acceptable},
    {HOURS, 3, "1:60:00", QValidator::Invalid},
    {HOURS, 3, "1:00:60", QValidator::Invalid},
    {HOURS, 6, "1:02:03.123456", QValidator::Acceptable},
    {ORDINAL, 3, "001 2024 00:00:00.000", QValidator::Acceptable},
    {ORDINAL, 3, "000 2024 00:00:00.000", QValidator::Invalid},
    {ORDINAL, 3, "001 2047 00:00:00.000", QValidator::Invalid},
    {ORDINAL, 3, "001 2030 00:00:00.000", QValidator::Intermediate},
    {ORDINAL, 3, "001 2024 23:59:59.000", QValidator::Acceptable},
    {ORDINAL, 3, "001 2024 24:00:00.000", QValidator::Invalid},
    {ORDINAL, 3, "001 2024 00:60:00.000", QValidator::Invalid},
    {ORDINAL, 3, "001 2024 00:00:60.000", QValidator::Invalid},
    {ORDINAL, 3, "366 2024 00:00:00.000", QValidator::Acceptable},
    {ORDINAL, 3, "367 2024 00:00:00.000", QValidator::Invalid},
    {ORDINAL, 3, "001 2024", QValidator::Invalid},
    {MONTH, 3, "jan 1 2024 00:00:00.000", QValidator::Acceptable},
    {MONTH, 3, "Feb 29 2024 00:00:00.000", QValidator::Acceptable},
    {MONTH, 3, "Feb 29 2025 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Apr 31 2024 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Feb 30 2024 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Foo 1 2024 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Jan 32 2024 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Jan 0 2024 00:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Jan 1 2024 24:00:00.000", QValidator::Invalid},
    {MONTH, 3, "Jan 1 2024 00:60:00.000", QValidator::Invalid},
    {MONTH, 3, "Jan 1 2024 00:00:60.000", QValidator::Invalid},
  };
  const kelTest::NotifyCapture messages;
  for (const Case& each : cases)
  {
    SCOPED_TRACE(each.text);
    auto texts = makeTexts(each.format);
    texts->setTimeRange(2024, TimeStamp(2024, kelCore::ZERO_SECONDS), TimeStamp(2026, kelCore::ZERO_SECONDS));
    texts->setPrecision(each.precision);
    texts->setTimeStamp(TimeStamp(2024, Seconds(3600, 0)));
    const std::string before = text(*texts);
    EXPECT_EQ(each.state, texts->validateText(each.text));
    EXPECT_EQ(each.state, texts->setText(each.text));
    if (each.state == QValidator::Invalid)
    {
      EXPECT_EQ(before, text(*texts));  // invalid typing never reaches the parts
    }
  }
  EXPECT_EQ("", messages.text());  // a day its month lacks is refused quietly, as any other typing
}

TEST(SegmentedTextsTest, ReadsTypedPartsAsWritten)
{
  auto seconds = openTexts(SECONDS);
  seconds->setText("12.5");
  EXPECT_EQ(TimeStamp(2024, Seconds(12, 500000000)), seconds->timeStamp());
  seconds->setText("12");
  EXPECT_EQ(TimeStamp(2024, Seconds(12, 0)), seconds->timeStamp());
  seconds->setText("12.1234");
  EXPECT_EQ(TimeStamp(2024, Seconds(12, 123000000)), seconds->timeStamp());

  auto minutes = openTexts(MINUTES);
  minutes->setText("5:7.000");
  EXPECT_EQ(TimeStamp(2024, Seconds(307, 0)), minutes->timeStamp());
  EXPECT_EQ("5:7.000", text(*minutes));  // the typed single digit stays until a time is set
  minutes->setTimeStamp(minutes->timeStamp());
  EXPECT_EQ("5:07.000", text(*minutes));

  auto month = openTexts(MONTH);
  month->setText("jan 2 2024 00:00:00.000");
  EXPECT_EQ("Jan 2 2024 00:00:00.000", text(*month));
}

TEST(SegmentedTextsTest, StartsWithTheRangeOfTheCurrentYearsFirstInstant)
{
  const TimeStamp yearStart;
  auto texts = makeTexts(SECONDS);
  texts->setTimeStamp(yearStart + Seconds(10, 0));
  EXPECT_EQ("0.000", text(*texts));
  bool limitBeforeStart = false;
  bool limitAfterEnd = false;
  texts->getEnforceLimits(limitBeforeStart, limitAfterEnd);
  EXPECT_TRUE(limitBeforeStart);
  EXPECT_TRUE(limitAfterEnd);
}

TEST(SegmentedTextsTest, WidensTheRangeToThePrecisionAndClampsToIt)
{
  auto texts = makeTexts(SECONDS);
  texts->setTimeRange(2024, TimeStamp(2024, Seconds(10, 600000)), TimeStamp(2024, Seconds(20, 400000)));
  EXPECT_EQ(TimeStamp(2024, Seconds(10, 0)), texts->clampTime(TimeStamp(2024, Seconds(5, 0))));
  EXPECT_EQ(TimeStamp(2024, Seconds(20, 1000000)), texts->clampTime(TimeStamp(2024, Seconds(30, 0))));
  EXPECT_EQ(TimeStamp(2024, Seconds(15, 0)), texts->clampTime(TimeStamp(2024, Seconds(15, 0))));

  int year = 0;
  TimeStamp start;
  TimeStamp end;
  texts->timeRange(year, start, end);
  EXPECT_EQ(TimeStamp(2024, Seconds(20, 400000)), end);  // the range as set

  texts->setEnforceLimits(false, true);
  EXPECT_EQ(TimeStamp(2024, Seconds(5, 0)), texts->clampTime(TimeStamp(2024, Seconds(5, 0))));
  texts->setTimeStamp(TimeStamp(2024, Seconds(5, 0)));
  EXPECT_EQ("5.000", text(*texts));
  texts->setTimeStamp(TimeStamp(2024, Seconds(30, 0)));  // ignored: after the enforced end
  EXPECT_EQ("5.000", text(*texts));
}

TEST(SegmentedTextsTest, ClampsTypedTimesToTheWidenedRangeInEveryFormatPrecisionAndZone)
{
  // The range 00:00:10.1234567 on 2 January 2024 to 00:00:20.7654321 on 3 January, widened at each
  // precision: the start cut down, the end rounded up to the last shown digit.
  const TimeStamp start(2024, Seconds(86410, 123456700));
  const TimeStamp end(2024, Seconds(172820, 765432100));
  const int32_t startNanoseconds[] = {0, 100000000, 120000000, 123000000, 123400000, 123450000, 123456000};
  const int64_t endSeconds[] = {172821, 172820, 172820, 172820, 172820, 172820, 172820};
  const int32_t endNanoseconds[] = {0, 800000000, 770000000, 766000000, 765500000, 765440000, 765433000};
  const kelTest::TimeZoneGuard zone(NEW_YORK);
  for (Format format : {SECONDS, MINUTES, HOURS, ORDINAL, MONTH})
  {
    for (kelCore::TimeZone timeZone : {kelCore::TIMEZONE_UTC, kelCore::TIMEZONE_LOCAL})
    {
      for (unsigned int precision = 0; precision <= 6; ++precision)
      {
        SCOPED_TRACE("format " + std::to_string(format) + " zone " + std::to_string(timeZone) + " precision " +
          std::to_string(precision));
        const TimeStamp widenedStart(2024, Seconds(86410, startNanoseconds[precision]));
        const TimeStamp widenedEnd(2024, Seconds(endSeconds[precision], endNanoseconds[precision]));
        auto texts = makeTexts(format);
        texts->setTimeRange(2024, start, end);
        texts->setPrecision(precision);
        texts->setTimeZone(timeZone);

        // Texts typed a day after the end and a day before the start read, outside the range.
        for (const auto& [typed, widened] : {std::make_pair(end + Seconds(86400, 0), widenedEnd),
               std::make_pair(start - Seconds(86400, 0), widenedStart)})
        {
          auto writer = openTexts(format, precision, timeZone);
          writer->setTimeStamp(typed);
          ASSERT_EQ(QValidator::Intermediate, texts->setText(writer->text()));
          const TimeStamp clamped = texts->clampTime(texts->timeStamp());
          EXPECT_EQ(widened, clamped);
          texts->setTimeStamp(clamped);
          EXPECT_EQ(QValidator::Acceptable, texts->validateText(texts->text()));
          auto reader = openTexts(format, precision, timeZone);
          reader->setText(texts->text());
          EXPECT_EQ(widened, reader->timeStamp());
        }

        // Stepping the last part down at the widened start stays there.
        texts->setTimeStamp(widenedStart);
        texts->locatePart(texts->text().size())->stepBy(-1);
        EXPECT_EQ(widenedStart, texts->timeStamp());
      }
    }
  }
}

TEST(SegmentedTextsTest, StoresAPrecisionAboveSixAsSix)
{
  auto texts = openTexts(SECONDS);
  texts->setPrecision(9);
  EXPECT_EQ(6u, texts->precision());
  texts->setTimeStamp(TimeStamp(2024, Seconds(1, 0)));
  EXPECT_EQ("1.000000", text(*texts));
  texts->locatePart(8)->stepBy(1);
  EXPECT_EQ("1.000001", text(*texts));
}

/// Steps the part that begins at `position` and returns the text.
std::string stepPart(SegmentedTexts& texts, int position, int steps)
{
  texts.locatePart(position)->stepBy(steps);
  return text(texts);
}

TEST(SegmentedTextsTest, StepsTheNumberPartsWithCarries)
{
  auto hours = openTexts(HOURS);
  hours->setText("1:02:59.000");
  EXPECT_EQ("1:03:00.000", stepPart(*hours, 5, 1));
  EXPECT_EQ("0:03:00.000", stepPart(*hours, 0, -1));
  EXPECT_EQ("0:03:00.100", stepPart(*hours, 8, 100));

  auto ordinal = openTexts(ORDINAL);
  ordinal->setText("366 2024 23:00:00.000");
  EXPECT_EQ("001 2025 00:00:00.000", stepPart(*ordinal, 9, 1));
  EXPECT_EQ("001 2026 00:00:00.000", stepPart(*ordinal, 4, 1));  // a year step is 365 days

  // Beyond the enforced end the step stops at the widened end.
  auto limited = makeTexts(HOURS);
  limited->setTimeRange(2024, TimeStamp(2024, kelCore::ZERO_SECONDS), TimeStamp(2024, Seconds(3600, 400000)));
  limited->setTimeStamp(TimeStamp(2024, Seconds(3599, 0)));
  EXPECT_EQ("1:00:00.001", stepPart(*limited, 2, 1));
}

TEST(SegmentedTextsTest, StepsMonthsByTheLengthOfTheShownMonth)
{
  // Expected dates computed with Python's datetime and calendar.monthrange: each step up adds the
  // days of the shown month, each step down the days of the month before.
  struct Case
  {
    const char* start;
    int steps;
    const char* expected;
  };
  const Case cases[] = {
    {"Jan 31 2023", 1, "Mar 3 2023"},
    {"Jan 31 2024", 1, "Mar 2 2024"},
    {"Mar 31 2024", -1, "Mar 2 2024"},
    {"Mar 31 2023", -1, "Mar 3 2023"},
    {"Jan 15 2024", -1, "Dec 15 2023"},
    {"Dec 31 2023", 1, "Jan 31 2024"},
    {"Feb 29 2024", 12, "Mar 1 2025"},
    {"Dec 31 2024", -10, "Mar 1 2024"},
  };
  for (const Case& each : cases)
  {
    SCOPED_TRACE(each.start);
    auto texts = openTexts(MONTH, 0);
    ASSERT_EQ(QValidator::Acceptable, texts->setText(QString(each.start) + " 06:00:00"));
    EXPECT_EQ(std::string(each.expected) + " 06:00:00", stepPart(*texts, 0, each.steps));
  }
}

TEST(SegmentedTextsTest, LocatesPartsAndTabStops)
{
  auto texts = openTexts(HOURS);  // "0:00:00.000"
  const kelQt::SegmentedText* hours = texts->locatePart(0);
  EXPECT_EQ("0", hours->text().toStdString());
  EXPECT_EQ(hours, texts->locatePart(1));  // the position behind a tab stop still belongs to it
  const kelQt::SegmentedText* minutes = texts->locatePart(2);
  EXPECT_EQ(2, texts->getFirstCharacterLocation(minutes));
  EXPECT_EQ(minutes, texts->nextTabStop(hours));
  EXPECT_EQ(hours, texts->previousTabStop(minutes));
  EXPECT_EQ(nullptr, texts->previousTabStop(hours));
  const kelQt::SegmentedText* fraction = texts->locatePart(100);
  EXPECT_EQ("000", fraction->text().toStdString());
  EXPECT_EQ(8, texts->getFirstCharacterLocation(fraction));
  EXPECT_EQ(nullptr, texts->nextTabStop(fraction));
}

}
