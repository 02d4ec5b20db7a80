/*
 * Checks the texts that UnitContextFormatter makes from the settings held in a UnitContextAdapter.
 * The formatter keeps a pointer to the adapter and looks the settings up when it formats, so a
 * test changes the context between two calls and expects the next text to follow. The cases cover
 * times, plain numbers, angles, positions, colours, and altitudes and azimuths in different
 * references. Unless a test sets something else, its expected texts rest on the defaults checked
 * first.
 */
#include <gtest/gtest.h>

#include "core/extras/DatumConvertException.h"
#include "core/geodesy/Units.h"
#include "core/geodesy/Vec3.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "testing/TimeZoneGuard.h"

namespace
{

using namespace kelCore;

// GoogleTest builds a new fixture for each test, so settings changed in one do not reach the next.
class UnitContextFormatterTest : public ::testing::Test
{
protected:
  // Declared before the formatter that points to it, so it is built first and destroyed last.
  UnitContextAdapter context_;
  UnitContextFormatter formatter_{&context_};
};

TEST_F(UnitContextFormatterTest, AdapterDefaults)
{
  EXPECT_EQ(TIMEFORMAT_ORDINAL, context_.timeFormat());
  EXPECT_EQ(3u, context_.timePrecision());
  EXPECT_EQ(TIMEZONE_UTC, context_.timeZone());
  EXPECT_EQ(FMT_DEGREES_MINUTES, context_.geodeticFormat());
  EXPECT_EQ(6u, context_.geodeticPrecision());
  EXPECT_EQ(Units::METERS, context_.distanceUnits());
  EXPECT_EQ(Units::METERS, context_.altitudeUnits());
  EXPECT_EQ(Units::DEGREES, context_.angleUnits());
  EXPECT_EQ(Units::METERS_PER_SECOND, context_.speedUnits());
  EXPECT_EQ(3u, context_.distancePrecision());
  EXPECT_EQ(3u, context_.altitudePrecision());
  EXPECT_EQ(3u, context_.anglePrecision());
  EXPECT_EQ(3u, context_.speedPrecision());
  EXPECT_EQ(3u, context_.genericPrecision());
  EXPECT_EQ(COORD_SYS_LLA, context_.coordinateSystem());
  EXPECT_EQ(MAGVAR_TRUE, context_.magneticVariance());
  EXPECT_EQ(VERTDATUM_WGS84, context_.verticalDatum());
  EXPECT_EQ(1970, context_.referenceYear());
  EXPECT_NE(nullptr, context_.datumConvert());
  // Setting a null converter must still leave a usable one behind, so callers need no null check.
  context_.setDatumConvert(nullptr);
  EXPECT_NE(nullptr, context_.datumConvert());
}

TEST_F(UnitContextFormatterTest, Times)
{
  EXPECT_EQ("001 1970 00:00:00.000", formatter_.formatTime(0.0));
  // A time below zero stands for no particular moment and prints a word in place of a date.
  EXPECT_EQ("Static", formatter_.formatTime(-0.5));
}

/// New York in 2026 changes to daylight saving time at 07:00 UTC on 8 March (02:00 EST becomes 03:00
/// EDT) and back at 06:00 UTC on 1 November (02:00 EDT becomes 01:00 EST).
TEST_F(UnitContextFormatterTest, LocalTimesTakeTheZonesOffsetAtTheInstant)
{
  const kelTest::TimeZoneGuard zone("America/New_York");
  constexpr double DAY = 86400.0;
  constexpr double HOUR = 3600.0;
  constexpr double MINUTE = 60.0;
  // Offsets count from zero while printed days count from one: 66 days into 2026 is day 067, 8
  // March. At 03:00 UTC that day, five hours less gives 22:00 on day 066. On day 305 the hour from
  // 01:00 comes twice, so the last two rows differ by one second in UTC but step back almost an
  // hour in local time.
  const struct
  {
    double seconds;
    const char* local;
    const char* why;
  } rows[] = {
    {66 * DAY + 3 * HOUR, "066 2026 22:00:00.000",
      "03:00 UTC on 8 March is still standard time, on the local day before"},
    {66 * DAY + 6 * HOUR + 59 * MINUTE + 59.25, "067 2026 01:59:59.250", "the last second of standard time"},
    {66 * DAY + 7 * HOUR + 0.25, "067 2026 03:00:00.250", "the first second of daylight saving time"},
    {304 * DAY + 5 * HOUR + 59 * MINUTE + 59.5, "305 2026 01:59:59.500", "the last second of daylight saving time"},
    {304 * DAY + 6 * HOUR + 0.5, "305 2026 01:00:00.500", "the first second of standard time again"},
  };
  // The row times are seconds since the start of this year in UTC, and the year also decides when
  // the clocks change.
  context_.setReferenceYear(2026);
  context_.setTimeZone(TIMEZONE_LOCAL);
  for (const auto& row : rows)
    EXPECT_EQ(row.local, formatter_.formatTime(row.seconds)) << row.why;
  EXPECT_EQ("Static", formatter_.formatTime(-1.0));
  context_.setTimeZone(TIMEZONE_UTC);
  // The same instant as the second row, printed without the five hours of offset.
  EXPECT_EQ("067 2026 06:59:59.250", formatter_.formatTime(rows[1].seconds));
}

TEST_F(UnitContextFormatterTest, NumbersInTheContextsUnits)
{
  EXPECT_EQ("1500.000", formatter_.formatDistance(1500.0));
  context_.setDistanceUnits(Units::KILOMETERS);
  context_.setDistancePrecision(2);
  // Each quantity has its own precision: the two decimals set for distances leave the three of the
  // calls below unchanged.
  EXPECT_EQ("1.50", formatter_.formatDistance(1500.0));
  // A negative value that rounds to zero loses its minus sign, while -0.0006 rounds to -0.001 and
  // keeps it.
  EXPECT_EQ("0.000", formatter_.formatDouble(-0.0004));
  EXPECT_EQ("-0.001", formatter_.formatDouble(-0.0006));
  EXPECT_EQ("-10.000", formatter_.formatDouble(-10.0));
  EXPECT_EQ("0", formatter_.formatDouble_(-0.2, 0));
  EXPECT_EQ("12.000", formatter_.formatSpeed(12.0));
  EXPECT_EQ("3.000", formatter_.formatAltitude(3.0));
}

TEST_F(UnitContextFormatterTest, Angles)
{
  // \xB0 is the degree sign as a single Latin-1 byte, not its two-byte UTF-8 form.
  EXPECT_EQ("90.000\xB0", formatter_.formatAngle(HALF_PI, EXTENTS_ZERO_TO_TWO_PI, DEG_SYM_ASCII));
  // Just under a full turn would round to 360.000, which lies outside the range, so it has to
  // print as zero.
  EXPECT_EQ("0.000\xB0", formatter_.formatAngle(TWO_PI - 1e-7, EXTENTS_ZERO_TO_TWO_PI, DEG_SYM_ASCII));
  context_.setAngleUnits(Units::RADIANS);
  // In radians the degree sign is left out although the call asks for it.
  EXPECT_EQ("1.571", formatter_.formatAngle(HALF_PI, EXTENTS_ZERO_TO_TWO_PI, DEG_SYM_ASCII));
}

TEST_F(UnitContextFormatterTest, GeodeticPrecisionCountsDegrees)
{
  // The precision is given as decimals of a degree, and smaller units need fewer of them: 6
  // becomes 4 for minutes, and 3 runs out at 0 for seconds.
  EXPECT_EQ(4, formatter_.geodeticPrecision_(6, FMT_DEGREES_MINUTES));
  EXPECT_EQ(0, formatter_.geodeticPrecision_(3, FMT_DEGREES_MINUTES_SECONDS));
  EXPECT_EQ(6, formatter_.geodeticPrecision_(6, FMT_DEGREES));
  // -1 turns into the largest unsigned value and must come out as 0 decimals, not as a huge count.
  EXPECT_EQ(0, formatter_.geodeticPrecision_(static_cast<unsigned int>(-1), FMT_DEGREES));
  // The last argument picks a minus sign instead of the hemisphere letter.
  EXPECT_EQ("12 30.0000' S", formatter_.formatLatitude(-12.5 * DEG2RAD, DEG_SYM_NONE, false));
  EXPECT_EQ("-12 30.0000", formatter_.formatLatitude(-12.5 * DEG2RAD, DEG_SYM_NONE, true));
  context_.setGeodeticFormat(FMT_DEGREES_MINUTES_SECONDS);
  context_.setGeodeticPrecision(3);
  EXPECT_EQ("77 30 00", formatter_.formatLongitude(77.5 * DEG2RAD, DEG_SYM_NONE, true));
}

TEST_F(UnitContextFormatterTest, Colours)
{
  // A component above 255 is held at 255, so the alpha of 300 prints as ff and does not spill into
  // its neighbour.
  EXPECT_EQ("0xff0080ff", formatter_.formatRGBA(255, 0, 128, 300));
  EXPECT_EQ("0x11223344", formatter_.formatRGBA(0x11223344u));
  EXPECT_EQ("0x44332211", formatter_.formatABGR(0x11223344u));
}

TEST_F(UnitContextFormatterTest, AltitudesInVerticalDatums)
{
  const Vec3 position(0.5, 0.5, 100.0);
  const TimeStamp time(2021, Seconds(0.0));
  // The offset of 5 is subtracted for the user datum alone: 100 - 5 = 95. WGS84 ignores it, and
  // mean sea level throws with the default converter.
  EXPECT_EQ("95.000", formatter_.formatAltitude(position, time, COORD_SYS_LLA, 5.0, VERTDATUM_USER));
  EXPECT_EQ("100.000", formatter_.formatAltitude(position, time, COORD_SYS_LLA, 5.0, VERTDATUM_WGS84));
  EXPECT_THROW(formatter_.formatAltitude(position, time, COORD_SYS_LLA, 5.0, VERTDATUM_MSL), DatumConvertException);
}

TEST_F(UnitContextFormatterTest, AzimuthsInNorthReferences)
{
  const Vec3 position(0.5, 0.5, 100.0);
  const TimeStamp time(2021, Seconds(0.0));
  context_.setMagneticVariance(MAGVAR_USER);
  // The user variance is added and the sum brought back into one turn: 355 + 15 = 370 gives 10.
  // The calls with ECEF and ECI positions leave the azimuth as it is.
  EXPECT_EQ("10.000\xB0", formatter_.formatAzimuth(position, time, 355.0 * DEG2RAD, COORD_SYS_LLA, 15.0 * DEG2RAD,
    DEG_SYM_ASCII));
  EXPECT_EQ("355.000", formatter_.formatAzimuth(position, time, 355.0 * DEG2RAD, COORD_SYS_ECEF, 15.0 * DEG2RAD,
    DEG_SYM_NONE));
  EXPECT_EQ("355.000", formatter_.formatAzimuth(position, time, 355.0 * DEG2RAD, COORD_SYS_ECI, 15.0 * DEG2RAD,
    DEG_SYM_NONE));
}

}
