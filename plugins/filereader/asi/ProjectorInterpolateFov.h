#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Whether the host interpolates a projector's field of view (0 to 255, not 0 for yes).
class ProjectorInterpolateFov : public BaseParser
{
public:
  explicit ProjectorInterpolateFov(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The projector id.
  uint64_t projectorId() const { return projectorId_; }
  bool interpolate() const { return interpolate_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t projectorId_ = 0;
  bool interpolate_ = true;
};

}
