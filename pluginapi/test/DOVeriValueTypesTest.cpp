/*
 * Checks the plain value records of the plug-in interface: points, headers, draw styles, packed
 * colours and coordinate system codes. The tests build a record through one of its constructors or
 * defaults, then compare single fields or pass the whole record to isFinite and isDefined.
 * PI_INVALID_DOUBLE stands for a value that was not given. It is itself a finite number, so being
 * finite and being defined are separate questions throughout.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include "pluginapi/DOVeriCoordSystem.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/PIPlatformPoint.h"

using namespace DOVeri;

namespace
{

// NaN compares unequal even to itself, so it serves only as an input here, never as an expected
// value of EXPECT_EQ.
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF_VALUE = std::numeric_limits<double>::infinity();

// Compares each coordinate with the marker exactly, without tolerance, because the marker is
// stored rather than computed. A point with only some members unset fails here.
void expectUnset(const PIPoint& point)
{
  EXPECT_EQ(PI_INVALID_DOUBLE, point.x);
  EXPECT_EQ(PI_INVALID_DOUBLE, point.y);
  EXPECT_EQ(PI_INVALID_DOUBLE, point.z);
}

TEST(PIPoint, DefaultAndNullArrayPointsAreUnset)
{
  expectUnset(PIPoint());
  expectUnset(PI_INVALID_POINT);
  expectUnset(PIPoint(static_cast<const double*>(nullptr)));
  // Starts from a fully given point, so the check shows that setting from a null array overwrites
  // the old values instead of keeping them.
  PIPoint point(1.0, 2.0, 3.0);
  point.set(static_cast<const double*>(nullptr));
  expectUnset(point);
}

TEST(PIPoint, CopiesFromAndIntoArraysAndIgnoresANullTarget)
{
  const double xyz[3] = {0.5, -1.5, 30.0};
  const PIPoint point(xyz);
  // The starting values differ from those of the point, so an element that get leaves unwritten
  // shows up as a mismatch.
  double out[3] = {7.0, 8.0, 9.0};
  point.get(out);
  EXPECT_EQ(0.5, out[0]);
  EXPECT_EQ(-1.5, out[1]);
  EXPECT_EQ(30.0, out[2]);
  point.get(nullptr); // must not crash
}

TEST(DOVeriValueChecks, APointIsDefinedOnlyWithThreeFiniteGivenMembers)
{
  struct Case
  {
    PIPoint point;
    bool finite;
    bool defined;
  };
  // The first two rows are finite but not defined, because the unset marker is an ordinary number
  // that isDefined has to reject separately. The last three place NaN or an infinity in x, y and z
  // in turn, so a check that skips one coordinate fails.
  const Case cases[] = {
    {PIPoint(), true, false},
    {PIPoint(1.0, 2.0, PI_INVALID_DOUBLE), true, false},
    {PIPoint(1.0, 2.0, 3.0), true, true},
    {PIPoint(NAN_VALUE, 2.0, 3.0), false, false},
    {PIPoint(1.0, INF_VALUE, 3.0), false, false},
    {PIPoint(1.0, 2.0, -INF_VALUE), false, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.finite, isFinite(c.point)) << c.point.x << " " << c.point.y << " " << c.point.z;
    EXPECT_EQ(c.defined, isDefined(c.point)) << c.point.x << " " << c.point.y << " " << c.point.z;
  }
  // The overload for a single number follows the same rule: the marker and NaN are refused, while
  // zero is a proper value.
  EXPECT_FALSE(isDefined(PI_INVALID_DOUBLE));
  EXPECT_FALSE(isDefined(NAN_VALUE));
  EXPECT_TRUE(isDefined(0.0));
}

TEST(DOVeriValueChecks, APlatformPointNeedsTimeAndPositionAndFiniteVectors)
{
  // Only time and position are given here, and the point already counts as defined. The remaining
  // vectors may stay unset but must not hold NaN or an infinity.
  PIPlatformPoint point(10.0, PIPoint(0.1, 0.2, 100.0));
  EXPECT_TRUE(isDefined(point));
  point.velocity = PIPoint(NAN_VALUE, 0.0, 0.0);
  EXPECT_FALSE(isDefined(point));
  // Puts the velocity back to unset, which is allowed, so the next failure can come only from the
  // infinite acceleration.
  point.velocity = PI_INVALID_POINT;
  point.acceleration.z = INF_VALUE;
  EXPECT_FALSE(isDefined(point));
  EXPECT_FALSE(isDefined(PIPlatformPoint(PI_INVALID_DOUBLE, PIPoint(0.1, 0.2, 100.0))));
  // One unset coordinate is enough to make the whole position, and with it the platform point,
  // undefined.
  EXPECT_FALSE(isDefined(PIPlatformPoint(10.0, PIPoint(0.1, PI_INVALID_DOUBLE, 100.0))));
}

TEST(DOVeriValueChecks, DataPointsNeedEveryCheckedMember)
{
  EXPECT_TRUE(isDefined(PIBeamPoint(1.0, 0.1, 0.2, 300.0)));
  // Without its fourth argument the beam point has no length, and an angle pair alone does not
  // define it.
  EXPECT_FALSE(isDefined(PIBeamPoint(1.0, 0.1, 0.2)));
  EXPECT_TRUE(isDefined(PIGatePoint(1.0, 0.1, 0.2, 0.3, 0.4, 10.0, 20.0))); // centroid unset
  // Leaves out the seventh argument, which is required, unlike the centroid that the line above
  // leaves unset.
  EXPECT_FALSE(isDefined(PIGatePoint(1.0, 0.1, 0.2, 0.3, 0.4, 10.0)));
  EXPECT_TRUE(isDefined(PILaserPoint(1.0, 0.1, 0.2, 0.3)));
  EXPECT_FALSE(isDefined(PILaserPoint(1.0, 0.1, NAN_VALUE, 0.3)));
  EXPECT_TRUE(isDefined(PILaserOffset(1.0, 1.0, 2.0, 3.0)));
  EXPECT_FALSE(isDefined(PILaserOffset(PI_INVALID_DOUBLE, 1.0, 2.0, 3.0)));
  EXPECT_TRUE(isDefined(PILobPoint(1.0, 0.1, 0.2, 500.0)));
  EXPECT_FALSE(isDefined(PILobPoint(1.0, 0.1, 0.2, INF_VALUE)));
}

TEST(DOVeriValueTypes, ConstructorsTakeTheTimeFirstWhereTheFieldIsLast)
{
  // The four arguments are all doubles, so a swapped order would still compile. Different values
  // for each make such a swap visible: 5.0 must land in time and 300.0 in length.
  const PIBeamPoint beam(5.0, 0.1, 0.2, 300.0);
  EXPECT_EQ(5.0, beam.time);
  EXPECT_EQ(0.1, beam.azimuth);
  EXPECT_EQ(300.0, beam.length);
  const PILaserOffset offset(6.0, 1.0, 2.0, 3.0);
  EXPECT_EQ(6.0, offset.time);
  EXPECT_EQ(1.0, offset.x);
  EXPECT_EQ(3.0, offset.z);
  const PIPlatformHeader header("Eagle", 42);
  EXPECT_EQ("Eagle", header.callsign);
  EXPECT_EQ(42u, header.originalID);
  EXPECT_EQ("UnknownV.png", header.iconName);
}

TEST(DOVeriValueTypes, DefaultsOfPointsStylesAndFrames)
{
  const PIGenericDataPoint generic;
  EXPECT_EQ(PI_INVALID_DOUBLE, generic.time);
  // Not every time-like default is PI_INVALID_DOUBLE: the expiry time here and the time of a
  // category point below start at -1.0.
  EXPECT_EQ(-1.0, generic.expireTime);
  EXPECT_EQ("UNKNOWN", generic.tag);
  EXPECT_EQ("UNKNOWN", generic.data);
  EXPECT_EQ(-1.0, PICategoryDataPoint().time);

  const PILobDrawStyle style;
  EXPECT_EQ(PI_INVALID_DOUBLE, style.time);
  EXPECT_EQ(0xFF0000FFu, style.color1);
  EXPECT_EQ(0x0000FFFFu, style.color2);
  EXPECT_EQ(0xff00, style.stipple1);
  EXPECT_EQ(0x00ff, style.stipple2);
  EXPECT_EQ(2u, style.pixelWidth);

  const PICoordReferenceFrame frame;
  EXPECT_EQ(PI_COORDSYS_ECEF, frame.coordSystem);
  expectUnset(frame.originLLA);
  EXPECT_EQ(PI_VERTDATA_WGS84, frame.verticalDatum);
  EXPECT_EQ(PI_MAGVAR_TRUE, frame.magneticVariance);
  EXPECT_EQ(0.0, frame.referenceTimeECI);

  // The last two arguments fill the coordinate system and origin of the nested reference frame.
  // The vertical datum is not passed and keeps the frame's own default.
  const PIPlatformPoint platform(3.0, PIPoint(1, 2, 3), PI_INVALID_POINT, PI_INVALID_POINT, PI_INVALID_POINT,
                                 PI_COORDSYS_NED, PIPoint(0.1, 0.2, 0.0));
  EXPECT_EQ(PI_COORDSYS_NED, platform.referenceFrame.coordSystem);
  EXPECT_EQ(0.1, platform.referenceFrame.originLLA.x);
  EXPECT_EQ(PI_VERTDATA_WGS84, platform.referenceFrame.verticalDatum);
}

// The default texts differ between headers, being empty, "UNKNOWN" or "Unknown", and the
// comparisons are case-sensitive, so unifying them breaks this test.
TEST(DOVeriValueTypes, DefaultHeaderNames)
{
  EXPECT_EQ("", PILobHeader().description);
  EXPECT_EQ(PI_LOB_TYPE_ABSOLUTE, PILobHeader().type);
  EXPECT_EQ("UNKNOWN", PIBeamHeader().description);
  EXPECT_EQ(PI_INVALID_DOUBLE, PIBeamHeader().horizontalBeamWidth);
  EXPECT_EQ(PI_BEAMTYPE_UNKNOWN, PIBeamHeader().beamType);
  EXPECT_EQ("UNKNOWN", PIGateHeader().description);
  EXPECT_EQ("Unknown", PIPlatformHeader().callsign);
  EXPECT_EQ("Unknown", PIProjectorHeader().name);
  EXPECT_EQ("Unknown", PICustomRenderingHeader().description);
  EXPECT_EQ("", PILaserHeader().name);
  EXPECT_FALSE(PILaserHeader().azElBodyFlag);
}

TEST(PIColor, PacksMasksAndUnpacksComponents)
{
  // Components are masked to eight bits: 300 is 0x12C, of which 0x2C remains. Red occupies the top
  // byte, and PIRGB fills the lowest byte, alpha, with 0xFF.
  EXPECT_EQ(0x2C0000FFu, PIRGB(300, 0, 0));
  const PIColor_t color = PIRGBA(1, 2, 3, 4);
  EXPECT_EQ(1, PIREDVAL(color));
  EXPECT_EQ(2, PIGREENVAL(color));
  EXPECT_EQ(3, PIBLUEVAL(color));
  EXPECT_EQ(4, PIALPHAVAL(color));
}

TEST(DOVeriCoordSystem, TranslatesEveryPluginSystemBothWays)
{
  struct Case
  {
    PICoordSystem_t plugin;
    kelCore::CoordinateSystem core;
  };
  const Case cases[] = {
    {PI_COORDSYS_NED, kelCore::COORD_SYS_NED},   {PI_COORDSYS_NWU, kelCore::COORD_SYS_NWU},
    {PI_COORDSYS_ENU, kelCore::COORD_SYS_ENU},   {PI_COORDSYS_LLA, kelCore::COORD_SYS_LLA},
    {PI_COORDSYS_ECEF, kelCore::COORD_SYS_ECEF}, {PI_COORDSYS_XEAST, kelCore::COORD_SYS_XEAST},
    {PI_COORDSYS_GTP, kelCore::COORD_SYS_GTP},   {PI_COORDSYS_ECI, kelCore::COORD_SYS_ECI},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.core, toCoordinateSystem(c.plugin)) << int(c.plugin);
    EXPECT_EQ(c.plugin, toPICoordSystem(c.core)) << int(c.core);
  }
  // Values without a counterpart do not survive a round trip: plug-in value 6 becomes
  // COORD_SYS_NONE, and COORD_SYS_NONE turns back into PI_COORDSYS_LLA.
  EXPECT_EQ(kelCore::COORD_SYS_NONE, toCoordinateSystem(PICoordSystem_t(6)));
  EXPECT_EQ(PI_COORDSYS_LLA, toPICoordSystem(kelCore::COORD_SYS_NONE));
}

}
