/*
 * Checks that copyOf gives a command apart from its prototype but with the prototype's name and
 * line number, whichever prototype was copied before.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/engine/DelayedCommands.h"
#include "plugins/filereader/engine/test/TestParser.h"

using FileReaderPlugin::CommandParser;
using FileReaderTest::TestCommand;

namespace
{

TEST(DelayedCommandsTest, GivesAFreshCopyOfEachPrototypeAlsoWhenKindsAlternate)
{
  FileReaderTest::CommandLog log;
  TestCommand first("A", ZADezuri::NOTIFY_ALWAYS, log);
  TestCommand second("B", ZADezuri::NOTIFY_ALWAYS, log);
  first.setLineNumber(1);
  second.setLineNumber(2);
  FileReaderPlugin::DelayedCommands delayed;
  // The kinds come as A, B, B, A, B, B, so a copy follows one of its own kind as well as one of
  // the other.
  for (int round = 0; round < 2; ++round)
    for (TestCommand* prototype : {&first, &second, &second})
    {
      CommandParser& copy = delayed.copyOf(*prototype);
      EXPECT_NE(prototype, &copy);
      EXPECT_EQ(prototype->name(), copy.name());
      // Nothing of the line before stays.
      EXPECT_EQ(prototype->lineNumber(), copy.lineNumber());
      // Marks the copy, so that a later one still carrying 99 would fail the line number check.
      copy.setLineNumber(99);
    }
}

}
