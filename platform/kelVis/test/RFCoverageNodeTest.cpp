// A beam's RF propagation coverage as drawn from its facade: which cells show in which colour by
// the colour mode, the horizontal layer, the vertical slice and the volumes, and nothing while the
// display is off.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <osg/Depth>
#include <osg/NodeVisitor>
#include "core/extras/LUT2.h"
#include "core/time/Angle.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include <osg/FrameStamp>
#include "kelVis/BeamNode.h"
#include "kelVis/RFCoverageNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/RFCoverageFixtures.h"
#include "test/StoreBuilder.h"

using kelVis::RFCoverageNode;

namespace {

const osg::Vec4f kAbove(0.0f, 1.0f, 0.0f, 1.0f);
const osg::Vec4f kBelow(1.0f, 0.0f, 0.0f, 1.0f);

/// Loss 10, 20 and 30 dB at 1, 2 and 3 km, the same at 0 and 100 m.
double byRange(unsigned, unsigned range)
{
  return 10.0 * (range + 1);
}

/// A drawn quadrangle: its corners and colour.
struct Quad
{
  osg::Vec3 corners[4];
  osg::Vec4f color;
};

/// A facade shown, with one profile north (10 degrees wide) of loss by range; threshold on loss at
/// 20 dB, at 50 m.
class RFCoverageNodeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    facade.setSlotData(kelVisTest::lossProfile(0.0, 5.0, {0.0, 100.0, 2}, {1000.0, 3000.0, 3}, byRange));
    facade.setDisplay(true);
    facade.setHeight(50.0);
    facade.setThresholdType(kelRF::THRESHOLD_LOSS);
    facade.setThresholdValue(20);
    facade.setAboveColor(kAbove);
    facade.setBelowColor(kBelow);
  }

  /// The quadrangles drawn (each drawn as the triangles a b c and a c d).
  std::vector<Quad> quads() const
  {
    std::vector<Quad> drawn;
    const osg::Geometry* geometry = node->getCells();
    if (!geometry)
      return drawn;
    const auto& vertices = *static_cast<const osg::Vec3Array*>(geometry->getVertexArray());
    const auto& colors = *static_cast<const osg::Vec4Array*>(geometry->getColorArray());
    for (size_t i = 0; i + 6 <= vertices.size(); i += 6)
      drawn.push_back({{vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 5]}, colors[i]});
    return drawn;
  }

  /// Whether every edge of the quadrangles of each colour is shared by exactly two of them: the
  /// surface of each colour is closed.
  static bool closed(const std::vector<Quad>& quads)
  {
    using Key = std::tuple<float, float, float, float, float, float, float, float, float, float>;
    std::map<Key, int> edges;
    for (const Quad& quad : quads)
      for (int k = 0; k < 4; ++k)
      {
        osg::Vec3 a = quad.corners[k], b = quad.corners[(k + 1) % 4];
        if (b < a)
          std::swap(a, b);
        ++edges[Key(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), quad.color.r(), quad.color.g(), quad.color.b(),
          quad.color.a())];
      }
    return std::all_of(edges.begin(), edges.end(), [](const auto& edge) { return edge.second == 2; });
  }

  /// The number of cells drawn and the colour of the first.
  size_t cells(osg::Vec4f* first = nullptr) const
  {
    const osg::Geometry* geometry = node->getCells();
    if (!geometry)
      return 0;
    if (first)
      *first = (*static_cast<const osg::Vec4Array*>(geometry->getColorArray()))[0];
    return geometry->getVertexArray()->getNumElements() / 6;
  }

  kelRF::RFPropagationFacade facade{7};
  osg::ref_ptr<RFCoverageNode> node = new RFCoverageNode;
};

}

TEST_F(RFCoverageNodeTest, TheColourModeChoosesTheCellsAndTheirColours)
{
  // The 1-2 km cells (15 dB) are below the threshold, the 2-3 km ones (25 dB) above; 20 cells across.
  struct Case
  {
    int mode;
    size_t cells;
    osg::Vec4f first;
  };
  const Case cases[] = {{1, 20, kAbove}, {0, 20, kBelow}, {2, 40, kBelow}};
  for (const Case& c : cases)
  {
    facade.setThresholdMode(c.mode);
    node->update(&facade, 0.0, 0.0);
    osg::Vec4f first;
    EXPECT_EQ(cells(&first), c.cells) << "mode " << c.mode;
    EXPECT_EQ(first, c.first) << "mode " << c.mode;
  }

  // The entire spectrum: the colour of the greatest threshold at or under the value.
  const osg::Vec4f low(0.0f, 0.0f, 1.0f, 1.0f), high(1.0f, 1.0f, 0.0f, 1.0f);
  facade.setColorMap(kelRF::THRESHOLD_LOSS, {{12.0f, low}, {22.0f, high}});
  facade.setThresholdMode(3);
  node->update(&facade, 0.0, 0.0);
  osg::Vec4f first;
  EXPECT_EQ(cells(&first), 40u);
  EXPECT_EQ(first, low);

  facade.setTransparency(75);
  node->update(&facade, 0.0, 0.0);
  EXPECT_EQ(cells(&first), 40u);
  EXPECT_FLOAT_EQ(first.a(), 0.25f);
}

TEST_F(RFCoverageNodeTest, TheLayerLiesAtItsHeightAlongTheEarthAndFollowsTheBeamsAltitude)
{
  facade.setThresholdMode(1);
  node->update(&facade, 0.0, 0.0);
  ASSERT_EQ(cells(), 20u);
  const auto& vertices = *static_cast<const osg::Vec3Array*>(node->getCells()->getVertexArray());
  // The first cell's corners: 2 km out at the western edge of the sector, 50 m up less the earth's fall.
  const double west = -5.0 * kelCore::DEG2RAD, drop = 2000.0 * 2000.0 / (2.0 * 6378137.0);
  EXPECT_NEAR(vertices[0].x(), 2000.0 * std::sin(west), 1e-3);
  EXPECT_NEAR(vertices[0].y(), 2000.0 * std::cos(west), 1e-3);
  EXPECT_NEAR(vertices[0].z(), 50.0 - drop, 1e-3);

  node->update(&facade, 1000.0, 0.0);
  const auto& raised = *static_cast<const osg::Vec3Array*>(node->getCells()->getVertexArray());
  EXPECT_NEAR(raised[0].z(), 50.0 - 1000.0 - drop, 1e-3) << "a beam 1 km up";
}

TEST_F(RFCoverageNodeTest, TheVerticalSliceShowsTheHeightsAndRangesAtTheBeamsAzimuth)
{
  facade.setThresholdMode(2);
  facade.setDrawMode(1);
  node->update(&facade, 0.0, 0.0);
  EXPECT_EQ(cells(), 2u) << "one height cell by two range cells";
  node->update(&facade, 0.0, osg::PI) ;
  EXPECT_EQ(cells(), 0u) << "no profile to the south";

  facade.setDrawMode(2);
  node->update(&facade, 0.0, 0.0);
  EXPECT_EQ(cells(), 42u) << "both";
}

TEST_F(RFCoverageNodeTest, NothingIsDrawnWhileTheDisplayIsOffOrWithoutAFacade)
{
  facade.setThresholdMode(2);
  node->update(&facade, 0.0, 0.0);
  ASSERT_EQ(cells(), 40u);
  facade.setDisplay(false);
  node->update(&facade, 0.0, 0.0);
  EXPECT_EQ(cells(), 0u);
  facade.setDisplay(true);
  node->update(&facade, 0.0, 0.0);
  EXPECT_EQ(cells(), 40u);
  node->update(nullptr, 0.0, 0.0);
  EXPECT_EQ(cells(), 0u);
}

TEST_F(RFCoverageNodeTest, TheScenariosBeamsDrawTheCoverageOfTheRFManagerHandedOver)
{
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  const kelData::ObjectId platform = build.addPlatform("radar");
  build.addPlatformUpdate(platform, 0.0, 10.0, 20.0, 0.0);
  const kelData::ObjectId beam = build.addBeam(platform, 10.0, 5.0, 0x00FF00FF);
  build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 5000.0);
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  store.update(0.0);
  facade.setThresholdMode(2);

  auto frame = [&] {
    osg::NodeVisitor update(osg::NodeVisitor::UPDATE_VISITOR, osg::NodeVisitor::TRAVERSE_ALL_CHILDREN);
    osg::ref_ptr<osg::FrameStamp> stamp = new osg::FrameStamp;
    update.setFrameStamp(stamp);
    scenario->accept(update);
  };
  const kelVis::RFCoverageNode* coverage = scenario->find<kelVis::BeamNode>(beam)->getRFCoverage();
  frame();
  EXPECT_EQ(coverage->getCells(), nullptr) << "no RF manager";

  scenario->setRFPropagationManager(std::make_shared<kelVisTest::OneFacade>(beam, &facade));
  frame();
  ASSERT_NE(coverage->getCells(), nullptr);
  EXPECT_EQ(coverage->getCells()->getVertexArray()->getNumElements(), 240u);

  facade.setDisplay(false);
  frame();
  EXPECT_EQ(coverage->getCells(), nullptr) << "a change of the facade shows at the next frame";
  scenario->setRFPropagationManager(nullptr);
  scenario->unbind(&store);
}

TEST_F(RFCoverageNodeTest, TheVolumeEnclosesTheCellsOfEachColour)
{
  // One height cell by two range cells in 5 columns of 2 degrees: a closed block per colour, 22 faces
  // each (5 columns by 4 sides, and its two ends).
  facade.setDrawMode(3);
  struct Case
  {
    int colorMode;
    size_t quads;
  };
  for (const Case& c : {Case{1, 22}, Case{0, 22}, Case{2, 44}})
  {
    facade.setThresholdMode(c.colorMode);
    node->update(&facade, 0.0, 0.0);
    const std::vector<Quad> drawn = quads();
    EXPECT_EQ(drawn.size(), c.quads) << "colour mode " << c.colorMode;
    EXPECT_TRUE(closed(drawn)) << "colour mode " << c.colorMode;
  }

  // Above the threshold lie the 2-3 km cells, from the ground (the ellipsoid) to 100 m.
  facade.setThresholdMode(1);
  node->update(&facade, 0.0, 0.0);
  for (const Quad& quad : quads())
  {
    EXPECT_EQ(quad.color, kAbove);
    for (const osg::Vec3& corner : quad.corners)
    {
      const double range = std::hypot(corner.x(), corner.y()), drop = range * range / (2.0 * 6378137.0);
      EXPECT_GE(range, 2000.0 - 1e-3);
      EXPECT_LE(range, 3000.0 + 1e-3);
      EXPECT_NEAR(std::atan2(corner.x(), corner.y()), 0.0, 5.0 * kelCore::DEG2RAD + 1e-6);
      const double height = corner.z() + drop;
      EXPECT_TRUE(std::fabs(height) < 1e-3 || std::fabs(height - 100.0) < 1e-3) << height;
    }
  }
}

TEST_F(RFCoverageNodeTest, TheVolumeSpansNeighbouringSectorsWithoutAWallAndCoversNoPlaceTwice)
{
  // A second profile like the first beside it: meeting, overlapping by 2 degrees, or apart.
  struct Case
  {
    double bearing;
    size_t quads;
  };
  for (const Case& c : {Case{10.0, 42}, Case{8.0, 42}, Case{20.0, 44}})
  {
    kelRF::RFPropagationFacade two(7);
    two.setSlotData(kelVisTest::lossProfile(0.0, 5.0, {0.0, 100.0, 2}, {1000.0, 3000.0, 3}, byRange));
    two.setSlotData(kelVisTest::lossProfile(c.bearing, 5.0, {0.0, 100.0, 2}, {1000.0, 3000.0, 3}, byRange));
    two.setDisplay(true);
    two.setThresholdType(kelRF::THRESHOLD_LOSS);
    two.setThresholdValue(20);
    two.setThresholdMode(1);
    two.setDrawMode(3);
    node->update(&two, 0.0, 0.0);
    const std::vector<Quad> drawn = quads();
    EXPECT_EQ(drawn.size(), c.quads) << "second profile at " << c.bearing;
    EXPECT_TRUE(closed(drawn)) << "second profile at " << c.bearing;
    node->update(nullptr, 0.0, 0.0);
  }

  // Profiles all round: a ring with no ends (180 columns by 4 sides).
  kelRF::RFPropagationFacade round(8);
  for (int bearing = 0; bearing < 360; bearing += 10)
    round.setSlotData(kelVisTest::lossProfile(bearing, 5.0, {0.0, 100.0, 2}, {1000.0, 3000.0, 3}, byRange));
  round.setDisplay(true);
  round.setThresholdType(kelRF::THRESHOLD_LOSS);
  round.setThresholdValue(20);
  round.setThresholdMode(1);
  round.setDrawMode(3);
  node->update(&round, 0.0, 0.0);
  const std::vector<Quad> drawn = quads();
  EXPECT_EQ(drawn.size(), 720u);
  EXPECT_TRUE(closed(drawn));
}

TEST_F(RFCoverageNodeTest, TheRangeElevationVolumeIsMadeOfShellsAndConesAroundTheBeam)
{
  // Loss 25 dB (above the threshold) from 1 to 3 km and 0 to 1 km up. Seen from the ground, slant
  // ranges 1000, 2081 and 3162 m and elevations 0, 22.5 and 45 degrees reach the data; of the four
  // cells of each column the far high one lies above the data: an L of 8 faces in each of the 5
  // columns, and 3 cells at each end.
  kelRF::RFPropagationFacade tall(9);
  tall.setSlotData(kelVisTest::lossProfile(0.0, 5.0, {0.0, 1000.0, 3}, {1000.0, 3000.0, 3}, [](unsigned, unsigned) { return 25.0; }));
  tall.setDisplay(true);
  tall.setThresholdType(kelRF::THRESHOLD_LOSS);
  tall.setThresholdValue(20);
  tall.setThresholdMode(1);
  tall.setDrawMode(6);
  node->update(&tall, 0.0, 0.0);
  const std::vector<Quad> drawn = quads();
  EXPECT_EQ(drawn.size(), 46u);
  EXPECT_TRUE(closed(drawn));
  const double farthest = std::hypot(3000.0, 1000.0);
  const double ranges[] = {1000.0, 0.5 * (1000.0 + farthest), farthest};
  const double elevations[] = {0.0, 0.125 * osg::PI, 0.25 * osg::PI};
  for (const Quad& quad : drawn)
    for (const osg::Vec3& corner : quad.corners)
    {
      const double range = corner.length(), elevation = std::atan2(corner.z(), std::hypot(corner.x(), corner.y()));
      EXPECT_TRUE(std::any_of(std::begin(ranges), std::end(ranges), [&](double r) { return std::fabs(range - r) < 0.01; }))
        << range;
      EXPECT_TRUE(std::any_of(std::begin(elevations), std::end(elevations),
        [&](double e) { return std::fabs(elevation - e) < 1e-5; })) << elevation;
    }

  // A beam 2 km up sees the data below it: the volume is drawn anew.
  node->update(&tall, 2000.0, 0.0);
  ASSERT_FALSE(quads().empty());
  EXPECT_LT(quads().front().corners[0].z(), 0.0f);
}

TEST_F(RFCoverageNodeTest, TheVolumeIsOneDrawableBuiltOncePerChangeOfItsData)
{
  facade.setDrawMode(3);
  facade.setThresholdMode(2);
  node->update(&facade, 0.0, 0.0);
  const osg::ref_ptr<const osg::Geometry> built = node->getCells();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(node->getChild(0)->asGeode()->getNumDrawables(), 1u);
  node->update(&facade, 0.0, 1.0);
  EXPECT_EQ(node->getCells(), built) << "the volume does not follow the beam's azimuth";
  facade.setThresholdValue(25);
  node->update(&facade, 0.0, 1.0);
  EXPECT_NE(node->getCells(), built);
  EXPECT_EQ(node->getChild(0)->asGeode()->getNumDrawables(), 1u);
}

TEST_F(RFCoverageNodeTest, PowersAreThoseAtTheStraightLineDistanceFromTheBeam)
{
  // A pattern propagation factor of 0 dB from 10 to 30 km out and up to 20 km high: the one-way
  // power falls with the distance from the beam, so of the two cells 15 km out the higher one,
  // farther away, is weaker.
  kelRF::RFPropagationFacade powers(10);
  kelCore::RadarParameters radar;
  radar.frequency = 1000.0;
  radar.transmitPower = 1000.0;
  radar.antennaGain = 30.0;
  powers.setRadarParams(radar);
  auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
  table->initialize(0.0, 20000.0, 10000.0, 3, 10000.0, 30000.0, 10000.0, 3);
  auto profile = std::make_shared<kelRF::Profile>();
  profile->setHalfBeamWidth(5.0 * kelCore::DEG2RAD);
  auto factor = std::make_shared<kelRF::LUTProfileDataProvider>(std::move(table), kelRF::THRESHOLD_PPF, 0.1);
  profile->dataProvider().addProvider(factor);
  profile->dataProvider().addProvider(std::make_shared<kelRF::OneWayPowerDataProvider>(factor, radar));
  powers.setSlotData(profile);
  const double at18km = powers.getOneWayPower(0.0, 18000.0, 5000.0, 30.0, 15000.0, 30.0);
  powers.setDisplay(true);
  powers.setThresholdType(kelRF::THRESHOLD_OSPL);
  powers.setThresholdValue(int(std::lround(at18km)));
  powers.setThresholdMode(2);
  powers.setAboveColor(kAbove);
  powers.setBelowColor(kBelow);
  powers.setDrawMode(1);
  node->update(&powers, 0.0, 0.0);
  // By height, then range: 15.8 km away above the threshold, 25.5, 21.2 and 29.2 km below.
  const std::vector<Quad> drawn = quads();
  ASSERT_EQ(drawn.size(), 4u);
  const osg::Vec4f expected[] = {kAbove, kBelow, kBelow, kBelow};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(drawn[i].color, expected[i]) << "cell " << i;
}

TEST_F(RFCoverageNodeTest, OpaqueCellsHideWhatLiesBehindThemAndSeeThroughOnesDoNot)
{
  facade.setDrawMode(3);
  facade.setThresholdMode(2);
  auto writesDepth = [&] {
    const osg::StateSet* own = node->getCells()->getStateSet();
    const auto* depth = own ? static_cast<const osg::Depth*>(own->getAttribute(osg::StateAttribute::DEPTH)) : nullptr;
    return depth && depth->getWriteMask() && own->getRenderingHint() == osg::StateSet::OPAQUE_BIN;
  };
  node->update(&facade, 0.0, 0.0);
  EXPECT_TRUE(writesDepth());
  facade.setTransparency(50);
  node->update(&facade, 0.0, 0.0);
  EXPECT_FALSE(writesDepth());
  facade.setTransparency(0);
  facade.setBelowColor(osg::Vec4f(1.0f, 0.0f, 0.0f, 0.5f));
  node->update(&facade, 0.0, 0.0);
  EXPECT_FALSE(writesDepth()) << "one colour of its own see-through";
}
