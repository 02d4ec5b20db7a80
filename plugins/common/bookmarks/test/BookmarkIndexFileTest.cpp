/*
 * Checks the line-based index file of a bookmark list: the exact bytes saved, what is read back,
 * and the messages for bad lines and failed files. Most reading tests go through the fixture's
 * load, which writes a text to a scratch file and adds its bookmarks to the fixture's list.
 * Success is 0 and failure 1; beside that the tests follow the list's modified flag and its file
 * names, which change only when a file is saved or read successfully.
 */
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "testing/FullFileSystem.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

// Read in binary so that line ends are compared as they were written. A file that cannot be opened
// gives the same empty string as an empty file.
std::string contents(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// Category, text and time of each bookmark, in list order.
std::vector<std::string> categoryTextTimes(const MPBookmarks& list)
{
  std::vector<BMEvent*> events;
  list.getEntries(&events);
  std::vector<std::string> lines;
  for (const BMEvent* event : events)
  {
    const kelCore::TimeStamp time = event->timeStamp();
    // std::to_string prints six decimals, so 3600 s of 1970 becomes "1970+3600.000000", and
    // differences below that are not seen.
    lines.push_back(event->serializeCategory() + "|" + event->userTextString() + "|"
      + std::to_string(time.referenceYear()) + "+" + std::to_string(time.secondsSinceRefYear().toDouble()));
  }
  return lines;
}

class BookmarkIndexFileTest : public ::testing::Test
{
protected:
  // Returns the result of loadFromTOC. The name read.toc is part of the contract: tests build the
  // expected messages from it or read the same file again.
  int load(const std::string& text, int referenceYear = 1970)
  {
    return list_.loadFromTOC(&registry_, scratch_.write("read.toc", text), referenceYear);
  }

  kelTest::ScratchDirectory scratch_;
  BmeStore registry_;
  MPBookmarks list_;
};

TEST_F(BookmarkIndexFileTest, WritesTheExampleBytes)
{
  // 1 February 1970, 13:45:07.25.
  const double seconds = 31 * 86400.0 + 13 * 3600 + 45 * 60 + 7.25;
  // 31 full days have passed, which makes it ordinal day 032, and the quarter second is padded to
  // five decimals.
  list_.addEntry(at(0) + kelCore::Seconds(seconds), "hello", "Note", "");
  const std::string file = scratch_.file("list.toc");
  // The year 2000 is asked for, but the bookmark is older, so the file says 1970.
  EXPECT_EQ(0, list_.saveToTOC(file, 2000));
  EXPECT_EQ("Version 2\nReferenceYear 1970\nBookmark \"032 1970 13:45:07.25000\" \"Note\" \"hello\"\n", contents(file));
  EXPECT_FALSE(list_.isModified());
  EXPECT_EQ(std::vector<std::string>{file}, list_.fileNames());
}

TEST_F(BookmarkIndexFileTest, TimesAreRoundedToFiveDecimalsAndTheEarlierReferenceYearIsWritten)
{
  list_.addEntry(kelCore::TimeStamp(1999, kelCore::Seconds(3600 + 5)), "a", "Note", "");
  // 3667.123456 s is 01:01:07.123456; the sixth decimal rounds the fifth up, giving .12346.
  list_.addEntry(kelCore::TimeStamp(1999, kelCore::Seconds(3600 + 60 + 7.123456)), "b", "Note", "");
  const std::string file = scratch_.file("list.toc");
  ASSERT_EQ(0, list_.saveToTOC(file, 1990));
  EXPECT_EQ("Version 2\nReferenceYear 1990\n"
            "Bookmark \"001 1999 01:00:05.00000\" \"Note\" \"a\"\n"
            "Bookmark \"001 1999 01:01:07.12346\" \"Note\" \"b\"\n",
    contents(file));
  MPBookmarks read;
  // A null registry is allowed and turns each bookmark into a comment.
  ASSERT_EQ(0, read.loadFromTOC(nullptr, file, 1970));
  std::vector<BMEvent*> events;
  read.getEntries(&events);
  ASSERT_EQ(2u, events.size());
  // Just the first time is compared for equality, since the second lost its sixth decimal in the
  // file.
  EXPECT_TRUE(events[0]->timeStamp() == kelCore::TimeStamp(1999, kelCore::Seconds(3605)));
}

TEST_F(BookmarkIndexFileTest, TextsAndCategoriesWithQuotesBackSlashesAndLineBreaksReadBack)
{
  // Each entry holds something that could upset the quoting: a literal back slash before 0xA that
  // must not turn into a line break, an empty text, a lone carriage return, a hash that would
  // start a comment outside quotes, and a back slash right before the closing quote.
  list_.addEntry(at(10), "say \"hi\" to C:\\temp\nand \\0xA stays", "Odd \"quoted\" \\ category", "");
  list_.addEntry(at(20), "", "Note", "");
  list_.addEntry(at(30), " lead\ralone # hash\tand back slash \\", "ends in \\", "");
  list_.addEntry(at(40), "after a category of two lines", "\n Chat\n", "");
  const std::string file = scratch_.file("list.toc");
  ASSERT_EQ(0, list_.saveToTOC(file, 1970));
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromTOC(&registry_, file, 1970));
  EXPECT_EQ(categoryTextTimes(list_), categoryTextTimes(read));
}

TEST_F(BookmarkIndexFileTest, AFailedSaveKeepsTheOldFileAndTheModifiedList)
{
  kelTest::FullFileSystem disk;
  // The test needs a small file system of its own to fill up; where none can be mounted it is
  // skipped.
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string file = disk.write("list.toc", "old contents\n");
  // About 96 bytes a line make some 190 KB, so the save cannot fit into what is left once the disk
  // is filled.
  for (int i = 0; i < 2000; ++i)
    list_.addEntry(at(i), "a bookmark with a text long enough to fill the disk", "Note", "");
  // Filled only after the old file is written, which needs room itself.
  disk.fill();
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, list_.saveToTOC(file, 1970));
  EXPECT_EQ("old contents\n", kelTest::readFile(file));
  EXPECT_TRUE(list_.isModified());
  EXPECT_TRUE(list_.fileNames().empty());
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  // Position 0 means that the message begins with these words.
  EXPECT_EQ(0u, messages[0].text.find("Saving Bookmark TOC: "));
  EXPECT_NE(std::string::npos, messages[0].text.find(file));
}

TEST_F(BookmarkIndexFileTest, SavingAnEmptyListWritesNothing)
{
  const std::string file = scratch_.write("list.toc", "kept\n");
  kelTest::NotifyCapture capture;
  // Refused with 1 but without a message, and the existing file is not even emptied.
  EXPECT_EQ(1, list_.saveToTOC(file, 1970));
  EXPECT_EQ("kept\n", contents(file));
  EXPECT_TRUE(capture.messages().empty());
}

TEST_F(BookmarkIndexFileTest, ReadsLinesAndReportsBadOnesWithFileAndLine)
{
  kelTest::NotifyCapture capture;
  // The version line ends in a carriage return and names a newer version, which is a warning and
  // no stop. A fourth argument is ignored, a missing third is not; keywords are matched with case.
  // ReferenceYear applies to the lines after it: second 10 becomes 1980+10, and a time in 1975 is
  // then too early.
  const std::string text = "Version 3\r\n"
                           "\n"
                           "   # a comment\n"
                           "Bookmark \"3600\" \"Note\" \"one hour\" # a trailing comment\n"
                           "Bookmark \"7200\" \"Note\" \"has # inside\" extra\n"
                           "Bookmark \"1\" \"Note\"\n"
                           "bookmark \"1\" \"Note\" \"x\"\n"
                           "ReferenceYear 1980\n"
                           "Bookmark \"10\" \"Chat\" \"\"\n"
                           "Bookmark \"001 1975 00:00:00\" \"Note\" \"too early\"\n"
                           "Bookmark \"999 2024 25:61:00\" \"Note\" \"no time\"\n"
                           "Bookmark \"\" \"Note\" \"no time either\"\n";
  // Bad bookmark lines are left out one by one and do not make the reading fail.
  ASSERT_EQ(0, load(text));
  EXPECT_EQ((std::vector<std::string>{"Note|one hour|1970+3600.000000", "Note|has # inside|1970+7200.000000",
              "Chat||1980+10.000000"}),
    categoryTextTimes(list_));
  const std::string file = scratch_.file("read.toc");
  // Each is told once, as a warning.
  std::vector<std::string> messages;
  for (const auto& message : capture.messages())
  {
    EXPECT_EQ(kelNotify::NOTIFY_WARN, message.severity) << message.text;
    messages.push_back(message.text);
  }
  EXPECT_EQ((std::vector<std::string>{
              file + ":1: Expected a Version value of 2 or less.  Software may not support all features of the file.",
              file + ":6: Expected 3 arguments to keyword Bookmark.", file + ":7: Unrecognized keyword bookmark.",
              file + ":10: The time \"001 1975 00:00:00\" of the bookmark cannot be read: Reference year is greater "
                "than year in time string. The bookmark is left out.",
              file + ":11: The time \"999 2024 25:61:00\" of the bookmark cannot be read: Time format not recognized. The "
                "bookmark is left out.",
              file + ":12: The time \"\" of the bookmark cannot be read: Time format not recognized. The "
                "bookmark is left out."}),
    messages);
}

TEST_F(BookmarkIndexFileTest, TheReferenceYearIsADecimalNumberAlsoWithALeadingZero)
{
  // Read as octal, 01990 would end at the first 9 and give 1.
  ASSERT_EQ(0, load("ReferenceYear 01990\nBookmark \"3600\" \"Note\" \"x\"\n"));
  EXPECT_EQ(std::vector<std::string>{"Note|x|1990+3600.000000"}, categoryTextTimes(list_));
}

TEST_F(BookmarkIndexFileTest, ABadHeaderLineStopsTheReadingAndKeepsWhatWasRead)
{
  struct Case
  {
    std::string line;
    const char* message;
  };
  // The last line has 2 + 1048576 - 1 bytes, one more than allowed: the limit holds for comments
  // too. Its message names the line in words because the line never reaches the parser as a whole.
  const Case cases[] = {
    {"Version 0", ":2: Version must be a positive number."},
    {"Version two", ":2: Version must be a positive number."},
    {"Version", ":2: Expected 1 argument to keyword Version."},
    {"ReferenceYear", ":2: Expected 1 argument to keyword ReferenceYear."},
    {"# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x'), ": Line 2 is longer than 1048576 bytes"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.line.substr(0, 20));
    MPBookmarks list;
    kelTest::NotifyCapture capture;
    // The bad line stands between two good ones, so the first must be kept and the last never
    // read.
    const std::string file = scratch_.write("bad.toc", std::string("Bookmark \"1\" \"Note\" \"kept\"\n") + c.line
      + "\nBookmark \"2\" \"Note\" \"lost\"\n");
    EXPECT_EQ(1, list.loadFromTOC(&registry_, file, 1970));
    EXPECT_EQ(std::vector<std::string>{"Note|kept|1970+1.000000"}, categoryTextTimes(list));
    // A failed reading does not record the file's name, and the bookmark kept from it leaves the
    // list modified.
    EXPECT_TRUE(list.fileNames().empty());
    EXPECT_TRUE(list.isModified());
    ASSERT_EQ(1u, capture.messages().size());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
    EXPECT_EQ(file + c.message, capture.messages()[0].text);
  }
  kelTest::NotifyCapture capture;
  MPBookmarks list;
  EXPECT_EQ(1, list.loadFromTOC(&registry_, scratch_.file("missing.toc"), 1970));
  EXPECT_EQ(scratch_.file("missing.toc") + ": Unable to open file: No such file or directory", capture.text());
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const kelTest::HeldFifo fifo(scratch_.file("fifo.toc"));
  // A capture of its own, because the outer one already holds the message about the missing file.
  kelTest::NotifyCapture fifoCapture;
  EXPECT_EQ(1, list.loadFromTOC(&registry_, scratch_.file("fifo.toc"), 1970));
  EXPECT_EQ(scratch_.file("fifo.toc") + ": Unable to open file: Not a regular file", fifoCapture.text());
  // The load returned before the writer's deadline, so it did not wait for data.
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST_F(BookmarkIndexFileTest, RegisteredTagsBecomeTheirEventsAndUnknownOnesComments)
{
  std::vector<std::string> journal;
  registry_.addMapping("__TEST::Time", new test::RecordingEvent(journal, "prototype", at(0)));
  ASSERT_EQ(0, load("Bookmark \"5\" \"__TEST::Time\" \"Pause\"\nBookmark \"6\" \"Own\" \"note\"\n"));
  std::vector<BMEvent*> events;
  list_.getEntries(&events);
  ASSERT_EQ(2u, events.size());
  // The clone takes its text from the file, not from the prototype: "Pause" shows in its type.
  EXPECT_EQ("Recording Pause", events[0]->xmlEventType());
  EXPECT_EQ("Comment", events[1]->xmlEventType());
  EXPECT_EQ("Own", events[1]->serializeCategory());

  MPBookmarks plain;
  // The file that load wrote is read once more without a registry, so even the registered tag
  // becomes a comment. That is what makes the cast to MPBookmarkEntry below valid.
  const std::string file = scratch_.file("read.toc");
  ASSERT_EQ(0, plain.loadFromTOC(nullptr, file, 1970));
  std::vector<BMEvent*> comments;
  plain.getEntries(&comments);
  ASSERT_EQ(2u, comments.size());
  EXPECT_EQ("__TEST::Time", comments[0]->serializeCategory());
  EXPECT_EQ(file, static_cast<MPBookmarkEntry*>(comments[0])->sourceFile());
}

TEST_F(BookmarkIndexFileTest, TheFirstFileReadLeavesTheListUnmodifiedAndASecondAddsItsName)
{
  const std::string first = scratch_.write("first.toc", "Bookmark \"1\" \"Note\" \"a\"\n");
  const std::string second = scratch_.write("second.toc", "Bookmark \"2\" \"Note\" \"b\"\n");
  ASSERT_EQ(0, list_.loadFromTOC(&registry_, first, 1970));
  EXPECT_FALSE(list_.isModified());
  // Reading the same file again adds no second copy of its bookmark, yet its name is recorded once
  // more.
  ASSERT_EQ(0, list_.loadFromTOC(&registry_, first, 1970));
  EXPECT_EQ(1, list_.getNumEntries());
  ASSERT_EQ(0, list_.loadFromTOC(&registry_, second, 1970));
  EXPECT_TRUE(list_.isModified());
  EXPECT_EQ((std::vector<std::string>{first, first, second}), list_.fileNames());
}

}
}
}
