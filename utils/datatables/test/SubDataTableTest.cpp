/*
 * Checks a SubDataTable, a set of columns over one shared time container, through the codes,
 * values and row counts its calls give back. The SubDataTableModes tests run once for each of
 * storage modes 0, 1 and 2 and expect the same results from all three. The plain tests after them
 * cover what depends on one mode, such as limiting, and the two interpolators, which need no
 * table. Most tests start from filled(), whose cell formula lets every expected number be worked
 * out from a time and a column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/time/Angle.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/SubDataTable.h"
#include "utils/datatables/TimeIndexDBContainer.h"
#include "utils/datatables/test/StorageModeNames.h"

namespace
{

/// A sub-table of the mode with `columns` double columns holding value = time * 10 + column at each time.
std::unique_ptr<SubDataTable> filled(unsigned char mode, int columns, const std::vector<double>& times)
{
  auto sub = std::make_unique<SubDataTable>(mode);
  for (int c = 0; c < columns; ++c)
  {
    DataColumn* column = nullptr;
    EXPECT_EQ(0, sub->addColumn("c" + std::to_string(c), c, UTILS::VT_FLOAT64, &column, UTILS::CU_UNKNOWN));
  }
  for (double t : times)
  {
    bool added = false;
    SubTableRowIter row;
    for (int c = 0; c < columns; ++c)
    {
      // Time 3 in column 1 gives 31, so a wrong row shows in the tens and a wrong column in the
      // units.
      const DataTableCellTyped<double> cell(t * 10 + c);
      // The first cell goes in by time, which finds or adds the row and sets `added` and `row`;
      // the cells after it reuse both, so column 0 has to come first.
      if (c == 0)
        EXPECT_EQ(0, sub->setCellValue(t, 0, &cell, added, row));
      else
        EXPECT_EQ(0, sub->setCellValue(added, row, c, &cell));
    }
  }
  return sub;
}

// Collects the times a column walk visits, in order, and ignores the values. Its 0 lets the walk
// go on; times pile up over several walks until the test clears them.
class ValuesSeen : public TimeValueFunctor
{
public:
  int operator()(const double& time, const double&) override
  {
    times.push_back(time);
    return 0;
  }
  std::vector<double> times;
};

class SubDataTableModes : public testing::TestWithParam<unsigned char>
{
};

TEST_P(SubDataTableModes, ColumnsJoinOnlyWhileThereAreNoRows)
{
  auto sub = filled(GetParam(), 1, {1.0});
  // This call passes a null column pointer too, yet the answer is about the rows: the check for
  // rows comes before the check of the pointer.
  EXPECT_EQ(DT_POPULATED_SUBTABLE, sub->addColumn("late", 1, UTILS::VT_INT8, nullptr, UTILS::CU_UNKNOWN));
  SubDataTable empty(GetParam());
  EXPECT_EQ(DT_INVALID_COLUMN_POINTER, empty.addColumn("a", 0, UTILS::VT_INT8, nullptr, UTILS::CU_UNKNOWN));
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, empty.removeColumn(0));
  EXPECT_EQ(nullptr, empty.removeColumn_(0));
}

TEST_P(SubDataTableModes, InterpolatesBetweenRowsAndHoldsTheLastValue)
{
  auto sub = filled(GetParam(), 1, {1.0, 3.0});
  double value = -1.0;
  // 0.5 lies before the first row at 1.0, so there is no earlier value to start from. After the
  // last row the answer differs: 9.0 succeeds below with the value of time 3.0.
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_STATE, sub->getCellValueInterpolated(0, 0.5, value, nullptr));
  EXPECT_EQ(0, sub->getCellValueInterpolated(0, 1.0, value, nullptr));
  EXPECT_EQ(10.0, value);
  // Between (1.0, 10) and (3.0, 30) the time 2.5 is three quarters of the way: 10 + 0.75 * 20 =
  // 25.
  EXPECT_EQ(0, sub->getCellValueInterpolated(0, 2.5, value, nullptr));
  EXPECT_EQ(25.0, value);
  EXPECT_EQ(0, sub->getCellValueInterpolated(0, 9.0, value, nullptr));
  EXPECT_EQ(30.0, value);
  EXPECT_EQ(DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND, sub->getCellValueInterpolated(1, 2.0, value, nullptr));
  const SubDataTable::AngleInterpolate angle;
  // Passing an interpolator takes the place of the null used above; just the result code is
  // checked here, not the value.
  EXPECT_EQ(0, sub->getCellValueInterpolated(0, 2.0, value, &angle));
}

TEST_P(SubDataTableModes, ColumnWalksIncludeBothBounds)
{
  auto sub = filled(GetParam(), 2, {1.0, 2.0, 3.0, 4.0});
  ValuesSeen seen;
  // A begin after the end is refused, while -1.0 for both bounds, as used below, walks the whole
  // column.
  EXPECT_EQ(DT_INVALID_TIME_RANGE, sub->forEachValueInColumn(0, 5.0, 3.0, &seen));
  EXPECT_EQ(DT_INVALID_FUNCTOR, sub->forEachValueInColumn(0, -1.0, -1.0, nullptr));
  EXPECT_EQ(DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND, sub->forEachValueInColumn(5, -1.0, -1.0, &seen));
  EXPECT_EQ(0, sub->forEachValueInColumn(1, -1.0, -1.0, &seen));
  EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), seen.times);
  seen.times.clear();
  // Equal bounds are a valid range and visit the row at exactly that time, which works only
  // because both ends are inclusive.
  EXPECT_EQ(0, sub->forEachValueInColumn(0, 3.0, 3.0, &seen));
  EXPECT_EQ(std::vector<double>{3}, seen.times);
  seen.times.clear();
  EXPECT_EQ(0, sub->forEachValueInColumn(0, 2.0, 3.0, &seen));
  EXPECT_EQ((std::vector<double>{2, 3}), seen.times);
  seen.times.clear();
  // A range that falls between two rows is no error: the result is 0 and the functor is not
  // called.
  EXPECT_EQ(0, sub->forEachValueInColumn(0, 2.5, 2.6, &seen));
  EXPECT_TRUE(seen.times.empty());
  TimeValueFunctor base;
  // The base functor answers 1, and the walk hands that non-zero value back as its own result.
  EXPECT_EQ(1, sub->forEachValueInColumn(0, -1.0, -1.0, &base));
}

TEST_P(SubDataTableModes, SpansAndCounts)
{
  auto sub = filled(GetParam(), 1, {0.0, 10.0});
  // No row lies between 4.0 and 6.0, yet the answer is true: the bounds are compared with the span
  // from the first row to the last, here 0.0 to 10.0, not with single rows.
  EXPECT_TRUE(sub->hasRowWithinTimeBounds(4.0, 6.0));
  EXPECT_FALSE(sub->hasRowWithinTimeBounds(11.0, 12.0));
  double begin = 0.0;
  double end = 0.0;
  EXPECT_EQ(0, sub->getColumnBeginEndTimes(0, begin, end));
  EXPECT_EQ(0.0, begin);
  EXPECT_EQ(10.0, end);
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, sub->getColumnBeginEndTimes(1, begin, end));
  EXPECT_EQ(2u, sub->getColumnNumRows(0));
  EXPECT_EQ(0u, sub->getColumnNumRows(1));
  // Deleting a time that has no row reports a code and leaves both rows in place.
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_STATE, sub->deleteRow(5.0));
  EXPECT_EQ(2u, sub->getColumnNumRows(0));
  SubDataTable empty(GetParam());
  EXPECT_FALSE(empty.hasRowWithinTimeBounds(-1.0, 100.0));
  DataColumn* column = nullptr;
  empty.addColumn("a", 0, UTILS::VT_INT8, &column, UTILS::CU_UNKNOWN);
  // The column exists here but has no rows, and the code is the same as for a missing column, so a
  // caller cannot tell the two cases apart by it.
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, empty.getColumnBeginEndTimes(0, begin, end));
  DataTableRowT row;
  EXPECT_EQ(DT_TABLE_HAS_NO_COLUMNS, SubDataTable(GetParam()).getDataRowCellValues(SubTableRowIter(), row, nullptr));
}

// The row at 2.0 gets cells in columns 0 and 1, so column 2 still has one value while the shared
// container has two times. The split moves "c2" into a table of its own with the single time 1.0,
// and every column again has one value per time.
TEST_P(SubDataTableModes, ARowReachingTwoOfThreeColumnsSplitsTheThirdOff)
{
  auto sub = filled(GetParam(), 3, {1.0});
  bool added = false;
  SubTableRowIter row;
  const DataTableCellTyped<double> cell(2.0);
  sub->setCellValue(2.0, 0, &cell, added, row);
  sub->setCellValue(added, row, 1, &cell);
  const std::unique_ptr<SubDataTable> split = sub->splitIfNeeded(row);
  ASSERT_NE(nullptr, split);
  ASSERT_EQ(1u, split->columns().size());
  EXPECT_EQ("c2", split->columns()[0]->name());
  // The moved column is numbered afresh from 0 and points to its new sub-table; its old index 2
  // would address nothing there.
  EXPECT_EQ(0u, split->columns()[0]->subTableColumnIndex());
  EXPECT_EQ(split.get(), split->columns()[0]->subTable());
  EXPECT_EQ(1u, split->timeContainer()->size());
  EXPECT_EQ(2u, sub->timeContainer()->size());
  // The two columns left both reach the row, so a second call finds nothing to split.
  EXPECT_EQ(nullptr, sub->splitIfNeeded(row));
}

// The opposite case: just column 2 has a cell at 2.0. The split table takes times 1.0 and 2.0, and
// the original gives up 2.0, which none of its two remaining columns has a value for.
TEST_P(SubDataTableModes, ARowReachingOnlyTheThirdColumnTakesItsTimeAlong)
{
  auto sub = filled(GetParam(), 3, {1.0});
  bool added = false;
  SubTableRowIter row;
  const DataTableCellTyped<double> cell(2.0);
  sub->setCellValue(2.0, 2, &cell, added, row);
  const std::unique_ptr<SubDataTable> split = sub->splitIfNeeded(row);
  ASSERT_NE(nullptr, split);
  EXPECT_EQ(2u, split->timeContainer()->size());
  EXPECT_EQ(1u, sub->timeContainer()->size());
  EXPECT_EQ(2u, sub->columns().size());
  // A sub-table without columns has nothing to split and answers null, even for a row that came
  // from another table.
  EXPECT_EQ(nullptr, SubDataTable(GetParam()).splitIfNeeded(row));
}

TEST_P(SubDataTableModes, AFailedFirstCellLeavesNoRow)
{
  auto sub = filled(GetParam(), 1, {});
  bool added = false;
  SubTableRowIter row;
  EXPECT_EQ(DT_INVALID_CELL, sub->setCellValue(1.0, 0, nullptr, added, row));
  // `added` stays true although the row was taken out again, so after a failure it does not say
  // that the row exists; the result code has to be looked at first.
  EXPECT_TRUE(added);
  EXPECT_TRUE(sub->timeContainer()->empty());
  const DataTableCellTyped<double> cell(1.0);
  // A column index that is not there must not leave a time without values behind either.
  EXPECT_EQ(DT_SUBTABLE_COLUMN_INDEX_NOT_FOUND, sub->setCellValue(1.0, 4, &cell, added, row));
  EXPECT_TRUE(sub->timeContainer()->empty());
}

TEST_P(SubDataTableModes, LimitSettingsKeepTheirBounds)
{
  SubDataTable sub(GetParam());
  // Limits below the minimum are raised, not refused: 0 points become 1 and 0.25 seconds become
  // 1.0, both with result 0.
  EXPECT_EQ(0, sub.setLimitNumPoints(0));
  EXPECT_EQ(1u, sub.limitNumPoints());
  EXPECT_EQ(0, sub.setLimitSeconds(0.25));
  EXPECT_EQ(1.0, sub.limitSeconds());
  // The time of the call is remembered even though the table has no rows.
  sub.limitData(5.0);
  EXPECT_EQ(5.0, sub.lastLimitTime());
}

TEST_P(SubDataTableModes, DeletingARowKeepsTheOtherRowsValues)
{
  // The times arrive out of order on purpose: where values are stored by arrival, the deleted 3.0
  // sits in the middle, and the values of the other rows must still be found under their own
  // times.
  auto sub = filled(GetParam(), 2, {5.0, 1.0, 3.0, 2.0});
  EXPECT_EQ(0, sub->deleteRow(3.0));
  std::vector<double> values;
  for (SubTableRowIter row = sub->begin(); row.isValid(); ++row)
  {
    DataTableRowT cells;
    EXPECT_EQ(0, sub->getDataRowCellValues(row, cells, nullptr));
    double value = 0.0;
    cells.getCell(1, value);
    values.push_back(value);
  }
  EXPECT_EQ((std::vector<double>{11, 21, 51}), values);
  // Three rows in two columns of 8-byte doubles make 3 * 2 * 8 = 48; the times are not counted.
  EXPECT_EQ(48u, sub->getNumberOfBytesDueToData());
}

// The flush gives its caller one time container and one value container per column. The sub-table
// goes on with an empty time container and can be used further.
TEST_P(SubDataTableModes, FlushWithVectorsHandsOverTheData)
{
  auto sub = filled(GetParam(), 2, {1.0, 2.0});
  std::vector<std::unique_ptr<SubTableTimeContainer>> times;
  std::vector<std::unique_ptr<BaseColumnDataContainer>> values;
  sub->flush(times, values);
  ASSERT_EQ(1u, times.size());
  ASSERT_EQ(2u, values.size());
  EXPECT_EQ(2u, times[0]->size());
  EXPECT_EQ(2u, values[1]->size());
  EXPECT_TRUE(sub->timeContainer()->empty());
  EXPECT_EQ(0u, sub->getNumberOfBytesDueToData());
}

// The values double as indices into the three names of storageModeName, so a further mode needs a
// name there first.
INSTANTIATE_TEST_SUITE_P(StorageModes, SubDataTableModes, testing::Values(0, 1, 2), kelTest::storageModeName);

TEST(SubDataTable, AnUnknownStorageModeBecomesTheDequeIndexedMode)
{
  SubDataTable sub(7);
  EXPECT_EQ(1, sub.storageMode());
  EXPECT_NE(nullptr, dynamic_cast<const TimeIndexDBDeque*>(sub.timeContainer()));
  DataColumn* column = nullptr;
  sub.addColumn("a", 0, UTILS::VT_INT8, &column, UTILS::CU_UNKNOWN);
  // The column takes the corrected mode 1, not the 7 that was asked for; table and columns have to
  // agree on how rows are indexed.
  EXPECT_EQ(1, column->storageMode());
}

TEST(SubDataTable, LinearInterpolationNeverExtrapolates)
{
  const SubDataTable::LinearInterpolate linear;
  // The arguments are the column, the low and high value, then the low time, the wanted time and
  // the high time: 0 + 100 * 2.5 / 10 = 25.
  EXPECT_EQ(25.0, linear.interpolate(nullptr, 0.0, 100.0, 0.0, 2.5, 10.0));
  EXPECT_EQ(0.0, linear.interpolate(nullptr, 0.0, 100.0, 0.0, -1.0, 10.0));
  EXPECT_EQ(100.0, linear.interpolate(nullptr, 0.0, 100.0, 0.0, 12.0, 10.0));
  // The times may also run downwards. From 0 at time 10 to 100 at time 0, the time 2.5 is three
  // quarters of the way, so 75; -1.0 lies past the far end and gives 100.
  EXPECT_EQ(75.0, linear.interpolate(nullptr, 0.0, 100.0, 10.0, 2.5, 0.0));
  EXPECT_EQ(100.0, linear.interpolate(nullptr, 0.0, 100.0, 10.0, -1.0, 0.0));
}

TEST(SubDataTable, AngleInterpolationGoesTheShortWayInTheColumnsUnit)
{
  const SubDataTable::AngleInterpolate angle;
  // Without a column the values count as radians. From 350 to 10 degrees the short way is +20, so
  // halfway is 360 degrees, which must come back as 0 and not as a full turn.
  EXPECT_NEAR(0.0, angle.interpolate(nullptr, 350 * kelCore::DEG2RAD, 10 * kelCore::DEG2RAD, 0.0, 0.5, 1.0), 1e-12);
  DataColumn degrees(0, "heading", 0, 0, UTILS::VT_FLOAT64);
  degrees.setUnitType(UTILS::CU_DEGREES);
  // In a column of degrees the same turn is worked out in degrees: 350 + 0.25 * 20 = 355.
  EXPECT_NEAR(355.0, angle.interpolate(&degrees, 350.0, 10.0, 0.0, 0.25, 1.0), 1e-9);
  DataColumn meters(0, "range", 0, 0, UTILS::VT_FLOAT64);
  meters.setUnitType(UTILS::CU_METERS);
  // A unit that is no angle leaves the numbers unconverted: halfway from 0.2 to 0.7 is 0.45.
  EXPECT_NEAR(0.45, angle.interpolate(&meters, 0.2, 0.7, 0.0, 1.0, 2.0), 1e-15);
}

TEST(SubDataTable, SequentialSecondsLimitKeepsARowAtTheCut)
{
  auto sub = filled(0, 1, {1.0, 2.0, 3.0, 4.0});
  sub->setLimitingEnabled(true);
  sub->setLimitType(UTILS::DATA_LIMIT_SECONDS);
  sub->setLimitSeconds(2.0);
  sub->limitData(4.0);
  // The cut is 4.0 - 2.0 = 2.0, and the row exactly there stays; the rows 2.0, 3.0 and 4.0 remain,
  // and the column shrinks along with the times.
  EXPECT_EQ(2.0, sub->begin().getTime());
  EXPECT_EQ(3u, sub->timeContainer()->size());
  EXPECT_EQ(3u, sub->columns()[0]->getSize());
  // Now the cut is 98.0 and every row is older. No last row is kept back, so the table ends up
  // empty.
  sub->limitData(100.0);
  EXPECT_TRUE(sub->timeContainer()->empty());
}

TEST(SubDataTable, DoubleBufferedLimitIgnoresTimesNotAfterZero)
{
  auto sub = filled(1, 1, {1.0, 2.0, 3.0});
  sub->setLimitingEnabled(true);
  sub->setLimitNumPoints(1);
  sub->limitData(0.0);
  sub->limitData(-5.0);
  EXPECT_EQ(3u, sub->timeContainer()->size());
  // The first call with a time above zero drops nothing yet, although three rows exceed the limit
  // of one point.
  sub->limitData(1.0);
  EXPECT_EQ(3u, sub->timeContainer()->size());
  for (double t : {4.0, 5.0})
  {
    bool added = false;
    SubTableRowIter row;
    const DataTableCellTyped<double> cell(t);
    sub->setCellValue(t, 0, &cell, added, row);
  }
  // This second call drops the rows 1.0 to 3.0 together and keeps 4.0 and 5.0, added since the
  // first call. Two rows remain under a limit of one point, so in this mode the limit is no exact
  // count; 2 * 8 bytes make the 16.
  sub->limitData(2.0);
  EXPECT_EQ(2u, sub->timeContainer()->size());
  EXPECT_EQ(4.0, sub->begin().getTime());
  EXPECT_EQ(16u, sub->getNumberOfBytesDueToData());
}

}
