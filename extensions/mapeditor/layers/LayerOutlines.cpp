/*
 * Draws map extents as dashed outlines, each one a feature node added as a child of this group.
 * addOutlines() calls addOutline() for each extent, which converts it to WGS84 and passes it to
 * addOutline_() for the drawing. The results are counts of outlines not drawn, and exceptions are
 * reported at the level where they occur and not passed on.
 */
#include <osgEarth/Feature>
#include <osgEarth/FeatureNode>
#include <osgEarth/GeometryCompilerOptions>
#include <osgEarth/MapNode>
#include <osgEarth/Ring>
#include <osgEarth/SpatialReference>
#include <osgEarth/Style>
#include "core/time/CaughtExceptionReport.h"
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "kelVis/GOG/Utils.h"

namespace Orvane::MapEditor
{

namespace
{
/// Dashes of the outline: each bit of the pattern drawn for this many pixels.
constexpr unsigned STIPPLE_FACTOR = 4;
// Each hexadecimal E is three bits on and one off, so with a factor of 4 the line shows 12 pixels
// and leaves a gap of 4.
constexpr unsigned short STIPPLE_PATTERN = 0xEEEE;
}

LayerOutlines::LayerOutlines()
  : wgs84Srs_(osgEarth::SpatialReference::create("wgs84", ""))
{
}

void LayerOutlines::clearOutlines()
{
  // Takes out every child of the group, and with none the count is zero.
  removeChildren(0, getNumChildren());
}

int LayerOutlines::addOutline(osgEarth::MapNode& mapNode, const osgEarth::DataExtent& extent,
  const osgEarth::Color& color)
{
  try
  {
    osgEarth::GeoExtent wgs84Extent;
    // An extent that cannot be expressed in WGS84 counts as one outline not drawn.
    if (!extent.transform(wgs84Srs_, wgs84Extent))
      return 1;
    // A failure inside the drawing is reported there, and the outline counts as not drawn.
    return addOutline_(mapNode, wgs84Extent, color);
  }
  catch (...)
  {
    kelCore::reportCaughtException("LayerOutlines::addOutline()");
  }
  return 1;
}

int LayerOutlines::addOutlines(osgEarth::MapNode& mapNode, const std::vector<osgEarth::DataExtent>& extents,
  const osgEarth::Color& color)
{
  int notDrawn = 0;
  try
  {
    // One failure does not end the loop, since addOutline() catches its own exceptions. Three
    // extents of which one cannot be converted give 1, with the other two drawn.
    for (const osgEarth::DataExtent& extent : extents)
      notDrawn += addOutline(mapNode, extent, color);
  }
  catch (...)
  {
    kelCore::reportCaughtException("LayerOutlines::addOutlines()");
  }
  return notDrawn;
}

int LayerOutlines::addOutline_(osgEarth::MapNode& mapNode, const osgEarth::GeoExtent& extent,
  const osgEarth::Color& color)
{
  try
  {
    const double west = extent.west();
    const double width = extent.width();
    const double south = extent.south();
    const double north = south + extent.height();
    // Built from west and width so that an extent across the antimeridian works: west 170 and
    // width 20 reach 190, which is normalized to -170, with the middle at 180.
    const double east = extent.normalizeX(west + width);
    const double middle = west + 0.5 * width;
    // The middle points keep the edges on their side of the globe however wide the extent is.
    osg::ref_ptr<osgEarth::Ring> ring = new osgEarth::Ring({{west, north, 0}, {middle, north, 0}, {east, north, 0},
      {east, south, 0}, {middle, south, 0}, {west, south, 0}});

    osgEarth::Style style("");
    kelVis::GOG::Utils::configureStyleForClipping(style);
    osgEarth::LineSymbol* line = style.getOrCreateLineSymbol();
    line->setStrokeColor(color);
    line->setStrokeStippleFactor(STIPPLE_FACTOR);
    line->setStrokeStipplePattern(STIPPLE_PATTERN);

    osg::ref_ptr<osgEarth::Feature> feature = new osgEarth::Feature(ring.get(), wgs84Srs_, style, 0);
    feature->dirty();
    // Northern and southern edges follow their parallels.
    feature->setGeoInterp(osgEarth::GEOINTERP_RHUMB_LINE);
    osg::ref_ptr<osgEarth::FeatureNode> node =
      new osgEarth::FeatureNode(feature.get(), osgEarth::Style(""), osgEarth::GeometryCompilerOptions(), nullptr);
    node->setMapNode(&mapNode);
    // The last step, so an exception before it leaves no partial outline in the group. The group's
    // reference keeps the node alive after this method.
    addChild(node.get());
    return 0;
  }
  catch (...)
  {
    kelCore::reportCaughtException("LayerOutlines::addOutline_()");
  }
  return 1;
}

}
