/*
 * Checks how a SCORE event log becomes bookmarks: first how the tokenizer splits a line into
 * columns, then what MPBookmarks::loadSCOREEventLog makes of files in a scratch directory. Lists
 * are compared as the strings that describe gives, next to the captured messages. A line can add
 * an event, be skipped with a warning, or stop the reading with an error and a result of 1.
 */
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/ScoreEventTokenizer.h"
#include "plugins/common/bookmarks/test/BookmarkLines.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::describe;
using Lines = std::vector<std::string>;

TEST(ScoreEventTokenizerTest, SplitsColumnsAndCutsComments)
{
  const ScoreEventTokenizer tokenizer;
  struct Case
  {
    const char* line;
    Lines columns;
  };
  const Case cases[] = {
    {"a\tb c\t\td", {"a", "b c", "d"}},
    {"x // note\ty\tz", {"x "}},
    {"a\t#all gone\tb", {"a"}},
    {"\"q # kept\"\tb", {"\"q # kept\"", "b"}},
    {"a\"quoted\ttab\"\tb", {"a\"quoted\ttab\"", "b"}},
    {"a\"\tb", {"a", "b"}},
  };
  // Runs of tabs count as one separator, and a comment cuts the line without leaving an empty
  // column. Quotes protect both comment marks and tabs and stay in the column, but an unpaired
  // quote is dropped and the tab after it separates as usual.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.line);
    // Parsing appends, so the entry put in beforehand must still be first when it is erased below.
    Lines columns{"kept"};
    tokenizer.parse(c.line, &columns);
    columns.erase(columns.begin());
    EXPECT_EQ(c.columns, columns);
  }
}

class ScoreEventLogTest : public ::testing::Test
{
protected:
  // The year passed, 1990, does not show in the results, as each line brings its own.
  int load(const std::string& text) { return list_.loadSCOREEventLog(scratch_.write("events.log", text), 1990); }

  kelTest::ScratchDirectory scratch_;
  MPBookmarks list_;
};

TEST_F(ScoreEventLogTest, ReadsBothLayoutsLineByLine)
{
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, load("2005-123\tLaunch\t1234:56.5\tEVENT\n"
                    "\n"
                    "2005-123\tLaunch\t1234:57.5\tEVENT START\tfive\tsix\n"
                    "2006-002\t0001:02\tO:one\tR:two\tC:Range Event\textra\n"
                    "2006-002\tno\tO:one\tR-two\tC\n"
                    "2006-002\tno\t0001:03\tR:two\n"));
  // Day 123 begins 122 whole days into the year, and 1234:56.5 is 12 h 34 min 56.5 s, or 45296.5
  // s.
  const double day123 = 86400.0 * 122;
  // The order is by time, not by line. In the first layout, words after the type's first go before
  // the text and extra columns after it, so "EVENT START" gives "START Launch". The line with O:,
  // R: and C: columns takes its type from the first word after C:. The one with "R-two" lacks that
  // pattern and is read in the first layout, where "O:one" as the time leaves it at the start of
  // the day.
  EXPECT_EQ((Lines{"2005+" + std::to_string(day123 + 45296.5) + "|EVENT|Launch",
              "2005+" + std::to_string(day123 + 45297.5) + "|EVENT|START Launch    five    six",
              "2006+86400.000000|R-two|no    C", "2006+86462.000000|Range|O:one  R:two  C:Range Event  extra",
              "2006+86463.000000|R:two|no"}),
    describe(list_));
  EXPECT_TRUE(capture.messages().empty()) << capture.text();
  std::vector<BMEvent*> events;
  list_.getEntries(&events);
  EXPECT_EQ(scratch_.file("events.log"), static_cast<MPBookmarkEntry*>(events[0])->sourceFile());
  EXPECT_FALSE(list_.isModified());
  EXPECT_EQ(Lines{scratch_.file("events.log")}, list_.fileNames());
  // Loading again adds nothing because the events equal the listed ones, even with another year
  // passed.
  ASSERT_EQ(0, list_.loadSCOREEventLog(scratch_.file("events.log"), 1970));
  EXPECT_EQ(5, list_.getNumEntries());
}

TEST_F(ScoreEventLogTest, BadLinesAreSkippedWithAWarning)
{
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, load("-123\ta\t1234:56\tEVENT\n"
                    "2005\ta-b\t1234:56\tEVENT\n"
                    "2005-001\ta\t1234:56:07\tEVENT\n"
                    "2005-001\tkept\t0000:01\tEVENT\n"));
  // The load still returns 0, and the good line after the three bad ones is read.
  EXPECT_EQ((Lines{"2005+1.000000|EVENT|kept"}), describe(list_));
  const std::string file = scratch_.file("events.log");
  EXPECT_EQ((Lines{file + ": L1: Bad format for event, expected YYYY-DDD, got: -123",
              file + ": L2: Bad format for event, expected YYYY-DDD, got: 2005",
              file + ": Badly formed time string from SCORE log: 001 1234:56:07"}),
    [&] {
      Lines texts;
      for (const auto& message : capture.messages())
      {
        EXPECT_EQ(kelNotify::NOTIFY_WARN, message.severity);
        texts.push_back(message.text);
      }
      return texts;
    }());
}

TEST_F(ScoreEventLogTest, ALineThatIsNoEventStopsTheReading)
{
  const std::string file = scratch_.file("events.log");
  struct Case
  {
    std::string second;
    const char* message;
  };
  const Case cases[] = {{"A title line", ": Not a valid SCORE log file."},
    {"2005-001\ta\tb", ": Not a valid SCORE log file, minimum number of tokens is 4."},
    {"\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, '-'), ": Line 3 is longer than 1048576 bytes"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.second.substr(0, 20));
    // A list of its own for each case, so that the event kept from one does not appear in the
    // next.
    MPBookmarks list;
    kelTest::NotifyCapture capture;
    scratch_.write("events.log", std::string("2005-001\tkept\t0000:01\tEVENT\n") + c.second + "\n2005-001\tlost\t0000:02\tEVENT\n");
    EXPECT_EQ(1, list.loadSCOREEventLog(file, 1970));
    // Events read before the bad line stay, the line after it is not reached, and the file name is
    // not recorded.
    EXPECT_EQ((Lines{"2005+1.000000|EVENT|kept"}), describe(list));
    EXPECT_TRUE(list.fileNames().empty());
    EXPECT_EQ(file + c.message, capture.text());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  }
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, list_.loadSCOREEventLog(scratch_.file("missing.log"), 1970));
  EXPECT_EQ(scratch_.file("missing.log") + ": Unable to open SCORE log file: No such file or directory", capture.text());
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const kelTest::HeldFifo fifo(scratch_.file("fifo.log"));
  kelTest::NotifyCapture fifoCapture;
  EXPECT_EQ(1, list_.loadSCOREEventLog(scratch_.file("fifo.log"), 1970));
  EXPECT_EQ(scratch_.file("fifo.log") + ": Unable to open SCORE log file: Not a regular file", fifoCapture.text());
  EXPECT_FALSE(fifo.deadlinePassed());
}

}
}
}
