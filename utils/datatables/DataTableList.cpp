/*
 * Keeps one owner's tables in a name-sorted map of borrowed pointers, together with four limit
 * settings. A setter stores its value and hands it to the tables already entered, while addTable_
 * hands the stored values to a newcomer, so it does not matter whether setting or entering comes
 * first. The timed calls walk the same map and leave the limiting itself to each table.
 */
#include "utils/datatables/DataTableList.h"

#include "utils/datatables/DataTable.h"
#include "utils/datatables/ResultCodes.h"

DataTableList::DataTableList(const unsigned long& ownerId) : ownerId_(ownerId) {}

int DataTableList::addTable_(const std::string& name, DataTable* table)
{
  if (name.empty())
    return DT_TABLE_NAME_EMPTY;
  if (table == nullptr)
    return DT_INVALID_ARGUMENT;
  // The settings go in before the name is tried, so a table refused for a name in use has received
  // them too.
  table->setLimitingEnabled(limitingEnabled_);
  table->setLimitType(limitType_);
  table->setLimitNumPoints(limitPoints_);
  table->setLimitSeconds(limitSeconds_);
  // emplace does not overwrite: the name keeps its old table, and the refused one stays with the
  // caller.
  return tables_.emplace(name, table).second ? 0 : DT_TABLE_NAME_IN_USE;
}

int DataTableList::removeTable_(const std::string& name)
{
  if (name.empty())
    return DT_TABLE_NAME_EMPTY;
  return tables_.erase(name) == 0 ? DT_TABLE_NOT_FOUND : 0;
}

int DataTableList::getTable(const std::string& name, DataTable** table) const
{
  if (name.empty())
    return DT_TABLE_NAME_EMPTY;
  if (table == nullptr)
    return DT_INVALID_ARGUMENT;
  const auto found = tables_.find(name);
  // A failed lookup leaves *table as it was.
  if (found == tables_.end())
    return DT_TABLE_NOT_FOUND;
  *table = found->second;
  return 0;
}

int DataTableList::setLimitingEnabled(const bool& enabled)
{
  limitingEnabled_ = enabled;
  for (auto& entry : tables_)
    entry.second->setLimitingEnabled(enabled);
  return 0;
}

int DataTableList::setLimitType(const UTILS::EDataLimitType& type)
{
  limitType_ = type;
  for (auto& entry : tables_)
    entry.second->setLimitType(type);
  return 0;
}

int DataTableList::setLimitNumPoints(const unsigned long& points)
{
  limitPoints_ = points;
  for (auto& entry : tables_)
    entry.second->setLimitNumPoints(points);
  return 0;
}

int DataTableList::setLimitSeconds(const double& seconds)
{
  limitSeconds_ = seconds;
  for (auto& entry : tables_)
    entry.second->setLimitSeconds(seconds);
  return 0;
}

void DataTableList::update(const double& time)
{
  for (auto& entry : tables_)
    entry.second->update(time, true);
}

void DataTableList::limitData(double time)
{
  for (auto& entry : tables_)
    entry.second->limitData(time);
}

void DataTableList::flush()
{
  for (auto& entry : tables_)
    entry.second->flush();
}
