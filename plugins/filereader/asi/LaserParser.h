#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class LaserEntity;
class ScenarioProvider;

/// The base of the laser keywords: the shared scenario and the lookup of the laser a line names.
class LaserParser : public BaseParser
{
public:
  LaserParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario);

protected:
  /// Reads the laser's file id of the token into id and finds it; null after reporting why.
  LaserEntity* getLaser_(std::string_view token, uint64_t& id);

  std::shared_ptr<ScenarioProvider> scenario_;
};

}
