#include "pluginserver/dataapi/EntityStatusManager.h"

#include <exception>
#include <vector>
#include "core/time/TimeStamp.h"
#include "kelData/DataStoreHelpers.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServer
{

namespace
{

/// Calls the registration's call-back with the changes, reporting what it throws.
void tell(const EntityStatusManager::CallbackData& registration, const std::map<uint64_t, bool>& changes)
{
  try
  {
    registration.callback->change(std::map<DOVeri::UniqueID_t, bool>(changes.begin(), changes.end()));
  }
  catch (const std::exception& exception)
  {
    MinimalPluginServer::catchStdException(registration.plugin, "executing entity status callback", exception);
  }
  catch (...)
  {
    MinimalPluginServer::catchUnknownException(registration.plugin, "executing entity status callback");
  }
}

}

void EntityStatusManager::TimeObserver::onSetTime(const kelCore::TimeStamp&, bool)
{
  manager_->updateStatuses();
}

void EntityStatusManager::DataListener::onAddEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType)
{
  manager_->statuses_[id] = UNKNOWN;
}

void EntityStatusManager::DataListener::onRemoveEntity(kelData::DataStore*, kelData::ObjectId id,
                                                       kelData::ObjectType)
{
  manager_->statuses_.erase(id);
}

void EntityStatusManager::DataListener::onScenarioDelete(kelData::DataStore*)
{
  manager_->statuses_.clear();
}

EntityStatusManager::EntityStatusManager(kelData::DataStore& dataStore, kelCore::Clock& clock)
  : dataStore_(dataStore), clock_(clock)
{
}

EntityStatusManager::~EntityStatusManager()
{
  stop_();
}

bool EntityStatusManager::isActive_(uint64_t id) const
{
  const double now = clock_.currentTime().secondsSinceRefYear(dataStore_.referenceYear()).toDouble();
  return kelData::DataStoreHelpers::isEntityActive(dataStore_, id, now);
}

void EntityStatusManager::initialize_()
{
  timeObserver_ = std::make_shared<TimeObserver>(this);
  clock_.registerTimeCallback(timeObserver_);
  dataListener_ = std::make_shared<DataListener>(this);
  dataStore_.addListener(dataListener_);
  kelData::DataStore::IdList ids;
  dataStore_.idList(&ids, kelData::ALL);
  for (const kelData::ObjectId id : ids)
    statuses_[id] = isActive_(id) ? ACTIVE : INACTIVE;
}

void EntityStatusManager::stop_()
{
  if (timeObserver_)
    clock_.removeTimeCallback(timeObserver_);
  timeObserver_.reset();
  if (dataListener_)
    dataStore_.removeListener(dataListener_);
  dataListener_.reset();
  statuses_.clear();
}

void* EntityStatusManager::regCBEntityStatus(PluginClientData* plugin, PIORVANE::EntityStatusCallback* callback)
{
  if (!callback)
    return nullptr;
  if (callbacks_.empty())
    initialize_();
  auto owned = std::make_unique<CallbackData>(CallbackData{callback, plugin});
  CallbackData* registration = owned.get();
  callbacks_.emplace(registration, std::move(owned));
  std::map<uint64_t, bool> known;
  for (const auto& [id, status] : statuses_)
  {
    if (status != UNKNOWN)
      known[id] = status == ACTIVE;
  }
  if (!known.empty())
    tell(*registration, known);
  return registration;
}

int EntityStatusManager::removeCBEntityStatus(void* handle)
{
  const auto found = callbacks_.find(static_cast<CallbackData*>(handle));
  if (found == callbacks_.end())
    return 1;
  callbacks_.erase(found);
  if (callbacks_.empty())
    stop_();
  return 0;
}

void EntityStatusManager::notifyPluginStop(const PluginClientData* plugin)
{
  for (auto registration = callbacks_.begin(); registration != callbacks_.end();)
  {
    if (registration->second->plugin == plugin)
      registration = callbacks_.erase(registration);
    else
      ++registration;
  }
  if (callbacks_.empty())
    stop_();
}

void EntityStatusManager::updateStatuses()
{
  std::map<uint64_t, bool> changes;
  for (auto& [id, status] : statuses_)
  {
    const bool active = isActive_(id);
    if ((status == ACTIVE && active) || (status == INACTIVE && !active))
      continue;
    changes[id] = active;
    status = active ? ACTIVE : INACTIVE;
  }
  if (!changes.empty())
    fireCallbacks_(changes);
}

void EntityStatusManager::fireCallbacks_(const std::map<uint64_t, bool>& changes)
{
  // A call-back may remove registrations; only those still registered are told.
  std::vector<const CallbackData*> registrations;
  for (const auto& [handle, registration] : callbacks_)
    registrations.push_back(handle);
  for (const CallbackData* registration : registrations)
  {
    if (callbacks_.count(registration) > 0)
      tell(*registration, changes);
  }
}

}
