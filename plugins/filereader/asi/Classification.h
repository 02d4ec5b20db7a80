#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/PIColor.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The scenario's classification: a text and an optional colour (opaque white when absent).
class Classification : public BaseParser
{
public:
  explicit Classification(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  std::string classification() const { return classification_; }
  PIColor_t color() const { return color_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::string classification_;
  PIColor_t color_ = 0;
};

}
