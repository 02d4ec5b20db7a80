/*
 * Exercises the two levels that hold tables: a list, which finds one owner's tables by name and
 * passes its limit settings on to them, and the manager, which creates tables, numbers them and
 * keeps a list per owner. The list tests use tables on the stack, since the list does not own
 * them; the manager tests let the manager create and delete them. Small callback types record what
 * they are told, so the tests can check which operations notify, in what order, and what happens
 * when the manager is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableManager.h"

namespace
{

// One object serves as both kinds of callback, and its single callerInvalidate overrides that of
// both bases. `invalidated` thus counts registrations that ended with their caller, not objects.
struct TableEvents : DTAddTableCallback, DTRemoveTableCallback
{
  void operator()(const unsigned long& ownerId, const std::string& ownerName, DataTable* table) override
  {
    added.push_back(std::to_string(ownerId) + " " + ownerName + " " + table->name());
  }
  void operator()(const long& tableId) override { removed.push_back(tableId); }
  void callerInvalidate() override { ++invalidated; }
  std::vector<std::string> added;
  std::vector<long> removed;
  int invalidated = 0;
};

// The context is the owner map given to setOwnerIdNameMapping, passed as a plain pointer; it must
// have exactly this type and outlive its use. For an unknown id the name is left unchanged.
bool nameOfOwner(void* context, const unsigned long ownerId, std::string& name)
{
  const auto& names = *static_cast<std::map<unsigned long, std::string>*>(context);
  const auto found = names.find(ownerId);
  if (found == names.end())
    return false;
  name = found->second;
  return true;
}

// The reverse lookup walks the map in ascending id, so if two owners shared a name the lowest id
// would win.
bool ownerOfName(void* context, const std::string& name, unsigned long& ownerId)
{
  for (const auto& entry : *static_cast<std::map<unsigned long, std::string>*>(context))
    if (entry.second == name)
    {
      ownerId = entry.first;
      return true;
    }
  return false;
}

TEST(DataTableList, TablesTakeTheListsSettings)
{
  DataTableList list(4);
  DataTable table(4, "t", 1, 0);
  // The table starts with settings unlike the list's, so the checks after addTable_ show that
  // joining a list overwrites them: limiting goes off and 10 seconds become 60.
  table.setLimitingEnabled(true);
  table.setLimitSeconds(10.0);
  EXPECT_EQ(0, list.addTable_("t", &table));
  EXPECT_FALSE(table.limitingEnabled());
  EXPECT_EQ(UTILS::DATA_LIMIT_NONE, table.limitType());
  EXPECT_EQ(1000u, table.limitNumPoints());
  EXPECT_EQ(60.0, table.limitSeconds());
  // The list stores the 0 as given, while its table raises it to 1. The two values may therefore
  // differ, and the list's is not the limit in force.
  EXPECT_EQ(0, list.setLimitNumPoints(0));
  EXPECT_EQ(0u, list.limitNumPoints());
  EXPECT_EQ(1u, table.limitNumPoints());
  DataTable other(4, "t", 2, 0);
  EXPECT_EQ(DT_TABLE_NAME_IN_USE, list.addTable_("t", &other));
  DataTable* found = nullptr;
  EXPECT_EQ(0, list.getTable("t", &found));
  EXPECT_EQ(&table, found);
  EXPECT_EQ(DT_INVALID_ARGUMENT, list.getTable("t", nullptr));
  // With an empty name and a null pointer at once, the name is reported, so it is checked first.
  EXPECT_EQ(DT_TABLE_NAME_EMPTY, list.getTable("", nullptr));
  // Names are case-sensitive: "T" does not find "t".
  EXPECT_EQ(DT_TABLE_NOT_FOUND, list.getTable("T", &found));
  EXPECT_EQ(DT_TABLE_NAME_EMPTY, list.addTable_("", &other));
  EXPECT_EQ(DT_INVALID_ARGUMENT, list.addTable_("u", nullptr));
  EXPECT_EQ(DT_TABLE_NOT_FOUND, list.removeTable_("u"));
  EXPECT_EQ(0, list.removeTable_("t"));
  EXPECT_EQ(DT_TABLE_NOT_FOUND, list.removeTable_("t"));
}

TEST(DataTableList, UpdateRefreshesAndLimitsEveryTable)
{
  DataTableList list(1);
  // The list is set up before the tables join, and they take these settings on being added.
  list.setLimitingEnabled(true);
  list.setLimitType(UTILS::DATA_LIMIT_POINTS);
  list.setLimitNumPoints(1);
  DataTable a(1, "a", 1, 0);
  DataTable b(1, "b", 2, 0);
  list.addTable_("a", &a);
  list.addTable_("b", &b);
  for (DataTable* table : {&a, &b})
  {
    unsigned long id = 0;
    table->addColumn("x", UTILS::VT_FLOAT64, id);
    for (double t : {1.0, 2.0, 3.0})
    {
      DataTableRowT row;
      row.time = t;
      row.addCell(0, new DataTableCellTyped<double>(t));
      table->addRow(&row);
    }
  }
  // One call does two things to each table: the current state takes the newest value, 3.0, and the
  // limit then cuts three rows to one. The limit counts points only, so the time 5.0 merely
  // becomes the last update time.
  list.update(5.0);
  for (DataTable* table : {&a, &b})
  {
    EXPECT_EQ(5.0, table->lastUpdateTime());
    double value = 0.0;
    table->currentState().getCell(0, value);
    EXPECT_EQ(3.0, value);
    EXPECT_EQ(1u, table->getNumRows());
  }
  // Flushing removes the rows; the tables themselves live on.
  list.flush();
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());
}

TEST(DataTableManager, HandsOutIdsAndRefusesDuplicateNames)
{
  DataTableManager manager;
  DataTable* table = nullptr;
  DataTableList* list = nullptr;
  EXPECT_EQ(0, manager.addTable(7, "first", &table, &list, 0));
  EXPECT_EQ(1, table->tableId());
  EXPECT_EQ(7u, list->ownerId());
  DataTable* duplicate = nullptr;
  // The refusal still hands back the table that holds the name, so a caller can go on with it. It
  // uses up no id either: the next table gets 2.
  EXPECT_EQ(DT_TABLE_NAME_IN_USE, manager.addTable(7, "first", &duplicate, nullptr, 0));
  EXPECT_EQ(table, duplicate);
  EXPECT_EQ(0, manager.addTable(7, "second", &table, nullptr, 1));
  EXPECT_EQ(2, table->tableId());
  EXPECT_EQ(1, table->storageMode());
  EXPECT_EQ(DT_TABLE_NAME_EMPTY, manager.addTable(8, "", &table, &list, 0));
  // The failed add above left no list behind for owner 8, hence a missing list and not a missing
  // table.
  EXPECT_EQ(DT_TABLE_LIST_NOT_FOUND, manager.getTable(8ul, "x", &table));
  EXPECT_EQ(2u, manager.getNumberOfDataTables());
}

TEST(DataTableManager, FindsTablesByIdAndByOwner)
{
  std::map<unsigned long, std::string> owners = {{7, "ship"}};
  DataTableManager manager;
  DataTable* table = nullptr;
  manager.addTable(7, "track", &table, nullptr, 0);
  DataTable* found = nullptr;
  // Without a mapping no owner name can be resolved, even though the table exists.
  EXPECT_EQ(DT_OWNER_NOT_FOUND, manager.getTable(std::string("ship"), "track", &found));
  manager.setOwnerIdNameMapping(&owners, nameOfOwner, ownerOfName);
  EXPECT_EQ(0, manager.getTable(std::string("ship"), "track", &found));
  EXPECT_EQ(table, found);
  EXPECT_EQ(DT_OWNER_NOT_FOUND, manager.getTable(std::string("plane"), "track", &found));
  EXPECT_EQ(0, manager.getTable(1l, &found));
  EXPECT_EQ(DT_TABLE_NOT_FOUND, manager.getTable(2l, &found));
  // Table 1 exists, so the error can only come from the null output pointer.
  EXPECT_EQ(DT_INVALID_TABLE_POINTER, manager.getTable(1l, nullptr));
  EXPECT_EQ(DT_INVALID_TABLE_POINTER, manager.getTable(7ul, "track", nullptr));
  EXPECT_EQ(DT_TABLE_NAME_EMPTY, manager.getTable(7ul, "", &found));
  EXPECT_EQ(DT_TABLE_NOT_FOUND, manager.getTable(7ul, "other", &found));
  // Both arguments are null here and the table is the one reported; the functor is checked after
  // it.
  EXPECT_EQ(DT_INVALID_TABLE_POINTER, manager.forEachDataTableRow(nullptr, -1.0, -1.0, nullptr));
  EXPECT_EQ(DT_INVALID_FUNCTOR, manager.forEachDataTableRow(table, -1.0, -1.0, nullptr));
}

TEST(DataTableManager, CallbacksSeeAddedAndRemovedTables)
{
  std::map<unsigned long, std::string> owners = {{7, "ship"}};
  TableEvents events;
  {
    DataTableManager manager;
    // The same object is registered twice, once for each event.
    manager.addCallbackAddTablePost(&events);
    manager.addCallbackRemoveTablePre(&events);
    manager.addCallbackAddTablePost(nullptr);
    // No mapping is set yet, so the owner's name is empty and the record reads "7  a" with two
    // blanks. The next table is added with the mapping in place and reads "7 ship b".
    manager.addTable(7, "a", nullptr, nullptr, 0);
    manager.setOwnerIdNameMapping(&owners, nameOfOwner, ownerOfName);
    manager.addTable(7, "b", nullptr, nullptr, 0);
    // A refused duplicate notifies nobody, so `added` stays at two.
    manager.addTable(7, "b", nullptr, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"7  a", "7 ship b"}), events.added);
    // An unknown id fails before the remove callback is called.
    EXPECT_EQ(DT_TABLE_NOT_FOUND, manager.deleteTable(9));
    EXPECT_TRUE(events.removed.empty());
    EXPECT_EQ(0, manager.deleteTable(1));
    EXPECT_EQ(std::vector<long>{1}, events.removed);
    EXPECT_EQ(1u, manager.getNumberOfDataTables());
    manager.removeCallbackAddTablePost(&events);
    manager.addTable(7, "c", nullptr, nullptr, 0);
    EXPECT_EQ(2u, events.added.size());
  }
  // The manager ended with the inner block and told the callbacks it still had. The add
  // registration was withdrawn before, leaving only the remove one, so the count is 1 and not 2.
  EXPECT_EQ(1, events.invalidated);
}

TEST(DataTableManager, DeletingAnOwnersTablesTellsNoCallback)
{
  TableEvents events;
  DataTableManager manager;
  manager.addCallbackRemoveTablePre(&events);
  for (const char* name : {"a", "b", "c"})
    manager.addTable(3, name, nullptr, nullptr, 2);
  // The same name under another owner is allowed, and this table must survive the deletion.
  manager.addTable(4, "a", nullptr, nullptr, 2);
  // Unlike deleteTable, this path skips the remove callbacks; whoever keeps table pointers hears
  // nothing from them here. An owner without tables, such as 99, is ignored.
  manager.deleteOwnersTables(3);
  manager.deleteOwnersTables(99);
  EXPECT_EQ(1u, manager.getNumberOfDataTables());
  EXPECT_TRUE(events.removed.empty());
  DataTable* table = nullptr;
  EXPECT_EQ(DT_TABLE_LIST_NOT_FOUND, manager.getTable(3ul, "a", &table));
  EXPECT_EQ(0, manager.addTable(3, "a", &table, nullptr, 0));
  // Ids 1 to 4 were given out before, and deleted ones are not used again.
  EXPECT_EQ(5, table->tableId());
}

/// Records, in one shared log, which table's add-row callback heard of its table's end.
struct TableEnd : DTAddRowCallback
{
  // Keeps a reference to the log, which therefore has to outlive this object.
  TableEnd(std::vector<std::string>& log, const std::string& name) : log_(log), name_(name) {}
  void operator()(const DataTableRowT*) override {}
  void callerInvalidate() override { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(DataTableManager, DestructionDeletesTablesInAscendingId)
{
  std::vector<std::string> ends;
  // Declared outside the block, because the callbacks are still called while the manager is being
  // destroyed.
  TableEnd first(ends, "first"), second(ends, "second"), third(ends, "third");
  {
    DataTableManager manager;
    // Owner ids and names in another order than the table ids, so that neither order passes for the ids'.
    const struct
    {
      unsigned long owner;
      const char* name;
      TableEnd* callback;
    } tables[] = {{9, "c", &first}, {2, "b", &second}, {5, "a", &third}};
    for (const auto& entry : tables)
    {
      DataTable* table = nullptr;
      ASSERT_EQ(0, manager.addTable(entry.owner, entry.name, &table, nullptr, 0));
      table->addCallbackAddRowPost(entry.callback);
    }
  }
  // Table ids follow the order of adding, 1 to 3. Going by owner id (2, 5, 9) would log second,
  // third, first, and going by name third, second, first.
  EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), ends);
}

TEST(DataTableManager, ARemovedNameStillDeletesItsTable)
{
  DataTableManager manager;
  DataTable* table = nullptr;
  DataTableList* list = nullptr;
  manager.addTable(3, "a", &table, &list, 0);
  // This takes the name out of the list only; the manager still holds the table under id 1.
  // deleteTable then reports that the list did not know it, yet deletes it, so this error does not
  // mean that the table is still there.
  list->removeTable_("a");
  EXPECT_EQ(DT_TABLE_NOT_FOUND, manager.deleteTable(1));
  EXPECT_EQ(0u, manager.getNumberOfDataTables());
}

}
