/*
 * Checks unit conversion and the text form of distances: values are converted within lengths and
 * within angles, a conversion from one kind to the other must fail, and distances are read from
 * text and compared in metres.
 */
#include <gtest/gtest.h>

#include <osgEarth/Distance>

using osgEarth::Distance;
using osgEarth::Units;

TEST(UnitsTest, ConvertsWithinAKind)
{
  EXPECT_DOUBLE_EQ(1.5, Units::convert(Units::METERS, Units::KILOMETERS, 1500.0));
  EXPECT_DOUBLE_EQ(0.3048, Units::FEET.convertTo(Units::METERS, 1.0));
  EXPECT_DOUBLE_EQ(1852.0, Units::convert(Units::NAUTICAL_MILES, Units::METERS, 1.0));
  EXPECT_DOUBLE_EQ(180.0, Units::convert(Units::RADIANS, Units::DEGREES, 3.141592653589793));
  // The -1 shows that a refused conversion leaves out untouched, while the form that returns its
  // value hands back the input, here 5.
  double out = -1.0;
  EXPECT_FALSE(Units::convert(Units::METERS, Units::DEGREES, 5.0, out));
  EXPECT_EQ(-1.0, out);
  EXPECT_EQ(5.0, Units::convert(Units::METERS, Units::DEGREES, 5.0));
}

TEST(UnitsTest, DistanceReadsItsOwnText)
{
  const Distance altitude(2.5, Units::KILOMETERS);
  EXPECT_DOUBLE_EQ(2500.0, altitude.as(Units::METERS));
  EXPECT_EQ("2.5km", altitude.asParseableString());
  struct Case
  {
    const char* text;
    bool ok;
    // Not compared when ok is false. A bare number such as "100" counts as metres.
    double meters;
  } cases[] = {{"2.5km", true, 2500.0}, {"100", true, 100.0}, {" 10 ft", true, 3.048},
               {"-3m", true, -3.0},      {"5 parsecs", false, 0.0}, {"km", false, 0.0}};
  for (const Case& c : cases)
  {
    Distance d;
    EXPECT_EQ(c.ok, Distance::parse(c.text, d)) << c.text;
    if (c.ok)
    {
      EXPECT_DOUBLE_EQ(c.meters, d.as(Units::METERS)) << c.text;
    }
  }
}
