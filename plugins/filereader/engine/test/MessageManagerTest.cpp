/*
 * Checks which messages a MessageManager writes and counts, and how a ThreadedMessageManager hands
 * its records to another manager. RecordingMessages stands in where the written messages matter,
 * keeping severity, text and line number of each, and a RecordingHost shows what reaches the host.
 * Writing and counting are separate: past the cap of 500, warnings are still counted but no longer
 * written. The last test covers the progress object that does nothing.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/ThreadedMessageManager.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"
#include "pluginapi/test/RecordingHost.h"

using namespace ZADezuri;
using FileReaderTest::RecordingMessages;

namespace
{

const char NOTICE[] = "Maximum messages logged; any remaining messages are ignored.";

void addWarnings(FileReaderPlugin::MessageManager& messages, int count)
{
  for (int i = 0; i < count; ++i)
    messages.addMessage(NOTIFY_WARN, "warning " + std::to_string(i), i + 1);
}

TEST(MessageManagerTest, WritesFiveHundredCountedMessagesThenTheNoticeUncounted)
{
  RecordingMessages messages;
  addWarnings(messages, 500);
  ASSERT_EQ(501u, messages.written.size());
  EXPECT_EQ("warning 499", messages.written[499].text);
  EXPECT_EQ((FileReaderTest::WrittenMessage{NOTIFY_INFO, NOTICE, 0}), messages.written[500]) << "no error of the file";
  EXPECT_EQ(500u, messages.numberOfWarnings());
  EXPECT_EQ(0u, messages.numberOfErrors());

  // Past the cap the warnings only raise the counts, and the notice does not come a second time.
  addWarnings(messages, 100);
  EXPECT_EQ(501u, messages.written.size());
  EXPECT_EQ(600u, messages.numberOfWarnings());
  EXPECT_EQ(600u, messages.numberOfMessages());
}

TEST(MessageManagerTest, FatalMessagesAreWrittenAndCountedBeyondTheCap)
{
  RecordingMessages messages;
  addWarnings(messages, 600);
  EXPECT_FALSE(messages.hasFatalError());
  // With 600 warnings counted, a further warning would not be written; the fatal message is, and
  // it counts as an error.
  messages.addMessage(NOTIFY_FATAL, "fatal", 3);
  EXPECT_EQ("fatal", messages.written.back().text);
  EXPECT_TRUE(messages.hasFatalError());
  EXPECT_EQ(1u, messages.numberOfErrors());
}

TEST(MessageManagerTest, UncountedSeveritiesAtTheCapRepeatTheNotice)
{
  RecordingMessages messages;
  addWarnings(messages, 500);
  for (NotifySeverity severity : {NOTIFY_NOTICE, NOTIFY_ALWAYS, NOTIFY_DEBUG_INFO, NOTIFY_DEBUG_FP})
  {
    // Emptying the list leaves the counts alone, so the manager stays at 500. The message's own
    // text is not written; the notice comes in its place, once for each of the four severities.
    messages.written.clear();
    messages.addMessage(severity, "uncounted", 0);
    EXPECT_EQ(std::vector<std::string>{NOTICE}, messages.texts()) << severity;
  }
  EXPECT_EQ(500u, messages.numberOfMessages());
}

TEST(MessageManagerTest, CountsEachSeverityOfItsKind)
{
  RecordingMessages messages;
  messages.addMessage(NOTIFY_NOTICE, "notice", 0);
  messages.addMessage(NOTIFY_ERROR, "error", 0);
  messages.addMessage(NOTIFY_INFO, "info", 0);
  messages.addMessage(NOTIFY_WARN, "warn", 0);
  EXPECT_EQ((std::vector<std::string>{"notice", "error", "info", "warn"}), messages.texts());
  EXPECT_EQ(1u, messages.numberOfErrors());
  EXPECT_EQ(1u, messages.numberOfWarnings());
  EXPECT_EQ(1u, messages.numberOfInfos());
  // Four messages are written but three counted, as NOTIFY_NOTICE belongs to none of the three
  // kinds.
  EXPECT_EQ(3u, messages.numberOfMessages());
}

TEST(MessageManagerTest, WritesTheTextWithALineFeedToTheHostConsoleWithoutTheLine)
{
  PITest::RecordingHost host;
  FileReaderPlugin::MessageManager messages;
  // The line number 17 must show up in neither the integers nor the strings of the host call.
  messages.addMessage(NOTIFY_ERROR, "Bad platform", 17);
  const PITest::RecordedRequest call = host.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, call.code);
  EXPECT_EQ((std::vector<int32_t>{2, NOTIFY_ERROR}), call.ints);
  EXPECT_EQ((std::vector<std::string>{"Bad platform\n", ""}), call.strings);
}

TEST(ThreadedMessageManagerTest, TransfersWhatItRecordedInOrderAndThenNothing)
{
  FileReaderPlugin::ThreadedMessageManager thread;
  thread.addMessage(NOTIFY_WARN, "w", 1);
  thread.addMessage(NOTIFY_ERROR, "e", 2);
  thread.addMessage(NOTIFY_INFO, "i", 3);
  // The thread's manager counts while it records, before anything is transferred.
  EXPECT_EQ(1u, thread.numberOfErrors());

  RecordingMessages target;
  thread.transfer(target);
  EXPECT_EQ((std::vector<FileReaderTest::WrittenMessage>{{NOTIFY_WARN, "w", 1}, {NOTIFY_ERROR, "e", 2}, {NOTIFY_INFO, "i", 3}}),
            target.written);
  EXPECT_EQ(1u, target.numberOfErrors());
  EXPECT_EQ(1u, target.numberOfWarnings());
  EXPECT_EQ(1u, target.numberOfInfos());
  // The first transfer empties the record, so a second one must not write the messages to the
  // target again.
  thread.transfer(target);
  EXPECT_EQ(3u, target.written.size());
}

TEST(ThreadedMessageManagerTest, RecordsEveryMessageSoThatOnlyTheTargetApplliesTheCap)
{
  FileReaderPlugin::ThreadedMessageManager thread;
  addWarnings(thread, 700);
  RecordingMessages target;
  // This info takes one of the target's 500 places. The transfer then fills the other 499, and the
  // notice makes 501 written, while all 700 warnings are counted.
  target.addMessage(NOTIFY_INFO, "before", 0);
  thread.transfer(target);
  // 499 warnings fit beside the earlier info; the notice is the target's, uncounted.
  ASSERT_EQ(501u, target.written.size());
  EXPECT_EQ(NOTICE, target.written.back().text);
  EXPECT_EQ(700u, target.numberOfWarnings());
  EXPECT_EQ(0u, target.numberOfErrors());
}

TEST(NullFileReaderProgressTest, IsNeverCanceled)
{
  FileReaderPlugin::NullFileReaderProgress progress;
  // Neither a progress value nor a run of the event loop may turn into a cancel.
  progress.setValue(1000);
  progress.runWhileEvents();
  EXPECT_FALSE(progress.isCanceled());
}

}
