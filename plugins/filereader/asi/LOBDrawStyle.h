#pragma once

#include <memory>
#include "plugins/filereader/asi/LobParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// How a line-of-bearing group is drawn from a time on: two colours, two hexadecimal stipple patterns and a width
/// in pixels.
class LOBDrawStyle : public LobParser
{
public:
  explicit LOBDrawStyle(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The group's file id.
  uint64_t lobId() const { return lobId_; }
  DOVeri::PILobDrawStyle style() const { return style_; }

protected:
  uint64_t lobId_ = 0;
  DOVeri::PILobDrawStyle style_;
};

}
