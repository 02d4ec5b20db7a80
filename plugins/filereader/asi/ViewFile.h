#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names the view file of the scenario; once per file.
class ViewFile : public BaseParser
{
public:
  explicit ViewFile(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The path as written.
  std::string path() const { return path_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::string path_;
};

}
