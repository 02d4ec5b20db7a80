// The reader thread's wait at the gate returns only once the consumer has finished the entries before the line:
// the consumer holds its finish back until that wait has returned or the reader thread sleeps in it, and finds
// that it has not, however quickly or slowly either thread runs.

#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include "plugins/filereader/engine/FileOrderGate.h"
#include "testing/Eventually.h"
#include "testing/HeldPiece.h"

namespace
{

TEST(FileOrderGateTest, TheReaderThreadsWaitReturnsOnlyOnceTheConsumerHasFinishedTheEarlierEntries)
{
  FileReaderPlugin::FileOrderGate order;
  kelTest::HeldPiece consumer;
  order.entryQueued(false);
  std::future<bool> stopped = std::async(std::launch::async, [&order, &consumer] {
    consumer.callerIsThisThread();
    const bool wasStopped = order.waitForEarlierLines(false);
    consumer.pass();
    return wasStopped;
  });
  consumer.hold();
  order.entryFinished();
  order.consumerPauses();
  EXPECT_FALSE(consumer.passedWhileHeld()) << "the reader thread's wait returned before the entry was finished";
  if (stopped.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
  {
    ADD_FAILURE() << "the reader thread still waits for an entry that is finished";
    order.stop();
    kelTest::endIfHung(stopped.wait_for(kelTest::HUNG) == std::future_status::ready, "the reader thread waits on after "
      "the stop");
  }
  EXPECT_FALSE(stopped.get());
}

TEST(FileOrderGateTest, ALineThatRunsAheadWaitsOnlyForTheEarlierEntriesOfOtherKinds)
{
  // One entry of a line that may not run ahead, then two of lines that may.
  FileReaderPlugin::FileOrderGate order;
  order.entryQueued(false);
  order.entryQueued(true);
  order.entryQueued(true);
  const struct
  {
    int finished;
    bool aheadMayRun;
    bool otherMayRun;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}};
  int finished = 0;
  for (const auto& c : cases)
  {
    for (; finished < c.finished; ++finished)
      order.entryFinished();
    EXPECT_EQ(c.aheadMayRun, order.mayRunStage1(true)) << c.finished << " finished";
    EXPECT_EQ(c.otherMayRun, order.mayRunStage1(false)) << c.finished << " finished";
  }
  order.stop();
  EXPECT_FALSE(order.mayRunStage1(true)) << "stopped";
  EXPECT_FALSE(order.mayRunStage1(false)) << "stopped";
}

}
