/*
 * Creates a table from a line that names its host, id, name and columns. The host is found first,
 * then the table name is recorded with the host and the id with the scenario. The columns are read
 * last and given to the registered table.
 */
#include "plugins/filereader/asi/DataTable.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/Entity.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "plugins/filereader/asi/Table.h"
#include "utils/records/VariableType.h"

namespace AsiInterface
{

DataTable::DataTable(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_DATATABLE),
    scenario_(std::move(scenario))
{
}

void DataTable::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (tokens.size() < 6)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Need at least 5 arguments");
    return;
  }
  // Four tokens precede the columns and each column takes two, so a valid total is even: 6 tokens
  // make one column, 8 make two.
  if (tokens.size() % 2 != 0)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Need an even number of arguments");
    return;
  }
  uint64_t hostId = 0;
  if (!kelCore::isValidNumber(tokens[1], hostId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Host ID");
    return;
  }
  Entity* host = scenario_->getEntity(hostId);
  // Projectors are tried only when no entity has the id, and only from version 23 on.
  if (host == nullptr && scenario_->version() >= 23)
    host = scenario_->getProjector(hostId);
  if (host == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host");
    return;
  }
  uint64_t tableId = 0;
  if (!kelCore::isValidNumber(tokens[2], tableId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for the Table ID");
    return;
  }
  // True means that this host already has a table of that name.
  if (host->addTable(std::string(tokens[3])))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Duplicate table name for the same host");
    return;
  }
  // The unique_ptr deletes the table if its id is refused; release() gives up ownership only after
  // the scenario has accepted it.
  std::unique_ptr<Table> created(scenario_->createTable(std::string(tokens[3]), host));
  if (scenario_->addTable(tableId, created.get()))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "DataTable ID already used");
    return;
  }
  Table* table = created.release();
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  for (size_t i = 4; i + 1 < tokens.size(); i += 2)
  {
    UTILS::VariableType_t type = UTILS::getVariableType(std::string(tokens[i + 1]));
    if (type == UTILS::VT_BLOB)
    {
      setMessage(ZADezuri::NOTIFY_ERROR, "Column type of BLOB not support via an ASI file.");
      return;
    }
    if (type == UTILS::VT_UNKNOWN)
    {
      setMessage(ZADezuri::NOTIFY_INFO, "Column type \"" + std::string(tokens[i + 1]) + "\" not recognized, changing to STRING");
      type = UTILS::VT_STRING;
    }
    names.emplace_back(tokens[i]);
    types.push_back(type);
  }
  // Names and types are parallel lists: the same index means the same column.
  table->setNames(names);
  table->setTypes(types);
}

bool DataTable::canDelayStage1() const { return false; }

}
