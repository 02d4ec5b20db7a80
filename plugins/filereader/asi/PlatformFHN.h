#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The affinity of a platform, F, H or N in any case, kept as its "Affinity" category.
class PlatformFHN : public PlatformParser
{
public:
  explicit PlatformFHN(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  DOVeri::PICategoryDataPoint point() const { return point_; }

protected:
  uint64_t platformId_ = 0;
  DOVeri::PICategoryDataPoint point_;
};

}
