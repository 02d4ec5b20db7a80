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

}
