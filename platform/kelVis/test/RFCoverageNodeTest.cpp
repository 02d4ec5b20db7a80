// A beam's RF propagation coverage as drawn from its facade: which cells show in which colour by
// the colour mode, the horizontal layer and the vertical slice, and nothing while the display is off.

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "extras/LUT2.h"
#include <osg/NodeVisitor>
#include <osg/FrameStamp>
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"
#include "kelVis/BeamNode.h"
#include "kelVis/RFCoverageNode.h"
#include "kelVis/ScenarioManager.h"
#include "StoreBuilder.h"

using kelVis::RFCoverageNode;

namespace {

/// Gives one beam the facade it is made with.
class OneFacade : public kelRF::RFPropagationManager
{
public:
  OneFacade(kelData::ObjectId beam, kelRF::RFPropagationFacade* facade) : beam_(beam), facade_(facade) {}
  kelRF::RFPropagationFacade* getRFPropagation(kelData::ObjectId beam) const override
  {
    return beam == beam_ ? facade_ : nullptr;
  }
  kelRF::RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId beam) override { return getRFPropagation(beam); }
  int loadFiles(kelData::ObjectId, const std::vector<std::string>&) override { return 1; }

private:
  kelData::ObjectId beam_;
  kelRF::RFPropagationFacade* facade_;
};

const osg::Vec4f kAbove(0.0f, 1.0f, 0.0f, 1.0f);
const osg::Vec4f kBelow(1.0f, 0.0f, 0.0f, 1.0f);

/// A facade shown, with one profile north (10 degrees wide) of loss 10, 20 and 30 dB at 1, 2 and 3 km,
/// the same at 0 and 100 m; threshold on loss at 20 dB, at 50 m.
class RFCoverageNodeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
    table->initialize(0.0, 100.0, 100.0, 2, 1000.0, 3000.0, 1000.0, 3);
    for (unsigned h = 0; h < 2; ++h)
      for (unsigned r = 0; r < 3; ++r)
        (*table)(h, r) = static_cast<short>(100 * (r + 1));
    auto profile = std::make_shared<kelRF::Profile>();
    profile->setBearing(0.0);
    profile->setHalfBeamWidth(5.0 * osg::PI / 180.0);
    profile->dataProvider().addProvider(
      std::make_shared<kelRF::LUTProfileDataProvider>(std::move(table), kelRF::THRESHOLD_LOSS, 0.1));
    facade.setSlotData(profile);
    facade.setDisplay(true);
    facade.setHeight(50.0);
    facade.setThresholdType(kelRF::THRESHOLD_LOSS);
    facade.setThresholdValue(20);
    facade.setAboveColor(kAbove);
    facade.setBelowColor(kBelow);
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
  const double west = -5.0 * osg::PI / 180.0, drop = 2000.0 * 2000.0 / (2.0 * 6378137.0);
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

  scenario->setRFPropagationManager(std::make_shared<OneFacade>(beam, &facade));
  frame();
  ASSERT_NE(coverage->getCells(), nullptr);
  EXPECT_EQ(coverage->getCells()->getVertexArray()->getNumElements(), 240u);

  facade.setDisplay(false);
  frame();
  EXPECT_EQ(coverage->getCells(), nullptr) << "a change of the facade shows at the next frame";
  scenario->setRFPropagationManager(nullptr);
  scenario->unbind(&store);
}
