#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The colour of a custom rendering from a time on.
class CustomRenderingColorCmd : public BaseParser
{
public:
  explicit CustomRenderingColorCmd(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The custom rendering's file id.
  uint64_t customRenderingId() const { return customRenderingId_; }
  double time() const { return time_; }
  PIColor_t color() const { return color_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t customRenderingId_ = 0;
  double time_ = 0.0;
  PIColor_t color_ = 0;
};

}
