/*
 * Checks the unit value itself: what makes two units equal, when one converts to another, and the
 * exact factors of the predefined ones. A conversion goes through the base of the family, into it
 * by the source's offset and scale and out of it by the target's. Where no conversion is possible
 * the value comes back unchanged, so only canConvert or the result code 1 tells a refusal from a
 * success.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "core/geodesy/Units.h"

using kelCore::Units;

TEST(UnitsTest, DefaultUnitIsInvalidAndEqualsAnyInvalidUnitOfScaleOne)
{
  const Units unit;
  EXPECT_EQ("Invalid", unit.name());
  EXPECT_EQ("inv", unit.abbreviation());
  EXPECT_EQ(Units::INVALID_FAMILY, unit.family());
  EXPECT_EQ(1.0, unit.toBaseScalar());
  EXPECT_EQ(0.0, unit.toBaseOffset());
  EXPECT_FALSE(unit.isValid());
  // Name and abbreviation take no part in equality, so scale 1, offset 0 and the invalid family
  // are enough.
  EXPECT_EQ(unit, Units("other", "o", 1.0, "invalid"));
  EXPECT_NE(unit, Units("other", "o", 2.0, "invalid"));
  EXPECT_TRUE(Units::METERS.isValid());
}

TEST(UnitsTest, EqualityComparesScaleOffsetAndFamilyOnly)
{
  EXPECT_EQ(Units::METERS, Units("metres", "M", 1.0, Units::LENGTH_FAMILY));
  EXPECT_NE(Units::METERS, Units::METERS_PER_SECOND);  // same scale, other family
  EXPECT_NE(Units::CELSIUS, Units::KELVIN);            // same scale, other offset
}

TEST(UnitsTest, ConvertsWithinAFamilyOnly)
{
  EXPECT_TRUE(Units::METERS.canConvert(Units::FEET));
  EXPECT_FALSE(Units::METERS.canConvert(Units::SECONDS));
  EXPECT_EQ(5.0, Units::METERS.convertTo(Units::SECONDS, 5.0));
  double result = 0.0;
  EXPECT_EQ(1, Units::METERS.convertTo(Units::SECONDS, 5.0, result));
  EXPECT_EQ(5.0, result);
  EXPECT_EQ(0, Units::NAUTICAL_MILES.convertTo(Units::FEET, 1.0, result));
  // One nautical mile is 1852 m in the base, divided by the stored size of the foot: about 6076.1.
  EXPECT_EQ(1852 / 0.30479999, result);
}

TEST(UnitsTest, ZeroScaleTargetIsRefusedAndNanScaleIsNot)
{
  const Units zero("zero", "z", 0.0, Units::LENGTH_FAMILY);
  EXPECT_FALSE(Units::METERS.canConvert(zero));
  EXPECT_EQ(7.0, Units::METERS.convertTo(zero, 7.0));
  // A scale of zero is refused as a divisor, but NaN does not equal zero, so it passes and shows
  // up in the result.
  const Units nanScale("nan", "n", std::numeric_limits<double>::quiet_NaN(), Units::LENGTH_FAMILY);
  EXPECT_TRUE(Units::METERS.canConvert(nanScale));
  EXPECT_TRUE(std::isnan(Units::METERS.convertTo(nanScale, 7.0)));
}

TEST(UnitsTest, TemperaturesApplyOffsetBeforeScale)
{
  struct Case
  {
    const Units& from;
    const Units& to;
    double value;
    double expected;
  };
  const Case cases[] = {
    {Units::CELSIUS, Units::FAHRENHEIT, 100.0, 212.0},
    {Units::KELVIN, Units::CELSIUS, 0.0, -273.15},
    {Units::FAHRENHEIT, Units::CELSIUS, 32.0, 0.0},
    {Units::REAUMUR, Units::CELSIUS, 10.0, 12.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, c.from.convertTo(c.to, c.value)) << c.from.name() << " to " << c.to.name();
  // The offset is in the unit's own degrees: 491.67 Rankine less 491.67, times 5/9, is 0 Celsius.
  EXPECT_EQ(-491.67, Units::RANKINE.toBaseOffset());
  EXPECT_EQ(0.5555555555555556, Units::RANKINE.toBaseScalar());
}

TEST(UnitsTest, PredefinedUnitsKeepTheirStoredFactors)
{
  // These are compared exactly: storing 0.3048 for the foot would fail here and in the nautical
  // mile conversion above.
  EXPECT_EQ(0.91439997, Units::YARDS.toBaseScalar());
  EXPECT_EQ(0.30479999, Units::FEET.toBaseScalar());
  EXPECT_EQ(0.3047999, Units::FEET_PER_SECOND.toBaseScalar());
  EXPECT_EQ("knots per second", Units::NAUTICAL_MILES_PER_SECOND_SQUARED.name());
  EXPECT_EQ("nm/(s^2)", Units::NAUTICAL_MILES_PER_SECOND_SQUARED.abbreviation());
  EXPECT_EQ("fl oz", Units::FLUID_OUNCE.abbreviation());
  EXPECT_EQ(Units::UNITLESS_FAMILY, Units::UNITLESS.family());
  EXPECT_EQ("", Units::UNITLESS.name());
}

TEST(UnitsTest, OffsetThenScaleUnitTakesOffsetFirst)
{
  // The offset comes before the scale in the arguments too; two different values reveal a swap.
  const Units unit = Units::offsetThenScaleUnit("n", "a", 3.0, 2.0, "f");
  EXPECT_EQ(3.0, unit.toBaseOffset());
  EXPECT_EQ(2.0, unit.toBaseScalar());
  EXPECT_EQ("f", unit.family());
}
