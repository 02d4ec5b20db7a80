#include "plugins/filereader/scenario/ScenarioUD.h"

#include <algorithm>
#include "plugins/filereader/datatables/DataTable.h"
#include "plugins/filereader/datatables/ResultCodes.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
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

GenericDataUD* ScenarioUD::createGenericData(uint64_t entityId)
{
  if (entityId == 0)
  {
    if (!scenarioGenericData)
    {
      GenericDataUD*& held = genericDataMap[0];
      if (!held)
        held = new GenericDataUD(0);
      scenarioGenericData = held;
    }
    return scenarioGenericData;
  }
  ObjectUD* entity = findObject(entityId);
  if (entity && entity->genericData())
    return entity->genericData();
  GenericDataUD*& held = genericDataMap[entityId];
  if (!held)
    held = new GenericDataUD(entityId);
  if (entity)
    entity->setGenericData(held);
  return held;
}

GenericDataUD* ScenarioUD::getGenericData(uint64_t entityId) const
{
  if (entityId == 0)
    return scenarioGenericData;
  const ObjectUD* entity = findObject(entityId);
  if (entity && entity->genericData())
    return entity->genericData();
  const auto held = genericDataMap.find(entityId);
  return held == genericDataMap.end() ? nullptr : held->second;
}

ErrorCodesUD ScenarioUD::addGenericData(uint64_t entityId, const std::string& tag, const std::string& value,
  double time, double expiry)
{
  switch (createGenericData(entityId)->addState(tag, value, time, expiry))
  {
  case 0:
    return UD_NO_ERROR;
  case 3:
    return UD_GENERIC_DATA_EXISTS;
  default:
    return UD_BAD_GENERIC_DATA;
  }
}

void ScenarioUD::deleteGenericData(GenericDataUD* data, bool clearOwnerLink)
{
  if (!data)
    return;
  const auto held = genericDataMap.find(data->id());
  if (held == genericDataMap.end() || held->second != data)
    return;
  if (clearOwnerLink)
  {
    if (ObjectUD* entity = findObject(data->id()))
      entity->setGenericData(nullptr);
  }
  if (data->id() == 0)
    scenarioGenericData = nullptr;
  delete data;
  genericDataMap.erase(held);
}

ErrorCodesUD ScenarioUD::linkGenericData_()
{
  ErrorCodesUD result = UD_NO_ERROR;
  for (const auto& entry : genericDataMap)
  {
    GenericDataUD* data = entry.second;
    if (!data)
      continue;
    ObjectUD* entity = data->id() == 0 ? nullptr : findObject(data->id());
    if (data->id() != 0 && !entity)
    {
      // The data stays in the map; its conversion still runs.
      data->convertAnimatedLineEntityTag(this);
      result = UD_BAD_GENERIC_DATA;
      continue;
    }
    if (entity)
      entity->setGenericData(data);
    else
      scenarioGenericData = data;
    const ErrorCodesUD code = data->convertAnimatedLineEntityTag(this);
    if (result == UD_NO_ERROR)
      result = code;
  }
  return result;
}

void ScenarioUD::includeGenericDataTimes_()
{
  for (const auto& entry : genericDataMap)
  {
    if (!entry.second || entry.second->dataByTime().empty())
      continue;
    if (entry.second->minTime() >= 0.0)
      startTime = std::min(startTime, entry.second->minTime());
    if (entry.second->maxTime() >= 0.0)
      endTime = std::max(endTime, entry.second->maxTime());
  }
}

void ScenarioUD::clearGenericData_()
{
  for (auto& entry : genericDataMap)
    delete entry.second;
  genericDataMap.clear();
  scenarioGenericData = nullptr;
}

void ScenarioUD::copyScenarioGenericData_(const ScenarioUD& other)
{
  if (!other.scenarioGenericData)
    return;
  scenarioGenericData = new GenericDataUD(*other.scenarioGenericData);
  genericDataMap[0] = scenarioGenericData;
}
