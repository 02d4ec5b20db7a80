// A beam's RF propagation volume drawn over the globe, seen from overhead: the cells above the
// threshold show in their colour where the data puts them, and nothing shows where there is none.

#include <gtest/gtest.h>
#include <chrono>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/WriteFile>
#include <osgEarth/MapNode>
#include "kelVis/ColorUtils.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/TerrainLoading.h"
#include "../RFCoverageFixtures.h"
#include "../StoreBuilder.h"
#include "Picture.h"

using kelVisTest::pixelsOfColor;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kAbove = 0xFF00FFFF;

}

TEST(RFCoveragePictureTest, TheVolumeShowsWhereItsCellsAreAboveTheThreshold)
{
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVisTest::Grabber> grabber = new kelVisTest::Grabber;
  kelVis::View* view = viewer->getMainView();
  view->setUpViewInWindow(0, 0, kWidth, kHeight);
  view->getCamera()->setFinalDrawCallback(grabber);
  osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
  osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(loaded.get());
  ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
  viewer->setMapNode(mapNode);
  viewer->realize();
  ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";

  // A radar on the equator with one 40-degree sector to the north: loss 10 dB up to 100 km, 30 dB
  // beyond, up to 20 km high; drawn above 20 dB.
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  const kelData::ObjectId platform = build.addPlatform("radar", 0x000000FF);
  build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 0.0);
  const kelData::ObjectId beam = build.addBeam(platform, 1.0, 1.0, 0x00000000);
  build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 1.0);
  kelRF::RFPropagationFacade facade(beam);
  facade.setSlotData(kelVisTest::lossProfile(0.0, 20.0, {0.0, 20000.0, 3}, {0.0, 200000.0, 21},
    [](unsigned, unsigned range) { return range <= 10 ? 10.0 : 30.0; }));
  facade.setDisplay(true);
  facade.setThresholdType(kelRF::THRESHOLD_LOSS);
  facade.setThresholdValue(20);
  facade.setThresholdMode(1);
  facade.setAboveColor(kelVis::ColorUtils::RgbaToVec4(kAbove));
  facade.setDrawMode(3);
  kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
  scenario->setRFPropagationManager(std::make_shared<kelVisTest::OneFacade>(beam, &facade));
  scenario->bind(&store);
  store.update(0.0);
  view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1.5e6);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do
    viewer->frame();
  while (kelTest::terrainLoading() && std::chrono::steady_clock::now() < deadline);
  viewer->frame();
  osgDB::makeDirectory(ORVANE_BUILD_DIR "/test-artifacts");
  osgDB::writeImageFile(*grabber->image, ORVANE_BUILD_DIR "/test-artifacts/rf-volume.png");

  // Where a place on the ground `north` metres north of the radar shows.
  const osg::Camera* camera = view->getCamera();
  const osg::Matrixd toWindow =
    camera->getViewMatrix() * camera->getProjectionMatrix() * camera->getViewport()->computeWindowMatrix();
  auto onScreen = [&](double north) {
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(north / 6378137.0, 0.0, 0.0), ecef);
    return osg::Vec3d(ecef[0], ecef[1], ecef[2]) * toWindow;
  };
  auto around = [&](const osg::Vec3d& at) {
    const int x = int(at.x()), y = int(at.y());
    return pixelsOfColor(*grabber->image, x - 2, y - 2, x + 3, y + 3, kAbove);
  };
  EXPECT_EQ(around(onScreen(150000.0)), 25) << "inside the volume";
  EXPECT_EQ(around(onScreen(50000.0)), 0) << "below the threshold";
  EXPECT_EQ(around(onScreen(-150000.0)), 0) << "no data to the south";
  scenario->unbind(&store);
  scenario->setRFPropagationManager(nullptr);
}
