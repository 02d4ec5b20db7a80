// Every reader of calendar times reads the first and the last time that a stamp holds exactly and refuses,
// saying why, a text one second outside them, instead of clamping it to the nearest time held.

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/DDD_HHMMSS_Formatter.h"
#include "core/time/DDD_HHMMSS_YYYY_Formatter.h"
#include "core/time/DtgTimeFormatter.h"
#include "core/time/MD_MON_YYYY_HHMMSS_Formatter.h"
#include "core/time/MON_MD_HHMMSS_YYYY_Formatter.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_Formatter.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "testing/NotifyCapture.h"

namespace
{

using kelCore::MIN_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeFormatter;
using kelCore::TimeStamp;
namespace Deprecated = kelCore::Deprecated;

// Starts with the closing quote because the expected message is joined from an opening part, the
// refused text and this ending. The match is exact, so a change to the readers' wording must be
// repeated here.
const char BEFORE[] = "\" is not read: it lies before the first time held, Jan 1 1970 00:00:00.";
const char AFTER[] = "\" is not read: it lies after the last time held, Dec 31 2200 23:59:59.";

/// The last whole second that a stamp holds.
const TimeStamp LAST_SECOND(2200, Seconds(365 * 86400 - 1, 0));

// Pairs a text at a limit of the range, which must be read exactly, with a text outside the same
// limit, which must be refused.
struct Row
{
  std::shared_ptr<TimeFormatter> reader;
  // Zero in the rows of the first test, whose texts carry their own year.
  int referenceYear;
  std::string held;
  TimeStamp heldStamp;
  std::string outside;
  // The ending of the expected message, BEFORE or AFTER.
  const char* why;
};

// Returns the reader as a pointer to its base class, so that readers of different types fit in one
// table. The reader type needs a default constructor.
template <class Reader>
std::shared_ptr<TimeFormatter> make()
{
  return std::make_shared<Reader>();
}

TEST(CalendarReadersRangeTest, TheFirstAndLastTimesHeldReadExactlyAndASecondOutsideIsRefusedWithItsReason)
{
  // The year 2200 has 365 days, so its last second is number 365 * 86400 - 1 = 31535999 counted
  // from 0, written as day 365 in the ordinal texts. In the DTG row a seconds field of -1 steps
  // back across the start of 1970.
  const std::vector<Row> rows = {
    {make<kelCore::OrdinalTimeFormatter>(), 0, "001 1970 00:00:00", MIN_TIME_STAMP, "365 1969 23:59:59", BEFORE},
    {make<kelCore::OrdinalTimeFormatter>(), 0, "365 2200 23:59:59", LAST_SECOND, "001 2201 00:00:00", AFTER},
    {make<kelCore::MonthDayTimeFormatter>(), 0, "Jan 1 1970 00:00:00", MIN_TIME_STAMP, "Dec 31 1969 23:59:59", BEFORE},
    {make<kelCore::MonthDayTimeFormatter>(), 0, "Jan 1 1970 00:00:00", MIN_TIME_STAMP, "Dec 31 1900 12:00:00", BEFORE},
    {make<kelCore::MonthDayTimeFormatter>(), 0, "Dec 31 2200 23:59:59", LAST_SECOND, "Jan 1 2201 00:00:00", AFTER},
    // Hours beyond a day, or negative, carry the time across the first or the last year held.
    {make<kelCore::MonthDayTimeFormatter>(), 0, "Dec 31 1969 24:00:00", MIN_TIME_STAMP, "Jan 1 1970 -0:00:01", BEFORE},
    {make<kelCore::MonthDayTimeFormatter>(), 0, "Dec 31 2200 23:59:59", LAST_SECOND, "Dec 31 2200 24:00:00", AFTER},
    {make<kelCore::DtgTimeFormatter>(), 0, "010000:00 Z Jan70", MIN_TIME_STAMP, "010000:-1 Z Jan70", BEFORE},
    {make<Deprecated::MD_MON_YYYY_HHMMSS_Formatter>(), 0, "1 Jan 1970 00:00:00", MIN_TIME_STAMP, "31 Dec 1969 23:59:59",
      BEFORE},
    {make<Deprecated::MD_MON_YYYY_HHMMSS_Formatter>(), 0, "31 Dec 2200 23:59:59", LAST_SECOND, "1 Jan 2201 00:00:00",
      AFTER},
    {make<Deprecated::MON_MD_HHMMSS_YYYY_Formatter>(), 0, "Jan 1 00:00:00 1970", MIN_TIME_STAMP, "Dec 31 23:59:59 1969",
      BEFORE},
    {make<Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter>(), 0, "Thu Jan 1 00:00:00 1970", MIN_TIME_STAMP,
      "Wed Dec 31 23:59:59 1969", BEFORE},
    {make<Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter>(), 0, "Wed Dec 31 23:59:59 2200", LAST_SECOND,
      "Thu Jan 1 00:00:00 2201", AFTER},
    {make<Deprecated::DDD_HHMMSS_YYYY_Formatter>(), 0, "001 00:00:00 1970", MIN_TIME_STAMP, "365 23:59:59 1969", BEFORE},
    {make<Deprecated::DDD_HHMMSS_YYYY_Formatter>(), 0, "365 23:59:59 2200", LAST_SECOND, "001 00:00:00 2201", AFTER},
  };
  for (const Row& row : rows)
  {
    // Names the row in the output of a failed check, since the same checks run for all rows.
    SCOPED_TRACE(row.outside);
    // Created anew for each row, so the message counts below start from zero.
    kelTest::NotifyCapture capture;
    // Starts in 2100, away from both limits, so a reader that returned 0 without setting the stamp
    // would fail the comparison below.
    TimeStamp stamp(2100, Seconds(12.0));
    EXPECT_EQ(0, row.reader->fromString(row.held, stamp, row.referenceYear)) << row.held;
    EXPECT_EQ(row.heldStamp, stamp) << row.held;
    // Has to run before the refused read, which adds a message of its own.
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
    EXPECT_EQ(1, row.reader->fromString(row.outside, stamp, row.referenceYear));
    // An assertion that ends the test, because the next checks index the first message and there
    // may be none.
    ASSERT_EQ(1u, capture.messages().size()) << capture.text();
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
    EXPECT_EQ("The time \"" + row.outside + row.why, capture.messages()[0].text);
  }
}

// Covers the readers whose text has no year: the reference year alone decides whether the time
// falls inside the range.
TEST(CalendarReadersRangeTest, ReadersWithoutAYearReadTheirReferenceYearWithinTheTimesHeld)
{
  struct YearlessRow
  {
    std::shared_ptr<TimeFormatter> reader;
    std::string firstText;
    std::string lastText;
  };
  // The week days are the true ones: 1 January 1970 was a Thursday, and 31 December 2200 is a
  // Wednesday.
  const std::vector<YearlessRow> rows = {
    {make<Deprecated::DDD_HHMMSS_Formatter>(), "001 00:00:00", "365 23:59:59"},
    {make<Deprecated::WKD_MON_MD_HHMMSS_Formatter>(), "Thu Jan 1 00:00:00", "Wed Dec 31 23:59:59"},
  };
  for (const YearlessRow& row : rows)
  {
    SCOPED_TRACE(row.firstText);
    kelTest::NotifyCapture capture;
    TimeStamp stamp;
    // The first text is read in the first year held and the last text in the last year, which
    // gives the two limits themselves.
    EXPECT_EQ(0, row.reader->fromString(row.firstText, stamp, 1970));
    EXPECT_EQ(MIN_TIME_STAMP, stamp);
    EXPECT_EQ(0, row.reader->fromString(row.lastText, stamp, 2200));
    EXPECT_EQ(LAST_SECOND, stamp);
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
    // The texts now change places: the last second of 1969 lies one second before the range, and
    // the first second of 2201 one second after it. Both texts are well formed, so the refusal
    // comes from the year alone.
    EXPECT_EQ(1, row.reader->fromString(row.lastText, stamp, 1969));
    EXPECT_EQ(1, row.reader->fromString(row.firstText, stamp, 2201));
    // The two refusals are reported in the order of the calls, which the indexes below depend on.
    ASSERT_EQ(2u, capture.messages().size()) << capture.text();
    EXPECT_EQ("The time \"" + row.lastText + BEFORE, capture.messages()[0].text);
    EXPECT_EQ("The time \"" + row.firstText + AFTER, capture.messages()[1].text);
  }
}

// Keeps canConvert a test of the layout and not of the range. If it refused these texts, a lookup
// by text would not pick their reader, and the reason for the refusal would be lost.
TEST(CalendarReadersRangeTest, ATextOfTheLayoutOutsideTheTimesHeldIsTakenAndItsReaderSaysWhy)
{
  const struct
  {
    std::shared_ptr<TimeFormatter> reader;
    std::string text;
  } rows[] = {
    {make<kelCore::OrdinalTimeFormatter>(), "001 2201 00:00:00"},
    {make<kelCore::OrdinalTimeFormatter>(), "365 1969 23:59:59"},
    {make<kelCore::MonthDayTimeFormatter>(), "Jan 1 2201 00:00:00"},
    {make<Deprecated::DDD_HHMMSS_YYYY_Formatter>(), "001 00:00:00 2201"},
    {make<Deprecated::WKD_MON_MD_HHMMSS_YYYY_Formatter>(), "Thu Jan 1 00:00:00 2201"},
  };
  for (const auto& row : rows)
    EXPECT_TRUE(row.reader->canConvert(row.text)) << row.text;

  // The lookup by text chooses the ordinal reader, which refuses the time with its reason.
  const kelCore::TimeFormatterRegistry registry(false);
  const std::string after = "001 2201 00:00:00";
  // Compares addresses, which shows that the lookup by text returns the very formatter registered
  // for the ordinal format and not merely one that behaves alike.
  EXPECT_EQ(&registry.formatter(kelCore::TIMEFORMAT_ORDINAL), &registry.formatter(after));
  kelTest::NotifyCapture capture;
  TimeStamp stamp(2100, Seconds(12.0));
  EXPECT_EQ(1, registry.fromString(after, stamp, 1970));
  // Through the registry a refused text leaves the first time held in the stamp, replacing the
  // 2100 set before the call.
  EXPECT_EQ(MIN_TIME_STAMP, stamp);
  ASSERT_EQ(1u, capture.messages().size()) << capture.text();
  EXPECT_EQ("The time \"" + after + AFTER, capture.messages()[0].text);
}

}
