#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The scenario data of the legacy plug-in API: scenario properties, creating,
 * finding and removing entities, their data points and headers, entity
 * properties over time, the clock and time conversion, category and generic
 * data, projectors, data call-backs and data tables. Entity ids are 64-bit
 * (0 is no entity); data-table and column ids are long; times are seconds
 * since the scenario's reference year.
 */
class DoVeriApi
{
public:
  virtual ~DoVeriApi() = default;

#include "pluginserver/dispatch/operations/DoVeriApi.interface.inc"
};

}
