#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/datatables/DataTable.h"
#include "plugins/filereader/datatables/DataTableList.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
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

TEST(ScenarioUDGenericDataTest, TheScenariosOwnDataIsCreatedOnce)
{
  ScenarioUD scenario;
  EXPECT_EQ(nullptr, scenario.getGenericData(0));
  GenericDataUD* data = scenario.createGenericData(0);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(data, scenario.createGenericData(0));
  EXPECT_EQ(data, scenario.scenarioGenericData);
  EXPECT_EQ(data, scenario.genericDataMap.at(0));
  EXPECT_EQ(data, scenario.getGenericData(0));
  EXPECT_EQ(0u, data->id());
}

TEST(ScenarioUDGenericDataTest, DataCreatedBeforeItsEntityWaitsAndIsLinkedLater)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  GenericDataUD* early = scenario.createGenericData(5);
  EXPECT_EQ(5u, early->id());
  EXPECT_EQ(early, scenario.getGenericData(5));
  PlatformUD* platform = addPlatform(scenario, 5, "Ship");
  EXPECT_EQ(nullptr, platform->genericData());
  EXPECT_EQ(early, scenario.createGenericData(5));
  EXPECT_EQ(early, platform->genericData());
  EXPECT_EQ(early, scenario.getGenericData(5));
  platform->setGenericData(nullptr);
  EXPECT_EQ(UD_NO_ERROR, scenario.makeRefLinks());
  EXPECT_EQ(early, platform->genericData());
}

TEST(ScenarioUDGenericDataTest, MakeRefLinksReportsDataOfAMissingEntityAndKeepsIt)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  scenario.createGenericData(0);
  GenericDataUD* orphan = scenario.createGenericData(77);
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.makeRefLinks());
  EXPECT_EQ(orphan, scenario.genericDataMap.at(77));
}

TEST(ScenarioUDGenericDataTest, MakeRefLinksKeepsTheFirstConversionCode)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  addPlatform(scenario, 3, "Ship1");
  scenario.addGenericData(0, "ORVANE_AnimatedLine", "entity=Nobody", 1.0, -1.0);
  scenario.addGenericData(3, "ORVANE_AnimatedLine", "entity=Ship1,color=red", 1.0, -1.0);
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, scenario.makeRefLinks());
  EXPECT_EQ("entityid=3,color=red", scenario.getGenericData(3)->dataByTime().begin()->second.front().item.value);
}

TEST(ScenarioUDGenericDataTest, AddGenericDataResults)
{
  ScenarioUD scenario;
  EXPECT_EQ(UD_NO_ERROR, scenario.addGenericData(0, "Note", "hello", 5.0, -1.0));
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, scenario.addGenericData(0, "Note", "hello", 5.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "", "hello", 5.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "Note", "hello", -2.0, -1.0));
  EXPECT_EQ(UD_NO_ERROR, scenario.addGenericData(9, "Note", "waits", 1.0, 3.0));
  EXPECT_EQ(1u, scenario.getGenericData(9)->dataByTime().size());
}

TEST(ScenarioUDGenericDataTest, GenericDataTimesWidenTheScenarioSpan)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  scenario.addGenericData(0, "Note", "a", 30.0, -1.0);
  scenario.addGenericData(4, "Note", "b", 80.0, -1.0);
  EXPECT_EQ(UD_NO_ERROR, scenario.setStartEndTimes());
  EXPECT_EQ(30.0, scenario.startTime);
  EXPECT_EQ(80.0, scenario.endTime);
}

TEST(ScenarioUDGenericDataTest, DeleteGenericDataOnlyTakesWhatTheScenarioHolds)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 5, "Ship");
  GenericDataUD* data = scenario.createGenericData(5);
  GenericDataUD stranger(5);
  scenario.deleteGenericData(&stranger, true);
  scenario.deleteGenericData(nullptr, true);
  EXPECT_EQ(data, platform->genericData());
  scenario.deleteGenericData(data, true);
  EXPECT_EQ(nullptr, platform->genericData());
  EXPECT_EQ(0u, scenario.genericDataMap.count(5));
  scenario.deleteGenericData(scenario.createGenericData(0), false);
  EXPECT_EQ(nullptr, scenario.scenarioGenericData);
  EXPECT_TRUE(scenario.genericDataMap.empty());
}

TEST(ScenarioUDGenericDataTest, ACopyTakesOnlyTheScenariosOwnData)
{
  ScenarioUD scenario;
  scenario.addGenericData(0, "Note", "own", 1.0, -1.0);
  scenario.addGenericData(8, "Note", "entity", 1.0, -1.0);
  ScenarioUD copy(scenario);
  ASSERT_NE(nullptr, copy.scenarioGenericData);
  EXPECT_NE(scenario.scenarioGenericData, copy.scenarioGenericData);
  EXPECT_EQ(1u, copy.genericDataMap.size());
  EXPECT_EQ("own", copy.scenarioGenericData->dataByTime().begin()->second.front().item.value);
}

}
