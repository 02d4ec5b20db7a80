/*
 * Checks the coordinate and attitude functions of FrameMath.h against values worked out by hand,
 * by a round trip, or by kelCore::CoordinateConverter. Angles are in radians and lengths in feet.
 * The matrix from tran_g2e and the points from rllxyz are checked first and then serve as input to
 * the tests of relative position, boresight and angles of attack, so an error in either shows up
 * in those tests too. Exact comparison is used where the result must come out without rounding,
 * and a tolerance elsewhere.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filereader/legacy/FrameMath.h"

namespace UTILS
{
namespace
{

// Radians per second. Dividing an angle by it gives the time the earth takes to turn that far.
constexpr double EARTH_RATE = 7.292115e-05;
constexpr double POLAR_RADIUS = 20855486.569918666;
constexpr double QUARTER_TURN = 1.5707963267948966;

TEST(FrameMathTest, InertialToEarthFixedAtTimeZeroAddsTheRotationToTheVelocity)
{
  // At time 0 the two frames coincide, so the position passes through unchanged and only the x and
  // y velocities gain a term from the rotation. Here x becomes 100 - 218.76 = -118.76 and y
  // becomes 200 - 510.45 = -310.45; z lies along the rotation axis and keeps its -300.
  const double eci[6] = {7000000.0, -3000000.0, 1000000.0, 100.0, 200.0, -300.0};
  double ecf[6];
  eci2ecf(0.0, eci, ecf);
  EXPECT_EQ(7000000.0, ecf[0]);
  EXPECT_EQ(-3000000.0, ecf[1]);
  EXPECT_EQ(1000000.0, ecf[2]);
  EXPECT_DOUBLE_EQ(100.0 + EARTH_RATE * -3000000.0, ecf[3]);
  EXPECT_DOUBLE_EQ(200.0 - EARTH_RATE * 7000000.0, ecf[4]);
  EXPECT_EQ(-300.0, ecf[5]);
}

TEST(FrameMathTest, EarthFixedToInertialUndoesInertialToEarthFixed)
{
  const double eci[6] = {20000000.0, 5000000.0, -8000000.0, -12000.0, 25000.0, 3000.0};
  // The negative time checks that the rotation also runs backwards, here by a whole day of 86400
  // s.
  for (const double time : {0.0, 1.0, 3600.0, -86400.0})
  {
    double ecf[6];
    double back[6];
    eci2ecf(time, eci, ecf);
    ecf2eci(time, ecf, back);
    // The tolerance scales with each component, from 0.2 for the 20000000 position down to 3e-5
    // for the 3000 velocity. A zero component in the input would leave no tolerance at all.
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(eci[i], back[i], 1e-8 * std::fabs(eci[i])) << "time " << time << " component " << i;
  }
  // A quarter of a day turns the earth-fixed x axis into the inertial y axis.
  const double onX[6] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  double inertial[6];
  // The time is about 21541 s. A point at rest in the earth-fixed frame still moves in the
  // inertial one: from y = 1 the rotation carries it towards -x at EARTH_RATE.
  ecf2eci(QUARTER_TURN / EARTH_RATE, onX, inertial);
  EXPECT_NEAR(0.0, inertial[0], 1e-15);
  EXPECT_DOUBLE_EQ(1.0, inertial[1]);
  EXPECT_DOUBLE_EQ(EARTH_RATE, -inertial[3]);
}

TEST(FrameMathTest, GeodeticToEarthFixedAndBackGivesTheTripleBack)
{
  // Each triple is height, longitude, latitude, the order rllxyz uses, whereas tran_g2e takes
  // latitude before longitude.
  const double triples[][3] = {
    {0.0, 0.0, 0.0},
    {1000.0, 1.0, 0.5},
    {-5000.0, 3.0, 1.5},
    {3.0e7, -2.5, -1.2},
    {1.0e8, 0.3, 0.01},
  };
  for (const auto& triple : triples)
  {
    double geodetic[3] = {triple[0], triple[1], triple[2]};
    double ecf[3];
    // Mode 1 fills the earth-fixed array from the geodetic one and mode 2 goes the other way, with
    // the argument positions unchanged. The return value 1 marks the ordinary case, as opposed to
    // the 0 returned on the polar axis.
    EXPECT_EQ(1, rllxyz(1, ecf, geodetic));
    double back[3];
    EXPECT_EQ(1, rllxyz(2, ecf, back));
    EXPECT_NEAR(triple[0], back[0], 2e-3) << triple[0];
    // At the earth's surface 3e-11 rad is about 0.0006 ft, so the angles are held to a finer
    // distance than the height.
    EXPECT_NEAR(triple[1], back[1], 3e-11) << triple[0];
    EXPECT_NEAR(triple[2], back[2], 3e-11) << triple[0];
  }
  // On the equator at longitude 0 the point lies on x at the equatorial radius plus the height.
  double geodetic[3] = {100.0, 0.0, 0.0};
  double ecf[3];
  rllxyz(1, ecf, geodetic);
  // The equatorial radius is 20925646.3 ft, and the height adds 100.
  EXPECT_DOUBLE_EQ(20925746.3, ecf[0]);
  EXPECT_EQ(0.0, ecf[1]);
  EXPECT_EQ(0.0, ecf[2]);
}

TEST(FrameMathTest, PointOnThePolarAxisGivesAQuarterTurnAndTheSizeOfZ)
{
  struct Case
  {
    double ecf[3];
    double height;
    double latitude;
  };
  // The height is the size of z less the polar radius, 144513.43 ft in the first case. The second
  // point lies about 0.36 ft off the axis and still counts as on it. The earth's centre, with z =
  // 0, takes the southern latitude, so only a positive z gives the northern one.
  const Case cases[] = {
    {{0.0, 0.0, 21000000.0}, 21000000.0 - POLAR_RADIUS, QUARTER_TURN},
    {{0.3, 0.2, -20000000.0}, 20000000.0 - POLAR_RADIUS, -QUARTER_TURN},
    {{0.0, 0.0, 0.0}, -POLAR_RADIUS, -QUARTER_TURN},
  };
  for (const Case& c : cases)
  {
    double ecf[3] = {c.ecf[0], c.ecf[1], c.ecf[2]};
    double geodetic[3];
    EXPECT_EQ(0, rllxyz(2, ecf, geodetic));
    EXPECT_EQ(c.height, geodetic[0]);
    // Longitude has no meaning on the axis, and 0 is written for it.
    EXPECT_EQ(0.0, geodetic[1]);
    EXPECT_EQ(c.latitude, geodetic[2]);
  }
}

TEST(FrameMathTest, NorthEastDownMatrixAndVelocity)
{
  double m[3][3];
  // The columns of m are north, east and down, and its rows are the earth-fixed x, y and z. Later
  // tests rely on this when they build vectors from m[i][0], m[i][1] and m[i][2].
  tran_g2e(0.0, 0.0, m);
  // At latitude 0, longitude 0: north is earth-fixed z, east y, down -x.
  const double expected[3][3] = {{-0.0, -0.0, -1.0}, {-0.0, 1.0, -0.0}, {1.0, 0.0, -0.0}};
  // EXPECT_EQ compares with ==, so -0.0 and 0.0 match and the sign of a zero is not checked.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(expected[i][j], m[i][j]);

  // At this place x points up and z north, so the velocity is 4 north and 3 up, which is -3 down.
  // The speed is 5 and the path angle is positive for a climb.
  const double up[3] = {3.0, 0.0, 4.0};
  double ned[3];
  double speedPathHeading[3];
  vel_e2g(up, m, ned, speedPathHeading);
  EXPECT_EQ(4.0, ned[0]);
  EXPECT_EQ(0.0, ned[1]);
  EXPECT_EQ(-3.0, ned[2]);
  EXPECT_EQ(5.0, speedPathHeading[0]);
  EXPECT_DOUBLE_EQ(std::atan2(3.0, 4.0), speedPathHeading[1]);
  EXPECT_EQ(0.0, speedPathHeading[2]);

  const double still[3] = {0.0, 0.0, 0.0};
  // Without a speed there is no direction, and both angles are expected as 0 instead of NaN.
  vel_e2g(still, m, ned, speedPathHeading);
  EXPECT_EQ(0.0, speedPathHeading[0]);
  EXPECT_EQ(0.0, speedPathHeading[1]);
  EXPECT_EQ(0.0, speedPathHeading[2]);
}

TEST(FrameMathTest, PointRelativeToAnOriginInTheMatrixAxes)
{
  double m[3][3];
  tran_g2e(0.4, -1.1, m);
  double origin[3];
  double geodetic[3] = {0.0, -1.1, 0.4};
  rllxyz(1, origin, geodetic);
  // 1000 ft above the origin is 1000 ft up in north-east-down axes, reached from geodetic and earth-fixed input.
  double above[3];
  // Mode 1 takes latitude, longitude and height, the reverse of the order in an rllxyz triple. The
  // matrix must belong to the origin's own latitude and longitude, as here.
  llh2xtp(1, 0.4, -1.1, 1000.0, origin, m, above);
  EXPECT_NEAR(0.0, above[0], 1e-6);
  EXPECT_NEAR(0.0, above[1], 1e-6);
  EXPECT_NEAR(-1000.0, above[2], 1e-6);
  double point[3];
  double aboveGeodetic[3] = {1000.0, -1.1, 0.4};
  rllxyz(1, point, aboveGeodetic);
  double again[3];
  // Mode 2 takes earth-fixed x, y and z. The exact comparison below requires both modes to give
  // the same bits for the same point.
  llh2xtp(2, point[0], point[1], point[2], origin, m, again);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(above[i], again[i]);
}

TEST(FrameMathTest, AxisRotation)
{
  // Nine different values make a swapped row or column visible.
  const double in[3][3] = {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}, {7.0, 8.0, 9.0}};
  double out[3][3];
  rotaxs(in, 1, 0.0, out);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(in[i][j], out[i][j]);
  // Axes are numbered from 0, so axis 2 leaves the third column alone. A quarter turn takes the
  // row 1, 2, 3 to 2, -1, 3.
  rotaxs(in, 2, QUARTER_TURN, out);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_DOUBLE_EQ(in[i][1], out[i][0]);
    EXPECT_DOUBLE_EQ(-in[i][0], out[i][1]);
    EXPECT_EQ(in[i][2], out[i][2]);
  }
}

TEST(FrameMathTest, QuaternionOfIdentity)
{
  // BodyLLfromQuaternion reads the scalar last, but DCM2Quaternion below writes it first, so the
  // output of one cannot be passed straight to the other.
  const double scalarLast[4] = {0.0, 0.0, 0.0, 1.0};
  double dcm[9];
  double yaw, pitch, roll;
  BodyLLfromQuaternion(scalarLast, dcm, &yaw, &pitch, &roll);
  const double identity[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(identity[i], dcm[i]);
  EXPECT_EQ(0.0, yaw);
  EXPECT_EQ(0.0, pitch);
  EXPECT_EQ(0.0, roll);

  double quaternion[4];
  // Receives the number of the branch that DCM2Quaternion took.
  int formula = 0;
  DCM2Quaternion(identity, quaternion, &formula);
  EXPECT_EQ(1, formula);
  EXPECT_EQ(1.0, quaternion[0]);
  EXPECT_EQ(0.0, quaternion[1]);
  EXPECT_EQ(0.0, quaternion[2]);
  EXPECT_EQ(0.0, quaternion[3]);
}

TEST(FrameMathTest, QuaternionOfAMatrixComesBackThroughEveryBranch)
{
  struct Case
  {
    double scalarLast[4];  // vector part, then scalar
    int formula;
  };
  const double half = std::sqrt(0.5);
  // The expected formula follows the component largest in size: 1 for the scalar, then 2, 3 and 4
  // for x, y and z. In the last case x and the scalar tie and formula 1 is expected.
  const Case cases[] = {
    {{0.1, 0.2, 0.3, std::sqrt(0.86)}, 1},
    {{std::sqrt(0.86), 0.3, 0.2, 0.1}, 2},
    {{0.2, std::sqrt(0.86), 0.1, 0.3}, 3},
    {{0.1, 0.3, std::sqrt(0.86), 0.2}, 4},
    // Half turns: the trace is -1 and only one diagonal element is 1.
    {{1.0, 0.0, 0.0, 0.0}, 2},
    {{0.0, 1.0, 0.0, 0.0}, 3},
    {{0.0, 0.0, 1.0, 0.0}, 4},
    {{half, 0.0, 0.0, -half}, 1},
  };
  for (const Case& c : cases)
  {
    double dcm[9];
    double yaw, pitch, roll;
    BodyLLfromQuaternion(c.scalarLast, dcm, &yaw, &pitch, &roll);
    double quaternion[4];
    int formula = 0;
    DCM2Quaternion(dcm, quaternion, &formula);
    EXPECT_EQ(c.formula, formula) << c.formula;
    // Scalar first and not negative: the same rotation as the input quaternion.
    const double sign = c.scalarLast[3] < 0.0 ? -1.0 : 1.0;
    // A quaternion and its negative are the same rotation. The last case goes in with x = 0.7071
    // and scalar -0.7071 and comes back with scalar 0.7071 and x = -0.7071.
    EXPECT_NEAR(sign * c.scalarLast[3], quaternion[0], 1e-15) << c.formula;
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(sign * c.scalarLast[i], quaternion[i + 1], 1e-15) << c.formula << " component " << i;
  }
}

TEST(FrameMathTest, QuaternionAnglesAreTheYawPitchRollSequence)
{
  // A quaternion of yaw 0.3, pitch 0.2 and roll 0.1 (rotations about z, y and x), scalar last.
  const double cy = std::cos(0.15), sy = std::sin(0.15);
  // A quaternion holds half angles: 0.1 here stands for the pitch of 0.2, and 0.05 below for the
  // roll of 0.1. Three different angles reveal any swap between them.
  const double cp = std::cos(0.1), sp = std::sin(0.1);
  const double cr = std::cos(0.05), sr = std::sin(0.05);
  const double quaternion[4] = {sr * cp * cy - cr * sp * sy, cr * sp * cy + sr * cp * sy,
    cr * cp * sy - sr * sp * cy, cr * cp * cy + sr * sp * sy};
  double dcm[9];
  double yaw, pitch, roll;
  BodyLLfromQuaternion(quaternion, dcm, &yaw, &pitch, &roll);
  EXPECT_NEAR(0.3, yaw, 1e-15);
  EXPECT_NEAR(0.2, pitch, 1e-15);
  EXPECT_NEAR(0.1, roll, 1e-15);
}

TEST(FrameMathTest, EarthFixedAnglesToLocalAnglesAgreeWithTheCoordinateConverter)
{
  // Each row is yaw, pitch and roll relative to the earth-fixed axes, then latitude and longitude.
  const double cases[][5] = {
    {0.3, -0.2, 0.1, 0.7, -1.9},
    {-2.5, 1.0, -0.4, -0.3, 2.2},
    {1.2, 0.1, 3.0, 1.4, 0.0},
  };
  for (const auto& c : cases)
  {
    double yaw, pitch, roll;
    Euler_ECF_to_Loc(c[0], c[1], c[2], c[3], c[4], &yaw, &pitch, &roll);
    kelCore::Vec3 local;
    kelCore::CoordinateConverter::convertEcefToGeodeticOri(kelCore::Vec3(c[3], c[4], 0.0),
      kelCore::Vec3(c[0], c[1], c[2]), local, kelCore::LOCAL_LEVEL_FRAME_NED);
    // The angles are compared without wrapping, so both functions must also agree on which turn
    // they report, as for the roll of 3.0 close to half a turn.
    EXPECT_NEAR(local[0], yaw, 1e-12) << c[0];
    EXPECT_NEAR(local[1], pitch, 1e-12) << c[0];
    EXPECT_NEAR(local[2], roll, 1e-12) << c[0];
  }
}

TEST(FrameMathTest, BoresightAnglesInBodyAxes)
{
  const double latitude = 0.6;
  const double longitude = 2.0;
  double m[3][3];
  tran_g2e(latitude, longitude, m);
  double origin[3];
  double geodetic[3] = {0.0, longitude, latitude};
  rllxyz(1, origin, geodetic);
  // A point 1000 ft east and 1000 ft up, seen level and facing north: azimuth a quarter turn, elevation 45 degrees.
  double point[3];
  // The third column of m points down, so subtracting it moves the point up.
  for (int i = 0; i < 3; ++i)
    point[i] = origin[i] + 1000.0 * m[i][1] - 1000.0 * m[i][2];
  double azimuth, elevation;
  boresight(origin, point, latitude, longitude, 0.0, 0.0, 0.0, &azimuth, &elevation);
  EXPECT_NEAR(QUARTER_TURN, azimuth, 1e-12);
  EXPECT_NEAR(QUARTER_TURN / 2.0, elevation, 1e-12);
  // Facing east the point lies straight ahead in azimuth.
  boresight(origin, point, latitude, longitude, QUARTER_TURN, 0.0, 0.0, &azimuth, &elevation);
  EXPECT_NEAR(0.0, azimuth, 1e-12);
  EXPECT_NEAR(QUARTER_TURN / 2.0, elevation, 1e-12);

  // Two equal points define no direction, and both angles are 0 whatever the attitude of the body.
  boresight(origin, origin, latitude, longitude, 0.3, 0.2, 0.1, &azimuth, &elevation);
  EXPECT_EQ(0.0, azimuth);
  EXPECT_EQ(0.0, elevation);
}

TEST(FrameMathTest, AnglesOfAttackOfTheVelocityInBodyAxes)
{
  const double latitude = -0.5;
  const double longitude = 0.8;
  double m[3][3];
  tran_g2e(latitude, longitude, m);
  // A level body facing north moving north and 100 ft/s down per 1000 ft/s: attack atan(0.1), no sideslip.
  double velocity[3];
  // The velocity is handed over in earth-fixed axes. Its downward part lies below the nose of the
  // level body, which counts as positive attack.
  for (int i = 0; i < 3; ++i)
    velocity[i] = 1000.0 * m[i][0] + 100.0 * m[i][2];
  double attack, sideslip, totalAttack, velocityRoll;
  alphat(latitude, longitude, velocity, 0.0, 0.0, 0.0, &attack, &sideslip, &totalAttack, &velocityRoll);
  EXPECT_NEAR(std::atan(0.1), attack, 1e-12);
  EXPECT_NEAR(0.0, sideslip, 1e-12);
  // With no sideslip the total angle equals the attack.
  EXPECT_NEAR(std::atan(0.1), totalAttack, 1e-12);
  EXPECT_NEAR(0.0, velocityRoll, 1e-12);

  const double still[3] = {0.0, 0.0, 0.0};
  // Starting from 1 shows that alphat itself writes the zeros for a body at rest.
  attack = sideslip = totalAttack = velocityRoll = 1.0;
  alphat(latitude, longitude, still, 0.3, 0.2, 0.1, &attack, &sideslip, &totalAttack, &velocityRoll);
  EXPECT_EQ(0.0, attack);
  EXPECT_EQ(0.0, sideslip);
  EXPECT_EQ(0.0, totalAttack);
  EXPECT_EQ(0.0, velocityRoll);
}

}
}
