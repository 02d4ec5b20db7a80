#pragma once

#include <osg/Vec3f>
#include <osgEarth/ColorFilter>

namespace kelVis {

/// Makes the pixels of an image layer that are near a key colour transparent, while enabled: a
/// pixel within `distance` of the key (euclidean, RGB 0..1) gets alpha 0. Config keys "enabled",
/// "color" (three numbers) and "distance".
class ChromaKeyColorFilter : public osgEarth::ColorFilter
{
public:
  ChromaKeyColorFilter();
  explicit ChromaKeyColorFilter(const osgEarth::Config& conf);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool getEnabled() const { return enabled_; }
  void setColor(const osg::Vec3f& rgb) { rgb_ = rgb; }
  const osg::Vec3f& getColor() const { return rgb_; }
  void setDistance(float distance) { distance_ = distance; }
  float getDistance() const { return distance_; }
  /// Whether a pixel of that colour is keyed out.
  bool keys(const osg::Vec3f& rgb) const;

  osgEarth::Config getConfig() const override;
  /// What the terrain draws of a texel while the filter is enabled.
  void apply(osg::Vec4f& rgba) const override;
  osg::ref_ptr<osgEarth::ColorFilter> clone() const override;

protected:
  ~ChromaKeyColorFilter() override = default;
  ChromaKeyColorFilter(const ChromaKeyColorFilter&) = default;

private:
  bool enabled_ = true;
  osg::Vec3f rgb_;
  float distance_ = 0.0f;
};

}
