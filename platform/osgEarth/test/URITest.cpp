/*
 * Checks how a location combines with the file that refers to it, running a table of pairs through
 * the URI constructor, then trying the tests for remote and absolute locations and the reverse
 * step, makeRelative, on plain strings.
 */
#include <gtest/gtest.h>

#include <osgEarth/URI>

using osgEarth::URI;
using osgEarth::URIContext;

TEST(URITest, ResolvesRelativeLocationsAgainstTheReferrer)
{
  // For "../data/./world.tif" in /maps/earth/default.earth the start is the folder /maps/earth;
  // ".." leads up to /maps and "." drops out, which gives /maps/data/world.tif.
  struct Case
  {
    const char* location;
    const char* referrer;
    const char* full;
  } cases[] = {
    {"world.tif", "/maps/default.earth", "/maps/world.tif"},
    {"../data/./world.tif", "/maps/earth/default.earth", "/maps/data/world.tif"},
    {"world.tif", "/maps/", "/maps/world.tif"},
    {"world.tif", "", "world.tif"},
    {"/abs/world.tif", "/maps/default.earth", "/abs/world.tif"},
    {"http://host/tiles", "/maps/default.earth", "http://host/tiles"},
    {"tiles/1.png", "http://host/map.earth", "http://host/tiles/1.png"},
  };
  for (const Case& c : cases)
  {
    const URI uri(c.location, URIContext(c.referrer));
    EXPECT_EQ(c.location, uri.base());
    EXPECT_EQ(c.full, uri.full()) << c.location << " against " << c.referrer;
  }
}

TEST(URITest, TellsNetworkAndAbsoluteLocations)
{
  EXPECT_TRUE(URI::isRemote("http://host/x"));
  EXPECT_TRUE(URI::isRemote("HTTPS://host/x"));
  EXPECT_TRUE(URI::isRemote("ftp://host/x"));
  EXPECT_FALSE(URI::isRemote("/data/x.tif"));
  EXPECT_TRUE(URI::isAbsolute("/data/x.tif"));
  EXPECT_TRUE(URI::isAbsolute("file:///data/x.tif"));
  EXPECT_FALSE(URI::isAbsolute("data/x.tif"));
}

TEST(URITest, MakesAbsolutePathsRelativeToTheReferrersFolder)
{
  EXPECT_EQ("b/c.tif", URI::makeRelative("/a/b/c.tif", "/a/x.earth"));
  // From the folder /a/b the way goes up once to /a and then down into d, hence "../d/c.tif".
  EXPECT_EQ("../d/c.tif", URI::makeRelative("/a/d/c.tif", "/a/b/x.earth"));
  EXPECT_EQ("c.tif", URI::makeRelative("/a/b/c.tif", "/a/b/"));
  // A path that is already relative, a remote location and an empty referrer each give the input
  // back unchanged.
  EXPECT_EQ("rel/c.tif", URI::makeRelative("rel/c.tif", "/a/x.earth"));
  EXPECT_EQ("http://h/c.tif", URI::makeRelative("http://h/c.tif", "/a/x.earth"));
  EXPECT_EQ("/a/c.tif", URI::makeRelative("/a/c.tif", ""));
}
