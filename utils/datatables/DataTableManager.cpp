/*
 * Owns the tables by id and keeps, for each owner, a list that finds the same tables by name
 * through plain pointers. addTable enters a table in both and deleteTable takes it out of both,
 * because a list must not outlast a table it still points to. Add callbacks run once the table is
 * fully entered, remove callbacks while it can still be found. Owner names come from the installed
 * mapping functions and are not stored here.
 */
#include "utils/datatables/DataTableManager.h"

#include "utils/datatables/CallbackLists.h"
#include "utils/datatables/ResultCodes.h"

DataTableManager::~DataTableManager()
{
  // The tables go before their lists, and both before the callbacks hear that the manager is gone. The
  // tables go one by one in ascending id (clearing the map would take them in no stated order), so that
  // the callbacks registered on them hear of their end in that order.
  while (!tables_.empty())
    tables_.erase(tables_.begin());
  tableLists_.clear();
  invalidateCallbacks(addTableCallbacks_);
  invalidateCallbacks(removeTableCallbacks_);
}

void DataTableManager::setOwnerIdNameMapping(void* context, OwnerIdToName idToName, OwnerNameToId nameToId)
{
  mappingContext_ = context;
  ownerIdToName_ = idToName;
  ownerNameToId_ = nameToId;
}

bool DataTableManager::getOwnerName_(const unsigned long& ownerId, std::string& name) const
{
  if (ownerIdToName_ != nullptr)
    return ownerIdToName_(mappingContext_, ownerId, name);
  name.clear();
  return false;
}

bool DataTableManager::getOwnerId_(const std::string& name, unsigned long& ownerId) const
{
  // Without a mapping every name counts as unknown, so getTable by owner name answers 34.
  return ownerNameToId_ != nullptr && ownerNameToId_(mappingContext_, name, ownerId);
}

int DataTableManager::addTable(const unsigned long& ownerId, const std::string& name, DataTable** table,
  DataTableList** list, const unsigned char& storageMode)
{
  if (name.empty())
    return DT_TABLE_NAME_EMPTY;
  // A reference into the map: for an owner's first table the slot is new and the list is filled in
  // through it.
  std::unique_ptr<DataTableList>& ownerList = tableLists_[ownerId];
  if (ownerList == nullptr)
    ownerList = std::make_unique<DataTableList>(ownerId);
  if (list != nullptr)
    *list = ownerList.get();
  // The id is used up only when the name is accepted: after table 1, a refused duplicate is built
  // with id 2 and destroyed on return, and the next accepted table gets 2.
  auto made = std::make_unique<DataTable>(ownerList->ownerId(), name, nextTableId_, storageMode);
  const int code = ownerList->addTable_(name, made.get());
  if (code != 0)
  {
    if (table != nullptr)
      ownerList->getTable(name, table);
    return code;
  }
  DataTable* created = (tables_[nextTableId_] = std::move(made)).get();
  ++nextTableId_;
  if (table != nullptr)
    *table = created;
  for (DTAddTableCallback* callback : addTableCallbacks_)
  {
    std::string ownerName;
    // A failed lookup does not stop the callback; without a mapping it receives an empty name.
    getOwnerName_(ownerId, ownerName);
    (*callback)(ownerId, ownerName, created);
  }
  return 0;
}

int DataTableManager::getTable(const long& tableId, DataTable** table) const
{
  if (table == nullptr)
    return DT_INVALID_TABLE_POINTER;
  const auto found = tables_.find(tableId);
  if (found == tables_.end())
    return DT_TABLE_NOT_FOUND;
  *table = found->second.get();
  return 0;
}

int DataTableManager::getTable(const unsigned long& ownerId, const std::string& name, DataTable** table) const
{
  if (table == nullptr)
    return DT_INVALID_TABLE_POINTER;
  const auto found = tableLists_.find(ownerId);
  // deleteTable leaves an emptied list in place, so an owner whose last table went that way gives
  // 14 here, not 15.
  if (found == tableLists_.end() || found->second == nullptr)
    return DT_TABLE_LIST_NOT_FOUND;
  return found->second->getTable(name, table);
}

int DataTableManager::getTable(const std::string& ownerName, const std::string& name, DataTable** table) const
{
  if (table == nullptr)
    return DT_INVALID_TABLE_POINTER;
  unsigned long ownerId = 0;
  if (!getOwnerId_(ownerName, ownerId))
    return DT_OWNER_NOT_FOUND;
  return getTable(ownerId, name, table);
}

int DataTableManager::deleteTable(const long& tableId)
{
  const auto found = tables_.find(tableId);
  if (found == tables_.end())
    return DT_TABLE_NOT_FOUND;
  // The table is still in both maps here, so a callback can look it up by its id.
  for (DTRemoveTableCallback* callback : removeTableCallbacks_)
    (*callback)(tableId);
  const DataTable* table = found->second.get();
  if (table == nullptr)
  {
    tables_.erase(found);
    return 0;
  }
  // The list entry goes first, while the table's owner id and name can still be read; afterwards
  // the list would hold a dangling pointer.
  const auto list = tableLists_.find(table->ownerId());
  const int code = list != tableLists_.end() && list->second != nullptr ? list->second->removeTable_(table->name())
                                                                        : DT_OWNER_NOT_FOUND;
  tables_.erase(found);
  return code;
}

void DataTableManager::deleteOwnersTables(const unsigned long& ownerId)
{
  const auto list = tableLists_.find(ownerId);
  if (list == tableLists_.end())
    return;
  // The list's pointers go stale one by one in this loop; each is read before its table is erased,
  // and the list is dropped right after.
  if (list->second != nullptr)
    for (const auto& entry : list->second->tables())
      tables_.erase(entry.second->tableId());
  tableLists_.erase(list);
}

int DataTableManager::forEachDataTableRow(const DataTable* table, const double& beginTime, const double& endTime,
  PerDataTableRowFunctor* functor) const
{
  if (table == nullptr)
    return DT_INVALID_TABLE_POINTER;
  return table->forEachRow(beginTime, endTime, functor);
}

void DataTableManager::addCallbackAddTablePost(DTAddTableCallback* callback)
{
  if (callback != nullptr)
    addTableCallbacks_.push_back(callback);
}

void DataTableManager::addCallbackRemoveTablePre(DTRemoveTableCallback* callback)
{
  if (callback != nullptr)
    removeTableCallbacks_.push_back(callback);
}

void DataTableManager::removeCallbackAddTablePost(DTAddTableCallback* callback)
{
  removeFirstCallback(addTableCallbacks_, callback);
}

void DataTableManager::removeCallbackRemoveTablePre(DTRemoveTableCallback* callback)
{
  removeFirstCallback(removeTableCallbacks_, callback);
}
