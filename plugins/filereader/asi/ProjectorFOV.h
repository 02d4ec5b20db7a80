#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The field of view of a projector from a time on, in degrees.
class ProjectorFOV : public BaseParser
{
public:
  explicit ProjectorFOV(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The projector id.
  uint64_t projectorId() const { return projectorId_; }
  double time() const { return time_; }
  double fov() const { return fov_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t projectorId_ = 0;
  double time_ = 0.0;
  double fov_ = 0.0;
};

}
