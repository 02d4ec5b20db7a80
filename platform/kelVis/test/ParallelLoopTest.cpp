// The parallel loop calls each piece of a loop once, on the calling thread and its helpers, and
// returns only when all are done; loops started from several threads at once, or from inside a
// piece, still run every piece once.

#include <gtest/gtest.h>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include "kelVis/ParallelLoop.h"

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
