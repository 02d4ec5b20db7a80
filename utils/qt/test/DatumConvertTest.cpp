/*
 * Checks the conversion of heights between vertical datums and of bearings between true, magnetic
 * and user north, and the speed of sound with the Mach number built on it. Heights above mean sea
 * level need a geoid grid, which is picked by the year of the time stamp and loaded from a library
 * at run time. Loading writes to the standard streams, so the tests capture them, to check the
 * messages or to keep the output quiet. Expected values come from a separate geoid object, the
 * cs2cs program and the magnetic model. Angles are in radians.
 */
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/extras/MagneticDatumConvert.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/DatumConvert.h"
#include "utils/qt/DatumGeoid.h"

namespace
{

constexpr double DEG = kelCore::DEG2RAD;

// The year decides the geoid: 2000 leads to the 96 grid, while the tests below see 1990 ask for
// the 84 grid and 2010 for the 08 one.
const kelCore::TimeStamp YEAR_2000(2000, kelCore::Seconds(86400.0));

/// The EGM96 geoid height of the test grid library.
double egm96(double lat, double lon)
{
  // Static, so the grid is loaded at the first call and kept for later ones.
  static UTILS::DatumGeoid geoid;
  // GoogleTest allows one capture per stream at a time, so this function must be called before the
  // caller starts its own.
  testing::internal::CaptureStdout();
  geoid.loadGeoidModel(UTILS::GEOID_EGM96, "");
  testing::internal::GetCapturedStdout();
  return geoid.getGeoidHeight(lat, lon);
}

TEST(DatumConvertTest, VerticalDatumsBySystem)
{
  const double lat = 40.0 * DEG;
  const double lon = -75.0 * DEG;
  const double h = 100.0;
  const double d = 12.5;
  const double n = egm96(lat, lon);
  // With a geoid height near zero the rows with and without n would expect the same number and
  // prove little.
  ASSERT_GT(std::fabs(n), 1.0);
  const struct
  {
    kelCore::CoordinateSystem system;
    // Plain integers, so that the table can hold values outside the enumeration, such as 5 and 9;
    // they are cast at the call. A row from user to 9 is user to user and leaves the height alone.
    int from;
    int to;
    double expected;
  } cases[] = {
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_MSL, h - n},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_USER, h - d},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_WGS84, h + n},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_USER, h + n - d},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_USER, kelCore::VERTDATUM_WGS84, h + d},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_USER, kelCore::VERTDATUM_MSL, h + d - n},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_MSL, h},
    // Datums beyond the enumeration are user heights.
    {kelCore::COORD_SYS_LLA, 5, kelCore::VERTDATUM_WGS84, h + d},
    {kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_USER, 9, h},
    // Tangent planes: the user offset only.
    {kelCore::COORD_SYS_NED, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_MSL, h},
    {kelCore::COORD_SYS_ENU, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_USER, h},
    {kelCore::COORD_SYS_NED, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_USER, h - d},
    {kelCore::COORD_SYS_GTP, kelCore::VERTDATUM_USER, kelCore::VERTDATUM_WGS84, h + d},
    {kelCore::COORD_SYS_XEAST, kelCore::VERTDATUM_USER, kelCore::VERTDATUM_WGS84, h + d},
    // Earth-centred systems: nothing.
    {kelCore::COORD_SYS_ECEF, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_USER, h},
    {kelCore::COORD_SYS_ECI, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_WGS84, h},
  };
  // One converter serves all rows. Each conversion amounts to going up to the ellipsoid and down
  // again: from mean sea level to user, 100 + n - 12.5.
  UTILS::DatumConvert convert;
  testing::internal::CaptureStdout();
  for (const auto& test : cases)
    EXPECT_NEAR(test.expected, convert.convertVerticalDatum(kelCore::Vec3(lat, lon, h), YEAR_2000, test.system,
      static_cast<kelCore::VerticalDatum>(test.from), static_cast<kelCore::VerticalDatum>(test.to), d), 1e-9)
      << test.system << ": " << test.from << " to " << test.to;
  // A single message for the whole table: the grid is loaded once and then reused.
  EXPECT_EQ("Loaded Geoid Model Library: geoidgrid96\n", testing::internal::GetCapturedStdout());
}

TEST(DatumConvertTest, AnInfiniteTimeSkipsTheGeoid)
{
  UTILS::DatumConvert convert;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Mean sea level to user would be h + n - d; without the geoid it is 100 - 12.5 = 87.5. The
  // empty streams show that no model was even tried.
  EXPECT_DOUBLE_EQ(100.0 - 12.5, convert.convertVerticalDatum(kelCore::Vec3(0.7, -1.3, 100.0),
    kelCore::INFINITE_TIME_STAMP, kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_USER, 12.5));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST(DatumConvertTest, AMissingModelIsTriedAndReportedOnce)
{
  // The EGM84 and EGM2008 grid libraries are not on the test program's search path.
  const struct
  {
    // A year far ahead, 2200, uses the same grid as 2010.
    int year;
    const char* library;
  } cases[] = {{1990, "geoidgrid84"}, {2010, "geoidgrid08"}, {2200, "geoidgrid08"}};
  for (const auto& test : cases)
  {
    // A new converter for each row, as the warning is given once per converter.
    UTILS::DatumConvert convert;
    const kelCore::TimeStamp time(test.year, kelCore::Seconds(3600.0));
    testing::internal::CaptureStderr();
    for (int call = 0; call < 3; ++call)
    {
      // Without a grid the geoid height counts as 0: 250 stays 250 here, and the user offset below
      // still applies, 250 - 10 = 240.
      EXPECT_DOUBLE_EQ(250.0, convert.convertVerticalDatum(kelCore::Vec3(0.7, -1.3, 250.0), time,
        kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_MSL, 0.0));
      EXPECT_DOUBLE_EQ(240.0, convert.convertVerticalDatum(kelCore::Vec3(0.7, -1.3, 250.0), time,
        kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_MSL, kelCore::VERTDATUM_USER, 10.0));
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    const std::string warning = std::string("WARNING - Could not open Geoid Model Library: ") + test.library + "\n";
    EXPECT_EQ(0u, warnings.find(warning)) << warnings;
    // The first warning starts at index 0, so a search from 1 finds a second one, should any of
    // the six conversions repeat it.
    EXPECT_EQ(std::string::npos, warnings.find("WARNING", 1)) << warnings;
  }
}

TEST(DatumConvertTest, MeanSeaLevelAgreesWithProj)
{
  // Latitude and longitude in degrees, height above the ellipsoid: the poles, the date line from
  // both sides, open ocean and high ground.
  const double points[][3] = {{90.0, 0.0, 0.0}, {-90.0, 0.0, 0.0}, {0.0, 180.0, 0.0}, {10.3, -180.0, 100.0},
    {-45.1, 179.93, 0.0}, {-30.2, -140.7, 0.0}, {20.05, -40.13, -50.0}, {-60.6, 80.8, 0.0},
    {27.988, 86.925, 8848.0}, {-15.5, -70.1, 4000.0}, {32.1, 90.2, 5000.0}, {-80.0, 30.0, 3500.0},
    {0.0, 0.0, 0.0}};
  std::ostringstream input;
  // Seventeen significant digits bring a double through text unchanged.
  input.precision(17);
  for (const auto& point : points)
    input << point[0] << ' ' << point[1] << ' ' << point[2] << '\n';
  // The source system is WGS 84 with ellipsoidal height, the target WGS 84 with EGM96 height, both
  // with latitude first. Errors are merged into the output, where they fail to parse as three
  // numbers and are shown by the check below.
  const std::string command = std::string("printf '") + input.str() + "' | " + ORVANE_CS2CS +
    " -f %.6f EPSG:4979 EPSG:4326+5773 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  std::vector<double> heights;
  char line[256];
  while (std::fgets(line, sizeof line, pipe))
  {
    double lat = 0.0;
    double lon = 0.0;
    double height = 0.0;
    ASSERT_EQ(3, std::sscanf(line, "%lf %lf %lf", &lat, &lon, &height)) << line;
    heights.push_back(height);
  }
  ASSERT_EQ(0, pclose(pipe));
  // Heights are matched to points by index, so a missing or extra line would shift the comparison.
  ASSERT_EQ(std::size(points), heights.size());

  UTILS::DatumConvert convert;
  // Keeps the loading message out of the test output.
  testing::internal::CaptureStdout();
  for (size_t i = 0; i < heights.size(); ++i)
    EXPECT_NEAR(heights[i], convert.convertVerticalDatum(kelCore::Vec3(points[i][0] * DEG, points[i][1] * DEG,
      points[i][2]), YEAR_2000, kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_MSL, 0.0), 0.01)
      << points[i][0] << ", " << points[i][1];
  testing::internal::GetCapturedStdout();
}

TEST(DatumConvertTest, BearingsGoToTheMagneticModel)
{
  UTILS::DatumConvert convert;
  kelCore::MagneticDatumConvert magnetic;
  const kelCore::Vec3 position(45.0 * DEG, -100.0 * DEG, 0.0);
  const kelCore::TimeStamp time(2020, kelCore::Seconds(0.0));
  const double toMagnetic = convert.convertMagneticDatum(position, time, 0.5, kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0);
  EXPECT_DOUBLE_EQ(magnetic.convertMagneticDatum(position, time, 0.5, kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE,
    kelCore::MAGVAR_WMM, 0.0), toMagnetic);
  // Makes sure that the model turns the bearing at this place; otherwise the comparison and the
  // round trip would also hold for a conversion that does nothing.
  EXPECT_GT(std::fabs(toMagnetic - 0.5), 0.01);
  EXPECT_NEAR(0.5, convert.convertMagneticDatum(position, time, toMagnetic, kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_WMM, kelCore::MAGVAR_TRUE, 0.0), 1e-9);
  // Each direction against the model's published test value: at 80 S 240 E on the ellipsoid at the start of 2020
  // magnetic north lies 69.36 degrees east of true north, so a true bearing of 100 degrees is a magnetic one of
  // 30.64 degrees.
  const kelCore::Vec3 published(-80.0 * DEG, 240.0 * DEG, 0.0);
  // The tolerance covers the published angle's rounding to two decimals, at most 0.005 degrees.
  EXPECT_NEAR(30.64 * DEG, convert.convertMagneticDatum(published, time, 100.0 * DEG, kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0), 0.006 * DEG);
  EXPECT_NEAR(100.0 * DEG, convert.convertMagneticDatum(published, time, 30.64 * DEG, kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_WMM, kelCore::MAGVAR_TRUE, 0.0), 0.006 * DEG);
  // The user variation is added on the way from true, 0.5 + 0.2, and taken off on the way back,
  // 0.5 - 0.2. The model's easterly angle above goes the other way: it is subtracted from a true
  // bearing.
  EXPECT_DOUBLE_EQ(0.7, convert.convertMagneticDatum(position, time, 0.5, kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE,
    kelCore::MAGVAR_USER, 0.2));
  EXPECT_DOUBLE_EQ(0.3, convert.convertMagneticDatum(position, time, 0.5, kelCore::COORD_SYS_LLA, kelCore::MAGVAR_USER,
    kelCore::MAGVAR_TRUE, 0.2));
  // Earth-centred coordinates leave the bearing untouched; -7 is not even wrapped into one turn.
  EXPECT_DOUBLE_EQ(-7.0, convert.convertMagneticDatum(position, time, -7.0, kelCore::COORD_SYS_ECEF,
    kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0));
}

TEST(DatumConvertTest, AtmosphereAndMach)
{
  UTILS::DatumConvert convert;
  // The old entry shows that the list is replaced and not added to.
  std::vector<std::string> names{"old"};
  convert.getAtmosphereModelNames(names);
  EXPECT_EQ(std::vector<std::string>{"EW Handbook"}, names);
  EXPECT_EQ(0, convert.setAtmosphereModelName("EW Handbook"));
  // An unknown name is refused with 1; 0 means success in these calls.
  EXPECT_EQ(1, convert.setAtmosphereModelName("Standard"));

  const kelCore::TimeStamp time(2020, kelCore::Seconds(0.0));
  double speedSound = 0.0;
  ASSERT_EQ(0, convert.getSpeedSound(time, 0.1, 0.2, 1000.0, speedSound));
  // Wide bounds that fit metres per second at a height of 1000 m.
  EXPECT_GT(speedSound, 300.0);
  EXPECT_LT(speedSound, 350.0);
  // A value that no call below should leave in place, so each result must have been written.
  double mach = 5.0;
  EXPECT_EQ(0, convert.getMach(time, 0.1, 0.2, 1000.0, 2.0 * speedSound, mach));
  EXPECT_DOUBLE_EQ(2.0, mach);
  // Standing still is valid and gives Mach 0, whereas a negative speed fails and sets -1.
  EXPECT_EQ(0, convert.getMach(time, 0.1, 0.2, 1000.0, 0.0, mach));
  EXPECT_EQ(0.0, mach);
  EXPECT_EQ(1, convert.getMach(time, 0.1, 0.2, 1000.0, -1.0, mach));
  EXPECT_EQ(-1.0, mach);
}

/// A converter whose atmosphere knows no speed of sound.
class SilentAtmosphere : public UTILS::DatumConvert
{
public:
  int getSpeedSound(const kelCore::TimeStamp&, double, double, double, double& speedSound) override
  {
    // Each result tests one condition alone: 0 reports success with a speed of zero, which must
    // not become a divisor, and 1 reports failure beside a believable 340, which must not be used.
    speedSound = result_ == 0 ? 0.0 : 340.0;
    return result_;
  }
  int result_ = 0;
};

TEST(DatumConvertTest, MachFailsWithoutASpeedOfSound)
{
  SilentAtmosphere convert;
  for (int result : {0, 1})
  {
    // getMach reaches the override through the virtual call, so this setting decides what it is
    // told.
    convert.result_ = result;
    double mach = 5.0;
    EXPECT_EQ(1, convert.getMach(kelCore::TimeStamp(2020, kelCore::Seconds(0.0)), 0.0, 0.0, 0.0, 100.0, mach));
    EXPECT_EQ(-1.0, mach);
  }
}

}
