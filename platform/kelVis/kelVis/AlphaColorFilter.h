#pragma once

#include <osg/Vec2f>
#include <osgEarth/ColorFilter>

namespace osgEarth { class ImageLayer; }

namespace kelVis {

/// Makes the dark parts of an image layer transparent, for cloud layers, while enabled. The alpha
/// offset holds two thresholds of a texel's value (its luminance, 0 to 1): x, the clear threshold,
/// and y, the opaque threshold. A texel at or below the clear threshold becomes transparent, one at
/// or above the opaque threshold keeps its alpha, and between the two its alpha is scaled linearly
/// from 0 to 1. A cloud layer is an image layer with an enabled alpha filter. Config keys "enabled",
/// "clear" and "opaque".
class AlphaColorFilter : public osgEarth::ColorFilter
{
public:
  /// Enabled, with the thresholds (0, 1).
  AlphaColorFilter();
  /// From a Config as getConfig writes it.
  explicit AlphaColorFilter(const osgEarth::Config& conf);

  /// Whether this graphics system can draw the filter. The terrain applies colour filters while it
  /// composes its tile images, before they reach the graphics hardware, so every system can.
  static bool isSupported() { return true; }
  /// The first alpha filter among the layer's colour filters, enabled or not; null when it has none
  /// (or there is no layer).
  static AlphaColorFilter* find(const osgEarth::ImageLayer* layer);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool getEnabled() const { return enabled_; }
  /// The clear (x) and opaque (y) thresholds, fractions 0 to 1.
  void setAlphaOffset(const osg::Vec2f& offset) { offset_ = offset; }
  const osg::Vec2f& getAlphaOffset() const { return offset_; }

  osgEarth::Config getConfig() const override;
  /// What the terrain draws of a texel while the filter is enabled.
  void apply(osg::Vec4f& rgba) const override;
  osg::ref_ptr<osgEarth::ColorFilter> clone() const override;

protected:
  ~AlphaColorFilter() override = default;
  AlphaColorFilter(const AlphaColorFilter&) = default;

private:
  bool enabled_ = true;
  osg::Vec2f offset_{0.0f, 1.0f};
};

}
