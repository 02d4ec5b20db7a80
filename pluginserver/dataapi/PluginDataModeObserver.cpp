#include "pluginserver/dataapi/PluginDataModeObserver.h"

#include <algorithm>
#include "pluginserver/dataapi/PluginEventAnnouncer.h"

namespace PIServer
{

namespace
{

constexpr int NO_SCENARIO = 0;
constexpr int FILE_MODE = 1;
constexpr int LIVE_MODE = 2;

}

void PluginDataModeObserver::onModeChange(int newMode, int oldMode)
{
  if (!server_)
    return;
  if (newMode == NO_SCENARIO)
    server_->listenToEvents(nullptr, PI_APPEVENT_CLOSEFILE, &fileName_);
  else if (newMode == LIVE_MODE)
    server_->listenToEvents(nullptr, PI_APPEVENT_LOADFILE, nullptr);
  else if (newMode == FILE_MODE && oldMode == LIVE_MODE)
    server_->listenToEvents(nullptr, PI_APPEVENT_LIVETOFILE, nullptr);
}

void PluginDataModeObserver::onServerStatusChange(int status, unsigned int)
{
  if (!server_)
    return;
  int sent = std::min(status, 3);
  server_->listenToEvents(nullptr, PI_APPEVENT_SERVERSTATUS, &sent);
}

}
