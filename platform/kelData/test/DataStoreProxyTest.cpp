/*
 * Exercises a data store proxy that stands in front of a replaceable store. Calls on the proxy
 * reach the current store, and listeners registered through it are told with the proxy as source,
 * so they need not know which store is behind. Several tests swap the store with reset and check
 * that listeners, table observers, category listeners and a category filter carry on with the new
 * one. The stores are made with new and handed to the proxy; the tests delete none of them.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStoreProxy.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "testing/NotifyCapture.h"
#include "test/RecordingListener.h"

namespace {

using kelData::DataStore;
using kelData::ObjectId;
using kelDataTest::RecordingListener;

ObjectId addNamedPlatform(DataStore& store, const std::string& name)
{
  DataStore::Transaction txn;
  const ObjectId id = store.addPlatform(&txn)->id();
  store.mutable_commonPrefs(id, &txn)->set_name(name);
  txn.commit();
  return id;
}

TEST(DataStoreProxyTest, ForwardsToTheStoreAndNamesItselfAsSource)
{
  auto* inner = new kelData::MemoryDataStore;
  kelData::DataStoreProxy proxy(inner);
  auto listener = std::make_shared<RecordingListener>();
  proxy.addListener(listener);

  const ObjectId id = addNamedPlatform(proxy, "a");
  proxy.update(2.0);
  EXPECT_EQ(kelData::PLATFORM, inner->objectType(id));
  EXPECT_EQ(2.0, proxy.updateTime());
  EXPECT_EQ((std::vector<std::string>{ "add 1 1", "time", "change" }), listener->events);
  // The events start in the inner store, but a listener that saw it as the source would hold a
  // store that reset can replace.
  for (DataStore* source : listener->sources)
    EXPECT_EQ(&proxy, source);

  proxy.setDataLimiting(true);
  proxy.enableInterpolation(true);
  EXPECT_TRUE(inner->dataLimiting());
  EXPECT_TRUE(inner->isInterpolationEnabled());
}

TEST(DataStoreProxyTest, ResetSwapsTheStoreAndKeepsTheListeners)
{
  kelData::DataStoreProxy proxy(new kelData::MemoryDataStore);
  addNamedPlatform(proxy, "old");
  auto listener = std::make_shared<RecordingListener>();
  proxy.addListener(listener);

  auto* fresh = new kelData::MemoryDataStore;
  proxy.reset(fresh);
  EXPECT_EQ(fresh, proxy.dataStore());
  DataStore::IdList ids;
  proxy.idList(&ids);
  EXPECT_TRUE(ids.empty());

  addNamedPlatform(proxy, "new");
  // The platform named old was added before the listener, so it is not in the list. The swap
  // itself is heard as one scenarioDelete, and the next add comes from the fresh store.
  EXPECT_EQ((std::vector<std::string>{ "scenarioDelete", "add 1 1" }), listener->events);
  EXPECT_EQ(&proxy, listener->sources.back());

  proxy.removeListener(listener);
  addNamedPlatform(proxy, "unheard");
  EXPECT_EQ(2u, listener->events.size());

  kelTest::NotifyCapture capture;
  // A null store is refused: the current one stays in place and one error is notified. The capture
  // has to exist before the call to record it.
  proxy.reset(nullptr);
  EXPECT_EQ(fresh, proxy.dataStore());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
}

/// The names of the tables it heard added, in order.
class ProxyTableNames : public kelData::DataTableManager::ManagerObserver
{
public:
  void onAddTable(kelData::DataTable* table) override { added.push_back(table->tableName()); }
  void onPreRemoveTable(kelData::DataTable*) override {}
  std::vector<std::string> added;
};

TEST(DataStoreProxyTest, ResetHandsTheTableObserversToTheNewStore)
{
  kelData::DataStoreProxy proxy(new kelData::MemoryDataStore);
  auto observer = std::make_shared<ProxyTableNames>();
  proxy.dataTableManager().addObserver(observer);
  proxy.dataTableManager().addTable(0, "before", nullptr);

  kelData::DataStore* old = proxy.dataStore();
  auto* fresh = new kelData::MemoryDataStore;
  proxy.reset(fresh);
  EXPECT_NE(old, proxy.dataStore());
  // Added straight to the new store's manager, past the proxy, so the entry shows that the
  // observer itself was moved over.
  fresh->dataTableManager().addTable(0, "after", nullptr);
  EXPECT_EQ((std::vector<std::string>{"before", "after"}), observer->added);

  // Once removed it hears no more.
  proxy.dataTableManager().removeObserver(observer);
  proxy.dataTableManager().addTable(0, "gone", nullptr);
  EXPECT_EQ(2u, observer->added.size());
}

/// A store whose category codes are given in the order of the names, each name with one value.
kelData::MemoryDataStore* storeWithCategories(const std::vector<std::pair<std::string, std::string>>& categories)
{
  auto* store = new kelData::MemoryDataStore;
  kelData::CategoryNameManager& names = store->categoryNameManager();
  // Name codes and value codes each count from 1 across the whole store. For Phase with Cruise and
  // then Mission with Patrol, Mission gets 2 and Patrol also gets 2, though it is Mission's first
  // value. The inner call supplies the name code that the value is filed under.
  for (const auto& category : categories)
    names.addCategoryValue(names.addCategoryName(category.first), category.second);
  return store;
}

/// What it heard of the category codes, with the code of "Mission" that the proxy's codes give
/// when clearing begins, and that of "Mission" and "Patrol" once it is done.
class ProxyCategoryNames : public kelData::CategoryNameManager::Listener
{
public:
  explicit ProxyCategoryNames(DataStore& proxy) : proxy_(proxy) {}

  void onAddCategory(int nameInt) override { events.push_back("category " + std::to_string(nameInt)); }
  void onAddValue(int nameInt, int valueInt) override
  {
    events.push_back("value " + std::to_string(nameInt) + " " + std::to_string(valueInt));
  }
  // Asks the proxy and not a store kept from earlier, so the number shows whose codes the proxy
  // answers with at this moment.
  void onClear() override
  {
    events.push_back("clear " + std::to_string(proxy_.categoryNameManager().nameToInt("Mission")));
  }
  void doneClearing() override
  {
    const kelData::CategoryNameManager& names = proxy_.categoryNameManager();
    events.push_back("cleared " + std::to_string(names.nameToInt("Mission")) + " " +
                     std::to_string(names.valueToInt("Patrol")));
  }

  std::vector<std::string> events;

private:
  DataStore& proxy_;
};

TEST(DataStoreProxyTest, ResetHandsTheCategoryListenersToTheNewStore)
{
  // The old store gives Mission code 2 and Patrol 2, the new one code 1 and 1.
  kelData::DataStoreProxy proxy(storeWithCategories({{"Phase", "Cruise"}, {"Mission", "Patrol"}}));
  auto listener = std::make_shared<ProxyCategoryNames>(proxy);
  proxy.categoryNameManager().addListener(listener);

  // The categories already in the incoming store bring no add events; a listener that keeps codes
  // has to resolve its names again in doneClearing.
  proxy.reset(storeWithCategories({{"Mission", "Patrol"}}));
  // The old codes still read when clearing begins; the names resolved once it is done get the new
  // store's codes.
  EXPECT_EQ((std::vector<std::string>{"clear 2", "cleared 1 1"}), listener->events);

  // It hears the new store's codes come, and is removed from them through the proxy.
  const int cargo = proxy.categoryNameManager().addCategoryName("Cargo");
  proxy.categoryNameManager().addCategoryValue(cargo, "Fuel");
  EXPECT_EQ((std::vector<std::string>{"clear 2", "cleared 1 1", "category 2", "value 2 2"}), listener->events);

  // And again for the store after that.
  proxy.reset(storeWithCategories({{"Phase", "Cruise"}, {"Cargo", "Fuel"}, {"Mission", "Patrol"}}));
  // Clearing begins with the code from the store going out, 1, and ends with those of the store
  // coming in, where Mission and Patrol are third and get 3.
  EXPECT_EQ((std::vector<std::string>{"clear 2", "cleared 1 1", "category 2", "value 2 2", "clear 1", "cleared 3 3"}),
            listener->events);
  proxy.categoryNameManager().clear();
  ASSERT_EQ(8u, listener->events.size());
  EXPECT_EQ("clear 3", listener->events[6]);
  proxy.categoryNameManager().removeListener(listener);
  proxy.categoryNameManager().addCategoryName("Unheard");
  EXPECT_EQ(8u, listener->events.size());
}

TEST(DataStoreProxyTest, AnUpdatingCategoryFilterEmptiesItselfAtEveryReset)
{
  kelData::DataStoreProxy proxy(storeWithCategories({{"Mission", "Patrol"}}));
  kelData::CategoryFilter filter(&proxy, true);
  for (int round = 1; round <= 3; ++round)
  {
    // The codes are looked up in every round because they move: Mission is 1 in the first store
    // and 2 in those that replace it.
    const int mission = proxy.categoryNameManager().nameToInt("Mission");
    filter.setValue(mission, proxy.categoryNameManager().valueToInt("Patrol"), true);
    // Without this check an already empty filter would pass. Rounds two and three show that the
    // filter still listens after a reset.
    ASSERT_FALSE(filter.isEmpty()) << "round " << round;
    proxy.reset(storeWithCategories({{"Phase", "Cruise"}, {"Mission", "Patrol"}}));
    EXPECT_TRUE(filter.isEmpty()) << "round " << round;
  }
}

TEST(DataStoreProxyTest, ClearEmptiesTheStoreBehind)
{
  kelData::DataStoreProxy proxy(new kelData::MemoryDataStore);
  addNamedPlatform(proxy, "a");
  auto listener = std::make_shared<RecordingListener>();
  proxy.addListener(listener);
  // The listener comes after the platform, so clear is all it can hear: one scenarioDelete for the
  // whole store, with no event recorded for the platform.
  proxy.clear();
  DataStore::IdList ids;
  proxy.idList(&ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ((std::vector<std::string>{ "scenarioDelete" }), listener->events);
}

}
