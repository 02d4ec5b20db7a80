/*
 * Holds the service's interface from connect to disconnect and passes file loads on to it.
 */
#include "plugins/mediatiming/window/RangeletClient.h"

namespace PluginClient
{
namespace Interfaces
{

RangeletClient::~RangeletClient()
{
  unbind(RANGELET_SERVICE_NAME);
}

void RangeletClient::onServiceConnected(ZADezuri::BindableInterface* iface)
{
  interface_ = iface;
}

void RangeletClient::onServiceDisconnected()
{
  interface_ = nullptr;
}

bool RangeletClient::loadConfigurationFile(const std::string& path) const
{
  // The cast gives null without an interface and also for one of another type; either way the
  // answer is false.
  auto* rangelet = dynamic_cast<RangeletInterface*>(interface_);
  return rangelet && rangelet->loadConfigurationFile(path) == 0;
}

}
}
