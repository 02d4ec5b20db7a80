#pragma once

#include <memory>
#include "plugins/filereader/asi/BeamParser.h"
#include "pluginapi/PIPoint.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The offset of a beam's origin from its platform, as written.
class BodyOffset : public BeamParser
{
public:
  explicit BodyOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's file id.
  uint64_t beamId() const { return beamId_; }
  DOVeri::PIPoint offset() const { return offset_; }

protected:
  uint64_t beamId_ = 0;
  DOVeri::PIPoint offset_;
};

}
