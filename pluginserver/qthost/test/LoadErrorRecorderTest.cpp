// The recorder of a load's error lines: what it gives the failure box from the plug-in console, without the
// lines' own advice to read the console, and whether the load warned.
#include <gtest/gtest.h>
#include "kelNotify/Notify.h"
#include "pluginserver/qthost/LoadErrorRecorder.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "pluginserver/qthost/PluginConsole.h"
#include "utils/system/ConsoleLine.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

TEST(LoadErrorRecorderTest, GivesTheErrorLinesOfThePluginConsoleWhileItLives)
{
  PIServer::PluginConsole console;
  console.addError("before\n");
  {
    const PIServer::LoadErrorRecorder errors(&console);
    EXPECT_EQ(errors.reasons(), "");
    console.addText(kelNotify::NOTIFY_ERROR, "The file \"/data/a.asi\" is empty.\n", "File Reader");
    console.addText(kelNotify::NOTIFY_WARN, "a warning\n", "File Reader");
    console.addText(kelNotify::NOTIFY_INFO, "a note\n", "");
    console.addError("Failed to load file due to %d errors.", 2);
    EXPECT_EQ(errors.reasons(), "The file \"/data/a.asi\" is empty.") << "a line counts once it is complete";
    console.addError("\n");
    console.addText(kelNotify::NOTIFY_FATAL, "  Out of memory.  \n", "");
    EXPECT_EQ(errors.reasons(), "The file \"/data/a.asi\" is empty.\nFailed to load file due to 2 errors.\nOut of memory.");
  }
  console.addError("after\n");
  const PIServer::LoadErrorRecorder none(nullptr);
  EXPECT_EQ(none.reasons(), "");
}

TEST(LoadErrorRecorderTest, TheHostsWarningOfAScenarioWithoutTimedDataIsAWarningAndNoReason)
{
  PIServer::PluginConsole console;
  QStringList consoleLines;
  QObject::connect(&console, &PIServer::PluginConsole::textAdded,
    [&](kelNotify::NotifySeverity, const QString&, const QString& text) { consoleLines.append(text); });
  const PIServer::LoadErrorRecorder errors(&console);
  console.addText(kelNotify::NOTIFY_ERROR, "Unknown CSV file format detected\n", "File Reader");
  EXPECT_FALSE(errors.warned());
  console.addText(kelNotify::NOTIFY_WARN, std::string(PIServer::CLOCK_BOUNDS_NOT_FOUND) + "\n", "");
  console.addText(kelNotify::NOTIFY_ERROR, "Failed to load file due to errors.\n", "File Reader");
  EXPECT_EQ(errors.reasons(), "Unknown CSV file format detected\nFailed to load file due to errors.");
  EXPECT_TRUE(errors.warned());
  EXPECT_EQ(consoleLines, QStringList({"Unknown CSV file format detected", PIServer::CLOCK_BOUNDS_NOT_FOUND,
                                       "Failed to load file due to errors."}));
}

TEST(LoadErrorRecorderTest, GivesTheFirstFiveLinesAndThenDots)
{
  PIServer::PluginConsole console;
  const PIServer::LoadErrorRecorder errors(&console);
  for (int line = 1; line <= 5; ++line)
    console.addError("Line %d: bad token\n", line);
  EXPECT_EQ(errors.reasons(), "Line 1: bad token\nLine 2: bad token\nLine 3: bad token\nLine 4: bad token\n"
                              "Line 5: bad token");
  console.addError("Line 6: bad token\n");
  EXPECT_EQ(errors.reasons(), "Line 1: bad token\nLine 2: bad token\nLine 3: bad token\nLine 4: bad token\n"
                              "Line 5: bad token\n...");
}

TEST(LoadErrorRecorderTest, GivesTheErrorNotificationsOfTheProgramsOwnLoadersAfterTheConsoleLines)
{
  PIServer::PluginConsole console;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "before\n";
  const PIServer::LoadErrorRecorder errors(&console);
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load media file /data/a.pst: the list names no playlist\n";
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "a warning\n";
  console.addError("Plug-in error\n");
  kelNotify::notify(kelNotify::NOTIFY_FATAL) << "  Out of memory.\n";
  EXPECT_EQ(errors.reasons(), "Plug-in error\nUnable to load media file /data/a.pst: the list names no playlist\n"
                              "Out of memory.");
}

TEST(LoadErrorRecorderTest, QuotedLinesLoseTheAdviceToReadTheConsoleThatEndsThem)
{
  PIServer::PluginConsole console;
  const PIServer::LoadErrorRecorder errors(&console);
  console.addError("Failed to load file due to errors.  Check console for messages.\n");
  console.addError("Check the console for more information.\n");
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid Geo-Filter file. Check console for error messages.\n";
  console.addError("Check console for messages. Line 4 was cut\n");
  EXPECT_EQ(errors.reasons(), "Failed to load file due to errors.\nCheck console for messages. Line 4 was cut\n"
                              "Invalid Geo-Filter file.");
}

TEST(LoadErrorRecorderTest, NotesWarningsOfTheConsoleAndOfTheNotificationsApartFromTheReasons)
{
  PIServer::PluginConsole console;
  console.addText(kelNotify::NOTIFY_WARN, "before\n", "File Reader");
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "before\n";
  {
    const PIServer::LoadErrorRecorder errors(&console);
    console.addText(kelNotify::NOTIFY_INFO, "a note\n", "File Reader");
    EXPECT_FALSE(errors.warned());
    console.addText(kelNotify::NOTIFY_WARN, "The file a.asi ends in the middle of line 3\n", "File Reader");
    EXPECT_TRUE(errors.warned());
    EXPECT_EQ(errors.reasons(), "");
  }
  const PIServer::LoadErrorRecorder errors(&console);
  EXPECT_FALSE(errors.warned());
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "Playlist b.lst names a missing clip\n";
  EXPECT_TRUE(errors.warned());
  EXPECT_EQ(errors.reasons(), "");
}

}
