/*
 * Checks with GoogleTest how CoordinateConverter::convert and the static ECEF/ECI pair carry
 * position, orientation, velocity, acceleration and elapsed time from one coordinate system to
 * another. The calls return 0 on success and 1 on refusal, and the elapsed time in the input sets
 * the angle between the earth-fixed and the inertial frame. Tests of copies and refusals prefill
 * the output with staleOutput and compare it through expectSameCoordinate, so a part left behind
 * or an unwanted write shows up. A NotifyCapture that is alive during the call collects messages,
 * which tells a silent refusal from a reported one.
 */
#include "core/geodesy/CoordinateConverter.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/geodesy/test/GeodesyTestSupport.h"
#include "core/time/Angle.h"

using namespace kelCore;
using kelTest::expectDigits;
using kelTest::expectNear;
using kelTest::expectRefusal;
using kelTest::fixedDigits;

namespace
{

// Equality is exact, so this suits copies and untouched outputs, not computed results. The has
// flags are compared as well as the vectors because an absent part reads as a zero vector, which a
// part set to zero would match.
void expectSameCoordinate(const Coordinate& expected, const Coordinate& actual)
{
  EXPECT_EQ(expected.coordinateSystem(), actual.coordinateSystem());
  EXPECT_EQ(expected.position(), actual.position());
  EXPECT_EQ(expected.velocity(), actual.velocity());
  EXPECT_EQ(expected.orientation(), actual.orientation());
  EXPECT_EQ(expected.acceleration(), actual.acceleration());
  EXPECT_EQ(expected.elapsedEciTime(), actual.elapsedEciTime());
  EXPECT_EQ(expected.hasVelocity(), actual.hasVelocity());
  EXPECT_EQ(expected.hasOrientation(), actual.hasOrientation());
  EXPECT_EQ(expected.hasAcceleration(), actual.hasAcceleration());
}

/// An output that already holds every part, to show what a conversion leaves behind.
Coordinate staleOutput()
{
  // The arguments after the position are orientation, velocity, acceleration and elapsed time. The
  // values are nonzero, so a part that a conversion fails to clear differs from the zero vector of
  // an absent part.
  return Coordinate(COORD_SYS_NWU, Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3), Vec3(4, 5, 6), Vec3(7, 8, 9), 99.0);
}

}

TEST(CoordinateConverterConvertTest, EcefToEciTurnsWithElapsedTime)
{
  const CoordinateConverter converter;
  Coordinate eci;
  // At elapsed time 0 the two frames agree, so the point comes through exactly and no tolerance is
  // needed.
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(6378137, 0, 0), 0.0), eci, COORD_SYS_ECI));
  EXPECT_EQ(Vec3(6378137, 0, 0), eci.position());

  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(6378137, 0, 0), 21600.0), eci, COORD_SYS_ECI));
  EXPECT_EQ(COORD_SYS_ECI, eci.coordinateSystem());
  EXPECT_EQ(21600.0, eci.elapsedEciTime());
  // In 21600 s the earth turns 1.575097 rad, 0.0043 rad more than a quarter turn, so x is already
  // negative: 6378137 * cos(1.575097) is about -27429.38.
  expectDigits("-27429.380", "6378078.019", "0.000", eci.position(), 3);
  // The angle to 13 decimals is a far finer check than the millimetres above, which resolve about
  // 1.6e-10 rad at this radius. Divided by 21600 s it gives a turn rate of 7.2921151467e-5 rad/s.
  EXPECT_EQ("1.5750968716872", fixedDigits(std::atan2(eci.position()[1], eci.position()[0]), 13));

  Coordinate ecef;
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECI, Vec3(6378137, 0, 0), 3600.0), ecef, COORD_SYS_ECEF));
  EXPECT_EQ(COORD_SYS_ECEF, ecef.coordinateSystem());
  // The opposite direction turns by the negative angle: after 3600 s the earth has moved 0.2625
  // rad east under a point fixed in space, so the point lies to the west and y is negative.
  expectDigits("6159622.458", "-1655198.708", "0.000", ecef.position(), 3);
}

TEST(CoordinateConverterConvertTest, PointAtRestOnEarthMovesInInertialFrame)
{
  Coordinate ecef(COORD_SYS_ECEF, Vec3(6378137, 0, 0), 0.0);
  // Setting a zero velocity marks the velocity as present. At rest is a known state, unlike having
  // no velocity at all.
  ecef.setVelocity(0, 0, 0);
  Coordinate eci;
  ASSERT_EQ(0, CoordinateConverter::convertEcefToEci(ecef, eci));
  EXPECT_EQ(0.0, eci.velocity()[0]);
  // This is w x r for a point on the x axis: 7.2921151467e-5 rad/s * 6378137 m gives 465.101 m/s
  // along +y, toward the east.
  EXPECT_EQ("465.101094254277", fixedDigits(eci.velocity()[1], 12));
  EXPECT_EQ(0.0, eci.velocity()[2]);
  // The input carries no acceleration, so none may be made up from the velocity and the turn.
  EXPECT_FALSE(eci.hasAcceleration());
}

// A round trip cannot show an error that both directions share, such as a turn of the wrong sign,
// because it cancels out. The tests with fixed digits and closed forms cover that. The 3.7 days
// give about 3.71 turns, so the angle runs well past 2 pi.
TEST(CoordinateConverterConvertTest, EcefEciRoundTripKeepsEveryPart)
{
  const Coordinate ecef(COORD_SYS_ECEF, Vec3(4e6, -3e6, 3.5e6), Vec3(1.2, -0.4, 2.0), Vec3(120, 340, -56),
                        Vec3(0.3, -0.7, 1.1), 86400.0 * 3.7);
  Coordinate eci;
  Coordinate back;
  ASSERT_EQ(0, CoordinateConverter::convertEcefToEci(ecef, eci));
  // The way back takes its angle from the elapsed time that the first conversion stored in eci. If
  // that time were lost, the turn would not be undone.
  ASSERT_EQ(0, CoordinateConverter::convertEciToEcef(eci, back));
  expectNear(ecef.position(), back.position(), 1e-8);
  expectNear(ecef.velocity(), back.velocity(), 1e-11);
  expectNear(ecef.acceleration(), back.acceleration(), 1e-13);
  expectNear(ecef.orientation(), back.orientation(), 1e-12);
  EXPECT_EQ(ecef.elapsedEciTime(), back.elapsedEciTime());
}

// The acceleration of a point on the equator against the closed form of a frame turning at w about z:
// a_inertial = a_earth + 2 w x v_earth + w x (w x r), where v_earth = v_inertial - w x r, the frames agreeing at
// elapsed time 0 and the inertial one turned by w t after it. WGS 84 gives w = 7.292115e-5 rad/s; the older figure
// of the earth's turn, 2e-8 apart, moves each term by well under 1e-8 m/s^2, and a term of the wrong sign by more
// than 0.01 m/s^2.
TEST(CoordinateConverterConvertTest, InertialAccelerationsAreTheRotatingFramesClosedForm)
{
  // With these figures w * w * r is about 0.0339 m/s^2 and 2 * w * v about 0.0146 m/s^2. Going
  // east over the earth therefore gives about -0.0485, and going east in space about -0.0193.
  const double w = 7.292115e-5;
  const double r = 6378137.0;
  const double v = 100.0;
  // By this time the frames are w * t = 1.575 rad apart, so the expected vector has to be turned
  // by that angle as well.
  const double quarterDay = 21600.0;
  const struct
  {
    const char* what;
    // The system of the input also selects the direction of the conversion in the loop below.
    CoordinateSystem from;
    Vec3 position;
    double elapsed;
    Vec3 velocity;
    // Expected in the frame converted to, not in the one named by from.
    Vec3 acceleration;
  } cases[] = {
    // At rest on the earth: the centripetal pull toward the axis.
    {"at rest on the earth", COORD_SYS_ECEF, Vec3(r, 0, 0), 0.0, Vec3(0, 0, 0), Vec3(-w * w * r, 0, 0)},
    {"at rest on the earth at 90 east", COORD_SYS_ECEF, Vec3(0, r, 0), 0.0, Vec3(0, 0, 0), Vec3(0, -w * w * r, 0)},
    {"at rest on the earth a quarter day on", COORD_SYS_ECEF, Vec3(r, 0, 0), quarterDay, Vec3(0, 0, 0),
      Vec3(-w * w * r * std::cos(w * quarterDay), -w * w * r * std::sin(w * quarterDay), 0)},
    // Going east or outward over the earth adds the Coriolis term 2 w x v.
    {"going east over the earth", COORD_SYS_ECEF, Vec3(r, 0, 0), 0.0, Vec3(0, v, 0),
      Vec3(-w * w * r - 2 * w * v, 0, 0)},
    {"going east over the earth at 90 east", COORD_SYS_ECEF, Vec3(0, r, 0), 0.0, Vec3(-v, 0, 0),
      Vec3(0, -w * w * r - 2 * w * v, 0)},
    {"climbing from the earth", COORD_SYS_ECEF, Vec3(r, 0, 0), 0.0, Vec3(v, 0, 0), Vec3(-w * w * r, 2 * w * v, 0)},
    // At rest in space the earth sees it circle west about the axis: -w^2 r again.
    {"at rest in space", COORD_SYS_ECI, Vec3(r, 0, 0), 0.0, Vec3(0, 0, 0), Vec3(-w * w * r, 0, 0)},
    {"at rest in space at 90 east", COORD_SYS_ECI, Vec3(0, r, 0), 0.0, Vec3(0, 0, 0), Vec3(0, -w * w * r, 0)},
    // Going east in space at v: 2 w v - w^2 r toward the point.
    {"going east in space", COORD_SYS_ECI, Vec3(r, 0, 0), 0.0, Vec3(0, v, 0), Vec3(2 * w * v - w * w * r, 0, 0)},
    {"climbing in space", COORD_SYS_ECI, Vec3(r, 0, 0), 0.0, Vec3(v, 0, 0), Vec3(-w * w * r, -2 * w * v, 0)},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.what);
    Coordinate input(each.from, each.position, each.elapsed);
    input.setVelocity(each.velocity);
    // A zero acceleration marks the part as present and leaves just the terms that the turning
    // frame adds, which is what the table lists.
    input.setAcceleration(0, 0, 0);
    Coordinate output;
    ASSERT_EQ(0, each.from == COORD_SYS_ECEF ? CoordinateConverter::convertEcefToEci(input, output)
                                             : CoordinateConverter::convertEciToEcef(input, output));
    ASSERT_TRUE(output.hasAcceleration());
    expectNear(each.acceleration, output.acceleration(), 1e-8);
  }
}

// The turning frame adds 2 w x v to an acceleration, so without a velocity the result cannot be
// worked out. The conversion still succeeds but drops the acceleration instead of giving a partial
// one.
TEST(CoordinateConverterConvertTest, InertialAccelerationNeedsVelocity)
{
  Coordinate eci(COORD_SYS_ECI, Vec3(7e6, 0, 0), 10.0);
  eci.setAcceleration(1, 2, 3);
  // The output starts with a velocity and an acceleration, so the checks below also prove that
  // both are cleared.
  Coordinate ecef = staleOutput();
  ASSERT_EQ(0, CoordinateConverter::convertEciToEcef(eci, ecef));
  EXPECT_FALSE(ecef.hasAcceleration());
  EXPECT_FALSE(ecef.hasVelocity());
  EXPECT_EQ(Vec3(), ecef.acceleration());
}

TEST(CoordinateConverterConvertTest, InertialTurnRefusesWrongSystem)
{
  struct Case
  {
    // Both conversions are static, so a plain function pointer is enough and no converter object
    // is involved.
    int (*convert)(const Coordinate&, Coordinate&);
    CoordinateSystem wrong;
    const char* message;
  };
  const Case cases[] = {
    {&CoordinateConverter::convertEciToEcef, COORD_SYS_ECEF, "convertEciToEcef, invalid coordinate system: "},
    {&CoordinateConverter::convertEcefToEci, COORD_SYS_ECI, "convertEcefToEci, invalid coordinate system: "},
  };
  for (const Case& c : cases)
  {
    // Created afresh on each pass and before the call, so it holds the messages of this case
    // alone.
    kelTest::NotifyCapture capture;
    Coordinate out = staleOutput();
    EXPECT_EQ(1, c.convert(Coordinate(c.wrong, Vec3(1, 2, 3)), out));
    expectRefusal(capture, c.message);
    expectSameCoordinate(staleOutput(), out);
  }
}

// When source and target are the same system the input is copied, with no origin set and no
// arithmetic, which is why the comparison can be exact.
TEST(CoordinateConverterConvertTest, ConvertToOwnSystemCopiesExactly)
{
  const CoordinateConverter withoutOrigin;
  // 0 and 42 are refused elsewhere in this file as source or target of a real conversion. Here
  // they pass, so equal systems have to be recognised before the system numbers are checked.
  for (int system : {0, 1, 4, 6, 8, 42})
  {
    const Coordinate input(static_cast<CoordinateSystem>(system), Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3), 5.0);
    Coordinate out = staleOutput();
    kelTest::NotifyCapture capture;
    EXPECT_EQ(0, withoutOrigin.convert(input, out, static_cast<CoordinateSystem>(system)));
    expectSameCoordinate(input, out);
    EXPECT_TRUE(capture.messages().empty());
  }
}

TEST(CoordinateConverterConvertTest, ConvertRefusesSameObjectAndUnknownSystemsSilently)
{
  CoordinateConverter converter;
  // With an origin set, none of the refusals below can come from a missing origin.
  converter.setReferenceOrigin(0.5, 0.5, 0);
  kelTest::NotifyCapture capture;
  Coordinate same(COORD_SYS_LLA, Vec3(0.5, 0.5, 0));
  // Input and output are one object, so writing the result would overwrite values still to be
  // read. The call returns 1 and leaves the object alone.
  EXPECT_EQ(1, converter.convert(same, same, COORD_SYS_ECEF));
  EXPECT_EQ(COORD_SYS_LLA, same.coordinateSystem());

  struct Case
  {
    int from;
    int to;
  };
  // Systems 1 to 8 can be converted. The pairs put 0, 9 and -1 on the source side and 0, 9 and 42
  // on the target side, each against a valid partner.
  const Case cases[] = {{0, 4}, {9, 4}, {-1, 5}, {4, 0}, {5, 9}, {1, 42}};
  for (const Case& c : cases)
  {
    Coordinate out = staleOutput();
    EXPECT_EQ(1, converter.convert(Coordinate(static_cast<CoordinateSystem>(c.from), Vec3(1, 2, 3)), out,
                                   static_cast<CoordinateSystem>(c.to)));
    expectSameCoordinate(staleOutput(), out);
  }
  EXPECT_TRUE(capture.messages().empty());
}

TEST(CoordinateConverterConvertTest, RoutesWithoutOriginThatNeedNone)
{
  const CoordinateConverter converter;
  kelTest::NotifyCapture capture;
  Coordinate out;
  EXPECT_EQ(0, converter.convert(Coordinate(COORD_SYS_NED, Vec3(1, 2, 3)), out, COORD_SYS_ENU));
  // North and east change places and down becomes up with a change of sign: (1, 2, 3) gives (2, 1,
  // -3).
  EXPECT_EQ(Vec3(2, 1, -3), out.position());
  EXPECT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECI, Vec3(6378137, 0, 0), 100.0), out, COORD_SYS_LLA));
  EXPECT_EQ(COORD_SYS_LLA, out.coordinateSystem());
  EXPECT_EQ(100.0, out.elapsedEciTime());
  EXPECT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, Vec3(0.1, 0.2, 3)), out, COORD_SYS_ECI));
  EXPECT_EQ(0, converter.convert(Coordinate(COORD_SYS_GTP, Vec3(1, 2, 3)), out, COORD_SYS_XEAST));
  EXPECT_TRUE(capture.messages().empty());

  // A failing later step leaves the output as it was.
  Coordinate untouched = staleOutput();
  EXPECT_EQ(1, converter.convert(Coordinate(COORD_SYS_NED, Vec3(1, 2, 3)), untouched, COORD_SYS_ECI));
  // The route from NED to ECI leads through ECEF, so the message names the step that needs the
  // origin and not convert. The capture can be reused here because it was just shown to be empty.
  expectRefusal(capture, "convertFlatToEcef, reference origin not set: ");
  expectSameCoordinate(staleOutput(), untouched);
}

TEST(CoordinateConverterConvertTest, CopyingRoutesLeaveNothingStale)
{
  CoordinateConverter converter;
  // A real shift and a quarter turn make the step from XEAST to GTP compute something: (100, 50,
  // 0) becomes about (-50, 0, 0).
  converter.setTangentPlaneOffsets(100.0, 0.0, HALF_PI);

  // ECI to ECEF into an output holding every part, from an input with position only.
  Coordinate ecef = staleOutput();
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECI, Vec3(6378137, 0, 0), 12.0), ecef, COORD_SYS_ECEF));
  EXPECT_FALSE(ecef.hasVelocity() || ecef.hasOrientation() || ecef.hasAcceleration());
  EXPECT_EQ(12.0, ecef.elapsedEciTime());

  // XEAST to GTP and back: exactly the input's parts and ECI time.
  Coordinate gtp = staleOutput();
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_XEAST, Vec3(100, 50, 0), 3.0), gtp, COORD_SYS_GTP));
  EXPECT_FALSE(gtp.hasVelocity() || gtp.hasOrientation() || gtp.hasAcceleration());
  // The flag alone would not show old numbers still held in the velocity, so the value is checked
  // too.
  EXPECT_EQ(Vec3(), gtp.velocity());
  EXPECT_EQ(3.0, gtp.elapsedEciTime());
  Coordinate xeast = staleOutput();
  ASSERT_EQ(0, converter.convert(gtp, xeast, COORD_SYS_XEAST));
  EXPECT_FALSE(xeast.hasVelocity() || xeast.hasOrientation() || xeast.hasAcceleration());
  EXPECT_EQ(3.0, xeast.elapsedEciTime());
  // Near and not equal, because the cosine of HALF_PI is not exactly zero in floating point.
  expectNear(Vec3(100, 50, 0), xeast.position(), 1e-12);
}

// Takes the start point into system from, then into system to, and then back to LLA, for the 64
// ordered pairs of systems. Pairs with equal systems go through the plain copy.
TEST(CoordinateConverterConvertTest, EveryRouteReturnsToTheSamePoint)
{
  CoordinateConverter converter;
  converter.setReferenceOrigin(0.62, -1.35, 200.0);
  // Offsets and a turn other than zero keep GTP apart from XEAST, so mixing up the two would move
  // the point.
  converter.setTangentPlaneOffsets(-350.0, 1200.0, 0.8);
  const Coordinate start(COORD_SYS_LLA, Vec3(0.6203, -1.3496, 1500.0), Vec3(0.7, 0.1, -0.1), Vec3(30, -40, 5),
                         Vec3(0.2, 0.1, -0.3), 5000.0);
  for (int from = 1; from <= 8; ++from)
  {
    for (int to = 1; to <= 8; ++to)
    {
      Coordinate a;
      Coordinate b;
      Coordinate back;
      ASSERT_EQ(0, converter.convert(start, a, static_cast<CoordinateSystem>(from)));
      ASSERT_EQ(0, converter.convert(a, b, static_cast<CoordinateSystem>(to))) << from << " to " << to;
      EXPECT_EQ(to, b.coordinateSystem());
      // The elapsed time has to survive routes that do not use it, since a later step to or from
      // ECI needs it. Here 5000 s stands for a turn of about 0.36 rad.
      EXPECT_EQ(5000.0, b.elapsedEciTime());
      EXPECT_TRUE(b.hasVelocity() && b.hasOrientation() && b.hasAcceleration());
      ASSERT_EQ(0, converter.convert(b, back, COORD_SYS_LLA));
      SCOPED_TRACE(::testing::Message() << from << " to " << to);
      expectNear(start.position(), back.position(), 1e-7);
      expectNear(start.velocity(), back.velocity(), 1e-9);
      expectNear(start.acceleration(), back.acceleration(), 1e-9);
    }
  }
}

TEST(CoordinateConverterConvertTest, NonFiniteValuesGiveNanOrRefusal)
{
  CoordinateConverter converter;
  converter.setReferenceOrigin(0.1, 0.1, 0.0);
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  Coordinate out;

  // Geodetic input with NaN flows through as NaN.
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_LLA, Vec3(nan, 0.1, 0)), out, COORD_SYS_NED));
  // The call returned 0, so success does not promise finite values. A caller who needs them must
  // test the result.
  EXPECT_TRUE(std::isnan(out.position()[0]));

  // An earth-centred point that is not finite has no geodetic position: refused.
  {
    kelTest::NotifyCapture capture;
    Coordinate untouched = staleOutput();
    EXPECT_EQ(1, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(inf, 0, 0)), untouched, COORD_SYS_LLA));
    expectRefusal(capture, "convertEcefToGeodetic, position has no geodetic solution: ");
    expectSameCoordinate(staleOutput(), untouched);
  }

  // An infinite elapsed time has no turn angle: the inertial position is NaN.
  ASSERT_EQ(0, converter.convert(Coordinate(COORD_SYS_ECEF, Vec3(6378137, 0, 0), inf), out, COORD_SYS_ECI));
  // The angle is the turn rate times infinity, and the sine and cosine of infinity are NaN.
  EXPECT_TRUE(std::isnan(out.position()[0]));

  // A NaN origin gives NaN positions instead of a crash.
  CoordinateConverter nanOrigin;
  nanOrigin.setReferenceOrigin(nan, 0.0, 0.0);
  ASSERT_EQ(0, nanOrigin.convert(Coordinate(COORD_SYS_LLA, Vec3(0.1, 0.1, 0)), out, COORD_SYS_XEAST));
  // The point itself is finite, so the NaN comes from the origin. A NaN origin counts as set,
  // otherwise the call would have been refused.
  EXPECT_TRUE(std::isnan(out.position()[0]));
}
