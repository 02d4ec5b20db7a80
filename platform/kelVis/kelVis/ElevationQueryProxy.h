#pragma once

#include <osg/Shape>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GeoPoint>
#include <osgEarth/Map>
#include <osgEarth/TileKey>

namespace osg { class Group; }

namespace kelVis {

/// Answers the terrain height at a point from a map's elevation layers: the last open, visible layer
/// with data there wins, as on the drawn terrain. Heights are sampled bilinearly from the layer's tile
/// at the finest level whose spacing is at or below the resolution asked (or the layer's last data
/// level); the last tile read is kept for the next query. Queries run on the caller's thread.
class ElevationQueryProxy
{
public:
  /// Queries the map (not held); the group is where the scene keeps what queries draw (nothing yet).
  ElevationQueryProxy(const osgEarth::Map* map, osg::Group* group);

  /// The height in metres at the point (longitude and latitude in degrees) into `elevation`; true when
  /// a layer has data there. `desiredResolution` is the sample spacing wanted, in degrees;
  /// `actualResolution` (may be null) gets the spacing used. Every query blocks until answered.
  bool getElevation(const osgEarth::GeoPoint& point, double& elevation, double desiredResolution,
    double* actualResolution, bool blocking);

  /// Queries another map (null: none).
  void setMap(const osgEarth::Map* map);

private:
  bool sample_(const osgEarth::ElevationLayer& layer, double lon, double lat, double desiredResolution,
    double& elevation, double* actualResolution);

  osg::observer_ptr<const osgEarth::Map> map_;
  osgEarth::TileKey lastKey_;
  osg::observer_ptr<const osgEarth::ElevationLayer> lastLayer_;
  osg::ref_ptr<osg::HeightField> lastField_;
};

}
