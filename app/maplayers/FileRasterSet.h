#pragma once

#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include "app/maplayers/TerrainRasterSet.h"
#include "kelUtil/LayerFactory.h"

namespace Orvane::Plugin
{

/// A file raster set of one driver: its layers come from the two layer-factory methods of that driver.
template <auto NewImageLayer, auto NewElevationLayer>
class FileRasterSet : public TerrainRasterSet
{
public:
  using TerrainRasterSet::TerrainRasterSet;

protected:
  ~FileRasterSet() override = default;
  osg::ref_ptr<osgEarth::ImageLayer> newImageLayer_() const override
  {
    return (kelUtil::LayerFactory().*NewImageLayer)(url());
  }
  osg::ref_ptr<osgEarth::ElevationLayer> newElevationLayer_() const override
  {
    return (kelUtil::LayerFactory().*NewElevationLayer)(url());
  }
};

/// A terrain database file.
using DbFileRasterSet =
  FileRasterSet<&kelUtil::LayerFactory::newDbImageLayer, &kelUtil::LayerFactory::newDbElevationLayer>;
/// An MBTiles file.
using MbTilesFileRasterSet =
  FileRasterSet<&kelUtil::LayerFactory::newMbTilesImageLayer, &kelUtil::LayerFactory::newMbTilesElevationLayer>;
/// Any raster file that GDAL reads.
using GdalFileRasterSet =
  FileRasterSet<&kelUtil::LayerFactory::newGdalImageLayer, &kelUtil::LayerFactory::newGdalElevationLayer>;

}
