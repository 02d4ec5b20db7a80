#pragma once

#include <string>

class PluginClientData;

/// A plug-in's declaration that it serves a network protocol.
struct NetworkTypeHandler
{
  PluginClientData* plugin;
  std::string protocol;
};
