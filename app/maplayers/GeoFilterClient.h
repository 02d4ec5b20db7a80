#pragma once

#include "utils/geofilters/GeoFilterInterface.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginUtils
{

/// A client of the geo-filter service: it keeps the service's interface as a geo-filter interface, none while
/// the service hands out another kind, and forgets it when the service goes.
class GeoFilterClient : public ZADezuri::BasicClient<UTILS::GeoFilterInterface>
{
};

}
