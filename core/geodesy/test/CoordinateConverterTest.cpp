/*
 * Checks CoordinateConverter against closed-form values, round trips and refusals. Tests on an
 * instance first set a reference origin, because the flat and tangent-plane conversions hang on
 * it; the geodetic and ECEF conversions are static and need none. Status-returning calls give 0 on
 * success and 1 on refusal, so outputs are often seeded with odd values to show whether a call
 * wrote to them. Warnings and errors are observed through a NotifyCapture, which has to be alive
 * before the call it judges.
 */
#include "core/geodesy/CoordinateConverter.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "core/geodesy/test/GeodesyTestSupport.h"
#include "core/time/Angle.h"

using namespace kelCore;
using kelTest::expectNear;
using kelTest::expectRefusal;
using kelTest::fixedDigits;

namespace
{

// Loops run over this list to show that a result holds in each local-level frame. A frame missing
// here is simply not tested, so the list has to be extended by hand.
const LocalLevelFrame ALL_FRAMES[] = {LOCAL_LEVEL_FRAME_NED, LOCAL_LEVEL_FRAME_NWU, LOCAL_LEVEL_FRAME_ENU};

/// An LLA coordinate with every optional part.
Coordinate movingLla(const Vec3& lla)
{
  // After the position come orientation, velocity and acceleration, then the elapsed ECI time. The
  // 7.5 is the time looked for again after a round trip.
  return Coordinate(COORD_SYS_LLA, lla, Vec3(0.4, 0.3, -0.2), Vec3(10, -20, 3), Vec3(0.5, 0.25, -1), 7.5);
}

}

TEST(CoordinateConverterTest, GettersWarnWithoutOrigin)
{
  // One getter, the value it returns while no origin is set, and the warning that goes with it.
  // Wrapping the read in a function lets getters of different return types share one table; for
  // the origin vector only the first component is compared.
  struct Case
  {
    std::function<double(const CoordinateConverter&)> read;
    double value;
    const char* warning;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
    {[](const CoordinateConverter& c) { return c.referenceLat(); }, inf,
     "CoordinateConverter reference latitude has not been set"},
    {[](const CoordinateConverter& c) { return c.referenceLon(); }, inf,
     "CoordinateConverter reference longitude has not been set"},
    {[](const CoordinateConverter& c) { return c.referenceAlt(); }, 0.0,
     "CoordinateConverter reference altitude has not been set"},
    {[](const CoordinateConverter& c) { return c.referenceOrigin()[0]; }, inf,
     "CoordinateConverter reference origin has not been set"},
    {[](const CoordinateConverter& c) { return c.latRadius(); }, 0.0,
     "CoordinateConverter latitude radius has not been set"},
    {[](const CoordinateConverter& c) { return c.lonRadius(); }, 0.0,
     "CoordinateConverter longitude radius has not been set"},
  };
  // An unset converter answers infinity for the angles but 0 for altitude and radii, so a caller
  // cannot tell a missing altitude from sea level by value alone. hasReferenceOrigin() gives the
  // answer without reading a getter.
  const CoordinateConverter converter;
  EXPECT_FALSE(converter.hasReferenceOrigin());
  for (const Case& c : cases)
  {
    // A new capture for each getter makes the count of one message belong to that getter alone.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(c.value, c.read(converter));
    const auto messages = capture.messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
    EXPECT_EQ(c.warning, messages[0].text);
  }

  CoordinateConverter set;
  set.setReferenceOrigin(0.1, 0.2, 3.0);
  // Capturing starts after the origin is set, so the empty list at the end speaks for the four
  // getters and not for the setter.
  kelTest::NotifyCapture capture;
  EXPECT_EQ(0.1, set.referenceLat());
  EXPECT_EQ(0.2, set.referenceLon());
  EXPECT_EQ(3.0, set.referenceAlt());
  EXPECT_EQ(Vec3(0.1, 0.2, 3.0), set.referenceOrigin());
  EXPECT_TRUE(capture.messages().empty());
}

TEST(CoordinateConverterTest, OriginAtEquatorGivesRadiiAndEcefOrigin)
{
  CoordinateConverter converter;
  converter.setReferenceOrigin(0.0, 0.0, 0.0);
  EXPECT_TRUE(converter.hasReferenceOrigin());
  // At latitude 0 the meridian radius is a(1 - e^2) = 6378137 * (1 - 0.00669438), which is
  // 6335439.327 to the millimetre. The longitude radius carries the cosine of the latitude, here
  // 1, and so equals a exactly.
  EXPECT_EQ("6335439.327", fixedDigits(converter.latRadius(), 3));
  EXPECT_EQ(6378137.0, converter.lonRadius());

  // The origin in ECEF is (6378137, 0, 0): that point is the tangent plane's zero.
  Coordinate xeast;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(6378137.0, 0, 0)), xeast, COORD_SYS_XEAST));
  EXPECT_EQ(Vec3(), xeast.position());

  CoordinateConverter degrees;
  // Only the two angles are scaled from degrees; the altitude passes through in metres.
  degrees.setReferenceOriginDegrees(Vec3(45.0, -120.0, 100.0));
  EXPECT_EQ(45.0 * DEG2RAD, degrees.referenceLat());
  EXPECT_EQ(-120.0 * DEG2RAD, degrees.referenceLon());
  EXPECT_EQ(100.0, degrees.referenceAlt());
}

TEST(CoordinateConverterTest, OriginNearPoleIsMarkedDegenerate)
{
  CoordinateConverter converter;
  // The cosine of HALF_PI is about 6e-17 in double precision rather than 0, so the radius comes
  // out near 4e-10 m. That is why a small bound is tested and not equality with zero.
  converter.setReferenceOrigin(HALF_PI, 0.3, 0.0);
  EXPECT_LT(converter.lonRadius(), 1e-9);

  Coordinate out;
  // The point itself lies 0.001 rad off the pole and stays the same throughout, so the changing
  // outcome is due to the origin alone.
  const Coordinate lla(COORD_SYS_LLA, Vec3(HALF_PI - 0.001, 0.3, 0.0));
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(1, converter.convert(lla, out, COORD_SYS_NED));
    expectRefusal(capture, "convertGeodeticToFlat, degenerate reference origin at/near pole: ");
  }
  // At 1e-6 rad from the pole the longitude radius is about 6.4e6 * 1e-6 = 6.4 m, clearly not
  // zero, and the origin is still refused. The degenerate zone therefore has a width and cannot be
  // replaced by a test for a zero radius.
  converter.setReferenceOrigin(HALF_PI - 1e-6, 0.3, 0.0);
  EXPECT_GT(converter.lonRadius(), 1.0);
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(1, converter.convert(lla, out, COORD_SYS_ENU));
    expectRefusal(capture, "convertGeodeticToFlat, degenerate reference origin at/near pole: ");
  }
  // Moving the origin off the pole makes the flat frames work again.
  converter.setReferenceOrigin(1.0, 0.3, 0.0);
  EXPECT_EQ(0, converter.convert(lla, out, COORD_SYS_ENU));
}

TEST(CoordinateConverterTest, OriginIsWrappedAndClampedAndFramesHangOnTheStoredOrigin)
{
  CoordinateConverter converter;
  // Latitude 3.0 is clamped to the pole, not folded over it to PI - 3.0 = 0.14. Longitude loses
  // its two full turns and keeps 0.5, apart from the rounding of 4 * PI + 0.5.
  converter.setReferenceOrigin(3.0, 4.0 * PI + 0.5, 25.0);
  EXPECT_EQ(HALF_PI, converter.referenceLat());
  EXPECT_NEAR(0.5, converter.referenceLon(), 2e-15);
  EXPECT_LT(converter.lonRadius(), 1e-9);

  CoordinateConverter pole;
  // This origin is given the clamped latitude directly. Equal meridian radii show that the radius
  // comes from the stored latitude; computed from the 3.0 passed in, it would be that of a place
  // near the equator.
  pole.setReferenceOrigin(HALF_PI, converter.referenceLon(), 25.0);
  EXPECT_EQ(pole.latRadius(), converter.latRadius());

  // The tangent plane touches the ellipsoid at the stored (clamped) origin, the north pole.
  Coordinate xeast;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, converter.referenceOrigin()), xeast, COORD_SYS_XEAST));
  expectNear(Vec3(), xeast.position(), 1e-6);
  // On the polar axis, 25 m above the ellipsoid means z = b + 25, so the same tangent-plane zero
  // is reached from ECEF without going through LLA.
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(0, 0, WGS_B + 25.0)), xeast, COORD_SYS_XEAST));
  expectNear(Vec3(), xeast.position(), 1e-6);
}

TEST(CoordinateConverterTest, EcefOnPolarAxis)
{
  struct Case
  {
    Vec3 ecef;
    Vec3 lla;
  };
  // On the axis longitude is undefined and reported as 0, latitude takes the sign of z, and
  // altitude is |z| - b. The Earth's centre counts as north, with altitude -b.
  const Case cases[] = {
    {Vec3(0, 0, 7000000), Vec3(HALF_PI, 0, 7000000 - WGS_B)},
    {Vec3(0, 0, -7000000), Vec3(-HALF_PI, 0, 7000000 - WGS_B)},
    {Vec3(0, 0, 0), Vec3(HALF_PI, 0, -WGS_B)},
  };
  for (const Case& c : cases)
  {
    // Seeded with nines so that an expected zero longitude has to be written by the call.
    Vec3 lla(9, 9, 9);
    EXPECT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(c.ecef, lla));
    EXPECT_EQ(c.lla, lla);
  }
}

TEST(CoordinateConverterTest, EcefOnYAxisTakesQuarterLongitude)
{
  Vec3 lla;
  // With x = 0 the quotient y / x does not exist, yet the longitude has to be exactly a quarter
  // turn, its sign taken from y. The point lies deep inside the ellipsoid and still has to survive
  // the way back to ECEF.
  ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(Vec3(0, 5000000, 1000), lla));
  EXPECT_EQ(HALF_PI, lla[1]);
  Vec3 ecef;
  CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
  expectNear(Vec3(0, 5000000, 1000), ecef, 5e-8);

  ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(Vec3(0, -5000000, -1000), lla));
  EXPECT_EQ(-HALF_PI, lla[1]);
  EXPECT_LT(lla[0], 0.0);
}

TEST(CoordinateConverterTest, EcefToGeodeticRefusesDegenerateAndNonFiniteInput)
{
  // In the equatorial plane at a / e^2 from the axis the closed form has Cn = 0.
  const double degenerate = WGS_A * WGS_E2;
  // The product is about 42697.67 m. Multiplying by a and dividing again has to give e^2 back to
  // the last bit, or the first row below might lie beside the degenerate point instead of on it.
  ASSERT_EQ(WGS_E2, degenerate / WGS_A);
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // The last row is finite, but the square of 1e300 exceeds the range of a double and becomes
  // infinite, so checking the inputs alone for finiteness would let it through.
  const Vec3 refused[] = {
    Vec3(degenerate, 0, 0), Vec3(nan, 0, 0), Vec3(0, nan, 1), Vec3(6378137, 0, inf), Vec3(-inf, 0, 0),
    Vec3(1e300, 1e300, 1e300),
  };
  for (const Vec3& ecef : refused)
  {
    // A refused call must leave its output alone, and the sevens make any partial write visible.
    Vec3 lla(7, 7, 7);
    EXPECT_EQ(1, CoordinateConverter::convertEcefToGeodeticPos(ecef, lla));
    EXPECT_EQ(Vec3(7, 7, 7), lla);
  }
  // Input and output being the same object is refused as well, although the position itself is an
  // ordinary one on the equator.
  Vec3 same(6378137, 0, 0);
  EXPECT_EQ(1, CoordinateConverter::convertEcefToGeodeticPos(same, same));
  EXPECT_EQ(Vec3(6378137, 0, 0), same);

  // The coordinate conversion reports the failure instead of a position of zeros.
  kelTest::NotifyCapture capture;
  // Seeded with a system and position that no successful conversion to LLA would leave behind, so
  // both must still be there after the refusal.
  Coordinate out(COORD_SYS_NED, Vec3(1, 2, 3));
  EXPECT_EQ(1, CoordinateConverter::convertEcefToGeodetic(Coordinate(COORD_SYS_ECEF, Vec3(degenerate, 0, 0)), out));
  expectRefusal(capture, "convertEcefToGeodetic, position has no geodetic solution: ");
  EXPECT_EQ(COORD_SYS_NED, out.coordinateSystem());
  EXPECT_EQ(Vec3(1, 2, 3), out.position());
}

TEST(CoordinateConverterTest, GeodeticToEcefToleratesNonFiniteInput)
{
  Vec3 ecef;
  // This function returns no status, so NaN in the result is how a caller learns of a bad
  // latitude.
  CoordinateConverter::convertGeodeticPosToEcef(Vec3(std::nan(""), 0, 0), ecef);
  EXPECT_TRUE(std::isnan(ecef[0]) && std::isnan(ecef[2]));
}

TEST(CoordinateConverterTest, GeodeticEcefRoundTripClosesOverAllAltitudes)
{
  // Altitudes from -500 m to 40000 km, denser near the surface. The single correction step
  // keeps latitude within 1e-12 rad up to 1000 km; higher up its error grows to a few
  // 1e-11 rad (below a millimetre on the ground). The altitude carries a bias of about
  // 1.2e-8 m because b and e^2 are not exactly consistent.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> latitude(-HALF_PI, HALF_PI);
  std::uniform_real_distribution<double> longitude(-PI, PI);
  // The altitude is exp(u) - 500 with u uniform, running from 1 - 500 = -499 m to 40000000 m. Half
  // of the draws fall below sqrt(40000500) - 500, about 5.8 km.
  std::uniform_real_distribution<double> logAltitude(0.0, std::log(40000500.0));
  double worstLowAngle = 0.0;
  double worstAngle = 0.0;
  double worstAltitude = 0.0;
  for (int i = 0; i < 20000; ++i)
  {
    const Vec3 lla(latitude(random), longitude(random), std::exp(logAltitude(random)) - 500.0);
    Vec3 ecef;
    Vec3 back;
    CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
    ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodeticPos(ecef, back));
    // Longitudes are compared through angleDifference because a value near PI may come back near
    // -PI: the same meridian, though plain subtraction would report almost a full turn.
    const double angle = std::max(std::fabs(back[0] - lla[0]), std::fabs(angleDifference(lla[1], back[1])));
    worstAngle = std::max(worstAngle, angle);
    if (lla[2] <= 1e6)
      worstLowAngle = std::max(worstLowAngle, angle);
    worstAltitude = std::max(worstAltitude, std::fabs(back[2] - lla[2]));
  }
  EXPECT_LT(worstLowAngle, 1e-12);
  EXPECT_LT(worstAngle, 4e-11);
  EXPECT_LT(worstAltitude, 1e-7);
  std::cout << "LLA->ECEF->LLA worst angle " << worstLowAngle << " rad up to 1000 km, " << worstAngle
            << " rad up to 40000 km; worst altitude " << worstAltitude << " m" << std::endl;
}

TEST(CoordinateConverterTest, GeodeticVelocityDueEastAtOriginIsEcefY)
{
  for (LocalLevelFrame frame : ALL_FRAMES)
  {
    Coordinate lla(COORD_SYS_LLA, Vec3(0, 0, 0), 3.0);
    // Geodetic velocity is held as east, north, up. At latitude and longitude 0, east is the ECEF
    // y axis, so (1, 0, 0) becomes (0, 1, 0) whichever frame is passed.
    lla.setVelocity(1, 0, 0);
    Coordinate ecef;
    ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(lla, ecef, frame));
    EXPECT_EQ(COORD_SYS_ECEF, ecef.coordinateSystem());
    EXPECT_EQ(3.0, ecef.elapsedEciTime());
    EXPECT_EQ(Vec3(6378137, 0, 0), ecef.position());
    EXPECT_EQ(Vec3(0, 1, 0), ecef.velocity()) << frame;
    // Parts that were never set must stay absent and not appear as zero vectors marked as present.
    EXPECT_FALSE(ecef.hasOrientation() || ecef.hasAcceleration());
  }
}

TEST(CoordinateConverterTest, EcefVectorsToEastNorthUpDoNotDependOnFrame)
{
  const Vec3 lla(0.6, -1.9, 1200.0);
  const Vec3 ecefVelocity(120.0, -35.5, 80.25);
  Vec3 ned;
  // The NED result is the yardstick, and the other frames must match it bit for bit: the frame has
  // no influence on velocity or acceleration.
  CoordinateConverter::convertEcefToGeodeticVel(lla, ecefVelocity, ned, LOCAL_LEVEL_FRAME_NED);
  for (LocalLevelFrame frame : ALL_FRAMES)
  {
    Vec3 velocity;
    CoordinateConverter::convertEcefToGeodeticVel(lla, ecefVelocity, velocity, frame);
    EXPECT_EQ(ned, velocity) << frame;
    Vec3 acceleration;
    // The velocity vector is fed in as an acceleration on purpose. Equal output means that this
    // conversion is a pure rotation too, with no added term for the Earth's motion.
    CoordinateConverter::convertEcefToGeodeticAccel(lla, ecefVelocity, acceleration, frame);
    EXPECT_EQ(ned, acceleration) << frame;
  }
  // The east, north, up components go back to the same ECEF vector.
  Coordinate local(COORD_SYS_LLA, lla);
  local.setVelocity(ned);
  Coordinate ecef;
  ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(local, ecef));
  expectNear(ecefVelocity, ecef.velocity(), 1e-12);
}

TEST(CoordinateConverterTest, GeodeticOrientationAgainstLocalLevel)
{
  // Level and pointing north at (0, 0): the body x axis is the ECEF z axis.
  Vec3 ecefOrientation;
  // The component of the body x axis along the reference z axis is -sin(pitch). For it to be +1
  // the pitch has to be -HALF_PI, with yaw and roll zero.
  CoordinateConverter::convertGeodeticOriToEcef(Vec3(), Vec3(), ecefOrientation);
  EXPECT_EQ(0.0, ecefOrientation[0]);
  EXPECT_EQ(-HALF_PI, ecefOrientation[1]);
  EXPECT_EQ(0.0, ecefOrientation[2]);

  for (LocalLevelFrame frame : ALL_FRAMES)
  {
    const Coordinate lla = movingLla(Vec3(0.7, 2.1, 5000.0));
    Coordinate ecef;
    Coordinate back;
    // Both directions need the same frame, because the orientation angles are measured against it.
    ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(lla, ecef, frame));
    ASSERT_EQ(0, CoordinateConverter::convertEcefToGeodetic(ecef, back, frame));
    EXPECT_EQ(7.5, back.elapsedEciTime());
    expectNear(lla.position(), back.position(), 5e-8);
    expectNear(lla.orientation(), back.orientation(), 1e-12);
    expectNear(lla.velocity(), back.velocity(), 1e-12);
    expectNear(lla.acceleration(), back.acceleration(), 1e-12);

    Vec3 direct;
    CoordinateConverter::convertGeodeticOriToEcef(lla.position(), lla.orientation(), direct, frame);
    EXPECT_EQ(ecef.orientation(), direct);
    // The recomputed position is passed, not the original one. The two may differ by up to 5e-8,
    // which would be enough to break the exact comparison with the orientation found by the full
    // conversion.
    CoordinateConverter::convertEcefToGeodeticOri(back.position(), ecef.orientation(), direct, frame);
    EXPECT_EQ(back.orientation(), direct);
  }
}

// Given the local level as a matrix, the conversion gives exactly what it gives from the position, also
// where the body points straight up or down (yaw and roll then one turn) or within the vertical's margin.
TEST(CoordinateConverterTest, GeodeticOrientationAgainstAGivenLevelIsThatOfThePosition)
{
  const Vec3 positions[] = { Vec3(0.7, 2.1, 5000.0), Vec3(-HALF_PI, 0.0, 0.0), Vec3(-0.2, -3.0, 12.0) };
  const Vec3 orientations[] = {
    Vec3(1.2, 0.3, -0.4), Vec3(5.9, -1.1, 3.0), Vec3(0.4, HALF_PI, 0.2), Vec3(2.0, -HALF_PI, -1.0),
    Vec3(0.4, HALF_PI - 1e-4, 0.2), Vec3(3.0, -HALF_PI + 1e-4, 2.5),
  };
  for (const Vec3& lla : positions)
  {
    double localToEarth[3][3];
    // The matrix depends on latitude and longitude only, so one serves all the orientations at a
    // position. It is built for NED, which must match the frame the position overload uses when
    // none is named.
    CoordinateConverter::setLocalToEarthMatrix(lla[0], lla[1], LOCAL_LEVEL_FRAME_NED, localToEarth);
    for (const Vec3& level : orientations)
    {
      Vec3 fromPosition;
      Vec3 fromMatrix;
      CoordinateConverter::convertGeodeticOriToEcef(lla, level, fromPosition);
      CoordinateConverter::convertGeodeticOriToEcef(localToEarth, level, fromMatrix);
      EXPECT_EQ(fromPosition, fromMatrix) << "latitude " << lla[0] << ", pitch " << level[1];
    }
  }
}

TEST(CoordinateConverterTest, CoordinateConversionsRefuseWrongSystemAndSameObject)
{
  // The frame is spelled out in calls through this pointer, since default arguments do not carry
  // over to function pointers.
  struct Case
  {
    int (*convert)(const Coordinate&, Coordinate&, LocalLevelFrame);
    CoordinateSystem wrong;
    CoordinateSystem right;
    const char* message;
  };
  const Case cases[] = {
    {&CoordinateConverter::convertGeodeticToEcef, COORD_SYS_ECEF, COORD_SYS_LLA,
     "convertGeodeticToEcef, invalid coordinate system: "},
    {&CoordinateConverter::convertEcefToGeodetic, COORD_SYS_LLA, COORD_SYS_ECEF,
     "convertEcefToGeodetic, invalid coordinate system: "},
  };
  for (const Case& c : cases)
  {
    Coordinate out(COORD_SYS_NWU, Vec3(1, 2, 3));
    {
      kelTest::NotifyCapture capture;
      EXPECT_EQ(1, c.convert(Coordinate(c.wrong, Vec3(6378137, 0, 0)), out, LOCAL_LEVEL_FRAME_NED));
      expectRefusal(capture, c.message);
    }
    EXPECT_EQ(COORD_SYS_NWU, out.coordinateSystem());
    EXPECT_EQ(Vec3(1, 2, 3), out.position());

    // The system is right this time, so the refusal can only come from input and output being one
    // object. Unlike the wrong system it is silent, and the return value is its only sign.
    kelTest::NotifyCapture capture;
    Coordinate same(c.right, Vec3(6378137, 0, 0));
    EXPECT_EQ(1, c.convert(same, same, LOCAL_LEVEL_FRAME_NED));
    EXPECT_EQ(c.right, same.coordinateSystem());
    EXPECT_TRUE(capture.messages().empty());
  }
}

TEST(CoordinateConverterTest, AxisPermutationsOfVectors)
{
  struct Case
  {
    void (*swap)(const Vec3&, Vec3&);
    Vec3 expected;
  };
  // From (1, 2, 3), ENU to NWU takes north = 2, west = -east = -1, up = 3. The two swaps exchange
  // or negate components so that applying one twice restores the input; the two converts are each
  // other's inverse instead.
  const Case cases[] = {
    {&CoordinateConverter::swapNedEnu, Vec3(2, 1, -3)},
    {&CoordinateConverter::swapNedNwu, Vec3(1, -2, -3)},
    {&CoordinateConverter::convertEnuToNwu, Vec3(2, -1, 3)},
    {&CoordinateConverter::convertNwuToEnu, Vec3(-2, 1, 3)},
  };
  for (const Case& c : cases)
  {
    Vec3 v(1, 2, 3);
    // Input and output are the same vector, so components must be read before they are
    // overwritten. Otherwise the first swap would give (2, 2, -3).
    c.swap(v, v);
    EXPECT_EQ(c.expected, v);
  }
}

TEST(CoordinateConverterTest, CopyConvertsLikeTheOriginal)
{
  CoordinateConverter converter;
  converter.setReferenceOrigin(0.5, 0.6, 100.0);
  // Origin and offsets are both set before copying, so state lost by the copy constructor or the
  // assignment would show as a difference in one of the targets below. Equality is exact because
  // equal state must give equal arithmetic.
  converter.setTangentPlaneOffsets(10.0, 20.0, 0.3);
  const CoordinateConverter copy(converter);
  CoordinateConverter assigned;
  assigned = converter;
  const Coordinate lla = movingLla(Vec3(0.5001, 0.6002, 300.0));
  for (CoordinateSystem target : {COORD_SYS_NED, COORD_SYS_XEAST, COORD_SYS_GTP})
  {
    Coordinate a;
    Coordinate b;
    Coordinate c;
    ASSERT_EQ(0, converter.convert(lla, a, target));
    ASSERT_EQ(0, copy.convert(lla, b, target));
    ASSERT_EQ(0, assigned.convert(lla, c, target));
    EXPECT_EQ(a.position(), b.position());
    EXPECT_EQ(a.position(), c.position());
    EXPECT_EQ(a.orientation(), c.orientation());
  }
}
