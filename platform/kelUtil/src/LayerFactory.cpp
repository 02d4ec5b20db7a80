/*
 * Creates osgEarth layers for the caller to add to a map. GDAL layers are built directly, while
 * database layers are requested from osgEarth by driver name. MBTiles takes the GDAL way if GDAL
 * has that driver and the osgEarth driver otherwise. Nothing here opens a layer, so a bad URL does
 * not show at this point.
 */
#include "kelUtil/LayerFactory.h"

#include <gdal.h>

namespace kelUtil
{

namespace
{

/// Whether GDAL has the raster driver of that name.
bool gdalHasDriver(const char* name)
{
  // Drivers must be registered before the lookup can find them; registering again does no harm.
  GDALAllRegister();
  return GDALGetDriverByName(name) != nullptr;
}

/// A layer of the kind ("image" or "elevation") for a driver the library may not have.
template <class T>
osg::ref_ptr<T> driverLayer(const char* kind, const char* driver, const std::string& url)
{
  osgEarth::Config conf(kind);
  conf.set("driver", std::string(driver));
  conf.set("url", url);
  osg::ref_ptr<osgEarth::Layer> layer = osgEarth::Layer::create(osgEarth::ConfigOptions(conf));
  // Null if no layer could be created or it is not a T, so callers must check the result. The
  // returned pointer takes its reference before the local one is released.
  return dynamic_cast<T*>(layer.get());
}

}

osg::ref_ptr<osgEarth::GDALImageLayer> LayerFactory::newGdalImageLayer(const std::string& url) const
{
  osg::ref_ptr<osgEarth::GDALImageLayer> layer = new osgEarth::GDALImageLayer;
  layer->setURL(osgEarth::URI(url));
  return layer;
}

osg::ref_ptr<osgEarth::GDALElevationLayer> LayerFactory::newGdalElevationLayer(const std::string& url) const
{
  osg::ref_ptr<osgEarth::GDALElevationLayer> layer = new osgEarth::GDALElevationLayer;
  layer->setURL(osgEarth::URI(url));
  return layer;
}

osg::ref_ptr<osgEarth::ImageLayer> LayerFactory::newMbTilesImageLayer(const std::string& url) const
{
  // Checked at run time, because the drivers in a GDAL library depend on how it was built.
  if (gdalHasDriver("MBTiles"))
    return newGdalImageLayer(url);
  return driverLayer<osgEarth::ImageLayer>("image", "mbtiles", url);
}

osg::ref_ptr<osgEarth::ElevationLayer> LayerFactory::newMbTilesElevationLayer(const std::string& url) const
{
  if (gdalHasDriver("MBTiles"))
    return newGdalElevationLayer(url);
  return driverLayer<osgEarth::ElevationLayer>("elevation", "mbtiles", url);
}

osg::ref_ptr<osgEarth::ImageLayer> LayerFactory::newDbImageLayer(const std::string& url) const
{
  // No GDAL alternative is tried here: without a "db" driver the result is null.
  return driverLayer<osgEarth::ImageLayer>("image", "db", url);
}

osg::ref_ptr<osgEarth::ElevationLayer> LayerFactory::newDbElevationLayer(const std::string& url) const
{
  return driverLayer<osgEarth::ElevationLayer>("elevation", "db", url);
}

osg::ref_ptr<osgEarth::FeatureModelLayer> LayerFactory::newFeatureLayer(const osgEarth::FeatureModelLayer::Options& options) const
{
  return new osgEarth::FeatureModelLayer(options);
}

}
