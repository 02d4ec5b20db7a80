/*
 * Checks how a data table numbers its columns, stores rows, walks them by time and reports
 * changes. The fixture has a DataTableManager create an empty table, and the tests then add
 * columns before rows, since a value for an unknown column id is refused. Small visitors and an
 * observer turn what the table hands out into text, so that order, stored type and value can be
 * compared in one vector. Several tests change or delete the table in the middle of a walk or
 * while an iterator is held, and expect the values taken at the start. The last test works on a
 * row alone, without a table.
 */
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"

namespace {

using kelData::ColumnId;
using kelData::DataTable;
using kelData::TableColumn;
using kelData::TableRow;
using kelData::TableStatus;
using kelData::TableValue;

/// Collects the rows of a walk as (time, text of column 0); stops after `limit` rows.
class RowCollector : public DataTable::RowVisitor
{
public:
  // The limit is compared after a row is stored, so RowCollector(2) ends with exactly two rows,
  // and a limit of 0 would still collect one.
  explicit RowCollector(size_t limit = SIZE_MAX) : limit_(limit) {}

  // Stores the row first, then runs onVisit, then answers whether to go on: 1 continues the walk
  // and 0 ends it. The callback may change or even delete the table, so nothing here touches the
  // table afterwards.
  int visit(const TableRow& row) override
  {
    std::string text;
    // Reading into a string converts numbers too, so the collector works for a column 0 of another
    // type. The status is ignored: a row without column 0 is still recorded, by its time.
    row.value(0, text);
    rows.emplace_back(row.time(), text);
    if (onVisit)
      onVisit(row);
    return rows.size() < limit_ ? 1 : 0;
  }

  std::vector<std::pair<double, std::string>> rows;
  // Optional hook that lets a test act on the table while the walk is under way; an empty function
  // is skipped.
  std::function<void(const TableRow&)> onVisit;

private:
  size_t limit_;
};

/// Records the notifications of a table as text lines.
class RecordingTableObserver : public DataTable::TableObserver
{
public:
  // Events are kept as text, which lets a test compare the whole sequence, including the order
  // between rows and columns, in a single expectation.
  void onAddColumn(DataTable*, TableColumn* column) override { events.push_back("add column " + column->columnName()); }
  void onAddRow(DataTable*, const TableRow& row) override
  {
    // The row passed here holds the values as stored, after conversion to the column type: 999
    // added to a uint8 column is recorded as "add row 255".
    std::string text;
    row.value(0, text);
    events.push_back("add row " + text);
  }
  // Called before the column goes, so its name can still be read.
  void onPreRemoveColumn(DataTable*, TableColumn* column) override { events.push_back("remove column " + column->columnName()); }
  // A removed row is told by its time alone. The cast drops the fraction to keep the text short,
  // so tests that compare these lines use whole times.
  void onPreRemoveRow(DataTable*, double time) override { events.push_back("remove row " + std::to_string(static_cast<int>(time))); }

  std::vector<std::string> events;
};

/// Records every cell of a row as "column:type:text".
class RecordingCellVisitor : public TableRow::CellVisitor
{
public:
  // One overload per cell type, listed in the order of the indices that TableValue gives them,
  // from 0 for uint8_t to 10 for std::string. The type printed in the text therefore shows which
  // overload was called.
  void visit(ColumnId c, uint8_t v) override { add_(c, v); }
  void visit(ColumnId c, int8_t v) override { add_(c, v); }
  void visit(ColumnId c, uint16_t v) override { add_(c, v); }
  void visit(ColumnId c, int16_t v) override { add_(c, v); }
  void visit(ColumnId c, uint32_t v) override { add_(c, v); }
  void visit(ColumnId c, int32_t v) override { add_(c, v); }
  void visit(ColumnId c, uint64_t v) override { add_(c, v); }
  void visit(ColumnId c, int64_t v) override { add_(c, v); }
  void visit(ColumnId c, float v) override { add_(c, v); }
  void visit(ColumnId c, double v) override { add_(c, v); }
  void visit(ColumnId c, const std::string& v) override { add_(c, v); }

  std::vector<std::string> cells;

private:
  // Formats a cell of any type. T is the exact type of the overload that was called, so a uint64_t
  // 9 in column 1 becomes "1:6:9" and a float 1.5 in column 2 becomes "2:8:1.5".
  template <class T>
  void add_(ColumnId column, const T& value)
  {
    // The assignment selects the alternative of type T, whose index is printed below; converting
    // to a common number type first would lose the type under test.
    const TableValue held = value;
    std::string text;
    kelData::readTableValue(held, text);
    cells.push_back(std::to_string(column) + ":" + std::to_string(held.index()) + ":" + text);
  }
};

// Gives each test its own manager with one table that has no columns yet. The tests reach the
// table through table_ and delete it through manager_.
class DataTableTest : public ::testing::Test
{
protected:
  DataTableTest()
  {
    manager_.addTable(7, "Table", &table_);
  }

  /// Adds a row with one value in column 0.
  void addRow(double time, TableValue value)
  {
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
    // calling test runs on with the failure recorded.
    TableRow row(time);
    row.setValue(0, std::move(value));
    ASSERT_TRUE(table_->addRow(row).isSuccess());
  }

  kelData::DataTableManager manager_;
  // Set by addTable in the constructor body. The manager deletes the table behind it, so the
  // pointer must not be used after deleteTable.
  DataTable* table_ = nullptr;
};

TEST_F(DataTableTest, NumbersColumnsInAddingOrder)
{
  const char* names[] = {"Color1", "Stipple1", "LineWidth"};
  for (size_t i = 0; i < 3; ++i)
  {
    // Reset in each round, so a pointer left from the round before cannot pass the null check.
    TableColumn* column = nullptr;
    ASSERT_TRUE(table_->addColumn(names[i], kelData::VT_UINT32, 5, &column).isSuccess());
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(static_cast<ColumnId>(i), column->columnId());
  }
  EXPECT_EQ(3u, table_->columnCount());
  EXPECT_EQ("Stipple1", table_->column(1)->columnName());
  // With ids 0 to 2 in use, both the id just past the end and a negative id give null rather than
  // a column.
  EXPECT_EQ(nullptr, table_->column(3));
  EXPECT_EQ(nullptr, table_->column(-1));
  EXPECT_EQ(2, table_->findColumn("LineWidth")->columnId());
  EXPECT_EQ(nullptr, table_->findColumn("Flash"));

  class Names : public DataTable::ColumnVisitor
  {
  public:
    void visit(TableColumn* column) override { seen.push_back(column->columnName()); }
    std::vector<std::string> seen;
  } visitor;
  table_->acceptColumns(visitor);
  EXPECT_EQ((std::vector<std::string>{"Color1", "Stipple1", "LineWidth"}), visitor.seen);
}

TEST_F(DataTableTest, ColumnKeepsTypeAndUnit)
{
  TableColumn* column = nullptr;
  ASSERT_TRUE(table_->addColumn("Range", kelData::VT_FLOAT, 12, &column).isSuccess());
  EXPECT_EQ(kelData::VT_FLOAT, column->variableType());
  EXPECT_EQ(12, column->unitType());
  column->setUnitType(3);
  // Read back through the table to show that the setter changed the table's own column and not a
  // copy.
  EXPECT_EQ(3, table_->column(0)->unitType());
}

TEST_F(DataTableTest, RefusesDuplicateColumnNameAndUnknownType)
{
  ASSERT_TRUE(table_->addColumn("Flash", kelData::VT_UINT8, 0, nullptr).isSuccess());
  // Starts as a valid column so that the null check below proves something: a refused addColumn
  // must overwrite the caller's pointer with null.
  TableColumn* column = table_->column(0);
  TableStatus status = table_->addColumn("Flash", kelData::VT_DOUBLE, 0, &column);
  EXPECT_TRUE(status.isError());
  EXPECT_EQ("Column Flash already exists", status.what());
  EXPECT_EQ(nullptr, column);
  status = table_->addColumn("Other", static_cast<kelData::VariableType>(11), 0, &column);
  EXPECT_EQ("Invalid variable type 11", status.what());
  // Neither refusal may leave a column behind, so just the first "Flash" is counted.
  EXPECT_EQ(1u, table_->columnCount());
}

TEST_F(DataTableTest, StoresRowValuesAsColumnTypes)
{
  table_->addColumn("LineWidth", kelData::VT_UINT8, 0, nullptr);
  table_->addColumn("Range", kelData::VT_DOUBLE, 0, nullptr);
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  // The cells are set out of column order and in types other than those of their columns. The row
  // keeps them as given; the conversion happens when the table stores it.
  TableRow row;
  row.setTime(4.0);
  row.setValue(2, 2.5);
  // 300 does not fit a uint8 column and is held at the largest value, 255, instead of wrapping
  // round to 44.
  row.setValue(0, uint32_t{300});
  row.setValue(1, std::string("12"));
  row.setValue(1, 5);  // replaces the text
  ASSERT_TRUE(table_->addRow(row).isSuccess());

  class Cells : public DataTable::RowVisitor
  {
  public:
    int visit(const TableRow& stored) override
    {
      stored.accept(recorder);
      return 1;
    }
    RecordingCellVisitor recorder;
  } visitor;
  table_->acceptRows(visitor, -DBL_MAX, DBL_MAX);
  // Read as column:type:text. Column 1 shows the double 5 from the second setValue, and column 2
  // shows 2.5 turned into text.
  EXPECT_EQ((std::vector<std::string>{"0:0:255", "1:9:5", "2:10:2.5"}), visitor.recorder.cells);
}

TEST_F(DataTableTest, RefusesRowsThatCannotBeStoredAndStoresNothingOfThem)
{
  table_->addColumn("Count", kelData::VT_INT32, 0, nullptr);
  table_->addColumn("Range", kelData::VT_DOUBLE, 0, nullptr);
  struct Case
  {
    double time;
    std::vector<std::pair<ColumnId, TableValue>> cells;
    std::string what;
  };
  // Where several cells are given, the first is valid and a later one fails. A table that stored
  // cells as it checked them would leave the value 1 in column 0, which the checks after the loop
  // would find.
  const Case cases[] = {
    {1.0, {}, "Row has no values"},
    {std::numeric_limits<double>::quiet_NaN(), {{0, 1}}, "Row time is not a number"},
    {1.0, {{0, 1}, {5, 2}}, "No column with id 5"},
    {1.0, {{0, 1}, {1, std::string("far")}}, "Column Range: Text is not a number"},
    {1.0, {{0, std::numeric_limits<double>::quiet_NaN()}}, "Column Count: NaN has no integer value"},
  };
  for (const Case& c : cases)
  {
    TableRow row(c.time);
    for (const auto& cell : c.cells)
      row.setValue(cell.first, cell.second);
    const TableStatus status = table_->addRow(row);
    EXPECT_TRUE(status.isError());
    EXPECT_EQ(c.what, status.what());
  }
  EXPECT_EQ(0u, table_->rowCount());
  EXPECT_TRUE(table_->column(0)->empty());
}

TEST_F(DataTableTest, WalksRowsInTimeOrderWithinInclusiveBounds)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  // Rows are added out of time order, with two at 2.0. The walk must sort by time and keep rows of
  // equal time in the order they were added, b1 before b2.
  addRow(3.0, std::string("c"));
  addRow(1.0, std::string("a"));
  addRow(2.0, std::string("b1"));
  addRow(2.0, std::string("b2"));
  struct Case
  {
    double begin;
    double end;
    std::vector<std::string> labels;
  };
  // NaN compares false with every number, so a bound of NaN has to give an empty walk, as do
  // bounds in reverse order such as 3.0 to 1.0.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
    {-DBL_MAX, DBL_MAX, {"a", "b1", "b2", "c"}},
    {2.0, 3.0, {"b1", "b2", "c"}},
    {1.0, 1.0, {"a"}},
    {1.5, 2.5, {"b1", "b2"}},
    {3.5, 10.0, {}},
    {3.0, 1.0, {}},
    {nan, 10.0, {}},
    {0.0, nan, {}},
  };
  for (const Case& c : cases)
  {
    RowCollector collector;
    table_->acceptRows(collector, c.begin, c.end);
    std::vector<std::string> labels;
    for (const auto& row : collector.rows)
      labels.push_back(row.second);
    EXPECT_EQ(c.labels, labels) << c.begin << " to " << c.end;
  }
}

TEST_F(DataTableTest, StopsWalkAtVisitReturningZero)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  for (int i = 0; i < 4; ++i)
    addRow(i, std::to_string(i));
  // Of the rows "0" to "3", the second visit returns 0, and the walk must not deliver "2".
  RowCollector collector(2);
  table_->acceptRows(collector, -DBL_MAX, DBL_MAX);
  ASSERT_EQ(2u, collector.rows.size());
  EXPECT_EQ("1", collector.rows[1].second);
}

TEST_F(DataTableTest, WalkGoesOnOverItsRowsWhileVisitorAddsRows)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  addRow(1.0, std::string("a"));
  addRow(2.0, std::string("b"));
  RowCollector collector;
  // Adds rows at 1.5 and 2.5 during the walk. Both lie within its bounds and ahead of it; if the
  // walk took up new rows, each would add another half a second later and the walk would not end
  // at two.
  collector.onVisit = [this](const TableRow& row) {
    TableRow later(row.time() + 0.5);
    later.setValue(0, std::string("added"));
    table_->addRow(later);
  };
  table_->acceptRows(collector, -DBL_MAX, DBL_MAX);
  EXPECT_EQ(2u, collector.rows.size());
  EXPECT_EQ(4u, table_->rowCount());
}

TEST_F(DataTableTest, WalkSurvivesVisitorDeletingTheTable)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  addRow(1.0, std::string("a"));
  addRow(2.0, std::string("b"));
  // Copied while the table exists, because the callback and the last check need the id after the
  // table is gone.
  const kelData::TableId id = table_->tableId();
  RowCollector collector;
  // Runs on both visits: the first deletes the table, and the second asks for an id that no longer
  // exists, whose status is ignored. The second row must still arrive.
  collector.onVisit = [this, id](const TableRow&) { manager_.deleteTable(id); };
  table_->acceptRows(collector, -DBL_MAX, DBL_MAX);
  EXPECT_EQ(2u, collector.rows.size());
  EXPECT_EQ(nullptr, manager_.getTable(id));
}

TEST_F(DataTableTest, ColumnIteratorStartsAtLastValueAtOrBeforeTime)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  table_->addColumn("Sparse", kelData::VT_UINT32, 0, nullptr);
  addRow(1.0, std::string("a"));
  addRow(2.0, std::string("b1"));
  addRow(2.0, std::string("b2"));
  addRow(3.0, std::string("c"));
  // A second row at 1.0 with a value for column 1 alone. It adds nothing to column 0, so the walks
  // below see no extra element.
  TableRow sparse(1.0);
  sparse.setValue(1, 7u);
  table_->addRow(sparse);

  struct Case
  {
    double time;
    std::vector<std::string> walk;  // what next() yields from the iterator at `time`
  };
  // The start is the last value at or before the time: 1.5 starts at "a", and 2.0 starts at "b2",
  // passing over "b1" of the same time. Before the first value, and for NaN, the iterator yields
  // nothing, not even the later values.
  const Case cases[] = {
    {0.5, {}},
    {1.0, {"a", "b1", "b2", "c"}},
    {1.5, {"a", "b1", "b2", "c"}},
    {2.0, {"b2", "c"}},
    {9.0, {"c"}},
    {std::numeric_limits<double>::quiet_NaN(), {}},
  };
  for (const Case& c : cases)
  {
    TableColumn::Iterator it = table_->column(0)->iteratorAt(c.time);
    std::vector<std::string> walk;
    while (it.hasNext())
    {
      std::string text;
      EXPECT_TRUE(it.next()->value(text).isSuccess());
      walk.push_back(text);
    }
    EXPECT_EQ(c.walk, walk) << c.time;
  }

  // A column without a value at a row's time yields its earlier value.
  TableColumn::Iterator it = table_->column(1)->iteratorAt(2.0);
  ASSERT_TRUE(it.hasNext());
  const std::shared_ptr<TableColumn::IteratorData> element = it.peekNext();
  // The element carries the time at which its value was stored, 1.0, not the 2.0 that was asked
  // for.
  EXPECT_EQ(1.0, element->time());
  double asDouble = 0.0;
  uint64_t asUnsigned = 0;
  std::string asText;
  // One stored uint32 is read as three other types; the conversion takes place on reading and
  // leaves the element as it is.
  EXPECT_TRUE(element->value(asDouble).isSuccess());
  EXPECT_TRUE(element->value(asUnsigned).isSuccess());
  EXPECT_TRUE(element->value(asText).isSuccess());
  EXPECT_EQ(7.0, asDouble);
  EXPECT_EQ(7u, asUnsigned);
  EXPECT_EQ("7", asText);
}

TEST_F(DataTableTest, ColumnIteratorKeepsItsValuesAfterChangesAndDeletion)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  addRow(1.0, std::string("a"));
  addRow(2.0, std::string("b"));
  TableColumn::Iterator it = table_->column(0)->iteratorAt(1.0);
  // The clone has a position of its own: moving `it` forward below leaves the copy standing before
  // "a".
  TableColumn::Iterator copy = it.clone();
  // Lies between the two values the iterators hold. Neither may show it: after "a" the next value
  // is "b".
  addRow(1.5, std::string("inserted"));
  it.next();
  std::string text;
  it.next()->value(text);
  EXPECT_EQ("b", text);
  EXPECT_FALSE(it.hasNext());
  EXPECT_TRUE(it.hasPrevious());

  ASSERT_TRUE(manager_.deleteTable(table_->tableId()).isSuccess());
  // The table and its column are gone by now, so the iterator must hold its values itself.
  copy.next()->value(text);
  EXPECT_EQ("a", text);
  EXPECT_EQ(2.0, copy.peekNext()->time());
}

TEST_F(DataTableTest, ColumnGivesItsTimeSpan)
{
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  const TableColumn* column = table_->column(0);
  EXPECT_TRUE(column->empty());
  // The limits of an empty column are the wrong way round, so taking a minimum or maximum over
  // several columns needs no special case for an empty one.
  EXPECT_EQ(DBL_MAX, column->firstTime());
  EXPECT_EQ(-DBL_MAX, column->lastTime());
  addRow(5.0, std::string("late"));
  addRow(-2.0, std::string("early"));
  EXPECT_FALSE(column->empty());
  EXPECT_EQ(2u, column->size());
  EXPECT_EQ(-2.0, column->firstTime());
  EXPECT_EQ(5.0, column->lastTime());
}

TEST_F(DataTableTest, TellsObserversOfAddsAndOfRemovalWithTheTable)
{
  auto observer = std::make_shared<RecordingTableObserver>();
  auto removed = std::make_shared<RecordingTableObserver>();
  // Added twice on purpose: each event must still be told once. The test shares ownership of the
  // observer, so its events can be read after the table is deleted.
  table_->addObserver(observer);
  table_->addObserver(observer);
  table_->addObserver(removed);
  table_->removeObserver(removed);
  table_->addColumn("Width", kelData::VT_UINT8, 0, nullptr);
  table_->addColumn("Label", kelData::VT_STRING, 0, nullptr);
  addRow(2.0, uint32_t{999});
  addRow(1.0, 3.7);
  manager_.deleteTable(table_->tableId());
  // Deletion reports the rows first, in time order and not in adding order (1 before 2), and then
  // the columns by id. The value 3.7 loses its fraction in the uint8 column.
  EXPECT_EQ((std::vector<std::string>{"add column Width", "add column Label", "add row 255", "add row 3",
              "remove row 1", "remove row 2", "remove column Width", "remove column Label"}),
    observer->events);
  EXPECT_TRUE(removed->events.empty());
}

TEST(TableRowTest, HoldsOneValuePerColumnInColumnOrder)
{
  TableRow row(3.0);
  EXPECT_TRUE(row.empty());
  row.setValue(4, "text");
  row.setValue(1, int8_t{-3});
  row.setValue(2, 1.5f);
  // Replaces both the value and the type of column 1: the cell shows type 6, not the type 1 of the
  // int8_t set before.
  row.setValue(1, uint64_t{9});
  RecordingCellVisitor visitor;
  row.accept(visitor);
  EXPECT_EQ((std::vector<std::string>{"1:6:9", "2:8:1.5", "4:10:text"}), visitor.cells);

  // Given a value beforehand to show that a failed read leaves the caller's variable untouched,
  // here at 11.
  int32_t value = 11;
  const TableStatus status = row.value(3, value);
  EXPECT_TRUE(status.isError());
  EXPECT_EQ("No value for column 3", status.what());
  EXPECT_EQ(11, value);
  EXPECT_TRUE(row.value(2, value).isSuccess());
  // Reading the float 1.5 as an integer succeeds and drops the fraction.
  EXPECT_EQ(1, value);
  row.clear();
  EXPECT_TRUE(row.empty());
  // Clearing removes the cells but keeps the time, so a row can be filled again for the same time.
  EXPECT_EQ(3.0, row.time());
}

}
