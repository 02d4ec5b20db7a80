#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One pointing of a beam: azimuth, elevation (angles) and range from a time on; not for target beams.
class BeamDataRAE : public BeamParser
{
public:
  explicit BeamDataRAE(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  DOVeri::PIBeamPoint point() const { return point_; }

protected:
  uint64_t beamId_ = 0;
  DOVeri::PIBeamPoint point_;
};

}
