#pragma once

#include <string>
#include <vector>
#include <osg/AutoTransform>
#include <osg/Geometry>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"

namespace kelCore { class RadarCrossSection; }

namespace kelVis {

/// A platform's radar cross-section pattern drawn around it and turned with its body, at a size on
/// the screen: each value (dBsm, at the preferences' frequency and polarisation) is drawn
/// kPixelsPerRing pixels further out for every 10 dB above the lowest ring. Rings mark every 10 dB
/// from the multiple of 10 at or below the lowest value (-10 dB at the highest, so that the 0 dB ring
/// shows) to the one at or above the highest (0 dB at the lowest): the 0 dB ring white, the others
/// grey. The 2-D pattern (drawRcs) is a closed
/// line over every azimuth at the preferences' elevation angle, with its rings; the 3-D pattern
/// (draw3dRcs) a surface over every azimuth and elevation. Angles step by the preferences' angular
/// detail (degrees, at least kMinDetail). The pattern is in the platform's colour for RCS (rcsColor),
/// or with the colour scale from blue at the lowest ring through green to red at the highest. Angles
/// with no value in the pattern are drawn at the lowest ring.
class RcsNode : public osg::AutoTransform
{
public:
  /// Pixels between rings.
  static constexpr float kPixelsPerRing = 20.0f;
  /// The finest angular detail drawn (degrees).
  static constexpr double kMinDetail = 0.1;

  RcsNode();

  /// Draws the pattern as the preferences say; nothing without a pattern or when neither is drawn.
  /// Rebuilt only when the pattern (or its file) or a preference it is drawn from changed.
  void update(kelCore::RadarCrossSection* rcs, const kelData::PlatformPrefs& prefs);

  /// The lowest and highest rings (dB) of what is drawn.
  double lowestRing() const { return lowest_; }
  double highestRing() const { return highest_; }
  /// Whether a pattern is drawn.
  bool isDrawn() const { return pattern2d_ || pattern3d_; }
  /// What is drawn; null when not.
  osg::Geometry* getPattern2d() const { return pattern2d_.get(); }
  osg::Geometry* getRings() const { return rings_.get(); }
  osg::Geometry* getPattern3d() const { return pattern3d_.get(); }

  /// The distance (pixels) at which a value is drawn.
  float radiusOf(double decibels) const;
  /// The colour of a value on the colour scale.
  osg::Vec4f scaleColorOf(double decibels) const;

protected:
  ~RcsNode() override;

private:
  void rebuild_(kelCore::RadarCrossSection& rcs, const kelData::PlatformPrefs& prefs);

  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<osg::Geometry> pattern2d_;
  osg::ref_ptr<osg::Geometry> rings_;
  osg::ref_ptr<osg::Geometry> pattern3d_;
  double lowest_ = 0.0;
  double highest_ = 0.0;
  /// What is drawn was made from: the pattern, the preferences that shape it, the pattern's file.
  std::vector<double> drawnFrom_;
  std::string drawnFile_;
};

}
