#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names overlay files that the host loads with the scenario.
class GOGFile : public BaseParser
{
public:
  explicit GOGFile(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The paths as written, in order.
  std::vector<std::string> paths() const { return paths_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::vector<std::string> paths_;
};

}
