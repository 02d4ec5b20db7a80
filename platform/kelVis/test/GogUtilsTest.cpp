// Line styles of the overlays and their stipple patterns.

#include <gtest/gtest.h>
#include <osgEarth/Style>
#include "kelVis/GOG/Utils.h"

using kelVis::GOG::Utils;

TEST(GogUtilsTest, LineStylesAndStipplesMapBothWays)
{
  // Every pair is checked in both directions, so a style and its pattern have to stay one to one.
  const struct { int style; uint16_t stipple; } cases[] = {{0, 0xFFFF}, {1, 0xF0F0}, {2, 0xAAAA}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(Utils::getStippleFromLineStyle(c.style), c.stipple);
    EXPECT_EQ(Utils::getLineStyleFromStipple(c.stipple), c.style);
  }
  // Style 7 is outside the table and falls back to the solid pattern.
  EXPECT_EQ(Utils::getStippleFromLineStyle(7), 0xFFFF) << "unknown styles are solid";
  EXPECT_EQ(Utils::getLineStyleFromStipple(0x1234), Utils::LINE_SOLID);
}

TEST(GogUtilsTest, StylesConfiguredForClippingHideBehindTheEarth)
{
  osgEarth::Style style;
  // Set before the call, so that the last check notices a line symbol being replaced instead of
  // kept.
  style.getOrCreateLineSymbol()->setStrokeWidth(3.0f);
  Utils::configureStyleForClipping(style);
  EXPECT_TRUE(style.getClipToHorizon());
  EXPECT_EQ(3.0f, style.lineSymbol()->strokeWidth()) << "the rest of the style stays";
}
