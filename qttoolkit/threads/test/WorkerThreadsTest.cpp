/*
 * Exercises WorkerThreads with real threads: where a result is delivered, whether thread-local
 * data is freed, what destruction drops, how the limit orders jobs, and whether a wait holds while
 * a job runs. Results travel as posted events, so the tests call sendPostedEvents themselves to
 * see whether a result arrives. The locals that jobs write carry no lock of their own, and the
 * tests read them only after a wait or the destructor.
 */
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSemaphore>
#include "qttoolkit/threads/WorkerThreads.h"
#include "testing/HeldPiece.h"
#include "testing/QtTestApplication.h"
#include "testing/WorkerThreadsWait.h"

using kelQt::WorkerThreads;

namespace {

/// Counts the thread-local records made on worker threads and those freed as their threads ended.
struct WorkerRecordCounts
{
  std::mutex mutex;
  int made = 0;
  int freed = 0;
};
// Static storage lets the counts outlive the worker threads, whose record destructors still lock
// the mutex while their threads end.
WorkerRecordCounts workerRecordCounts;

/// Thread-local data of a worker thread, as Qt and the TLS library keep per thread.
struct WorkerRecord
{
  WorkerRecord()
  {
    const std::lock_guard<std::mutex> lock(workerRecordCounts.mutex);
    ++workerRecordCounts.made;
  }
  ~WorkerRecord()
  {
    const std::lock_guard<std::mutex> lock(workerRecordCounts.mutex);
    ++workerRecordCounts.freed;
  }
  // Empty because naming workerRecord is enough: a thread constructs its own record at its first
  // use.
  void touch() {}
};
thread_local WorkerRecord workerRecord;

/// The counts as they stand: made, freed.
std::pair<int, int> workerRecordsNow()
{
  // One lock covers both reads, so the pair belongs to a single moment.
  const std::lock_guard<std::mutex> lock(workerRecordCounts.mutex);
  return {workerRecordCounts.made, workerRecordCounts.freed};
}

TEST(WorkerThreadsTest, AResultArrivesOnTheOwnersThreadFromItsEventLoop)
{
  WorkerThreads workers(nullptr);
  std::thread::id workedOn;
  std::vector<std::string> delivered;
  std::thread::id deliveredOn;
  workers.run(
    [&workedOn] {
      workedOn = std::this_thread::get_id();
      return std::string("counted");
    },
    [&](std::string result) {
      delivered.push_back(result);
      deliveredOn = std::this_thread::get_id();
    });
  kelTest::waitForDone(workers);
  EXPECT_NE(workedOn, std::this_thread::get_id());
  EXPECT_TRUE(delivered.empty()) << "not before the event loop runs";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(delivered, std::vector<std::string>{"counted"});
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(WorkerThreadsTest, WaitingAndDestroyingLeaveNoThreadLocalDataBehind)
{
  // The counts run on through the whole program, so the test compares differences from this
  // starting pair.
  const std::pair<int, int> before = workerRecordsNow();
  {
    WorkerThreads workers(nullptr, 2);
    // One thread may take several jobs, or end before the next is started, so the three jobs make
    // between one and three records. The check below therefore asks only for more than before.
    for (int i = 0; i < 3; ++i)
      workers.start([] { workerRecord.touch(); });
    kelTest::waitForDone(workers);
    const std::pair<int, int> waited = workerRecordsNow();
    EXPECT_GT(waited.first, before.first);
    EXPECT_EQ(waited.first - before.first, waited.second - before.second) << "each thread ended with its data";

    // No wait follows, so the destructor at the end of the scope has to run this job and join its
    // thread.
    workers.start([] { workerRecord.touch(); });
  }
  const std::pair<int, int> destroyed = workerRecordsNow();
  EXPECT_EQ(destroyed.first - before.first, destroyed.second - before.second) << "each thread ended with its data";
}

TEST(WorkerThreadsTest, DestroyingWaitsForTheWorkAndDropsItsResult)
{
  bool worked = false;
  int delivered = 0;
  {
    WorkerThreads workers(nullptr);
    workers.run(
      [&worked] {
        worked = true;
        return 1;
      },
      [&delivered](int result) { delivered += result; });
  }
  EXPECT_TRUE(worked);
  // The result was posted to the destroyed object, and Qt discards the events of a receiver that
  // goes, so nothing is left to send.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(delivered, 0);
}

TEST(WorkerThreadsTest, AJobBeyondTheLimitWaitsAndTakesTheThreadOfTheOneBeforeIt)
{
  WorkerThreads workers(nullptr, 1);
  QSemaphore firstStarted;
  QSemaphore firstMayEnd;
  std::vector<std::string> steps;
  std::thread::id firstOn;
  std::thread::id secondOn;
  workers.start([&] {
    firstOn = std::this_thread::get_id();
    firstStarted.release();
    // The first job stays here until the second has been queued, so the second start surely finds
    // the single thread busy and adds no other.
    firstMayEnd.acquire();
    steps.push_back("first ended");
  });
  workers.start([&] {
    secondOn = std::this_thread::get_id();
    steps.push_back("second started");
  });
  firstStarted.acquire();
  firstMayEnd.release();
  kelTest::waitForDone(workers);
  EXPECT_EQ(steps, (std::vector<std::string>{"first ended", "second started"}));
  EXPECT_EQ(secondOn, firstOn);
}

TEST(WorkerThreadsTest, WaitingAndDestroyingReturnOnlyOnceARunningJobIsDone)
{
  const struct
  {
    const char* what;
    std::function<void(std::unique_ptr<WorkerThreads>&)> call;
  } calls[] = {
    {"waitForDone", [](std::unique_ptr<WorkerThreads>& workers) { workers->waitForDone(); }},
    {"the destructor", [](std::unique_ptr<WorkerThreads>& workers) { workers.reset(); }},
  };
  for (const auto& call : calls)
  {
    SCOPED_TRACE(call.what);
    kelTest::HeldPiece held;
    // Held by pointer so that destruction can be one of the calls, through reset.
    auto workers = std::make_unique<WorkerThreads>(nullptr);
    workers->start([&held] { held.hold(); });
    // If no job were known to be running, a call that returned at once would prove nothing.
    ASSERT_TRUE(held.waitUntilHeld()) << "the job did not start";
    call.call(workers);
    held.pass();
    EXPECT_FALSE(held.passedWhileHeld()) << "the call returned while the job ran";
  }
}

}
