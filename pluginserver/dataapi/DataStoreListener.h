#pragma once

#include <cstdint>
#include <functional>
#include "kelData/DataStore.h"

namespace PIServer
{

class CategoryDataCallbackManager;
class PluginEventAnnouncer;
class PrefsUpdateAnnouncer;

/**
 * Tells the plug-ins what the data store does: removals (announced before
 * and after the store removes the entity), flushes, preference changes
 * (queued for the next scene update) and category-data changes (through the
 * plug-ins' call-backs). Without a plug-in server nothing is announced.
 */
class DataStoreListener : public kelData::DataStore::DefaultListener
{
public:
  /// Announces through the server (may be null); `cleanup` forgets what the data API keeps for a removed entity.
  DataStoreListener(PluginEventAnnouncer* server, CategoryDataCallbackManager& categoryCallbacks,
                    PrefsUpdateAnnouncer& announcer, std::function<void(uint64_t)> cleanup);

  void onRemoveEntity(kelData::DataStore* source, kelData::ObjectId removedId, kelData::ObjectType ot) override;
  void onPostRemoveEntity(kelData::DataStore* source, kelData::ObjectId removedId, kelData::ObjectType ot) override;
  void onPrefsChange(kelData::DataStore* source, kelData::ObjectId id) override;
  void onCategoryDataChange(kelData::DataStore* source, kelData::ObjectId changedId, kelData::ObjectType ot) override;
  void onFlush(kelData::DataStore* source, kelData::ObjectId flushedId) override;

private:
  PluginEventAnnouncer* server_;
  CategoryDataCallbackManager& categoryCallbacks_;
  PrefsUpdateAnnouncer& announcer_;
  std::function<void(uint64_t)> cleanup_;
};

}
