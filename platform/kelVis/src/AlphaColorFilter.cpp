/*
 * Makes the dark parts of an image transparent by turning each pixel's luminance into alpha
 * between two thresholds, which share one vector: x for clear, y for opaque. The settings are read
 * from and written to an osgEarth Config under the same keys.
 */
#include "kelVis/AlphaColorFilter.h"

#include <osgEarth/ImageLayer>

namespace kelVis {

AlphaColorFilter::AlphaColorFilter() = default;

AlphaColorFilter::AlphaColorFilter(const osgEarth::Config& conf)
  : osgEarth::ColorFilter(conf)
{
  conf.get("enabled", enabled_);
  conf.get("clear", offset_.x());
  conf.get("opaque", offset_.y());
}

AlphaColorFilter* AlphaColorFilter::find(const osgEarth::ImageLayer* layer)
{
  if (!layer)
    return nullptr;
  for (const osg::ref_ptr<osgEarth::ColorFilter>& filter : layer->getColorFilters())
    if (auto* alpha = dynamic_cast<AlphaColorFilter*>(filter.get()))
      return alpha;
  return nullptr;
}

osgEarth::Config AlphaColorFilter::getConfig() const
{
  osgEarth::Config conf("alpha");
  conf.set("enabled", enabled_);
  conf.set("clear", offset_.x());
  conf.set("opaque", offset_.y());
  return conf;
}

void AlphaColorFilter::apply(osg::Vec4f& rgba) const
{
  if (!enabled_)
    return;
  const float value = 0.299f * rgba.r() + 0.587f * rgba.g() + 0.114f * rgba.b();
  const float clear = offset_.x();
  const float opaque = offset_.y();
  // With clear 0.2 and opaque 0.6, a luminance of 0.3 scales alpha by 0.25. The ramp runs only
  // when clear < value < opaque, so its divisor is positive.
  if (value <= clear)
    rgba.a() = 0.0f;
  else if (value < opaque)
    rgba.a() *= (value - clear) / (opaque - clear);
}

osg::ref_ptr<osgEarth::ColorFilter> AlphaColorFilter::clone() const
{
  return new AlphaColorFilter(*this);
}

}
