#pragma once

#include <memory>
#include "plugins/filereader/asi/LobParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// One bearing of a line-of-bearing group: time, azimuth and elevation in the scenario's angle unit, and range.
class LobData : public LobParser
{
public:
  explicit LobData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The group's file id.
  uint64_t lobId() const { return lobId_; }
  DOVeri::PILobPoint point() const { return point_; }

protected:
  uint64_t lobId_ = 0;
  DOVeri::PILobPoint point_;
};

}
