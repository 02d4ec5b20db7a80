/*
 * Builds an open tube or frustum along the Y axis as one triangle strip, from the near ring at 0
 * to the far ring at the given length, its colour running from one end to the other.
 */
#include "kelVis/CylinderGeode.h"
#include <cmath>
#include <osg/BlendFunc>
#include <osg/Geometry>
#include <osg/Math>

namespace kelVis {

osg::ref_ptr<osg::Node> CylinderGeode::ShapeData::draw() const
{
  return frustum(radiusNear, radiusFar, length, colorNear, colorFar);
}

osg::ref_ptr<osg::Geode> CylinderGeode::frustum(double radiusNear, double radiusFar, double length,
                                                const osg::Vec4f& colorNear, const osg::Vec4f& colorFar)
{
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  // Runs one step past the last side to repeat the first angle and close the tube, so the strip
  // has 2 * (SIDES + 1) vertices. Near and far points alternate, each with its own colour, as the
  // per-vertex binding needs.
  for (int i = 0; i <= SIDES; ++i)
  {
    const double angle = 2.0 * osg::PI * i / SIDES;
    const double c = std::cos(angle), s = std::sin(angle);
    vertices->push_back(osg::Vec3(radiusNear * c, 0.0, radiusNear * s));
    colors->push_back(colorNear);
    vertices->push_back(osg::Vec3(radiusFar * c, length, radiusFar * s));
    colors->push_back(colorFar);
  }
  osg::ref_ptr<osg::Geometry> side = new osg::Geometry;
  side->setVertexArray(vertices.get());
  side->setColorArray(colors.get(), osg::Array::BIND_PER_VERTEX);
  side->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices->size())));
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(side.get());
  osg::StateSet* state = geode->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  // The ends have no caps, so the inside of the wall can be seen and must be drawn too.
  state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  return geode;
}

}
