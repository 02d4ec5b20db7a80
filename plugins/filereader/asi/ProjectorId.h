#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a named projector of a platform or beam under a projector id of its own id space.
class ProjectorId : public BaseParser
{
public:
  explicit ProjectorId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The projector id.
  uint64_t projectorId() const { return projectorId_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t projectorId_ = 0;
};

}
