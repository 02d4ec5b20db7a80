// The sliding window keeps its items in order while the oldest are dropped and new ones added,
// also across the moves that reclaim the dropped ones' room.

#include <gtest/gtest.h>
#include <numeric>
#include <vector>
#include "kelVis/SlidingWindow.h"

TEST(SlidingWindowTest, KeepsTheNewestItemsInOrderAsItMovesOn)
{
  kelVis::SlidingWindow<int> window;
  EXPECT_TRUE(window.empty());
  int next = 0;
  // A window of 100 moving on by 3 at a time, past many moves of its items.
  for (int step = 0; step < 200; ++step)
  {
    for (int i = 0; i < 3; ++i)
      window.push_back(next++);
    if (window.size() > 100)
      window.dropFront(window.size() - 100);
    ASSERT_EQ(window.front(), next - static_cast<int>(window.size())) << "step " << step;
    ASSERT_EQ(window.back(), next - 1);
    std::vector<int> expected(window.size());
    std::iota(expected.begin(), expected.end(), window.front());
    ASSERT_EQ(std::vector<int>(window.begin(), window.end()), expected) << "step " << step;
  }
  window.dropFront(1000);
  EXPECT_TRUE(window.empty()) << "dropping more than it holds empties it";
  const int more[] = {7, 8, 9};
  window.append(std::begin(more), std::end(more));
  window.resize(2);
  EXPECT_EQ(std::vector<int>(window.data(), window.data() + window.size()), (std::vector<int>{7, 8}));
}
