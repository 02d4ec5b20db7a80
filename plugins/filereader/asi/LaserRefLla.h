#pragma once

#include <memory>
#include "plugins/filereader/asi/LaserParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Sets the reference origin of a laser's frame: latitude and longitude in degrees, altitude in metres.
class LaserRefLla : public LaserParser
{
public:
  explicit LaserRefLla(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
