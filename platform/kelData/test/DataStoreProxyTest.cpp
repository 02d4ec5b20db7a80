#include <string>
#include <vector>
#include <gtest/gtest.h>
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
  EXPECT_EQ((std::vector<std::string>{ "scenarioDelete", "add 1 1" }), listener->events);
  EXPECT_EQ(&proxy, listener->sources.back());

  proxy.removeListener(listener);
  addNamedPlatform(proxy, "unheard");
  EXPECT_EQ(2u, listener->events.size());

  kelTest::NotifyCapture capture;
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
  fresh->dataTableManager().addTable(0, "after", nullptr);
  EXPECT_EQ((std::vector<std::string>{"before", "after"}), observer->added);

  // Once removed it hears no more.
  proxy.dataTableManager().removeObserver(observer);
  proxy.dataTableManager().addTable(0, "gone", nullptr);
  EXPECT_EQ(2u, observer->added.size());
}

TEST(DataStoreProxyTest, ClearEmptiesTheStoreBehind)
{
  kelData::DataStoreProxy proxy(new kelData::MemoryDataStore);
  addNamedPlatform(proxy, "a");
  auto listener = std::make_shared<RecordingListener>();
  proxy.addListener(listener);
  proxy.clear();
  DataStore::IdList ids;
  proxy.idList(&ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ((std::vector<std::string>{ "scenarioDelete" }), listener->events);
}

}
