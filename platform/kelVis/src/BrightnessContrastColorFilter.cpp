/*
 * Scales red, green and blue about mid-grey by the contrast, then shifts them by the brightness,
 * leaving alpha alone. Both settings share one vector, x for brightness and y for contrast, and 1
 * is neutral for each.
 */
#include "kelVis/BrightnessContrastColorFilter.h"

#include <algorithm>

namespace kelVis {

BrightnessContrastColorFilter::BrightnessContrastColorFilter() = default;

BrightnessContrastColorFilter::BrightnessContrastColorFilter(const osgEarth::Config& conf)
  : osgEarth::ColorFilter(conf)
{
  conf.get("enabled", enabled_);
  conf.get("brightness", value_.x());
  conf.get("contrast", value_.y());
}

float BrightnessContrastColorFilter::apply(float c) const
{
  if (!enabled_)
    return c;
  // With contrast 2 and brightness 1.1, 0.6 becomes 0.8, while 0.9 would reach 1.4 and is clamped
  // to 1.
  return std::clamp((c - 0.5f) * value_.y() + 0.5f + (value_.x() - 1.0f), 0.0f, 1.0f);
}

osgEarth::Config BrightnessContrastColorFilter::getConfig() const
{
  osgEarth::Config conf("brightness_contrast");
  conf.set("enabled", enabled_);
  conf.set("brightness", value_.x());
  conf.set("contrast", value_.y());
  return conf;
}

void BrightnessContrastColorFilter::apply(osg::Vec4f& rgba) const
{
  for (int c = 0; c < 3; ++c)
    rgba[c] = apply(rgba[c]);
}

osg::ref_ptr<osgEarth::ColorFilter> BrightnessContrastColorFilter::clone() const
{
  return new BrightnessContrastColorFilter(*this);
}

}
