/*
 * Replays lists of steps on a DataTable and on a map-based reference side by side and compares the
 * two after each step. makeRow turns a step's cells into a table row, while SortedModel takes the
 * cells as they are; both sides are then reduced to text. The model asks the table for column
 * types when it writes text or counts bytes, so a column must exist in the table before the model
 * can describe a row that uses it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/test/ValueText.h"
#include "utils/datatables/test/StorageModeNames.h"

// A table in each storage mode is driven through scripts of row insertions
// (rows that carry all or only some columns, in and out of time order, over
// existing times), deletions, flushes and column additions, and after every
// step compared with a plain sorted model: each column holds a value at
// exactly the times at which some row brought it.

namespace
{

struct Cell
{
  unsigned long column;
  double value;
};

struct ModelStep
{
  char kind;  // 'a' add a row, 'd' delete a row, 'f' flush, 'c' add a column of doubles
  double time;
  std::vector<Cell> cells;
};

class SortedModel
{
public:
  // Cells go in one by one, so a partial row over an existing time replaces just the columns it
  // names: a row at 3.0 with column 1 = 33 leaves columns 0 and 2 of that time alone. A row
  // without cells creates no time.
  void addRow(double time, const std::vector<Cell>& cells)
  {
    for (const Cell& cell : cells)
      rows_[time][cell.column] = cell.value;
  }
  void deleteRow(double time) { rows_.erase(time); }
  void flush() { rows_.clear(); }

  /// The merged rows with begin <= time < end (negative bounds open).
  std::vector<std::string> rows(const DataTable& table, double begin, double end) const
  {
    std::vector<std::string> result;
    for (const auto& row : rows_)
      if ((begin < 0.0 || row.first >= begin) && (end < 0.0 || row.first < end))
        result.push_back(rowText_(table, row.first, row.second));
    return result;
  }

  /// The row at exactly the time, "" when there is none.
  std::string rowAt(const DataTable& table, double time) const
  {
    const auto row = rows_.find(time);
    return row == rows_.end() ? "" : rowText_(table, time, row->second);
  }

  /// For every column its value at the latest time not after `time`; "" when no column has one.
  std::string stateAt(const DataTable& table, double time) const
  {
    // Times are visited in ascending order, so later values overwrite earlier ones column by
    // column. With columns 0 to 2 at 1.0 and columns 0 and 1 at 2.0, the state at 2.0 takes column
    // 2 from 1.0. The text carries the requested time, not that of a source row.
    std::map<unsigned long, double> state;
    for (const auto& row : rows_)
      if (row.first <= time)
        for (const auto& cell : row.second)
          state[cell.first] = cell.second;
    return state.empty() ? "" : rowText_(table, time, state);
  }

  /// The bytes the stored values take.
  unsigned long bytes(const DataTable& table) const
  {
    // Sizes are taken after conversion to the column's type, because one double can count
    // differently as an integer or a string. Row times are left out.
    unsigned long total = 0;
    for (const auto& row : rows_)
      for (const auto& cell : row.second)
        withValueType(table.getColumnStorageType(cell.first), [&](auto tag) {
          typename decltype(tag)::type value{};
          convertCellValue(cell.second, value);
          total += countedSize(value);
        });
    return total;
  }

  unsigned long size() const { return rows_.size(); }

private:
  static std::string rowText_(const DataTable& table, double time, const std::map<unsigned long, double>& cells)
  {
    std::string text = valueText(time) + ":";
    for (const auto& cell : cells)
    {
      // The double passes through the stored type before it becomes text, so the model rounds and
      // formats as that type does.
      std::string value;
      withValueType(table.getColumnStorageType(cell.first), [&](auto tag) {
        typename decltype(tag)::type stored{};
        convertCellValue(cell.second, stored);
        convertCellValue(stored, value);
      });
      text += " " + std::to_string(cell.first) + "=" + value;
    }
    return text;
  }

  std::map<double, std::map<unsigned long, double>> rows_;
};

// Must produce the same format as SortedModel::rowText_, so the two change together. Equal rows
// compare equal only if row.cells yields its ids in ascending order.
std::string rowText(const DataTableRowT& row)
{
  std::string text = valueText(row.time) + ":";
  for (const auto& entry : row.cells)
  {
    std::string value;
    entry.second->getValue(value);
    text += " " + std::to_string(entry.first) + "=" + value;
  }
  return text;
}

class CollectRows : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    rows.push_back(rowText(row));
    return true;
  }
  std::vector<std::string> rows;
};

// Cells are doubles whatever the column's type, so the integer and string columns are filled
// through conversion.
DataTableRowT makeRow(double time, const std::vector<Cell>& cells)
{
  DataTableRowT row;
  row.time = time;
  for (const Cell& cell : cells)
    row.addCell(cell.column, new DataTableCellTyped<double>(cell.value));
  return row;
}

void expectTableMatchesModel(const DataTable& table, const SortedModel& model, const std::string& where)
{
  // A negative bound is open. The pair 4.0 to 4.0 expects no rows, since the end is excluded.
  const double bounds[][2] = {{-1.0, -1.0}, {2.0, 5.0}, {5.0, -1.0}, {-1.0, 3.0}, {4.0, 4.0}};
  for (const auto& bound : bounds)
  {
    CollectRows walk;
    EXPECT_EQ(0, table.forEachRow(bound[0], bound[1], &walk));
    EXPECT_EQ(model.rows(table, bound[0], bound[1]), walk.rows) << where << " from " << bound[0] << " to " << bound[1];
  }
  // Halves are exact in binary, so the loop lands precisely on script times such as 0.5 and 2.5,
  // as well as on times without a row.
  for (double time = 0.5; time <= 10.0; time += 0.5)
  {
    DataTableRowT row;
    const int rowCode = table.getRow(time, row);
    const std::string expectedRow = model.rowAt(table, time);
    EXPECT_EQ(expectedRow.empty() ? DT_UNABLE_TO_OBTAIN_STATE : 0, rowCode) << where << " at " << time;
    if (!expectedRow.empty())
    {
      EXPECT_EQ(expectedRow, rowText(row)) << where << " at " << time;
    }
    DataTableRowT state;
    const int stateCode = table.getStateAtOrBeforeTime(time, state);
    const std::string expectedState = model.stateAt(table, time);
    EXPECT_EQ(expectedState.empty() ? DT_UNABLE_TO_OBTAIN_STATE : 0, stateCode) << where << " state at " << time;
    if (!expectedState.empty())
    {
      EXPECT_EQ(expectedState, rowText(state)) << where << " state at " << time;
    }
  }
  EXPECT_EQ(model.size(), table.getNumRows()) << where;
  EXPECT_EQ(model.size() == 0, table.empty()) << where;
  EXPECT_EQ(model.bytes(table), table.getNumberOfBytesDueToData()) << where;
}

struct Script
{
  const char* name;
  std::vector<ModelStep> steps;
  size_t subTables;  // the table's sub-tables after the last step
};

const std::vector<Script>& scripts()
{
  // The expected counts follow from which columns arrive together at new times. In the partial
  // rows script, columns 0 and 1 at 2.0 part from column 2, then column 1 alone at 2.5 parts from
  // column 0, giving 3. A partial row at a time already held, such as 33.0 at 3.0 in the second
  // script, leaves the count at 1.
  static const std::vector<Script> all = {
    {"in order, all columns", {{'a', 1.0, {{0, 1.5}, {1, 10.0}, {2, 100.25}}}, {'a', 2.0, {{0, 2.5}, {1, 20.0}, {2, 200.5}}},
      {'a', 3.0, {{0, 3.5}, {1, 30.0}, {2, 300.75}}}}, 1},
    {"out of order and over existing times", {{'a', 5.0, {{0, 5.0}, {1, 50.0}, {2, 500.0}}}, {'a', 3.0, {{0, 3.0}, {1, 30.0}, {2, 300.0}}},
      {'a', 4.0, {{0, 4.0}, {1, 40.0}, {2, 400.0}}}, {'a', 1.0, {{0, 1.0}, {1, 10.0}, {2, 100.0}}},
      {'a', 4.0, {{0, -4.0}, {1, -40.0}, {2, -400.0}}}, {'a', 3.0, {{1, 33.0}}}}, 1},
    {"partial rows split the sub-tables", {{'a', 1.0, {{0, 1.0}, {1, 10.0}, {2, 100.0}}}, {'a', 2.0, {{0, 2.0}, {1, 20.0}}},
      {'a', 3.0, {{2, 300.0}}}, {'a', 2.0, {{2, 200.0}}}, {'a', 4.0, {{0, 4.0}, {1, 40.0}, {2, 400.0}}},
      {'a', 2.5, {{1, 25.0}}}, {'a', 0.5, {{0, 0.5}, {2, 5.0}}}, {'a', 6.0, {{1, 60.0}}}}, 3},
    {"deletions", {{'a', 1.0, {{0, 1.0}, {1, 10.0}, {2, 100.0}}}, {'a', 2.0, {{0, 2.0}, {1, 20.0}, {2, 200.0}}},
      {'a', 3.0, {{0, 3.0}, {1, 30.0}, {2, 300.0}}}, {'d', 2.0, {}}, {'a', 2.0, {{0, 2.2}, {2, 220.0}}},
      {'d', 1.0, {}}, {'a', 7.0, {{0, 7.0}, {1, 70.0}, {2, 700.0}}}, {'d', 9.0, {}}, {'d', 7.0, {}},
      {'a', 8.0, {{1, 80.0}}}, {'d', 3.0, {}}}, 2},
    {"flush and refill", {{'a', 1.0, {{0, 1.0}, {1, 10.0}, {2, 100.0}}}, {'a', 2.0, {{0, 2.0}}}, {'f', 0.0, {}},
      {'a', 3.0, {{0, 3.0}, {1, 30.0}, {2, 300.0}}}, {'a', 1.0, {{1, 1.0}}}}, 3},
    {"columns added after rows", {{'a', 1.0, {{0, 1.0}, {1, 10.0}, {2, 100.0}}}, {'c', 0.0, {}}, {'c', 0.0, {}},
      {'a', 2.0, {{0, 2.0}, {3, 2.5}, {4, 2.75}}}, {'a', 1.0, {{3, 1.5}}}, {'a', 5.0, {{4, 5.5}}},
      {'a', 4.0, {{0, 4.0}, {1, 40.0}, {2, 400.0}, {3, 4.5}, {4, 4.75}}}}, 4},
  };
  return all;
}

class DataTableModel : public testing::TestWithParam<unsigned char>
{
};

TEST_P(DataTableModel, EveryStepMatchesTheSortedModel)
{
  for (const Script& script : scripts())
  {
    DataTable table(1, "model", 1, GetParam());
    unsigned long id = 0;
    ASSERT_EQ(0, table.addColumn("x", UTILS::VT_FLOAT64, id));
    ASSERT_EQ(0, table.addColumn("n", UTILS::VT_INT32, id));
    ASSERT_EQ(0, table.addColumn("s", UTILS::VT_STRING, id));
    SortedModel model;
    for (size_t i = 0; i < script.steps.size(); ++i)
    {
      const ModelStep& step = script.steps[i];
      const std::string where = std::string(script.name) + ", step " + std::to_string(i);
      switch (step.kind)
      {
      case 'a':
      {
        const DataTableRowT row = makeRow(step.time, step.cells);
        EXPECT_EQ(0, table.addRow(&row)) << where;
        model.addRow(step.time, step.cells);
        break;
      }
      case 'd':
      {
        // The model is asked before its own row goes, since afterwards it could not tell whether
        // the table should have found one. Deleting 9.0 in the deletions script expects the error
        // code.
        const bool present = !model.rowAt(table, step.time).empty();
        EXPECT_EQ(present ? 0 : DT_UNABLE_TO_OBTAIN_STATE, table.deleteRow(step.time)) << where;
        model.deleteRow(step.time);
        break;
      }
      case 'f':
        table.flush();
        model.flush();
        break;
      case 'c':
        // The name comes from the current column count, giving c3 and then c4 after the three
        // starting columns, which keeps names unique.
        EXPECT_EQ(0, table.addColumn("c" + std::to_string(table.getNumberOfColumns()), UTILS::VT_FLOAT64, id)) << where;
        break;
      }
      expectTableMatchesModel(table, model, where);
    }
    EXPECT_EQ(script.subTables, table.subTables().size()) << script.name;
  }
}

INSTANTIATE_TEST_SUITE_P(StorageModes, DataTableModel, testing::Values(0, 1, 2), kelTest::storageModeName);

}
