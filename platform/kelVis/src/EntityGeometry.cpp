/*
 * Helpers shared by entity nodes: directions from angles, the color to draw in, an axis swap for
 * offsets, and unlit line geometry.
 */
#include "kelVis/EntityGeometry.h"

#include <cmath>
#include <osg/LineWidth>
#include "kelVis/ColorUtils.h"

namespace kelVis { namespace EntityGeometry {

// Angles are in radians, with azimuth running from +y toward +x: (0, 0) gives (0, 1, 0), and
// azimuth pi/2 gives (1, 0, 0).
osg::Vec3 direction(double azimuth, double elevation)
{
  return osg::Vec3(static_cast<float>(std::sin(azimuth) * std::cos(elevation)),
    static_cast<float>(std::cos(azimuth) * std::cos(elevation)), static_cast<float>(std::sin(elevation)));
}

osg::Vec4f colorOf(const kelData::CommonPrefs& prefs)
{
  return ColorUtils::RgbaToVec4(prefs.useoverridecolor() ? prefs.overridecolor() : prefs.color());
}

osg::Vec3d fromNorthWestUp(const kelData::Position& offset)
{
  // Swaps x-north, y-west to x-east, y-north: (10, 3, 2) becomes (-3, 10, 2).
  return osg::Vec3d(-offset.y(), offset.x(), offset.z());
}

osg::Geometry* lines(osg::Vec3Array* vertices, const osg::Vec4f& color, float width)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setVertexArray(vertices);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(color);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  // The vertex count is taken now, so the array must be filled before the call, two points to a
  // line.
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices->size())));
  osg::StateSet* state = geometry->getOrCreateStateSet();
  state->setAttributeAndModes(new osg::LineWidth(width));
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  // The geometry leaves with no reference held, so the caller must take ownership of it.
  return geometry.release();
}

} }
