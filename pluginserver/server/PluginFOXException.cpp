#include "pluginserver/server/PluginFOXException.h"

PluginFOXException::PluginFOXException(PluginClientData* plugin)
  : kelCore::Exception("", "Invalid FOX version in plug-in, unloading data.", 0),
    plugin_(plugin)
{
}
