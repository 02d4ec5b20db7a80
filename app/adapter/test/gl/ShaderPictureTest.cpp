// The client library's shader calls through the dispatcher into the adapter over the viewer drawn in
// a window over the default globe: a fragment function attached to a platform's model recolours its
// icon (white above, magenta below) by a plug-in's tint, keeping the icon's texture, while the map
// around it is left as it was. The picture is kept as <build>/test-artifacts/adapter-shader.png.

#include <chrono>
#include <memory>
#include <osgDB/WriteFile>
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/adapter/test/gl/PictureSize.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/Registry.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEShader.h"
#include "testing/DefaultMapWindow.h"
#include "testing/FolderSearch.h"
#include "testing/Picture.h"
#include "testing/ScratchDirectory.h"
#include "testing/TerrainLoading.h"

namespace {

using AdapterTest::kHeight;
using AdapterTest::kWidth;
constexpr int kIconSize = 16;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kMagenta = 0xFF00FFFF;
constexpr uint32_t kCyan = 0x00FFFFFF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kYellow = 0xFFFF00FF;
constexpr uint32_t kRed = 0xFF0000FF;

const char* const kTint =
  "#version 120\n"
  "#pragma vp_entryPoint tintIcon\n"
  "#pragma vp_location fragment_coloring\n"
  "uniform vec4 tint;\n"
  "void tintIcon(inout vec4 color) { color *= tint; }\n";

class ShaderPictureTest : public AdapterTest::AdapterFixture
{
protected:
  void SetUp() override
  {
    osg::ref_ptr<osg::Image> icon = new osg::Image;
    icon->allocateImage(kIconSize, kIconSize, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int row = 0; row < kIconSize; ++row)
      for (int column = 0; column < kIconSize; ++column)
      {
        // Row 0 is the image's bottom.
        const uint32_t color = row >= kIconSize / 2 ? kWhite : kMagenta;
        for (int c = 0; c < 4; ++c)
          icon->data(column, row)[c] = static_cast<unsigned char>(color >> (24 - 8 * c));
      }
    ASSERT_TRUE(osgDB::writeImageFile(*icon, scratch.file("halves.png")));
    kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));

    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *main(), kWidth, kHeight, grabber));
    main()->removeInset(inset);
    focus()->focus(main());
    main()->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 3.0e6);

    kelVisTest::StoreBuilder build(store);
    platform = build.addPlatform("ICON");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0, 0.0);
    {
      kelData::DataStore::Transaction txn;
      store.mutable_platformPrefs(platform, &txn)->set_icon("halves.png");
      txn.commit();
    }
    store.update(0.0);
  }

  void TearDown() override
  {
    kelVis::Registry::instance()->setFileSearch(nullptr);
    kelVis::Registry::instance()->clearModelCache();
  }

  /// Draws until the terrain is in (a few seconds at most), then once more, and finds the platform.
  void draw()
  {
    kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10));
    osg::Vec3d world;
    ASSERT_EQ(viewer->getSceneManager()->getScenarioManager()->find(platform)->getPosition(&world), 0);
    const osg::Camera* camera = main()->getCamera();
    at = kelTest::windowPosition(*camera, world);
  }

  /// The pixels of the colour in the box 2 to 7 pixels above the platform.
  int above(uint32_t color) const
  {
    const int x = int(at.x()), y = int(at.y());
    return kelTest::pixelsOfColor(*grabber->image, x - 3, y + 2, x + 4, y + 8, color);
  }
  /// The pixels of the colour in the box 1 to 7 pixels below the platform.
  int below(uint32_t color) const
  {
    const int x = int(at.x()), y = int(at.y());
    return kelTest::pixelsOfColor(*grabber->image, x - 3, y - 7, x + 4, y - 1, color);
  }
  /// The colour of the map in the window's lower left corner.
  osg::Vec4 mapCorner() const { return grabber->image->getColor(10, 10); }

  kelTest::ScratchDirectory scratch;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelData::ObjectId platform = 0;
  osg::Vec3d at;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

}

TEST_F(ShaderPictureTest, AnAttachedFragmentFunctionTintsThePlatformsIconAsThePluginSays)
{
  draw();
  EXPECT_GE(above(kWhite), 20) << "at " << at.x() << ", " << at.y();
  EXPECT_GE(below(kMagenta), 20);
  const osg::Vec4 corner = mapCorner();

  ASSERT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_PLATFORMMODEL, platform, "tint", {0.f, 1.f, 1.f, 1.f}), 0);
  ASSERT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_PLATFORMMODEL, platform, "tint", kTint), 0);
  draw();
  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "adapter-shader.png"));
  EXPECT_GE(above(kCyan), 20) << "white times the tint";
  EXPECT_GE(below(kBlue), 20) << "magenta times the tint: the icon's texture is kept";
  EXPECT_EQ(above(kWhite), 0);
  EXPECT_EQ(mapCorner(), corner) << "the map is not the platform's";

  ASSERT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_PLATFORMMODEL, platform, "tint", {1.f, 1.f, 0.f, 1.f}), 0);
  draw();
  EXPECT_GE(above(kYellow), 20) << "a new tint is seen at once";
  EXPECT_GE(below(kRed), 20);
  EXPECT_TRUE(takeConsole().empty());
}
