#include <cstdlib>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "testing/FullFileSystem.h"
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

/// Whether xmllint accepts the file as well formed.
bool wellFormed(const std::string& path)
{
  return std::system(("xmllint --noout '" + path + "'").c_str()) == 0;
}

/// Category, text and time of each bookmark, in list order.
std::vector<std::string> typeCategoryTextTimes(const MPBookmarks& list)
{
  std::vector<BMEvent*> events;
  list.getEntries(&events);
  std::vector<std::string> lines;
  for (const BMEvent* event : events)
  {
    const kelCore::TimeStamp time = event->timeStamp();
    lines.push_back(event->xmlEventType() + "|" + event->serializeCategory() + "|" + event->userTextString() + "|"
      + std::to_string(time.referenceYear()) + "+" + std::to_string(time.secondsSinceRefYear().toDouble()));
  }
  return lines;
}

class BookmarkXmlFileTest : public ::testing::Test
{
protected:
  std::string save(const std::string& name, int referenceYear = 1970)
  {
    const std::string file = scratch_.file(name);
    EXPECT_EQ(0, list_.saveToXml(file, referenceYear));
    EXPECT_TRUE(wellFormed(file)) << kelTest::readFile(file);
    return file;
  }

  int load(const std::string& text, MPBookmarks& list)
  {
    return list.loadFromXml(registry_, scratch_.write("read.bml", text), 2000);
  }

  kelTest::ScratchDirectory scratch_;
  BmeStore registry_;
  MPBookmarks list_;
};

TEST_F(BookmarkXmlFileTest, WritesTheExampleBytes)
{
  const double seconds = 31 * 86400.0 + 13 * 3600 + 45 * 60 + 7.25;
  list_.addEntry(at(0) + kelCore::Seconds(seconds), "hello", "Note", "");
  const std::string file = save("list.bml");
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Bookmarks>\n"
            " <ReferenceYear>1970</ReferenceYear>\n"
            " <Bookmark type=\"Comment\" time=\"032 1970 13:45:07.25000\">\n"
            "  <Category>Note</Category>\n"
            "  <Text>hello</Text>\n"
            " </Bookmark>\n"
            "</Bookmarks>\n",
    kelTest::readFile(file));
  EXPECT_FALSE(list_.isModified());
  EXPECT_EQ(std::vector<std::string>{file}, list_.fileNames());
}

TEST_F(BookmarkXmlFileTest, AListReadsBackEqualUnderTheEarliestYear)
{
  list_.addEntry(kelCore::TimeStamp(1999, kelCore::Seconds(3600.123456)), "a < b & \"c\"\nnext line", "Note", "");
  list_.addEntry(kelCore::TimeStamp(2001, kelCore::Seconds(5)), "", "Caf\xc3\xa9", "");
  const std::string file = save("list.bml", 2005);
  EXPECT_NE(std::string::npos, kelTest::readFile(file).find("<ReferenceYear>1999</ReferenceYear>"));
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromXml(registry_, file, 1970));
  EXPECT_EQ((std::vector<std::string>{"Comment|Note|a < b & \"c\"\nnext line|1999+3600.123460",
              "Comment|Caf\xc3\xa9||2001+5.000000"}),
    typeCategoryTextTimes(read));
  EXPECT_FALSE(read.isModified());
  EXPECT_EQ(std::vector<std::string>{file}, read.fileNames());
  ASSERT_EQ(0, read.loadFromXml(registry_, file, 1970));
  EXPECT_EQ(2, read.getNumEntries());
}

TEST_F(BookmarkXmlFileTest, ATextWithAControlCharacterStillGivesAFileThatReadsBack)
{
  list_.addEntry(at(1), "bell\x07 rung", "Chat", "");
  list_.addEntry(at(2), "second", "Chat", "");
  const std::string file = save("list.bml");
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromXml(registry_, file, 1970));
  EXPECT_EQ((std::vector<std::string>{"Comment|Chat|bell rung|1970+1.000000", "Comment|Chat|second|1970+2.000000"}),
    typeCategoryTextTimes(read));
}

TEST_F(BookmarkXmlFileTest, ReadsTheReferenceYearWithBaseDetectionAndTellsBookmarksWithoutATime)
{
  struct Case
  {
    const char* year;
    int expected;
  };
  const Case cases[] = {{"", 1970}, {"<ReferenceYear>0x7B2</ReferenceYear>", 1970},
    {"<ReferenceYear>03664</ReferenceYear>", 1972}, {"<ReferenceYear>1980</ReferenceYear>", 1980}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.year);
    MPBookmarks list;
    kelTest::NotifyCapture capture;
    ASSERT_EQ(0, load(std::string("<Bookmarks><Other/><Bookmark type=\"Unknown\" time=\"60\"><Text>t</Text></Bookmark>")
        + "<Bookmark type=\"Comment\"/><Bookmark time=\"\"/>" + c.year + "</Bookmarks>",
      list));
    std::vector<BMEvent*> events;
    list.getEntries(&events);
    ASSERT_EQ(1u, events.size());
    EXPECT_TRUE(events[0]->timeStamp() == kelCore::TimeStamp(c.expected, kelCore::Seconds(60)));
    EXPECT_EQ("Comment", events[0]->serializeCategory());
    EXPECT_EQ("t", events[0]->userTextString());
    const std::string refused = scratch_.file("read.bml") + ":1: The time \"\" of the bookmark cannot be read: Time "
      "format not recognized. The bookmark is left out.";
    EXPECT_EQ(refused + "\n" + refused, capture.text());
  }
}

TEST_F(BookmarkXmlFileTest, BadDocumentsAreReportedAndAddNothing)
{
  struct Case
  {
    std::string document;
    std::string message;
  };
  // After the 5 names of the first lines, 10001 names from line 3 on, the last on line 9998.
  std::string names;
  for (int i = 0; i < 9996; ++i)
    names += "<a n" + std::to_string(i) + "=\"\"/>\n";
  const Case cases[] = {
    {"<bookmarks><Bookmark type=\"Comment\" time=\"1\"/></bookmarks>", "Expected <Bookmarks> and got <bookmarks>"},
    {"<Bookmarks>\n<Bookmark type=\"Comment\" time=\"1\"/>\n<Bookmark>\n</Bookmarks>",
      "Error while parsing XML configuration at line 4: mismatched tag"},
    {"", "Error while parsing XML configuration at line 1: no element found"},
    {"<Bookmarks>\n<Bookmark type=\"Comment\" time=\"1\"/>\n<ReferenceYear>" +
       std::string(kelCore::MAX_LINE_LENGTH + 1, '9') + "</ReferenceYear></Bookmarks>",
     "Error while parsing XML configuration: Line 3 holds a tag or a text longer than 1048576 bytes"},
    {"<Bookmarks>\n<Bookmark type=\"Comment\" time=\"1\"/>\n\n<!-- " +
       std::string(kelCore::MAX_LINE_LENGTH + 70000, '>') + " -->\n</Bookmarks>",
     "Error while parsing XML configuration: Line 4 holds a tag or a text longer than 1048576 bytes"},
    {"<Bookmarks>\n<Bookmark type=\"Comment\" time=\"1\"/>\n" + names + "</Bookmarks>",
     "Error while parsing XML configuration: Line 9998 brings the distinct element and attribute names of the document "
     "past 10000"},
    {"<!DOCTYPE Bookmarks [<!ENTITY e \"x\">]>\n<Bookmarks><Bookmark type=\"Comment\" time=\"1\"/></Bookmarks>",
     "Error while parsing XML configuration: Line 1 holds a document type declaration with an internal subset, which a "
     "file of this kind does not have"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.document.substr(0, 80));
    MPBookmarks list;
    kelTest::NotifyCapture capture;
    EXPECT_EQ(1, load(c.document, list));
    EXPECT_EQ(0, list.getNumEntries());
    EXPECT_TRUE(list.fileNames().empty());
    ASSERT_EQ(1u, capture.messages().size());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
    EXPECT_EQ(scratch_.file("read.bml") + ": " + c.message, capture.text());
  }
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, list_.loadFromXml(registry_, scratch_.file("missing.bml"), 1970));
  EXPECT_EQ("Unable to load XML Configuration File " + scratch_.file("missing.bml") + ": No such file or directory",
    capture.text());
}

// A bookmark whose time the parser refuses (before the reference year, a day and hour outside their bounds, empty or
// missing) is left out, told once with the file and its line, and the others are read.
TEST_F(BookmarkXmlFileTest, ABookmarkWhoseTimeCannotBeReadIsLeftOutAndToldWithItsLine)
{
  MPBookmarks list;
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, load("<Bookmarks><ReferenceYear>1980</ReferenceYear>\n"
                    "<Bookmark type=\"Comment\" time=\"001 1975 00:00:00\"/>\n"
                    "<Bookmark type=\"Comment\" time=\"999 2024 25:61:00\"/>\n"
                    "<Bookmark type=\"Comment\" time=\"10\"/>\n"
                    "\n"
                    "<Bookmark type=\"Comment\" time=\"\"/>\n"
                    "<Bookmark type=\"Comment\"/></Bookmarks>",
    list));
  EXPECT_EQ((std::vector<std::string>{"Comment|Comment|---|1980+10.000000"}), typeCategoryTextTimes(list));
  const std::string file = scratch_.file("read.bml");
  std::vector<std::string> messages;
  for (const auto& message : capture.messages())
  {
    EXPECT_EQ(kelNotify::NOTIFY_WARN, message.severity) << message.text;
    messages.push_back(message.text);
  }
  const std::string empty = file + ": The time \"\" of the bookmark cannot be read: Time format not recognized. The "
    "bookmark is left out.";
  EXPECT_EQ((std::vector<std::string>{
              file + ":2: The time \"001 1975 00:00:00\" of the bookmark cannot be read: Reference year is greater than "
                "year in time string. The bookmark is left out.",
              file + ":3: The time \"999 2024 25:61:00\" of the bookmark cannot be read: Time format not recognized. "
                "The bookmark is left out.",
              std::string(empty).insert(file.size(), ":6"), std::string(empty).insert(file.size(), ":7")}),
    messages);
}

TEST_F(BookmarkXmlFileTest, AnEmptyListOrAFailedWriteKeepsTheOldFile)
{
  const std::string file = scratch_.write("list.bml", "old\n");
  EXPECT_EQ(1, list_.saveToXml(file, 1970));
  EXPECT_EQ("old\n", kelTest::readFile(file));

  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string full = disk.write("list.bml", "old\n");
  for (int i = 0; i < 2000; ++i)
    list_.addEntry(at(i), "a bookmark with a text long enough to fill the disk", "Note", "");
  disk.fill();
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, list_.saveToXml(full, 1970));
  EXPECT_EQ("old\n", kelTest::readFile(full));
  EXPECT_TRUE(list_.isModified());
  EXPECT_EQ(0u, capture.text().find("Saving Bookmark XML: "));
}

}
}
}
