/*
 * Turns a refused request into a console entry plus a null answer in one call, and names a plug-in
 * even when no record is given.
 */
#include "pluginserver/fox/WidgetHandlerSupport.h"

#include "pluginserver/fox/ServerConsole.h"
#include "pluginserver/server/PluginServer.h"

namespace PIServer
{

void* handlerError(const PluginServer& server, const char* text)
{
  consoleError(server, text);
  return nullptr;
}

void* handlerWarning(const PluginServer& server, const char* text)
{
  consoleWarning(server, text);
  return nullptr;
}

std::string pluginName(const PluginClientData* plugin)
{
  return plugin ? plugin->metaData().name : "Unknown";
}

}
