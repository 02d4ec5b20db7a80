#include "pluginserver/dataapi/PlatformCallbackManager.h"

namespace PIServer
{

void* PlatformCallbackManager::regCBPreAuthorizePlatformData(const PluginClientData* client, uint64_t id,
                                                             PlatCBData::Callback callback, void* userData)
{
  return add_({id, callback, userData, client});
}

int PlatformCallbackManager::announcePlatDataToPlugins(uint64_t id, DOVeri::PIPlatformPoint* point)
{
  return announce_(id, "announcing platform data to plug-in",
                   [id, point](const PlatCBData& record) { return record.callback(id, point, record.userData); });
}

}
