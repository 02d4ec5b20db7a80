// Horizon clipping on state sets, and local geometry nodes applying their style's clipping and stipple.

#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Program>
#include <osgEarth/GeometryFactory>
#include <osgEarth/HorizonClip>
#include <osgEarth/LocalGeometryNode>

using namespace osgEarth;

TEST(HorizonClipTest, InstallsAndRemovesItsProgramOnce)
{
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  EXPECT_FALSE(HorizonClip::isApplied(state.get()));
  HorizonClip::apply(state.get());
  // The second call must add nothing: the counts below are still two shaders and one uniform.
  HorizonClip::apply(state.get());
  ASSERT_TRUE(HorizonClip::isApplied(state.get()));
  const auto* program = dynamic_cast<const osg::Program*>(state->getAttribute(osg::StateAttribute::PROGRAM));
  ASSERT_NE(nullptr, program);
  EXPECT_EQ(2u, program->getNumShaders());
  EXPECT_EQ(1u, state->getUniformList().size());
  HorizonClip::remove(state.get());
  EXPECT_FALSE(HorizonClip::isApplied(state.get()));
  EXPECT_EQ(nullptr, state->getAttribute(osg::StateAttribute::PROGRAM));
  EXPECT_TRUE(state->getUniformList().empty());

  // Another program is left alone.
  state->setAttributeAndModes(new osg::Program);
  // Removal takes off only the clipping's own program, so the plain one set above has to survive
  // it.
  HorizonClip::remove(state.get());
  EXPECT_NE(nullptr, state->getAttribute(osg::StateAttribute::PROGRAM));
  // A null state set is accepted: apply() returns and isApplied() answers false.
  HorizonClip::apply(nullptr);
  EXPECT_FALSE(HorizonClip::isApplied(nullptr));
}

TEST(HorizonClipTest, LocalGeometryNodesClipAndStippleAsTheirStyleSays)
{
  Style style;
  EXPECT_FALSE(style.getClipToHorizon());
  style.setClipToHorizon(true);
  LineSymbol* line = style.getOrCreateLineSymbol();
  // All 16 bits set means an unbroken line, which is the default.
  EXPECT_EQ(0xFFFF, line->strokeStipplePattern());
  EXPECT_EQ(1u, line->strokeStippleFactor());
  // 0xEEEE repeats the bits 1110. OpenGL reads the pattern from the lowest bit and the factor
  // stretches each bit to 4 pixels, so the line runs 4 pixels off, 12 on.
  line->setStrokeStipplePattern(0xEEEE);
  line->setStrokeStippleFactor(4);
  EXPECT_TRUE(Style(style).getClipToHorizon()) << "copies keep the clipping";

  osg::ref_ptr<LocalGeometryNode> node =
    new LocalGeometryNode(GeometryFactory().createCircle(osg::Vec3d(), Distance(100.0), 16), style);
  // Clipping sits on the node's own state set, the stipple on that of the drawable, so the two are
  // looked up in different places.
  EXPECT_TRUE(HorizonClip::isApplied(node->getStateSet()));
  const auto* stipple =
    dynamic_cast<const osg::LineStipple*>(node->drawable()->getStateSet()->getAttribute(osg::StateAttribute::LINESTIPPLE));
  ASSERT_NE(nullptr, stipple);
  EXPECT_EQ(0xEEEE, stipple->getPattern());
  EXPECT_EQ(4, stipple->getFactor());
  EXPECT_EQ(osg::StateAttribute::ON, node->drawable()->getStateSet()->getMode(GL_LINE_STIPPLE));

  // A solid line without clipping takes both off again.
  style.setClipToHorizon(false);
  // The factor is still 4 here; the full pattern alone makes the line count as solid.
  style.getOrCreateLineSymbol()->setStrokeStipplePattern(0xFFFF);
  node->setStyle(style);
  EXPECT_FALSE(HorizonClip::isApplied(node->getStateSet()));
  EXPECT_EQ(nullptr, node->drawable()->getStateSet()->getAttribute(osg::StateAttribute::LINESTIPPLE));
  // A state set answers INHERIT for a mode it does not hold, so the mode was removed and not
  // merely switched off.
  EXPECT_EQ(osg::StateAttribute::INHERIT, node->drawable()->getStateSet()->getMode(GL_LINE_STIPPLE));
}
