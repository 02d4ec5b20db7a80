/*
 * Checks conversions of bearings between true, magnetic-model and user-offset north, and of
 * altitudes between the WGS84 and user-offset vertical datums. The tests share one place and time.
 * Converted bearings come back within 0 to 2pi, whereas inputs that need no conversion are
 * returned untouched. Conversions that involve mean sea level on one side throw.
 */
#include <gtest/gtest.h>

#include "core/extras/DatumConvertException.h"
#include "core/extras/MagneticDatumConvert.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"

namespace
{

using namespace kelCore;

// Latitude and longitude in radians and an altitude of 100, from which the vertical tests start.
const Vec3 PLACE(0.7, -1.8, 100.0);
const TimeStamp DATUM_TIME(2021, Seconds(86400.0 * 40));

TEST(MagneticDatumConvertTest, UserOffsetsOfBearings)
{
  const MagneticDatumConvert convert;
  // Going to the user datum adds the offset: 6.25 + 0.1 = 6.35 exceeds 2pi and is wrapped. Coming
  // back subtracts it: 0.05 - 0.1 = -0.05 wraps to 2pi - 0.05.
  EXPECT_DOUBLE_EQ(6.35 - TWO_PI,
    convert.convertMagneticDatum(PLACE, DATUM_TIME, 6.25, COORD_SYS_LLA, MAGVAR_TRUE, MAGVAR_USER, 0.1));
  EXPECT_DOUBLE_EQ(TWO_PI - 0.05,
    convert.convertMagneticDatum(PLACE, DATUM_TIME, 0.05, COORD_SYS_LLA, MAGVAR_USER, MAGVAR_TRUE, 0.1));
}

TEST(MagneticDatumConvertTest, EqualDatumsAndEarthCentredSystemsPassThrough)
{
  const MagneticDatumConvert convert;
  // 7.0 is more than a full circle, so getting it back unchanged shows that the pass-through skips
  // the wrapping too.
  EXPECT_EQ(7.0, convert.convertMagneticDatum(PLACE, DATUM_TIME, 7.0, COORD_SYS_ECEF, MAGVAR_TRUE, MAGVAR_WMM, 0.0));
  EXPECT_EQ(7.0, convert.convertMagneticDatum(PLACE, DATUM_TIME, 7.0, COORD_SYS_ECI, MAGVAR_USER, MAGVAR_TRUE, 1.0));
  EXPECT_EQ(7.0, convert.convertMagneticDatum(PLACE, DATUM_TIME, 7.0, COORD_SYS_LLA, MAGVAR_WMM, MAGVAR_WMM, 0.0));
}

TEST(MagneticDatumConvertTest, MagneticNorthAndBack)
{
  const MagneticDatumConvert convert;
  const double magnetic = convert.convertMagneticDatum(PLACE, DATUM_TIME, -0.5, COORD_SYS_LLA, MAGVAR_TRUE, MAGVAR_WMM, 0.0);
  // Compared with the wrapped input, since against -0.5 itself the wrapping alone would already
  // make a difference.
  EXPECT_NE(angFix(-0.5, EXTENTS_ZERO_TO_TWO_PI), magnetic);
  EXPECT_NEAR(TWO_PI - 0.5,
    convert.convertMagneticDatum(PLACE, DATUM_TIME, magnetic, COORD_SYS_LLA, MAGVAR_WMM, MAGVAR_TRUE, 0.0), 1e-12);
}

TEST(MagneticDatumConvertTest, VerticalUserOffsets)
{
  MagneticDatumConvert convert;
  // Going to the user datum subtracts the offset from the altitude, the opposite of the bearings
  // above: 100 - 30 = 70, and 130 on the way back.
  EXPECT_EQ(70.0, convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_LLA, VERTDATUM_WGS84, VERTDATUM_USER, 30.0));
  EXPECT_EQ(130.0, convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_LLA, VERTDATUM_USER, VERTDATUM_WGS84, 30.0));
  EXPECT_EQ(100.0, convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_LLA, VERTDATUM_USER, VERTDATUM_USER, 30.0));
  EXPECT_EQ(100.0, convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_ECEF, VERTDATUM_WGS84, VERTDATUM_USER, 30.0));
  // Equal datums return before mean sea level matters, so this pair does not throw.
  EXPECT_EQ(100.0, convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_LLA, VERTDATUM_MSL, VERTDATUM_MSL, 30.0));
}

TEST(MagneticDatumConvertTest, MeanSeaLevelThrows)
{
  MagneticDatumConvert convert;
  // Mean sea level is refused as the target and as the source, even when the other side is the
  // user datum.
  for (const auto& [input, output] : {std::pair{VERTDATUM_WGS84, VERTDATUM_MSL}, std::pair{VERTDATUM_MSL, VERTDATUM_USER}})
  {
    try
    {
      convert.convertVerticalDatum(PLACE, DATUM_TIME, COORD_SYS_LLA, input, output, 0.0);
      FAIL() << input << " " << output;
    }
    catch (const Exception& e)
    {
      EXPECT_STREQ("kelCore::DatumConvertException : MagneticDatumConvert: MSL is not supported at line 0", e.what());
    }
  }
}

}
