/*
 * Connects the adapter to the main window and the extension services, disconnects it again, and
 * keeps the replay switch. The destructor takes back what the constructor registered through the
 * same support pointer, so a support object must still be alive then. Replay has no flag of its
 * own: it is on while the map of disablers is empty.
 */
#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/ContextMenuListener.h"
#include "utils/system/ConsoleLine.h"
#include "app/adapter/ReplayCallback.h"
#include "app/adapter/ShaderManager.h"
#include "app/adapter/Support.h"
#include "pluginapi/ServiceProvider.h"
#include "app/maplayers/DrawnObjectManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

namespace {

/// The pop-up menu listener's weight among the main window's listeners.
constexpr int CONTEXT_MENU_WEIGHT = 500;

}

PluginAdapter_Orvane::PluginAdapter_Orvane(PIServer::MinimalPluginServer& server, Support* support)
  : server_(server), support_(support), contextMenuListener_(std::make_shared<ContextMenuListener>())
{
  // Covers a manager that is already installed; later ones are reached through the service
  // provider.
  if (kelUtil::GogManager* manager = gogManager_())
    installGogObserver_(*manager);
  if (support_)
    support_->addDefinePopupListener(contextMenuListener_, CONTEXT_MENU_WEIGHT);
}

PluginAdapter_Orvane::~PluginAdapter_Orvane()
{
  if (kelUtil::GogManager* manager = gogManager_(); manager && gogObserver_)
    manager->removeGogObserver(gogObserver_);
  // Passing null takes the install observer off the provider, which must therefore still exist
  // here.
  setServiceProvider(nullptr);
  if (support_)
    support_->removeDefinePopupListener(contextMenuListener_);
}

void PluginAdapter_Orvane::setServiceProvider(Orvane::Extensions::ServiceProvider* provider)
{
  // Runs before the assignment because the former provider is needed to move the observer away
  // from it.
  observeGogInstalls_(serviceProvider_, provider);
  serviceProvider_ = provider;
}

void PluginAdapter_Orvane::setPluginApi(PIServer::PluginApi* api)
{
  pluginApi_ = api;
}

PIServer::PluginServerQt* PluginAdapter_Orvane::qtServer_() const
{
  return dynamic_cast<PIServer::PluginServerQt*>(&server_);
}

std::string PluginAdapter_Orvane::senderPluginName_() const
{
  const PIServer::PluginServerQt* server = qtServer_();
  return server ? server->senderPluginName() : std::string();
}

void PluginAdapter_Orvane::setReplayCallback(std::unique_ptr<ReplayCallback> callback)
{
  replayCallback_ = std::move(callback);
}

bool PluginAdapter_Orvane::isReplayEnabled() const
{
  return replayDisablers_.empty();
}

void PluginAdapter_Orvane::whoDisabledReplay(std::map<std::string, std::string>& disablers) const
{
  disablers = replayDisablers_;
}

// Each name holds at most one entry, so disabling twice only replaces the reason, and one enable
// lifts it. Enabling a name without an entry returns 1.
int PluginAdapter_Orvane::enableReplay(bool enable, const std::string& who, const std::string& why)
{
  const bool wasEnabled = replayDisablers_.empty();
  int result = 0;
  if (enable)
    result = replayDisablers_.erase(who) == 1 ? 0 : 1;
  else
    replayDisablers_[who] = why;
  // Only a change of the overall state is announced: with A and B disabling, A's enable stays
  // silent and B's reports true.
  if (replayCallback_ && wasEnabled != replayDisablers_.empty())
    replayCallback_->stateChange(replayDisablers_.empty(), who, why);
  return result;
}

void PluginAdapter_Orvane::errorMsg_(const std::string& text) const
{
  UTILS::writeErrorLine(server_.getConsole(), text);
}

void PluginAdapter_Orvane::warningMsg_(const std::string& text) const
{
  UTILS::writeWarningLine(server_.getConsole(), text);
}

}
