#pragma once

#include <osg/Geode>
#include <osg/Geometry>

namespace kelTest {

/// A square of that half size in the model's x-y plane, of one colour, seen from both sides: the
/// ground, lids and figures of the scene picture tests.
inline osg::ref_ptr<osg::Node> colouredSquare(float half, const osg::Vec4& colour)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  vertices->push_back({-half, -half, 0.0f});
  vertices->push_back({half, -half, 0.0f});
  vertices->push_back({half, half, 0.0f});
  vertices->push_back({-half, half, 0.0f});
  geometry->setVertexArray(vertices);
  osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
  colours->push_back(colour);
  geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
  geometry->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry);
  return geode;
}

}
