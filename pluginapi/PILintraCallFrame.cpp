#include "pluginapi/PILintraCallFrame.h"

#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriFileHandlers.h"

namespace PILintra
{

bool runningInLintra()
{
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_LINTRA;
}

bool runningInLintra10()
{
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_LINTRA10;
}

void registerFileHandler(const std::string& extTypes, const std::string& desc, uint32_t priority)
{
  ZADezuri::registerFileHandler(extTypes, desc, priority);
}

void registerNetworkHandler(const std::string& protocolDesc)
{
  ZADezuri::registerNetworkHandler(protocolDesc);
}

}
