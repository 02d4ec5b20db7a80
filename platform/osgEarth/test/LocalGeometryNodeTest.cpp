/*
 * Checks the path from a circle to a placed drawing: the factory makes the points, a style gives
 * colour and width, and the node turns both into a drawable under a transform. Positions are
 * geographic, while the geometry is in metres along local east, north and up. The tests also cover
 * copying styles and replacing the geometry of a node.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/MatrixTransform>
#include <osgEarth/GeometryFactory>
#include <osgEarth/LocalGeometryNode>

namespace
{

using namespace osgEarth;

TEST(GeometryFactoryTest, CircleLiesAtTheRadiusAroundTheCentre)
{
  const GeometryFactory factory;
  osg::ref_ptr<Geometry> circle = factory.createCircle(osg::Vec3d(1, 2, 3), Distance(1000.0), 12);
  ASSERT_EQ(12u, circle->points().size());
  for (const osg::Vec3d& point : circle->points())
  {
    // The distance carries rounding from the trigonometry, hence the tolerance; the height is
    // passed through unchanged and is compared exactly.
    EXPECT_NEAR(1000.0, (point - osg::Vec3d(1, 2, 3)).length(), 1e-9);
    EXPECT_EQ(3.0, point.z());
  }
  // The ring starts due east of the centre: 1 + 1000 in x, with y and z as given.
  EXPECT_EQ(osg::Vec3d(1001, 2, 3), circle->points().front());

  // The automatic count follows the size, within its bounds; a given geometry is filled again.
  EXPECT_EQ(8u, factory.createCircle(osg::Vec3d(), Distance(1.0), 0, circle.get())->points().size());
  EXPECT_EQ(8u, circle->points().size());
  EXPECT_EQ(63u, osg::ref_ptr<Geometry>(factory.createCircle(osg::Vec3d(), Distance(1.0, Units::KILOMETERS)))->points().size());
  EXPECT_EQ(360u, osg::ref_ptr<Geometry>(factory.createCircle(osg::Vec3d(), Distance(1e9)))->points().size());
}

TEST(StyleTest, CopiesOwnTheirSymbols)
{
  Style style;
  EXPECT_EQ(nullptr, style.lineSymbol());
  style.getOrCreateLineSymbol()->setStrokeWidth(3.0f);
  // Copying a style copies its symbols too, so widening the copy to 5 leaves the source at 3.
  Style copy(style);
  copy.getOrCreateLineSymbol()->setStrokeWidth(5.0f);
  EXPECT_EQ(3.0f, style.lineSymbol()->strokeWidth());
  EXPECT_EQ(5.0f, copy.lineSymbol()->strokeWidth());
}

TEST(LocalGeometryNodeTest, DrawsTheRingInTheStyleAtThePosition)
{
  Style style;
  style.getOrCreateLineSymbol()->setStrokeColor(osg::Vec4f(0, 1, 0, 1));
  style.getOrCreateLineSymbol()->setStrokeWidth(2.0f);
  osg::ref_ptr<LocalGeometryNode> node =
    new LocalGeometryNode(GeometryFactory().createCircle(osg::Vec3d(), Distance(100.0), 16), style);
  ASSERT_EQ(16u, node->drawable()->getVertexArray()->getNumElements());
  EXPECT_EQ(osg::Vec4f(0, 1, 0, 1), static_cast<const osg::Vec4Array*>(node->drawable()->getColorArray())->front());
  const auto* width = dynamic_cast<const osg::LineWidth*>(
    node->drawable()->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH));
  ASSERT_NE(nullptr, width);
  EXPECT_EQ(2.0f, width->getWidth());

  // A default GeoPoint has no reference system, so it is refused.
  EXPECT_FALSE(node->setPosition(GeoPoint()));
  const osg::ref_ptr<const SpatialReference> wgs84 = SpatialReference::create("wgs84", "");
  ASSERT_TRUE(node->setPosition(GeoPoint(wgs84.get(), 90.0, 0.0, 10.0)));
  // At longitude 90 on the equator east is -x, north is +z and up is +y.
  const osg::Matrixd& placed = node->transform()->getMatrix();
  // OSG multiplies row vectors from the left, so the origin times the matrix gives its
  // translation.
  const osg::Vec3d centre = osg::Vec3d() * placed;
  // The WGS84 equatorial radius of 6378137 m plus the altitude of 10 m.
  EXPECT_NEAR(6378147.0, centre.y(), 1e-6);
  // Subtracting the centre leaves only the rotation, which shows where the local axis points.
  const osg::Vec3d east = osg::Vec3d(100, 0, 0) * placed - centre;
  EXPECT_NEAR(-100.0, east.x(), 1e-6);
  const osg::Vec3d north = osg::Vec3d(0, 100, 0) * placed - centre;
  EXPECT_NEAR(100.0, north.z(), 1e-6);

  node->setGeometry(GeometryFactory().createCircle(osg::Vec3d(), Distance(100.0), 10));
  EXPECT_EQ(10u, node->drawable()->getVertexArray()->getNumElements());
  // The new ring replaces the old primitive set; one added beside it would make two.
  EXPECT_EQ(1u, node->drawable()->getNumPrimitiveSets());
}

}
