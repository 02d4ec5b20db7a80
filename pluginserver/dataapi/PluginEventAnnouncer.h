#pragma once

#include <string>
#include "pluginapi/PIApplicationEvents.h"

class PluginClientData;

namespace UTILS
{
class AbstractConsole;
}

namespace PIServer
{

/**
 * What the scenario data implementation needs of the plug-in server: the
 * announcement of an application event to one plug-in or, with a null
 * plug-in, to every started plug-in (the event data is valid only during
 * the call), the console its messages go to, the description of a
 * scenario's data source, the hand-over of files to their readers and the
 * notice that a file scenario's loading is about to be announced.
 */
class PluginEventAnnouncer
{
public:
  virtual ~PluginEventAnnouncer() = default;
  /// Announces the event with its data; the dispatch result.
  virtual int listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) = 0;
  /// The console; null while there is none.
  virtual UTILS::AbstractConsole* console() const { return nullptr; }
  /// The description of the handler that reads the file or serves the location for the plug-in.
  virtual std::string handlerDescription(const std::string& /*location*/, const PluginClientData* /*plugin*/) const
  {
    return std::string();
  }
  /// The plug-in that registered a file handler for the suffix (compared in lower case); null when none.
  virtual PluginClientData* dataForExtension(const std::string& /*suffix*/) const { return nullptr; }
  /// Hands the file to the plug-in that reads it.
  virtual void openLocation(PluginClientData* /*plugin*/, const std::string& /*location*/) {}
  /// Tells the host's listeners that a file scenario's loading is about to be announced.
  virtual void fireLoadFilePending() {}
};

}
