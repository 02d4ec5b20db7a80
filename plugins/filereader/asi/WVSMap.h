#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// A coastline map of older files; its paths are checked and it is reported as unsupported when sent.
class WVSMap : public BaseParser
{
public:
  explicit WVSMap(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
