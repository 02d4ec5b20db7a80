/*
 * Calls the in-memory services of ScenarioUD for data tables, generic data, categories and datum
 * texts, without reading or writing files. Tables and generic data are addressed by owner id,
 * where 0 is the scenario itself and other ids belong to entities. The scenario holds generic data
 * in a map and entities point into it, so data may exist before its entity and be linked later.
 * Category names and values are registered with a manager, and entities store just the ids it
 * gives out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableList.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"

namespace
{

using scenarioTest::addPlatform;
using Names = std::vector<std::string>;
using Types = std::vector<UTILS::VariableType_t>;

// Shared by the data table tests. The table pointer is the output argument of AddDataTable() and
// starts as null, so a refused call can be seen to have left it alone.
class ScenarioUDDataTableTest : public ::testing::Test
{
protected:
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  DataTable* table = nullptr;
};

TEST_F(ScenarioUDDataTableTest, AnUnknownOwnerOrUnequalColumnListsMakeNoTable)
{
  // Entity 5 does not exist, and the next call gives three names for two types. Both are refused
  // before the manager is asked, so no message appears and no empty table list is left on the
  // scenario.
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
  // The scenario's list comes into being with its first table and is keyed by table name.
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
  // The list is created with the entity's first table. Later tables have to join it, or pointers
  // such as this one would no longer lead to all of the entity's tables.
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
  // The refusal must not leave an empty list behind.
  EXPECT_EQ(nullptr, scenario.scenarioTables);
  // A refused column is reported and the others are still added.
  ASSERT_TRUE(scenario.AddDataTable(0, "T", {"a", "a", "", "b"},
    {UTILS::VT_INT32, UTILS::VT_INT32, UTILS::VT_INT32, UTILS::VT_INT32}, &table));
  // The second "a" and the empty name are reported in column order, yet the call returns true.
  // Success therefore means that the table exists, not that it has each requested column.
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
  // Read while the table still exists, because the pointer must not be used after the removal.
  const long id = table->tableId();
  EXPECT_TRUE(scenario.RemoveDataTable(id));
  EXPECT_EQ(0u, scenario.dataTableManager.getNumberOfDataTables());
  // An id that is already gone is an error with a message, not a silent success.
  EXPECT_FALSE(scenario.RemoveDataTable(id));
  EXPECT_EQ("ERROR:  Unable to delete table. Table not found\n", errors.take());
}

TEST(ScenarioUDGenericDataTest, TheScenariosOwnDataIsCreatedOnce)
{
  ScenarioUD scenario;
  // Looking data up does not create it.
  EXPECT_EQ(nullptr, scenario.getGenericData(0));
  GenericDataUD* data = scenario.createGenericData(0);
  ASSERT_NE(nullptr, data);
  // A second call returns the existing object. The map owns it, and scenarioGenericData is a
  // second pointer to the same object, so the two have to change together.
  EXPECT_EQ(data, scenario.createGenericData(0));
  EXPECT_EQ(data, scenario.scenarioGenericData);
  EXPECT_EQ(data, scenario.genericDataMap.at(0).get());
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
  // Adding the entity does not link the waiting data by itself. The next createGenericData() call
  // for the id finds the existing object and links it, as does makeRefLinks().
  EXPECT_EQ(nullptr, platform->genericData());
  EXPECT_EQ(early, scenario.createGenericData(5));
  EXPECT_EQ(early, platform->genericData());
  EXPECT_EQ(early, scenario.getGenericData(5));
  // Clears the entity's pointer alone. The map still holds the data, which is what makeRefLinks()
  // restores the link from.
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
  // Id 77 belongs to no entity, which is reported, but the data stays in the map. Data with id 0
  // needs no entity and causes no complaint.
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.makeRefLinks());
  EXPECT_EQ(orphan, scenario.genericDataMap.at(77).get());
}

TEST(ScenarioUDGenericDataTest, MakeRefLinksKeepsTheFirstConversionCode)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  addPlatform(scenario, 3, "Ship1");
  // The first text names an unknown entity and the second a known one. The failure sets the
  // returned code but must not keep the other text from being converted.
  scenario.addGenericData(0, "ORVANE_AnimatedLine", "entity=Nobody", 1.0, -1.0);
  scenario.addGenericData(3, "ORVANE_AnimatedLine", "entity=Ship1,color=red", 1.0, -1.0);
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, scenario.makeRefLinks());
  // The name is replaced by the id of the platform, 3, and the rest of the text is kept. The digit
  // in "Ship1" differs from the id, so the 3 can only come from a lookup.
  EXPECT_EQ("entityid=3,color=red", scenario.getGenericData(3)->dataByTime().begin()->second.front().item.value);
}

TEST(ScenarioUDGenericDataTest, AddGenericDataResults)
{
  ScenarioUD scenario;
  EXPECT_EQ(UD_NO_ERROR, scenario.addGenericData(0, "Note", "hello", 5.0, -1.0));
  // The same key, value and time again is refused with a code of its own, distinct from the one
  // for an empty key or a time of -2.
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, scenario.addGenericData(0, "Note", "hello", 5.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "", "hello", 5.0, -1.0));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, scenario.addGenericData(0, "Note", "hello", -2.0, -1.0));
  // An owner that does not exist yet is accepted, and its data waits in the map.
  EXPECT_EQ(UD_NO_ERROR, scenario.addGenericData(9, "Note", "waits", 1.0, 3.0));
  EXPECT_EQ(1u, scenario.getGenericData(9)->dataByTime().size());
}

TEST(ScenarioUDGenericDataTest, GenericDataTimesWidenTheScenarioSpan)
{
  ErrorStreamCapture errors;
  ScenarioUD scenario;
  scenario.addGenericData(0, "Note", "a", 30.0, -1.0);
  // No entity 4 exists, yet its data counts: the span runs from 30 to 80.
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
  // The stranger has the same id, 5, but is not the object in the map. Deletion goes by identity,
  // so neither this call nor the one with null may touch the entity's data.
  scenario.deleteGenericData(&stranger, true);
  scenario.deleteGenericData(nullptr, true);
  EXPECT_EQ(data, platform->genericData());
  scenario.deleteGenericData(data, true);
  // Deleting has to clear the entity's pointer as well as the map entry, or the entity would keep
  // pointing to a destroyed object.
  EXPECT_EQ(nullptr, platform->genericData());
  EXPECT_EQ(0u, scenario.genericDataMap.count(5));
  scenario.deleteGenericData(scenario.createGenericData(0), false);
  // For the scenario's own data, scenarioGenericData is the pointer that has to be reset.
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
  // The copy gets an object of its own. Sharing one would leave a dangling pointer as soon as
  // either scenario is destroyed.
  EXPECT_NE(scenario.scenarioGenericData, copy.scenarioGenericData);
  EXPECT_EQ(1u, copy.genericDataMap.size());
  EXPECT_EQ("own", copy.scenarioGenericData->dataByTime().begin()->second.front().item.value);
}

TEST(ScenarioUDCategoryTest, AddCategoryDataRegistersNameAndValueAndKeepsOrReplaces)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "Ship");
  EXPECT_FALSE(scenario.addCategoryData(nullptr, -1.0, "Affinity", "Friendly", false));
  EXPECT_TRUE(scenario.addCategoryData(platform, -1.0, "Affinity", "Friendly", false));
  // With the last argument false, the value already stored at this time stays. The call still
  // returns true and still registers "Hostile", which is why the lookup below succeeds.
  EXPECT_TRUE(scenario.addCategoryData(platform, -1.0, "Affinity", "Hostile", false));
  int nameId = -1;
  int friendly = -1;
  int hostile = -1;
  ASSERT_TRUE(scenario.categoryManager.getCategoryNameAndValue("Affinity", "Friendly", &nameId, &friendly));
  ASSERT_TRUE(scenario.categoryManager.getCategoryNameAndValue("Affinity", "Hostile", &nameId, &hostile));
  // Id 0 is already taken by the built-in "Platform Type", so the first new category gets 1.
  EXPECT_EQ(1, nameId);
  ASSERT_NE(nullptr, platform->categoryData());
  EXPECT_EQ(friendly, platform->categoryData()->at(nameId).at(-1.0));
  // With true, the value at the same time is replaced.
  EXPECT_TRUE(scenario.addCategoryData(platform, -1.0, "Affinity", "Hostile", true));
  EXPECT_EQ(hostile, platform->categoryData()->at(nameId).at(-1.0));
  EXPECT_FALSE(scenario.addCategoryData(platform, 5.0, "", "Hostile", false));
  EXPECT_FALSE(scenario.addCategoryData(platform, 5.0, "Affinity", "", false));
  // The two refused calls have stored nothing at time 5.
  EXPECT_EQ(1u, platform->categoryData()->at(nameId).size());
}

TEST(ScenarioUDCategoryTest, AnUpdateBringsTheCurrentValuesToTheTime)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "Ship");
  scenario.addCategoryData(platform, 10.0, "Mode", "Search", false);
  scenario.addCategoryData(platform, 20.0, "Mode", "Track", false);
  int nameId = -1;
  int track = -1;
  ASSERT_TRUE(scenario.categoryManager.getCategoryNameAndValue("Mode", "Track", &nameId, &track));
  // The qualified name bypasses virtual dispatch, so the update of the base class runs without
  // that of the platform.
  platform->ObjectUD::Update(25.0);
  // At 25 the latest sample not after it is the one at 20, and its time is kept beside the value.
  // Going back to 5, before the first sample at 10, has to empty the map instead of keeping the
  // old value.
  EXPECT_EQ((CategoryCurrentMap{{nameId, {track, 20.0}}}), platform->currentCategoryValues());
  platform->ObjectUD::Update(5.0);
  EXPECT_TRUE(platform->currentCategoryValues().empty());
}

TEST(ScenarioUDCategoryTest, CopiedCategoryDataTakesTheScenariosIds)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "Ship");
  CategoryManager other;
  other.clear();
  int nameId = -1;
  int valueId = -1;
  other.addAndGetCategoryNameAndValue("Mode", "Search", &nameId, &valueId);
  // These ids are valid in the other manager alone. The copy has to translate them by name, since
  // the same numbers may mean something else in the scenario.
  const CategoryDataMap source{{nameId, {{3.0, valueId}}}};
  scenario.copyCategoryData(platform, &source, &other);
  scenario.copyCategoryData(nullptr, &source, &other);
  // Overwrites both ids with the scenario's own, so the expected map below is built from those,
  // with the time of 3 unchanged.
  ASSERT_TRUE(scenario.categoryManager.getCategoryNameAndValue("Mode", "Search", &nameId, &valueId));
  EXPECT_EQ((CategoryDataMap{{nameId, {{3.0, valueId}}}}), *platform->categoryData());
}

TEST(ScenarioUDCategoryTest, RenamesLookNamesUpWithoutAddingThem)
{
  ScenarioUD scenario;
  EXPECT_FALSE(scenario.renameCategory("Unknown Category", "New"));
  EXPECT_FALSE(scenario.renameCategoryValue("Platform Type", "Not A Type", "New"));
  int nameId = -1;
  // The failed renames must not have registered the names they looked for.
  EXPECT_FALSE(scenario.categoryManager.getCategoryName("Unknown Category", &nameId));
  EXPECT_TRUE(scenario.renameCategoryValue("Platform Type", "Buoy", "Float"));
  // Renaming changes the text but not the ids: "Buoy" was value 8 of category 0 and "Float" still
  // is. Stored samples therefore stay valid.
  EXPECT_EQ("Float", scenario.categoryManager.getCategoryValueString(0, 8));
  EXPECT_TRUE(scenario.renameCategory("Platform Type", "Kind"));
  // The new name finds the existing id 0. Had the rename not been registered for lookups, this
  // call would have added a new category.
  EXPECT_TRUE(scenario.addAndGetCategoryName("Kind", &nameId));
  EXPECT_EQ(0, nameId);
  int valueId = -1;
  EXPECT_TRUE(scenario.addAndGetCategoryNameAndValue("Kind", "Float", &nameId, &valueId));
  EXPECT_EQ(8, valueId);
}

TEST(ScenarioUDCategoryTest, ACopiedScenarioReadsItsPlatformsCategoriesWithTheSameNames)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "Ship");
  scenario.addCategoryData(platform, 1.0, "Mode", "Search", false);
  ScenarioUD copy(scenario);
  const PlatformUD* copied = copy.findPlatform(1);
  ASSERT_NE(nullptr, copied);
  ASSERT_NE(nullptr, copied->categoryData());
  const auto& samples = *copied->categoryData()->begin();
  // The ids are resolved through the copy's own manager, so the platforms and the manager have to
  // be copied consistently.
  EXPECT_EQ("Mode", copy.categoryManager.getCategoryNameString(samples.first));
  EXPECT_EQ("Search", copy.categoryManager.getCategoryValueString(samples.first, samples.second.at(1.0)));
}

TEST(ScenarioUDCategoryTest, ACopiedEntityHasItsOwnCategoryData)
{
  ScenarioUD scenario;
  PlatformUD* platform = addPlatform(scenario, 1, "Ship");
  scenario.addCategoryData(platform, 1.0, "Mode", "Search", false);
  PlatformUD copy(*platform);
  // Added after the copy was made. The original then has two samples and the copy still one, so
  // they do not share a map.
  scenario.addCategoryData(platform, 2.0, "Mode", "Track", false);
  ASSERT_NE(nullptr, copy.categoryData());
  EXPECT_EQ(1u, copy.categoryData()->begin()->second.size());
  EXPECT_EQ(2u, platform->categoryData()->begin()->second.size());
}

TEST(ScenarioUDDatumTextTest, VerticalDatumFromANumberOrAKeyword)
{
  ScenarioUD scenario;
  EXPECT_EQ(UD_NO_ERROR, scenario.setVerticalDatum("12.5"));
  EXPECT_EQ(kelCore::VERTDATUM_USER, scenario.dataFormat.verticalDatum);
  EXPECT_EQ(12.5, scenario.dataFormat.verticalDatumValue);
  // A keyword resets the value to 0, so the earlier 12.5 does not linger. Letter case is ignored,
  // and "Egm96" is accepted as another name for the same datum.
  EXPECT_EQ(UD_NO_ERROR, scenario.setVerticalDatum("msl"));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, scenario.dataFormat.verticalDatum);
  EXPECT_EQ(0.0, scenario.dataFormat.verticalDatumValue);
  EXPECT_EQ(UD_NO_ERROR, scenario.setVerticalDatum("Egm96"));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, scenario.dataFormat.verticalDatum);
  // The last text has the form of a number but exceeds the range of a double, which ends near
  // 1.8e308, and is refused like an unknown word.
  for (const char* text : {"", "GEOID", "1e999"})
  {
    // Sets a known state on each pass, so that any change made by a refused text would show.
    scenario.setVerticalDatum(kelCore::VERTDATUM_USER, 3.0);
    EXPECT_EQ(UD_SCEN_BAD_VERTICAL_DATUM, scenario.setVerticalDatum(text)) << text;
    EXPECT_EQ(kelCore::VERTDATUM_USER, scenario.dataFormat.verticalDatum) << text;
    EXPECT_EQ(3.0, scenario.dataFormat.verticalDatumValue) << text;
  }
}

TEST(ScenarioUDDatumTextTest, MagneticVarianceFromANumberOfDegreesOrAKeyword)
{
  ScenarioUD scenario;
  EXPECT_EQ(UD_NO_ERROR, scenario.setMagneticVariance("-3"));
  EXPECT_EQ(kelCore::MAGVAR_USER, scenario.dataFormat.magneticVariance);
  // The text is in degrees and the stored value in radians: -3 becomes about -0.05236. The
  // vertical datum's number, by contrast, is stored as given.
  EXPECT_DOUBLE_EQ(-3.0 * kelCore::DEG2RAD, scenario.dataFormat.magneticVarianceValue);
  EXPECT_EQ(UD_NO_ERROR, scenario.setMagneticVariance("wmm"));
  EXPECT_EQ(kelCore::MAGVAR_WMM, scenario.dataFormat.magneticVariance);
  EXPECT_EQ(0.0, scenario.dataFormat.magneticVarianceValue);
  // Leaves a user value of 4 degrees in place, which the refused texts below must not alter.
  EXPECT_EQ(UD_NO_ERROR, scenario.setMagneticVariance("4"));
  // Refused texts leave the variance as it was.
  for (const char* text : {"north", ""})
  {
    EXPECT_EQ(UD_SCEN_BAD_MAGNETIC_VARIANCE, scenario.setMagneticVariance(text)) << text;
    EXPECT_EQ(kelCore::MAGVAR_USER, scenario.dataFormat.magneticVariance) << text;
    EXPECT_DOUBLE_EQ(4.0 * kelCore::DEG2RAD, scenario.dataFormat.magneticVarianceValue) << text;
  }
}

}
