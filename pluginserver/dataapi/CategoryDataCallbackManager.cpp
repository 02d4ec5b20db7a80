/*
 * Category-data registrations go into the inherited registry under their entity's ID, and a change
 * to that entity is announced through announce_, which calls the ID's live records in order.
 */
#include "pluginserver/dataapi/CategoryDataCallbackManager.h"

namespace PIServer
{

void* CategoryDataCallbackManager::regCBCategoryDataChange(const PluginClientData* client, uint64_t id,
                                                           CategoryDataCBData::Callback callback, void* userData)
{
  if (!callback)
    return nullptr;
  return add_({id, callback, userData, client});
}

void CategoryDataCallbackManager::announceCategoryDataToPlugins(uint64_t id)
{
  announce_(id, "announcing category data to plug-in", [id](const CategoryDataCBData& record) {
    record.callback(id, record.userData);
    // Zero keeps the round going: announce_ stops at the first non-zero answer.
    return 0;
  });
}

}
