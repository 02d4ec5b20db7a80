/*
 * Runs the same tests on both forms of the double-buffered time index, one based on a deque and
 * one on a map, which must behave alike. New times go into bin 1; swapBins() makes bin 1 the new
 * bin 0, drops what bin 0 held before and begins an empty bin 1. A row is therefore known by its
 * bin and its index there, while iteration merges both bins in time order. The helpers dbIter()
 * and walk() make bin and index visible to the checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "utils/datatables/TimeIndexDBContainer.h"

namespace
{

// An empty fixture: each test builds its own index of the form under test, so no rows carry over.
template <class Index>
class TimeIndexDBContainerTest : public testing::Test
{
};

using Forms = testing::Types<TimeIndexDBDeque, TimeIndexDBMap>;
TYPED_TEST_SUITE(TimeIndexDBContainerTest, Forms);

// Gives the form's own iterator behind a row, for its bin and index. The result is null for a row
// without an iterator or from the other form, so it may be dereferenced only for rows of the same
// form.
template <class Index>
const typename Index::Iter* dbIter(const SubTableRowIter& row)
{
  return dynamic_cast<const typename Index::Iter*>(row.iter());
}

/// (time, bin, index) of each row from begin on.
template <class Index>
std::vector<std::vector<double>> walk(const Index& index)
{
  std::vector<std::vector<double>> rows;
  for (SubTableRowIter row = index.begin(); row.isValid(); ++row)
  {
    const auto* iter = dbIter<Index>(row);
    rows.push_back({row.getTime(), static_cast<double>(iter->getBin()), static_cast<double>(iter->getIndex())});
  }
  return rows;
}

TYPED_TEST(TimeIndexDBContainerTest, EmptyIndexHasNoRows)
{
  TypeParam index;
  EXPECT_TRUE(index.begin() == index.end());
  // Bin 3 marks an iterator that stands on no row; real rows are in bin 0 or 1.
  EXPECT_EQ(3, dbIter<TypeParam>(index.begin())->getBin());
  SubTableRowIter row;
  EXPECT_FALSE(index.findTime(1.0, row));
  EXPECT_FALSE(index.findTimeAtOrBeforeGivenTime(1.0, row));
  EXPECT_EQ(0u, index.size());
  EXPECT_EQ(0u, index.size(0));
  EXPECT_TRUE(index.empty());
}

TYPED_TEST(TimeIndexDBContainerTest, IndicesFollowArrivalAndOrderFollowsTime)
{
  TypeParam index;
  SubTableRowIter row;
  EXPECT_TRUE(index.findOrAddTime(5.0, row));
  EXPECT_TRUE(index.findOrAddTime(3.0, row));
  // The index counts arrivals, so 3.0 gets 1 although it sorts before 5.0. Existing rows keep
  // their index when an earlier time comes in, and values stored by index need not move.
  EXPECT_EQ(1u, dbIter<TypeParam>(row)->getIndex());
  EXPECT_TRUE(index.findOrAddTime(4.0, row));
  // Adding a time that is already there answers false and sets the row to the existing entry,
  // index 2.
  EXPECT_FALSE(index.findOrAddTime(4.0, row));
  EXPECT_EQ(2u, dbIter<TypeParam>(row)->getIndex());
  EXPECT_EQ((std::vector<std::vector<double>>{{3, 1, 1}, {4, 1, 2}, {5, 1, 0}}), walk(index));
  SubTableRowIter last = index.end();
  --last;
  EXPECT_EQ(5.0, last.getTime());
}

TYPED_TEST(TimeIndexDBContainerTest, BoundsAndSearchesOverBothBins)
{
  TypeParam index;
  SubTableRowIter row;
  for (double t : {1.0, 4.0})
    index.findOrAddTime(t, row);
  // 1.0 and 4.0 are in bin 0 from here on, and the next times begin at index 0 in bin 1, so the
  // same index occurs once in each bin.
  index.swapBins();
  for (double t : {2.0, 3.0, 6.0})
    index.findOrAddTime(t, row);
  // 4.0 is found in bin 0 and not added to bin 1 again: times are unique over both bins together.
  EXPECT_FALSE(index.findOrAddTime(4.0, row));
  EXPECT_EQ(0, dbIter<TypeParam>(row)->getBin());
  EXPECT_EQ(3u, index.size(1));
  EXPECT_EQ((std::vector<std::vector<double>>{{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}, {6, 1, 2}}), walk(index));
  // The next time after 3.0 is in the other bin; a search of one bin alone would give 6.0.
  index.upperBound(3.0, row);
  EXPECT_EQ(4.0, row.getTime());
  index.upperBound(4.0, row);
  EXPECT_EQ(6.0, row.getTime());
  index.lowerBound(3.5, row);
  EXPECT_EQ(4.0, row.getTime());
  index.lowerBound(7.0, row);
  EXPECT_FALSE(row.isValid());
  EXPECT_EQ(3, dbIter<TypeParam>(row)->getBin());
  EXPECT_TRUE(index.findTimeAtOrBeforeGivenTime(5.0, row));
  EXPECT_EQ(4.0, row.getTime());
  // The search ended on 4.0 in bin 0, and the step must reach 6.0 in bin 1. It works only if the
  // search also left the right position in the bin it did not choose.
  ++row;
  EXPECT_EQ(6.0, row.getTime());
  EXPECT_FALSE(index.findTimeAtOrBeforeGivenTime(0.5, row));
  EXPECT_EQ(3, dbIter<TypeParam>(row)->getBin());
  EXPECT_TRUE(index.findTimeAtOrBeforeGivenTime(100.0, row));
  EXPECT_EQ(6.0, row.getTime());
  EXPECT_TRUE(index.findTime(2.0, row));
  EXPECT_EQ(1, dbIter<TypeParam>(row)->getBin());
}

TYPED_TEST(TimeIndexDBContainerTest, SteppingBackwardsVisitsEveryRowAndStopsBeforeTheFirst)
{
  TypeParam index;
  SubTableRowIter row;
  // With 1, 4, 5 in one bin and 2, 3, 6 in the other, the walk back has to change bins several
  // times.
  for (double t : {1.0, 4.0, 5.0})
    index.findOrAddTime(t, row);
  index.swapBins();
  for (double t : {2.0, 3.0, 6.0})
    index.findOrAddTime(t, row);
  std::vector<double> times;
  SubTableRowIter step = index.end();
  for (--step; step.isValid(); --step)
    times.push_back(step.getTime());
  EXPECT_EQ((std::vector<double>{6, 5, 4, 3, 2, 1}), times);
  // A step back from the first row leaves the rows and does not wrap to the end, which is why the
  // loop above finishes.
  EXPECT_EQ(3, dbIter<TypeParam>(step)->getBin());
  ++step;
  --step;
  EXPECT_EQ(3, dbIter<TypeParam>(step)->getBin());
  EXPECT_EQ(-1.0, step.getTime());
  // Off the rows the time is -1.0 and the index the largest 64-bit value, which no real row can
  // have.
  EXPECT_EQ(18446744073709551615ul, dbIter<TypeParam>(step)->getIndex());
}

TYPED_TEST(TimeIndexDBContainerTest, InvalidIteratorsOrderAfterValidOnes)
{
  TypeParam index;
  SubTableRowIter row;
  index.findOrAddTime(2.0, row);
  SubTableRowIter invalid = index.begin();
  --invalid;
  // The position before the first row orders before it and the end orders after it, yet the two
  // are equal to each other below. Equality says only that neither is on a row; the order still
  // tells the sides apart.
  EXPECT_TRUE(invalid < row);
  EXPECT_TRUE(row < index.end());
  EXPECT_FALSE(index.end() < index.end());
  EXPECT_TRUE(index.end() == invalid);
}

TYPED_TEST(TimeIndexDBContainerTest, BinsOtherThanZeroAndOneHoldNothing)
{
  TypeParam index;
  SubTableRowIter row;
  index.findOrAddTime(1.0, row);
  EXPECT_EQ(0u, index.size(2));
  EXPECT_EQ(0u, index.size(-1));
  EXPECT_EQ(1u, index.size(1));
  const auto* iter = dbIter<TypeParam>(row);
  // For a number that is no bin, getIter() gives the end of the buffer that holds bin 1.
  // bufferOfBin() is needed because a bin number is not itself the buffer's number.
  EXPECT_TRUE(iter->getIter(3) == index.buffer(index.bufferOfBin(1)).end());
  EXPECT_TRUE(iter->getIter(1) == index.buffer(index.bufferOfBin(1)).begin());
}

TYPED_TEST(TimeIndexDBContainerTest, LimitSettersKeepTheirBounds)
{
  TypeParam index;
  index.setLimitNumPoints(0);
  EXPECT_EQ(1u, index.limitNumPoints());
  index.setLimitSeconds(0.5);
  EXPECT_EQ(1.0, index.limitSeconds());
  // Before a window is started there is no swap time, which reads as -1.0.
  EXPECT_EQ(-1.0, index.nextSwapTime());
  index.startWindow(10.0);
  // A new limit also moves a window already running: it began at 10.0, so the next swap is due at
  // 10 + 5 = 15.
  index.setLimitSeconds(5.0);
  EXPECT_EQ(15.0, index.nextSwapTime());
}

TYPED_TEST(TimeIndexDBContainerTest, SwapDropsTheOldRowsAndRestartsIndices)
{
  TypeParam index;
  SubTableRowIter row;
  index.findOrAddTime(1.0, row);
  index.swapBins();
  index.findOrAddTime(2.0, row);
  index.findOrAddTime(3.0, row);
  // The second swap drops 1.0, which had been in bin 0, and moves 2.0 and 3.0 there. A row thus
  // outlives one swap but not two.
  index.swapBins();
  EXPECT_FALSE(index.findTime(1.0, row));
  EXPECT_TRUE(index.findTime(3.0, row));
  EXPECT_EQ(0, dbIter<TypeParam>(row)->getBin());
  EXPECT_TRUE(index.findOrAddTime(4.0, row));
  // Bin 1 is empty after the swap, so its indices begin at 0 again.
  EXPECT_EQ(0u, dbIter<TypeParam>(row)->getIndex());
  std::unique_ptr<SubTableTimeContainer> copy(index.createCopy());
  EXPECT_EQ(3u, copy->size());
  index.flush();
  EXPECT_TRUE(index.empty());
  // The copy has rows of its own: 2.0, 3.0 and 4.0 stay in it after the flush.
  EXPECT_EQ(3u, copy->size());
}

TYPED_TEST(TimeIndexDBContainerTest, EraseRangeIsRefusedWithAMessage)
{
  TypeParam index;
  SubTableRowIter row;
  index.findOrAddTime(1.0, row);
  // The capture has to begin before the call; fetching the text ends it again.
  testing::internal::CaptureStderr();
  index.eraseRange(index.begin(), 1);
  EXPECT_EQ("ERROR:  eraseRange not implemented for double buffer time container.\n",
    testing::internal::GetCapturedStderr());
  // The refused call removes nothing; its message is the only effect.
  EXPECT_EQ(1u, index.size());
  // A handle without an iterator and the end are both ignored, so erase() needs no check by its
  // caller.
  index.erase(SubTableRowIter());
  index.erase(index.end());
  EXPECT_EQ(1u, index.size());
  index.erase(index.begin());
  EXPECT_TRUE(index.empty());
}

}
