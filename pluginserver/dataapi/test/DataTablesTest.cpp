// Data tables of entities and of the scenario through the scenario data: tables, columns, rows,
// walks and column iterators, checked in the store's table manager.

#include <cmath>
#include <stdexcept>
#include <gtest/gtest.h>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/TableColumn.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "pluginapi/TableColumnIterator.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

/// NaN rejection on or off.
class Settings : public PIServer::DataApiSettings
{
public:
  bool generateOrientation() const override { return true; }
  bool rejectNaN() const override { return reject; }
  bool rejectDuplicateData() const override { return true; }
  // Tests flip this after the data API has been handed the settings, and the change counts from
  // the next row on.
  bool reject = false;
};

/// Keeps the time and the first cell of every row it sees, as double, up to a limit.
class CollectingFunctor : public PerDataTableRowFunctor
{
public:
  // The limit is compared after the row is kept, so a limit of 1 keeps one row and then ends the
  // walk by returning false.
  bool operator()(const DataTableRowT& row) override
  {
    double value = 0.0;
    row.getCell(0, value);
    rows.emplace_back(row.time, value);
    return rows.size() < limit;
  }
  std::vector<std::pair<double, double>> rows;
  size_t limit = 100;
};

/// Counts the rows it sees and throws on the first one.
class ThrowingFunctor : public PerDataTableRowFunctor
{
public:
  // Counting before the throw lets a test tell a walk that ended at the first row from one that
  // carried on.
  bool operator()(const DataTableRowT&) override
  {
    ++rows;
    throw std::runtime_error("row refused");
  }
  int rows = 0;
};

class DataTablesTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // The checks here are EXPECT because gtest's ASSERT macros return from the function and cannot
  // be used in a constructor. Every test therefore starts with a table of two columns, Range at
  // index 0 and Label at index 1.
  DataTablesTest()
  {
    owner = platform("alpha");
    const std::vector<std::string> names{"Range", "Label"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10), UTILS::VariableType_t(11)};
    EXPECT_EQ(1, api.addDataTable(owner, "Track", &names, &types, &table));
    api.setSettings(&settings);
  }

  // Adds one row at the given time and passes on the data API's answer: 1 when the row is stored,
  // 0 when it is refused. A null range is handed on as it is, so that a test can try a row without
  // a usable cell. A null label leaves column 1 out of the row.
  int addRow(double time, DataTableCell* range, DataTableCell* label = nullptr)
  {
    DataTableRowT row;
    row.time = time;
    row.addCell(0, range);
    if (label)
      row.addCell(1, label);
    return api.addDataTableRow(table, &row);
  }

  // Looks the table up in the store itself, so that a test checks what was stored and not what the
  // data API says about it.
  kelData::DataTable* storeTable() const { return store.dataTableManager().getTable(table); }

  Settings settings;
  uint64_t owner = 0;
  long table = -1;
};

TEST_F(DataTablesTest, TablesAreMadeWithTheirColumnsAndFoundByOwnerAndName)
{
  // Fatal on failure, because the next check goes through this pointer.
  ASSERT_NE(nullptr, storeTable());
  EXPECT_EQ(2u, storeTable()->columnCount());
  long found = -1;
  EXPECT_EQ(1, api.findDataTable(owner, "Track", &found));
  EXPECT_EQ(table, found);
  // A name that is not there answers 0 without an error; the check for no messages at the end
  // covers this call too.
  EXPECT_EQ(0, api.findDataTable(owner, "Other", &found));
  EXPECT_EQ("Track", api.getDataTableName(table));
  std::vector<long> ids;
  // Here 0 means success and is not a count: one table is listed. The find calls around it answer
  // 1 for success.
  EXPECT_EQ(0, api.getAllDataTableIDs(owner, &ids));
  EXPECT_EQ(std::vector<long>{table}, ids);
  std::vector<long> columns;
  EXPECT_EQ(0, api.getDataTableColumns(table, &columns));
  EXPECT_EQ((std::vector<long>{0, 1}), columns);
  long column = -1;
  EXPECT_EQ(1, api.findDataTableColumn(table, "Label", &column));
  // The column's ID is its position in the names given at creation, so "Label" is 1.
  EXPECT_EQ(1, column);
  UTILS::VariableType_t type{};
  EXPECT_EQ(1, api.getDataTableColumnStorageType(table, 0, &type));
  EXPECT_EQ(UTILS::VariableType_t(10), type);
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(DataTablesTest, UnknownAndBlobColumnsAreStoredAsDoubles)
{
  long column = -1;
  // The column is asked for with type 12 and reads back as type 10, while its unit is kept as
  // given. Success is 0 here, whereas addDataTable() answers 1.
  EXPECT_EQ(0, api.addDataTableColumn(table, &column, "Blob", UTILS::VariableType_t(12), UTILS::UnitType_t(20)));
  UTILS::VariableType_t type{};
  api.getDataTableColumnStorageType(table, column, &type);
  EXPECT_EQ(UTILS::VariableType_t(10), type);
  UTILS::UnitType_t unit{};
  EXPECT_EQ(1, api.getDataTableColumnUnits(table, column, &unit));
  EXPECT_EQ(UTILS::UnitType_t(20), unit);
}

TEST_F(DataTablesTest, TableCreationChecksItsOwnerAndItsColumns)
{
  const std::vector<std::string> names{"A"};
  const std::vector<UTILS::VariableType_t> none;
  long id = -1;
  // One name against no types: the sizes differ, so nothing is made.
  EXPECT_EQ(0, api.addDataTable(owner, "Bad", &names, &none, &id));
  const std::vector<UTILS::VariableType_t> one{UTILS::VariableType_t(10)};
  EXPECT_EQ(0, api.addDataTable(77, "Lost", &names, &one, &id));
  const std::vector<std::string> empty;
  // Owner 0 is the scenario itself and needs no entity. Two empty lists match in size, so a table
  // without columns is allowed.
  EXPECT_EQ(1, api.addDataTable(0, "Scenario", &empty, &none, &id));
  EXPECT_EQ(
    (std::vector<std::string>{
      "addDataTable(): column names or column storage types is NULL or size of names and types do not match.\n",
      "addDataTable(): invalid ID (77); entity does not exist.\n"}),
    server.texts("error"));
}

TEST_F(DataTablesTest, ATableWhoseColumnFailsIsRemoved)
{
  const std::vector<std::string> names{"Same", "Same"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10), UTILS::VariableType_t(10)};
  long id = -1;
  // The first "Same" is accepted and the second one fails, at a point where the table already
  // exists. It has to be taken out again, or the owner would keep a table with half its columns
  // after a call that answered 0.
  EXPECT_EQ(0, api.addDataTable(owner, "Twice", &names, &types, &id));
  EXPECT_EQ(nullptr, store.dataTableManager().findTable(owner, "Twice"));
  EXPECT_EQ((std::vector<std::string>{"addDataTable(): could not add data table column.\n"}), server.texts("error"));
}

TEST_F(DataTablesTest, RowsKeepTheirCellsAndNaNIsLeftOutOnlyWhenTheSettingSaysSo)
{
  EXPECT_EQ(1, addRow(1.0, new DataTableCellTyped<double>(10.0), new DataTableCellTyped<std::string>("one")));
  // Rejection is still off, so this NaN is stored.
  EXPECT_EQ(1, addRow(2.0, new DataTableCellTyped<double>(NAN)));
  settings.reject = true;
  // With rejection on the NaN cell is dropped. It was the row's only cell, so the whole row is
  // refused, with the same message as the null cell below.
  EXPECT_EQ(0, addRow(3.0, new DataTableCellTyped<double>(NAN)));
  // Infinity is not NaN and passes. The cells here and in the next row are float and int, although
  // the column was made with the type used for double cells.
  EXPECT_EQ(1, addRow(4.0, new DataTableCellTyped<float>(INFINITY), new DataTableCellTyped<std::string>("four")));
  EXPECT_EQ(1, addRow(5.0, new DataTableCellTyped<int>(7)));
  EXPECT_EQ(0, addRow(6.0, nullptr));
  // The rows at 1, 2, 4 and 5 are in; those at 3 and 6 were refused.
  EXPECT_EQ(4u, storeTable()->rowCount());
  EXPECT_EQ((std::vector<std::string>{"addDataTableRow(): row has no valid cells.\n",
                                      "addDataTableRow(): row has no valid cells.\n"}),
            server.texts("error"));

  CollectingFunctor functor;
  // The end time is inclusive: the row at 5.0 is the fourth one seen.
  EXPECT_EQ(1, api.forEachDataTableRow(nullptr, table, -1.0, 5.0, &functor));
  ASSERT_EQ(4u, functor.rows.size());
  EXPECT_EQ(10.0, functor.rows[0].second);
  // Turning rejection on does not touch rows already stored.
  EXPECT_TRUE(std::isnan(functor.rows[1].second));
  EXPECT_EQ(5.0, functor.rows[3].first);
  // The int cell 7 is read back as a double.
  EXPECT_EQ(7.0, functor.rows[3].second);
  functor.rows.clear();
  functor.limit = 1;
  // An end time of -1.0 does not cut the walk off before the first row. A functor that stops early
  // still leaves the result at 1.
  EXPECT_EQ(1, api.forEachDataTableRow(nullptr, table, -1.0, -1.0, &functor));
  EXPECT_EQ(1u, functor.rows.size());
}

TEST_F(DataTablesTest, AFunctorThatThrowsEndsTheWalkAndTheExceptionIsReportedForTheCallingPlugin)
{
  EXPECT_EQ(1, addRow(1.0, new DataTableCellTyped<double>(10.0)));
  // The second row is what a walk that went on after the exception would reach, making the count
  // 2.
  EXPECT_EQ(1, addRow(2.0, new DataTableCellTyped<double>(20.0)));
  // Declared before the plugin data that is given its address, so it is destroyed after it.
  PIServerTest::ScriptedHandle handle;
  PluginClientData plugin("walker.so");
  plugin.setHandle(&handle);
  ThrowingFunctor functor;
  // The exception does not come out of the call and does not change its result; the report through
  // the plugin's handle is the only sign of it.
  EXPECT_EQ(1, api.forEachDataTableRow(&plugin, table, -1.0, -1.0, &functor));
  EXPECT_EQ(1, functor.rows);
  EXPECT_EQ((std::vector<std::string>{"in DOVeri::forEachDataTableRow(): row refused"}), handle.reports);
}

TEST_F(DataTablesTest, NullLessRowsGiveEveryColumnAValue)
{
  const std::vector<std::string> names{"X", "Y", "Z"};
  const std::vector<UTILS::VariableType_t> types(3, UTILS::VariableType_t(6));
  long dense = -1;
  api.addDataTable(owner, "Dense", &names, &types, &dense);
  // One value for each column, in column order, so column 1 reads back as -2.
  const int values[] = {1, -2, 3};
  EXPECT_EQ(1, api.addDataTableRowArrayToNullLessTable(dense, 2.0, values));
  // 999 is no table, so the row is refused.
  EXPECT_EQ(0, api.addDataTableRowArrayToNullLessTable(999, 2.0, values));
  DOVeri::TableColumnIterator iterator;
  EXPECT_EQ(1, api.getDataTableColumnValueIterator(dense, 1, 2.0, &iterator));
  int read = 0;
  EXPECT_EQ(1, api.getDataTableCellValue(dense, 1, &iterator, &read));
  EXPECT_EQ(-2, read);
  iterator.iteratorHandle = nullptr;
}

TEST_F(DataTablesTest, ColumnIteratorsAreOwnedAndCheckedByTheDataApi)
{
  addRow(1.0, new DataTableCellTyped<double>(10.0), new DataTableCellTyped<std::string>("one"));
  addRow(2.0, new DataTableCellTyped<double>(20.0), new DataTableCellTyped<std::string>("two"));
  DOVeri::TableColumnIterator iterator;
  EXPECT_EQ(1, api.getDataTableColumnValueIterator(table, 1, 2.0, &iterator));
  // Kept to show below that reusing the holder released this iterator.
  void* first = iterator.iteratorHandle;
  // Filling a holder that already has an iterator replaces it. The new one stands at the row of
  // time 1.0, whose label is "one".
  EXPECT_EQ(1, api.getDataTableColumnValueIterator(table, 1, 1.0, &iterator));
  double time = 0.0;
  std::string label;
  EXPECT_EQ(1, api.getDataTableCellTime(&iterator, &time));
  EXPECT_EQ(1.0, time);
  EXPECT_EQ(1, api.getDataTableCellValue(table, 1, &iterator, &label));
  EXPECT_EQ("one", label);
  // A handle is looked up among the live iterators before it is deleted, so a released one is
  // refused with an error.
  EXPECT_EQ(0, api.deleteDataTableIterator(first));
  void* second = iterator.iteratorHandle;
  EXPECT_EQ(1, api.deleteDataTableIterator(second));
  EXPECT_EQ(0, api.deleteDataTableIterator(second));
  // A column without data gives no iterator, and the one the holder had is gone.
  EXPECT_EQ(1, api.getDataTableColumnValueIterator(table, 1, 2.0, &iterator));
  long empty = -1;
  api.addDataTableColumn(table, &empty, "Empty", UTILS::VariableType_t(10), UTILS::UnitType_t(0));
  EXPECT_EQ(0, api.getDataTableColumnValueIterator(table, empty, 2.0, &iterator));
  EXPECT_EQ(nullptr, iterator.iteratorHandle);
  EXPECT_EQ((std::vector<std::string>{"deleteDataTableIterator(): iterator does not exist.\n",
                                      "deleteDataTableIterator(): iterator does not exist.\n"}),
            server.texts("error"));
}

TEST_F(DataTablesTest, UnitsChangeColumnByColumnAndRemovalEmptiesTheOwner)
{
  const std::vector<UTILS::UnitType_t> units{UTILS::UnitType_t(21), UTILS::UnitType_t(11), UTILS::UnitType_t(20)};
  // Three units for two columns: the first two are applied, then the third finds no column and the
  // call answers 0. The units already set stay.
  EXPECT_EQ(0, api.setDataTableColumnUnits(table, &units));
  EXPECT_EQ(21, storeTable()->column(0)->unitType());
  EXPECT_EQ(11, storeTable()->column(1)->unitType());
  EXPECT_EQ((std::vector<std::string>{"setDataTableColumnUnits(): column in table is NULL.\n"}), server.texts("error"));
  EXPECT_EQ(1, api.removeDataTable(table));
  EXPECT_EQ(0, api.removeDataTable(table));
  std::vector<long> ids;
  // An owner without tables is still a success, with an empty list.
  EXPECT_EQ(0, api.getAllDataTableIDs(owner, &ids));
  EXPECT_TRUE(ids.empty());
}

}
