#pragma once

#include <osg/Vec2f>
#include <osgEarth/ColorFilter>

namespace kelVis {

/// Changes an image layer's brightness and contrast: each colour c becomes
/// (c - 0.5) * contrast + 0.5 + (brightness - 1), while enabled; 1 and 1 change nothing. Config
/// keys "enabled", "brightness" and "contrast".
class BrightnessContrastColorFilter : public osgEarth::ColorFilter
{
public:
  BrightnessContrastColorFilter();
  explicit BrightnessContrastColorFilter(const osgEarth::Config& conf);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool getEnabled() const { return enabled_; }
  /// Brightness (x) and contrast (y), each 1 for no change.
  void setBrightnessContrast(const osg::Vec2f& value) { value_ = value; }
  const osg::Vec2f& getBrightnessContrast() const { return value_; }
  /// The colour component the filter makes of `c` (0..1).
  float apply(float c) const;

  osgEarth::Config getConfig() const override;
  /// What the terrain draws of a texel while the filter is enabled.
  void apply(osg::Vec4f& rgba) const override;
  osg::ref_ptr<osgEarth::ColorFilter> clone() const override;

protected:
  ~BrightnessContrastColorFilter() override = default;
  BrightnessContrastColorFilter(const BrightnessContrastColorFilter&) = default;

private:
  bool enabled_ = true;
  osg::Vec2f value_ = osg::Vec2f(1.0f, 1.0f);
};

}
