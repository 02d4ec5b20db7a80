/*
 * Gives the tests the name held in their own plug-in record.
 */
#include "pluginserver/dispatch/test/TestPluginClient.h"
#include "pluginserver/dispatch/PluginClientName.h"

namespace PIServer
{

const std::string& pluginClientName(const PluginClientData* plugin)
{
  return plugin->name;
}

}
