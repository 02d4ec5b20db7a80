/*
 * The tests check the unit-sized geometry that the drawn uncertainties are scaled from: vertex
 * positions and counts, primitive sets, names and render bins. Circles, squares and the cone are
 * built directly through static functions, while the levels of detail, line pieces and spheres are
 * read from a UnitShapes instance. Small helpers turn the general OSG types into the concrete
 * arrays and describe a render bin as text, so that one comparison covers its number and name.
 */
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/Material>
#include <osg/PolygonMode>
#include <osg/ShapeDrawable>
#include <osgEarth/LineDrawable>
#include "extensions/labelcontent/uncertainties/UnitShapes.h"

namespace {

using Orvane::CustomUncertainties::UncertaintyLineShapes;
using Orvane::CustomUncertainties::UnitShapes;

// The geometry must hold its vertices as an osg::Vec3Array, because the result of the cast is
// dereferenced at once.
const osg::Vec3Array& verticesOf(const osg::Geometry& geometry)
{
  return *dynamic_cast<const osg::Vec3Array*>(geometry.getVertexArray());
}

/// The bin number and name of a node's state set.
std::string binOf(const osg::Node& node)
{
  const osg::StateSet* state = node.getStateSet();
  // A node without explicit bin details gives "none", which differs from any expected text such as
  // "13 DepthSortedBin".
  if (!state || state->getRenderBinMode() != osg::StateSet::USE_RENDERBIN_DETAILS)
    return "none";
  return std::to_string(state->getBinNumber()) + " " + state->getBinName();
}

void expectNear(const osg::Vec3& expected, const osg::Vec3& actual, const std::string& what)
{
  EXPECT_NEAR(expected.x(), actual.x(), 1e-6) << what;
  EXPECT_NEAR(expected.y(), actual.y(), 1e-6) << what;
  EXPECT_NEAR(expected.z(), actual.z(), 1e-6) << what;
}

// Fits primitive sets that are osg::DrawArrays; the wedge's triangle uses an index list and is
// cast separately in its own test.
const osg::DrawArrays& arraysOf(const osg::Geometry& geometry, unsigned i)
{
  return *dynamic_cast<const osg::DrawArrays*>(geometry.getPrimitiveSet(i));
}

TEST(UnitShapesTest, CirclesFanRoundTheirRimAtHalfAUnit)
{
  struct Case { unsigned segments; bool twoPass; unsigned vertices; std::string bin; };
  // Segments are counted per quarter. Three give 12 rim points, plus the centre and the repeated
  // first point: 14. Twenty give 80 + 2 = 82. The second flag selects the two-pass transparency
  // bin instead of the depth-sorted one.
  for (const Case& c : {Case{3, false, 14, "13 DepthSortedBin"}, Case{20, true, 82, "15 TwoPassAlphaRenderBin"}})
  {
    const auto circle = UnitShapes::buildUnitCircle(c.segments, c.twoPass);
    EXPECT_EQ("Error Ellipse", circle->getName());
    const auto& vertices = verticesOf(*circle);
    ASSERT_EQ(c.vertices, vertices.size()) << c.segments;
    EXPECT_EQ(c.bin, binOf(*circle));
    expectNear(osg::Vec3(0, 0, 0), vertices[0], "centre");
    expectNear(osg::Vec3(0.5, 0, 0), vertices[1], "first rim point");
    // Index 0 is the centre, so the rim starts at 1 and each quarter turn is `segments` further
    // on.
    expectNear(osg::Vec3(0, 0.5, 0), vertices[1 + c.segments], "quarter");
    expectNear(osg::Vec3(-0.5, 0, 0), vertices[1 + 2 * c.segments], "half");
    // The last point must equal the first exactly, not nearly, or the fan would leave a thin gap
    // where it closes.
    EXPECT_EQ(vertices[1], vertices[c.vertices - 1]);
    for (unsigned i = 1; i < c.vertices; ++i)
      EXPECT_NEAR(0.5, vertices[i].length(), 1e-6) << i;
    ASSERT_EQ(1u, circle->getNumPrimitiveSets());
    EXPECT_EQ(GLenum(GL_TRIANGLE_FAN), arraysOf(*circle, 0).getMode());
    EXPECT_EQ(int(c.vertices), arraysOf(*circle, 0).getCount());
    // A flat disc is seen from both sides, so its back face must not be culled.
    EXPECT_EQ(osg::StateAttribute::OFF, circle->getStateSet()->getMode(GL_CULL_FACE));
    EXPECT_FALSE(circle->getUseDisplayList());
    EXPECT_TRUE(circle->getUseVertexBufferObjects());
    // Dynamic variance tells OSG that the geometry may change while the viewer runs.
    EXPECT_EQ(osg::Object::DYNAMIC, circle->getDataVariance());
  }
}

// A line loop joins its last point to the first by itself, so 20 segments per quarter give just 4
// * 20 = 80 vertices. Without a centre, the quarter points sit at 20, 40 and 60.
TEST(UnitShapesTest, CircleOutlineLoopsWithoutCentreOrRepeat)
{
  const auto outline = UnitShapes::buildUnitCircleOutline(20, true);
  EXPECT_EQ("Error Ellipse Outline", outline->getName());
  EXPECT_EQ(GLenum(GL_LINE_LOOP), outline->getMode());
  ASSERT_EQ(80u, outline->getNumVerts());
  expectNear(osg::Vec3(0.5, 0, 0), outline->getVertex(0), "first");
  expectNear(osg::Vec3(0, 0.5, 0), outline->getVertex(20), "quarter");
  expectNear(osg::Vec3(0, -0.5, 0), outline->getVertex(60), "three quarters");
  EXPECT_EQ(2.f, outline->getLineWidth());
  EXPECT_EQ("15 TwoPassAlphaRenderBin", binOf(*outline));
}

TEST(UnitShapesTest, SquaresAndTheirOutlines)
{
  const auto square = UnitShapes::buildUnitSquare(false);
  EXPECT_EQ("Error Square", square->getName());
  EXPECT_EQ("13 DepthSortedBin", binOf(*square));
  const auto& vertices = verticesOf(*square);
  // Six vertices make the fan: the centre, four corners, and the first corner again to close it.
  // The coordinates are exact in floating point, so they are compared without a tolerance.
  ASSERT_EQ(6u, vertices.size());
  EXPECT_EQ(osg::Vec3(0, 0, 0), vertices[0]);
  EXPECT_EQ(osg::Vec3(-0.5, -0.5, 0), vertices[3]);
  EXPECT_EQ(vertices[1], vertices[5]);
  EXPECT_EQ(6, arraysOf(*square, 0).getCount());

  const auto outline = UnitShapes::buildUnitSquareOutline(true);
  EXPECT_EQ("Error Square Outline", outline->getName());
  ASSERT_EQ(4u, outline->getNumVerts());
  EXPECT_EQ(osg::Vec3(0.5, 0.5, 0), outline->getVertex(0));
  // The outline has no centre and no repeat, so its index 3 is the fourth corner.
  EXPECT_EQ(osg::Vec3(0.5, -0.5, 0), outline->getVertex(3));
}

TEST(UnitShapesTest, LevelsOfDetailSwitchBySizeOnScreen)
{
  const UnitShapes shapes;
  struct Case { const osg::LOD* lod; std::string name; std::string coarse; };
  for (const Case& c : {Case{shapes.circleLod(), "Circle LOD Node", "Error Ellipse"},
         Case{shapes.circleOutlineLod(), "Outline LOD Node", "Error Ellipse Outline"},
         Case{shapes.squareLod(), "Square LOD Node", "Error Square"},
         Case{shapes.squareOutlineLod(), "Square Outline LOD Node", "Error Square Outline"}})
  {
    ASSERT_NE(nullptr, c.lod);
    EXPECT_EQ(c.name, c.lod->getName());
    EXPECT_EQ(osg::LOD::PIXEL_SIZE_ON_SCREEN, c.lod->getRangeMode());
    ASSERT_EQ(2u, c.lod->getNumChildren()) << c.name;
    // Below 2 pixels neither child is in range and nothing is drawn. From 2 up to 5 pixels the
    // coarse child is used, and from 5 on the fine one; the ranges meet at 5, so there is no gap
    // and no overlap.
    EXPECT_EQ(2.f, c.lod->getMinRange(0));
    EXPECT_EQ(5.f, c.lod->getMaxRange(0));
    EXPECT_EQ(5.f, c.lod->getMinRange(1));
    EXPECT_EQ(FLT_MAX, c.lod->getMaxRange(1));
    EXPECT_EQ(c.coarse, c.lod->getChild(0)->getName());
    EXPECT_EQ("13 DepthSortedBin", binOf(*c.lod->getChild(0))) << c.name;
    EXPECT_EQ("15 TwoPassAlphaRenderBin", binOf(*c.lod->getChild(1))) << c.name;
  }
  const auto* fine = dynamic_cast<const osg::Geometry*>(shapes.circleLod()->getChild(1));
  ASSERT_NE(nullptr, fine);
  // 82 vertices mean 20 segments per quarter, so the second child is the finer circle.
  EXPECT_EQ(82u, verticesOf(*fine).size());
}

TEST(UnitShapesTest, ConeIsClosedAtUnitLength)
{
  const auto cone = UnitShapes::buildUncertaintyCone();
  EXPECT_EQ("Cone", cone->getName());
  EXPECT_EQ("15 TwoPassAlphaRenderBin", binOf(*cone));
  const auto& vertices = verticesOf(*cone);
  // The total is a tip fan of 47, eight strips of 92 and a base fan of 47: 47 + 736 + 47 = 830. A
  // fan has its centre and 46 rim points, the last closing the ring, and a strip has two such
  // rings, 2 * 46 = 92.
  ASSERT_EQ(830u, vertices.size());
  ASSERT_EQ(10u, cone->getNumPrimitiveSets());
  EXPECT_EQ(GLenum(GL_TRIANGLE_FAN), arraysOf(*cone, 0).getMode());
  EXPECT_EQ(0, arraysOf(*cone, 0).getFirst());
  EXPECT_EQ(47, arraysOf(*cone, 0).getCount());
  for (unsigned j = 1; j <= 8; ++j)
  {
    EXPECT_EQ(GLenum(GL_TRIANGLE_STRIP), arraysOf(*cone, j).getMode());
    // Strips follow the tip fan without gaps: the first starts at 47 and the eighth at 47 + 92 * 7
    // = 691, so the base starts at 783.
    EXPECT_EQ(int(47 + 92 * (j - 1)), arraysOf(*cone, j).getFirst());
    EXPECT_EQ(92, arraysOf(*cone, j).getCount());
  }
  EXPECT_EQ(783, arraysOf(*cone, 9).getFirst());
  EXPECT_EQ(47, arraysOf(*cone, 9).getCount());
  // Strip vertices come in pairs, so 692 is the second vertex of the last strip's first pair and
  // 782 that of its last pair. Their equality closes the strip round the cone.
  EXPECT_EQ(vertices[691 + 1], vertices[782]);
  EXPECT_EQ(osg::Vec3(0, 1, 0), vertices[783]);
  for (unsigned i = 784; i < 830; ++i)
  {
    EXPECT_FLOAT_EQ(1.f, vertices[i].y()) << i;
    EXPECT_NEAR(1.0, std::hypot(vertices[i].x(), vertices[i].z()), 1e-6) << i;
  }
  // The base runs round the other way from the tip's fan.
  EXPECT_GT(vertices[2].z(), 0.f);
  // Index 785 is the base's second rim point, as 2 is the tip fan's. The opposite winding gives
  // both ends of the closed surface the same facing, outward or inward.
  EXPECT_LT(vertices[785].z(), 0.f);
  // On the side the radius equals the height, a half-angle of 45 degrees. Scaling x and z by the
  // tangent of an angle relative to y then gives a cone of exactly that half-angle.
  for (unsigned i = 0; i < 783; ++i)
    EXPECT_NEAR(vertices[i].y(), std::hypot(vertices[i].x(), vertices[i].z()), 1e-6) << i;
  const auto* colors = dynamic_cast<const osg::Vec4Array*>(cone->getColorArray());
  ASSERT_NE(nullptr, colors);
  EXPECT_EQ(osg::Vec4(1, 1, 1, 0.35f), (*colors)[0]);
}

TEST(UnitShapesTest, LinePiecesReachOneAlongY)
{
  UnitShapes shapes;
  const UncertaintyLineShapes* pieces = shapes.lineShapes();
  ASSERT_NE(nullptr, pieces);
  const osgEarth::LineDrawable* line = pieces->line();
  EXPECT_EQ("Uncertainty Line", line->getName());
  EXPECT_EQ(GLenum(GL_LINE_STRIP), line->getMode());
  // Eleven points make ten steps from the apex to the end at y = 1.
  ASSERT_EQ(11u, line->getNumVerts());
  expectNear(osg::Vec3(0, 1, 0), line->getVertex(10), "line end");

  const osgEarth::LineDrawable* outline = pieces->outline();
  EXPECT_EQ(osg::Vec4(1, 1, 1, 0.6f), outline->getColor());
  // The outline goes up the right edge to index 10, crosses to the left corner at 11 and comes
  // back in steps of 0.1. Index 20 is thus at 0.1, one step before the apex.
  ASSERT_EQ(21u, outline->getNumVerts());
  expectNear(osg::Vec3(1, 1, 0), outline->getVertex(10), "right corner");
  expectNear(osg::Vec3(-1, 1, 0), outline->getVertex(11), "left corner");
  expectNear(osg::Vec3(-0.1f, 0.1f, 0), outline->getVertex(20), "back near the apex");

  const auto* triangle = dynamic_cast<const osg::Geometry*>(pieces->triangle());
  ASSERT_NE(nullptr, triangle);
  EXPECT_EQ("Uncertainty Line Triangle", triangle->getName());
  EXPECT_EQ(21u, verticesOf(*triangle).size());
  const auto* indices = dynamic_cast<const osg::DrawElementsUInt*>(triangle->getPrimitiveSet(0));
  ASSERT_NE(nullptr, indices);
  EXPECT_EQ(GLenum(GL_TRIANGLE_STRIP), indices->getMode());
  // The strip takes the 21 vertices in their stored order, so the expected indices are simply 0 to
  // 20.
  std::vector<unsigned> expected;
  for (unsigned i = 0; i <= 20; ++i)
    expected.push_back(i);
  EXPECT_EQ(expected, std::vector<unsigned>(indices->begin(), indices->end()));
  EXPECT_EQ("Cone", pieces->cone()->getName());

  // Building again must keep the existing pieces, so that pointers handed out before stay the
  // current ones.
  shapes.buildUncertaintyLineShapes();
  EXPECT_EQ(pieces, shapes.lineShapes());
}

TEST(UnitShapesTest, SpheresAreHalfUnitSolidAndWire)
{
  const UnitShapes shapes;
  for (const osg::MatrixTransform* sphere : {shapes.sphere(), shapes.sphereOutline()})
  {
    ASSERT_NE(nullptr, sphere);
    // The ball has radius 1 and the transform halves it, which gives the same 0.5 radius as the
    // unit circle.
    EXPECT_EQ(osg::Vec3d(0.5, 0.5, 0.5), sphere->getMatrix().getScale());
    ASSERT_EQ(1u, sphere->getNumChildren());
    const auto* drawable = dynamic_cast<const osg::ShapeDrawable*>(sphere->getChild(0));
    ASSERT_NE(nullptr, drawable);
    const auto* ball = dynamic_cast<const osg::Sphere*>(drawable->getShape());
    ASSERT_NE(nullptr, ball);
    EXPECT_EQ(1.f, ball->getRadius());
    EXPECT_EQ("15 TwoPassAlphaRenderBin", binOf(*drawable));
    const auto* material =
      dynamic_cast<const osg::Material*>(drawable->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL));
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(osg::Vec4(0.1f, 0.1f, 0.1f, 1), material->getEmission(osg::Material::FRONT));
    EXPECT_EQ(20.f, material->getShininess(osg::Material::BACK));
  }
  const auto* wire = shapes.sphereOutline()->getChild(0)->getStateSet();
  const auto* mode = dynamic_cast<const osg::PolygonMode*>(wire->getAttribute(osg::StateAttribute::POLYGONMODE));
  ASSERT_NE(nullptr, mode);
  EXPECT_EQ(osg::PolygonMode::LINE, mode->getMode(osg::PolygonMode::FRONT));
  // The solid sphere must carry no polygon mode of its own; that attribute is what sets the wire
  // version apart.
  EXPECT_EQ(nullptr, shapes.sphere()->getChild(0)->getStateSet()->getAttribute(osg::StateAttribute::POLYGONMODE));
  // Pointer equality shows that both spheres share one material object, so a change made to it
  // through one appears in the other.
  EXPECT_EQ(shapes.sphere()->getChild(0)->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
    wire->getAttribute(osg::StateAttribute::MATERIAL));
}

}
