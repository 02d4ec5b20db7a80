/*
 * Sends the collected preference changes to the plug-in server as one event.
 */
#include "pluginserver/dataapi/PrefsUpdateAnnouncer.h"

#include <utility>
#include "pluginserver/dataapi/PluginEventAnnouncer.h"

namespace PIServer
{

void PrefsUpdateAnnouncer::fireEntityPrefsChange()
{
  if (queued_.empty() || !server_)
    return;
  // Swapped out first, so an id queued during the announcement waits for the next one.
  std::set<uint64_t> changed;
  changed.swap(queued_);
  server_->listenToEvents(nullptr, PI_APPEVENT_PREFSCHANGE, &changed);
}

}
