#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class LobEntity;
class ScenarioProvider;

/// The base of the line-of-bearing keywords: the shared scenario and the lookup of the group a line names.
class LobParser : public BaseParser
{
public:
  LobParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario);

protected:
  /// Reads the group's file id of the token into id and finds it; null after reporting why.
  LobEntity* getLob_(std::string_view token, uint64_t& id);

  std::shared_ptr<ScenarioProvider> scenario_;
};

}
