#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The radar cross-section pattern file of a platform, as written.
class PlatformRCS : public PlatformParser
{
public:
  explicit PlatformRCS(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  std::string fileName() const { return fileName_; }

protected:
  uint64_t platformId_ = 0;
  std::string fileName_;
};

}
