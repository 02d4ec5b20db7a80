#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/datatables/DataTable.h"
#include "plugins/filereader/datatables/DataTableList.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using Names = std::vector<std::string>;
using Types = std::vector<UTILS::VariableType_t>;

PlatformUD* addPlatform(ScenarioUD& scenario, uint64_t id, const std::string& callSign)
{
  auto* header = new PlatformHeaderUD(id, &scenario.dataFormat);
  header->SetCallSign(callSign);
  auto* platform = new PlatformUD(&scenario, header);
  platform->AddToScenario(&scenario);
  return platform;
}

class ScenarioUDDataTableTest : public ::testing::Test
{
protected:
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  DataTable* table = nullptr;
};

TEST_F(ScenarioUDDataTableTest, AnUnknownOwnerOrUnequalColumnListsMakeNoTable)
{
  EXPECT_FALSE(scenario.AddDataTable(5, "Track", {"x"}, {UTILS::VT_FLOAT64}, &table));
  EXPECT_FALSE(scenario.AddDataTable(0, "Track", {"x", "y", "z"}, {UTILS::VT_FLOAT64, UTILS::VT_FLOAT64}, &table));
  EXPECT_EQ(nullptr, table);
  EXPECT_EQ(nullptr, scenario.scenarioTables);
  EXPECT_EQ(0u, scenario.dataTableManager.getNumberOfDataTables());
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDDataTableTest, TheScenarioTableGetsItsColumnsInOrder)
{
  ASSERT_TRUE(scenario.AddDataTable(0, "Weather", {"wind", "gust", "note"},
    {UTILS::VT_FLOAT64, UTILS::VT_FLOAT32, UTILS::VT_STRING}, &table));
  ASSERT_NE(nullptr, table);
  ASSERT_NE(nullptr, scenario.scenarioTables);
  Names names;
  Types types;
  table->getColumnNames(names);
  table->getColumnStorageTypes(types);
  EXPECT_EQ((Names{"wind", "gust", "note"}), names);
  EXPECT_EQ((Types{UTILS::VT_FLOAT64, UTILS::VT_FLOAT32, UTILS::VT_STRING}), types);
  EXPECT_EQ(1u, scenario.scenarioTables->tables().count("Weather"));
}

TEST_F(ScenarioUDDataTableTest, AnEntityKeepsOneListForAllItsTables)
{
  PlatformUD* platform = addPlatform(scenario, 4, "Ship");
  ASSERT_TRUE(scenario.AddDataTable(4, "First", {"a"}, {UTILS::VT_INT32}, &table));
  DataTableList* list = platform->dataTableList();
  ASSERT_NE(nullptr, list);
  ASSERT_TRUE(scenario.AddDataTable(4, "Second", {"b"}, {UTILS::VT_INT32}, &table));
  EXPECT_EQ(list, platform->dataTableList());
  EXPECT_EQ(2u, list->tables().size());
  EXPECT_EQ(nullptr, scenario.scenarioTables);
}

TEST_F(ScenarioUDDataTableTest, RefusalsOfTheManagerAreReported)
{
  EXPECT_FALSE(scenario.AddDataTable(0, "", {"a"}, {UTILS::VT_INT32}, &table));
  EXPECT_EQ("ERROR:  Unable to add table. Given table name is empty\n", errors.take());
  EXPECT_EQ(nullptr, scenario.scenarioTables);
  // A refused column is reported and the others are still added.
  ASSERT_TRUE(scenario.AddDataTable(0, "T", {"a", "a", "", "b"},
    {UTILS::VT_INT32, UTILS::VT_INT32, UTILS::VT_INT32, UTILS::VT_INT32}, &table));
  EXPECT_EQ("ERROR:  Unable to add column. Column name already in use by table\n"
            "ERROR:  Unable to add column. Column name empty\n",
    errors.take());
  Names names;
  table->getColumnNames(names);
  EXPECT_EQ((Names{"a", "b"}), names);
}

TEST_F(ScenarioUDDataTableTest, RemoveDataTableDeletesOrReportsTheManagersCode)
{
  ASSERT_TRUE(scenario.AddDataTable(0, "T", {"a"}, {UTILS::VT_INT32}, &table));
  const long id = table->tableId();
  EXPECT_TRUE(scenario.RemoveDataTable(id));
  EXPECT_EQ(0u, scenario.dataTableManager.getNumberOfDataTables());
  EXPECT_FALSE(scenario.RemoveDataTable(id));
  EXPECT_EQ("ERROR:  Unable to delete table. Table not found\n", errors.take());
}

}
