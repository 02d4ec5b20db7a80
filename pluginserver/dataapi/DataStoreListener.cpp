/*
 * Passes the data store's events on to the plug-ins. Removals and flushes go out at once as
 * application events when there is a server, category-data changes go to the registered
 * call-backs, and preference changes are only queued in the announcer.
 */
#include "pluginserver/dataapi/DataStoreListener.h"

#include <utility>
#include "pluginserver/dataapi/CategoryDataCallbackManager.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/dataapi/PrefsUpdateAnnouncer.h"

namespace PIServer
{

DataStoreListener::DataStoreListener(PluginEventAnnouncer* server, CategoryDataCallbackManager& categoryCallbacks,
                                     PrefsUpdateAnnouncer& announcer, std::function<void(uint64_t)> cleanup)
  : server_(server), categoryCallbacks_(categoryCallbacks), announcer_(announcer), cleanup_(std::move(cleanup))
{
}

void DataStoreListener::onRemoveEntity(kelData::DataStore*, kelData::ObjectId removedId, kelData::ObjectType)
{
  // The event data is the address of this local, so a receiver that wants the ID after the call
  // must copy it.
  uint64_t id = removedId;
  if (server_)
  {
    server_->listenToEvents(nullptr, PI_APPEVENT_REMOVEOBJECT, &id);
    server_->listenToEvents(nullptr, PI_APPEVENT_PRE_REMOVEOBJECT, &id);
  }
  // Without a server only the announcements are left out: a removed entity is never announced later.
  announcer_.removeEntity(removedId);
  // Comes after the announcements, so what the data API keeps for the entity is still there while
  // the plug-ins handle them.
  cleanup_(removedId);
}

void DataStoreListener::onPostRemoveEntity(kelData::DataStore*, kelData::ObjectId removedId, kelData::ObjectType)
{
  uint64_t id = removedId;
  if (server_)
    server_->listenToEvents(nullptr, PI_APPEVENT_POST_REMOVEOBJECT, &id);
}

void DataStoreListener::onPrefsChange(kelData::DataStore*, kelData::ObjectId id)
{
  announcer_.queueEntity(id);
}

void DataStoreListener::onCategoryDataChange(kelData::DataStore*, kelData::ObjectId changedId, kelData::ObjectType)
{
  categoryCallbacks_.announceCategoryDataToPlugins(changedId);
}

void DataStoreListener::onFlush(kelData::DataStore*, kelData::ObjectId flushedId)
{
  uint64_t id = flushedId;
  // A flushed ID of 0 reaches the plug-ins as null data, not as a pointer to 0.
  if (server_)
    server_->listenToEvents(nullptr, PI_APPEVENT_FLUSHDATA, flushedId == 0 ? nullptr : &id);
}

}
