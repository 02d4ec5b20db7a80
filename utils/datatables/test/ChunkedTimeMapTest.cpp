/*
 * Checks the chunked map against a std::map that takes the same insertions and erasures and so
 * serves as the reference. The times arrive ascending, descending and shuffled, because the
 * arrival order decides where chunks fill up and split. After the changes both maps must hold the
 * same pairs when walked forwards and backwards, and their bounds must agree. Empty, cleared and
 * copied maps are checked on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "utils/datatables/ChunkedTimeMap.h"

namespace
{

using Entries = std::vector<std::pair<double, unsigned long>>;

/// The entries from begin to end, and from end back to begin, each as (time, index) pairs.
std::pair<Entries, Entries> walkBothWays(ChunkedTimeMap& map)
{
  Entries forwards(map.begin(), map.end());
  Entries backwards;
  // The end position holds no entry, so the step back comes before the read. With an empty map the
  // loop body never runs.
  for (auto position = map.end(); position != map.begin();)
  {
    --position;
    backwards.push_back(*position);
  }
  std::reverse(backwards.begin(), backwards.end());
  return {forwards, backwards};
}

/// Adds the times in the given order, as the index does: at the lower bound, with the arrival count as index.
void addInOrder(ChunkedTimeMap& map, std::map<double, unsigned long>& expected, const std::vector<double>& times)
{
  for (const double time : times)
  {
    // The size is read before the reference grows, so both maps store the same index: 0 for the
    // first time, 1 for the second.
    const auto added = map.insert(map.lower_bound(time), {time, expected.size()});
    ASSERT_EQ(time, added->first);
    expected.emplace(time, expected.size());
  }
}

struct Order
{
  std::string name;
  std::vector<double> times;
};

std::vector<Order> orders()
{
  // Seven entries beyond five chunks' worth, so the count is no multiple of the chunk size. The
  // times are multiples of 0.5, which a double holds exactly, so they can be compared with ==.
  const size_t count = 5 * ChunkedTimeMap::CHUNK + 7;
  std::vector<double> ascending;
  for (size_t i = 0; i < count; ++i)
    ascending.push_back(0.5 * static_cast<double>(i));
  std::vector<double> descending(ascending.rbegin(), ascending.rend());
  std::vector<double> shuffled = ascending;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  return {{"ascending", ascending}, {"descending", descending}, {"shuffled", shuffled}};
}

TEST(ChunkedTimeMap, KeepsEveryEntryInTimeOrderAcrossChunks)
{
  for (const Order& order : orders())
  {
    SCOPED_TRACE(order.name);
    ChunkedTimeMap map;
    std::map<double, unsigned long> expected;
    addInOrder(map, expected, order.times);
    const Entries reference(expected.begin(), expected.end());
    EXPECT_EQ(reference.size(), map.size());
    const auto walked = walkBothWays(map);
    EXPECT_EQ(reference, walked.first);
    EXPECT_EQ(reference, walked.second);
    for (const double time : {-1.0, 0.0, 0.25, 64.0, 64.1, 643.5, 1000.0})
    {
      const auto lower = map.lower_bound(time);
      const auto expectedLower = expected.lower_bound(time);
      // Whether the bound is the end is settled first, since an end position must not be read. A
      // mismatch stops the test here.
      ASSERT_EQ(expectedLower == expected.end(), lower == map.end()) << time;
      if (lower != map.end())
      {
        EXPECT_EQ(expectedLower->first, lower->first) << time;
        EXPECT_EQ(expectedLower->second, lower->second) << time;
      }
      const auto upper = map.upper_bound(time);
      const auto expectedUpper = expected.upper_bound(time);
      ASSERT_EQ(expectedUpper == expected.end(), upper == map.end()) << time;
      if (upper != map.end())
      {
        EXPECT_EQ(expectedUpper->first, upper->first) << time;
        EXPECT_EQ(expectedUpper->second, upper->second) << time;
      }
    }
  }
}

TEST(ChunkedTimeMap, ErasingEntriesAndWholeChunksKeepsTheRest)
{
  for (const Order& order : orders())
  {
    SCOPED_TRACE(order.name);
    ChunkedTimeMap map;
    std::map<double, unsigned long> expected;
    addInOrder(map, expected, order.times);
    // Every other time of the first half, then the whole first chunk's span and the last entry.
    std::vector<double> erased;
    for (size_t i = 0; i < order.times.size() / 2; i += 2)
      erased.push_back(0.5 * static_cast<double>(i));
    // Together with the even indexes above, this removes each index from 0 to CHUNK. With a CHUNK
    // of 4 there would be 27 entries: the first loop takes 0, 2, 4 up to 12, this one 1 and 3, so
    // 0 to 4 are gone.
    for (size_t i = 1; i <= ChunkedTimeMap::CHUNK; i += 2)
      erased.push_back(0.5 * static_cast<double>(i));
    erased.push_back(0.5 * static_cast<double>(order.times.size() - 1));
    for (const double time : erased)
    {
      const auto position = map.lower_bound(time);
      // For a missing time lower_bound gives the next later entry, and erasing that would remove
      // the wrong one.
      ASSERT_TRUE(position != map.end() && position->first == time) << time;
      map.erase(position);
      expected.erase(time);
    }
    const Entries reference(expected.begin(), expected.end());
    EXPECT_EQ(reference.size(), map.size());
    const auto walked = walkBothWays(map);
    EXPECT_EQ(reference, walked.first);
    EXPECT_EQ(reference, walked.second);
    addInOrder(map, expected, erased);
    EXPECT_EQ(Entries(expected.begin(), expected.end()), walkBothWays(map).first);
  }
}

TEST(ChunkedTimeMap, EmptyAndClearedMapsHaveNoEntries)
{
  ChunkedTimeMap map;
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.begin() == map.end());
  EXPECT_TRUE(map.lower_bound(1.0) == map.end());
  map.insert(map.end(), {1.0, 0});
  // Copied before the clear, so the last check holds only if the copy has entries of its own.
  ChunkedTimeMap copy = map;
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.begin() == map.end());
  EXPECT_TRUE(map.upper_bound(0.0) == map.end());
  EXPECT_EQ(Entries({{1.0, 0}}), Entries(copy.begin(), copy.end()));
}

}
