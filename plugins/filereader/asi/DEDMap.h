#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// An elevation map of older files; always refused with a warning.
class DEDMap : public BaseParser
{
public:
  explicit DEDMap(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
