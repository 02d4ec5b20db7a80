// The platform icons of the installation (build/ORVANE/data/models), each on a platform heading north
// under a camera looking straight down from the north: every icon is drawn whole and upright, texel for
// pixel, where its platform is. An icon at sea level is drawn whole in a tilted view too, and one on
// the far side of the earth is not drawn.

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include "kelVis/PlatformNode.h"
#include "kelVis/Registry.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"
#include <osgEarth/MapNode>
#include "test/StoreBuilder.h"

namespace {

constexpr int kStagedWidth = 720;
constexpr int kStagedHeight = 160;
constexpr double kSpacing = 2.5; // degrees of longitude between the platforms
const std::string kModels = ORVANE_BUILD_DIR "/ORVANE/data/models";
const std::vector<std::string> kIcons = {"aircraft", "helicopter", "ship", "submarine", "vehicle", "truck",
  "radar", "site", "satellite", "missile", "torpedo", "buoy"};

/// Whether the texel is opaque and its eight neighbours have its colour: such a texel shows in its own
/// colour however the quad's centre falls between pixels, since a texture sampled between texels
/// blends only the texels around the point.
bool solid(const osg::Image& icon, int column, int row)
{
  const osg::Vec4ub texel = kelTest::pixelAt(icon, column, row);
  if (texel.a() != 255 || column == 0 || row == 0 || column + 1 == icon.s() || row + 1 == icon.t())
    return false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (kelTest::pixelAt(icon, column + dx, row + dy) != texel)
        return false;
  return true;
}

/// The share of the icon's solid texels that the picture shows in their own colours with the icon's
/// centre at `at`, at the best of the nine whole-pixel placements around it.
double shownShare(const osg::Image& icon, const osg::Image& picture, const osg::Vec3d& at)
{
  double best = 0.0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
    {
      const int x0 = int(at.x()) - icon.s() / 2 + dx, y0 = int(at.y()) - icon.t() / 2 + dy;
      int solids = 0, shown = 0;
      for (int row = 0; row < icon.t(); ++row)
        for (int column = 0; column < icon.s(); ++column)
        {
          if (!solid(icon, column, row))
            continue;
          ++solids;
          const osg::Vec4ub texel = kelTest::pixelAt(icon, column, row);
          const uint32_t rgba = uint32_t(texel.r()) << 24 | uint32_t(texel.g()) << 16 | uint32_t(texel.b()) << 8 | 0xFF;
          shown += kelTest::pixelIsNear(picture, x0 + column, y0 + row, rgba, 24);
        }
      best = std::max(best, solids ? double(shown) / solids : 0.0);
    }
  return best;
}

}

class StagedIconsPictureTest : public ::testing::Test
{
protected:
  void SetUp() override { osgDB::getDataFilePathList().push_front(kModels); }

  void TearDown() override
  {
    scenario()->unbind(&store);
    osgDB::FilePathList& paths = osgDB::getDataFilePathList();
    paths.erase(std::find(paths.begin(), paths.end(), kModels));
    kelVis::Registry::instance()->clearModelCache();
  }

  kelVis::ScenarioManager* scenario() const { return viewer->getSceneManager()->getScenario(); }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(StagedIconsPictureTest, EveryIconIsDrawnWholeAndUprightAtItsPlatform)
{
  kelVis::View* view = viewer->getMainView();
  ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kStagedWidth, kStagedHeight, grabber));
  std::vector<kelData::ObjectId> platforms;
  for (size_t i = 0; i < kIcons.size(); ++i)
  {
    const kelData::ObjectId platform = build.addPlatform(kIcons[i]);
    const double lon = (double(i) - double(kIcons.size() - 1) / 2.0) * kSpacing;
    build.addPlatformUpdate(platform, 0.0, 0.0, lon, 10000.0, 0.0);
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_icon(kIcons[i] + ".png");
    txn.commit();
    platforms.push_back(platform);
  }
  scenario()->bind(&store);
  store.update(0.0);
  view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1.5e6);
  kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "staged-icons.png"));

  for (size_t i = 0; i < kIcons.size(); ++i)
  {
    SCOPED_TRACE(kIcons[i]);
    osg::ref_ptr<osg::Image> icon = osgDB::readRefImageFile(kModels + "/" + kIcons[i] + ".png");
    ASSERT_TRUE(icon.valid()) << "the installation holds no " << kIcons[i] << ".png";
    EXPECT_EQ(GL_RGBA, icon->getPixelFormat());
    osg::Vec3d world;
    ASSERT_EQ(0, scenario()->find(platforms[i])->getPosition(&world));
    const osg::Vec3d at = kelTest::windowPosition(*view->getCamera(), world);
    EXPECT_GE(shownShare(*icon, *grabber->image, at), 0.98) << "at " << at.x() << ", " << at.y();
  }
}

TEST_F(StagedIconsPictureTest, AnIconAtSeaLevelIsDrawnWholeTiltedAndNotAtAllBehindTheEarth)
{
  kelVis::View* view = viewer->getMainView();
  ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kStagedWidth, kStagedHeight, grabber));
  const kelData::ObjectId ship = build.addPlatform("ship");
  build.addPlatformUpdate(ship, 0.0, 0.0, 20.0, 0.0, 0.0);
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(ship, &txn)->set_icon("ship.png");
    txn.commit();
  }
  scenario()->bind(&store);
  store.update(0.0);
  osg::ref_ptr<osg::Image> icon = osgDB::readRefImageFile(kModels + "/ship.png");
  ASSERT_TRUE(icon.valid());
  osgEarth::MapNode* globe = viewer->getSceneManager()->getMapNode();
  ASSERT_NE(globe, nullptr);

  // Seen from the south, low over the sea: the surface round the ship lies between it and the eye.
  view->lookAt(0.0, 20.0, 0.0, 0.0, -10.0, 2.0e4);
  for (const bool withGlobe : {false, true})
  {
    SCOPED_TRACE(withGlobe ? "over the globe" : "without the globe");
    globe->setNodeMask(withGlobe ? ~0u : 0u);
    kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
    if (withGlobe)
    {
      EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "staged-icon-sea-level.png"));
    }
    osg::Vec3d world;
    ASSERT_EQ(0, scenario()->find(ship)->getPosition(&world));
    const osg::Vec3d at = kelTest::windowPosition(*view->getCamera(), world);
    EXPECT_GE(shownShare(*icon, *grabber->image, at), 0.98) << "at " << at.x() << ", " << at.y();
  }

  // From five thousand kilometres above a point 70 degrees west of it: the ship lies just behind the
  // earth's limb, where the globe covers it.
  view->lookAt(0.0, -50.0, 0.0, 0.0, -90.0, 5.0e6);
  kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
  osg::Vec3d world;
  ASSERT_EQ(0, scenario()->find(ship)->getPosition(&world));
  const osg::Vec3d at = kelTest::windowPosition(*view->getCamera(), world);
  ASSERT_TRUE(at.x() > 0.0 && at.x() < kStagedWidth && at.y() > 0.0 && at.y() < kStagedHeight && at.z() < 1.0) << "in view: " << at.x() << ", " << at.y() << ", " << at.z();
  EXPECT_LT(shownShare(*icon, *grabber->image, at), 0.1) << "at " << at.x() << ", " << at.y() << ", " << at.z();
}
