#pragma once

#include <vector>
#include <osg/Group>
#include <osgEarth/Color>
#include <osgEarth/DataExtent>

namespace osgEarth { class MapNode; class SpatialReference; }

namespace Orvane::MapEditor
{

/**
 * A scene group that draws the outlines of geographic extents on the globe as dashed rectangles in a
 * colour the caller chooses, one feature node per extent, until they are cleared. Every outline is drawn
 * in WGS-84. GUI thread only.
 */
class LayerOutlines : public osg::Group
{
public:
  LayerOutlines();

  /// Removes every outline.
  void clearOutlines();
  /// Draws the extent's outline over the map node's globe; 1 (nothing drawn) when the extent cannot be
  /// taken into WGS-84 or drawing failed, else 0.
  int addOutline(osgEarth::MapNode& mapNode, const osgEarth::DataExtent& extent, const osgEarth::Color& color);
  /// Draws each extent's outline; the number of extents not drawn.
  int addOutlines(osgEarth::MapNode& mapNode, const std::vector<osgEarth::DataExtent>& extents,
    const osgEarth::Color& color);

private:
  /// Builds and adds the outline of an extent already in WGS-84; 1 when that failed, else 0.
  int addOutline_(osgEarth::MapNode& mapNode, const osgEarth::GeoExtent& extent, const osgEarth::Color& color);

  /// Shared for the process's lifetime, as the map library keeps every reference system.
  const osgEarth::SpatialReference* wgs84Srs_;
};

}
