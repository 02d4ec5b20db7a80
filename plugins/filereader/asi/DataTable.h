#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Defines a data table of an entity (or, from version 23, of a projector): its id, its name and its columns with
/// their storage types.
class DataTable : public BaseParser
{
public:
  explicit DataTable(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
