/*
 * Checks that the window's formatter follows the window's unit context and uses the datum
 * converter it was given. The first test sets each choice twice, once through the window and once
 * on a plain core context, and compares the two texts. The second fixes the process's time zone
 * and compares exact times around a clock change. The third passes in a converter with
 * recognisable answers and looks for them in the formatted object's raw values.
 */
#include <functional>
#include <gtest/gtest.h>
#include "core/geodesy/Units.h"
#include "core/text/TextFormatter.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/DisplayUnits.h"
#include "core/geodesy/Vec3.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/NullDatumConvert.h"
#include "utils/qt/UnitContext.h"
#include "testing/TimeZoneGuard.h"

namespace
{

using Orvane::DataBrowser::DisplayUnits;

/// The window's formatter writes as a formatter over the same choices made by hand.
TEST(DisplayUnitsTest, TheFormatterFollowsTheWindowsUnitContext)
{
  DisplayUnits units(nullptr, QStringLiteral("Data Browser"), nullptr);
  UTILS::UnitContext& context = *units.context();
  // Degrees are set explicitly so that the later case, degrees and minutes, is a real change and
  // the context made by hand has a known format to start from.
  context.setGeodeticUnits(UTILS::CU_DEGREES);
  // The same choice in two forms and one function that writes a value. The write function is given
  // both formatters in turn, so any difference comes from the contexts behind them.
  struct Case
  {
    const char* name;
    std::function<void()> choose;
    std::function<void(kelCore::UnitContextAdapter&)> chooseByHand;
    std::function<std::string(const kelCore::TextFormatter&)> write;
  };
  // The window's choices accumulate from case to case, while the context made by hand is new each
  // time. This works because each case writes a different quantity: kilometres chosen earlier do
  // not affect an altitude or a speed.
  const Case cases[] = {
    {"distance in kilometres", [&] { context.setDistanceUnits(UTILS::CU_KILOMETERS); },
      [](kelCore::UnitContextAdapter& core) { core.setDistanceUnits(kelCore::Units::KILOMETERS); },
      [](const kelCore::TextFormatter& f) { return f.formatDistance(1234.5); }},
    {"altitude in feet with one decimal",
      [&] {
        context.setAltitudeUnits(UTILS::CU_FEET);
        context.setAltitudePrecision(1);
      },
      [](kelCore::UnitContextAdapter& core) {
        core.setAltitudeUnits(kelCore::Units::FEET);
        core.setAltitudePrecision(1);
      },
      [](const kelCore::TextFormatter& f) { return f.formatAltitude(100.0); }},
    {"speed in knots", [&] { context.setSpeedUnits(UTILS::CU_KNOTS); },
      [](kelCore::UnitContextAdapter& core) { core.setSpeedUnits(kelCore::Units::KNOTS); },
      [](const kelCore::TextFormatter& f) { return f.formatSpeed(10.0); }},
    {"latitude in degrees and minutes", [&] { context.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES); },
      [](kelCore::UnitContextAdapter& core) { core.setGeodeticFormat(kelCore::FMT_DEGREES_MINUTES); },
      [](const kelCore::TextFormatter& f) { return f.formatLatitude(0.75, kelCore::DEG_SYM_NONE, false); }},
    {"angle in radians", [&] { context.setAngleUnits(UTILS::CU_RADIANS); },
      [](kelCore::UnitContextAdapter& core) { core.setAngleUnits(kelCore::Units::RADIANS); },
      [](const kelCore::TextFormatter& f) {
        return f.formatAngle(0.5, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE);
      }},
    {"time with one decimal", [&] { context.setTimePrecision(1); },
      [](kelCore::UnitContextAdapter& core) { core.setTimePrecision(1); },
      [](const kelCore::TextFormatter& f) { return f.formatTime(3725.25); }},
  };
  for (const Case& c : cases)
  {
    // Formats and precisions are copied from the window, but the distance, altitude, angle and
    // speed units are not. The comparison before the choice therefore also shows that both sides
    // start with the same units.
    kelCore::UnitContextAdapter byHand;
    byHand.setTimeFormat(context.timeFormat());
    byHand.setTimePrecision(context.timePrecision());
    byHand.setGeodeticFormat(kelCore::FMT_DEGREES);
    byHand.setGeodeticPrecision(context.geodeticPrecision());
    byHand.setDistancePrecision(context.distancePrecision());
    byHand.setAltitudePrecision(context.altitudePrecision());
    byHand.setAnglePrecision(context.anglePrecision());
    byHand.setSpeedPrecision(context.speedPrecision());
    const kelCore::UnitContextFormatter reference(&byHand);
    // Kept as text before the choice is made, for the comparison at the end of the loop.
    const std::string before = c.write(units.formatter());
    EXPECT_EQ(c.write(reference), before) << c.name << " before";
    c.choose();
    c.chooseByHand(byHand);
    EXPECT_EQ(c.write(reference), c.write(units.formatter())) << c.name;
    // Without this, a choice ignored by both sides would pass as equal. The values are picked so
    // that the text must change: 3725.25 s, for example, loses a digit with one decimal.
    EXPECT_NE(before, c.write(units.formatter())) << c.name;
  }
}

/// Times follow the window's zone: in local time each shows with the offset in force at its instant,
/// here New York's on both sides of its change to daylight saving time at 07:00 UTC on 8 March 2026.
TEST(DisplayUnitsTest, TimesFollowTheWindowsZone)
{
  // Set before the window's units are made, so that local time means New York whatever zone the
  // machine is in.
  const kelTest::TimeZoneGuard zone("America/New_York");
  DisplayUnits units(nullptr, QStringLiteral("Data Browser"), nullptr);
  UTILS::UnitContext& context = *units.context();
  context.setTimeFormat(kelCore::TIMEFORMAT_ORDINAL);
  context.setTimePrecision(3);
  context.setReferenceYear(2026);
  // 8 March is day 67 of the year: 66 whole days lie before it.
  const double standard = 66 * 86400.0 + 6 * 3600.0 + 59 * 60.0 + 59.25;
  // One second after the other instant: 06:59:59.25 and 07:00:00.25 lie on either side of the
  // change. Both are seconds since the start of 2026, in UTC.
  const double daylight = 66 * 86400.0 + 7 * 3600.0 + 0.25;
  // One reference serves for the whole test, so the zone changes below must reach a formatter that
  // is already in use.
  const kelCore::TextFormatter& formatter = units.formatter();
  // No zone has been chosen yet, and the times come out as UTC.
  EXPECT_EQ("067 2026 06:59:59.250", formatter.formatTime(standard));
  EXPECT_EQ("067 2026 07:00:00.250", formatter.formatTime(daylight));
  context.setTimeZone(kelCore::TIMEZONE_LOCAL);
  // Five hours behind UTC before the change gives 01:59:59, and four hours behind after it gives
  // 03:00:00. One offset applied to both would make one of these lines fail.
  EXPECT_EQ("067 2026 01:59:59.250", formatter.formatTime(standard));
  EXPECT_EQ("067 2026 03:00:00.250", formatter.formatTime(daylight));
  context.setTimeZone(kelCore::TIMEZONE_UTC);
  // Switching back shows that the local zone leaves nothing behind in the formatter.
  EXPECT_EQ("067 2026 07:00:00.250", formatter.formatTime(daylight));
}

}

/// A converter whose answers show that it gave them: 7 m higher, 0.25 rad further round.
class MarkingDatumConvert : public UTILS::NullDatumConvert
{
public:
  double convertMagneticDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, double bearing,
    kelCore::CoordinateSystem, kelCore::MagneticVariance, kelCore::MagneticVariance, double) const override
  {
    // The position, time and models are ignored, so the result depends on the bearing alone and
    // the expected value is a plain sum.
    return bearing + 0.25;
  }
  double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp&, kelCore::CoordinateSystem,
    kelCore::VerticalDatum, kelCore::VerticalDatum, double) override
  {
    // Element 2 is the altitude when the position is latitude, longitude and altitude, as in the
    // test below.
    return position[2] + 7.0;
  }
};

/// The host's converter, whichever it installed, converts the altitudes and bearings shown.
TEST(DisplayUnitsTest, TheHostsConverterConvertsAltitudesAndBearings)
{
  // The converter is handed over at construction; the other tests pass null here and do not ask
  // for converted values.
  DisplayUnits units(nullptr, QStringLiteral("Data Browser"), std::make_shared<MarkingDatumConvert>());
  const kelCore::TextFormatter& formatter = units.formatter();
  const kelCore::Vec3 position(0.75, 0.1, 3000.0);
  const kelCore::TimeStamp time(2024, kelCore::Seconds(0.0));
  // 3000 m plus the converter's 7 m. A formatter that left its converter out would give 3000.
  EXPECT_DOUBLE_EQ(3007.0, formatter.rawAltitude(position, time, kelCore::COORD_SYS_LLA, 0.0,
    kelCore::VERTDATUM_MSL));
  // 1.5 rad plus 0.25 rad. Bearings go through the other conversion function, so this has to be
  // checked separately from the altitude.
  EXPECT_DOUBLE_EQ(1.75, formatter.rawAzimuth(position, time, 1.5, kelCore::COORD_SYS_LLA, 0.0));
}
