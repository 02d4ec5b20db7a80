// The staged program's datum converter, as a plug-in and a label meet it: over a terrain 250 m above
// the ellipsoid everywhere and a buoy 1234 m above it in 2020, a plug-in reads the cursor's and the
// terrain's altitudes above mean sea level, the buoy's label shows its altitude above mean sea level,
// and the plug-in reads the magnetic variance at the buoy's place. With the geoid tests' library
// staged as the EGM2008 one (as the build stages a supplied grid's), mean sea level lies the grid's
// geoid height above the ellipsoid; without it, the geoid is left out and the altitudes are the
// ellipsoid's. The variance is the world magnetic model's published test value for that place and
// date, as the plug-in interface gives a variance: the bearing of true north from magnetic north.

#include <gtest/gtest.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup/test/gl/ScratchInstallation.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "data/geoid/test/SyntheticGrid.h"
#include "testing/ScratchDirectory.h"

using startupTest::ScratchInstallation;
using startupTest::StagedProgram;

namespace {

constexpr double TERRAIN = 250.0;
constexpr double BUOY_ALTITUDE = 1234.0;
/// The buoy's place, a post of the geoid tests' grid, and the published declination of the World
/// Magnetic Model 2020 there on the ellipsoid at 2020.0, in degrees to 0.01.
constexpr int BUOY_LATITUDE = -80;
constexpr int BUOY_LONGITUDE = 240;
constexpr double PUBLISHED_DECLINATION = 69.36;

/// What the plug-in reported.
struct DatumReport
{
  std::string text;
  bool done = false;
  int cursorResult = -1;
  double cursorLatitude = 0.0;
  double cursorLongitude = 0.0;
  double cursorEllipsoid = 0.0;
  double cursorMeanSeaLevel = 0.0;
  double terrainEllipsoid = 0.0;
  double terrainMeanSeaLevel = 0.0;
  std::string label;
  double variance = 0.0;
};

DatumReport parseDatumReport(const std::string& text)
{
  DatumReport report;
  report.text = text;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
  {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    if (key == "cursor")
      fields >> report.cursorResult >> report.cursorLatitude >> report.cursorLongitude >> report.cursorEllipsoid >> report.cursorMeanSeaLevel;
    else if (key == "terrain")
      fields >> report.terrainEllipsoid >> report.terrainMeanSeaLevel;
    else if (key == "label")
      report.label = line.substr(6);
    else if (key == "variance")
      fields >> report.variance;
    else if (key == "done")
      report.done = true;
  }
  return report;
}

/// The geoid height of the tests' grid at a post, in metres.
double geoidPostHeight(int latitude, int longitude)
{
  return geoidgrid::syntheticHeight(latitude, longitude) * geoidgrid::SYNTHETIC_SCALE;
}

/// The geoid height of the tests' grid between its one-degree posts, interpolated bilinearly.
double geoidGridHeight(double latitude, double longitude)
{
  longitude = std::fmod(longitude + 360.0, 360.0);
  const int south = static_cast<int>(std::floor(latitude));
  const int west = static_cast<int>(std::floor(longitude));
  const double u = latitude - south;
  const double t = longitude - west;
  return (1.0 - u) * ((1.0 - t) * geoidPostHeight(south, west) + t * geoidPostHeight(south, west + 1)) +
    u * ((1.0 - t) * geoidPostHeight(south + 1, west) + t * geoidPostHeight(south + 1, west + 1));
}

/// Writes a 3 x 3 float raster of the whole earth with every height TERRAIN.
void writeFlatTerrain(const std::string& path)
{
  GDALAllRegister();
  GDALDatasetH raster = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 3, 3, 1, GDT_Float32, nullptr);
  ASSERT_NE(raster, nullptr);
  double transform[6] = {-180.0, 120.0, 0.0, 90.0, 0.0, -60.0};
  GDALSetGeoTransform(raster, transform);
  OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(srs, "WGS84");
  GDALSetSpatialRef(raster, srs);
  OSRDestroySpatialReference(srs);
  float heights[9];
  std::fill(std::begin(heights), std::end(heights), static_cast<float>(TERRAIN));
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Write, 0, 0, 3, 3, heights, 3, 3, GDT_Float32, 0, 0),
    CE_None);
  GDALClose(raster);
}

class DatumConverterStagedTest : public ::testing::Test
{
protected:
  /// Runs the program with the plug-in, the buoy's scenario and the flat terrain's map over the
  /// installation, with or without the geoid tests' library; what the plug-in reported.
  DatumReport run(bool withGeoidLibrary)
  {
    const std::filesystem::path library = installation.libraryFolder() + "/geoidgrid08.so";
    std::filesystem::remove(library);
    if (withGeoidLibrary)
      std::filesystem::copy_file(GEOID_TEST_LIBRARY, library);
    writeFlatTerrain(files.file("terrain.tif"));
    const std::string map = files.write("terrain.earth",
      "<map name=\"Flat\" version=\"2\">\n  <elevation driver=\"gdal\" name=\"Flat\"><url>" + files.file("terrain.tif") +
        "</url></elevation>\n</map>\n");
    std::ostringstream buoy;
    buoy << "Version 24\nRefLLA " << BUOY_LATITUDE << " " << BUOY_LONGITUDE - 360 << " 0\nCoordSystem LLA\nDegreeAngles 1\n"
         << "ReferenceYear 2020\nPlatformID 1\nPlatformName 1 Buoy\n";
    for (int time : {0, 600})
      buoy << "PlatformData 1 " << time << " " << BUOY_LATITUDE << " " << BUOY_LONGITUDE - 360 << " " << BUOY_ALTITUDE
           << "\n";
    const std::string scenario = files.write("buoy.asi", buoy.str());

    StagedProgram program;
    EXPECT_TRUE(program.ready());
    program.setEnvironment("ORVANE_EXECUTABLE", installation.executable());
    const std::string reportFile = program.home().path() + "/datum-report.txt";
    program.setEnvironment("ORVANE_DATUM_REPORT", reportFile);
    auto& process = program.start({"--plugin", DATUM_REPORT_PLUGIN, "--map", map, scenario});
    const std::string text = program.waitForReport(reportFile);
    const DatumReport report = parseDatumReport(text);
    EXPECT_TRUE(report.done) << text << "\nstandard error:\n" << process.standardError();
    EXPECT_TRUE(program.close());
    return report;
  }

  /// The altitude of the label's line "<altitude> m MSL".
  static double labelAltitude(const DatumReport& report) { return std::stod(report.label); }

  /// True north lies the declination west of magnetic north, at a bearing of 360 degrees less it.
  static void expectPublishedVariance(const DatumReport& report)
  {
    EXPECT_NEAR(360.0 - PUBLISHED_DECLINATION, report.variance * 180.0 / M_PI, 0.005 + 1e-9);
  }

  const ScratchInstallation installation{{"labelext.so"}};
  kelTest::ScratchDirectory files;
};

TEST_F(DatumConverterStagedTest, WithTheGeoidLibraryMeanSeaLevelLiesTheGeoidHeightAboveTheEllipsoid)
{
  const DatumReport report = run(true);
  ASSERT_TRUE(report.done);
  const double buoyGeoid = geoidPostHeight(BUOY_LATITUDE, BUOY_LONGITUDE);
  ASSERT_GT(std::abs(buoyGeoid), 1.0);
  EXPECT_EQ(0, report.cursorResult) << report.text;

  EXPECT_NEAR(TERRAIN, report.cursorEllipsoid, 1e-6);
  EXPECT_NEAR(TERRAIN - geoidGridHeight(report.cursorLatitude, report.cursorLongitude), report.cursorMeanSeaLevel, 1e-3);
  EXPECT_NEAR(TERRAIN, report.terrainEllipsoid, 1e-6);
  EXPECT_NEAR(TERRAIN - buoyGeoid, report.terrainMeanSeaLevel, 1e-3);
  EXPECT_NEAR(BUOY_ALTITUDE - buoyGeoid, labelAltitude(report), 0.005 + 1e-9) << report.label;
  expectPublishedVariance(report);
}

TEST_F(DatumConverterStagedTest, WithoutAGeoidLibraryMeanSeaLevelAltitudesAreTheEllipsoidHeights)
{
  const DatumReport report = run(false);
  ASSERT_TRUE(report.done);
  EXPECT_EQ(0, report.cursorResult) << report.text;
  EXPECT_NEAR(TERRAIN, report.cursorEllipsoid, 1e-6);
  EXPECT_NEAR(TERRAIN, report.cursorMeanSeaLevel, 1e-6);
  EXPECT_NEAR(TERRAIN, report.terrainEllipsoid, 1e-6);
  EXPECT_NEAR(TERRAIN, report.terrainMeanSeaLevel, 1e-6);
  EXPECT_EQ("1234.00 m MSL", report.label);
  expectPublishedVariance(report);
}

}
