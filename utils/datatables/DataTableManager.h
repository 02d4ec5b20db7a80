#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "utils/datatables/DTAddTableCallback.h"
#include "utils/datatables/DTRemoveTableCallback.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableList.h"

/// All data tables of one scenario: hands out table ids from 1 upwards (never
/// reused), keeps one DataTableList per owner and every table, finds tables
/// by id, by owner id and name or by owner name and name, deletes single
/// tables or all tables of an owner, and tells registered callbacks when a
/// table was added or is about to be removed. Owner ids and names are related
/// only through the two functions its user installs.
class DataTableManager
{
public:
  /// The owner's name for an owner id; false when unknown.
  typedef bool (*OwnerIdToName)(void* context, const unsigned long ownerId, std::string& name);
  /// The owner id for an owner's name; false when unknown.
  typedef bool (*OwnerNameToId)(void* context, const std::string& name, unsigned long& ownerId);

  DataTableManager() = default;
  virtual ~DataTableManager();
  DataTableManager(const DataTableManager&) = delete;
  DataTableManager& operator=(const DataTableManager&) = delete;

  /// Installs the owner mapping (null functions allowed), replacing earlier ones.
  void setOwnerIdNameMapping(void* context, OwnerIdToName idToName, OwnerNameToId nameToId);

  /// Adds a table for the owner: code 12 for an empty name; code 13 for a name the owner uses (`table`
  /// then receives the existing table). `list` receives the owner's list in either case.
  int addTable(const unsigned long& ownerId, const std::string& name, DataTable** table, DataTableList** list,
    const unsigned char& storageMode);
  /// Code 32 for a null out-pointer, 14 for an unknown id.
  int getTable(const long& tableId, DataTable** table) const;
  /// Code 32, 15 for an owner without tables, else the list's answer (12, 14).
  int getTable(const unsigned long& ownerId, const std::string& name, DataTable** table) const;
  /// Code 32, 34 for an owner name the mapping does not know, else as by owner id.
  int getTable(const std::string& ownerName, const std::string& name, DataTable** table) const;
  /// Tells the remove callbacks, then deletes the table: code 14 for an unknown id; 34 or 14 when the
  /// owner's list was missing or lacked the name (the table is deleted all the same).
  int deleteTable(const long& tableId);
  /// Deletes every table of the owner and its list, without callbacks.
  void deleteOwnersTables(const unsigned long& ownerId);
  unsigned long getNumberOfDataTables() const { return tables_.size(); }
  /// The table lists by ascending owner id.
  const std::map<unsigned long, std::unique_ptr<DataTableList>>& tableLists() const { return tableLists_; }
  /// Code 32 for a null table, else the table's forEachRow.
  int forEachDataTableRow(const DataTable* table, const double& beginTime, const double& endTime,
    PerDataTableRowFunctor* functor) const;

  /// Registers a callback (null is ignored; a second registration is listed again).
  void addCallbackAddTablePost(DTAddTableCallback* callback);
  void addCallbackRemoveTablePre(DTRemoveTableCallback* callback);
  /// Removes the first entry of the callback; nothing when absent.
  void removeCallbackAddTablePost(DTAddTableCallback* callback);
  void removeCallbackRemoveTablePre(DTRemoveTableCallback* callback);

private:
  bool getOwnerName_(const unsigned long& ownerId, std::string& name) const;
  bool getOwnerId_(const std::string& name, unsigned long& ownerId) const;

  long nextTableId_ = 1;
  std::map<long, std::unique_ptr<DataTable>> tables_;
  std::map<unsigned long, std::unique_ptr<DataTableList>> tableLists_;
  std::list<DTAddTableCallback*> addTableCallbacks_;
  std::list<DTRemoveTableCallback*> removeTableCallbacks_;
  void* mappingContext_ = nullptr;
  OwnerIdToName ownerIdToName_ = nullptr;
  OwnerNameToId ownerNameToId_ = nullptr;
};
