#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names a file of scenario data that the host loads with the scenario.
class File : public BaseParser
{
public:
  explicit File(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The path as written.
  std::string path() const { return path_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::string path_;
};

}
