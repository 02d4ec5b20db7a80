#pragma once

#include "utils/geofilters/GeoFilterInterface.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/// What the host's geo-filter service hands to its clients: the geo-filter operations as a named-service interface.
class GeoFilterBindableInterface : public ZADezuri::BindableInterface, public UTILS::GeoFilterInterface
{
};

}
