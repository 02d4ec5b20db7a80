/*
 * Creates, finds and deletes data tables, indexing each one by its id and in a list for its owner.
 * The id map holds the shared ownership while the owner lists hold plain pointers, so both must be
 * changed together. Observers hear of a table once it is in both indexes, and of its removal while
 * it is still in them.
 */
#include "kelData/DataTableManager.h"

#include <vector>

namespace kelData {

namespace {

/// The ids of a map by table id, so that tables can be deleted while walking them.
template <class Map>
std::vector<TableId> idsOf(const Map& tables)
{
  std::vector<TableId> ids;
  ids.reserve(tables.size());
  for (const auto& entry : tables)
    ids.push_back(entry.first);
  return ids;
}

}

DataTableManager::DataTableManager() = default;

DataTableManager::~DataTableManager() = default;

TableStatus DataTableManager::addTable(ObjectId ownerId, const std::string& tableName, DataTable** table)
{
  if (table)
    *table = nullptr;
  // Names are unique per owner only; two owners may each have a table of the same name.
  if (findTable(ownerId, tableName))
    return TableStatus::error("Table " + tableName + " already exists");
  std::shared_ptr<TableList>& list = lists_[ownerId];
  if (!list)
    list.reset(new TableList(ownerId));
  // Ids count upwards, so deleting a table does not free its id for the next one.
  const TableId id = nextId_++;
  const std::shared_ptr<DataTable> added(new DataTable(id, ownerId, tableName));
  tables_[id] = added;
  list->tables_[id] = added.get();
  if (table)
    *table = added.get();
  observers_.forEach([&added](ManagerObserver& observer) { observer.onAddTable(added.get()); });
  return TableStatus::success();
}

TableStatus DataTableManager::deleteTable(TableId tableId)
{
  const auto found = tables_.find(tableId);
  if (found == tables_.end())
    return TableStatus::error("Table " + std::to_string(tableId) + " does not exist");
  // Held here, so that the table outlives the announcements even when an
  // observer deletes it meanwhile; the flag makes that inner delete fail.
  const std::shared_ptr<DataTable> table = found->second;
  if (table->removing_)
    return TableStatus::error("Table " + std::to_string(tableId) + " is being deleted");
  table->removing_ = true;
  observers_.forEach([&table](ManagerObserver& observer) { observer.onPreRemoveTable(table.get()); });
  table->announceRemoval_();

  // Erased after the announcements, so observers could still find the table by id or name until
  // here.
  tables_.erase(tableId);
  // Looked up only now, because observers may have changed the lists meanwhile.
  const auto list = lists_.find(table->ownerId());
  if (list != lists_.end())
  {
    list->second->tables_.erase(tableId);
    // The list goes with its last table, so tablesForOwner gives null again and a TableList
    // pointer kept from earlier is no longer valid.
    if (list->second->tables_.empty())
      lists_.erase(list);
  }
  return TableStatus::success();
}

void DataTableManager::deleteTablesForOwner(ObjectId ownerId)
{
  const auto list = lists_.find(ownerId);
  if (list == lists_.end())
    return;
  // Walks a copy of the ids, since deleting the last table destroys the list itself. An id already
  // deleted by an observer just yields an error, which is ignored.
  for (TableId id : idsOf(list->second->tables_))
    deleteTable(id);
}

void DataTableManager::clear()
{
  for (TableId id : idsOf(tables_))
    deleteTable(id);
}

TableList* DataTableManager::tablesForOwner(ObjectId ownerId) const
{
  const auto it = lists_.find(ownerId);
  return it == lists_.end() ? nullptr : it->second.get();
}

DataTable* DataTableManager::getTable(TableId tableId) const
{
  const auto it = tables_.find(tableId);
  return it == tables_.end() ? nullptr : it->second.get();
}

DataTable* DataTableManager::findTable(ObjectId ownerId, const std::string& tableName) const
{
  const TableList* list = tablesForOwner(ownerId);
  return list ? list->find_(tableName) : nullptr;
}

}
