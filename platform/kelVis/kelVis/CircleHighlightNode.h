#pragma once

#include <cstdint>
#include <osg/AutoTransform>
#include <osg/Geometry>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"

namespace kelVis {

/// A platform's circle highlight: a ring of kPixelRadius pixels around the platform, facing the
/// screen, in the preferences' highlight colour (circleHilightColor, 0xRRGGBBAA), drawn over the
/// scene while the preferences switch it on (drawCircleHilight). Both shapes of the preferences are
/// drawn as the steady ring.
class CircleHighlightNode : public osg::AutoTransform
{
public:
  /// The ring's radius on the screen.
  static constexpr float kPixelRadius = 24.0f;
  /// The ring's width on the screen.
  static constexpr float kLineWidth = 3.0f;

  CircleHighlightNode();

  /// Draws the ring as the preferences say; rebuilt only when the switch or the colour changed.
  void update(const kelData::PlatformPrefs& prefs);

  /// Whether the ring is drawn.
  bool isDrawn() const { return ring_.valid(); }
  /// The ring drawn; null when not.
  osg::Geometry* getRing() const { return ring_.get(); }

protected:
  ~CircleHighlightNode() override;

private:
  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<osg::Geometry> ring_;
  uint32_t color_ = 0;
};

}
