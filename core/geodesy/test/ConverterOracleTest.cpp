// Compares the converter with GeographicLib, an independent implementation of the same
// geodesy, on random positions drawn with fixed seeds. The largest differences are printed
// and recorded as test properties.

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/LocalCartesian.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"

using namespace kelCore;

namespace
{

constexpr int SAMPLES = 5000;

/// The ellipsoid the converter works on: semi-major axis a and the converter's e^2, so that
/// the comparison shows the method and not the last digits of the flattening.
const GeographicLib::Geocentric& converterEllipsoid()
{
  static const GeographicLib::Geocentric earth(WGS_A, 1.0 - std::sqrt(1.0 - WGS_E2));
  return earth;
}

/// Largest absolute value seen, reported under a name when the test ends.
class Worst
{
public:
  explicit Worst(const char* name) : name_(name) {}
  ~Worst()
  {
    std::cout << "largest difference, " << name_ << ": " << value_ << std::endl;
    ::testing::Test::RecordProperty(name_, std::to_string(value_));
  }
  void add(double difference) { value_ = std::max(value_, std::fabs(difference)); }
  double value() const { return value_; }

private:
  const char* name_;
  double value_ = 0.0;
};

/// Random geodetic positions: any latitude and longitude, altitude from -500 m to 40000 km
/// (log-uniform, so that low altitudes are well covered).
std::vector<Vec3> randomPositions(unsigned seed)
{
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> latitude(-HALF_PI, HALF_PI);
  std::uniform_real_distribution<double> longitude(-PI, PI);
  std::uniform_real_distribution<double> logAltitude(0.0, std::log(40000500.0));
  std::vector<Vec3> positions;
  for (int i = 0; i < SAMPLES; ++i)
    positions.emplace_back(latitude(random), longitude(random), std::exp(logAltitude(random)) - 500.0);
  return positions;
}

}

TEST(ConverterOracleTest, GeodeticToEcefMatchesGeocentric)
{
  Worst position("geodetic to ECEF position (m)");
  Worst velocity("geodetic to ECEF velocity (m/s per m/s)");
  for (const Vec3& lla : randomPositions(101))
  {
    double x, y, z;
    std::vector<double> m(9);
    converterEllipsoid().Forward(lla[0] * RAD2DEG, lla[1] * RAD2DEG, lla[2], x, y, z, m);
    Vec3 ecef;
    CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
    position.add(std::hypot(ecef[0] - x, ecef[1] - y, ecef[2] - z));

    // The same east, north, up velocity in both: M turns it into ECEF.
    const Vec3 enu(100.0, -250.0, 30.0);
    Coordinate local(COORD_SYS_LLA, lla);
    local.setVelocity(enu);
    Coordinate converted;
    ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(local, converted));
    for (int i = 0; i < 3; ++i)
      velocity.add((converted.velocity()[i] - (m[3 * i] * enu[0] + m[3 * i + 1] * enu[1] + m[3 * i + 2] * enu[2])) /
                   250.0);
  }
  EXPECT_LT(position.value(), 2e-8);
  EXPECT_LT(velocity.value(), 1e-15);
}

TEST(ConverterOracleTest, EcefToGeodeticMatchesGeocentric)
{
  Worst lowAngle("ECEF to geodetic angle up to 1000 km (rad)");
  Worst angle("ECEF to geodetic angle up to 40000 km (rad)");
  Worst altitude("ECEF to geodetic altitude (m)");
  for (const Vec3& lla : randomPositions(202))
  {
    double x, y, z;
    converterEllipsoid().Forward(lla[0] * RAD2DEG, lla[1] * RAD2DEG, lla[2], x, y, z);
    double lat, lon, h;
    converterEllipsoid().Reverse(x, y, z, lat, lon, h);
    Vec3 mine;
    ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(Vec3(x, y, z), mine));
    const double difference =
      std::max(std::fabs(mine[0] - lat * DEG2RAD), std::fabs(angleDifference(lon * DEG2RAD, mine[1])));
    angle.add(difference);
    if (lla[2] <= 1e6)
      lowAngle.add(difference);
    altitude.add(mine[2] - h);
  }
  EXPECT_LT(lowAngle.value(), 1e-12);
  EXPECT_LT(angle.value(), 4e-11);
  // b and e^2 differ in their last digits, which shifts every altitude by about 1.2e-8 m.
  EXPECT_LT(altitude.value(), 5e-8);
}

TEST(ConverterOracleTest, LocalLevelMatricesMatchLocalCartesian)
{
  Worst difference("local level matrices (unitless)");
  for (const Vec3& lla : randomPositions(303))
  {
    double x, y, z;
    std::vector<double> m(9);
    converterEllipsoid().Forward(lla[0] * RAD2DEG, lla[1] * RAD2DEG, lla[2], x, y, z, m);
    // GeographicLib's M has the east, north, up axes as columns; ours have them as rows.
    double enu[3][3];
    double ned[3][3];
    CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], LOCAL_LEVEL_FRAME_ENU, enu);
    CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], LOCAL_LEVEL_FRAME_NED, ned);
    for (int axis = 0; axis < 3; ++axis)
    {
      for (int i = 0; i < 3; ++i)
      {
        difference.add(enu[axis][i] - m[3 * i + axis]);
        const double nedFromEnu = axis == 0 ? m[3 * i + 1] : axis == 1 ? m[3 * i] : -m[3 * i + 2];
        difference.add(ned[axis][i] - nedFromEnu);
      }
    }
  }
  EXPECT_LT(difference.value(), 1e-15);
}

// The local level matrices of an ECEF point, found without its angles, and those made from GeographicLib's
// up axis, are GeographicLib's; on the axis they are those of the pole, and a point the geodetic conversion
// refuses has none.
TEST(ConverterOracleTest, LocalLevelOfAPointMatchesLocalCartesian)
{
  Worst fromPoint("local level matrices of an ECEF point (unitless)");
  Worst fromNormal("local level matrices from the normal (unitless)");
  for (const Vec3& lla : randomPositions(505))
  {
    double x, y, z;
    std::vector<double> m(9);
    converterEllipsoid().Forward(lla[0] * RAD2DEG, lla[1] * RAD2DEG, lla[2], x, y, z, m);
    const Vec3 up(m[2], m[5], m[8]);
    for (const LocalLevelFrame frame : { LOCAL_LEVEL_FRAME_ENU, LOCAL_LEVEL_FRAME_NED })
    {
      double atPoint[3][3];
      double atNormal[3][3];
      ASSERT_EQ(0, CoordinateConverter::setLocalToEarthMatrixAtEcef(Vec3(x, y, z), frame, atPoint));
      CoordinateConverter::setLocalToEarthMatrix(up, frame, atNormal);
      for (int i = 0; i < 3; ++i)
        for (int axis = 0; axis < 3; ++axis)
        {
          const double enu = m[3 * i + axis];
          const double expected = frame == LOCAL_LEVEL_FRAME_ENU ? enu
            : axis == 0 ? m[3 * i + 1] : axis == 1 ? m[3 * i] : -m[3 * i + 2];
          fromPoint.add(atPoint[axis][i] - expected);
          fromNormal.add(atNormal[axis][i] - expected);
        }
    }
  }
  EXPECT_LT(fromPoint.value(), 4e-11);
  EXPECT_LT(fromNormal.value(), 1e-15);

  double atPole[3][3];
  double fromAngles[3][3];
  ASSERT_EQ(0, CoordinateConverter::setLocalToEarthMatrixAtEcef(Vec3(0.0, 0.0, -WGS_B), LOCAL_LEVEL_FRAME_NED, atPole));
  CoordinateConverter::setLocalToEarthMatrix(-HALF_PI, 0.0, LOCAL_LEVEL_FRAME_NED, fromAngles);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_NEAR(fromAngles[row][column], atPole[row][column], 1e-16) << row << " " << column;
  double refused[3][3] = { { 7.0 } };
  EXPECT_EQ(1, CoordinateConverter::setLocalToEarthMatrixAtEcef(Vec3(std::nan(""), 1.0, 1.0), LOCAL_LEVEL_FRAME_NED, refused));
  EXPECT_EQ(7.0, refused[0][0]);
}

// A point along a unit normal at a height is where the geodetic conversion puts that normal's latitude and
// longitude at that height.
TEST(ConverterOracleTest, PointAlongANormalMatchesLocalCartesian)
{
  Worst difference("ECEF of a normal and a height (m)");
  for (const Vec3& lla : randomPositions(506))
  {
    double x, y, z;
    std::vector<double> m(9);
    converterEllipsoid().Forward(lla[0] * RAD2DEG, lla[1] * RAD2DEG, lla[2], x, y, z, m);
    Vec3 ecef;
    CoordinateConverter::convertGeodeticNormalToEcef(Vec3(m[2], m[5], m[8]), lla[2], ecef);
    difference.add(std::hypot(ecef[0] - x, ecef[1] - y, ecef[2] - z));
  }
  EXPECT_LT(difference.value(), 2e-8);
}

TEST(ConverterOracleTest, TangentPlaneMatchesLocalCartesian)
{
  Worst forward("LLA to XEAST within 100 km (m)");
  Worst reverse("XEAST to LLA within 100 km (m on the ground)");
  Worst flat("LLA to flat ENU against the tangent plane within 1 km below 60 deg (m)");
  std::mt19937_64 random(404);
  std::uniform_real_distribution<double> originLat(-HALF_PI, HALF_PI);
  std::uniform_real_distribution<double> anyLon(-PI, PI);
  std::uniform_real_distribution<double> originAlt(-500.0, 10000.0);
  std::uniform_real_distribution<double> offset(-100000.0, 100000.0);
  std::uniform_real_distribution<double> pointAlt(-500.0, 30000.0);
  std::uniform_real_distribution<double> near(-700.0, 700.0);
  for (int i = 0; i < SAMPLES; ++i)
  {
    // A quarter of the origins sit on or within 1e-6 rad of a pole, where XEAST still works.
    double lat0 = originLat(random);
    if (i % 4 == 0)
      lat0 = std::copysign(HALF_PI - (i % 8 == 0 ? 0.0 : 1e-6), lat0);
    const Vec3 origin(lat0, anyLon(random), originAlt(random));
    CoordinateConverter converter;
    converter.setReferenceOrigin(origin);
    const GeographicLib::LocalCartesian plane(origin[0] * RAD2DEG, origin[1] * RAD2DEG, origin[2],
                                              converterEllipsoid());

    // A point up to 100 km east and north of the origin, given in geodetic coordinates.
    double lat, lon, h;
    plane.Reverse(offset(random), offset(random), pointAlt(random) - origin[2], lat, lon, h);
    const Coordinate lla(COORD_SYS_LLA, Vec3(lat * DEG2RAD, lon * DEG2RAD, h));
    double x, y, z;
    plane.Forward(lat, lon, h, x, y, z);
    Coordinate xeast;
    ASSERT_EQ(0, converter.convert(lla, xeast, COORD_SYS_XEAST));
    forward.add(std::hypot(xeast.position()[0] - x, xeast.position()[1] - y, xeast.position()[2] - z));

    Coordinate back;
    ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_XEAST, Vec3(x, y, z)), back, COORD_SYS_LLA));
    const double dLat = back.position()[0] - lat * DEG2RAD;
    const double dLon = angleDifference(lon * DEG2RAD, back.position()[1]) * std::cos(lat * DEG2RAD);
    reverse.add(std::hypot(dLat * WGS_A, dLon * WGS_A, back.position()[2] - h));

    // Flat-earth ENU at a surface origin below 60 degrees of latitude, close to the origin.
    // It is a map, not a plane: it scales by the radii of curvature on the ellipsoid, leaves
    // out the earth's curvature (the tangent plane is lower by d^2 / 2R, 8 cm at 1 km) and
    // the convergence of the meridians, so it agrees only to first order.
    if (std::fabs(lat0) < PI / 3.0)
    {
      CoordinateConverter surface;
      surface.setReferenceOrigin(lat0, origin[1], 0.0);
      const GeographicLib::LocalCartesian surfacePlane(lat0 * RAD2DEG, origin[1] * RAD2DEG, 0.0, converterEllipsoid());
      double nearLat, nearLon, nearH;
      surfacePlane.Reverse(near(random), near(random), near(random), nearLat, nearLon, nearH);
      Coordinate enu;
      ASSERT_EQ(0, surface.convert(Coordinate(COORD_SYS_LLA, Vec3(nearLat * DEG2RAD, nearLon * DEG2RAD, nearH)), enu,
                                   COORD_SYS_ENU));
      surfacePlane.Forward(nearLat, nearLon, nearH, x, y, z);
      flat.add(std::hypot(enu.position()[0] - x, enu.position()[1] - y, enu.position()[2] - z));
    }
  }
  EXPECT_LT(forward.value(), 1e-8);
  EXPECT_LT(reverse.value(), 1e-7);
  EXPECT_LT(flat.value(), 0.3);
}
