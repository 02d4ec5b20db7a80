#pragma once

#include <string>

/// The tests' record of a loaded plug-in: only its name.
struct PluginClientData
{
  std::string name = "Unknown";
};
