#pragma once

#include <string>
#include "pluginserver/dataapi/DataScenario.h"

namespace PIServer
{

class PluginEventAnnouncer;

/**
 * Tells the plug-ins of the scenario's data mode (a file closed, a live
 * scenario started, live data turned into a file scenario) and of the live
 * server's status, and remembers the scenario file name that the closing
 * announcement carries. Without a plug-in server nothing is announced.
 */
class PluginDataModeObserver : public DataScenario::DataModeObserver
{
public:
  /// Announces through the server (may be null).
  explicit PluginDataModeObserver(PluginEventAnnouncer* server) : server_(server) {}

  void onModeChange(int newMode, int oldMode) override;
  void onServerStatusChange(int status, unsigned int color) override;
  void onFilenameChange(const std::string& name) override { fileName_ = name; }

private:
  PluginEventAnnouncer* server_;
  std::string fileName_;
};

}
