// The plug-ins' entity-status call-backs, kept by the manager the API context shares with the data calls.

#include "app/adapter/PluginAdapter_Orvane.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/qthost/BaseScenario.h"

namespace Orvane::Plugin {

void PluginAdapter_Orvane::setEntityStatusManager(std::shared_ptr<PIServer::EntityStatusManager>& manager,
  PIServer::BaseScenario* scenario)
{
  entityStatusManager_ = &manager;
  scenario_ = scenario;
}

void* PluginAdapter_Orvane::regCBEntityStatus(PluginClientData* plugin, PIORVANE::EntityStatusCallback* callback)
{
  if (!entityStatusManager_)
    return nullptr;
  if (!*entityStatusManager_)
  {
    kelData::DataStore* store = scenario_ ? scenario_->dataStore() : nullptr;
    kelCore::Clock* clock = scenario_ ? scenario_->clock() : nullptr;
    if (!store || !clock)
      return nullptr;
    *entityStatusManager_ = std::make_shared<PIServer::EntityStatusManager>(*store, *clock);
  }
  return (*entityStatusManager_)->regCBEntityStatus(plugin, callback);
}

int PluginAdapter_Orvane::removeCBEntityStatus(void* handle)
{
  if (!entityStatusManager_ || !*entityStatusManager_)
    return 1;
  return (*entityStatusManager_)->removeCBEntityStatus(handle);
}

}
