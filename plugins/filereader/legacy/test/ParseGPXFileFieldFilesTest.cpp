// The GPX files of the field, written by devices and programs that save tracks, waypoints and routes, read in
// place. The expected values were worked out from the files themselves (their elements read with another XML
// parser, their times with the calendar of another library), not with this reader.

#include <sys/stat.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "plugins/filereader/legacy/test/ScenarioContents.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/ScopedSystemTime.h"
#include "testing/StreamCapture.h"

namespace
{

/// One platform a file gives: its call sign, icon, number of points and the time of its first point (-1 for a
/// waypoint).
struct FieldPlatform
{
  const char* callSign;
  const char* icon;
  size_t points;
  double firstTime;
};

struct FieldFile
{
  const char* name;
  int referenceYear;  ///< 0 where the file gives no platform and leaves the scenario as it was
  std::vector<FieldPlatform> platforms;
};

/// The waypoints of the two files of one lake, the first with a flag, the others with a symbol of no icon.
std::vector<FieldPlatform> lakeWaypoints()
{
  return {
    {"05-AUG-10 16:58:37 1", "blue-flag.png", 1, -1.0},
    {"BACK TO THE ROOTS 2", "x", 1, -1.0},
    {"BIRDS NEST 3", "x", 1, -1.0},
    {"FAGGIO 4", "x", 1, -1.0},
    {"RAKOV12 5", "x", 1, -1.0},
    {"RAKOV SKOCJAN 6", "x", 1, -1.0},
    {"VANISHING LAKE 7", "x", 1, -1.0},
  };
}

std::vector<FieldFile> fieldFiles()
{
  std::vector<FieldPlatform> lake = lakeWaypoints();
  // 5 August 2010 is day 216 of its year.
  const double august5 = 216 * 86400.0;
  for (const FieldPlatform& track : std::vector<FieldPlatform>{
         {"ACTIVE LOG #2 8", "x", 173, august5 + 14 * 3600 + 23 * 60 + 59},
         {"ACTIVE LOG #3 9", "x", 52, august5 + 15 * 3600 + 11 * 60 + 36},
         {"ACTIVE LOG #4 10", "x", 2, august5 + 15 * 3600 + 24 * 60 + 25},
         {"ACTIVE LOG #5 11", "x", 44, august5 + 15 * 3600 + 38 * 60 + 49},
         {"ACTIVE LOG #6 12", "x", 2, august5 + 15 * 3600 + 58 * 60 + 31},
         {"ACTIVE LOG #7 13", "x", 2, august5 + 16 * 3600 + 4 * 60 + 51},
         {"ACTIVE LOG #8 14", "x", 21, august5 + 16 * 3600 + 5 * 60 + 37},
       })
    lake.push_back(track);
  std::vector<FieldPlatform> lakeWithoutTimes = lakeWaypoints();
  lakeWithoutTimes.push_back({"ACTIVE LOG #8 8", "x", 5, august5 + 16 * 3600 + 22 * 60 + 52});
  return {
    {"cerknicko-jezero-no-creator.gpx", 2010, lake},
    {"cerknicko-without-times.gpx", 2010, lakeWithoutTimes},
    {"custom_schema_locations.gpx", 0, {}},
    {"default_schema_locations.gpx", 0, {}},
    // 18 May 2013 is day 137; eight of its ten points have no elevation.
    {"first_and_last_elevation.gpx", 2013, {{"GPX trk 1", "x", 10, 137 * 86400.0 + 8 * 3600 + 23 * 60 + 4}}},
    // 6 May 2014 is day 125.
    {"gpx-with-node-with-comments.gpx", 2014,
     {{"2014-05-06_132925 1", "x", 1, 125 * 86400.0 + 12 * 3600 + 29 * 60 + 33}}},
    {"gpx1.0_with_all_fields.gpx", 2013,
     {{"example desc 1", "x", 1, -1.0}, {"wpt 2", "x", 1, -1.0}, {"example name t 3", "x", 1, 12 * 3600 + 4}}},
    {"gpx1.1_with_extensions_without_namespaces.gpx", 2023, {{"wpt 1", "x", 1, -1.0}}},
    // 6 July 2013 is day 186.
    {"track-with-empty-segment.gpx", 2013,
     {{"2013-07-06T14:59:00Z 1", "x", 9, 186 * 86400.0 + 17 * 3600 + 26 * 60 + 26}}},
    {"track-with-extremes.gpx", 0, {}},
    {"track-with-small-floats.gpx", 0, {}},
    {"track_with_dilution_errors.gpx", 2023, {{"wpt 1", "x", 1, -1.0}}},
    {"unicode2.gpx", 0, {}},
    {"unicode_with_bom_noencoding.gpx", 2023, {{"bom desc 1", "x", 1, -1.0}}},
  };
}

}

TEST(ParseGPXFileFieldFilesTest, EachFileOpensWithTheDatesPointsNamesAndIconsItHolds)
{
  const std::string folder = REAL_GPX_FILES_DIR;
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    GTEST_SKIP() << "The GPX files of the field are not at " << folder;
  kelTest::ScopedSystemTime clock(legacyTest::NOW);
  for (const FieldFile& file : fieldFiles())
  {
    const std::string path = folder + "/" + file.name;
    ScenarioUD scenario;
    kelTest::StreamCapture out(std::cout);
    kelTest::StreamCapture err(std::cerr);
    ASSERT_EQ(0, ParseGPXFile(path.c_str(), &scenario, false)) << file.name << "\n" << err.text();
    if (file.referenceYear != 0)
    {
      EXPECT_EQ("GPX File: " + path, scenario.desc) << file.name;
      EXPECT_EQ(file.referenceYear, scenario.dataFormat.referenceYear) << file.name;
    }
    else
      EXPECT_EQ("New Scenario", scenario.desc) << file.name;
    ASSERT_EQ(file.platforms.size(), scenario.platforms.size()) << file.name;
    for (size_t i = 0; i < file.platforms.size(); ++i)
    {
      const FieldPlatform& expected = file.platforms[i];
      const PlatformUD* platform = scenario.findPlatform(i + 1);
      ASSERT_NE(nullptr, platform) << file.name << " " << i + 1;
      EXPECT_EQ(expected.callSign, platform->header()->callSign()) << file.name;
      EXPECT_EQ(expected.icon, platform->header()->iconName()) << file.name << " " << expected.callSign;
      const std::vector<const MotionStateUD*> states = legacyTest::states(*platform);
      ASSERT_EQ(expected.points, states.size()) << file.name << " " << expected.callSign;
      EXPECT_DOUBLE_EQ(expected.firstTime, states.front()->time) << file.name << " " << expected.callSign;
    }
  }
}
