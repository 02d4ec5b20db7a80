#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/BookmarkLines.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::describe;
using Lines = std::vector<std::string>;

Lines texts(const kelTest::NotifyCapture& capture)
{
  Lines lines;
  for (const auto& message : capture.messages())
    lines.push_back(message.text);
  return lines;
}

class ChatLogsTest : public ::testing::Test
{
protected:
  kelTest::ScratchDirectory scratch_;
  MPBookmarks list_;
};

TEST_F(ChatLogsTest, ChatSurferMessagesBecomeCommentsInTheirRooms)
{
  const std::string file = scratch_.write("chat.csv", "TIMESTAMP,DOMAIN,ROOM NAME,SENDER,MESSAGE\n"
                                                      "2010-01-02T03:04:05.5Z,dom,lobby,bob,hello\n"
                                                      "2010-01-02T03:04:06Z,dom,ops,amy,ready\n");
  kelTest::NotifyCapture capture;
  EXPECT_EQ(0, list_.loadChatSurferLog(file, 1970));
  EXPECT_EQ((Lines{"2010+97445.500000|lobby|bob: hello", "2010+97446.000000|ops|amy: ready"}), describe(list_));
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_FALSE(list_.isModified());
  std::vector<BMEvent*> events;
  list_.getEntries(&events);
  EXPECT_EQ(file, static_cast<MPBookmarkEntry*>(events[0])->sourceFile());
  EXPECT_EQ(0, list_.loadChatSurferLog(file, 2000));
  EXPECT_EQ(2, list_.getNumEntries());
  EXPECT_EQ((Lines{file, file}), list_.fileNames());
}

TEST_F(ChatLogsTest, ChatSurferProblemsAreReported)
{
  const std::string partly = scratch_.write("partly.csv", "2010-01-02T03:04:05Z,dom,lobby,bob,hello\nbad,line\n");
  kelTest::NotifyCapture capture;
  EXPECT_EQ(-1, list_.loadChatSurferLog(partly, 1970));
  EXPECT_EQ(1, list_.getNumEntries());
  EXPECT_EQ((Lines{"The following warnings are for the file: " + partly,
              "Line 2: Insufficient number of chat columns for version 2, expected 5, got: 2"}),
    texts(capture));

  capture.clear();
  const std::string none = scratch_.write("none.csv", "bad,line\n");
  MPBookmarks list;
  EXPECT_EQ(-5, list.loadChatSurferLog(none, 1970));
  EXPECT_TRUE(list.fileNames().empty());
  EXPECT_EQ((Lines{"No valid chat entries found in Chat Surfer log file: " + none,
              "The following warnings are for the file: " + none,
              "Line 1: Insufficient number of chat columns for version 2, expected 5, got: 2"}),
    texts(capture));

  capture.clear();
  EXPECT_EQ(1, list.loadChatSurferLog(scratch_.file("missing.csv"), 1970));
  EXPECT_EQ((Lines{scratch_.file("missing.csv") + ": Unable to open Chat Surfer log file: No such file or directory"}),
    texts(capture));
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
}

TEST_F(ChatLogsTest, NetMeetingMessagesBecomeChatComments)
{
  const std::string row = "<TR><TD>Bob</TD><TD>01/02/2003</TD><TD>1:02:03 PM</TD><TD>Hi</TD></TR>\n";
  const std::string file = scratch_.write("chat.htm", "<BODY>\n<TABLE>\n" + row + "<TR><TH>x</TH></TR>\n</TABLE>\n</BODY>\n");
  kelTest::NotifyCapture capture;
  EXPECT_EQ(-1, list_.loadNetMeetingLog(file));
  EXPECT_EQ((Lines{"2003+133323.000000|Chat|Bob: Hi"}), describe(list_));
  EXPECT_EQ((Lines{"The following warnings are for the file: " + file, "Ignoring unknown tag: <TH>x</TH></TR>"}),
    texts(capture));
  EXPECT_FALSE(list_.isModified());
  EXPECT_EQ(Lines{file}, list_.fileNames());

  capture.clear();
  const std::string empty = scratch_.write("empty.htm", "<BODY>\n</BODY>\n");
  EXPECT_EQ(-5, list_.loadNetMeetingLog(empty));
  EXPECT_EQ((Lines{"No valid chat entries found in Net Meeting log file: " + empty}), texts(capture));

  capture.clear();
  const std::string open = scratch_.write("open.htm", "<BODY>\n" + row);
  EXPECT_EQ(1, list_.loadNetMeetingLog(open));
  EXPECT_EQ((Lines{open + ": Did not find closing </BODY> tag."}), texts(capture));
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ(1, list_.getNumEntries());
}

TEST_F(ChatLogsTest, ANetMeetingLogThatCannotBeReadIsToldAtOnceOnItsOwnLine)
{
  const std::string missing = scratch_.file("missing.htm");
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, list_.loadNetMeetingLog(missing));
  ASSERT_EQ((Lines{missing + ": Unable to open Net Meeting log file: No such file or directory"}), texts(capture));
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  // The next report stands on its own.
  EXPECT_EQ(1, list_.loadNetMeetingLog(scratch_.write("bare.htm", "no body\n")));
  EXPECT_EQ((Lines{missing + ": Unable to open Net Meeting log file: No such file or directory",
              scratch_.file("bare.htm") + ": Did not find opening <BODY> tag."}),
    texts(capture));
  EXPECT_EQ(0, list_.getNumEntries());
  EXPECT_TRUE(list_.fileNames().empty());
}

}
}
}
