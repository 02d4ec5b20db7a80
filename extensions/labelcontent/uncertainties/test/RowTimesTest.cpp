#include <vector>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/RowTimes.h"

namespace {

using Orvane::CustomUncertainties::DataDrawSwitch;
using Orvane::CustomUncertainties::RowTimes;
using Orvane::CustomUncertainties::dataDrawSwitches;

RowTimes listOf(const std::vector<double>& times)
{
  RowTimes list;
  for (double time : times)
    list.insert(time);
  return list;
}

TEST(RowTimesTest, FindsTheLatestRowAtOrBeforeATime)
{
  struct Case { double time; bool live; int result; double rowTime; };
  const RowTimes list = listOf({10, 20, 30});
  for (const Case& c : {Case{25, false, 0, 20}, Case{30, false, 0, 30}, Case{5, false, 1, 0}, Case{10, false, 0, 10},
         Case{99, false, 0, 30}, Case{99, true, 0, 30}, Case{5, true, 1, 0}, Case{20, true, 0, 20}})
  {
    double rowTime = -1;
    EXPECT_EQ(c.result, list.rowTimeAtOrBefore(c.time, c.live, rowTime)) << c.time << " live " << c.live;
    EXPECT_EQ(c.rowTime, rowTime) << c.time << " live " << c.live;
  }
  double rowTime = -1;
  EXPECT_EQ(1, RowTimes().rowTimeAtOrBefore(0, true, rowTime));
  EXPECT_EQ(0, rowTime);
}

TEST(RowTimesTest, KeepsLiveRowsOrderedWithoutDuplicates)
{
  RowTimes list = listOf({30, 10, 20, 20, -4});
  EXPECT_EQ((std::vector<double>{-4, 10, 20, 30}), list.times());
  list.remove(20);
  list.remove(25);
  EXPECT_EQ((std::vector<double>{-4, 10, 30}), list.times());
  list.remove(30);
  list.insert(40);
  EXPECT_EQ((std::vector<double>{-4, 10, 40}), list.times());
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(RowTimesTest, DataDrawSwitchesMergeTouchingWindows)
{
  struct Case { std::vector<double> rows; double persistence; std::vector<DataDrawSwitch> switches; };
  const std::vector<Case> cases = {
    {{0, 3, 20}, 5, {{0, true}, {8, false}, {20, true}, {25, false}}},
    {{0, 3}, 0, {{0, true}, {0, false}, {3, true}, {3, false}}},
    {{0, 3, 20}, -1, {{0, true}}},
    {{0, 5, 10}, 5, {{0, true}, {15, false}}},
    {{7}, 2, {{7, true}, {9, false}}},
    {{}, 5, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.switches, dataDrawSwitches(c.rows, c.persistence)) << c.persistence << " over " << c.rows.size() << " rows";
}

}
