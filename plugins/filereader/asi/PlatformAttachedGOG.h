#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// An overlay file attached to a platform, as written.
class PlatformAttachedGOG : public PlatformParser
{
public:
  explicit PlatformAttachedGOG(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  std::string fileName() const { return fileName_; }

protected:
  uint64_t platformId_ = 0;
  std::string fileName_;
};

}
