/*
 * Checks SubTableRowIter, the handle for one row, and TimeDeque, the container of sorted, unique
 * times that hands such handles out. In a TimeDeque the index of a row is its position in time
 * order, so adding or erasing an earlier time shifts the indices after it. The tests fill a
 * container with findOrAddTime, which sets the passed row to the time found or added, and then
 * search, step and erase with these rows.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"

namespace
{

unsigned long indexOf(const TimeDeque& times, const SubTableRowIter& row)
{
  return times.getIndex(row);
}

TEST(SubTableRowIter, WithoutIteratorItIsNeitherEqualNorOrdered)
{
  SubTableRowIter a;
  SubTableRowIter b;
  // Two handles without an iterator are not even equal to each other, so comparing with an empty
  // handle tests nothing; isValid() does.
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_EQ(0.0, a.getTime());
  EXPECT_FALSE(a.isValid());
  // Stepping without an iterator does nothing in either direction.
  ++a;
  --a;
  EXPECT_EQ(nullptr, a.iter());
}

TEST(SubTableRowIter, CopiesStepOnTheirOwnAndSelfAssignmentKeepsTheIterator)
{
  TimeDeque times;
  SubTableRowIter row;
  times.findOrAddTime(1.0, row);
  times.findOrAddTime(2.0, row);
  SubTableRowIter first = times.begin();
  // The copy gets an iterator of its own: stepping it on must leave `first` at 1.0.
  SubTableRowIter copy = first;
  ++copy;
  EXPECT_EQ(1.0, first.getTime());
  EXPECT_EQ(2.0, copy.getTime());
  SubTableRowIter& same = first;
  // Assigning a handle to itself must not release its iterator before copying it.
  first = same;
  EXPECT_EQ(1.0, first.getTime());
  const SubTableRowIter before = copy++;
  EXPECT_EQ(2.0, before.getTime());
  EXPECT_TRUE(copy == times.end());
}

TEST(TimeDeque, FindOrAddKeepsTimesUniqueAndSorted)
{
  TimeDeque times;
  SubTableRowIter row;
  EXPECT_TRUE(times.findOrAddTime(5.0, row));
  EXPECT_EQ(0u, indexOf(times, row));
  EXPECT_FALSE(times.findOrAddTime(5.0, row));
  EXPECT_EQ(0u, indexOf(times, row));
  TimeDeque other;
  other.findOrAddTime(1.0, row);
  other.findOrAddTime(3.0, row);
  // 2.0 goes between 1.0 and 3.0 and takes index 1, so 3.0 moves from index 1 to 2.
  EXPECT_TRUE(other.findOrAddTime(2.0, row));
  EXPECT_EQ(1u, indexOf(other, row));
  other.findTime(3.0, row);
  EXPECT_EQ(2u, indexOf(other, row));
  EXPECT_TRUE(other.findOrAddTime(0.5, row));
  EXPECT_EQ(0u, indexOf(other, row));
}

TEST(TimeDeque, FindsAtOrBeforeAndBounds)
{
  TimeDeque times;
  SubTableRowIter row;
  times.findOrAddTime(1.0, row);
  times.findOrAddTime(2.0, row);
  SubTableRowIter found;
  EXPECT_FALSE(times.findTimeAtOrBeforeGivenTime(0.5, found));
  // A failed search leaves `found` as it was, here still without an iterator.
  EXPECT_EQ(nullptr, found.iter());
  EXPECT_TRUE(times.findTimeAtOrBeforeGivenTime(1.5, found));
  EXPECT_EQ(1.0, found.getTime());
  EXPECT_TRUE(times.findTimeAtOrBeforeGivenTime(2.0, found));
  EXPECT_EQ(2.0, found.getTime());
  EXPECT_TRUE(times.findTimeAtOrBeforeGivenTime(7.0, found));
  EXPECT_EQ(2.0, found.getTime());
  EXPECT_FALSE(TimeDeque().findTimeAtOrBeforeGivenTime(1.0, found));

  times.findOrAddTime(3.0, row);
  // The two bounds differ only when the time is present: among 1, 2 and 3 the lower bound of 2.0
  // is the row itself at index 1, the upper bound the next row at index 2.
  times.lowerBound(2.0, found);
  EXPECT_EQ(1u, indexOf(times, found));
  times.upperBound(2.0, found);
  EXPECT_EQ(2u, indexOf(times, found));
  times.lowerBound(4.0, found);
  EXPECT_TRUE(found == times.end());
  // The end has index 0, just like the first row, so the index alone does not tell whether a
  // search found something.
  EXPECT_EQ(0u, indexOf(times, found));
  SubTableRowIter untouched = times.begin();
  EXPECT_FALSE(times.findTime(2.5, untouched));
  EXPECT_EQ(1.0, untouched.getTime());
}

TEST(TimeDeque, StepsWrapBetweenTheFirstRowAndTheEnd)
{
  TimeDeque times;
  SubTableRowIter row;
  times.findOrAddTime(1.0, row);
  times.findOrAddTime(2.0, row);
  SubTableRowIter step = times.begin();
  // A step back from the first row lands on the end, and another one on the last row. A loop going
  // backwards therefore has to stop at the end, or it starts over.
  --step;
  EXPECT_TRUE(step == times.end());
  --step;
  EXPECT_EQ(2.0, step.getTime());
  SubTableRowIter end = times.end();
  // Forwards there is no such wrap: the end stays the end, and its time reads as 0.0.
  ++end;
  EXPECT_TRUE(end == times.end());
  EXPECT_EQ(0.0, end.getTime());
}

TEST(TimeDeque, IteratorsOfTwoContainersAreNeitherEqualNorOrdered)
{
  TimeDeque a;
  TimeDeque b;
  SubTableRowIter row;
  a.findOrAddTime(1.0, row);
  b.findOrAddTime(1.0, row);
  a.findOrAddTime(2.0, row);
  b.findOrAddTime(2.0, row);
  SubTableRowIter second = b.begin();
  ++second;
  EXPECT_FALSE(a.begin() == b.begin());
  // `second` has the later time, so only the different containers make this false; within `b` the
  // same comparison holds.
  EXPECT_FALSE(a.begin() < second);
  EXPECT_TRUE(b.begin() < second);
  TimeIndexDBDeque index;
  index.findOrAddTime(1.0, row);
  EXPECT_FALSE(a.begin() == index.begin());
}

TEST(TimeDeque, ErasesByIndexAndKeepsTheLimitBodies)
{
  TimeDeque times;
  SubTableRowIter row;
  for (double t : {1.0, 2.0, 3.0, 4.0})
    times.findOrAddTime(t, row);
  times.findTime(2.0, row);
  times.erase(row);
  EXPECT_EQ(3u, times.size());
  EXPECT_FALSE(times.findTime(2.0, row));
  // 1.0, 3.0 and 4.0 are left at this point, and two rows from the beginning are erased, which
  // leaves 4.0.
  times.eraseRange(times.begin(), 2);
  EXPECT_EQ(1u, times.size());
  EXPECT_EQ(4.0, times.begin().getTime());
  times.erase(SubTableRowIter());
  EXPECT_EQ(1u, times.size());
  TimeDeque longer;
  for (double t : {1.0, 2.0, 3.0})
    longer.findOrAddTime(t, row);
  // `row` now stands on 3.0 in `longer`, index 2. Rows are erased by index, and `times` has just
  // one row, so the index is out of range and nothing is erased.
  times.erase(row);
  times.eraseRange(row, 5);
  EXPECT_EQ(1u, times.size());
  EXPECT_EQ(0, times.setLimitNumPoints(0));
  EXPECT_EQ(0, times.setLimitSeconds(0.5));
  EXPECT_EQ(0, times.setLimitingEnabled(true));
  EXPECT_EQ(0, times.setLimitType(UTILS::DATA_LIMIT_SECONDS));
  // The caller owns the copy, which keeps its row when the original is flushed.
  std::unique_ptr<SubTableTimeContainer> copy(times.createCopy());
  times.flush();
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(1u, copy->size());
}

}
