/*
 * Checks that a recorder collects error lines while it exists, both from the host console calls
 * and from the kelNotify stream, and notes separately whether a warning came by. Recorders may
 * nest, and each one hears what is sent during its own lifetime.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include "kelNotify/Notify.h"
#include "pluginapi/NotifyRecorder.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

TEST(NotifyRecorderTest, KeepsTheErrorLinesSentToTheConsoleAndOfTheNotificationsWhileItLives)
{
  PITest::RecordingHost host;
  ZADezuri::notify("Before the recorder.\n", ZADezuri::NOTIFY_ERROR);
  // Held in an optional so that the test can end the recorder before the host goes away and then
  // send one more line.
  std::optional<ZADezuri::NotifyRecorder> outer;
  outer.emplace();
  ZADezuri::notify("Reading file a.asi\n", ZADezuri::NOTIFY_INFO);
  ZADezuri::notify("Line 3: bad time.\nLine 4: bad time.\n", ZADezuri::NOTIFY_ERROR);
  EXPECT_FALSE(outer->warned()) << "an information line is no warning";
  {
    const ZADezuri::NotifyRecorder inner;
    // Sent from another thread, yet still recorded. Joining at once fixes the order of the lines.
    std::thread([] { ZADezuri::notify("Out of memory.", ZADezuri::NOTIFY_FATAL); }).join();
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "A time exception.\n";
    EXPECT_EQ("Out of memory.\nA time exception.", inner.reasons());
    EXPECT_FALSE(inner.warned());
  }
  ZADezuri::notify("Failed to load file due to errors.  Check console for messages.\n", ZADezuri::NOTIFY_ERROR);
  ZADezuri::notify("The file ends early.\n", ZADezuri::NOTIFY_WARN);
  // Console lines come first and notification lines last, so "A time exception." ends the text
  // although it was sent before the failure line. The advice to check the console is dropped from
  // that line.
  EXPECT_EQ("Line 3: bad time.\nLine 4: bad time.\nOut of memory.\nFailed to load file due to errors.\n"
            "A time exception.",
            outer->reasons());
  EXPECT_TRUE(outer->warned());
  outer.reset();
  // Gone, it keeps nothing, and the host heard every line.
  ZADezuri::notify("After the recorder.\n", ZADezuri::NOTIFY_ERROR);
  // The four are the line before, the two-line message counted once, the failure line and the line
  // after; the fatal message has a level of its own.
  EXPECT_EQ(4u, host.notices(ZADezuri::NOTIFY_ERROR).size());
}

TEST(NotifyRecorderTest, AWarningOfTheNotificationsCountsAsWarned)
{
  PITest::RecordingHost host;
  const ZADezuri::NotifyRecorder recorder;
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "The file ends in the middle of line 11\n";
  EXPECT_TRUE(recorder.warned());
  EXPECT_EQ("", recorder.reasons());
}

}
