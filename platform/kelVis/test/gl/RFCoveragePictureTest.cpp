// A beam's RF propagation volume drawn over the globe: the cells above the threshold show in their
// colour where the data puts them, up to their height, and nothing shows where there is none.

#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <osgDB/ReadFile>
#include <osgEarth/MapNode>
#include "kelVis/ColorUtils.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/TerrainLoading.h"
#include "test/RFCoverageFixtures.h"
#include "test/StoreBuilder.h"
#include "testing/Picture.h"

namespace {

constexpr int kCoverageWidth = 320;
constexpr int kCoverageHeight = 240;
constexpr uint32_t kAbove = 0xFF00FFFF;

}

/// A radar on the equator with one 40-degree sector to the north: loss 10 dB up to 100 km, 30 dB
/// beyond, up to 20 km high; drawn above 20 dB as a volume.
class RFCoveragePictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kCoverageWidth, kCoverageHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    viewer->setMapNode(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";

    const kelData::ObjectId platform = build.addPlatform("radar", 0x000000FF);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 0.0);
    const kelData::ObjectId beam = build.addBeam(platform, 1.0, 1.0, 0x00000000);
    build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 1.0);
    facade.setSlotData(kelVisTest::lossProfile(0.0, 20.0, {0.0, 20000.0, 3}, {0.0, 200000.0, 21},
      [](unsigned, unsigned range) { return range <= 10 ? 10.0 : 30.0; }));
    facade.setDisplay(true);
    facade.setThresholdType(kelRF::THRESHOLD_LOSS);
    facade.setThresholdValue(20);
    facade.setThresholdMode(1);
    facade.setAboveColor(kelVis::ColorUtils::RgbaToVec4(kAbove));
    facade.setDrawMode(3);
    scenario()->setRFPropagationManager(std::make_shared<kelVisTest::OneFacade>(beam, &facade));
    scenario()->bind(&store);
    store.update(0.0);
  }

  void TearDown() override
  {
    scenario()->unbind(&store);
    scenario()->setRFPropagationManager(nullptr);
  }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenario(); }

  /// Draws the view looking at the radar from that pitch (degrees) and range, keeping the picture.
  void drawFrom(double pitch, double range, const std::string& picture)
  {
    viewer->getMainView()->lookAt(0.0, 0.0, 0.0, 0.0, pitch, range);
    kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
    kelTest::saveArtifact(*grabber->image, picture);
  }

  /// Pixels of the volume's colour within 2 pixels of where a place `north` metres north of the
  /// radar and `up` metres above the ellipsoid shows.
  int volumeAt(double north, double up) const
  {
    const osg::Camera* camera = viewer->getMainView()->getCamera();
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(north / 6378137.0, 0.0, up), ecef);
    const osg::Vec3d at = kelTest::windowPosition(*camera, osg::Vec3d(ecef[0], ecef[1], ecef[2]));
    return kelTest::pixelsOfColorAround(*grabber->image, osg::Vec2d(at.x(), at.y()), 2, kAbove);
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelRF::RFPropagationFacade facade{1};
};

TEST_F(RFCoveragePictureTest, FromOverheadTheVolumeShowsWhereItsCellsAreAboveTheThreshold)
{
  drawFrom(-90.0, 1.5e6, "rf-volume.png");
  EXPECT_EQ(volumeAt(150000.0, 0.0), 25) << "inside the volume";
  EXPECT_EQ(volumeAt(50000.0, 0.0), 0) << "below the threshold";
  EXPECT_EQ(volumeAt(-150000.0, 0.0), 0) << "no data to the south";
}

TEST_F(RFCoveragePictureTest, SeenFromTheSouthTheVolumeStandsToItsHeight)
{
  // Looking north 30 degrees down from 600 km: the lines of sight through a place inside the volume
  // near its far side and through one above it meet the volume (from above) and the ground beyond
  // it, where a flat drawing would show nothing; the line through a place far above it passes over.
  drawFrom(-30.0, 6.0e5, "rf-volume-side.png");
  EXPECT_GT(volumeAt(190000.0, 15000.0), 20) << "inside, near the far side";
  EXPECT_GT(volumeAt(140000.0, 28000.0), 20) << "above it, looking down onto its top";
  EXPECT_EQ(volumeAt(150000.0, 100000.0), 0) << "far above it";
  EXPECT_EQ(volumeAt(50000.0, 0.0), 0) << "below the threshold";
}
