// An in-memory raster set added through the terrain manager onto the default
// globe under a display: shown as an image overlay, hidden and shown again,
// raised into a decal layer, moved with its raster set's bounds and removed.
// The pictures are kept as <build>/test-artifacts/maplayers-overlay.png and
// maplayers-decal.png.

#include <gtest/gtest.h>
#include <chrono>
#include <sstream>
#include <osgEarth/Ellipsoid>
#include <osgEarth/MapNode>
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/TerrainManager.h"
#include "app/maplayers/test/gl/PictureSize.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "testing/DefaultMapWindow.h"
#include "testing/Picture.h"
#include "testing/TerrainLoading.h"

namespace
{

using namespace Orvane::Plugin;

using MapLayersTest::kHeight;
using MapLayersTest::kWidth;

/// A magenta image, opaque.
osg::ref_ptr<osg::Image> magentaImage()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(32, 16, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int t = 0; t < image->t(); ++t)
    for (int s = 0; s < image->s(); ++s)
    {
      unsigned char* p = image->data(s, t);
      p[0] = 255;
      p[1] = 0;
      p[2] = 255;
      p[3] = 255;
    }
  return image;
}

class TerrainLayerPictureTest : public testing::Test
{
protected:
  void SetUp() override
  {
    kelVis::View* view = viewer->getMainView();
    ASSERT_NO_FATAL_FAILURE(map.show(*viewer, *view, kWidth, kHeight, grabber));
    view->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 8.0e6);
    terrain.setMapNode(map.mapNode());
  }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw() { kelTest::drawUntilTerrainLoaded(*viewer, std::chrono::seconds(10)); }

  /// Whether the picture is magenta where the point (degrees) on the ground shows.
  bool magentaAt(double longitude, double latitude) const
  {
    const osg::Vec3d world = osgEarth::Ellipsoid().geodeticToGeocentric(osg::Vec3d(longitude, latitude, 0.0));
    const osg::Vec3d window = kelTest::windowPosition(*viewer->getMainView()->getCamera(), world);
    if (window.x() < 0 || window.y() < 0 || window.x() >= kWidth || window.y() >= kHeight)
    {
      ADD_FAILURE() << longitude << ", " << latitude << " is outside the window";
      return false;
    }
    const int x = int(window.x()), y = int(window.y());
    return kelTest::pixelIsNear(*grabber->image, x, y, 0xFF00FFFF, 39);
  }

  void savePicture(const std::string& name) const { EXPECT_TRUE(kelTest::saveArtifact(*grabber->image, name)); }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  TerrainManager terrain;
  kelTest::DefaultMapWindow map; ///< Last: its data folder is on the search path only while the others live
};

TEST_F(TerrainLayerPictureTest, InMemoryRasterSetShowsOnTheGlobe)
{
  osg::ref_ptr<ImageRasterSet> rasterSet = new ImageRasterSet(magentaImage().get(), osgEarth::Bounds(-20, -10, 20, 10));
  int rasterSetId = -1;
  ASSERT_EQ(0, terrain.registerRasterSet(rasterSet.get(), rasterSetId));
  int layerId = -1;
  std::ostringstream errors;
  ASSERT_EQ(0, terrain.loadRasterSet(false, rasterSetId, "In memory", layerId, errors)) << errors.str();
  LayerWrapper* layer = terrain.layer(layerId);
  ASSERT_NE(nullptr, layer);

  draw();
  savePicture("maplayers-overlay.png");
  EXPECT_TRUE(magentaAt(0.0, 0.0));
  EXPECT_TRUE(magentaAt(15.0, 8.0));
  EXPECT_FALSE(magentaAt(0.0, 15.0));

  layer->setVisible(false);
  draw();
  EXPECT_FALSE(magentaAt(0.0, 0.0));
  layer->setVisible(true);
  layer->setOpacity(1.0);

  ASSERT_EQ(0, layer->setAltitude(100.0));
  ASSERT_NE(nullptr, layer->asTileLayer()) << "raised into a decal layer";
  draw();
  savePicture("maplayers-decal.png");
  EXPECT_TRUE(magentaAt(0.0, 0.0));

  rasterSet->setBounds(osgEarth::Bounds(20, -10, 60, 10));
  draw();
  EXPECT_FALSE(magentaAt(0.0, 0.0));
  EXPECT_TRUE(magentaAt(25.0, 0.0));

  ASSERT_EQ(0, terrain.removeLayer(layerId, map.mapNode()));
  draw();
  EXPECT_FALSE(magentaAt(25.0, 0.0));
  EXPECT_EQ(nullptr, terrain.layer(layerId));
}

TEST_F(TerrainLayerPictureTest, RecenteringLooksAtTheLayer)
{
  kelVis::View* view = viewer->getMainView();
  view->getFocusManager()->focus(view);
  terrain.setFocusManager(view->getFocusManager());
  osg::ref_ptr<ImageRasterSet> rasterSet = new ImageRasterSet(magentaImage().get(), osgEarth::Bounds(100, 30, 110, 40));
  int rasterSetId = -1;
  terrain.registerRasterSet(rasterSet.get(), rasterSetId);
  int layerId = -1;
  std::ostringstream errors;
  ASSERT_EQ(0, terrain.loadRasterSet(false, rasterSetId, "", layerId, errors));
  terrain.layer(layerId)->recenterView();
  draw();
  EXPECT_TRUE(magentaAt(105.0, 35.0));
  const osgEarth::Viewpoint viewpoint = view->getViewpoint();
  EXPECT_NEAR(105.0, viewpoint.focalPoint()->x(), 0.5);
  EXPECT_NEAR(35.0, viewpoint.focalPoint()->y(), 0.5);
}

}
