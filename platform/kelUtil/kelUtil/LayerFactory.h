#pragma once

#include <string>
#include <osg/ref_ptr>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>

namespace kelUtil
{

/**
 * Makes map layers for raster files, set up to read the file and not yet named, opened or added to
 * a map. GDAL layers read any raster GDAL reads. MBTiles files are read through GDAL where GDAL has
 * its MBTiles driver; raster-set databases (".db") have no driver here. A layer of a kind without a
 * driver keeps its driver name and file in its configuration (so earth files keep them), and its
 * open() fails as a service not available. Feature layers are set up for their files by
 * ShapeFileLayerFactory.
 */
class LayerFactory
{
public:
  osg::ref_ptr<osgEarth::GDALImageLayer> newGdalImageLayer(const std::string& url) const;
  osg::ref_ptr<osgEarth::GDALElevationLayer> newGdalElevationLayer(const std::string& url) const;
  osg::ref_ptr<osgEarth::ImageLayer> newMbTilesImageLayer(const std::string& url) const;
  osg::ref_ptr<osgEarth::ElevationLayer> newMbTilesElevationLayer(const std::string& url) const;
  osg::ref_ptr<osgEarth::ImageLayer> newDbImageLayer(const std::string& url) const;
  osg::ref_ptr<osgEarth::ElevationLayer> newDbElevationLayer(const std::string& url) const;
  /// A feature model layer of the options (their Config's referrer is what relative files are
  /// relative to).
  osg::ref_ptr<osgEarth::FeatureModelLayer> newFeatureLayer(const osgEarth::FeatureModelLayer::Options& options) const;
};

}
