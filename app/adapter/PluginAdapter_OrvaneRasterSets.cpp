// The raster set and layer calls that this program refuses.

#include "app/adapter/PluginAdapter_Orvane.h"

namespace Orvane::Plugin {

int PluginAdapter_Orvane::notImplemented_(const char* operation) const
{
  errorMsg_(std::string(operation) + "(): not implemented.\n");
  return 1;
}

int PluginAdapter_Orvane::setTextureLayerWaterMask(int, int, bool)
{
  return notImplemented_("setTextureLayerWaterMask");
}

int PluginAdapter_Orvane::addSqliteDbFileRasterSetCache(const std::string&, int*, int)
{
  return notSupported_("addSqliteDbFileRasterSetCache");
}

int PluginAdapter_Orvane::addOgcWmsRasterSet(const std::string&, double, double, double, double, int*)
{
  return notImplemented_("addOgcWmsRasterSet");
}

int PluginAdapter_Orvane::addProjectedTextureRasterSet(const std::string&, int*)
{
  warningMsg_("addProjectedTextureRasterSet(): not required in ORVANE 10.\n");
  return 1;
}

int PluginAdapter_Orvane::addTimedGroupRasterSet(const std::string&, int*)
{
  return notSupported_("addTimedGroupRasterSet");
}

int PluginAdapter_Orvane::addSimpleWaveRasterSet(double, double, double, double, int*)
{
  return notSupported_("addSimpleWaveRasterSet");
}

int PluginAdapter_Orvane::addPluginRasterSet(const std::string&, const std::string&, int*)
{
  return notSupported_("addPluginRasterSet");
}

int PluginAdapter_Orvane::addOrUpdateGeographicRaster(long*, const std::string&, double*, bool, void*, int, int, int,
  unsigned int, unsigned int)
{
  return notSupported_("addOrUpdateGeographicRaster");
}

}
