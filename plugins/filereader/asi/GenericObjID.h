#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// An object declaration of older generic data lines; accepted with any tokens and without effect.
class GenericObjID : public BaseParser
{
public:
  explicit GenericObjID(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
