// The client library's texture, raster set and layer calls through the dispatcher into the adapter over
// the viewer drawn in a window over the default globe: a plug-in's magenta texture made an in-memory
// layer is seen under the camera, hidden, shown, moved away by its extents and removed. The picture is
// kept as <build>/test-artifacts/adapter-layer.png.

#include <chrono>
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/adapter/test/gl/PictureSize.h"
#include "core/time/Angle.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANETexture.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace {

using AdapterTest::kHeight;
using AdapterTest::kWidth;
constexpr double DEG = kelCore::DEG2RAD;

class MapLayerPictureTest : public AdapterTest::AdapterFixture
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *main(), kWidth, kHeight, grabber));
    main()->removeInset(inset);
    focus()->focus(main());
    main()->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 2.5e7);
    // The application calls take the scene's map node as they are made.
    adapter = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
    adapter->setServiceProvider(&services);
    context.setPiOrvane(adapter);
  }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// Whether the window's centre is magenta.
  bool magentaAtCentre() const
  {
    const osg::Vec4 c = grabber->image->getColor(kWidth / 2, kHeight / 2);
    return c.r() > 0.8f && c.g() < 0.3f && c.b() > 0.8f;
  }

  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

}

TEST_F(MapLayerPictureTest, APluginsTextureLayerIsSeenWhereAndWhileItShouldBe)
{
  constexpr int width = 32, height = 16;
  auto* pixels = new unsigned char[width * height * 4];
  for (int i = 0; i < width * height; ++i)
  {
    pixels[4 * i] = 255;
    pixels[4 * i + 1] = 0;
    pixels[4 * i + 2] = 255;
    pixels[4 * i + 3] = 255;
  }
  long texture = 0;
  ASSERT_EQ(PIORVANE::addTexture(0x0DE1, 0, 0x1908, width, height, 0, 0x1908, 0x1401, pixels, "magenta", &texture), 0);
  int rasterSet = -1, layer = -1;
  ASSERT_EQ(PIORVANE::addInMemoryGeographicRasterSet(texture, -20 * DEG, 20 * DEG, -30 * DEG, 30 * DEG, false,
              &rasterSet), 0);
  draw();
  EXPECT_FALSE(magentaAtCentre()) << "a raster set alone draws nothing";
  ASSERT_EQ(PIORVANE::addTextureLayer(rasterSet, "Magenta", &layer), 0);
  draw();
  EXPECT_TRUE(magentaAtCentre());
  EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, "adapter-layer.png"));

  ASSERT_EQ(PIORVANE::setTextureLayerActive(layer, false), 0);
  draw();
  EXPECT_FALSE(magentaAtCentre()) << "hidden";
  ASSERT_EQ(PIORVANE::setTextureLayerActive(layer, true), 0);
  draw();
  EXPECT_TRUE(magentaAtCentre()) << "shown again";

  ASSERT_EQ(PIORVANE::setRasterSetExtents(rasterSet, -20 * DEG, 20 * DEG, 100 * DEG, 140 * DEG, false), 0);
  draw();
  EXPECT_FALSE(magentaAtCentre()) << "moved east";
  ASSERT_EQ(PIORVANE::setRasterSetExtents(rasterSet, -20 * DEG, 20 * DEG, -30 * DEG, 30 * DEG, false), 0);
  draw();
  EXPECT_TRUE(magentaAtCentre()) << "moved back";

  ASSERT_EQ(PIORVANE::removeTextureLayer(layer), 0);
  draw();
  EXPECT_FALSE(magentaAtCentre()) << "removed";
  EXPECT_TRUE(takeConsole().empty());
}
