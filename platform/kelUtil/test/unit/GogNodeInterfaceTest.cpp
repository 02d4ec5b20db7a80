// The drawn shapes of GOG overlays: what each shape's node holds, from the scene graph.

#include <sstream>
#include <gtest/gtest.h>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Point>
#include "kelUtil/GogNodeInterface.h"
#include "kelUtil/GogObject.h"
#include "kelUtil/GogReader.h"

using kelVis::GOG::GogNodeInterface;

namespace
{

// Parses text that must hold exactly one block. A wrong count fails the test, but an empty result
// still returns a default shape, because front() on an empty vector is undefined.
kelUtil::GogShape readShape(const std::string& text)
{
  std::istringstream in(text);
  const std::vector<kelUtil::GogShape> shapes = kelUtil::GogReader().read(in, "shape.gog");
  EXPECT_EQ(shapes.size(), 1u);
  return shapes.empty() ? kelUtil::GogShape() : shapes.front();
}

// Returns the one geometry under a shape's node, or null when the node does not hold exactly one
// geode with one drawable.
const osg::Geometry* geometryOf(const GogNodeInterface& node)
{
  if (node.osgNode()->getNumChildren() != 1)
    return nullptr;
  const osg::Geode* geode = node.osgNode()->getChild(0)->asGeode();
  return geode && geode->getNumDrawables() == 1 ? geode->getDrawable(0)->asGeometry() : nullptr;
}

// Converts degrees and metres to ECEF on OSG's default WGS 84 ellipsoid, giving the tests expected
// positions computed apart from the node's own.
osg::Vec3d ecefOf(double latDeg, double lonDeg, double alt)
{
  osg::Vec3d ecef;
  osg::EllipsoidModel().convertLatLongHeightToXYZ(osg::DegreesToRadians(latDeg), osg::DegreesToRadians(lonDeg), alt,
                                                  ecef.x(), ecef.y(), ecef.z());
  return ecef;
}

}

TEST(GogNodeInterface, DrawsALineInItsFrameWithItsWidthAndStipple)
{
  struct Case
  {
    const char* style;
    bool stippled;
    unsigned short pattern;
  };
  // A solid line must carry no stipple attribute at all, so its pattern of 0 is never compared.
  // 0xF0F0 alternates four pixels on and four off; 0xAAAA alternates single pixels.
  for (const Case& c : {Case{"solid", false, 0}, Case{"dashed", true, 0xF0F0}, Case{"dotted", true, 0xAAAA}})
  {
    SCOPED_TRACE(c.style);
    const GogNodeInterface node(
      readShape(std::string("start\nline\nlinewidth 3\nlinestyle ") + c.style +
                "\ndepthbuffer true\naltitudeUnits meters\nlinecolor hex 0xC02040FF\nlla 10 20 0\nlla 11 21 100"
                "\nend\n"),
      false);
    EXPECT_FALSE(node.followsHost());
    const osg::Geometry* line = geometryOf(node);
    ASSERT_NE(line, nullptr);

    // The frame sits at the first point; the vertices are offsets from it.
    const osg::Vec3d first = ecefOf(10, 20, 0);
    // ECEF coordinates run to millions of metres, where a float only resolves about half a metre.
    // Keeping the large translation in the double-precision matrix leaves small offsets for the
    // float vertices.
    EXPECT_EQ(node.osgNode()->getMatrix(), osg::Matrixd::translate(first));
    const osg::Vec3Array* vertices = static_cast<const osg::Vec3Array*>(line->getVertexArray());
    ASSERT_EQ(vertices->size(), 2u);
    EXPECT_EQ((*vertices)[0], osg::Vec3f());
    // The second point is some 150 km from the first, and an offset that long rounds by
    // millimetres as a float, hence the tolerance of a centimetre.
    EXPECT_LT(((osg::Vec3d((*vertices)[1]) + first) - ecefOf(11, 21, 100)).length(), 0.01);
    EXPECT_EQ(line->getPrimitiveSet(0)->getMode(), static_cast<GLenum>(GL_LINE_STRIP));
    // 0xC02040FF splits into alpha C0, blue 20, green 40 and red FF, while the colour array holds
    // red, green, blue, alpha.
    EXPECT_EQ((*static_cast<const osg::Vec4Array*>(line->getColorArray()))[0],
              osg::Vec4f(0xFF / 255.f, 0x40 / 255.f, 0x20 / 255.f, 0xC0 / 255.f))
      << "the colour in the file's order, alpha first";

    const osg::StateSet* state = line->getStateSet();
    const osg::LineWidth* width = dynamic_cast<const osg::LineWidth*>(state->getAttribute(osg::StateAttribute::LINEWIDTH));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->getWidth(), 3.0f);
    const osg::LineStipple* stipple =
      dynamic_cast<const osg::LineStipple*>(state->getAttribute(osg::StateAttribute::LINESTIPPLE));
    ASSERT_EQ(stipple != nullptr, c.stippled);
    if (stipple)
    {
      EXPECT_EQ(stipple->getPattern(), c.pattern);
      EXPECT_EQ(stipple->getFactor(), 1);
    }
    // With the depth buffer: hidden behind nearer things, in the ordinary bin.
    EXPECT_EQ(state->getMode(GL_DEPTH_TEST), osg::StateAttribute::INHERIT);
    EXPECT_EQ(state->getBinNumber(), 0);
  }
}

TEST(GogNodeInterface, DrawsPointsOverEverythingWithoutTheDepthBuffer)
{
  // The text has no depthbuffer line, so this also pins the default, which is to draw without the
  // depth test.
  const GogNodeInterface node(readShape("start\npoints\npointsize 9\nlla 0 0 0\nlla 1 1 0\nend\n"), false);
  const osg::Geometry* points = geometryOf(node);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->getPrimitiveSet(0)->getMode(), static_cast<GLenum>(GL_POINTS));
  EXPECT_EQ(points->getPrimitiveSet(0)->getNumIndices(), 2u);
  const osg::StateSet* state = points->getStateSet();
  const osg::Point* size = dynamic_cast<const osg::Point*>(state->getAttribute(osg::StateAttribute::POINT));
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->getSize(), 9.0f);
  EXPECT_EQ(state->getMode(GL_DEPTH_TEST), osg::StateAttribute::OFF);
  // OSG draws render bins in ascending order, so bin 20 comes after the ordinary bin 0 and the
  // points land on top of it.
  EXPECT_EQ(state->getBinNumber(), 20);
  // Points have no extent, so no culling drops them.
  EXPECT_FALSE(node.osgNode()->getCullingActive());
}

TEST(GogNodeInterface, ColoursChangeTheDrawingAndTheShape)
{
  GogNodeInterface node(readShape("start\nline\nlla 0 0 0\nlla 1 1 0\nend\n"), false);
  node.setLineColor(osg::Vec4f(1.f, 0.f, 0.f, 0.5f));
  node.setFillColor(osg::Vec4f(0.f, 0.f, 1.f, 1.f));
  EXPECT_EQ((*static_cast<const osg::Vec4Array*>(geometryOf(node)->getColorArray()))[0], osg::Vec4f(1.f, 0.f, 0.f, 0.5f));
  // The shape keeps its colours packed as alpha, blue, green, red. An alpha of 0.5 is 127.5 of 255
  // and rounds up to 0x80, and full red goes into the lowest byte, which gives 0x800000FF.
  EXPECT_EQ(node.shape().lineColor, 0x800000FFu);
  EXPECT_EQ(node.shape().fillColor, 0xFFFF0000u);
}

TEST(GogNodeInterface, OnlyAShapeThatFollowsItsHostIsPlacedByIt)
{
  // The same relative shape is used for both nodes below, so only the constructor's second
  // argument decides whether the host places it.
  const kelUtil::GogShape shape =
    readShape("start\nline\naltitudeUnits meters\nrangeunits meters\nreferencepoint 10 20 0\nxyz 0 0 0\nxyz 0 1000 0\nend\n");
  const osg::Matrixd hostFrame = osg::Matrixd::translate(1.0, 2.0, 3.0);

  GogNodeInterface follower(shape, true);
  EXPECT_TRUE(follower.followsHost());
  // Its points stay offsets in its own frame, which starts at the reference point.
  const osg::Vec3Array* vertices = static_cast<const osg::Vec3Array*>(geometryOf(follower)->getVertexArray());
  EXPECT_EQ((*vertices)[1], osg::Vec3f(0.f, 1000.f, 0.f));
  EXPECT_LT((follower.osgNode()->getMatrix().getTrans() - ecefOf(10, 20, 0)).length(), 1e-6);
  // The host frame replaces the matrix outright. It is not combined with the reference point's
  // frame, which only holds until the first call.
  follower.setHostFrame(hostFrame);
  EXPECT_EQ(follower.osgNode()->getMatrix(), hostFrame);

  GogNodeInterface placed(shape, false);
  const osg::Matrixd own = placed.osgNode()->getMatrix();
  // For a node that does not follow a host the call must be a harmless no-op, although the shape
  // itself is relative.
  placed.setHostFrame(hostFrame);
  EXPECT_EQ(placed.osgNode()->getMatrix(), own);
}

TEST(GogNodeInterface, AnOverlayDrawsEachOfItsShapesUnderItsSwitch)
{
  std::istringstream in("start\npoints\nlla 0 0 0\nend\nstart\nline\nlla 1 1 0\nlla 2 2 0\nend\n");
  // The two blocks differ in type, so the checks at the end can tell that shapes() keeps the
  // file's order. The switch's children must match it index by index.
  const kelUtil::GogObject gog("two.gog", 0, kelUtil::GogReader().read(in, "two.gog"));
  ASSERT_EQ(gog.shapes().size(), 2u);
  ASSERT_EQ(gog.node()->getNumChildren(), 2u);
  for (unsigned i = 0; i < 2; ++i)
    EXPECT_EQ(gog.node()->getChild(i), gog.shapes()[i]->osgNode());
  EXPECT_EQ(gog.shapes()[0]->shape().type, kelUtil::GogShape::POINTS);
  EXPECT_EQ(gog.shapes()[1]->shape().type, kelUtil::GogShape::LINE);
}
