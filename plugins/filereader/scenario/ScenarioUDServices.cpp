/*
 * Provides the scenario's services for data tables, generic data, categories, radar cross
 * sections, projectors, the vertical datum and the magnetic variance. Many of them look up an
 * entity or an id, pass the work to a manager that the scenario holds, and turn the outcome into a
 * bool or an ErrorCodesUD. An id of 0 stands for the scenario itself in table and generic data
 * calls. The generic data is owned by genericDataMap, while scenarioGenericData and the entities
 * hold plain pointers into it, so links and map have to change together. Removing a category
 * changes the registry first and then the data of the entities.
 */
#include "plugins/filereader/scenario/ScenarioUD.h"

#include <algorithm>
#include <iostream>
#include "utils/datatables/DataTable.h"
#include "utils/datatables/ResultCodes.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/LaserStoreUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/ObjectUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "utils/units/DatumKeywords.h"

// An unknown owner or lists of unequal length are refused before a table exists. Once the table is
// made the result is true, even when a column could not be added.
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
  // A failing column is reported and skipped, and the columns after it are still tried.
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

// Returns the existing store or makes one, so it never returns null. Data may be created for an id
// that has no entity yet; linkGenericData_ attaches it once the entity can be found.
GenericDataUD* ScenarioUD::createGenericData(uint64_t entityId)
{
  if (entityId == 0)
  {
    if (!scenarioGenericData)
    {
      // Indexing inserts an empty pointer for a missing key, so the one test below covers both a
      // new and an empty entry.
      std::unique_ptr<GenericDataUD>& held = genericDataMap[0];
      if (!held)
        held = std::make_unique<GenericDataUD>(0);
      scenarioGenericData = held.get();
    }
    return scenarioGenericData;
  }
  ObjectUD* entity = findObject(entityId);
  // A store already linked to the entity takes precedence over the entry in the map.
  if (entity && entity->genericData())
    return entity->genericData();
  std::unique_ptr<GenericDataUD>& held = genericDataMap[entityId];
  if (!held)
    held = std::make_unique<GenericDataUD>(entityId);
  if (entity)
    entity->setGenericData(held.get());
  return held.get();
}

// Unlike createGenericData this creates nothing and may return null. The map is searched last,
// which finds data whose entity is unknown or not linked yet.
GenericDataUD* ScenarioUD::getGenericData(uint64_t entityId) const
{
  if (entityId == 0)
    return scenarioGenericData;
  const ObjectUD* entity = findObject(entityId);
  if (entity && entity->genericData())
    return entity->genericData();
  const auto held = genericDataMap.find(entityId);
  return held == genericDataMap.end() ? nullptr : held->second.get();
}

// Code 3 is reported as an existing value and any other nonzero code as bad data. The store is
// created first, so it exists afterwards even when the value is refused.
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

// Destroys the store only if the map holds this very object under its id. With clearOwnerLink
// false the entity's pointer is left as it is and must not be used afterwards.
void ScenarioUD::deleteGenericData(GenericDataUD* data, bool clearOwnerLink)
{
  if (!data)
    return;
  const auto held = genericDataMap.find(data->id());
  if (held == genericDataMap.end() || held->second.get() != data)
    return;
  if (clearOwnerLink)
  {
    if (ObjectUD* entity = findObject(data->id()))
      entity->setGenericData(nullptr);
  }
  if (data->id() == 0)
    scenarioGenericData = nullptr;
  // Erasing destroys the data, so it comes after the last use of data->id() and after the pointers
  // to it are reset.
  genericDataMap.erase(held);
}

// Connects each store to its entity, or to the scenario for id 0. A missing entity sets
// UD_BAD_GENERIC_DATA even over an earlier conversion error; otherwise the first conversion error
// is the one returned.
ErrorCodesUD ScenarioUD::linkGenericData_()
{
  ErrorCodesUD result = UD_NO_ERROR;
  for (const auto& entry : genericDataMap)
  {
    GenericDataUD* data = entry.second.get();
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

// Widens the scenario's time range and never narrows it: a range of 20 to 50 with data from 5 to
// 60 becomes 5 to 60. Negative times are left out, as are stores without any time stamp.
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

// The scenario's pointer refers into the map and is reset with it. Links held by entities are not
// touched here, so they must not be followed until they are set again.
void ScenarioUD::clearGenericData_()
{
  genericDataMap.clear();
  scenarioGenericData = nullptr;
}

// Copies the categories and the scenario's own generic data; the data of entities is not copied
// here. Without such data in the other scenario, this one keeps what it has.
void ScenarioUD::copyStores_(const ScenarioUD& other)
{
  categoryManager = other.categoryManager;
  if (!other.scenarioGenericData)
    return;
  std::unique_ptr<GenericDataUD>& held = genericDataMap[0];
  // The data is cloned and the pointer taken from the clone, because the other scenario's pointer
  // refers to an object that its own map owns.
  held = std::make_unique<GenericDataUD>(*other.scenarioGenericData);
  scenarioGenericData = held.get();
}

bool ScenarioUD::addAndGetCategoryName(const std::string& name, int* nameId)
{
  return categoryManager.addAndGetCategoryName(name, nameId);
}

bool ScenarioUD::addAndGetCategoryNameAndValue(const std::string& name, const std::string& value, int* nameId,
  int* valueId)
{
  return categoryManager.addAndGetCategoryNameAndValue(name, value, nameId, valueId);
}

// The entity stores the ids of name and value, not their texts. A null entity is refused first, so
// that no name is registered for it.
bool ScenarioUD::addCategoryData(ObjectUD* entity, double time, const std::string& name, const std::string& value,
  bool replace)
{
  if (!entity)
    return false;
  int nameId = -1;
  int valueId = -1;
  if (!addAndGetCategoryNameAndValue(name, value, &nameId, &valueId))
    return false;
  return entity->_AddCategoryData(time, nameId, valueId, replace);
}

// Ids have a meaning only within the manager that issued them, so the entity receives both the
// source's manager and this scenario's.
void ScenarioUD::copyCategoryData(ObjectUD* entity, const CategoryDataMap* source, const CategoryManager* sourceManager)
{
  if (entity)
    entity->_CopyCategoryData(source, sourceManager, &categoryManager);
}

// An unknown name gives false without a rename. Entities refer to the category by id, so their
// data needs no change.
bool ScenarioUD::renameCategory(const std::string& name, const std::string& newName)
{
  int nameId = -1;
  return categoryManager.getCategoryName(name, &nameId) && categoryManager.renameCategory(nameId, newName);
}

bool ScenarioUD::renameCategoryValue(const std::string& name, const std::string& value, const std::string& newValue)
{
  int nameId = -1;
  int valueId = -1;
  return categoryManager.getCategoryNameAndValue(name, value, &nameId, &valueId) &&
    categoryManager.renameCategoryValue(nameId, valueId, newValue);
}

// Runs the action on every entity whose category data must follow a removal. A new kind of entity
// with category data has to be added here, or its ids go stale. The laser store's entries are
// cast, and those that are not lasers are skipped.
template <typename Action>
void ScenarioUD::forEachCategoryHolder_(Action action) const
{
  for (const auto& entry : platforms)
    action(entry.second.get());
  for (const auto& entry : beams)
    action(entry.second.get());
  for (const auto& entry : gates)
    action(entry.second.get());
  for (const auto& entry : lobGroups)
    action(entry.second.get());
  for (const auto& entry : customRenderings)
    action(entry.second.get());
  for (const auto& entry : laserStore_->lasers())
    if (auto* laser = dynamic_cast<LaserUD*>(entry.second.get()))
      action(laser);
}

void ScenarioUD::removeCategory(const std::string& name)
{
  int nameId = -1;
  if (!categoryManager.getCategoryName(name, &nameId))
    return;
  categoryManager.removeCategory(nameId);
  // The registry renumbers the categories above the removed one, so every entity's data follows it
  // and none keeps data under an id that now names another category.
  forEachCategoryHolder_([nameId](ObjectUD* entity) {
    // Removal has to precede renumbering: when id 2 goes, its data is dropped before the data of
    // id 3 moves to 2. In the reverse order the moved data would be deleted.
    entity->RemoveCategoryFromData(nameId);
    entity->_RenumberCategoriesAbove(nameId);
  });
}

void ScenarioUD::removeCategoryValue(const std::string& name, const std::string& value)
{
  int nameId = -1;
  int valueId = -1;
  if (!categoryManager.getCategoryNameAndValue(name, value, &nameId, &valueId))
    return;
  categoryManager.removeCategoryValue(nameId, valueId);
  forEachCategoryHolder_([nameId, valueId](ObjectUD* entity) {
    // Value ids belong to a category, so both steps take the category's id and leave the values of
    // other categories alone.
    entity->RemoveCategoryValueFromData(nameId, valueId);
    entity->_RenumberCategoryValuesAbove(nameId, valueId);
  });
}

RadarCrossSectionUD* ScenarioUD::findRadarCrossSection(uint64_t platformId) const
{
  return rcsManager.findRadarCrossSection(platformId);
}

// With keepExisting an existing manager stays in use; without it the old one is destroyed and an
// empty one takes its place.
void ScenarioUD::createProjectorManager_(const bool& keepExisting)
{
  if (projectorManager && keepExisting)
    return;
  deleteProjectorManager_();
  projectorManager = std::make_unique<ProjectorManager>();
}

void ScenarioUD::deleteProjectorManager_()
{
  projectorManager.reset();
}

// The manager is made with the first projector, which is why RemoveProjector may find none.
bool ScenarioUD::AddProjector(const std::string& name, Projector** projector)
{
  createProjectorManager_(true);
  return projectorManager->createAndAddProjector(name, projector);
}

bool ScenarioUD::RemoveProjector(const uint64_t& projectorId)
{
  if (!projectorManager)
  {
    std::cerr << "ERROR:  unable to remove projector due to NULL projector manager.\n";
    return false;
  }
  return projectorManager->deleteAndRemoveProjector(projectorId);
}

// Accepts a number as a user datum or a datum keyword: "12.5" gives VERTDATUM_USER with 12.5,
// while a keyword gives its datum with the value 0. The datum is set only after all checks, so a
// refused text leaves it unchanged.
ErrorCodesUD ScenarioUD::setVerticalDatum(const std::string& text)
{
  if (text.empty())
    return UD_SCEN_BAD_VERTICAL_DATUM;
  kelCore::VerticalDatum datum = kelCore::VERTDATUM_WGS84;
  double value = 0.0;
  if (kelCore::stringIsRealNumber(text, true, true))
  {
    datum = kelCore::VERTDATUM_USER;
    if (!kelCore::isValidNumber(text, value, true))
      return UD_SCEN_BAD_VERTICAL_DATUM;
  }
  else if (!UTILS::getVerticalDatum(&datum, text))
    return UD_SCEN_BAD_VERTICAL_DATUM;
  setVerticalDatum(datum, value);
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setMagneticVariance(const std::string& text)
{
  // A refused text leaves the variance as it was, for the platforms and lines that follow it.
  if (text.empty())
    return UD_SCEN_BAD_MAGNETIC_VARIANCE;
  kelCore::MagneticVariance variance = kelCore::MAGVAR_USER;
  double value = 0.0;
  // Numeric text keeps the preset MAGVAR_USER and is read as an angle in degrees; a keyword
  // replaces the variance and leaves the value at 0.
  if (kelCore::stringIsRealNumber(text, true, true))
  {
    if (kelCore::getAngleFromDegreeString(text, true, value) != 0)
      return UD_SCEN_BAD_MAGNETIC_VARIANCE;
  }
  else if (!UTILS::getMagVar(&variance, text))
    return UD_SCEN_BAD_MAGNETIC_VARIANCE;
  setMagneticVariance(variance, value);
  return UD_NO_ERROR;
}
