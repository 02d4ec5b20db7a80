#pragma once

#include <map>
#include <memory>
#include <string>
#include "core/time/ObserverList.h"
#include "kelData/DataTable.h"
#include "kelData/ObjectType.h"
#include "kelData/TableList.h"
#include "kelData/TableStatus.h"

namespace kelData {

/// The data tables of one store, held in memory: tables are added for an owner
/// (an entity, or the scenario as owner 0) under a name unique for that owner,
/// and found by id or by owner and name. The store deletes an entity's tables
/// when it removes the entity (deleteTablesForOwner) and all tables when it is
/// cleared (clear).
///
/// Observers may add and delete tables from inside their calls.
class DataTableManager
{
public:
  /// Hears of tables added and removed. Registered as a shared pointer.
  class ManagerObserver
  {
  public:
    virtual ~ManagerObserver() = default;
    /// A table was added.
    virtual void onAddTable(DataTable* table) = 0;
    /// A table is about to be removed; it can still be read.
    virtual void onPreRemoveTable(DataTable* table) = 0;
  };
  typedef std::shared_ptr<ManagerObserver> ManagerObserverPtr;

  /// A manager without tables.
  DataTableManager();
  /// Deletes every table without telling the observers.
  ~DataTableManager();
  DataTableManager(const DataTableManager&) = delete;
  DataTableManager& operator=(const DataTableManager&) = delete;

  /// Adds a table named `tableName` for `ownerId`; `table` (may be null)
  /// receives it, or null on failure. Fails when the owner already has a table
  /// of that name.
  TableStatus addTable(ObjectId ownerId, const std::string& tableName, DataTable** table);
  /// Deletes a table: onPreRemoveTable, the table's own observers hear of its
  /// rows and columns going, then the table goes. Fails for an unknown id.
  TableStatus deleteTable(TableId tableId);
  /// Deletes every table of an owner, as deleteTable does.
  void deleteTablesForOwner(ObjectId ownerId);
  /// Deletes every table, as deleteTable does.
  void clear();

  /// The tables of an owner, or null when the owner has none.
  TableList* tablesForOwner(ObjectId ownerId) const;
  /// The table of that id, or null.
  DataTable* getTable(TableId tableId) const;
  /// The owner's table of that name, or null.
  DataTable* findTable(ObjectId ownerId, const std::string& tableName) const;

  /// Registers an observer; one already registered is not added again.
  void addObserver(ManagerObserverPtr observer) { observers_.add(observer); }
  /// Removes an observer.
  void removeObserver(ManagerObserverPtr observer) { observers_.remove(observer); }
  /// Hands every observer over to `other`, which then tells them of its tables; this manager keeps none.
  void moveObserversTo(DataTableManager& other) { observers_.moveTo(other.observers_); }

private:
  std::map<TableId, std::shared_ptr<DataTable>> tables_;
  std::map<ObjectId, std::shared_ptr<TableList>> lists_;
  TableId nextId_ = 1;
  kelCore::ObserverList<ManagerObserver> observers_;
};

}
