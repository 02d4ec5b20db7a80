/*
 * Checks how an extent transforms and wraps longitudes, and how a ring feature becomes drawn
 * vertices. The drawing tests build a ring, a feature and a node in that order, then read the
 * vertices, colours and state set straight from the node's drawable. Vertices are turned back into
 * longitude and latitude, so the expectations are written in degrees.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osgEarth/FeatureNode>
#include <osgEarth/GeoExtent>
#include <osgEarth/GeoPoint>
#include <osgEarth/Ring>

namespace
{

using namespace osgEarth;

/// The geographic position of a drawn vertex.
GeoPoint geographic(const osg::Vec3f& world)
{
  // The vertices are single precision, which near 6.4 million metres resolves steps of half a
  // metre. Comparisons therefore need a tolerance; 1e-5 degrees is about one metre on the ground.
  GeoPoint point;
  point.fromWorld(SpatialReference::create("wgs84"), osg::Vec3d(world));
  return point;
}

TEST(GeoExtentTest, TransformAndNormalizeX)
{
  const SpatialReference* wgs84 = SpatialReference::create("wgs84");
  const GeoExtent extent(wgs84, 10, 40, 30, 50);
  GeoExtent output;
  ASSERT_TRUE(extent.transform(wgs84, output));
  EXPECT_EQ(extent, output);
  EXPECT_FALSE(GeoExtent().transform(wgs84, output)) << "an invalid extent";
  EXPECT_FALSE(extent.transform(nullptr, output));

  // Whole turns are added or taken off: 725 - 720 = 5 and 540 - 360 = 180. Both 180 and -180 stay
  // as they are, so neither edge of the world flips to the other.
  const struct
  {
    double x;
    double normalized;
  } cases[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {540, 180}, {725, 5}, {12.5, 12.5}};
  for (const auto& test : cases)
    EXPECT_DOUBLE_EQ(test.normalized, extent.normalizeX(test.x)) << test.x;
}

TEST(FeatureNodeTest, DrawsTheRingInTheFeaturesStyle)
{
  const SpatialReference* wgs84 = SpatialReference::create("wgs84");
  Style style;
  LineSymbol* line = style.getOrCreateLineSymbol();
  line->setStrokeColor(osg::Vec4f(1, 1, 0, 1));
  line->setStrokeStippleFactor(4);
  line->setStrokeStipplePattern(0xEEEE);
  osg::ref_ptr<Ring> ring = new Ring({{10, 50, 0}, {30, 50, 0}, {30, 40, 0}, {10, 40, 0}});
  osg::ref_ptr<Feature> feature = new Feature(ring.get(), wgs84, style, 7);
  feature->setGeoInterp(GEOINTERP_RHUMB_LINE);
  EXPECT_EQ(7, feature->getFID());
  // The node's own style is left empty, so the colour and stipple found below have to come from
  // the feature.
  osg::ref_ptr<FeatureNode> node = new FeatureNode(feature.get(), Style());

  // Each edge adds its start but not its end, which is the next edge's start. Vertex 20 is thus
  // the corner at 30 E, and the loop below stops at 29 E.
  const auto* vertices = static_cast<const osg::Vec3Array*>(node->drawable()->getVertexArray());
  // A vertex every degree: 20 + 10 + 20 + 10 along the edges.
  ASSERT_EQ(60u, vertices->size());
  EXPECT_EQ(osg::Vec4f(1, 1, 0, 1), static_cast<const osg::Vec4Array*>(node->drawable()->getColorArray())->front());
  const auto* stipple = dynamic_cast<const osg::LineStipple*>(
    node->drawable()->getStateSet()->getAttribute(osg::StateAttribute::LINESTIPPLE));
  ASSERT_NE(nullptr, stipple);
  EXPECT_EQ(4, stipple->getFactor());
  EXPECT_EQ(0xEEEE, stipple->getPattern());
  // The northern edge keeps to its parallel.
  for (unsigned i = 0; i < 20; ++i)
  {
    const GeoPoint point = geographic((*vertices)[i]);
    EXPECT_NEAR(50.0, point.y(), 1e-5) << i;
    EXPECT_NEAR(10.0 + i, point.x(), 1e-5) << i;
  }
}

TEST(FeatureNodeTest, EdgesCrossTheAntimeridianTheShortWay)
{
  const SpatialReference* wgs84 = SpatialReference::create("wgs84");
  osg::ref_ptr<Ring> ring = new Ring({{170, 10, 0}, {-170, 10, 0}, {-170, 0, 0}, {170, 0, 0}});
  osg::ref_ptr<Feature> feature = new Feature(ring.get(), wgs84);
  feature->setGeoInterp(GEOINTERP_RHUMB_LINE);
  osg::ref_ptr<FeatureNode> node = new FeatureNode(feature.get());
  const auto* vertices = static_cast<const osg::Vec3Array*>(node->drawable()->getVertexArray());
  // The edges between 170 and -170 span 20 degrees across the antimeridian. The long way round
  // they would span 340, giving 340 + 10 + 340 + 10 = 700 vertices.
  ASSERT_EQ(60u, vertices->size());
  for (unsigned i = 0; i < vertices->size(); ++i)
  {
    const double lon = geographic((*vertices)[i]).x();
    EXPECT_TRUE(lon >= 169.999 || lon <= -169.999) << "vertex " << i << " at " << lon;
  }
  // Without a line symbol of its own or of the feature, the default white line.
  EXPECT_EQ(osg::Vec4f(1, 1, 1, 1), static_cast<const osg::Vec4Array*>(node->drawable()->getColorArray())->front());
}

}
