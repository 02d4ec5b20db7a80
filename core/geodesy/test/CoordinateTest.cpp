/*
 * Pins down Coordinate as a plain holder of a position with optional orientation, velocity and
 * acceleration, and the conversion between coordinate systems and their names. The flags for the
 * optional parts follow from which constructor or setter was called, not from the values. Writing
 * names never fails, whereas reading them returns a status and a fallback system.
 */
#include "core/geodesy/Coordinate.h"

#include <gtest/gtest.h>

using namespace kelCore;

namespace
{

// Absent parts must read as zero vectors as well as being flagged absent, so values left over from
// before a clear are caught.
void expectEmpty(const Coordinate& c, CoordinateSystem system, double eciTime)
{
  EXPECT_EQ(system, c.coordinateSystem());
  EXPECT_EQ(Vec3(), c.position());
  EXPECT_EQ(Vec3(), c.velocity());
  EXPECT_EQ(Vec3(), c.orientation());
  EXPECT_EQ(Vec3(), c.acceleration());
  EXPECT_EQ(eciTime, c.elapsedEciTime());
  EXPECT_FALSE(c.hasVelocity());
  EXPECT_FALSE(c.hasOrientation());
  EXPECT_FALSE(c.hasAcceleration());
}

Coordinate fullCoordinate()
{
  // The components differ from part to part, so two parts stored in each other's place cannot go
  // unnoticed.
  return Coordinate(COORD_SYS_NED, Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3), Vec3(4, 5, 6), Vec3(7, 8, 9), 42.0);
}

}

TEST(CoordinateTest, DefaultAndClearGiveEmptyCoordinate)
{
  expectEmpty(Coordinate(), COORD_SYS_NONE, 0.0);
  Coordinate c = fullCoordinate();
  c.clear();
  expectEmpty(c, COORD_SYS_NONE, 0.0);

  c = fullCoordinate();
  // Clearing keeps nothing of the old content; system and time come from the arguments.
  c.clear(COORD_SYS_ECEF, 12.5);
  expectEmpty(c, COORD_SYS_ECEF, 12.5);
}

TEST(CoordinateTest, ConstructorsSetPartsInArgumentOrder)
{
  const Coordinate position(COORD_SYS_LLA, Vec3(1, 2, 3), 5.0);
  EXPECT_EQ(COORD_SYS_LLA, position.coordinateSystem());
  EXPECT_EQ(Vec3(1, 2, 3), position.position());
  EXPECT_EQ(5.0, position.elapsedEciTime());
  EXPECT_FALSE(position.hasOrientation() || position.hasVelocity() || position.hasAcceleration());

  const Coordinate oriented(COORD_SYS_LLA, Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3), 5.0);
  EXPECT_TRUE(oriented.hasOrientation());
  EXPECT_FALSE(oriented.hasVelocity() || oriented.hasAcceleration());
  EXPECT_EQ(Vec3(0.1, 0.2, 0.3), oriented.orientation());

  const Coordinate moving(COORD_SYS_LLA, Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3), Vec3(4, 5, 6), 5.0);
  EXPECT_TRUE(moving.hasOrientation() && moving.hasVelocity());
  EXPECT_FALSE(moving.hasAcceleration());
  EXPECT_EQ(Vec3(4, 5, 6), moving.velocity());

  const Coordinate full = fullCoordinate();
  EXPECT_TRUE(full.hasOrientation() && full.hasVelocity() && full.hasAcceleration());
  EXPECT_EQ(Vec3(7, 8, 9), full.acceleration());
  EXPECT_EQ(42.0, full.elapsedEciTime());

  Coordinate copy(full);
  // Self-assignment must leave the content intact.
  copy = copy;
  EXPECT_EQ(Vec3(7, 8, 9), copy.acceleration());
  EXPECT_EQ(COORD_SYS_NED, copy.coordinateSystem());
}

TEST(CoordinateTest, SettersSetFlagsOnlyForOptionalParts)
{
  Coordinate c;
  c.setPosition(1, 2, 3);
  c.setPositionLLA(4, 5, 6);
  c.setPosition(Vec3(7, 8, 9));
  EXPECT_EQ(Vec3(7, 8, 9), c.position());
  EXPECT_FALSE(c.hasOrientation() || c.hasVelocity() || c.hasAcceleration());

  // A zero vector still counts as a velocity that was set: the call raises the flag, whatever the
  // value.
  c.setVelocity(0, 0, 0);
  EXPECT_TRUE(c.hasVelocity());
  c.setAcceleration(Vec3());
  EXPECT_TRUE(c.hasAcceleration());
  c.setOrientationEuler(0, 0, 0);
  EXPECT_TRUE(c.hasOrientation());

  Coordinate other;
  other.setOrientation(Vec3(0.5, 0, 0));
  EXPECT_TRUE(other.hasOrientation());
  other.setElapsedEciTime(3.25);
  EXPECT_EQ(3.25, other.elapsedEciTime());
  EXPECT_EQ(COORD_SYS_NONE, other.coordinateSystem());
}

TEST(CoordinateSystemTest, WritesNames)
{
  struct Case
  {
    int system;
    const char* name;
  };
  // Values without a name of their own, here 0, 42 and -1, are written as Topo_ENU.
  const Case cases[] = {
    {0, "Topo_ENU"}, {1, "Topo_NED"}, {2, "Topo_NWU"},           {3, "Topo_ENU"},
    {4, "LLA_DD"},   {5, "ECEF_WGS84"}, {6, "ECI_WGS84"},       {7, "TangentPlane_XEast"},
    {8, "TangentPlane_Generic"}, {42, "Topo_ENU"}, {-1, "Topo_ENU"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.name, coordinateSystemToString(static_cast<CoordinateSystem>(c.system))) << c.system;
}

TEST(CoordinateSystemTest, ReadsNamesIgnoringCase)
{
  struct Case
  {
    const char* text;
    int rc;
    CoordinateSystem system;
  };
  // The degree-minute spellings are also read as LLA. Apart from case the match is exact: a blank
  // for the underscore or a trailing blank is refused with 1, and the output becomes LLA.
  const Case cases[] = {
    {"lla_dms", 0, COORD_SYS_LLA},      {"LLA_DMD", 0, COORD_SYS_LLA},
    {"eCeF_wGs84", 0, COORD_SYS_ECEF},  {"ECI_WGS84", 0, COORD_SYS_ECI},
    {"topo_nwu", 0, COORD_SYS_NWU},     {"TANGENTPLANE_GENERIC", 0, COORD_SYS_GTP},
    {"ECEF WGS84", 1, COORD_SYS_LLA},   {"", 1, COORD_SYS_LLA},
    {"Topo_NED ", 1, COORD_SYS_LLA},
  };
  for (const Case& c : cases)
  {
    // Seeded with a system other than the fallback, so a refused name shows that LLA was really
    // written.
    CoordinateSystem system = COORD_SYS_GTP;
    EXPECT_EQ(c.rc, coordinateSystemFromString(c.text, system)) << c.text;
    EXPECT_EQ(c.system, system) << c.text;
  }
}

TEST(CoordinateSystemTest, NamesReadBackToTheirSystem)
{
  // Starts at 1 because 0 and 3 share the name Topo_ENU, which can read back as only one of them,
  // namely 3.
  for (int value = 1; value <= 8; ++value)
  {
    CoordinateSystem system = COORD_SYS_NONE;
    EXPECT_EQ(0, coordinateSystemFromString(coordinateSystemToString(static_cast<CoordinateSystem>(value)), system));
    EXPECT_EQ(value, system);
  }
}
