#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The calls of the 2-D plotting program, another host of the legacy plug-in
 * API: data objects, columns and arrays, plot scripts, plot and pair options,
 * plots, overlay files, plot pairs, tabs, graphics, track status events and
 * Python code. This host installs no implementation: its API context answers
 * with NullPiLintra.
 */
class PiLintraApi
{
public:
  virtual ~PiLintraApi() = default;

#include "pluginserver/dispatch/operations/PiLintraApi.interface.inc"
};

}
