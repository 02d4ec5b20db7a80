/*
 * Checks the geographic groundwork: the WGS 84 reference, conversion to earth-centred coordinates
 * and back, extents and bounds, and the tiling of the global profile. References and profiles are
 * looked up by name and compared by pointer, since asking again must give the same object. Points,
 * extents and keys are plain values built on those shared objects, and their default-constructed
 * forms count as invalid.
 */
#include <gtest/gtest.h>

#include <osgEarth/GeoData>
#include <osgEarth/Profile>
#include <osgEarth/SpatialReference>
#include <osgEarth/TileKey>

using namespace osgEarth;

TEST(GeoDataTest, WGS84IsSharedAndGeographic)
{
  SpatialReference* srs = SpatialReference::create("wgs84");
  ASSERT_NE(nullptr, srs);
  EXPECT_EQ(srs, SpatialReference::create("wgs84"));
  EXPECT_TRUE(srs->isGeographic());
  EXPECT_EQ("WGS 84", srs->getName());
  EXPECT_DOUBLE_EQ(6378137.0, srs->getEllipsoid().getRadiusEquator());
  EXPECT_NEAR(6356752.314245, srs->getEllipsoid().getRadiusPolar(), 1e-6);
  // Another name for the same system is held just to equivalence, not to being the same object.
  EXPECT_TRUE(srs->isEquivalentTo(SpatialReference::create("EPSG:4326")));
  EXPECT_EQ(nullptr, SpatialReference::create("no such reference"));
}

TEST(GeoDataTest, PointsGoToGeocentricAndBack)
{
  const SpatialReference* srs = SpatialReference::create("wgs84");
  osg::Vec3d world;
  ASSERT_TRUE(GeoPoint(srs, 0.0, 0.0, 0.0).toWorld(world));
  EXPECT_NEAR(6378137.0, world.x(), 1e-6);
  EXPECT_NEAR(0.0, world.y(), 1e-6);
  ASSERT_TRUE(GeoPoint(srs, 0.0, 90.0, 100.0).toWorld(world));
  // At the pole the height adds straight to the polar radius: 6356752.314245 + 100.
  EXPECT_NEAR(6356852.314245, world.z(), 1e-6);

  ASSERT_TRUE(GeoPoint(srs, 12.5, -33.25, 1234.5).toWorld(world));
  GeoPoint back;
  ASSERT_TRUE(back.fromWorld(srs, world));
  EXPECT_NEAR(12.5, back.x(), 1e-12);
  EXPECT_NEAR(-33.25, back.y(), 1e-12);
  EXPECT_NEAR(1234.5, back.z(), 1e-8);
  EXPECT_FALSE(GeoPoint().toWorld(world));
}

TEST(GeoDataTest, ExtentsIntersectAndGrow)
{
  const SpatialReference* srs = SpatialReference::create("wgs84");
  GeoExtent a(srs, -10, -10, 10, 10);
  const GeoExtent b(srs, 5, 5, 20, 20);
  // Shares just the edge at x = 10 with the first extent. An overlap without area does not count
  // as an intersection.
  const GeoExtent touching(srs, 10, -10, 20, 10);
  EXPECT_TRUE(a.intersects(b));
  EXPECT_FALSE(a.intersects(touching));
  EXPECT_FALSE(a.intersects(GeoExtent::INVALID));
  EXPECT_EQ(GeoExtent(srs, 5, 5, 10, 10), a.intersectionSameSRS(b));
  EXPECT_FALSE(GeoExtent::INVALID.isValid());
  // Grows the extent in place to the box around both, from -10 to 20 each way. That box also takes
  // in corners which lie in neither of the two.
  a.expandToInclude(b);
  EXPECT_EQ(GeoExtent(srs, -10, -10, 20, 20), a);
  EXPECT_DOUBLE_EQ(30.0, a.width());
}

TEST(GeoDataTest, BoundsAndDataExtents)
{
  const Bounds bounds(-10, 20, 30, 40);
  EXPECT_TRUE(bounds.isValid());
  EXPECT_DOUBLE_EQ(40.0, bounds.width());
  EXPECT_TRUE(bounds.contains(0, 30));
  EXPECT_FALSE(bounds.contains(0, 50));
  EXPECT_FALSE(Bounds().isValid());

  const GeoExtent extent(SpatialReference::create("wgs84"), 0, 0, 10, 10);
  const DataExtent levels(extent, 2, 9);
  EXPECT_TRUE(levels.minLevel().isSetTo(2u));
  EXPECT_TRUE(levels.maxLevel().isSetTo(9u));
  EXPECT_FALSE(DataExtent(extent).minLevel().isSet());
  // Compared as extents, so the level range plays no part in the equality.
  EXPECT_EQ(extent, levels);
}

TEST(GeoDataTest, GlobalGeodeticProfileTilesFromTheNorthWest)
{
  const Profile* profile = Profile::create("global-geodetic");
  ASSERT_NE(nullptr, profile);
  EXPECT_EQ(profile, Profile::create("wgs84"));
  EXPECT_EQ(profile, Profile::create("geodetic"));
  EXPECT_EQ(nullptr, Profile::create("spherical-moon"));
  unsigned wide = 0, high = 0;
  profile->getNumTiles(0, wide, high);
  EXPECT_EQ(2u, wide);
  EXPECT_EQ(1u, high);
  // The profile starts with 2 x 1 tiles and doubles both ways at each level, so level 2 has 2 * 4
  // = 8 by 1 * 4 = 4.
  profile->getNumTiles(2, wide, high);
  EXPECT_EQ(8u, wide);
  EXPECT_EQ(4u, high);

  const SpatialReference* srs = profile->getSRS();
  EXPECT_EQ(GeoExtent(srs, 0, -90, 180, 90), TileKey(0, 1, 0, profile).getExtent());
  // The arguments are level, column and row, with rows counted from the north. At level 1 tiles
  // are 90 degrees wide, so column 1 starts at -180 + 90 = -90 and row 0 reaches from 90 down to
  // 0.
  const TileKey key(1, 1, 0, profile);
  EXPECT_EQ(GeoExtent(srs, -90, 0, 0, 90), key.getExtent());
  EXPECT_EQ("1/1/0", key.str());
  // Children are numbered north-west, north-east, south-west, south-east; child 3 is thus the
  // south-eastern quarter.
  const GeoExtent children[] = {GeoExtent(srs, -90, 45, -45, 90), GeoExtent(srs, -45, 45, 0, 90),
                                GeoExtent(srs, -90, 0, -45, 45), GeoExtent(srs, -45, 0, 0, 45)};
  for (unsigned q = 0; q < 4; ++q)
  {
    EXPECT_EQ(children[q], key.createChildKey(q).getExtent()) << q;
    EXPECT_EQ(key, key.createChildKey(q).createParentKey());
  }
  // Level 0 has just columns 0 and 1, so a key for column 2 is invalid.
  EXPECT_FALSE(TileKey(0, 2, 0, profile).valid());
  EXPECT_FALSE(TileKey().valid());
  std::vector<TileKey> keys;
  profile->getAllKeysAtLOD(1, keys);
  ASSERT_EQ(8u, keys.size());
  // The list ends with the south-eastern tile, the highest column and row of the 4 x 2 at level 1.
  EXPECT_EQ("1/3/1", keys.back().str());
}
