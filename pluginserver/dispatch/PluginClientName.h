#pragma once

#include <string>

struct PluginClientData;

namespace PIServer
{

/// The name in a loaded plug-in's metadata ("Unknown" until the plug-in names itself); defined by the plug-in server.
const std::string& pluginClientName(const PluginClientData* plugin);

}
