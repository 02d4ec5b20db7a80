#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Says whether a laser's angles are relative to its platform's body: "0" for no, any other text for yes.
class LaserAzElBody : public LaserParser
{
public:
  explicit LaserAzElBody(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
