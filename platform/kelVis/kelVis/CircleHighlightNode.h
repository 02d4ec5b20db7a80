#pragma once

#include <cstdint>
#include <osg/AutoTransform>
#include <osg/Geometry>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"

namespace kelVis {

class PlatformModelNode;

/// A platform's circle highlight: a ring of kPixelRadius pixels around the platform, facing the
/// screen, in the preferences' highlight colour (circleHilightColor, 0xRRGGBBAA), drawn over the
/// scene while the preferences switch it on (drawCircleHilight). Round an icon drawn larger than
/// that, the ring stands clear of the icon as it was last drawn (with dynamic scale too), so that the
/// icon never hides it. Both shapes of the preferences are drawn as the steady ring.
class CircleHighlightNode : public osg::AutoTransform
{
public:
  /// The ring's least radius on the screen.
  static constexpr float kPixelRadius = 24.0f;
  /// The ring's width on the screen.
  static constexpr float kLineWidth = 3.0f;

  /// `figure`: what the platform shows, which the ring stands clear of; none for a ring of kPixelRadius.
  explicit CircleHighlightNode(const PlatformModelNode* figure = nullptr);

  /// Draws the ring as the preferences say; rebuilt only when the switch or the colour changed.
  void update(const kelData::PlatformPrefs& prefs);

  /// Whether the ring is drawn.
  bool isDrawn() const { return ring_.valid(); }
  /// The ring drawn; null when not.
  osg::Geometry* getRing() const { return ring_.get(); }
  /// The ring's radius on the screen: kPixelRadius, or clear of the figure as it was last drawn.
  float getRadius() const { return radius_; }
  /// Gives the ring the radius that stands clear of the figure; done at every update while drawn.
  void fitToFigure();

protected:
  ~CircleHighlightNode() override;

private:
  /// Lays the ring's points on a circle of `radius_`.
  void placePoints_();

  osg::observer_ptr<const PlatformModelNode> figure_;
  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<osg::Geometry> ring_;
  uint32_t color_ = 0;
  float radius_ = kPixelRadius;
};

}
