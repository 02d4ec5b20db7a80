#pragma once

// Raster files for the tests. Header-only; needs GDAL, which the map library brings to every program that
// links it.

#include <string>
#include <gtest/gtest.h>
#include "platform/osgEarth/test/TestRasters.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// Writes a small whole-earth GeoTIFF as `name` in the directory and returns its path; a failed write fails
/// the running test.
inline std::string writeWholeEarthRaster(const ScratchDirectory& directory, const std::string& name)
{
  const std::string path = directory.file(name);
  EXPECT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(path)) << path;
  return path;
}

}
