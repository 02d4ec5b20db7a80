#pragma once

#include "kelRF/CompositeProfileProvider.h"

namespace kelRF
{

/// The propagation data of one azimuth slot: its providers, its bearing (radians, true) and the
/// half width (radians) of the sector around the bearing that it covers.
class Profile
{
public:
  CompositeProfileProvider& dataProvider() { return provider_; }
  const CompositeProfileProvider& dataProvider() const { return provider_; }
  double bearing() const { return bearing_; }
  void setBearing(double bearing) { bearing_ = bearing; }
  double halfBeamWidth() const { return halfBeamWidth_; }
  void setHalfBeamWidth(double halfBeamWidth) { halfBeamWidth_ = halfBeamWidth; }

private:
  CompositeProfileProvider provider_;
  double bearing_ = 0.0;
  double halfBeamWidth_ = 0.0;
};

}
