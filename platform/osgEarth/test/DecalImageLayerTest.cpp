/*
 * Checks that a decal layer draws its decals into the tiles they cover, refuses unusable decals,
 * and has no tile to give when it holds none.
 */
#include <gtest/gtest.h>
#include <osgEarth/DecalImageLayer>
#include <osgEarth/Profile>
#include <osgEarth/SpatialReference>
#include <osgEarth/TileKey>

namespace {

using osgEarth::Contrib::DecalImageLayer;

// Makes an opaque 2 by 2 image of one colour, so that a sampled pixel shows whether the decal was
// drawn there.
osg::ref_ptr<osg::Image> solid(unsigned char r, unsigned char g, unsigned char b)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 2; ++s)
    {
      unsigned char* p = image->data(s, t);
      p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
  return image;
}

TEST(DecalImageLayer, TilesShowTheDecalsThatCoverThem)
{
  osg::ref_ptr<DecalImageLayer> layer = new DecalImageLayer;
  layer->init();
  EXPECT_TRUE(layer->isOpen());
  EXPECT_EQ("decal_image", layer->getConfig().key());
  const osgEarth::SpatialReference* wgs84 = osgEarth::SpatialReference::create("wgs84");
  // The western root tile of the global geodetic profile spans -180..0 by -90..90.
  const osgEarth::TileKey west(0, 0, 0, osgEarth::Profile::create("global-geodetic"));
  EXPECT_FALSE(layer->createImage(west).valid()) << "no decal: no data";

  // The decal covers the south-western quarter of the tile, -180..-90 by -90..0. Image rows start
  // at the bottom, so the pixel a quarter of the way along both axes is inside it and the one at
  // three quarters is outside.
  ASSERT_TRUE(layer->addDecal("a", osgEarth::GeoExtent(wgs84, -180.0, -90.0, -90.0, 0.0), solid(255, 0, 0).get()));
  // An invalid extent and a null image are both refused.
  EXPECT_FALSE(layer->addDecal("b", osgEarth::GeoExtent::INVALID, solid(0, 255, 0).get()));
  EXPECT_FALSE(layer->addDecal("b", osgEarth::GeoExtent(wgs84, 0, 0, 1, 1), nullptr));
  osg::ref_ptr<osg::Image> tile = layer->createImage(west);
  ASSERT_TRUE(tile.valid());
  const int size = tile->s();
  const unsigned char* inside = tile->data(size / 4, size / 4);
  EXPECT_EQ(255, inside[0]);
  EXPECT_EQ(255, inside[3]);
  EXPECT_EQ(0, tile->data(3 * size / 4, 3 * size / 4)[3]) << "clear outside the decal";
  EXPECT_EQ(-90.0, layer->getDecalExtent("a").east());

  layer->clearDecals();
  EXPECT_FALSE(layer->getDecalExtent("a").isValid());
  EXPECT_FALSE(layer->createImage(west).valid());
}

}
