#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names image files that the host loads with the scenario (files of version 14 and later).
class ImageFile : public BaseParser
{
public:
  explicit ImageFile(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The paths as written, in order.
  std::vector<std::string> paths() const { return paths_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::vector<std::string> paths_;
};

}
