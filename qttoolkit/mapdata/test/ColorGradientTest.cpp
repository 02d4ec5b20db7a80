/*
 * Checks a colour gradient held as a map from position to colour: its presets, blending between
 * stops, edits to the stops and the static interpolation of two colours. Each test builds its own
 * gradients, so the tests share no state and can run in any order. Edits report 0 when done and 1
 * when refused, and the tests then read the stops back to see that a refused edit changed nothing.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "qttoolkit/mapdata/ColorGradient.h"

namespace
{

using kelQt::ColorGradient;
typedef std::map<float, osg::Vec4f> Stops;

TEST(ColorGradientTest, PresetsHaveTheirExactStops)
{
  // A row's name reaches the failure output through SCOPED_TRACE, which tells which preset broke
  // the shared loop.
  const struct
  {
    const char* name;
    ColorGradient gradient;
    Stops stops;
  } presets[] = {
    {"default", ColorGradient(),
      {{0.f, {0, 0, 1, 1}}, {0.25f, {0, 1, 1, 1}}, {0.5f, {0, 1, 0, 1}}, {0.75f, {1, 1, 0, 1}}, {1.f, {1, 0, 0, 1}}}},
    {"dark", ColorGradient::newDarkGradient(),
      {{0.f, {0, 0, 0, 1}}, {0.2f, {0, 0, 1, 1}}, {0.4f, {0, 1, 1, 1}}, {0.5f, {0, 1, 0, 1}}, {0.6f, {1, 1, 0, 1}},
        {0.8f, {1, 0, 0, 1}}, {1.f, {0, 0, 0, 1}}}},
    {"greyscale", ColorGradient::newGreyscaleGradient(), {{0.f, {0, 0, 0, 1}}, {1.f, {1, 1, 1, 1}}}},
    {"doppler", ColorGradient::newDopplerGradient(),
      {{0.f, {0.753f, 0.753f, 0.753f, 1}}, {0.00170775f, {0.753f, 0.753f, 0.753f, 1}}, {0.126281f, {0, 0.878f, 1, 1}},
        {0.250854f, {0, 0.941f, 0, 1}}, {0.375427f, {0, 0.584f, 0, 1}}, {0.5f, {0, 0.333f, 0, 1}},
        {0.626838f, {1, 1, 0, 1}}, {0.749146f, {1, 0.5f, 0, 1}}, {0.875984f, {1, 0, 0, 1}},
        {0.998292f, {1, 0, 1, 1}}, {1.f, {1, 1, 1, 1}}}},
  };
  for (const auto& preset : presets)
  {
    SCOPED_TRACE(preset.name);
    // Map and Vec4f equality are exact, without tolerance, so a preset's stops must come from the
    // same float values as this table.
    EXPECT_EQ(preset.stops, preset.gradient.getColorMap());
    EXPECT_EQ(static_cast<int>(preset.stops.size()), preset.gradient.colorCount());
  }
  EXPECT_TRUE(ColorGradient::newDefaultGradient() == ColorGradient());
  EXPECT_TRUE(ColorGradient() != ColorGradient::newDarkGradient());
  EXPECT_FALSE(ColorGradient() == ColorGradient::newDarkGradient());
}

TEST(ColorGradientTest, ColoursBetweenAndBeyondStops)
{
  const ColorGradient gradient;
  // 0.125 lies halfway between blue at 0 and cyan at 0.25, so green is 0.5. As a QColor that is
  // 0.5 * 255 = 127.5, expected as 127, not 128.
  EXPECT_EQ(osg::Vec4f(0, 0.5f, 1, 1), gradient.osgColorAt(0.125f));
  EXPECT_EQ(QColor(0, 127, 255, 255), gradient.colorAt(0.125f));
  EXPECT_EQ(QColor(255, 0, 0), gradient.colorAt(1.f));
  // Positions beyond the outer stops take the nearest end colour: 2 gives the red of 1, and -1 the
  // blue of 0.
  EXPECT_EQ(QColor(255, 0, 0), gradient.colorAt(2.f));
  EXPECT_EQ(QColor(0, 0, 255), gradient.colorAt(-1.f));
  EXPECT_EQ(QColor(0, 255, 0), gradient.colors().at(0.5f));
}

TEST(ColorGradientTest, SetColorRefusesPositionsOutsideTheUnitInterval)
{
  // NaN needs its own case: it compares false with both 0 and 1, so a test for "below 0 or above
  // 1" would let it through, and as a map key it would upset the ordering.
  const float positions[] = {1.5f, -0.1f, std::numeric_limits<float>::quiet_NaN()};
  for (float position : positions)
  {
    SCOPED_TRACE(position);
    ColorGradient gradient;
    EXPECT_EQ(1, gradient.setColor(position, osg::Vec4f(1, 1, 1, 1)));
    EXPECT_EQ(1, gradient.setColor(position, QColor(Qt::white)));
    EXPECT_TRUE(gradient == ColorGradient());
  }
  ColorGradient gradient;
  // The end position 1 is still allowed. A stop is already there, so its colour is replaced and
  // the count stays 5, while 0.1 is a new position and makes it 6.
  EXPECT_EQ(0, gradient.setColor(1.f, QColor(Qt::white)));
  EXPECT_EQ(5, gradient.colorCount());
  EXPECT_EQ(osg::Vec4f(1, 1, 1, 1), gradient.getColorMap().at(1.f));
  EXPECT_EQ(0, gradient.setColor(0.1f, osg::Vec4f(1, 0, 1, 1)));
  EXPECT_EQ(6, gradient.colorCount());
}

TEST(ColorGradientTest, RemoveColorKeepsTwoStops)
{
  ColorGradient gradient;
  // Only an exact stop position can be removed; 0.3 lies between stops and is refused.
  EXPECT_EQ(1, gradient.removeColor(0.3f));
  EXPECT_EQ(0, gradient.removeColor(0.5f));
  EXPECT_EQ(4, gradient.colorCount());
  EXPECT_EQ(0u, gradient.getColorMap().count(0.5f));
  // Blending now skips the removed green stop.
  EXPECT_EQ(osg::Vec4f(0.5f, 1, 0.5f, 1), gradient.osgColorAt(0.5f));

  // Two stops are the minimum, so removing either one of this pair is refused.
  ColorGradient two = ColorGradient::newGreyscaleGradient();
  EXPECT_EQ(1, two.removeColor(0.f));
  EXPECT_EQ(2, two.colorCount());
}

TEST(ColorGradientTest, SetColorsReplacesOrRefuses)
{
  // Entries outside 0 to 1 are dropped before counting, and at least two must remain. With -1
  // dropped, {-1, 0.5} leaves one and is refused, while {-1, 0.2, 0.7} leaves two and is accepted
  // without the stop at -1.
  const struct
  {
    const char* name;
    std::map<float, QColor> colors;
    int result;
    Stops stops;
  } cases[] = {
    {"one entry", {{0.5f, Qt::red}}, 1, ColorGradient().getColorMap()},
    {"one in range", {{-1.f, Qt::red}, {0.5f, Qt::blue}}, 1, ColorGradient().getColorMap()},
    {"two in range", {{-1.f, Qt::red}, {0.2f, Qt::blue}, {0.7f, Qt::white}}, 0,
      {{0.2f, {0, 0, 1, 1}}, {0.7f, {1, 1, 1, 1}}}},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    ColorGradient gradient;
    EXPECT_EQ(test.result, gradient.setColors(test.colors));
    EXPECT_EQ(test.stops, gradient.getColorMap());
  }
  // A refused constructor argument has no earlier stops to fall back on, unlike setColors above,
  // which keeps the default ones.
  const ColorGradient refused(std::map<float, osg::Vec4f>{{0.5f, {1, 0, 0, 1}}});
  for (const auto& stop : refused.getColorMap())
    EXPECT_EQ(osg::Vec4f(1, 1, 1, 1), stop.second) << "a refused map leaves white";
}

TEST(ColorGradientTest, ClearLeavesWhite)
{
  ColorGradient gradient;
  gradient.clearColors();
  for (const auto& stop : gradient.getColorMap())
    EXPECT_EQ(osg::Vec4f(1, 1, 1, 1), stop.second);
  EXPECT_EQ(QColor(Qt::white), gradient.colorAt(0.3f));
}

TEST(ColorGradientTest, Interpolate)
{
  const QColor low(0, 0, 0, 255);
  const QColor high(200, 100, 50, 55);
  // At 5 between 0 and 10 each channel goes half way, alpha included: red 0 to 200 gives 100,
  // alpha 255 to 55 gives 155. A value of 12 is held at the high colour. With both bounds at 3
  // there is no span to divide by, so the side on which the value lies decides.
  const struct
  {
    float low;
    float value;
    float high;
    QColor expected;
  } cases[] = {
    {0, 5, 10, QColor::fromRgbF(100 / 255., 50 / 255., 25 / 255., 155 / 255.)},
    {0, 0, 10, low},
    {0, 10, 10, high},
    {0, 12, 10, high},
    {3, 4, 3, high},
    {3, 2, 3, low},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.value);
    const QColor result = ColorGradient::interpolate(low, high, test.low, test.value, test.high);
    // QColor keeps 16 bits per channel, so results are compared within a tolerance wider than one
    // such step.
    EXPECT_NEAR(test.expected.redF(), result.redF(), 1e-4);
    EXPECT_NEAR(test.expected.greenF(), result.greenF(), 1e-4);
    EXPECT_NEAR(test.expected.blueF(), result.blueF(), 1e-4);
    EXPECT_NEAR(test.expected.alphaF(), result.alphaF(), 1e-4);
  }
}

}
