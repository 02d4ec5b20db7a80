/*
 * Applies the same changes to a std::deque and to the block-based container and compares the two
 * after them. One test mixes random insertions and removals at the ends and inside; the other
 * fills and empties many blocks from either end. Comparing whole contents after each removal
 * catches a value that moved to the wrong place as soon as it happens.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "utils/datatables/ColumnValues.h"

namespace
{

using Values = ColumnValues<std::string>;

void expectSame(const std::deque<std::string>& expected, const Values& values, const std::string& step)
{
  // Sizes come first, so the loop never reads past the shorter one. A failed ASSERT leaves this
  // function only, which is why the callers ask for a fatal failure and stop.
  ASSERT_EQ(expected.size(), values.size()) << step;
  EXPECT_EQ(expected.empty(), values.empty()) << step;
  for (size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(expected[i], values[i]) << step << ", index " << i;
}

/// Texts long enough to live on the heap, so that the address sanitizer sees every value's memory.
std::string text(int n)
{
  return "value number " + std::to_string(n) + " with some length";
}

TEST(ColumnValues, FollowsADequeThroughMixedChangesAtBothEndsAndInside)
{
  // The standard fixes the numbers this generator yields for a seed, so a failing step number can
  // be reproduced.
  std::mt19937 random(84);
  std::deque<std::string> expected;
  Values values;
  for (int n = 0; n < 6000; ++n)
  {
    const unsigned kind = random() % 10;
    const size_t size = expected.size();
    std::string step = "step " + std::to_string(n);
    // An empty container has to grow, since the branches below use size - 1 and a remainder by
    // size. Seven kinds of ten add and three remove, so about 2400 values remain after 6000 steps.
    if (kind < 4 || size == 0)
    {
      expected.push_back(text(n));
      values.push_back(text(n));
    }
    else if (kind < 7)
    {
      // Inside, at the front and at the end.
      const size_t at = kind == 4 ? 0 : kind == 5 ? size : random() % (size + 1);
      // A position equal to the size is allowed and adds at the end.
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), text(n));
      values.insert(at, text(n));
    }
    else if (kind < 9)
    {
      const size_t at = kind == 7 ? size - 1 : random() % size;
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
      values.erase(at);
    }
    else
    {
      expected.pop_front();
      values.pop_front();
    }
    expectSame(expected, values, step);
    if (::testing::Test::HasFatalFailure())
      return;
  }
}

TEST(ColumnValues, GrowsAndShrinksAtEitherEndOverManyBlocks)
{
  struct Case
  {
    const char* name;
    bool atFront;    ///< values added before the first one, as rows arriving in reverse time order are
    bool dropFront;  ///< values dropped from the front, as the oldest rows are at a limit
  };
  const Case cases[] = {
    {"added at the end, dropped at the front", false, true},
    {"added at the front, dropped at the front", true, true},
    {"added at the end, erased at the end", false, false},
    {"added at the front, erased at the end", true, false},
  };
  for (const Case& c : cases)
  {
    std::deque<std::string> expected;
    Values values;
    // Nine full blocks and three values more, so one block stays partly filled.
    const int count = static_cast<int>(Values::BLOCK) * 9 + 3;
    // The second round fills a container that was emptied before, where leftover blocks or offsets
    // would matter.
    for (int round = 0; round < 2; ++round)
    {
      for (int n = 0; n < count; ++n)
      {
        if (c.atFront)
        {
          expected.push_front(text(n));
          values.insert(0, text(n));
        }
        else
        {
          expected.push_back(text(n));
          values.push_back(text(n));
        }
      }
      expectSame(expected, values, std::string(c.name) + ", filled");
      while (!expected.empty())
      {
        if (c.dropFront)
        {
          EXPECT_EQ(expected.front(), values.front()) << c.name;
          expected.pop_front();
          values.pop_front();
        }
        else
        {
          expected.pop_back();
          values.erase(values.size() - 1);
        }
        expectSame(expected, values, std::string(c.name) + ", emptied to " + std::to_string(expected.size()));
        if (::testing::Test::HasFatalFailure())
          return;
      }
    }
    // Both rounds end empty, so clear gets a value to remove.
    values.push_back(text(1));
    values.clear();
    EXPECT_TRUE(values.empty()) << c.name;
  }
}

}
