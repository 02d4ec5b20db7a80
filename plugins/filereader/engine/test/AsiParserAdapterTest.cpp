/*
 * Checks the table that a parser fills with null commands, who deletes a command once another
 * takes its key, and what a null command answers. CountedCommand makes deletion visible by raising
 * a counter of the test from its destructor.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/engine/test/TestParser.h"

using FileReaderTest::TestParser;

namespace
{

/// A command that says when it is deleted.
class CountedCommand : public FileReaderPlugin::NullParser
{
public:
  CountedCommand(const std::string& name, int& deleted)
    : NullParser(name), deleted_(deleted)
  {
  }
  ~CountedCommand() override { ++deleted_; }

private:
  // The counter must outlive the parser, which still deletes commands during its own destruction.
  int& deleted_;
};

TEST(AsiParserAdapterTest, GivesEveryVersionTheSameHundredAndTwentyNullCommandsUnderLowerCaseKeys)
{
  for (int version : {0, 2, 24})
  {
    TestParser parser;
    parser.initializeNullCommands_(version);
    EXPECT_EQ(120u, parser.tableSize());
    ASSERT_NE(nullptr, parser.entry("platformdata"));
    EXPECT_EQ("PlatformData", parser.entry("platformdata")->name());
    EXPECT_EQ("CustomRenderingColor", parser.entry("customrenderingcolor")->name());
    // These three keywords get no null command, so looking them up finds nothing.
    EXPECT_EQ(nullptr, parser.entry("version"));
    EXPECT_EQ(nullptr, parser.entry("dtedmap"));
    EXPECT_EQ(nullptr, parser.entry("datakeylock"));
    EXPECT_EQ(parser.entry("platformdata"), parser.getCommand({"PLATFORMDATA", "1"}));
  }
}

TEST(AsiParserAdapterTest, ReplacingDeletesTheDisplacedCommandAndAddsNewKeys)
{
  int deleted = 0;
  {
    TestParser parser;
    parser.initializeNullCommands_(24);
    parser.replaceCommand_(std::make_unique<CountedCommand>("PlatformData", deleted));
    EXPECT_EQ(120u, parser.tableSize());
    parser.replaceCommand_(std::make_unique<CountedCommand>("platformDATA", deleted));
    // The first replacement displaced a null command, which is not counted; this one displaces a
    // CountedCommand, since the two names differ only in case.
    EXPECT_EQ(1, deleted);
    parser.replaceCommand_(std::make_unique<CountedCommand>("NewKeyword", deleted));
    EXPECT_EQ(121u, parser.tableSize());
    // Adding over an existing key keeps one entry and deletes what it displaced.
    parser.addCommand_(std::make_unique<CountedCommand>("NewKeyword", deleted));
    EXPECT_EQ(121u, parser.tableSize());
    EXPECT_EQ(2, deleted);
  }
  // Four counted commands were made: two were displaced above, and the last platformDATA and the
  // second NewKeyword go with the parser.
  EXPECT_EQ(4, deleted);
}

TEST(NullParserTest, KeepsItsNameThroughClonesAndAnswersZeroForItsLine)
{
  FileReaderPlugin::NullParser null("PlatformData");
  null.setLineNumber(42);
  // The 42 set above does not show: a null command answers zero whatever it was given.
  EXPECT_EQ(0u, null.lineNumber());
  EXPECT_FALSE(null.canDelayStage1());
  EXPECT_FALSE(null.hasError());
  EXPECT_FALSE(null.hasWarning());
  std::unique_ptr<FileReaderPlugin::CommandParser> clone(null.clone());
  std::unique_ptr<FileReaderPlugin::CommandParser> cloneOfClone(clone->clone());
  EXPECT_EQ("PlatformData", cloneOfClone->name());
}

}
