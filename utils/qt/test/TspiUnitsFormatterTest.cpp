/*
 * Tests a formatter that turns times, angles, positions, distances, speeds and colours into text.
 * It asks a provider for units, precision and an optional datum converter at the time of a call,
 * so tests change the provider's fields after the formatter exists and see the effect at once.
 * Expected texts are either written out or built with the library's own string functions. A
 * converter that mixes its arguments into its result shows what the formatter passed on.
 */
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/Seconds.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/NullDatumConvert.h"
#include "utils/qt/TspiUnitsFormatter.h"
#include "utils/qt/TspiUnitsProvider.h"
#include "utils/units/AngleStrings.h"

namespace
{

constexpr double PI = 3.141592653589793;
constexpr double DEG = kelCore::DEG2RAD;

/// The settings a test chooses.
struct Provider : public UTILS::TspiUnitsProvider
{
  kelCore::TimeFormat timeFormat() const override { return timeFormat_; }
  unsigned int precision() const override { return precision_; }
  int referenceYear() const override { return referenceYear_; }
  UTILS::UnitType_t geodeticUnits() const override { return geodeticUnits_; }
  unsigned int geodeticPrecision() const override { return geodeticPrecision_; }
  UTILS::UnitType_t angleUnits() const override { return angleUnits_; }
  UTILS::UnitType_t altitudeUnits() const override { return altitudeUnits_; }
  UTILS::UnitType_t distanceUnits() const override { return distanceUnits_; }
  UTILS::UnitType_t speedUnits() const override { return speedUnits_; }
  kelCore::MagneticVariance magneticVariance() const override { return magneticVariance_; }
  UTILS::DatumConvertPtr datumConvert() const override { return datumConvert_; }

  // Starting values for each test, which changes only the fields it is about.
  kelCore::TimeFormat timeFormat_ = kelCore::TIMEFORMAT_SECONDS;
  unsigned int precision_ = 2;
  int referenceYear_ = 2012;
  UTILS::UnitType_t geodeticUnits_ = UTILS::CU_DEGREES;
  unsigned int geodeticPrecision_ = 6;
  UTILS::UnitType_t angleUnits_ = UTILS::CU_DEGREES;
  UTILS::UnitType_t altitudeUnits_ = UTILS::CU_FEET;
  UTILS::UnitType_t distanceUnits_ = UTILS::CU_KILOMETERS;
  UTILS::UnitType_t speedUnits_ = UTILS::CU_KNOTS;
  kelCore::MagneticVariance magneticVariance_ = kelCore::MAGVAR_USER;
  // Null until a test sets it; azimuths and altitudes then pass without datum conversion.
  UTILS::DatumConvertPtr datumConvert_;
};

/// A converter that reports what it was asked through its results.
struct EchoConvert : public UTILS::NullDatumConvert
{
  double convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double bearing,
    kelCore::CoordinateSystem system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
    double userOffset) const override
  {
    EXPECT_EQ(kelCore::MAGVAR_TRUE, from);
    EXPECT_EQ(kelCore::COORD_SYS_LLA, system);
    EXPECT_EQ(2012, time.referenceYear());
    // Each term comes from a different argument, so a wrong offset, target or position shifts the
    // sum.
    return bearing + userOffset + to + position[0];
  }
  double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp&,
    kelCore::CoordinateSystem system, kelCore::VerticalDatum from, kelCore::VerticalDatum to,
    double userOffset) override
  {
    EXPECT_EQ(kelCore::VERTDATUM_WGS84, from);
    EXPECT_EQ(kelCore::COORD_SYS_LLA, system);
    // The factor keeps the target datum apart from the user offset in the result.
    return position[2] - userOffset - 100.0 * to;
  }
};

class TspiUnitsFormatterTest : public testing::Test
{
protected:
  Provider provider_;
  // Holds the address of provider_, which is declared first and so outlives it.
  UTILS::TspiUnitsFormatter formatter_{&provider_};
};

TEST_F(TspiUnitsFormatterTest, OnePrecisionForEveryNumber)
{
  // Input is in metres and metres per second: 12500 m is 12.50 km, 3.048 m is 10 ft, and 1852 m in
  // an hour is one knot.
  EXPECT_EQ("12.50", formatter_.formatDistance(12500.0));
  EXPECT_EQ("10.00", formatter_.formatAltitude(3.048));
  EXPECT_EQ("1.00", formatter_.formatSpeed(1852.0 / 3600.0));
  // A value that rounds to zero loses its minus sign, while -0.05 still has a digit to show and
  // keeps it.
  EXPECT_EQ("0.00", formatter_.formatDouble(-0.001));
  EXPECT_EQ("-0.05", formatter_.formatDouble(-0.05));
  provider_.precision_ = 0;
  EXPECT_EQ("13", formatter_.formatDistance(12600.0));
  // The UTF-8 degree sign takes two bytes; the form used with DEG_SYM_ASCII below is the single
  // byte B0.
  EXPECT_EQ("45\xC2\xB0", formatter_.formatAngle(45.0 * DEG, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_UTF8));
}

TEST_F(TspiUnitsFormatterTest, AnglesWrapAndCarryTheDegreeSignOfDegreeUnits)
{
  provider_.precision_ = 1;
  // Just below a full turn, the angle would round to 360.0, which lies outside the range, so it
  // has to come out as 0.0.
  EXPECT_EQ("0.0\xB0", formatter_.formatAngle(2.0 * PI - 1e-7, kelCore::EXTENTS_ZERO_TO_TWO_PI,
    kelCore::DEG_SYM_ASCII));
  // -7/4 pi is -315 degrees, and one full turn more gives 45.
  EXPECT_EQ("45.0", formatter_.formatAngle(-7.0 * PI / 4.0, kelCore::EXTENTS_MINUS_PI_TO_PI, kelCore::DEG_SYM_NONE));
  // The half-pi range limits instead of wrapping: 100 degrees becomes 90.
  EXPECT_EQ("90.0", formatter_.formatAngle(100.0 * DEG, kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI,
    kelCore::DEG_SYM_NONE));
  // Plain angles stay in decimal degrees even when the unit asks for minutes or seconds.
  for (UTILS::UnitType_t degrees : {UTILS::CU_DEGREES_MINUTES, UTILS::CU_DEGREES_MINUTES_SECONDS})
  {
    provider_.angleUnits_ = degrees;
    EXPECT_EQ("30.5\xB0", formatter_.formatAngle(30.5 * DEG, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_ASCII));
  }
  provider_.angleUnits_ = UTILS::CU_MIL;
  // A quarter turn is 1600 mil. The degree sign is left out although it was asked for, as the unit
  // is not a degree unit.
  EXPECT_EQ("1600.0", formatter_.formatAngle(PI / 2.0, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_ASCII));
}

TEST_F(TspiUnitsFormatterTest, PositionsByGeodeticUnits)
{
  const struct
  {
    UTILS::UnitType_t units;
    unsigned int precision;
    // Minutes take two places off the precision and seconds four, but never below zero: 3 places
    // with seconds give 0, where an unsigned subtraction would wrap to a huge number.
    unsigned long places;
  } cases[] = {{UTILS::CU_DEGREES, 6, 6}, {UTILS::CU_DEGREES_MINUTES, 6, 4}, {UTILS::CU_DEGREES_MINUTES_SECONDS, 6, 2},
    {UTILS::CU_DEGREES_MINUTES_SECONDS, 3, 0}};
  for (const auto& test : cases)
  {
    provider_.geodeticUnits_ = test.units;
    provider_.geodeticPrecision_ = test.precision;
    EXPECT_EQ(UTILS::getStringFromLatitude(-0.6, test.units, false, test.places, kelCore::DEG_SYM_UTF8),
      formatter_.formatLatitude(-0.6, kelCore::DEG_SYM_UTF8, false)) << test.units;
    EXPECT_EQ(UTILS::getStringFromLongitude(2.5, test.units, true, test.places, kelCore::DEG_SYM_NONE),
      formatter_.formatLongitude(2.5, kelCore::DEG_SYM_NONE, true)) << test.units;
  }
}

TEST_F(TspiUnitsFormatterTest, TimesAreAlwaysUtc)
{
  kelCore::TimeFormatterRegistry registry(false);
  // Forty days plus 1 h 1 min 1.25 s into 2012, so days, hours and fractions all appear in the
  // formats.
  const kelCore::TimeStamp time(2012, kelCore::Seconds(86400.0 * 40 + 3661.25));
  for (kelCore::TimeFormat format : {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_HOURS,
         kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_DTG})
  {
    provider_.timeFormat_ = format;
    EXPECT_EQ(registry.toString(format, time, 2012, 2), formatter_.formatTime(time)) << format;
    // A bare number counts as seconds from the start of the provider's reference year, so it gives
    // the same text as the time stamp.
    EXPECT_EQ(registry.toString(format, time, 2012, 2), formatter_.formatTime(86400.0 * 40 + 3661.25)) << format;
  }
  // -1 marks static data and has no time to show, whereas 0 is an ordinary time.
  EXPECT_EQ("Static", formatter_.formatTime(-1.0));
  provider_.timeFormat_ = kelCore::TIMEFORMAT_SECONDS;
  EXPECT_EQ("0.00", formatter_.formatTime(0.0));
}

TEST_F(TspiUnitsFormatterTest, AzimuthsAndAltitudesThroughTheConverter)
{
  const kelCore::Vec3 position(0.25, 0.5, 1000.0);
  const kelCore::TimeStamp time(2012, kelCore::Seconds(10.0));
  // Without a converter the raw values come back unchanged: the offsets of 0.1 and 5 have no
  // effect, and the negative azimuth is not wrapped.
  EXPECT_EQ(-0.5, formatter_.rawAzimuth(position, time, -0.5, kelCore::COORD_SYS_LLA, 0.1));
  EXPECT_EQ(1000.0, formatter_.rawAltitude(position, time, kelCore::COORD_SYS_LLA, 5.0, kelCore::VERTDATUM_MSL));
  // Only the formatted azimuth is brought into the range from 0 to 360, so -90 becomes 270.
  EXPECT_EQ("270.00", formatter_.formatAzimuth(position, time, -90.0 * DEG, kelCore::COORD_SYS_LLA, 0.0,
    kelCore::DEG_SYM_NONE));

  provider_.datumConvert_ = std::make_shared<EchoConvert>();
  // The provider's magnetic variance arrives as the target, and the first coordinate adds 0.25.
  EXPECT_DOUBLE_EQ(0.1 + 0.2 + kelCore::MAGVAR_USER + 0.25,
    formatter_.rawAzimuth(position, time, 0.1, kelCore::COORD_SYS_LLA, 0.2));
  EXPECT_DOUBLE_EQ(1000.0 - 5.0 - 100.0, formatter_.rawAltitude(position, time, kelCore::COORD_SYS_LLA, 5.0,
    kelCore::VERTDATUM_MSL));
  // In metres the converter's result appears unscaled: 1000 - 5 - 100 = 895.
  provider_.altitudeUnits_ = UTILS::CU_METERS;
  EXPECT_EQ("895.00", formatter_.formatAltitude(position, time, kelCore::COORD_SYS_LLA, 5.0, kelCore::VERTDATUM_MSL));
}

TEST_F(TspiUnitsFormatterTest, Colours)
{
  EXPECT_EQ("0x12345678", formatter_.formatRGBA(0x12345678u));
  // The bytes come out in reverse order: 12 34 56 78 becomes 78 56 34 12.
  EXPECT_EQ("0x78563412", formatter_.formatABGR(0x12345678u));
  // A component above 255 is limited to ff; keeping just its low byte would turn 300 into 2c.
  EXPECT_EQ("0xff000000", formatter_.formatRGBA(300, 0, 0, 0));
}

}
