#pragma once

#include <osgEarth/ColorFilter>

namespace kelVis {

/// Makes an image layer translucent: its alpha times the filter's alpha, while enabled. A cloud
/// layer is an image layer with an enabled alpha filter. Config keys "enabled" and "alpha".
class AlphaColorFilter : public osgEarth::ColorFilter
{
public:
  AlphaColorFilter();
  /// From a Config as getConfig writes it.
  explicit AlphaColorFilter(const osgEarth::Config& conf);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool getEnabled() const { return enabled_; }
  /// The alpha factor, 0..1.
  void setAlpha(float alpha);
  float getAlpha() const { return alpha_; }

  osgEarth::Config getConfig() const override;
  /// What the terrain draws of a texel while the filter is enabled.
  void apply(osg::Vec4f& rgba) const override;
  osg::ref_ptr<osgEarth::ColorFilter> clone() const override;

protected:
  ~AlphaColorFilter() override = default;
  AlphaColorFilter(const AlphaColorFilter&) = default;

private:
  bool enabled_ = true;
  float alpha_ = 1.0f;
};

}
