#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Declares a custom rendering, drawn by a named renderer, of a platform or of none (host 0), under its file id.
class CustomRendering : public BaseParser
{
public:
  explicit CustomRendering(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The custom rendering's file id.
  uint64_t customRenderingId() const { return customRenderingId_; }
  std::string renderer() const { return renderer_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t customRenderingId_ = 0;
  std::string renderer_;
};

}
