#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names a platform: the words after the id joined by single blanks, without double quotes; "None" when nothing
/// is left.
class PlatformName : public PlatformParser
{
public:
  explicit PlatformName(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }

protected:
  uint64_t platformId_ = 0;
};

}
