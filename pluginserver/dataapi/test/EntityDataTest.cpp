// Category and generic data of entities and of the scenario, added, read and removed through the
// scenario data and checked in the store.

#include <gtest/gtest.h>
#include <set>
#include "kelData/CategoryDataSlice.h"
#include "kelData/GenericDataSlice.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

// Each test starts with one platform and an empty message list, so it can compare everything the
// server heard with what its own calls should cause.
class EntityDataTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  EntityDataTest()
  {
    // Creating the platform is itself announced to the server, which is why the server is cleared
    // right after.
    id = platform("alpha");
    server.clear();
  }

  uint64_t id = 0;
};

TEST_F(EntityDataTest, CategoryValuesAreStoredTrimmedAtTheirTime)
{
  // The time of -1.0 is kept as it is. Generic data differs: there a time of -1.0 is replaced by
  // the clock's.
  const DOVeri::PICategoryDataPoint point(-1.0, " \tAffiliation\t ", "  Friendly ");
  EXPECT_EQ(0, api.addCategoryData(id, &point));
  // The search starts at -10.0 because a search from zero would pass over the record at -1.0.
  const kelData::CategoryData* record = store.categoryDataSlice(id)->lower_bound(-10.0).next();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(-1.0, record->time());
  EXPECT_EQ("Affiliation", record->entry(0).key());
  EXPECT_EQ("Friendly", record->entry(0).value());
}

TEST_F(EntityDataTest, CategoryValuesNeedANameAValueAndAnEntity)
{
  // A value made only of blanks is empty once trimmed, and so counts as missing.
  const DOVeri::PICategoryDataPoint blank(1.0, "Affiliation", "   ");
  const DOVeri::PICategoryDataPoint good(1.0, "Affiliation", "Hostile");
  EXPECT_EQ(1, api.addCategoryData(id, &blank));
  EXPECT_EQ(1, api.addCategoryData(0, &good));
  EXPECT_EQ(1, api.addCategoryData(99, &good));
  // Makes the scenario refuse time 1.0. The call then fails without a message, which is why four
  // failures leave only three errors.
  scenario.rejectedTime = 1.0;
  EXPECT_EQ(1, api.addCategoryData(id, &good));
  EXPECT_EQ((std::vector<std::string>{
              "addCategoryData(): Must specify a value.\n",
              "addCategoryData(): cannot add category data to the scenario; must specify an entity.\n",
              "addCategoryData(): object does not exist.\n"}),
            server.texts("error"));
  EXPECT_EQ(0u, store.categoryDataSlice(id)->numItems());
}

TEST_F(EntityDataTest, AllCategoryValuesAppendInRecordOrderAndCurrentOnesComeFromTheStore)
{
  for (const auto& [time, value] : {std::pair{1.0, "Friendly"}, {5.0, "Hostile"}})
  {
    const DOVeri::PICategoryDataPoint point(time, "Affiliation", value);
    api.addCategoryData(id, &point);
  }
  // The vector starts with one element to show that the call appends: 1 held before and 2 records
  // make 3, and the answer is the new size.
  std::vector<DOVeri::PICategoryDataPoint> points(1);
  EXPECT_EQ(3, api.retrieveAllCategoryData(id, &points));
  EXPECT_EQ("Hostile", points[2].value);
  EXPECT_EQ(5.0, points[2].time);

  // At 2.0 the value from 1.0 is the current one, since the change to Hostile comes only at 5.0.
  store.update(2.0);
  // The store's current values fill in what the caller's map lacks, and a value it holds stays, whether or not the
  // data time is asked for while the visual time follows the data clock; its other keys stay.
  std::map<std::string, std::string> values{{"Affiliation", "stale"}, {"Other", "kept"}};
  for (const bool dataTime : {false, true})
  {
    EXPECT_EQ(2, api.retrieveCurrentCategoryData(id, &values, dataTime));
    EXPECT_EQ("stale", values["Affiliation"]) << dataTime;
    EXPECT_EQ("kept", values["Other"]);
  }
  // With the key gone from the map, the store's value can come in.
  values.erase("Affiliation");
  EXPECT_EQ(2, api.retrieveCurrentCategoryData(id, &values, false));
  EXPECT_EQ("Friendly", values["Affiliation"]);
  // Id 0, the scenario, has no category data; the answer is 0 although the map still holds two
  // keys.
  EXPECT_EQ(0, api.retrieveCurrentCategoryData(0, &values, false));
}

TEST_F(EntityDataTest, RemovingACategoryValueAnswersTheStoresResult)
{
  const DOVeri::PICategoryDataPoint point(1.0, "Affiliation", "Friendly");
  api.addCategoryData(id, &point);
  // Differs from the stored record only in its name, so time and value alone must not be enough
  // for a removal.
  const DOVeri::PICategoryDataPoint unknown(1.0, "Unknown", "Friendly");
  EXPECT_EQ(1, api.removeCategoryData(id, &unknown));
  EXPECT_EQ(0, api.removeCategoryData(id, &point));
  EXPECT_EQ(0u, store.categoryDataSlice(id)->numItems());
  EXPECT_TRUE(server.messages().empty());
}

TEST_F(EntityDataTest, CategoryChangesReachTheRegisteredCallbacks)
{
  // Static, so that the lambda can reach it without a capture; only a lambda without captures
  // converts to a plain function pointer.
  static uint64_t changed = 0;
  PluginClientData plugin("watcher.so");
  api.regCBCategoryDataChange(&plugin, id, [](unsigned long entity, void*) { changed = entity; }, nullptr);
  const DOVeri::PICategoryDataPoint point(1.0, "Affiliation", "Friendly");
  // Reset after the registration, so that only the value added next can set it.
  changed = 0;
  api.addCategoryData(id, &point);
  EXPECT_EQ(id, changed);
}

TEST_F(EntityDataTest, EntitiesAreFoundByCategoryValueAndByFilterText)
{
  const uint64_t other = platform("beta");
  const DOVeri::PICategoryDataPoint friendly(1.0, "Affiliation", "Friendly");
  const DOVeri::PICategoryDataPoint hostile(1.0, "Affiliation", "Hostile");
  api.addCategoryData(id, &friendly);
  api.addCategoryData(other, &hostile);
  // The search looks at current values, so the store must first be moved past the records at 1.0.
  store.update(2.0);
  // The stale 99 shows that the list is emptied before it is filled.
  std::vector<unsigned long> ids{99};
  EXPECT_EQ(0, api.getEntitiesByCategoryAndValue("Affiliation", "Hostile", DOVeri::PI_OBJECT_PLATFORM, &ids));
  EXPECT_EQ(std::vector<unsigned long>{other}, ids);
  // No platform matches this object type. Finding nothing is still success: the answer is 0 and
  // the list is empty.
  EXPECT_EQ(0, api.getEntitiesByCategoryAndValue("Affiliation", "Hostile", DOVeri::PI_OBJECT_GENERICDATA, &ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(0, api.getEntitiesByCategoryAndValue("Affiliation", "Neutral", DOVeri::PI_OBJECT_ALL, &ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(0, api.getEntitiesByCategoryString("Affiliation:+Friendly", &ids));
  EXPECT_EQ(std::vector<unsigned long>{id}, ids);
  // A name without any value part is not a valid filter. The call answers 1 and still empties the
  // list, so old ids cannot pass for results.
  EXPECT_EQ(1, api.getEntitiesByCategoryString("Affiliation", &ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ((std::vector<std::string>{"getEntitiesByCategoryString(): invalid category string: Affiliation\n"}),
            server.texts("error"));

  // The map receives pointers to sets that the caller then owns, hence the delete at the end.
  std::map<std::string, std::set<std::string>*> categories;
  EXPECT_EQ(1, api.retrieveScenarioCategories(&categories));
  EXPECT_EQ((std::set<std::string>{"Friendly", "Hostile"}), *categories["Affiliation"]);
  delete categories["Affiliation"];
}

TEST_F(EntityDataTest, GenericDataIsStoredTrimmedAtTheClocksTimeWhenItHasNone)
{
  scenario.setTime(12.0);
  // The time of -1.0 is replaced by the clock's 12.0. The expiry of 5.0 is stored as given and not
  // added to that time.
  const DOVeri::PIGenericDataPoint point(-1.0, 5.0, " Note ", "   ");
  EXPECT_EQ(0, api.createGenericData(id, &point));
  const kelData::GenericData* record = store.genericDataSlice(id)->lower_bound(0.0).next();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(12.0, record->time());
  EXPECT_EQ(5.0, record->expiretime());
  EXPECT_EQ("Note", record->entry(0).key());
  // A blank value is stored as an empty one, unlike category data, where it is refused; only the
  // tag must not be blank.
  EXPECT_EQ("", record->entry(0).value());
  const DOVeri::PIGenericDataPoint blankTag(1.0, -1.0, "  ", "value");
  EXPECT_EQ(1, api.createGenericData(id, &blankTag));
  EXPECT_EQ((std::vector<std::string>{"createGenericData(): Must specify a tag.\n"}), server.texts("error"));
}

TEST_F(EntityDataTest, GenericDataAtATimeTakesTheLatestValueOfEachTag)
{
  for (const auto& [time, value] : {std::pair{5.0, "five"}, {12.0, "twelve"}})
  {
    const DOVeri::PIGenericDataPoint point(time, 3.0, "Note", value);
    api.createGenericData(id, &point);
  }
  // Two elements go in and one comes out, so this form replaces the contents. The form without a
  // time, below, appends: 1 held before and 2 records make 3.
  std::vector<DOVeri::PIGenericDataPoint> points(2);
  EXPECT_EQ(0, api.getDataPoints(id, 10.0, &points));
  ASSERT_EQ(1u, points.size());
  // At 10.0 the record from 5.0 is the latest, because the one at 12.0 still lies ahead.
  EXPECT_EQ(5.0, points[0].time);
  // The record was stored with an expiry of 3.0, but this form answers -1.0; the full listing
  // gives the stored 3.0.
  EXPECT_EQ(-1.0, points[0].expireTime);
  EXPECT_EQ("five", points[0].data);
  std::vector<DOVeri::PIGenericDataPoint> all(1);
  EXPECT_EQ(0, api.getDataPoints(id, &all));
  ASSERT_EQ(3u, all.size());
  EXPECT_EQ(3.0, all[2].expireTime);
}

TEST_F(EntityDataTest, TheGenericDataListEndsWithTheScenarioAndDeletingATagAnswersTheStore)
{
  const DOVeri::PIGenericDataPoint point(1.0, -1.0, "Note", "value");
  api.createGenericData(id, &point);
  // Id 0 addresses the scenario, which can hold generic data just as an entity can.
  api.createGenericData(0, &point);
  // Moves the store past the record at 1.0, so that it has a current value to give.
  store.update(2.0);
  std::vector<unsigned long> ids{7};
  EXPECT_EQ(2, api.getGenericDataList(&ids));
  EXPECT_EQ((std::vector<unsigned long>{id, 0}), ids);
  std::vector<DOVeri::PIGenericDataPoint> current;
  EXPECT_EQ(0, api.getCurrentGenericData(id, &current, false));
  ASSERT_EQ(1u, current.size());
  EXPECT_EQ("value", current[0].data);
  // The first call removes the tag and answers 0; the second finds nothing left to remove and
  // answers 1.
  EXPECT_EQ(0, api.deleteGenericData(id, "Note"));
  EXPECT_EQ(1, api.deleteGenericData(id, "Note"));
}

}
