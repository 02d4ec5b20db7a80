// The map layers' colour filters: their settings, their Config round trip and what they do to a colour.

#include <gtest/gtest.h>
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/BrightnessContrastColorFilter.h"
#include "kelVis/ChromaKeyColorFilter.h"

TEST(ColorFilterTest, AlphaFilterMarksCloudLayersAndKeepsItsAlpha)
{
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  EXPECT_TRUE(filter->getEnabled());
  filter->setAlpha(1.5f);
  EXPECT_FLOAT_EQ(filter->getAlpha(), 1.0f) << "clamped";
  filter->setAlpha(0.25f);
  filter->setEnabled(false);
  osg::ref_ptr<kelVis::AlphaColorFilter> copy = new kelVis::AlphaColorFilter(filter->getConfig());
  EXPECT_FALSE(copy->getEnabled());
  EXPECT_FLOAT_EQ(copy->getAlpha(), 0.25f);
}

TEST(ColorFilterTest, BrightnessAndContrastChangeColours)
{
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> filter = new kelVis::BrightnessContrastColorFilter;
  EXPECT_FLOAT_EQ(filter->apply(0.3f), 0.3f) << "1 and 1 change nothing";
  filter->setBrightnessContrast(osg::Vec2f(1.2f, 2.0f));
  EXPECT_NEAR(filter->apply(0.4f), 0.5f, 1e-6);  // (0.4 - 0.5) * 2 + 0.5 + 0.2
  EXPECT_FLOAT_EQ(filter->apply(0.9f), 1.0f) << "clamped";
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> copy = new kelVis::BrightnessContrastColorFilter(filter->getConfig());
  EXPECT_EQ(copy->getBrightnessContrast(), osg::Vec2f(1.2f, 2.0f));
  copy->setEnabled(false);
  EXPECT_FLOAT_EQ(copy->apply(0.4f), 0.4f);
}

TEST(ColorFilterTest, ChromaKeyKeysOutColoursNearTheKey)
{
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> filter = new kelVis::ChromaKeyColorFilter;
  filter->setRGB(osg::Vec3f(0.0f, 0.0f, 0.0f));
  filter->setDistance(0.1f);
  EXPECT_TRUE(filter->keys(osg::Vec3f(0.05f, 0.05f, 0.0f)));
  EXPECT_FALSE(filter->keys(osg::Vec3f(0.2f, 0.0f, 0.0f)));
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> copy = new kelVis::ChromaKeyColorFilter(filter->getConfig());
  EXPECT_EQ(copy->getRGB(), osg::Vec3f(0.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(copy->getDistance(), 0.1f);
  copy->setEnabled(false);
  EXPECT_FALSE(copy->keys(osg::Vec3f(0.0f, 0.0f, 0.0f)));
}
