#pragma once

#include "pluginapi/PIApplicationEvents.h"

class PluginClientData;

namespace PIServer
{

/**
 * What the scenario data implementation needs of the plug-in server: the
 * announcement of an application event to one plug-in or, with a null
 * plug-in, to every started plug-in. The event data is valid only during
 * the call.
 */
class PluginEventAnnouncer
{
public:
  virtual ~PluginEventAnnouncer() = default;
  /// Announces the event with its data; the dispatch result.
  virtual int listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) = 0;
};

}
