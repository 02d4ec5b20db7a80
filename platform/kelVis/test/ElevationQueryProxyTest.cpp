// Terrain heights from the map's elevation layers.

#include <gtest/gtest.h>
#include <osgEarth/SpatialReference>
#include "kelVis/ElevationQueryProxy.h"

namespace {

/// Heights that are a plane over the globe: 10 m per degree of longitude plus 1 m per degree of
/// latitude, plus an offset; none west of longitude -100.
class PlaneLayer : public osgEarth::ElevationLayer
{
public:
  // The tile size matches the 17 by 17 field made below, and the layer is opened here so that it
  // is ready when a map takes it.
  explicit PlaneLayer(float offset) : offset_(offset)
  {
    setTileSize(17);
    open();
  }
  // Counts the tiles made, which tells a kept tile from a new read; mutable because the creating
  // method is const.
  mutable int reads = 0;

protected:
  osg::ref_ptr<osg::HeightField> createHeightFieldImplementation(const osgEarth::TileKey& key) const override
  {
    ++reads;
    const osgEarth::GeoExtent extent = key.getExtent();
    osg::ref_ptr<osg::HeightField> field = new osg::HeightField;
    field->allocate(17, 17);
    for (unsigned r = 0; r < 17; ++r)
      for (unsigned c = 0; c < 17; ++c)
      {
        // Seventeen posts span sixteen intervals, so the first and last lie on the tile's edges.
        // The heights are a plane, so interpolating between posts gives the exact value apart from
        // float rounding.
        const double lon = extent.west() + extent.width() * c / 16.0, lat = extent.south() + extent.height() * r / 16.0;
        field->setHeight(c, r, lon < -100.0 ? getNoDataValue() : float(10.0 * lon + lat + offset_));
      }
    return field;
  }

private:
  float offset_;
};

}

TEST(ElevationQueryProxyTest, SamplesTheTopLayerWithData)
{
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<PlaneLayer> lower = new PlaneLayer(0.0f);
  map->addLayer(lower);
  kelVis::ElevationQueryProxy proxy(map, nullptr);
  const osgEarth::SpatialReference* wgs84 = osgEarth::SpatialReference::create("wgs84");

  double height = 0.0, resolution = 0.0;
  ASSERT_TRUE(proxy.getElevation(osgEarth::GeoPoint(wgs84, 12.3, 45.6, 0.0), height, 0.01, &resolution, true));
  EXPECT_NEAR(height, 10.0 * 12.3 + 45.6, 1e-3);
  // The resolution reported must be at least as fine as the 0.01 asked for.
  EXPECT_LE(resolution, 0.01);
  const int reads = lower->reads;
  // A move of 0.0001 degrees stays within the tile just read, so the count must not rise.
  proxy.getElevation(osgEarth::GeoPoint(wgs84, 12.3001, 45.6, 0.0), height, 0.01, nullptr, true);
  EXPECT_EQ(lower->reads, reads) << "the same tile is kept";

  EXPECT_FALSE(proxy.getElevation(osgEarth::GeoPoint(wgs84, -120.0, 0.0, 0.0), height, 0.01, nullptr, true)) << "no data";
  EXPECT_FALSE(proxy.getElevation(osgEarth::GeoPoint(), height, 0.01, nullptr, true)) << "invalid point";

  // A layer added on top wins; hidden it does not.
  osg::ref_ptr<PlaneLayer> upper = new PlaneLayer(100.0f);
  // The proxy already exists and is not told of the change; it must notice new layers itself. At
  // (1, 2) the lower layer gives 10 + 2 = 12 and the upper one 112.
  map->addLayer(upper);
  ASSERT_TRUE(proxy.getElevation(osgEarth::GeoPoint(wgs84, 1.0, 2.0, 0.0), height, 0.1, nullptr, true));
  EXPECT_NEAR(height, 112.0, 1e-3);
  // Hiding must also take effect at once: a height remembered from the upper layer would still
  // give 112.
  upper->setVisible(false);
  ASSERT_TRUE(proxy.getElevation(osgEarth::GeoPoint(wgs84, 1.0, 2.0, 0.0), height, 0.1, nullptr, true));
  EXPECT_NEAR(height, 12.0, 1e-3);

  proxy.setMap(nullptr);
  // The same point succeeded just before, so the failure comes from having no map, and no kept
  // tile may answer for it.
  EXPECT_FALSE(proxy.getElevation(osgEarth::GeoPoint(wgs84, 1.0, 2.0, 0.0), height, 0.1, nullptr, true));
}
