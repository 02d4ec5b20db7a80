/*
 * Checks how data tables of a scenario reach the host: under which owner, in what order, with
 * which rows, and what happens when a table can't be placed. A test adds tables to the fixture's
 * model, transmits it to a recording host and compares only the calls that concern data tables.
 * Host table ids count up from 501 as tables are created, and the row calls refer to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "plugins/filereader/legacy/test/ImportFixture.h"

namespace
{

using namespace LegacyImportTest;

/// Platform 5 (sent as host id 101) and platform 6, which has no states and so is never sent.
class AsiScenarioFileDataTablesTest : public ImportTest
{
protected:
  AsiScenarioFileDataTablesTest() : model_(newModel())
  {
    addPlatform(*model_, 5, "ALPHA", 15, {10, 20});
    addPlatform(*model_, 6, "UNSENT", 16, {});
  }

  /// A table of the owner with double columns (units: metres) and a row at each time, the values time + column.
  void addTable(uint64_t owner, const std::string& name, const std::vector<std::string>& columns,
    const std::vector<double>& times)
  {
    DataTable* table = nullptr;
    // A fatal failure leaves only this helper, not the calling test, which then goes on to fail on
    // the missing calls.
    ASSERT_TRUE(model_->AddDataTable(
      owner, name, columns, std::vector<UTILS::VariableType_t>(columns.size(), UTILS::VT_FLOAT64), &table));
    for (size_t column = 0; column < columns.size(); ++column)
      table->setColumnUnitType(column, UTILS::CU_METERS);
    for (double time : times)
    {
      DataTableRowT row;
      row.time = time;
      // Adding the column number makes cells tell apart both row and column: at time 20, column 1
      // holds 21, sent as "1=21".
      for (size_t column = 0; column < columns.size(); ++column)
        row.addCell(column, new DataTableCellTyped<double>(time + double(column)));
      table->addRow(&row);
    }
  }

  /// The data-table calls of the import.
  std::vector<std::string> tableCalls()
  {
    std::vector<std::string> found;
    for (const std::string& call : host_.take())
      if (call.find("DataTable") != std::string::npos)
        found.push_back(call);
    return found;
  }

  std::unique_ptr<ScenarioUD> model_;
};

// Owner 0 is the scenario itself and comes first. "Beta" precedes "alpha", though added later,
// because capital letters have lower byte values than small ones.
TEST_F(AsiScenarioFileDataTablesTest, TablesAreCreatedUnderTheirOwnersInByteOrderOfTheirNames)
{
  addTable(0, "Weather", {"wind"}, {10});
  addTable(5, "alpha", {"a"}, {10});
  addTable(5, "Beta", {"b", "c"}, {10, 20});
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{
              "addDataTable 0 Weather wind:10", "setDataTableColumnUnits 501 20", "addDataTableRow 501 t=10 0=10",
              "addDataTable 101 Beta b:10 c:10", "setDataTableColumnUnits 502 20 20",
              "addDataTableRow 502 t=10 0=10 1=11", "addDataTableRow 502 t=20 0=20 1=21",
              "addDataTable 101 alpha a:10", "setDataTableColumnUnits 503 20", "addDataTableRow 503 t=10 0=10"}),
            tableCalls());
}

// The lost table uses up no host id, as the kept one still gets 501, and the import returns 0
// despite the error notice.
TEST_F(AsiScenarioFileDataTablesTest, ATableOfAnOwnerThatWasNotSentIsReportedAndSkipped)
{
  addTable(6, "Lost", {"x"}, {10});
  addTable(5, "Kept", {"x"}, {10});
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{"addDataTable 101 Kept x:10", "setDataTableColumnUnits 501 20",
              "addDataTableRow 501 t=10 0=10"}),
            tableCalls());
  EXPECT_EQ(std::vector<std::string>{"Data Table owner not found with ID = 6\n"},
            host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

// The host tables get ids 501 to 503. The matching table sends only its row, with no new table and
// no units. A different column name or the same names in another order is a mismatch: the table is
// reported, and neither its rows nor a new table are sent.
TEST_F(AsiScenarioFileDataTablesTest, AnAppendedTableJoinsTheHostTableOfTheSameColumnsOnly)
{
  host_.initialized = true;
  host_.add(DOVeri::PI_OBJECT_PLATFORM, "ALPHA", 15); // 101
  host_.addTable(101, "Same", {"b", "c"});
  host_.addTable(101, "Renamed", {"b", "x"});
  host_.addTable(101, "Reordered", {"c", "b"});
  addTable(5, "Same", {"b", "c"}, {10});
  addTable(5, "Renamed", {"b", "c"}, {10});
  addTable(5, "Reordered", {"b", "c"}, {10});
  EXPECT_EQ(0, transmit(std::move(model_), nullptr, nullptr, true));
  EXPECT_EQ(std::vector<std::string>{"addDataTableRow 501 t=10 0=10 1=11"}, tableCalls());
  EXPECT_EQ((std::vector<std::string>{"Appending table \"Renamed\" does not match existing table.\n",
              "Appending table \"Reordered\" does not match existing table.\n"}),
            host_.host.notices(ZADezuri::NOTIFY_ERROR));
}

// The window is half open: with bounds 10 and 20, rows at 10 and 15 go out, while the row at
// exactly 20 is dropped along with those at 5 and 25. Beams differ here, as they get a state at
// the upper bound.
TEST_F(AsiScenarioFileDataTablesTest, RowsFromTheLowerBoundUpToButWithoutTheUpperBoundAreSent)
{
  addTable(5, "T", {"x"}, {5, 10, 15, 20, 25});
  const kelCore::TimeStamp lower = at(10.0);
  const kelCore::TimeStamp upper = at(20.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  EXPECT_EQ((std::vector<std::string>{"addDataTable 101 T x:10", "setDataTableColumnUnits 501 20",
              "addDataTableRow 501 t=10 0=10", "addDataTableRow 501 t=15 0=15"}),
            tableCalls());
}

}
