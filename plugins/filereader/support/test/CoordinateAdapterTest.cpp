/*
 * Checks the coordinate-system mappings over their whole code range and just beyond it, and the
 * two earth-centred conversions at points whose results can be worked out by hand. The expected
 * arrays are indexed by code, so they must keep the order of the enumerations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/support/GeocentricConversion.h"
#include "plugins/filereader/support/SdkAdapter.h"

namespace
{

TEST(CoordinateAdapterTest, LegacyCodesToCoreSystems)
{
  const kelCore::CoordinateSystem expected[] = {kelCore::COORD_SYS_NED, kelCore::COORD_SYS_NWU,
    kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST,
    kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_GTP, kelCore::COORD_SYS_ECI,
    kelCore::COORD_SYS_NONE};
  // Code 10 is the first one past the table and, like -1 below, must give COORD_SYS_NONE.
  for (int code = 0; code <= 10; ++code)
    EXPECT_EQ(expected[code], sdkAdapter::toCoordinateSystem(static_cast<UTILS::ECoordSystemType>(code))) << code;
  EXPECT_EQ(kelCore::COORD_SYS_NONE, sdkAdapter::toCoordinateSystem(static_cast<UTILS::ECoordSystemType>(-1)));
}

TEST(CoordinateAdapterTest, CoreSystemsToLegacyCodes)
{
  const UTILS::ECoordSystemType expected[] = {UTILS::CS_LLA, UTILS::CS_NED, UTILS::CS_NWU, UTILS::CS_ENU,
    UTILS::CS_LLA, UTILS::CS_ECEF, UTILS::CS_ECI, UTILS::CS_XEAST, UTILS::CS_GTP, UTILS::CS_LLA};
  for (int code = 0; code <= 9; ++code)
    EXPECT_EQ(expected[code], sdkAdapter::toCoordinateSystem(static_cast<kelCore::CoordinateSystem>(code))) << code;
}

TEST(CoordinateAdapterTest, SphericalPositionsToEarthCentredCoordinates)
{
  double out[3];
  UTILS::ConvertGeocentricLLAToEcXYZ(0.0, 0.0, 0.0, out);
  EXPECT_EQ(-6371232.0, out[0]);
  // The product is -0.0 here, which compares equal to 0.0.
  EXPECT_EQ(0.0, out[1]);
  EXPECT_EQ(0.0, out[2]);
  UTILS::ConvertGeocentricLLAToEcXYZ(kelCore::HALF_PI, 0.0, 100.0, out);
  // In double precision the cosine of pi/2 is about 6e-17, not 0; times the radius that leaves
  // about 4e-10 m, hence the tolerance.
  EXPECT_NEAR(0.0, out[0], 1e-6);
  EXPECT_NEAR(0.0, out[1], 1e-6);
  EXPECT_EQ(6371332.0, out[2]);
  UTILS::ConvertGeocentricLLAToEcXYZ(0.0, kelCore::HALF_PI, 0.0, out);
  EXPECT_NEAR(-6371232.0, out[1], 1e-6);
}

TEST(CoordinateAdapterTest, EarthCentredCoordinatesToSphericalPositions)
{
  const struct
  {
    double in[3];
    double out[3];
  } cases[] = {
    {{0, 0, -5}, {-kelCore::HALF_PI, 0.0, 5.0}},
    {{0, 0, 0}, {kelCore::HALF_PI, 0.0, 0.0}},
    {{1, 1, 0}, {0.0, kelCore::PI / 4, std::sqrt(2.0)}},
  };
  for (const auto& c : cases)
  {
    // Filled with 9 so that an output the function fails to write shows up.
    double out[3] = {9, 9, 9};
    UTILS::ConvertECEFtoGeocentric(c.in, out);
    for (int i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ(c.out[i], out[i]) << i;
  }
  double untouched[3] = {9, 9, 9};
  UTILS::ConvertECEFtoGeocentric(nullptr, untouched);
  // A null input must leave the output as it was.
  EXPECT_EQ(9.0, untouched[0]);
}

}
