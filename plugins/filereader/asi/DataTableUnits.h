#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Gives the unit of every column of a defined data table, by unit name (unknown names give no unit).
class DataTableUnits : public BaseParser
{
public:
  explicit DataTableUnits(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
};

}
