#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One data line of a beam with its colour: a target beam ("target"), a body beam of a length ("<length> body"),
/// or azimuth, elevation and length, absolute or body ("body" after them). Each line sets the beam's kind.
class BeamData : public BeamParser
{
public:
  explicit BeamData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  DOVeri::PIBeamPoint point() const { return point_; }
  PIColor_t color() const { return color_; }
  bool isTargetForm() const { return target_; }

protected:
  uint64_t beamId_ = 0;
  DOVeri::PIBeamPoint point_;
  PIColor_t color_ = 0;
  bool target_ = false;
};

}
