// A projector looking straight down from a platform casts a playlist: its raster file is a .lst list
// of one video that is red for its first second and green for its second. The scene graph reads the
// list into a playlist node on the scenario clock, and at two clock times the ground shows the
// video's picture of that time. The picture at the second time is kept as
// <build>/test-artifacts/playlist.png.

#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <QCoreApplication>
#include <QProcess>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/WriteFile>
#include <osgEarth/MapNode>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "core/time/ClockImpl.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/Registry.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "platform/kelVis/test/gl/SquareModel.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/TerrainLoading.h"

using kelVisTest::StoreBuilder;

namespace
{

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFF0000FF;
constexpr uint32_t GREEN = 0x00FF00FF;
constexpr double GROUND_ALTITUDE = 1000.0;
constexpr double PROJECTOR_ALTITUDE = 21000.0;
/// The video starts this many seconds into 2019.
constexpr double VIDEO_START = 100.0;

}

class PlaylistProjectorPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
    kelVis::Registry::instance()->setClock(&clock);
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, WIDTH, HEIGHT);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->setMapNode(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";

    const std::string video = dir.file("colours.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=64x64:r=10:d=1", "-f", "lavfi",
                            "-i", "color=c=lime:s=64x64:r=10:d=1", "-filter_complex", "[0:v][1:v]concat=n=2:v=1:a=0",
                            "-c:v", "mpeg4", "-q:v", "2", QString::fromStdString(video)});
    ASSERT_TRUE(ffmpeg.waitForFinished(120000));
    ASSERT_EQ(0, ffmpeg.exitCode()) << ffmpeg.readAllStandardError().toStdString();
    const std::string list = dir.write("colours.lst", "referenceYear 2019\nhideWhenNoMediaPlaying 1\nvideo \"" + video +
                                                        "\" startTime=" + std::to_string(VIDEO_START) + "\n");

    const std::string groundFile = dir.file("ground.osgt");
    ASSERT_TRUE(osgDB::writeNodeFile(*kelTest::colouredSquare(20000.0f, osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f)), groundFile));
    ground = addModel("ground", groundFile, GROUND_ALTITUDE, 0.0);
    host = addModel("host", "", PROJECTOR_ALTITUDE, -90.0);
    {
      kelData::DataStore::Transaction txn;
      kelData::ProjectorProperties* properties = store.addProjector(&txn);
      properties->set_hostid(host);
      projector = properties->id();
      kelData::ProjectorUpdate* update = store.addProjectorUpdate(projector, &txn);
      update->set_time(0.0);
      update->set_fov(osg::DegreesToRadians(30.0));
      store.mutable_projectorPrefs(projector, &txn)->set_rasterfile(list);
      txn.commit();
    }
    kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
    scenario->bind(&store);
    store.update(1.0);
    node = scenario->find<kelVis::ProjectorNode>(projector);
    ASSERT_NE(node, nullptr);
    scenario->find(ground)->acceptProjector(node);
    view->lookAt(0.0, 0.0, PROJECTOR_ALTITUDE, 0.0, -45.0, 120000.0);
  }

  void TearDown() override
  {
    viewer->getSceneManager()->getScenario()->unbind(&store);
    kelVis::Registry::instance()->setClock(nullptr);
    osgDB::getDataFilePathList().pop_front();
  }

  kelData::ObjectId addModel(const std::string& name, const std::string& file, double altitude, double pitch)
  {
    const kelData::ObjectId id = build.addPlatform(name, WHITE);
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(id, &txn);
    prefs->set_icon(file);
    prefs->set_dynamicscale(false);
    kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
    update->set_time(0.0);
    const osg::Vec3d ecef = StoreBuilder::ecef(0.0, 0.0, altitude);
    update->set_x(ecef.x());
    update->set_y(ecef.y());
    update->set_z(ecef.z());
    kelCore::Vec3 orientation;
    kelCore::CoordinateConverter::convertGeodeticOriToEcef(
      kelCore::Vec3(0.0, 0.0, altitude), kelCore::Vec3(0.0, osg::DegreesToRadians(pitch), 0.0), orientation);
    update->set_psi(static_cast<float>(orientation[0]));
    update->set_theta(static_cast<float>(orientation[1]));
    update->set_phi(static_cast<float>(orientation[2]));
    txn.commit();
    return id;
  }

  /// How many of the 7 × 7 pixels where the point east of the ground's centre shows have the colour.
  int pixelsAt(double east, uint32_t rgba) const
  {
    const double metresPerDegree = osg::WGS_84_RADIUS_EQUATOR * kelCore::DEG2RAD;
    const osg::Vec3d world = StoreBuilder::ecef(0.0, east / metresPerDegree, GROUND_ALTITUDE);
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
    const int x = int(window.x()), y = int(window.y());
    return kelTest::pixelsOfColor(*grabber->image, x - 3, y - 3, x + 4, y + 4, rgba);
  }

  /// Sets the scenario time, then lets the media and the scene run until the ground within the
  /// footprint shows the colour (a minute at most); whether it did.
  bool showsAt(double secondsInto2019, uint32_t rgba)
  {
    clock.setTime(kelCore::TimeStamp(2019, kelCore::Seconds(secondsInto2019)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do
    {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      viewer->frame();
      if (!kelTest::terrainLoading() && pixelsAt(-2500.0, rgba) == 49 && pixelsAt(2500.0, rgba) == 49)
        return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  kelCore::ClockImpl clock;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelTest::ScratchDirectory dir;
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId ground = 0, host = 0, projector = 0;
  kelVis::ProjectorNode* node = nullptr;
};

TEST_F(PlaylistProjectorPictureTest, TheGroundShowsTheVideosPictureOfTheClocksTime)
{
  EXPECT_TRUE(showsAt(VIDEO_START + 0.5, RED)) << "the first second is red";
  EXPECT_TRUE(showsAt(VIDEO_START + 1.5, GREEN)) << "the second second is green";
  kelTest::saveArtifact(*grabber->image, "playlist.png");
  EXPECT_EQ(49, pixelsAt(9000.0, WHITE)) << "outside the field of view the ground keeps its colour";
  // Back in the first second, the picture follows the clock back.
  EXPECT_TRUE(showsAt(VIDEO_START + 0.2, RED));
}
