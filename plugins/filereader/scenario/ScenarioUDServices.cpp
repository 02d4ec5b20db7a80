#include "plugins/filereader/scenario/ScenarioUD.h"

#include <iostream>
#include "plugins/filereader/datatables/DataTable.h"
#include "plugins/filereader/datatables/ResultCodes.h"
#include "plugins/filereader/scenario/ObjectUD.h"

bool ScenarioUD::AddDataTable(const uint64_t& ownerId, const std::string& tableName,
  const std::vector<std::string>& columnNames, const std::vector<UTILS::VariableType_t>& columnTypes,
  DataTable** table)
{
  ObjectUD* owner = nullptr;
  if (ownerId != 0)
  {
    owner = findObject(ownerId);
    if (!owner)
      return false;
  }
  if (columnNames.size() != columnTypes.size())
    return false;
  DataTable* created = nullptr;
  DataTableList* list = nullptr;
  const unsigned long tableOwner = owner ? owner->UniqueID() : 0;
  const int code = dataTableManager.addTable(tableOwner, tableName, &created, &list, 1);
  if (code != 0)
  {
    writeErrorStreamUD("ERROR:  Unable to add table. " + getErrorMessage(code) + "\n");
    return false;
  }
  if (owner)
    owner->setDataTableList(list);
  else
    scenarioTables = list;
  if (table)
    *table = created;
  for (size_t column = 0; column < columnNames.size(); ++column)
  {
    unsigned long columnId = 0;
    const int columnCode = created->addColumn(columnNames[column], columnTypes[column], columnId, UTILS::CU_UNKNOWN);
    if (columnCode != 0)
      writeErrorStreamUD("ERROR:  Unable to add column. " + getErrorMessage(columnCode) + "\n");
  }
  return true;
}

bool ScenarioUD::RemoveDataTable(int64_t tableId)
{
  const int code = dataTableManager.deleteTable(tableId);
  if (code != 0)
  {
    writeErrorStreamUD("ERROR:  Unable to delete table. " + getErrorMessage(code) + "\n");
    return false;
  }
  return true;
}
