/*
 * Tests how a manager adds, finds, lists and deletes data tables keyed by owner id and name, with
 * 0 as the owner of scenario tables. Observers are told after a table is added and before one is
 * removed; a recording observer logs those calls and can run a hook that changes the manager in
 * the middle of them. A visitor does the same to a walk over an owner's tables. The last test pins
 * the names of internal tables and columns.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"

namespace {

using kelData::DataTable;
using kelData::DataTableManager;
using kelData::TableList;
using kelData::TableStatus;

/// Records the manager's notifications as "add <name>" / "remove <name>",
/// checking that the table can be found by id at that moment.
class RecordingManagerObserver : public DataTableManager::ManagerObserver
{
public:
  explicit RecordingManagerObserver(DataTableManager& manager) : manager_(manager) {}

  void onAddTable(DataTable* table) override
  {
    // Recorded before the hook runs, so tables that the hook adds or removes show up later in the
    // list than the one that set it off.
    record_("add ", table);
    if (onAdd)
      onAdd(table);
  }
  void onPreRemoveTable(DataTable* table) override
  {
    record_("remove ", table);
    if (onRemove)
      onRemove(table);
  }

  std::vector<std::string> events;
  std::function<void(DataTable*)> onAdd;
  std::function<void(DataTable*)> onRemove;

private:
  void record_(const std::string& what, DataTable* table)
  {
    // The lookup must succeed in both cases: a new table is already registered when announced, and
    // one being removed is still registered. Otherwise the suffix makes the comparison of events
    // fail.
    events.push_back(what + table->tableName() + (manager_.getTable(table->tableId()) == table ? "" : " (not found)"));
  }

  DataTableManager& manager_;
};

/// The names of an owner's tables in the order of acceptTables; empty without a list.
std::vector<std::string> tableNames(DataTableManager& manager, kelData::ObjectId owner)
{
  class Names : public TableList::Visitor
  {
  public:
    void visit(DataTable* table) override { names.push_back(table->tableName()); }
    std::vector<std::string> names;
  } visitor;
  if (const TableList* list = manager.tablesForOwner(owner))
    list->acceptTables(visitor);
  return visitor.names;
}

TEST(DataTableManagerTest, AddsTablesWithIdsAndFindsThemByOwnerAndName)
{
  DataTableManager manager;
  DataTable* first = nullptr;
  DataTable* second = nullptr;
  DataTable* scenario = nullptr;
  ASSERT_TRUE(manager.addTable(5, "Track", &first).isSuccess());
  ASSERT_TRUE(manager.addTable(6, "Track", &second).isSuccess());
  ASSERT_TRUE(manager.addTable(0, "Track", &scenario).isSuccess());
  // Ids count from 1 across all owners, so the same name under three owners gives three tables
  // with different ids.
  EXPECT_EQ(1, first->tableId());
  EXPECT_EQ(2, second->tableId());
  EXPECT_EQ(5u, first->ownerId());
  EXPECT_EQ(0u, scenario->ownerId());
  EXPECT_EQ("Track", second->tableName());
  EXPECT_EQ(0u, first->columnCount());

  EXPECT_EQ(first, manager.getTable(1));
  EXPECT_EQ(nullptr, manager.getTable(4));
  EXPECT_EQ(second, manager.findTable(6, "Track"));
  EXPECT_EQ(nullptr, manager.findTable(6, "track"));
  EXPECT_EQ(nullptr, manager.findTable(7, "Track"));

  // Starts as a valid pointer so the null check below shows that a refused add overwrites the
  // caller's pointer.
  DataTable* again = first;
  const TableStatus status = manager.addTable(5, "Track", &again);
  EXPECT_TRUE(status.isError());
  EXPECT_EQ("Table Track already exists", status.what());
  EXPECT_EQ(nullptr, again);
  EXPECT_EQ(first, manager.findTable(5, "Track"));
}

TEST(DataTableManagerTest, ListsTablesOfAnOwnerInAddingOrder)
{
  DataTableManager manager;
  EXPECT_EQ(nullptr, manager.tablesForOwner(5));
  // The names are not added in alphabetical order and another owner's table comes between them, so
  // neither sorting nor a shared list would pass.
  manager.addTable(5, "Zulu", nullptr);
  manager.addTable(6, "Other", nullptr);
  manager.addTable(5, "Alpha", nullptr);
  ASSERT_NE(nullptr, manager.tablesForOwner(5));
  EXPECT_EQ(5u, manager.tablesForOwner(5)->ownerId());
  EXPECT_EQ(2u, manager.tablesForOwner(5)->size());
  EXPECT_EQ((std::vector<std::string>{"Zulu", "Alpha"}), tableNames(manager, 5));
}

TEST(DataTableManagerTest, DeletesTablesByIdByOwnerAndAll)
{
  DataTableManager manager;
  DataTable* zulu = nullptr;
  manager.addTable(5, "Zulu", &zulu);
  manager.addTable(5, "Alpha", nullptr);
  manager.addTable(6, "Other", nullptr);
  manager.addTable(0, "Scenario", nullptr);

  TableStatus status = manager.deleteTable(99);
  EXPECT_TRUE(status.isError());
  EXPECT_EQ("Table 99 does not exist", status.what());
  ASSERT_TRUE(manager.deleteTable(zulu->tableId()).isSuccess());
  EXPECT_EQ(nullptr, manager.findTable(5, "Zulu"));
  EXPECT_EQ(nullptr, manager.getTable(1));
  EXPECT_TRUE(manager.deleteTable(1).isError());
  EXPECT_EQ((std::vector<std::string>{"Alpha"}), tableNames(manager, 5));

  // One table is left, and removing it drops the owner's list too, so the lookup gives null and
  // not an empty list.
  manager.deleteTablesForOwner(5);
  EXPECT_EQ(nullptr, manager.tablesForOwner(5));
  EXPECT_NE(nullptr, manager.findTable(6, "Other"));
  manager.deleteTablesForOwner(42);

  // A deleted name can be used again; ids are never reused.
  DataTable* renewed = nullptr;
  manager.addTable(5, "Zulu", &renewed);
  // Four tables were added before, with ids 1 to 4, so the renewed Zulu gets 5 and not its old id
  // 1.
  EXPECT_EQ(5, renewed->tableId());

  manager.clear();
  EXPECT_EQ(nullptr, manager.tablesForOwner(0));
  EXPECT_EQ(nullptr, manager.tablesForOwner(5));
  EXPECT_EQ(nullptr, manager.tablesForOwner(6));
}

TEST(DataTableManagerTest, TellsObserversAfterAddAndBeforeRemoval)
{
  DataTableManager manager;
  auto observer = std::make_shared<RecordingManagerObserver>(manager);
  manager.addObserver(observer);
  // Registering the same observer twice has no further effect: each event below appears once.
  manager.addObserver(observer);
  DataTable* table = nullptr;
  manager.addTable(5, "A", &table);
  manager.addTable(5, "B", nullptr);
  manager.addTable(6, "C", nullptr);
  manager.addTable(0, "D", nullptr);
  manager.addTable(5, "A", nullptr);  // refused: not announced
  manager.deleteTable(table->tableId());
  manager.deleteTablesForOwner(5);
  manager.clear();
  manager.removeObserver(observer);
  manager.addTable(5, "E", nullptr);
  EXPECT_EQ((std::vector<std::string>{"add A", "add B", "add C", "add D", "remove A", "remove B", "remove C",
              "remove D"}),
    observer->events);
}

TEST(DataTableManagerTest, ObserversMayAddAndDeleteTablesWhileTold)
{
  DataTableManager manager;
  auto observer = std::make_shared<RecordingManagerObserver>(manager);
  manager.addObserver(observer);
  // The hook runs again for A copy, nested inside the first call, and the name check makes it do
  // nothing then.
  observer->onAdd = [&manager](DataTable* table) {
    if (table->tableName() == "A")
      manager.addTable(table->ownerId(), "A copy", nullptr);
  };
  observer->onRemove = [&manager](DataTable* table) {
    // Deleting the table under removal again is refused; deleting others works.
    EXPECT_TRUE(manager.deleteTable(table->tableId()).isError());
    // This runs within the removal of table 1, A. It skips A, removes A copy and so enters this
    // hook a second time, where the inner clear finds nothing more to remove. Each table is
    // therefore recorded as removed once.
    manager.clear();
  };
  manager.addTable(5, "A", nullptr);
  EXPECT_EQ((std::vector<std::string>{"A", "A copy"}), tableNames(manager, 5));
  ASSERT_TRUE(manager.deleteTable(1).isSuccess());
  EXPECT_EQ(nullptr, manager.tablesForOwner(5));
  EXPECT_EQ((std::vector<std::string>{"add A", "add A copy", "remove A", "remove A copy"}), observer->events);
}

TEST(DataTableManagerTest, TableWalkVisitsOnlyTablesStillThere)
{
  DataTableManager manager;
  manager.addTable(5, "A", nullptr);
  manager.addTable(5, "B", nullptr);
  manager.addTable(5, "C", nullptr);
  class Deleting : public TableList::Visitor
  {
  public:
    explicit Deleting(DataTableManager& manager) : manager_(manager) {}
    void visit(DataTable* table) override
    {
      // The name is taken before the deletion, which removes this table, the two still to come and
      // the list being walked. The walk must then end without visiting B or C.
      seen.push_back(table->tableName());
      manager_.deleteTablesForOwner(5);
    }
    std::vector<std::string> seen;

  private:
    DataTableManager& manager_;
  } visitor(manager);
  manager.tablesForOwner(5)->acceptTables(visitor);
  EXPECT_EQ((std::vector<std::string>{"A"}), visitor.seen);
  EXPECT_EQ(nullptr, manager.tablesForOwner(5));
}

TEST(DataTableManagerTest, NamesTheInternalTablesAndColumns)
{
  // Spelling the text out makes a changed constant fail here. STREQ compares the characters, where
  // EXPECT_EQ on two C strings would compare pointers.
  EXPECT_STREQ("__Internal_TrackHistoryTable__", kelData::INTERNAL_TRACK_HISTORY_TABLE);
  EXPECT_STREQ("TrackHistoryColor", kelData::INTERNAL_TRACK_HISTORY_COLOR_COLUMN);
  EXPECT_STREQ("__Internal_LobDrawStyleTable__", kelData::INTERNAL_LOB_DRAWSTYLE_TABLE);
  EXPECT_STREQ("Flash", kelData::INTERNAL_LOB_FLASH_COLUMN);
  EXPECT_STREQ("Color1", kelData::INTERNAL_LOB_COLOR1_COLUMN);
  EXPECT_STREQ("Color2", kelData::INTERNAL_LOB_COLOR2_COLUMN);
  EXPECT_STREQ("Stipple1", kelData::INTERNAL_LOB_STIPPLE1_COLUMN);
  EXPECT_STREQ("Stipple2", kelData::INTERNAL_LOB_STIPPLE2_COLUMN);
  EXPECT_STREQ("LineWidth", kelData::INTERNAL_LOB_LINEWIDTH_COLUMN);
}

}
