/*
 * Converts the unit names on a line into unit types and stores them in a table defined earlier. A
 * line is refused as a whole if its table is not found or the number of units differs from the
 * number of columns.
 */
#include "plugins/filereader/asi/DataTableUnits.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "plugins/filereader/asi/Table.h"
#include "utils/units/Units.h"

namespace AsiInterface
{

DataTableUnits::DataTableUnits(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_DATATABLEUNITS),
    scenario_(std::move(scenario))
{
}

void DataTableUnits::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (tokens.size() < 3)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Need at least 2 arguments");
    return;
  }
  uint64_t tableId = 0;
  if (!kelCore::isValidNumber(tokens[1], tableId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Table ID");
    return;
  }
  Table* table = scenario_->getTable(tableId);
  if (table == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Could not find specified table");
    return;
  }
  // The 2 stands for the keyword and the table id, so a table of 3 columns needs 5 tokens.
  if (tokens.size() != table->columnCount() + 2)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Wrong number of units");
    return;
  }
  std::vector<UTILS::UnitType_t> units;
  // Each name adds one entry, even an unknown one, so units stay aligned with the columns.
  for (size_t i = 2; i < tokens.size(); ++i)
    units.push_back(UTILS::unitsGetTypeFromString(std::string(tokens[i]).c_str()));
  table->setUnits(units);
}

}
