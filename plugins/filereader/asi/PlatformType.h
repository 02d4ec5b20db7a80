#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The type of a platform, a type word or row number, kept as its "Platform Type" category; an unknown type
/// becomes "Unknown".
class PlatformType : public PlatformParser
{
public:
  explicit PlatformType(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  DOVeri::PICategoryDataPoint point() const { return point_; }

protected:
  uint64_t platformId_ = 0;
  DOVeri::PICategoryDataPoint point_;
};

}
