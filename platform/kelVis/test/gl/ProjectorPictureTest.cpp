// A projector looking straight down from a platform casts a two-colour image on a square platform
// model below it: the image shows within its field of view the right way round, the model keeps its
// own colour outside it, a model behind the projector takes nothing, and a model that drops the
// projector shows its own colour again. The picture is kept as <build>/test-artifacts/projector.png.
// Under a scenario shader function that changes nothing the image is cast as without it.

#include <gtest/gtest.h>
#include <chrono>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/WriteFile>
#include <osgEarth/MapNode>
#include <osgEarth/VirtualProgram>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/Picture.h"
#include "testing/ScratchDirectory.h"
#include "testing/TerrainLoading.h"
#include "test/gl/SquareModel.h"
#include "test/StoreBuilder.h"
#include "test/gl/PictureColors.h"

using kelVisTest::StoreBuilder;

namespace {

constexpr int kProjectorWidth = 400;
constexpr int kProjectorHeight = 300;
using kelVisTest::kWhite;
using kelVisTest::kRed;
using kelVisTest::kBlue;
using kelVisTest::kGreen;
/// The projector's height above the ground model, and the lid model's above the projector.
constexpr double kGroundAltitude = 1000.0;
constexpr double kProjectorAltitude = 21000.0;
constexpr double kLidAltitude = 31000.0;

/// A 64 × 64 image, red on its left half and `right` on its right half.
osg::ref_ptr<osg::Image> halves(uint32_t right)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(64, 64, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
    {
      const uint32_t color = x < 32 ? kRed : right;
      unsigned char* p = image->data(x, y);
      for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(color >> (24 - 8 * i));
    }
  return image;
}

}

class ProjectorPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    osgEarth::MapNode* mapNode = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    kelVis::View* view = viewer->getMainView();
    view->setUpViewInWindow(0, 0, kProjectorWidth, kProjectorHeight);
    view->getCamera()->setFinalDrawCallback(grabber);
    viewer->setMapNode(mapNode);
    viewer->realize();
    ASSERT_TRUE(viewer->getViewer()->isRealized()) << "no window: the test needs a display";

    const std::string groundFile = dir.file("ground.osgt"), lidFile = dir.file("lid.osgt");
    ASSERT_TRUE(osgDB::writeNodeFile(*kelTest::colouredSquare(20000.0f, osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f)), groundFile));
    ASSERT_TRUE(osgDB::writeNodeFile(*kelTest::colouredSquare(2000.0f, osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f)), lidFile));
    ground = addModel("ground", groundFile, kGroundAltitude, 0.0);
    lid = addModel("lid", lidFile, kLidAltitude, 0.0);
    // The host looks straight down, its top to the north: the image's right is east, its top north.
    host = addModel("host", "", kProjectorAltitude, -90.0);
    {
      kelData::DataStore::Transaction txn;
      kelData::ProjectorProperties* properties = store.addProjector(&txn);
      properties->set_hostid(host);
      projector = properties->id();
      kelData::ProjectorUpdate* update = store.addProjectorUpdate(projector, &txn);
      update->set_time(0.0);
      update->set_fov(osg::DegreesToRadians(30.0));
      txn.commit();
    }

    kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
    scenario->bind(&store);
    store.update(1.0);
    node = scenario->find<kelVis::ProjectorNode>(projector);
    ASSERT_NE(node, nullptr);
    node->setImage(halves(kBlue));
    for (kelData::ObjectId id : {ground, lid})
      scenario->find(id)->acceptProjector(node);
    view->lookAt(0.0, 0.0, kProjectorAltitude, 0.0, -45.0, 120000.0);
  }

  void TearDown() override
  {
    viewer->getSceneManager()->getScenario()->unbind(&store);
    osgDB::getDataFilePathList().pop_front();
  }

  /// A platform at latitude and longitude 0 showing that model unscaled, level or pitched.
  kelData::ObjectId addModel(const std::string& name, const std::string& file, double altitude, double pitch)
  {
    const kelData::ObjectId id = build.addPlatform(name, kWhite);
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

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw()
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
      viewer->frame();
    while (kelTest::terrainLoading() && std::chrono::steady_clock::now() < deadline);
    viewer->frame();
  }

  /// Where the point (east and north of the model's centre, metres, at an altitude) shows in the picture.
  osg::Vec3d windowAt(const osg::Vec3d& point) const
  {
    const double metresPerDegree = osg::WGS_84_RADIUS_EQUATOR * kelCore::DEG2RAD;
    const osg::Vec3d world = StoreBuilder::ecef(point.y() / metresPerDegree, point.x() / metresPerDegree, point.z());
    return kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
  }

  /// How many of the 7 × 7 pixels around where the point shows (east and north of the model's centre,
  /// metres, at its altitude) have the colour.
  int pixelsAt(double east, double north, double altitude, uint32_t rgba) const
  {
    const osg::Vec3d window = windowAt(osg::Vec3d(east, north, altitude));
    const int x = int(window.x()), y = int(window.y());
    return kelTest::pixelsOfColor(*grabber->image, x - 3, y - 3, x + 4, y + 4, rgba);
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelTest::ScratchDirectory dir;
  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId ground = 0, lid = 0, host = 0, projector = 0;
  kelVis::ProjectorNode* node = nullptr;
};

TEST_F(ProjectorPictureTest, TheImageFallsWithinTheFieldOfViewOnTheAcceptingModels)
{
  draw();
  osgDB::makeDirectory(ORVANE_BUILD_DIR "/test-artifacts");
  osgDB::writeImageFile(*grabber->image, ORVANE_BUILD_DIR "/test-artifacts/projector.png");
  // The footprint reaches 20 km × tan(15°) = 5.36 km from the centre.
  EXPECT_EQ(pixelsAt(-2500.0, 0.0, kGroundAltitude, kRed), 49) << "the image's left half falls west";
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, kBlue), 49) << "its right half east";
  EXPECT_EQ(pixelsAt(-2500.0, 4000.0, kGroundAltitude, kRed), 49);
  EXPECT_EQ(pixelsAt(2500.0, -4000.0, kGroundAltitude, kBlue), 49);
  for (const osg::Vec2d& outside : {osg::Vec2d(9000.0, 0.0), osg::Vec2d(-9000.0, 0.0), osg::Vec2d(0.0, 9000.0),
         osg::Vec2d(0.0, -9000.0), osg::Vec2d(-7000.0, -7000.0)})
    EXPECT_EQ(pixelsAt(outside.x(), outside.y(), kGroundAltitude, kWhite), 49) << "outside the field of view " << outside.x() << ", " << outside.y();
  EXPECT_EQ(pixelsAt(-500.0, 0.0, kLidAltitude, kWhite), 49) << "behind the projector nothing is cast";
  EXPECT_EQ(pixelsAt(500.0, 0.0, kLidAltitude, kWhite), 49);

  // A new image shows at once.
  node->setImage(halves(kGreen));
  draw();
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, kGreen), 49);
  EXPECT_EQ(pixelsAt(-2500.0, 0.0, kGroundAltitude, kRed), 49);

  // Dropped, the ground shows its own colour again.
  viewer->getSceneManager()->getScenario()->find(ground)->removeProjector(node);
  draw();
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, kWhite), 49);
  EXPECT_EQ(pixelsAt(-2500.0, 0.0, kGroundAltitude, kWhite), 49);
}

TEST_F(ProjectorPictureTest, HalfTheProjectorsAlphaMixesHalfTheImageIn)
{
  {
    kelData::DataStore::Transaction txn;
    store.mutable_projectorPrefs(projector, &txn)->set_projectoralpha(0.5);
    txn.commit();
  }
  store.update(1.0);
  draw();
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, 0x8080FFFF), 49) << "blue half over white";
  EXPECT_EQ(pixelsAt(9000.0, 0.0, kGroundAltitude, kWhite), 49);
}

TEST_F(ProjectorPictureTest, AScenarioShaderFunctionThatChangesNothingLeavesTheImageAsCast)
{
  {
    kelData::DataStore::Transaction txn;
    store.mutable_projectorPrefs(projector, &txn)->set_projectoralpha(0.5);
    txn.commit();
  }
  store.update(1.0);
  // Within the image's halves, outside the field of view, and on the lid behind the projector.
  const osg::Vec3d points[] = {{-2500.0, 0.0, kGroundAltitude}, {2500.0, 0.0, kGroundAltitude},
    {-2500.0, 4000.0, kGroundAltitude}, {2500.0, -4000.0, kGroundAltitude}, {9000.0, 0.0, kGroundAltitude},
    {-7000.0, -7000.0, kGroundAltitude}, {500.0, 0.0, kLidAltitude}};
  auto picture = [&] {
    draw();
    std::vector<osg::Vec4ub> pixels;
    for (const osg::Vec3d& point : points)
      pixels.push_back(kelTest::pixelAt(*grabber->image, int(windowAt(point).x()), int(windowAt(point).y())));
    return pixels;
  };
  const std::vector<osg::Vec4ub> without = picture();
  EXPECT_TRUE(kelTest::pixelIsNear(*grabber->image, int(windowAt(points[1]).x()), int(windowAt(points[1]).y()),
    0x8080FFFF, 2)) << "blue half over white";

  osgEarth::VirtualProgram::getOrCreate(viewer->getSceneManager()->getScenario()->getOrCreateStateSet())
    ->setFunction({"none", "noChange", "void noChange(inout vec4 color) {}\n"});
  const std::vector<osg::Vec4ub> with = picture();
  kelTest::saveArtifact(*grabber->image, "projector-under-function.png");
  for (size_t i = 0; i < with.size(); ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(with[i][c], without[i][c], 2) << "point " << i << ", component " << c;

  // A new image and a dropped model show as without the function.
  node->setImage(halves(kGreen));
  draw();
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, 0x80FF80FF), 49) << "green half over white";
  viewer->getSceneManager()->getScenario()->find(ground)->removeProjector(node);
  draw();
  EXPECT_EQ(pixelsAt(2500.0, 0.0, kGroundAltitude, kWhite), 49);
  EXPECT_EQ(pixelsAt(-2500.0, 0.0, kGroundAltitude, kWhite), 49);
}
