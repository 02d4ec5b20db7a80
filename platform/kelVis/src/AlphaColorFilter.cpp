#include "kelVis/AlphaColorFilter.h"

#include <algorithm>

namespace kelVis {

AlphaColorFilter::AlphaColorFilter() = default;

AlphaColorFilter::AlphaColorFilter(const osgEarth::Config& conf)
  : osgEarth::ColorFilter(conf)
{
  conf.get("enabled", enabled_);
  float alpha = alpha_;
  conf.get("alpha", alpha);
  setAlpha(alpha);
}

void AlphaColorFilter::setAlpha(float alpha)
{
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

osgEarth::Config AlphaColorFilter::getConfig() const
{
  osgEarth::Config conf("alpha");
  conf.set("enabled", enabled_);
  conf.set("alpha", alpha_);
  return conf;
}

void AlphaColorFilter::apply(osg::Vec4f& rgba) const
{
  if (enabled_)
    rgba.a() *= alpha_;
}

osg::ref_ptr<osgEarth::ColorFilter> AlphaColorFilter::clone() const
{
  return new AlphaColorFilter(*this);
}

}
