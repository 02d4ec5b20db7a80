#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class PlatformEntity;
class ScenarioProvider;

/// The base of the platform keywords: the shared scenario and the lookup of the platform a line names.
class PlatformParser : public BaseParser
{
public:
  PlatformParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario);

protected:
  /// Reads the platform id of the token into id and finds the platform; null after reporting why.
  PlatformEntity* getPlatform_(std::string_view token, uint64_t& id);
  /// Reads the platform id of a line that does not need the platform yet; true after the warning "Invalid ID".
  bool readPlatformId_(std::string_view token, uint64_t& id);

  std::shared_ptr<ScenarioProvider> scenario_;
};

}
