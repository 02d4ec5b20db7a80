/*
 * Checks that LayerOutlines turns data extents into dashed rings, one FeatureNode child for each
 * extent that can be drawn, and returns the number of those that cannot. The first test follows
 * one extent at a time from its corners to the drawn line state; the second covers mixed, empty
 * and repeated calls.
 */
#include <gtest/gtest.h>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osgEarth/Feature>
#include <osgEarth/FeatureNode>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/Ring>
#include "extensions/mapeditor/layers/LayerOutlines.h"

namespace
{

using Orvane::MapEditor::LayerOutlines;

const osgEarth::SpatialReference* wgs84()
{
  return osgEarth::SpatialReference::create("wgs84");
}

// Degrees in the order west, south, east, north; east may pass 180 to cross the antimeridian.
osgEarth::DataExtent extent(double west, double south, double east, double north)
{
  return osgEarth::DataExtent(osgEarth::GeoExtent(wgs84(), west, south, east, north));
}

class LayerOutlinesTest : public ::testing::Test
{
protected:
  osgEarth::FeatureNode* outline(unsigned index) const
  {
    return dynamic_cast<osgEarth::FeatureNode*>(outlines->getChild(index));
  }

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
  osg::ref_ptr<LayerOutlines> outlines = new LayerOutlines;
};

TEST_F(LayerOutlinesTest, RingsRunThroughTheMiddlesOfTheEdges)
{
  // A ring starts at the northwest corner and runs clockwise, with an extra point halfway along
  // the north and south edges. For 170 to 190 the middle is (170 + 190) / 2 = 180, while the east
  // corner 190 is expected as -170.
  const struct
  {
    const char* name;
    osgEarth::DataExtent extent;
    std::vector<osg::Vec3d> ring;
  } cases[] = {
    {"plain", extent(10, 40, 30, 50), {{10, 50, 0}, {20, 50, 0}, {30, 50, 0}, {30, 40, 0}, {20, 40, 0}, {10, 40, 0}}},
    // The corners wrap across the antimeridian, the middle points do not.
    {"antimeridian", extent(170, -5, 190, 5),
      {{170, 5, 0}, {180, 5, 0}, {-170, 5, 0}, {-170, -5, 0}, {180, -5, 0}, {170, -5, 0}}},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    // Empties the group, so that each row finds its own ring as child 0.
    outlines->clearOutlines();
    ASSERT_EQ(0, outlines->addOutline(*mapNode, test.extent, osgEarth::Color(1, 1, 0, 1)));
    ASSERT_EQ(1u, outlines->getNumChildren());
    osgEarth::FeatureNode* node = outline(0);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(mapNode.get(), node->getMapNode());
    osgEarth::Feature* feature = node->getFeature();
    ASSERT_TRUE(dynamic_cast<osgEarth::Ring*>(feature->getGeometry()));
    // Compares order as well as values. The first point is not repeated at the end, since a Ring
    // closes itself.
    EXPECT_EQ(test.ring, feature->getGeometry()->points());
    // Rhumb lines keep the north and south edges on their parallels, where great circles would bow
    // towards the pole.
    EXPECT_EQ(osgEarth::GEOINTERP_RHUMB_LINE, feature->geoInterp());
    EXPECT_TRUE(wgs84()->isEquivalentTo(feature->getSRS()));
    const osgEarth::LineSymbol* line = feature->style().lineSymbol();
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(osg::Vec4f(1, 1, 0, 1), line->strokeColor());
    EXPECT_EQ(4u, line->strokeStippleFactor());
    // The pattern repeats the bits 1110, so with a factor of 4 each dash is 12 pixels long and
    // each gap 4.
    EXPECT_EQ(0xEEEE, line->strokeStipplePattern());
    EXPECT_TRUE(feature->style().getClipToHorizon());
    // What is drawn is the dashed line of the feature's style.
    const auto* stipple = dynamic_cast<const osg::LineStipple*>(
      node->drawable()->getStateSet()->getAttribute(osg::StateAttribute::LINESTIPPLE));
    ASSERT_NE(nullptr, stipple);
    EXPECT_EQ(0xEEEE, stipple->getPattern());
  }
}

TEST_F(LayerOutlinesTest, ExtentsThatCannotBeTransformedAreCounted)
{
  // The invalid extent stands in the middle to show that the ones after it are still drawn.
  const std::vector<osgEarth::DataExtent> extents = {extent(0, 0, 10, 10), osgEarth::DataExtent(),
    extent(-20, -10, -10, 0)};
  EXPECT_EQ(1, outlines->addOutlines(*mapNode, extents, osgEarth::Color(1, 1, 0, 1)));
  EXPECT_EQ(2u, outlines->getNumChildren());
  outlines->clearOutlines();
  EXPECT_EQ(0u, outlines->getNumChildren());
  // Clearing a group that is already empty must leave it so.
  outlines->clearOutlines();
  EXPECT_EQ(0u, outlines->getNumChildren());
  EXPECT_EQ(0, outlines->addOutlines(*mapNode, {}, osgEarth::Color(1, 1, 0, 1)));
}

}
