// The coordinate conversions of the plug-in utilities: the coordinate-system tables, the converter made
// for a frame, and coordinates as points of a frame.

#include <gtest/gtest.h>
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginserver/dataapi/PUCoordConvert.h"

namespace
{

using DOVeri::PICoordReferenceFrame;
using DOVeri::PIPoint;
using PIServer::PUCoordConvert;

// Checks how plug-in coordinate systems, frames and points are matched with those of the core
// library. A frame first yields a converter, made new or taken from an existing one, and that
// converter then turns a coordinate into a point of the frame. The tests follow this order, from
// the system tables through the choice of origin and tangent plane to the finished point. The
// latitude and longitude, in radians, differ from each other so that a swap of the two would show.
constexpr double POINT_LAT = 0.5;
constexpr double POINT_LON = 0.25;

TEST(PUCoordConvertTest, CoordinateSystemsTranslateBothWays)
{
  const std::pair<int, kelCore::CoordinateSystem> table[] = {
    {DOVeri::PI_COORDSYS_NED, kelCore::COORD_SYS_NED},     {DOVeri::PI_COORDSYS_NWU, kelCore::COORD_SYS_NWU},
    {DOVeri::PI_COORDSYS_ENU, kelCore::COORD_SYS_ENU},     {DOVeri::PI_COORDSYS_LLA, kelCore::COORD_SYS_LLA},
    {DOVeri::PI_COORDSYS_ECEF, kelCore::COORD_SYS_ECEF},   {DOVeri::PI_COORDSYS_XEAST, kelCore::COORD_SYS_XEAST},
    {DOVeri::PI_COORDSYS_GTP, kelCore::COORD_SYS_GTP},     {DOVeri::PI_COORDSYS_ECI, kelCore::COORD_SYS_ECI}};
  for (const auto& [plugin, core] : table)
  {
    EXPECT_EQ(core, PUCoordConvert::convertKelCore(DOVeri::PICoordSystem_t(plugin))) << plugin;
    EXPECT_EQ(plugin, PUCoordConvert::convertPICoordSystem(core)) << core;
  }
  // Numbers without a system of their own fall back to LLA in both directions. The fallback gives
  // no error, so a caller cannot tell it from a real LLA.
  for (const int unnamed : {6, 7, 42})
    EXPECT_EQ(kelCore::COORD_SYS_LLA, PUCoordConvert::convertKelCore(DOVeri::PICoordSystem_t(unnamed)));
  for (const int none : {0, 9, 77})
    EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, PUCoordConvert::convertPICoordSystem(kelCore::CoordinateSystem(none)));
}

TEST(PUCoordConvertTest, AConverterIsKeptWhereTheFrameAsksForNoOtherOrigin)
{
  kelCore::CoordinateConverter existing;
  // This origin differs from the point's in each value, so the origin of a result tells which of
  // the two was used.
  existing.setReferenceOrigin(0.1, 0.2, 3.0);

  // Systems without an origin, and frames that give none, keep it.
  for (const DOVeri::PICoordSystem_t system : {DOVeri::PI_COORDSYS_LLA, DOVeri::PI_COORDSYS_ECEF})
    EXPECT_DOUBLE_EQ(0.1, PUCoordConvert::makeCoordConvert(PICoordReferenceFrame(system, PIPoint(POINT_LAT, POINT_LON, 0.0)),
                                                           &existing).referenceLat());
  const PICoordReferenceFrame noOrigin(DOVeri::PI_COORDSYS_ENU);
  EXPECT_DOUBLE_EQ(0.2, PUCoordConvert::makeCoordConvert(noOrigin, &existing).referenceLon());
  EXPECT_DOUBLE_EQ(0.0, PUCoordConvert::makeCoordConvert(noOrigin, nullptr).referenceLon())
    << "without one, a frame without an origin is at (0, 0, 0)";

  // A local system with an origin of its own overrides the existing converter, altitude included.
  const PICoordReferenceFrame elsewhere(DOVeri::PI_COORDSYS_ENU, PIPoint(POINT_LAT, POINT_LON, 10.0));
  const kelCore::CoordinateConverter made = PUCoordConvert::makeCoordConvert(elsewhere, &existing);
  EXPECT_DOUBLE_EQ(POINT_LAT, made.referenceLat());
  EXPECT_DOUBLE_EQ(10.0, made.referenceAlt());
}

TEST(PUCoordConvertTest, AGenericTangentPlaneGetsItsOffsets)
{
  PICoordReferenceFrame plane(DOVeri::PI_COORDSYS_GTP, PIPoint(POINT_LAT, POINT_LON, 0.0));
  // With the angle and the other offset at zero, the shift shows on x alone: the reference origin
  // lands at 0 - 1000 = -1000.
  plane.tpXOffset = 1000.0;
  plane.tpYOffset = 0.0;
  plane.tpAngle = 0.0;
  const kelCore::CoordinateConverter converter = PUCoordConvert::makeCoordConvert(plane, nullptr);
  kelCore::Coordinate origin(kelCore::COORD_SYS_LLA, kelCore::Vec3(POINT_LAT, POINT_LON, 0.0));
  kelCore::Coordinate onPlane;
  converter.convert(origin, onPlane, kelCore::COORD_SYS_GTP);
  EXPECT_NEAR(-1000.0, onPlane.position()[0], 1e-6) << "the origin sits at minus the offset";

  // The same origin again still takes the frame's plane.
  PICoordReferenceFrame moved = plane;
  // Latitude, longitude and altitude stay the same and only the offset changes. A converter reused
  // because its origin matches would still give -1000 here instead of 0.
  moved.tpXOffset = 0.0;
  kelCore::Coordinate again;
  PUCoordConvert::makeCoordConvert(moved, &converter).convert(origin, again, kelCore::COORD_SYS_GTP);
  EXPECT_NEAR(0.0, again.position()[0], 1e-6);
}

TEST(PUCoordConvertTest, ACoordinateBecomesAPointOfTheFrame)
{
  const PICoordReferenceFrame enu(DOVeri::PI_COORDSYS_ENU, PIPoint(POINT_LAT, POINT_LON, 0.0));
  const kelCore::CoordinateConverter converter = PUCoordConvert::makeCoordConvert(enu, nullptr);
  // The place is 100 m straight above the frame's origin, with an orientation but no velocity, so
  // in ENU it must come out as (0, 0, 100).
  kelCore::Coordinate lla(kelCore::COORD_SYS_LLA, kelCore::Vec3(POINT_LAT, POINT_LON, 100.0), kelCore::Vec3(0.1, 0.0, 0.0));
  kelCore::Coordinate ecef;
  // Going through ECEF first makes the call below do a real conversion into the frame.
  converter.convert(lla, ecef, kelCore::COORD_SYS_ECEF);

  DOVeri::PIPlatformPoint point;
  PUCoordConvert::convertToRefFrame(12.0, ecef, enu, point, converter);
  EXPECT_DOUBLE_EQ(12.0, point.time);
  EXPECT_NEAR(0.0, point.position.x, 1e-6);
  EXPECT_NEAR(0.0, point.position.y, 1e-6);
  EXPECT_NEAR(100.0, point.position.z, 1e-6);
  EXPECT_TRUE(DOVeri::isDefined(point.orientation));
  // What the coordinate lacks is marked undefined, not zero, which would read as standing still.
  EXPECT_FALSE(DOVeri::isDefined(point.velocity)) << "the coordinate has no velocity";
  EXPECT_FALSE(DOVeri::isDefined(point.acceleration));
  EXPECT_EQ(DOVeri::PI_COORDSYS_ENU, point.referenceFrame.coordSystem);
  EXPECT_DOUBLE_EQ(POINT_LAT, point.referenceFrame.originLLA.x);

  // A frame without an origin takes the converter's; an LLA coordinate is taken as it is for LLA.
  DOVeri::PIPlatformPoint geodetic;
  // Set before the call to show that the conversion fills in the system and origin but does not
  // reset the datum of the point it is handed.
  geodetic.referenceFrame.verticalDatum = DOVeri::PI_VERTDATA_MSL;
  PUCoordConvert::convertToRefFrame(13.0, lla, PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), geodetic, converter);
  EXPECT_DOUBLE_EQ(100.0, geodetic.position.z);
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, geodetic.referenceFrame.coordSystem);
  // The frame gave no origin, so this longitude can only come from the converter.
  EXPECT_DOUBLE_EQ(POINT_LON, geodetic.referenceFrame.originLLA.y);
  EXPECT_EQ(DOVeri::PI_VERTDATA_MSL, geodetic.referenceFrame.verticalDatum) << "the other fields stay";
}

TEST(PUCoordConvertTest, AFrameWithoutAnOriginTakesTheConvertersTangentPlane)
{
  kelCore::CoordinateConverter converter;
  converter.setReferenceOrigin(POINT_LAT, POINT_LON, 0.0);
  // These offsets differ from those of both frames below, so the values in the point show whose
  // plane it reports.
  converter.setTangentPlaneOffsets(400.0, 500.0, 0.1);
  const kelCore::Coordinate lla(kelCore::COORD_SYS_LLA, kelCore::Vec3(POINT_LAT, POINT_LON, 100.0));
  // The point was converted on the converter's plane, whatever plane the frame named or left unset.
  PICoordReferenceFrame named(DOVeri::PI_COORDSYS_GTP);
  named.tpXOffset = 1.0;
  named.tpYOffset = 2.0;
  named.tpAngle = 0.3;
  PICoordReferenceFrame unset(DOVeri::PI_COORDSYS_GTP);
  // The second frame marks its plane as not given; it must end with the same values as the frame
  // that names another plane.
  unset.tpXOffset = unset.tpYOffset = unset.tpAngle = DOVeri::PI_INVALID_DOUBLE;
  for (const PICoordReferenceFrame& frame : {named, unset})
  {
    DOVeri::PIPlatformPoint point;
    PUCoordConvert::convertToRefFrame(1.0, lla, frame, point, converter);
    // Reporting the frame's own offset of 1 would describe a plane on which the position was not
    // computed. The streamed offset tells which of the two frames failed.
    EXPECT_DOUBLE_EQ(400.0, point.referenceFrame.tpXOffset) << frame.tpXOffset;
    EXPECT_DOUBLE_EQ(500.0, point.referenceFrame.tpYOffset) << frame.tpXOffset;
    EXPECT_DOUBLE_EQ(0.1, point.referenceFrame.tpAngle) << frame.tpXOffset;
    EXPECT_DOUBLE_EQ(POINT_LAT, point.referenceFrame.originLLA.x) << frame.tpXOffset;
  }
}

}
