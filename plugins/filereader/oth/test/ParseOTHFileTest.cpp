#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHMessage.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/ParseOTHFile.h"
#include "testing/ScratchDirectory.h"
#include "plugins/filereader/oth/test/MessageLines.h"

namespace
{

using namespace OthLib;
using namespace othTest;

class ParseOTHFileTest : public ::testing::Test
{
protected:
  /// Reads a file of the lines (each ended by "\n"); the message texts echoed by the verbose reader go to `echoed`.
  bool read(const std::vector<std::string>& lines, std::string* echoed = nullptr)
  {
    std::string contents;
    for (const std::string& line : lines)
      contents += line + "\n";
    const std::string path = scratch_.write("messages.oth", contents);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool failed = ParseOTHFile(path, &messages_, echoed != nullptr);
    errors_ = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();
    if (echoed != nullptr)
      *echoed = output;
    return failed;
  }

  kelTest::ScratchDirectory scratch_;
  std::vector<std::unique_ptr<OTHMessage>> messages_;
  std::string errors_;
};

TEST_F(ParseOTHFileTest, AppendsOneMessagePerEndLine)
{
  EXPECT_FALSE(read({MSGID, CTC, POS, ENDAT, "", MSGID, OVLY, ARC, ENDAT}));
  ASSERT_EQ(2u, messages_.size());
  EXPECT_TRUE(messages_[0]->valid);
  ASSERT_EQ(1u, messages_[0]->contacts.size());
  EXPECT_EQ(1u, messages_[0]->contacts[0]->positions.size());
  EXPECT_TRUE(messages_[1]->valid);
  EXPECT_EQ(1u, messages_[1]->overlays.size());
}

TEST_F(ParseOTHFileTest, RefusesWhatCannotBeRead)
{
  EXPECT_TRUE(ParseOTHFile(scratch_.write("a.oth", MSGID + "\n" + ENDAT + "\n"), nullptr, false));
  EXPECT_TRUE(ParseOTHFile(scratch_.file("missing.oth"), &messages_, false));
  EXPECT_TRUE(ParseOTHFile(scratch_.path(), &messages_, false));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ParseOTHFileTest, KeepsMessagesAlreadyInTheList)
{
  messages_.push_back(std::make_unique<OTHMessage>());
  EXPECT_FALSE(read({MSGID, CTC, POS, ENDAT}));
  EXPECT_EQ(2u, messages_.size());
  EXPECT_FALSE(messages_[0]->valid);
  EXPECT_TRUE(messages_[1]->valid);
}

TEST_F(ParseOTHFileTest, DiscardsTextAfterTheLastEndLine)
{
  EXPECT_FALSE(read({MSGID, CTC, POS}));
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(read({MSGID, CTC, POS, ENDAT, MSGID, CTC, POS}));
  EXPECT_EQ(1u, messages_.size());
}

TEST_F(ParseOTHFileTest, AppendsShortMessagesAsNotValid)
{
  EXPECT_FALSE(read({MSGID, CTC, POS, ENDAT, ENDAT, MSGID, OVLY, ENDAT}));
  ASSERT_EQ(3u, messages_.size());
  EXPECT_TRUE(messages_[0]->valid);
  EXPECT_FALSE(messages_[1]->valid);
  EXPECT_FALSE(messages_[2]->valid);
}

TEST_F(ParseOTHFileTest, DeletesAFailingMessageAndReadsOn)
{
  EXPECT_FALSE(read({MSGID, ARC, CTC, POS, ENDAT, MSGID, CTC2, POS, ENDAT}));
  EXPECT_EQ("Error in processing ARC\n", errors_);
  ASSERT_EQ(1u, messages_.size());
  EXPECT_EQ("T002", messages_[0]->contacts[0]->contact.contactId);
}

TEST_F(ParseOTHFileTest, TakesLinesByTheirSetNames)
{
  // Each case: the file's lines and the message text the reader collects from them.
  const struct
  {
    std::vector<std::string> lines;
    std::string text;
  } cases[] = {
    // Names are matched ignoring case and as prefixes; other text is dropped.
    {{"msgid/a", "Comment", "pos/x", "POSIT/y", "endat"}, "msgid/a\npos/x\nPOSIT/y\nendat"},
    // A continuation goes on with the set line before it, with no separator, across empty lines.
    {{"MSGID/a", "POS/A/B", "", "/C//", "ENDAT"}, "MSGID/a\nPOS/A/B/C//\nENDAT"},
    // An indented set line is dropped, and its continuation with it.
    {{"MSGID/a", "  POS/A", "/B", "ENDAT"}, "MSGID/a\nENDAT"},
    // A continuation at the start of the file or after a dropped line is dropped.
    {{"/X", "MSGID/a", "NOTE", "/Y", "ENDAT"}, "MSGID/a\nENDAT"},
    // RMKS and RADB lines never reach the message; their continuations neither.
    {{"MSGID/a", "RMKS/AIS/123456789", "/Z", "RADB/1", "ENDAT"}, "MSGID/a\nENDAT"},
    // Trailing blanks, tabs and carriage returns are stripped.
    {{"MSGID/a \t\r", "ENDAT\r"}, "MSGID/a\nENDAT"},
  };
  for (const auto& c : cases)
  {
    std::string echoed;
    EXPECT_FALSE(read(c.lines, &echoed));
    EXPECT_EQ(c.text + "\n", echoed) << c.text;
  }
  // A continuation right after an end line is dropped.
  std::string echoed;
  read({"MSGID/a", "ENDAT", "/X", "ENDAT"}, &echoed);
  EXPECT_EQ("MSGID/a\nENDAT\nENDAT\n", echoed);
}

TEST_F(ParseOTHFileTest, ReadsALowerCaseSetIntoTheTextButNotIntoTheMessage)
{
  EXPECT_FALSE(read({MSGID, CTC, "pos/061230Z2/JAN/4012N7/07000W7", ENDAT}));
  ASSERT_EQ(1u, messages_.size());
  EXPECT_FALSE(messages_[0]->valid);
  EXPECT_TRUE(messages_[0]->contacts[0]->positions.empty());
}

}
