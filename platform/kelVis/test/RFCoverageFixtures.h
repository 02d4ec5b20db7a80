#pragma once

// The RF propagation data that the coverage tests draw.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <osg/Math>
#include "core/extras/LUT2.h"
#include "core/time/Angle.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"

namespace kelVisTest {

/// Gives one beam the facade it is made with.
class OneFacade : public kelRF::RFPropagationManager
{
public:
  OneFacade(kelData::ObjectId beam, kelRF::RFPropagationFacade* facade) : beam_(beam), facade_(facade) {}
  kelRF::RFPropagationFacade* getRFPropagation(kelData::ObjectId beam) const override
  {
    return beam == beam_ ? facade_ : nullptr;
  }
  kelRF::RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId beam) override { return getRFPropagation(beam); }
  int loadFiles(kelData::ObjectId, const std::vector<std::string>&) override { return 1; }

private:
  kelData::ObjectId beam_;
  kelRF::RFPropagationFacade* facade_;
};

/// A profile of loss values (dB) over `heights` and `ranges` samples ({min, max, count}), centred
/// on a bearing with a half width (degrees).
inline std::shared_ptr<kelRF::Profile> lossProfile(double bearing, double halfWidth, const double (&heights)[3],
  const double (&ranges)[3], const std::function<double(unsigned, unsigned)>& loss)
{
  auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
  const auto step = [](const double (&axis)[3]) { return axis[2] > 1 ? (axis[1] - axis[0]) / (axis[2] - 1) : 0.0; };
  table->initialize(heights[0], heights[1], step(heights), unsigned(heights[2]), ranges[0], ranges[1], step(ranges),
    unsigned(ranges[2]));
  for (unsigned h = 0; h < unsigned(heights[2]); ++h)
    for (unsigned r = 0; r < unsigned(ranges[2]); ++r)
      (*table)(h, r) = static_cast<short>(std::lround(10.0 * loss(h, r)));
  auto profile = std::make_shared<kelRF::Profile>();
  profile->setBearing(bearing * kelCore::DEG2RAD);
  profile->setHalfBeamWidth(halfWidth * kelCore::DEG2RAD);
  profile->dataProvider().addProvider(
    std::make_shared<kelRF::LUTProfileDataProvider>(std::move(table), kelRF::THRESHOLD_LOSS, 0.1));
  return profile;
}

}
