#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// An object declaration of event lines; accepted with any tokens and without effect.
class EventObjID : public BaseParser
{
public:
  explicit EventObjID(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
