// The parallel loop calls each piece of a loop once, on the calling thread and its helpers, and
// returns only when all are done; loops started from several threads at once, or from inside a
// piece, still run every piece once; its helpers may use every processor of the process, and sleep
// between loops.

#include <gtest/gtest.h>
#include <sched.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include "kelVis/ParallelLoop.h"
#include "testing/HeldPiece.h"

namespace {

/// Runs a loop of `count` items in pieces of `grain` and checks every item is taken once, in pieces
/// that start at a multiple of the grain and are a grain long but for the last.
void expectEachItemOnce(kelVis::ParallelLoop& loop, size_t count, size_t grain)
{
  std::vector<std::atomic<int>> taken(count);
  std::mutex mutex;
  std::vector<std::pair<size_t, size_t>> pieces;
  loop.run(count, grain, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i)
      ++taken[i];
    std::lock_guard<std::mutex> lock(mutex);
    pieces.emplace_back(begin, end);
  });
  for (size_t i = 0; i < count; ++i)
    ASSERT_EQ(taken[i].load(), 1) << "item " << i << " of " << count << " in pieces of " << grain;
  const size_t step = grain == 0 ? 1 : grain;
  EXPECT_EQ(pieces.size(), (count + step - 1) / step);
  for (const auto& [begin, end] : pieces)
  {
    EXPECT_EQ(begin % step, 0u);
    EXPECT_EQ(end, std::min(begin + step, count));
  }
}

}

TEST(ParallelLoopTest, TakesEveryItemOnceInPiecesOfTheGrain)
{
  kelVis::ParallelLoop withHelpers(3);
  kelVis::ParallelLoop alone(0);
  EXPECT_EQ(withHelpers.helpers(), 3u);
  const std::pair<size_t, size_t> cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 4}, {1000, 7}, {10000, 512}, {3, 0}};
  for (kelVis::ParallelLoop* loop : {&withHelpers, &alone})
    for (const auto& [count, grain] : cases)
      expectEachItemOnce(*loop, count, grain);
}

TEST(ParallelLoopTest, LoopsFromSeveralThreadsAndNestedLoopsRunWhole)
{
  kelVis::ParallelLoop loop(2);
  std::vector<std::thread> callers;
  std::atomic<int> failures{0};
  for (int caller = 0; caller < 4; ++caller)
    callers.emplace_back([&]() {
      for (int round = 0; round < 50; ++round)
      {
        std::atomic<size_t> sum{0};
        loop.run(100, 3, [&](size_t begin, size_t end) {
          // A loop inside a piece runs on the piece's thread.
          std::atomic<size_t> inner{0};
          loop.run(10, 2, [&](size_t b, size_t e) { inner += e - b; });
          if (inner != 10)
            ++failures;
          for (size_t i = begin; i < end; ++i)
            sum += i;
        });
        if (sum != 4950)
          ++failures;
      }
    });
  for (std::thread& caller : callers)
    caller.join();
  EXPECT_EQ(failures.load(), 0);
}

TEST(ParallelLoopTest, HelpersMayUseEveryProcessorWhenTheirStarterIsKeptToOne)
{
  // The test's thread may use what the process started with.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
  if (CPU_COUNT(&allowed) < 2)
    GTEST_SKIP() << "one processor only";
  // Started from a thread kept to one processor, as a viewer keeps the thread that starts its draw.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  constexpr unsigned int kHelpers = 3;
  kelVis::ParallelLoop loop(kHelpers);

  // Each piece waits (a while at most) until every thread holds one, so that each helper takes one.
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<std::thread::id, cpu_set_t>> seen;
  const std::thread::id caller = std::this_thread::get_id();
  loop.run(kHelpers + 1, 1, [&](size_t, size_t) {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    sched_getaffinity(0, sizeof(processors), &processors);
    std::unique_lock<std::mutex> lock(mutex);
    seen.emplace_back(std::this_thread::get_id(), processors);
    arrived.notify_all();
    arrived.wait_for(lock, std::chrono::seconds(10), [&]() { return seen.size() == kHelpers + 1; });
  });
  ASSERT_EQ(sched_setaffinity(0, sizeof(allowed), &allowed), 0);
  ASSERT_EQ(seen.size(), kHelpers + 1);
  for (const auto& [thread, processors] : seen)
    if (thread == caller)
      EXPECT_TRUE(CPU_EQUAL(&processors, &one)) << "the caller is left as it is";
    else
      EXPECT_TRUE(CPU_EQUAL(&processors, &allowed)) << "a helper is kept to " << CPU_COUNT(&processors);
}

TEST(ParallelLoopTest, BetweenLoopsTheHelpersSleep)
{
  kelVis::ParallelLoop loop(3);
  std::atomic<size_t> sum{0};
  loop.run(1000, 10, [&](size_t begin, size_t end) { sum += end - begin; });
  ASSERT_EQ(sum.load(), 1000u);
  // Looking for the next loop a tenth of a millisecond each, the helpers then sleep: over a tenth of
  // a second without loops the process takes a small part of one processor's time.
  timespec before{}, after{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  const double seconds = double(after.tv_sec - before.tv_sec) + 1e-9 * double(after.tv_nsec - before.tv_nsec);
  EXPECT_LT(seconds, 0.03);
}

// A loop returns only once its helpers are done with its pieces, however long a helper takes: a helper's piece
// is held until its caller has returned or sleeps waiting for it, and finds that the caller had not returned. The
// caller's own piece waits until a helper holds the other one, so that a helper takes part whoever starts first.
TEST(ParallelLoopTest, ACallerReturnsOnlyAfterItsHelpersAreDone)
{
  const std::thread::id caller = std::this_thread::get_id();
  // Made here, so that a helper that a faulty loop left running still finds it.
  kelTest::HeldPiece held;
  const std::function<void(size_t, size_t)> piece = [&](size_t, size_t) {
    if (std::this_thread::get_id() == caller)
      EXPECT_TRUE(held.waitUntilHeld()) << "no helper took a piece";
    else
      held.hold();
  };
  // Made after what its pieces use, so that its helpers are joined first.
  kelVis::ParallelLoop loop(2);
  loop.run(2, 1, piece);
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the caller returned while a helper ran its piece";
}
