/*
 * Checks with GoogleTest the conversions to and from local frames: the flat NED, ENU and NWU
 * frames, the tangent plane XEAST, and GTP, which is XEAST shifted and turned. The flat and XEAST
 * conversions from global systems need a reference origin, which converterAt sets, while axis
 * swaps and the step between XEAST and GTP work without one. Results are compared with fixed
 * digits, with a second route to the same frame, or with the input after a round trip. Refusals
 * must return 1, report the step that failed and leave the output as it was.
 */
#include "core/geodesy/CoordinateConverter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/geodesy/test/GeodesyTestSupport.h"
#include "core/time/Angle.h"

using namespace kelCore;
using kelTest::expectDigits;
using kelTest::expectNear;
using kelTest::expectRefusal;

namespace
{

// Angles are in radians and the altitude in metres. The tangent plane offsets stay at their
// defaults, so tests that need a shifted or turned GTP set them on their own.
CoordinateConverter converterAt(double lat, double lon, double alt)
{
  CoordinateConverter converter;
  converter.setReferenceOrigin(lat, lon, alt);
  return converter;
}

}

TEST(CoordinateConverterLocalFramesTest, GeodeticToFlatFramesNearEquatorOrigin)
{
  const CoordinateConverter converter = converterAt(0, 0, 0);
  // Near latitude 0 the digits can be checked by hand: 0.001 rad * 6335439 m, the radius along the
  // meridian, gives 6335.439 north, and 0.002 rad * 6378137 m gives 12756.274 east.
  Coordinate lla(COORD_SYS_LLA, Vec3(0.001, 0.002, 10.0), Vec3(0.3, 0.2, 0.1), 4.0);
  // In LLA a velocity is given as east, north, up, so (1, 2, 3) becomes (2, 1, -3) in NED.
  lla.setVelocity(1, 2, 3);
  // The acceleration is the negated velocity, so one expected vector per frame serves for both:
  // the same axis mapping has to yield -c.velocity.
  lla.setAcceleration(-1, -2, -3);
  struct Case
  {
    CoordinateSystem target;
    const char* x;
    const char* y;
    const char* z;
    Vec3 velocity;
  };
  const Case cases[] = {
    {COORD_SYS_NED, "6335.439", "12756.274", "-10.000", Vec3(2, 1, -3)},
    {COORD_SYS_ENU, "12756.274", "6335.439", "10.000", Vec3(1, 2, 3)},
    {COORD_SYS_NWU, "6335.439", "-12756.274", "10.000", Vec3(2, -1, 3)},
  };
  for (const Case& c : cases)
  {
    Coordinate flat;
    ASSERT_EQ(0, converter.convert(lla, flat, c.target));
    EXPECT_EQ(c.target, flat.coordinateSystem());
    expectDigits(c.x, c.y, c.z, flat.position(), 3);
    EXPECT_EQ(c.velocity, flat.velocity());
    EXPECT_EQ(-c.velocity, flat.acceleration());
    // Orientation is carried over unchanged whichever flat frame is the target, so it is compared
    // exactly.
    EXPECT_EQ(lla.orientation(), flat.orientation());
    EXPECT_EQ(4.0, flat.elapsedEciTime());

    Coordinate back;
    ASSERT_EQ(0, converter.convert(flat, back, COORD_SYS_LLA));
    expectNear(lla.position(), back.position(), 1e-15);
    // Velocity and acceleration only change axis order and sign, which loses no digits. The
    // position is scaled by the radii and back, so it gets a tolerance.
    EXPECT_EQ(lla.velocity(), back.velocity());
    EXPECT_EQ(lla.acceleration(), back.acceleration());
    EXPECT_EQ(lla.orientation(), back.orientation());
  }
}

TEST(CoordinateConverterLocalFramesTest, FlatOffsetsAcrossTheAntimeridianStayShort)
{
  // The origin is at 179 degrees east and the point at 179 degrees west. The short way is 2
  // degrees east, about 222.6 km, and a plain difference of longitudes would give 358 degrees
  // west.
  const CoordinateConverter converter = converterAt(0, 179 * DEG2RAD, 0);
  Coordinate enu;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, Vec3(0, -179 * DEG2RAD, 0)), enu, COORD_SYS_ENU));
  EXPECT_NEAR(converter.lonRadius() * 2 * DEG2RAD, enu.position()[0], 1e-6);
  EXPECT_GT(enu.position()[0], 0.0);

  // Going back the longitude is not wrapped: it lies beyond +pi.
  Coordinate lla;
  ASSERT_EQ(0, converter.convert(enu, lla, COORD_SYS_LLA));
  // 179 + 2 gives 181 degrees and not -179. Code that needs a longitude within -pi to pi has to
  // wrap it itself.
  EXPECT_NEAR(181 * DEG2RAD, lla.position()[1], 1e-12);
}

TEST(CoordinateConverterLocalFramesTest, FlatFramesThroughEcef)
{
  const CoordinateConverter converter = converterAt(0.7, -1.2, 150.0);
  const Coordinate lla(COORD_SYS_LLA, Vec3(0.7003, -1.1996, 900.0), Vec3(1.0, 0.1, 0.2), Vec3(3, 4, 5), 2.0);
  Coordinate ecef;
  // The same point in ECEF is the input of the second route. This static conversion does not
  // depend on the origin.
  ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(lla, ecef));
  Coordinate fromLla;
  Coordinate fromEcef;
  ASSERT_EQ(0, converter.convert(lla, fromLla, COORD_SYS_NWU));
  ASSERT_EQ(0, converter.convert(ecef, fromEcef, COORD_SYS_NWU));
  // Coming from LLA or from ECEF must lead to the same flat point. A difference would mean that
  // the result depends on the system the caller starts from.
  expectNear(fromLla.position(), fromEcef.position(), 1e-7);
  expectNear(fromLla.velocity(), fromEcef.velocity(), 1e-12);
  expectNear(fromLla.orientation(), fromEcef.orientation(), 1e-12);

  Coordinate backToEcef;
  ASSERT_EQ(0, converter.convert(fromLla, backToEcef, COORD_SYS_ECEF));
  expectNear(ecef.position(), backToEcef.position(), 1e-7);
  expectNear(ecef.velocity(), backToEcef.velocity(), 1e-12);
}

TEST(CoordinateConverterLocalFramesTest, OriginNearPoleRefusesOnlyFlatFrames)
{
  // The origin is 1e-7 rad, about 0.64 m, from the pole. The circle of latitude through it is
  // equally small, so 10 m east would mean more than 15 rad of longitude. That is why the flat
  // frames are refused here.
  const CoordinateConverter converter = converterAt(HALF_PI - 1e-7, 0.2, 0);
  struct Case
  {
    CoordinateSystem from;
    Vec3 position;
    CoordinateSystem to;
    const char* message;
  };
  // The last row ends in XEAST, which does work at the pole. It is refused all the same because
  // its first step leaves a flat frame.
  const Case refused[] = {
    {COORD_SYS_LLA, Vec3(1.5, 0.2, 0), COORD_SYS_NED, "convertGeodeticToFlat, degenerate reference origin at/near pole: "},
    {COORD_SYS_NWU, Vec3(10, 10, 0), COORD_SYS_LLA, "convertFlatToGeodetic, degenerate reference origin at/near pole: "},
    {COORD_SYS_ECEF, Vec3(0, 0, 6356752), COORD_SYS_ENU, "convertEcefToFlat, degenerate reference origin at/near pole: "},
    {COORD_SYS_ENU, Vec3(10, 10, 0), COORD_SYS_ECEF, "convertFlatToEcef, degenerate reference origin at/near pole: "},
    {COORD_SYS_NED, Vec3(10, 10, 0), COORD_SYS_XEAST, "convertFlatToEcef, degenerate reference origin at/near pole: "},
  };
  for (const Case& c : refused)
  {
    kelTest::NotifyCapture capture;
    Coordinate out;
    EXPECT_EQ(1, converter.convert(Coordinate(c.from, c.position), out, c.to));
    expectRefusal(capture, c.message);
    // A default Coordinate has the system COORD_SYS_NONE, so finding it here shows that the
    // refused call wrote no system.
    EXPECT_EQ(COORD_SYS_NONE, out.coordinateSystem());
  }

  // The tangent plane works at the pole: the pole itself is a few centimetres from its zero.
  Coordinate xeast;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, Vec3(HALF_PI, 0, 0)), xeast, COORD_SYS_XEAST));
  // 1e-7 rad times a radius of about 6.4e6 m is about 0.64 m, hence the limit of 1 m.
  EXPECT_LT(std::hypot(xeast.position()[0], xeast.position()[1]), 1.0);
  Coordinate gtp;
  EXPECT_EQ(0, converter.convert(xeast, gtp, COORD_SYS_GTP));
  Coordinate lla;
  ASSERT_EQ(0, converter.convert(gtp, lla, COORD_SYS_LLA));
  // Just the latitude is compared, since at the pole a longitude has no definite value.
  EXPECT_NEAR(HALF_PI, lla.position()[0], 1e-12);
}

TEST(CoordinateConverterLocalFramesTest, ConversionsWithoutOriginAreRefused)
{
  const CoordinateConverter converter;
  struct Case
  {
    CoordinateSystem from;
    CoordinateSystem to;
    const char* message;
  };
  // The message names the step that needs the origin, not the pair asked for. ECI to GTP passes
  // ECEF first and fails in convertEcefToXEast, and GTP to NED fails in convertXEastToEcef on its
  // way through ECEF.
  const Case cases[] = {
    {COORD_SYS_LLA, COORD_SYS_NED, "convertGeodeticToFlat, reference origin not set: "},
    {COORD_SYS_ENU, COORD_SYS_LLA, "convertFlatToGeodetic, reference origin not set: "},
    {COORD_SYS_ECEF, COORD_SYS_NWU, "convertEcefToFlat, reference origin not set: "},
    {COORD_SYS_NED, COORD_SYS_ECEF, "convertFlatToEcef, reference origin not set: "},
    {COORD_SYS_ECEF, COORD_SYS_XEAST, "convertEcefToXEast, reference origin not set: "},
    {COORD_SYS_XEAST, COORD_SYS_ECEF, "convertXEastToEcef, reference origin not set: "},
    {COORD_SYS_LLA, COORD_SYS_XEAST, "convertGeodeticToXEast, reference origin not set: "},
    {COORD_SYS_XEAST, COORD_SYS_LLA, "convertXEastToGeodetic, reference origin not set: "},
    {COORD_SYS_ECI, COORD_SYS_GTP, "convertEcefToXEast, reference origin not set: "},
    {COORD_SYS_GTP, COORD_SYS_NED, "convertXEastToEcef, reference origin not set: "},
  };
  for (const Case& c : cases)
  {
    kelTest::NotifyCapture capture;
    Coordinate out(COORD_SYS_ENU, Vec3(1, 2, 3));
    // One position serves for each source system, though 6378137 makes no sense as a latitude. The
    // refusal depends on the absent origin and not on the point.
    EXPECT_EQ(1, converter.convert(Coordinate(c.from, Vec3(6378137, 0, 0)), out, c.to)) << c.message;
    expectRefusal(capture, c.message);
    EXPECT_EQ(COORD_SYS_ENU, out.coordinateSystem());
    EXPECT_EQ(Vec3(1, 2, 3), out.position());
  }
}

TEST(CoordinateConverterLocalFramesTest, TangentPlaneTouchesEllipsoidAtOrigin)
{
  const CoordinateConverter converter = converterAt(0.8, 2.5, 320.0);
  Coordinate xeast;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, converter.referenceOrigin()), xeast, COORD_SYS_XEAST));
  // The zero of the plane lies at the altitude of the origin: a point at the same 320 m comes out
  // with z near 0, not 320.
  expectNear(Vec3(), xeast.position(), 1e-3);

  // 1000 m north along the meridian at the origin altitude stays in the plane's y-z plane and drops below it.
  const double north = 1000.0 / (converter.latRadius() + 320.0);
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, Vec3(0.8 + north, 2.5, 320.0)), xeast, COORD_SYS_XEAST));
  EXPECT_NEAR(0.0, xeast.position()[0], 1e-6);
  EXPECT_NEAR(1000.0, xeast.position()[1], 0.01);
  // The earth curves away from the plane by about d * d / (2 R), here 1000 * 1000 / (2 * 6.37e6),
  // or 8 cm.
  EXPECT_LT(xeast.position()[2], 0.0);
}

TEST(CoordinateConverterLocalFramesTest, TangentPlaneOrientationAndVectors)
{
  const CoordinateConverter converter = converterAt(-0.4, 0.9, 0.0);
  // At the origin an orientation against north-east-down is the same in LLA and XEAST,
  // whether the conversion copies it (from LLA) or turns it through ECEF.
  const Coordinate lla(COORD_SYS_LLA, converter.referenceOrigin(), Vec3(2.0, 0.3, -0.5), Vec3(5, 6, 7), 1.0);
  Coordinate ecef;
  ASSERT_EQ(0, CoordinateConverter::convertGeodeticToEcef(lla, ecef));
  Coordinate fromLla;
  Coordinate fromEcef;
  ASSERT_EQ(0, converter.convert(lla, fromLla, COORD_SYS_XEAST));
  ASSERT_EQ(0, converter.convert(ecef, fromEcef, COORD_SYS_XEAST));
  // Exact, as this route copies the orientation. The route through ECEF computes it with rotations
  // and so needs the tolerance of the next check.
  EXPECT_EQ(lla.orientation(), fromLla.orientation());
  expectNear(lla.orientation(), fromEcef.orientation(), 1e-12);
  // XEAST axes at the origin are east, north, up: the LLA velocity comes out as it went in.
  expectNear(Vec3(5, 6, 7), fromLla.velocity(), 1e-12);
  expectNear(Vec3(5, 6, 7), fromEcef.velocity(), 1e-12);

  Coordinate back;
  ASSERT_EQ(0, converter.convert(fromEcef, back, COORD_SYS_ECEF));
  expectNear(ecef.position(), back.position(), 1e-8);
  expectNear(ecef.orientation(), back.orientation(), 1e-12);
  ASSERT_EQ(0, converter.convert(fromLla, back, COORD_SYS_LLA));
  EXPECT_EQ(lla.orientation(), back.orientation());
  expectNear(lla.position(), back.position(), 1e-7);
}

TEST(CoordinateConverterLocalFramesTest, GenericTangentPlaneShiftsAndTurns)
{
  CoordinateConverter converter;
  // The point is first shifted by (100, 0) and then turned by a quarter: (100, 50, 7) becomes (0,
  // 50, 7) and then (-50, 0, 7). No reference origin is needed, as both frames lie in the same
  // plane.
  converter.setTangentPlaneOffsets(100.0, 0.0, HALF_PI);
  Coordinate xeast(COORD_SYS_XEAST, Vec3(100, 50, 7), Vec3(0.1, 0.2, 0.3), 9.0);
  xeast.setVelocity(1, 2, 3);
  xeast.setAcceleration(-4, 5, 6);

  Coordinate gtp;
  ASSERT_EQ(0, converter.convert(xeast, gtp, COORD_SYS_GTP));
  EXPECT_EQ(COORD_SYS_GTP, gtp.coordinateSystem());
  expectNear(Vec3(-50, 0, 7), gtp.position(), 1e-12);
  // The turn is taken off the first angle, 0.1 - 1.5708 = -1.4708, and a full turn is added to
  // bring it back above zero, about 4.8124. The other two angles do not depend on a turn about z.
  EXPECT_EQ(0.1 - HALF_PI + TWO_PI, gtp.orientation()[0]);
  EXPECT_EQ(0.2, gtp.orientation()[1]);
  // Velocity and acceleration are turned but not shifted: (x, y) becomes (-y, x), so (1, 2, 3)
  // gives (-2, 1, 3) and (-4, 5, 6) gives (-5, -4, 6).
  expectNear(Vec3(-2, 1, 3), gtp.velocity(), 1e-15);
  expectNear(Vec3(-5, -4, 6), gtp.acceleration(), 1e-15);
  EXPECT_EQ(9.0, gtp.elapsedEciTime());

  Coordinate back;
  ASSERT_EQ(0, converter.convert(gtp, back, COORD_SYS_XEAST));
  EXPECT_EQ(COORD_SYS_XEAST, back.coordinateSystem());
  expectNear(Vec3(100, 50, 7), back.position(), 1e-12);
  EXPECT_NEAR(0.1, back.orientation()[0], 1e-15);
  expectNear(xeast.velocity(), back.velocity(), 1e-15);
  expectNear(xeast.acceleration(), back.acceleration(), 1e-15);

  // Changing only the rotation keeps the offsets.
  converter.setTangentPlaneRotation(0.0);
  ASSERT_EQ(0, converter.convert(xeast, gtp, COORD_SYS_GTP));
  // Without a turn just the shift by 100 remains, so the result is exact and x is 0.
  EXPECT_EQ(Vec3(0, 50, 7), gtp.position());
  EXPECT_EQ(0.1, gtp.orientation()[0]);
}

TEST(CoordinateConverterLocalFramesTest, WholeCoordinateAxisSwaps)
{
  struct Case
  {
    int (*swap)(const Coordinate&, Coordinate&);
    CoordinateSystem from;
    CoordinateSystem to;
    Vec3 position;
    const char* message;
  };
  // swapNedEnu serves both directions since exchanging x and y and negating z undoes itself. ENU
  // to NWU is a quarter turn, (1, 2, 3) to (2, -1, 3), and doing it twice gives (-1, -2, 3), so
  // its way back is a function of its own.
  const Case cases[] = {
    {&CoordinateConverter::swapNedEnu, COORD_SYS_ENU, COORD_SYS_NED, Vec3(2, 1, -3), "swapNedEnu, invalid coordinate system: "},
    {&CoordinateConverter::swapNedEnu, COORD_SYS_NED, COORD_SYS_ENU, Vec3(2, 1, -3), "swapNedEnu, invalid coordinate system: "},
    {&CoordinateConverter::swapNedNwu, COORD_SYS_NWU, COORD_SYS_NED, Vec3(1, -2, -3), "swapNedNwu, invalid coordinate system: "},
    {&CoordinateConverter::convertEnuToNwu, COORD_SYS_ENU, COORD_SYS_NWU, Vec3(2, -1, 3), "convertEnuToNwu, invalid coordinate system: "},
    {&CoordinateConverter::convertNwuToEnu, COORD_SYS_NWU, COORD_SYS_ENU, Vec3(-2, 1, 3), "convertNwuToEnu, invalid coordinate system: "},
  };
  for (const Case& c : cases)
  {
    // Position and velocity hold the same numbers, so one expected vector checks that both get the
    // same axis change.
    const Coordinate input(c.from, Vec3(1, 2, 3), Vec3(0.5, 0.6, 0.7), Vec3(1, 2, 3), 6.0);
    Coordinate out;
    ASSERT_EQ(0, c.swap(input, out));
    EXPECT_EQ(c.to, out.coordinateSystem());
    EXPECT_EQ(c.position, out.position());
    EXPECT_EQ(c.position, out.velocity());
    EXPECT_EQ(Vec3(0.5, 0.6, 0.7), out.orientation());
    EXPECT_FALSE(out.hasAcceleration());
    EXPECT_EQ(6.0, out.elapsedEciTime());

    kelTest::NotifyCapture capture;
    Coordinate untouched(COORD_SYS_ECEF, Vec3(9, 9, 9));
    // None of these functions takes LLA, so this one input is the wrong system for each row.
    EXPECT_EQ(1, c.swap(Coordinate(COORD_SYS_LLA, Vec3(1, 2, 3)), untouched));
    expectRefusal(capture, c.message);
    EXPECT_EQ(Vec3(9, 9, 9), untouched.position());
    // Drops the message of the refusal above, so that the last check sees just what the next call
    // reports.
    capture.clear();
    // This object is in ECEF, also a wrong system, yet no message appears: the test for one object
    // as input and output comes before the test of the system.
    EXPECT_EQ(1, c.swap(untouched, untouched));
    EXPECT_TRUE(capture.messages().empty());
  }
}
