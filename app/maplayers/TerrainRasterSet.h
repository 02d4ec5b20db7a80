#pragma once

#include <ostream>
#include <string>
#include <osg/ref_ptr>
#include "app/maplayers/AbstractRasterSet.h"

namespace osgEarth
{
class ElevationLayer;
class ImageLayer;
class Map;
class TileLayer;
}

namespace Orvane::Plugin
{

/// A raster set read from a file or URL, made into an image (texture) or elevation (altitude) layer on request.
class TerrainRasterSet : public AbstractRasterSet
{
public:
  explicit TerrainRasterSet(const std::string& url);

  const std::string& url() const { return url_; }

  /// Makes an opened layer of the file named as asked (by the file's base name when the name is empty),
  /// adds it to the map and returns it (the map owns it). An elevation layer counts heights of 0 as missing.
  /// On failure the reason goes to the error stream and the result is null.
  osgEarth::TileLayer* createLayer(bool elevation, const std::string& name, osgEarth::Map& map,
    std::ostream& errors) const;

protected:
  ~TerrainRasterSet() override = default;
  /// A new, not yet opened image layer reading the file; null when none can be made.
  virtual osg::ref_ptr<osgEarth::ImageLayer> newImageLayer_() const = 0;
  /// A new, not yet opened elevation layer reading the file; null when none can be made.
  virtual osg::ref_ptr<osgEarth::ElevationLayer> newElevationLayer_() const = 0;

private:
  std::string finalLayerName_(const std::string& name) const;

  const std::string url_;
};

}
