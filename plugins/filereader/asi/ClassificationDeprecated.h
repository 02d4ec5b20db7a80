#pragma once

#include <memory>
#include "plugins/filereader/asi/Classification.h"

namespace AsiInterface
{

/// The classification of files of version 4 and older: a code from 0 to 10 that selects a text and colour.
class ClassificationDeprecated : public Classification
{
public:
  explicit ClassificationDeprecated(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
