// The map layers' colour filters: their settings, their Config round trip and what they do to a colour.

#include <gtest/gtest.h>
#include <osgEarth/ImageLayer>
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/BrightnessContrastColorFilter.h"
#include "kelVis/ChromaKeyColorFilter.h"

TEST(ColorFilterTest, AlphaFilterMarksCloudLayersAndKeepsItsThresholds)
{
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  EXPECT_TRUE(filter->getEnabled());
  EXPECT_EQ(filter->getAlphaOffset(), osg::Vec2f(0.0f, 1.0f));
  EXPECT_TRUE(kelVis::AlphaColorFilter::isSupported()) << "applied while tiles are composed";
  // Both settings are moved off their defaults, so one that was missing from the Config would show
  // up as a default in the copy.
  filter->setAlphaOffset(osg::Vec2f(0.1f, 0.9f));
  filter->setEnabled(false);
  osg::ref_ptr<kelVis::AlphaColorFilter> copy = new kelVis::AlphaColorFilter(filter->getConfig());
  EXPECT_FALSE(copy->getEnabled());
  EXPECT_EQ(copy->getAlphaOffset(), osg::Vec2f(0.1f, 0.9f));
}

TEST(ColorFilterTest, ALayersAlphaFilterIsItsFirstOneEnabledOrNot)
{
  EXPECT_EQ(kelVis::AlphaColorFilter::find(nullptr), nullptr);
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  // A filter of another type comes first, to show that the search goes by type and not by
  // position.
  layer->addColorFilter(new kelVis::ChromaKeyColorFilter);
  EXPECT_EQ(kelVis::AlphaColorFilter::find(layer.get()), nullptr);
  osg::ref_ptr<kelVis::AlphaColorFilter> first = new kelVis::AlphaColorFilter;
  // Disabled filters are found too; skipping them would return the second alpha filter and leave
  // no way to switch the first back on.
  first->setEnabled(false);
  layer->addColorFilter(first);
  layer->addColorFilter(new kelVis::AlphaColorFilter);
  EXPECT_EQ(kelVis::AlphaColorFilter::find(layer.get()), first.get());
}

// Alpha is multiplied by a ramp over luminance, 0 at the first threshold and 1 at the second. With
// 0.2 and 0.6, a grey of 0.3 gives (0.3 - 0.2) / 0.4 = 0.25.
TEST(ColorFilterTest, AlphaFilterClearsTexelsBelowTheClearThresholdAndKeepsThoseAboveTheOpaqueOne)
{
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  struct Case
  {
    const char* name;
    osg::Vec2f offset;
    osg::Vec4f in;
    float alpha;
  };
  // The existing alpha is scaled and not replaced: grey 0.4 is half way, so an alpha of 0.5
  // becomes 0.25, and at 0.6 an alpha of 0.8 stays 0.8. When both thresholds are 0.5 the ramp has
  // no width, and the result must be a clean step, not a division by zero.
  const osg::Vec2f cloud(0.2f, 0.6f);
  const Case cases[] = {
    {"black", cloud, osg::Vec4f(0.0f, 0.0f, 0.0f, 1.0f), 0.0f},
    {"at the clear threshold", cloud, osg::Vec4f(0.2f, 0.2f, 0.2f, 1.0f), 0.0f},
    {"a quarter of the way", cloud, osg::Vec4f(0.3f, 0.3f, 0.3f, 1.0f), 0.25f},
    {"half way, half alpha already", cloud, osg::Vec4f(0.4f, 0.4f, 0.4f, 0.5f), 0.25f},
    {"at the opaque threshold", cloud, osg::Vec4f(0.6f, 0.6f, 0.6f, 0.8f), 0.8f},
    {"white", cloud, osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f), 1.0f},
    // Luminance 0.299: at or below a clear threshold of 0.3 although its red is full.
    {"pure red, by its luminance", osg::Vec2f(0.3f, 0.6f), osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f), 0.0f},
    {"meeting thresholds, below them", osg::Vec2f(0.5f, 0.5f), osg::Vec4f(0.49f, 0.49f, 0.49f, 1.0f), 0.0f},
    {"meeting thresholds, above them", osg::Vec2f(0.5f, 0.5f), osg::Vec4f(0.51f, 0.51f, 0.51f, 1.0f), 1.0f},
    {"the default thresholds, dark grey", osg::Vec2f(0.0f, 1.0f), osg::Vec4f(0.25f, 0.25f, 0.25f, 1.0f), 0.25f},
  };
  for (const Case& c : cases)
  {
    // One filter serves all the cases, so its thresholds have to be set again each time.
    filter->setAlphaOffset(c.offset);
    osg::Vec4f rgba = c.in;
    filter->apply(rgba);
    EXPECT_NEAR(rgba.a(), c.alpha, 1e-6) << c.name;
    // Compared exactly: the filter may touch alpha alone.
    EXPECT_EQ(osg::Vec3f(rgba.r(), rgba.g(), rgba.b()), osg::Vec3f(c.in.r(), c.in.g(), c.in.b())) << c.name;
  }
}

TEST(ColorFilterTest, BrightnessAndContrastChangeColours)
{
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> filter = new kelVis::BrightnessContrastColorFilter;
  EXPECT_FLOAT_EQ(filter->apply(0.3f), 0.3f) << "1 and 1 change nothing";
  filter->setBrightnessContrast(osg::Vec2f(1.2f, 2.0f));
  EXPECT_NEAR(filter->apply(0.4f), 0.5f, 1e-6);  // (0.4 - 0.5) * 2 + 0.5 + 0.2
  // Unclamped this would be (0.9 - 0.5) * 2 + 0.5 + 0.2 = 1.5.
  EXPECT_FLOAT_EQ(filter->apply(0.9f), 1.0f) << "clamped";
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> copy = new kelVis::BrightnessContrastColorFilter(filter->getConfig());
  EXPECT_EQ(copy->getBrightnessContrast(), osg::Vec2f(1.2f, 2.0f));
  copy->setEnabled(false);
  // Enabled, the same input gave 0.5, so getting 0.4 back shows that a disabled filter passes
  // values through.
  EXPECT_FLOAT_EQ(copy->apply(0.4f), 0.4f);
}

TEST(ColorFilterTest, ChromaKeyKeysOutColoursNearTheKey)
{
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> filter = new kelVis::ChromaKeyColorFilter;
  filter->setColor(osg::Vec3f(0.0f, 0.0f, 0.0f));
  filter->setDistance(0.1f);
  // The straight-line distance from black is about 0.071 here, inside the 0.1 allowed; the red of
  // the next check is 0.2 away.
  EXPECT_TRUE(filter->keys(osg::Vec3f(0.05f, 0.05f, 0.0f)));
  EXPECT_FALSE(filter->keys(osg::Vec3f(0.2f, 0.0f, 0.0f)));
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> copy = new kelVis::ChromaKeyColorFilter(filter->getConfig());
  EXPECT_EQ(copy->getColor(), osg::Vec3f(0.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(copy->getDistance(), 0.1f);
  copy->setEnabled(false);
  // The key colour itself is the surest match, so a false here can come only from the filter being
  // disabled.
  EXPECT_FALSE(copy->keys(osg::Vec3f(0.0f, 0.0f, 0.0f)));
}

TEST(ColorFilterTest, EachFilterChangesATexelAsTheTerrainDrawsItAndItsCloneDoesTheSame)
{
  osg::ref_ptr<kelVis::AlphaColorFilter> alpha = new kelVis::AlphaColorFilter;
  alpha->setAlphaOffset(osg::Vec2f(0.2f, 0.6f));
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> contrast = new kelVis::BrightnessContrastColorFilter;
  contrast->setBrightnessContrast(osg::Vec2f(1.2f, 2.0f));
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> key = new kelVis::ChromaKeyColorFilter;
  key->setColor(osg::Vec3f(0.4f, 0.4f, 0.4f));
  key->setDistance(0.1f);

  struct Case
  {
    const char* name;
    // Not owned: the ref_ptrs declared above keep the filters alive while the cases are used.
    osgEarth::ColorFilter* filter;
    osg::Vec4f in, out;
  };
  // Alpha: grey 0.4 is half way from 0.2 to 0.6, so 0.8 becomes 0.4. Contrast: 0.4, 0.9 and 0.5
  // become 0.5, 1.5 clamped to 1.0, and 0.7, with alpha untouched. Chroma key: 0.05 from the key
  // clears alpha but keeps the colour, while 0.2 away changes nothing.
  const Case cases[] = {
    {"alpha", alpha.get(), osg::Vec4f(0.4f, 0.4f, 0.4f, 0.8f), osg::Vec4f(0.4f, 0.4f, 0.4f, 0.4f)},  // half way
    {"brightness and contrast", contrast.get(), osg::Vec4f(0.4f, 0.9f, 0.5f, 0.8f), osg::Vec4f(0.5f, 1.0f, 0.7f, 0.8f)},
    {"chroma key, near the key", key.get(), osg::Vec4f(0.45f, 0.4f, 0.4f, 0.8f), osg::Vec4f(0.45f, 0.4f, 0.4f, 0.0f)},
    {"chroma key, away from it", key.get(), osg::Vec4f(0.6f, 0.4f, 0.4f, 0.8f), osg::Vec4f(0.6f, 0.4f, 0.4f, 0.8f)},
  };
  for (const Case& c : cases)
  {
    // Cloning goes through the base class, so a filter whose clone lost its type or a setting
    // would differ in Config or in the colour it gives.
    osg::ref_ptr<osgEarth::ColorFilter> clone = c.filter->clone();
    EXPECT_EQ(clone->getConfig(), c.filter->getConfig()) << c.name;
    for (const osgEarth::ColorFilter* filter : {c.filter, clone.get()})
    {
      // apply() works in place, so the filter and its clone each start from a fresh copy of the
      // input.
      osg::Vec4f rgba = c.in;
      filter->apply(rgba);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(rgba[i], c.out[i], 1e-6) << c.name << " component " << i;
    }
  }

  // Disabled, none changes anything.
  for (const Case& c : cases)
  {
    alpha->setEnabled(false);
    contrast->setEnabled(false);
    key->setEnabled(false);
    osg::Vec4f rgba = c.in;
    c.filter->apply(rgba);
    // No tolerance is given, because a disabled filter must leave the texel exactly as it was.
    EXPECT_EQ(rgba, c.in) << c.name;
  }
}
