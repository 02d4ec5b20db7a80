#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"
#include "pluginapi/PIPoint.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The offset of a platform's model from its position, as written.
class PlatformOffset : public PlatformParser
{
public:
  explicit PlatformOffset(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  DOVeri::PIPoint offset() const { return offset_; }

protected:
  uint64_t platformId_ = 0;
  DOVeri::PIPoint offset_;
};

}
