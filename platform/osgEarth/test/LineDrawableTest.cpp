/*
 * Checks that a line drawable collects vertices, draws them once told that they changed, and keeps
 * colour and width where OSG looks for them. Vertices go into the array at once, but the primitive
 * set learns their number only from dirty(). The GL3 material is checked for behaving as an
 * ordinary OSG material.
 */
#include <gtest/gtest.h>
#include <osg/LineWidth>
#include <osg/ref_ptr>
#include <osgEarth/LineDrawable>
#include <osgEarth/MaterialGL3>

namespace {

TEST(LineDrawableTest, DrawsTheVerticesItHoldsAfterDirty)
{
  osg::ref_ptr<osgEarth::LineDrawable> line = new osgEarth::LineDrawable(GL_LINE_LOOP);
  EXPECT_EQ(GLenum(GL_LINE_LOOP), line->getMode());
  line->allocate(3);
  line->setVertex(1, osg::Vec3(1, 2, 3));
  // Only indices 0 to 2 exist, so this write is ignored and does not grow the array; the push that
  // follows lands at index 3 and makes four vertices.
  line->setVertex(7, osg::Vec3(9, 9, 9));
  line->pushVertex(osg::Vec3(4, 5, 6));
  ASSERT_EQ(4u, line->getNumVerts());
  EXPECT_EQ(osg::Vec3(), line->getVertex(0));
  EXPECT_EQ(osg::Vec3(1, 2, 3), line->getVertex(1));
  EXPECT_EQ(osg::Vec3(4, 5, 6), line->getVertex(3));
  // Reading past the end gives a zero vector.
  EXPECT_EQ(osg::Vec3(), line->getVertex(4));

  ASSERT_EQ(1u, line->getNumPrimitiveSets());
  // The pointer is kept across dirty(), so the count going from 0 to 4 shows that the same
  // primitive set is updated, not replaced.
  const auto* arrays = dynamic_cast<const osg::DrawArrays*>(line->getPrimitiveSet(0));
  ASSERT_NE(nullptr, arrays);
  EXPECT_EQ(GLenum(GL_LINE_LOOP), arrays->getMode());
  EXPECT_EQ(0, arrays->getCount());
  line->dirty();
  EXPECT_EQ(4, arrays->getCount());
  EXPECT_EQ(4u, line->getVertexArray()->getNumElements());
}

TEST(LineDrawableTest, ColoursTheWholeLineAndSetsItsWidth)
{
  osg::ref_ptr<osgEarth::LineDrawable> line = new osgEarth::LineDrawable(GL_LINE_STRIP);
  EXPECT_EQ(osg::Vec4(1, 1, 1, 1), line->getColor());
  line->setColor(osg::Vec4(1, 0, 0, 0.5f));
  line->setLineWidth(2.f);
  EXPECT_EQ(osg::Vec4(1, 0, 0, 0.5f), line->getColor());
  EXPECT_EQ(2.f, line->getLineWidth());
  const auto* colors = dynamic_cast<const osg::Vec4Array*>(line->getColorArray());
  ASSERT_NE(nullptr, colors);
  // One colour bound to the whole line is enough, however many vertices it has.
  ASSERT_EQ(1u, colors->size());
  EXPECT_EQ(osg::Vec4(1, 0, 0, 0.5f), (*colors)[0]);
  EXPECT_EQ(osg::Array::BIND_OVERALL, colors->getBinding());
  const auto* width = dynamic_cast<const osg::LineWidth*>(line->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH));
  ASSERT_NE(nullptr, width);
  EXPECT_EQ(2.f, width->getWidth());
}

TEST(LineDrawableTest, MaterialIsAMaterial)
{
  osg::ref_ptr<osgEarth::MaterialGL3> material = new osgEarth::MaterialGL3;
  material->setShininess(osg::Material::FRONT_AND_BACK, 20.f);
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  state->setAttributeAndModes(material.get(), osg::StateAttribute::ON);
  // Found under the MATERIAL type, so it takes the slot a plain osg::Material would take.
  EXPECT_EQ(material.get(), state->getAttribute(osg::StateAttribute::MATERIAL));
  // Setting both faces at once has to be visible when one face is read.
  EXPECT_EQ(20.f, material->getShininess(osg::Material::FRONT));
}

}
