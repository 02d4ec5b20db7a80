/*
 * Pins down the results, codes and error text of DataTable operations, with nearly all tests run
 * once per storage mode. The fixture gives each test a fresh table; columns are added first,
 * because rows refer to them by the ids that adding returns. Rows are then inserted through addRow
 * or built by hand where a return code or an odd cell matters. Results are read back directly,
 * through a Rows walk that notes times and column ids, or through a Recorder registered for
 * callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/test/StorageModeNames.h"

namespace
{

// The value encodes where it was written: column 1 at time 2.0 holds 2.1. Column 0 holds the time
// itself, which the read tests use to tell which row a value came from.
DataTableRowT doubleRow(double time, const std::vector<unsigned long>& columns)
{
  DataTableRowT row;
  row.time = time;
  for (unsigned long id : columns)
    row.addCell(id, new DataTableCellTyped<double>(time + id / 10.0));
  return row;
}

// Drops the return code, so tests that expect a failure call table.addRow themselves. The row is
// destroyed on return, and the table must not depend on it afterwards.
void addRow(DataTable& table, double time, const std::vector<unsigned long>& columns)
{
  const DataTableRowT row = doubleRow(time, columns);
  table.addRow(&row);
}

// Notes a row as its time and column ids, such as "2: 0 1", without values. The time is cut to an
// integer, so rows at 2.0 and 2.5 would look alike. Returning false ends the walk: with stopAfter
// 1 the first row is noted and the walk stops.
class Rows : public PerDataTableRowFunctor
{
public:
  explicit Rows(size_t stopAfter = 1000) : stopAfter_(stopAfter) {}
  bool operator()(const DataTableRowT& row) override
  {
    std::string text = std::to_string(static_cast<int>(row.time)) + ":";
    for (const auto& entry : row.cells)
      text += " " + std::to_string(entry.first);
    seen.push_back(text);
    return seen.size() < stopAfter_;
  }
  std::vector<std::string> seen;

private:
  size_t stopAfter_;
};

// One object serves three callback kinds, told apart by parameter type. The single
// callerInvalidate overrides that of all three bases, so the counter adds up over the kinds.
struct Recorder : DTAddRowCallback, DTAddColumnCallback, DTRemoveColumnCallback
{
  void operator()(const DataTableRowT* row) override { rows.push_back(row->time); }
  void operator()(DataColumn* column) override { added.push_back(column->name()); }
  void operator()(const unsigned long& id) override { removed.push_back(id); }
  void callerInvalidate() override { ++invalidated; }
  std::vector<double> rows;
  std::vector<std::string> added;
  std::vector<unsigned long> removed;
  int invalidated = 0;
};

class DataTableModes : public testing::TestWithParam<unsigned char>
{
protected:
  DataTableModes() : table(1, "T", 1, GetParam()) {}
  unsigned long add(const std::string& name)
  {
    unsigned long id = 0;
    EXPECT_EQ(0, table.addColumn(name, UTILS::VT_FLOAT64, id));
    return id;
  }
  DataTable table;
};

TEST_P(DataTableModes, ColumnsGetDenseIdsAndUniqueNames)
{
  EXPECT_EQ(0u, add("a"));
  EXPECT_EQ(1u, add("b"));
  EXPECT_EQ(2u, add("c"));
  unsigned long id = 99;
  // A name in use is refused even with another type, and id is overwritten with the existing
  // column's id, 1 instead of 99.
  EXPECT_EQ(DT_COLUMN_NAME_IN_USE, table.addColumn("b", UTILS::VT_INT8, id));
  EXPECT_EQ(1u, id);
  EXPECT_EQ(DT_COLUMN_NAME_EMPTY, table.addColumn("", UTILS::VT_INT8, id));
  EXPECT_EQ(DT_COLUMN_NAME_NOT_FOUND, table.getColumnId("B", id));
  // Removing column 1 closes the gap: "c" moves from id 2 to 1, so ids kept from before a removal
  // may point to another column or to none.
  EXPECT_EQ(0, table.removeColumn(1));
  EXPECT_EQ(0, table.getColumnId("c", id));
  EXPECT_EQ(1u, id);
  EXPECT_EQ("c", table.getColumnName(1));
  EXPECT_EQ("", table.getColumnName(2));
  EXPECT_EQ(nullptr, table.getColumn(2));
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, table.removeColumn(2));
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, table.setColumnUnitType(5, UTILS::CU_DEGREES));
  EXPECT_EQ(0, table.setColumnUnitTypes({UTILS::CU_DEGREES, UTILS::CU_METERS}));
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, table.setColumnUnitTypes({UTILS::CU_METERS, UTILS::CU_METERS, UTILS::CU_METERS}));
  // An empty list is accepted and changes nothing; column 1 keeps its meters.
  EXPECT_EQ(0, table.setColumnUnitTypes({}));
  EXPECT_EQ(UTILS::CU_METERS, table.getColumnUnitType(1));
}

TEST_P(DataTableModes, InvalidColumnTypesWriteAnErrorLine)
{
  testing::internal::CaptureStderr();
  EXPECT_EQ(UTILS::VT_UNKNOWN, table.getColumnStorageType(4));
  EXPECT_EQ(UTILS::CU_UNKNOWN, table.getColumnUnitType(4));
  EXPECT_EQ("ERROR:  Table (T) Column Id (4) is not within the valid range of columns.\n"
            "ERROR:  Table (T) Column Id (4) is not within the valid range of columns.\n",
    testing::internal::GetCapturedStderr());
  // An empty table name is printed as a single space between the parentheses.
  DataTable unnamed(1, "", 1, GetParam());
  testing::internal::CaptureStderr();
  unnamed.getColumnStorageType(0);
  EXPECT_EQ("ERROR:  Table ( ) Column Id (0) is not within the valid range of columns.\n",
    testing::internal::GetCapturedStderr());
}

TEST_P(DataTableModes, ColumnsAddedAfterRowsStartANewSubTableTogether)
{
  add("a");
  addRow(table, 1.0, {0});
  EXPECT_EQ(0u, table.getNullMaskLength());
  add("b");
  add("c");
  EXPECT_EQ(2u, table.subTables().size());
  EXPECT_EQ(1u, table.getNullMaskLength());
  // Six more columns bring the table from three to nine, and the mask length grows from 1 to 2.
  for (int i = 3; i < 9; ++i)
    add("c" + std::to_string(i));
  EXPECT_EQ(2u, table.getNullMaskLength());
}

TEST_P(DataTableModes, AnInvalidColumnIdStoresTheRestAndStillCallsBack)
{
  Recorder recorder;
  table.addCallbackAddRowPost(&recorder);
  // Registering the same row callback twice counts once: one row gives one entry in recorder.rows,
  // and a single removal below ends the calls.
  table.addCallbackAddRowPost(&recorder);
  add("a");
  const DataTableRowT row = doubleRow(1.0, {0, 99});
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, table.addRow(&row));
  EXPECT_EQ(1u, table.getNumRows());
  EXPECT_EQ(std::vector<double>{1.0}, recorder.rows);
  EXPECT_EQ(DT_INVALID_ROW, table.addRow(nullptr));
  // A row without cells is accepted and still reaches the callback, unlike the null row before it,
  // so the recorder now holds two times.
  const DataTableRowT empty;
  EXPECT_EQ(0, table.addRow(&empty));
  EXPECT_EQ(2u, recorder.rows.size());
  // The table belongs to the fixture and outlives the local recorder, so the recorder has to be
  // unregistered before the test body ends.
  table.removeCallbackAddRowPost(&recorder);
  table.addRow(&empty);
  EXPECT_EQ(2u, recorder.rows.size());
}

TEST_P(DataTableModes, ANullCellLeavesItsColumnOutAndAddsNoTimeOfItsOwn)
{
  add("a");
  add("b");
  addRow(table, 1.0, {0, 1});
  DataTableRowT row;
  row.time = 2.0;
  row.addCell(0, nullptr);
  row.addCell(1, new DataTableCellTyped<double>(5.0));
  EXPECT_EQ(DT_INVALID_CELL, table.addRow(&row));
  // With no usable cell the row leaves no trace: the walk shows no 3.0 and the greatest time stays
  // 2.0.
  DataTableRowT onlyNull;
  onlyNull.time = 3.0;
  onlyNull.addCell(0, nullptr);
  EXPECT_EQ(DT_INVALID_CELL, table.addRow(&onlyNull));
  Rows rows;
  table.forEachRow(-1.0, -1.0, &rows);
  EXPECT_EQ((std::vector<std::string>{"1: 0 1", "2: 1"}), rows.seen);
  DataTableRowT read;
  EXPECT_EQ(0, table.getRow(2.0, read));
  double value = 0.0;
  EXPECT_EQ(DT_COLUMN_NOT_IN_ROW, read.getCell(0, value));
  EXPECT_EQ(0, read.getCell(1, value));
  EXPECT_EQ(5.0, value);
  double greatest = 0.0;
  EXPECT_EQ(0, table.getGreatestTime(greatest));
  EXPECT_EQ(2.0, greatest);
}

TEST_P(DataTableModes, RowsOfTwoSubTablesMergeByTime)
{
  add("a");
  add("b");
  addRow(table, 1.0, {0, 1});
  addRow(table, 2.0, {0});
  // Brings the missing column to a time already present, so the walk must report 2.0 once with
  // both ids, not twice.
  addRow(table, 2.0, {1});
  addRow(table, 3.0, {1});
  Rows rows;
  EXPECT_EQ(0, table.forEachRow(-1.0, -1.0, &rows));
  EXPECT_EQ((std::vector<std::string>{"1: 0 1", "2: 0 1", "3: 1"}), rows.seen);
  Rows first(1);
  table.forEachRow(-1.0, -1.0, &first);
  EXPECT_EQ(1u, first.seen.size());
  EXPECT_EQ(DT_INVALID_FUNCTOR, table.forEachRow(-1.0, -1.0, nullptr));
}

TEST_P(DataTableModes, WalksExcludeTheEndTime)
{
  add("a");
  for (double t : {4.0, 5.0, 6.0})
    addRow(table, t, {0});
  Rows same;
  EXPECT_EQ(0, table.forEachRow(5.0, 5.0, &same));
  EXPECT_TRUE(same.seen.empty());
  // A reversed range still returns 0; the error line is the sole sign of it. Equal bounds, as
  // above, are merely empty and write nothing.
  Rows reversed;
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, table.forEachRow(6.0, 5.0, &reversed));
  EXPECT_EQ("ERROR:  given beginTime is > given endTime\n", testing::internal::GetCapturedStderr());
  EXPECT_TRUE(reversed.seen.empty());
  Rows bounded;
  table.forEachRow(4.0, 6.0, &bounded);
  EXPECT_EQ((std::vector<std::string>{"4: 0", "5: 0"}), bounded.seen);
}

TEST_P(DataTableModes, ReadsAtAndBeforeATime)
{
  add("a");
  addRow(table, 1.0, {0});
  addRow(table, 3.0, {0});
  DataTableRowT row;
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_STATE, table.getRow(2.0, row));
  EXPECT_EQ(0, table.getStateAtOrBeforeTime(2.0, row));
  // The state carries the requested time 2.0, although its value comes from the row at 1.0.
  EXPECT_EQ(2.0, row.time);
  double value = 0.0;
  row.getCell(0, value);
  EXPECT_EQ(1.0, value);
  std::map<unsigned long, SubTableRowIter> rows;
  DataTableRowT exact;
  EXPECT_EQ(0, table.getRow(3.0, exact, &rows));
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(3.0, rows[0].getTime());
  SubTableRowIter found;
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_STATE, table.getIteratorAtOrBeforeTime(0, 0.5, found));
  EXPECT_EQ(0, table.getIteratorAtOrBeforeTime(0, 2.0, found));
  EXPECT_EQ(1.0, found.getTime());
  EXPECT_EQ(DT_COLUMN_INDEX_NOT_FOUND, table.getIteratorAtOrBeforeTime(3, 2.0, found));
  // Time 2.0 lies halfway between the values 1.0 at 1.0 and 3.0 at 3.0, which gives 2.0; the read
  // at or before that time gave 1.0.
  EXPECT_EQ(0, table.getCellValueInterpolated(0, 2.0, value, nullptr));
  EXPECT_EQ(2.0, value);
  EXPECT_EQ(2u, table.getColumnNumRows(0));
  EXPECT_EQ(0u, table.getColumnNumRows(9));
}

TEST_P(DataTableModes, ReadsInAnyOrderFindTheRowAtOrBeforeTheirTime)
{
  // Reads that advance, go back, jump and follow rows added before and between the rows read.
  add("a");
  std::map<double, double> expected;
  const auto addAt = [&](double time) {
    addRow(table, time, {0});
    expected[time] = time;
  };
  for (int i = 0; i < 600; ++i)
    addAt(2.0 * i);
  // The reads go forward in half steps, then backward in steps of 1.5, then jump about, so a
  // position remembered from one read must not mislead the next.
  std::vector<double> times;
  for (double t = -1.0; t < 1201.0; t += 0.5)
    times.push_back(t);
  for (double t = 1201.0; t > -1.0; t -= 1.5)
    times.push_back(t);
  for (double t : {700.0, 3.0, 1198.0, 0.0, 1198.5, 1199.0, 2.5})
    times.push_back(t);
  const auto readAll = [&](const std::string& phase) {
    for (const double t : times)
    {
      DataTableRowT row;
      // upper_bound finds the first time after t, so the entry before it is the one at or before
      // t. If it is the first entry, nothing precedes t and the read has to fail.
      const auto at = expected.upper_bound(t);
      const int code = table.getStateAtOrBeforeTime(t, row);
      if (at == expected.begin())
      {
        EXPECT_EQ(DT_UNABLE_TO_OBTAIN_STATE, code) << phase << " " << t;
        continue;
      }
      double value = -100.0;
      ASSERT_EQ(0, code) << phase << " " << t;
      row.getCell(0, value);
      EXPECT_EQ(std::prev(at)->second, value) << phase << " " << t;
    }
  };
  readAll("first");
  // The new rows fall before the first, between others and after the last. Once -2.0 is in, the
  // read at -1.0 finds a row; 1203.0 lies beyond every time read and must change no result.
  for (double t : {-2.0, 1.0, 5.0, 601.0, 1203.0})
  {
    addAt(t);
    readAll("after adding " + std::to_string(t));
  }
}

TEST_P(DataTableModes, LeastAndGreatestTimes)
{
  double time = 0.0;
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_SUBTABLE, table.getLeastTime(time));
  add("a");
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_SUBTABLE, table.getLeastTime(time));
  // With a column but no rows the call still fails, yet it leaves infinity in the output argument.
  EXPECT_EQ(INFINITY, time);
  add("b");
  addRow(table, 2.0, {0});
  addRow(table, 5.0, {1});
  EXPECT_EQ(0, table.getLeastTime(time));
  EXPECT_EQ(2.0, time);
  EXPECT_EQ(0, table.getGreatestTime(time));
  EXPECT_EQ(5.0, time);
  EXPECT_FALSE(table.hasRowWithinTimeBounds(3.0, 4.0));  // each sub-table's span alone counts
  addRow(table, 6.0, {0});
  // The sub-table of column 0 now spans 2.0 to 6.0, which overlaps 3.0 to 4.0, so the answer is
  // true although no row lies between those times.
  EXPECT_TRUE(table.hasRowWithinTimeBounds(3.0, 4.0));
  EXPECT_EQ(DT_UNABLE_TO_OBTAIN_SUBTABLE, DataTable(1, "x", 2, GetParam()).deleteRow(1.0));
}

TEST_P(DataTableModes, ASubTableWithoutColumnsKeepsItsRowTimes)
{
  add("a");
  add("b");
  addRow(table, 1.0, {0});
  addRow(table, 2.0, {1});
  ASSERT_EQ(2u, table.subTables().size());
  // Column 1 was alone in the second sub-table. Its time 2.0 still counts as a row and is walked
  // with no cells.
  EXPECT_EQ(0, table.removeColumn(1));
  EXPECT_EQ(2u, table.getNumRows());
  Rows rows;
  table.forEachRow(-1.0, -1.0, &rows);
  EXPECT_EQ((std::vector<std::string>{"1: 0", "2:"}), rows.seen);
}

TEST_P(DataTableModes, AfterFlushTheNextColumnJoinsTheLastSubTable)
{
  add("a");
  addRow(table, 1.0, {0});
  add("b");
  table.flush();
  EXPECT_TRUE(table.empty());
  // The flush left the sub-table of "b" without rows, so "c" can join it and the count stays at 2.
  add("c");
  EXPECT_EQ(2u, table.subTables().size());
  EXPECT_EQ(table.subTables().back().get(), table.getColumn(2)->subTable());
}

TEST_P(DataTableModes, LimitSettersKeepTheirBounds)
{
  add("a");
  // Values below the minimum are raised, not refused: 0 points becomes 1 and 0.5 seconds becomes
  // 1.0. The limit is also passed on to the sub-table.
  table.setLimitNumPoints(0);
  table.setLimitSeconds(0.5);
  EXPECT_EQ(1u, table.limitNumPoints());
  EXPECT_EQ(1.0, table.limitSeconds());
  EXPECT_EQ(1u, table.subTables().front()->limitNumPoints());
}

TEST_P(DataTableModes, UpdateRefreshesTheCurrentState)
{
  add("a");
  addRow(table, 1.0, {0});
  addRow(table, 4.0, {0});
  table.update(3.0, false);
  EXPECT_EQ(3.0, table.lastUpdateTime());
  double value = 0.0;
  table.currentState().getCell(0, value);
  EXPECT_EQ(1.0, value);
  // Before the first row there is no state, and the cells of the previous update must not linger.
  table.update(0.5, false);
  EXPECT_TRUE(table.currentState().cells.empty());
}

TEST_P(DataTableModes, ACopyWithoutRowsHasTheSameColumnsInOneSubTable)
{
  add("a");
  addRow(table, 1.0, {0});
  unsigned long id = 0;
  table.addColumn("b", UTILS::VT_STRING, id, UTILS::CU_DEGREES);
  addRow(table, 2.0, {1});
  const DataTable definition(table, false);
  // The source has two sub-tables because "b" came after a row; a copy without rows has no such
  // split to keep.
  EXPECT_EQ(1u, definition.subTables().size());
  EXPECT_EQ(2u, definition.getNumberOfColumns());
  EXPECT_EQ(UTILS::VT_STRING, definition.getColumnStorageType(1));
  EXPECT_EQ(UTILS::CU_DEGREES, definition.getColumnUnitType(1));
  EXPECT_TRUE(definition.empty());
  const DataTable full(table, true);
  Rows original;
  Rows copied;
  table.forEachRow(-1.0, -1.0, &original);
  full.forEachRow(-1.0, -1.0, &copied);
  EXPECT_EQ(original.seen, copied.seen);
}

TEST_P(DataTableModes, ColumnCallbacksAndTheirEnd)
{
  // Declared outside the block so that it outlives the table, whose destructor still calls
  // callerInvalidate on it.
  Recorder recorder;
  {
    DataTable observed(1, "T", 1, GetParam());
    observed.addCallbackAddColumnPost(&recorder);
    observed.addCallbackAddColumnPost(&recorder);
    observed.addCallbackRemoveColumnPre(&recorder);
    observed.addCallbackAddRowPost(&recorder);
    observed.addCallbackAddColumnPost(nullptr);
    unsigned long id = 0;
    observed.addColumn("a", UTILS::VT_INT8, id);
    // Takes away one of the two registrations. Column "a" was therefore reported twice, and "b" is
    // reported once.
    observed.removeCallbackAddColumnPost(&recorder);
    observed.addColumn("b", UTILS::VT_INT8, id);
    observed.removeColumn(0);
  }
  EXPECT_EQ((std::vector<std::string>{"a", "a", "b"}), recorder.added);
  EXPECT_EQ(std::vector<unsigned long>{0}, recorder.removed);
  // One registration of each kind is left when the table ends, which makes three calls; the null
  // callback adds none.
  EXPECT_EQ(3, recorder.invalidated);
}

TEST_P(DataTableModes, DataBytesAreTheSumOverTheSubTables)
{
  add("a");
  unsigned long id = 0;
  table.addColumn("s", UTILS::VT_STRING, id);
  DataTableRowT row;
  row.time = 1.0;
  row.addCell(0, new DataTableCellTyped<double>(1.0));
  row.addCell(1, new DataTableCellTyped<std::string>("abc"));
  table.addRow(&row);
  addRow(table, 2.0, {0});
  // The first row counts 8 for the double and 4 for "abc", one more than its characters; the
  // second row adds 8. Times are not included.
  EXPECT_EQ(8u + 4u + 8u, table.getNumberOfBytesDueToData());
  std::vector<std::unique_ptr<SubTableTimeContainer>> times;
  std::vector<std::unique_ptr<BaseColumnDataContainer>> values;
  table.flush(times, values);
  EXPECT_EQ(0u, table.getNumberOfBytesDueToData());
  EXPECT_EQ(table.subTables().size(), times.size());
}

INSTANTIATE_TEST_SUITE_P(StorageModes, DataTableModes, testing::Values(0, 1, 2), kelTest::storageModeName);

TEST(DataTable, LimitTypesHaveTheirNames)
{
  EXPECT_STREQ("None", UTILS::DATA_LIMIT_TYPE_STRINGS[UTILS::DATA_LIMIT_NONE]);
  EXPECT_STREQ("Points", UTILS::DATA_LIMIT_TYPE_STRINGS[UTILS::DATA_LIMIT_POINTS]);
  EXPECT_STREQ("Seconds", UTILS::DATA_LIMIT_TYPE_STRINGS[UTILS::DATA_LIMIT_SECONDS]);
  EXPECT_STREQ("PointsOrSeconds", UTILS::DATA_LIMIT_TYPE_STRINGS[UTILS::DATA_LIMIT_POINTS_OR_SECONDS]);
}

}
