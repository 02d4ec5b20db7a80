// Files whose altitudes are above mean sea level, read and written by the scenario model over an
// installation whose library folder holds the geoid tests' library as the EGM2008 one (as a
// supplied grid's library is staged), and over one that holds no geoid library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "data/geoid/test/SyntheticGrid.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

/// A point of the file: its time, its grid post (whole degrees) and its altitude above mean sea level.
struct Point
{
  double time;
  int latitude;
  int longitude;
  double altitude;
};

const std::vector<Point> POINTS = {{0.0, 10, 20, 100.0}, {10.0, 45, 90, 200.0}, {20.0, -33, 151, 300.0}};

/// One platform with the points, above mean sea level, in 2010 (whose geoid library is "geoidgrid08").
std::string meanSeaLevelFile()
{
  std::ostringstream text;
  text << "Version 24\nRefLLA 10 20 0\nCoordSystem LLA\nDegreeAngles 1\nReferenceYear 2010\nVerticalDatum MSL\n"
       << "PlatformID 1\nPlatformName 1 Ship\n";
  for (const Point& point : POINTS)
    text << "PlatformData 1 " << point.time << " " << point.latitude << " " << point.longitude << " "
         << point.altitude << "\n";
  return text.str();
}

/// The geoid's height above the ellipsoid at the post, from the grid the tests' library is built on.
double geoidHeight(const Point& point)
{
  return geoidgrid::syntheticHeight(point.latitude, point.longitude) * geoidgrid::SYNTHETIC_SCALE;
}

/// The stored altitude of the platform's state at the time.
double storedAltitude(const ScenarioUD& scenario, double time)
{
  const PlatformUD* platform = scenario.findPlatform(1);
  if (!platform)
    return -1.0;
  MotionStateUD state(time, nullptr, nullptr);
  if (!static_cast<const LinearPlatMotionUD*>(platform->motion())->GetState(time, &state))
    return -1.0;
  return state.lla()[2];
}

/// The altitudes of the file's PlatformData lines.
std::vector<double> writtenAltitudes(const std::string& path)
{
  std::ifstream file(path);
  std::vector<double> altitudes;
  std::string line;
  while (std::getline(file, line))
  {
    if (line.rfind("PlatformData ", 0) != 0)
      continue;
    std::istringstream fields(line);
    std::string keyword;
    std::string id;
    std::string time;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    fields >> keyword >> id >> time >> latitude >> longitude >> altitude;
    altitudes.push_back(altitude);
  }
  return altitudes;
}

class ScenarioUDGeoidTest : public ::testing::Test
{
protected:
  void SetUp() override { environment.set("ORVANE_DIR", installation.path()); }

  /// Makes the installation's library folder hold the geoid tests' library under the EGM2008 name.
  void stageGeoidLibrary()
  {
    const std::filesystem::path folder = std::filesystem::path(installation.path()) / "lib" / "amd64-linux";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(GEOID_TEST_LIBRARY, folder / "geoidgrid08.so");
  }

  ErrorCodesUD load(ScenarioUD& scenario, const std::string& text)
  {
    return scenario.load(files.write("msl.asi", text), nullptr, true, nullptr);
  }

  kelTest::ScratchDirectory installation;
  kelTest::ScratchDirectory files;
  kelTest::EnvironmentGuard environment;
  ErrorStreamCapture errors;
};

TEST_F(ScenarioUDGeoidTest, MeanSeaLevelAltitudesAreRaisedByTheGeoidHeight)
{
  stageGeoidLibrary();
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, load(scenario, meanSeaLevelFile())) << errors.text();
  for (const Point& point : POINTS)
  {
    SCOPED_TRACE(std::to_string(point.latitude) + ", " + std::to_string(point.longitude));
    ASSERT_NE(0.0, geoidHeight(point));
    EXPECT_NEAR(point.altitude + geoidHeight(point), storedAltitude(scenario, point.time), 1e-6);
  }
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDGeoidTest, WithoutAGeoidLibraryTheAltitudesAreAsReadWithTheLoadersOneWarning)
{
  kelTest::StreamCapture standardError;
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, load(scenario, meanSeaLevelFile())) << errors.text();
  for (const Point& point : POINTS)
    EXPECT_EQ(point.altitude, storedAltitude(scenario, point.time)) << point.time;
  EXPECT_EQ("", errors.text()) << "no line per point";
  const std::string warnings = standardError.text();
  const std::string warning = "WARNING - Could not open Geoid Model Library: geoidgrid08\n";
  const size_t first = warnings.find(warning);
  EXPECT_NE(std::string::npos, first) << warnings;
  EXPECT_EQ(std::string::npos, warnings.find(warning, first + 1)) << warnings;
}

TEST_F(ScenarioUDGeoidTest, AFileWrittenInMeanSeaLevelReadsBackToTheSameAltitudes)
{
  stageGeoidLibrary();
  ScenarioUD scenario;
  ASSERT_EQ(UD_NO_ERROR, load(scenario, meanSeaLevelFile())) << errors.text();
  const std::string saved = files.file("saved.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.save(saved, UTILS::CS_LLA, false, false)) << errors.text();

  // Written back above mean sea level: the ellipsoid heights less the geoid heights.
  const std::vector<double> written = writtenAltitudes(saved);
  ASSERT_EQ(POINTS.size(), written.size());
  for (size_t i = 0; i < POINTS.size(); ++i)
    EXPECT_NEAR(POINTS[i].altitude, written[i], 1e-3) << POINTS[i].time;

  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(saved, nullptr, true, nullptr)) << errors.text();
  for (const Point& point : POINTS)
    EXPECT_NEAR(storedAltitude(scenario, point.time), storedAltitude(reread, point.time), 1e-3) << point.time;
  EXPECT_EQ("", errors.text());
}

}
