#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The offset of a laser from its platform from a time on, as written.
class LaserXYZOffset : public LaserParser
{
public:
  explicit LaserXYZOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The laser's file id.
  uint64_t laserId() const { return laserId_; }
  DOVeri::PILaserOffset offset() const { return offset_; }

protected:
  uint64_t laserId_ = 0;
  DOVeri::PILaserOffset offset_;
};

}
