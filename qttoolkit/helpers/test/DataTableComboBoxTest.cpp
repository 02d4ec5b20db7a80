/*
 * Checks a combo box that lists one entity's data tables, using an in-memory store as its
 * provider. Tables are added and deleted through the store's manager, and each step compares the
 * entry texts with the table pointers collected from the selection signal. Clearing the collected
 * pointers between steps keeps one step's announcements apart from the next.
 */
#include <vector>
#include <gtest/gtest.h>
#include <QComboBox>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/helpers/DataTableComboBox.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelQt::DataTableComboBox;

class DataTableComboBoxTest : public testing::Test
{
protected:
  DataTableComboBoxTest()
  {
    QObject::connect(&selector_, &DataTableComboBox::dataTableSelected,
      [this](kelData::DataTable* table) { announced_.push_back(table); });
  }

  // Detaches the selector while every member still exists. Members are destroyed in reverse order,
  // so announced_, which the connected lambda writes to, goes before selector_, and store_ goes
  // last.
  ~DataTableComboBoxTest() override { selector_.setProviders(nullptr); }

  kelData::DataTable* addTable(uint64_t owner, const char* name)
  {
    kelData::DataTable* table = nullptr;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(store_.dataTableManager().addTable(owner, name, &table).isSuccess());
    return table;
  }

  QStringList names() const
  {
    QStringList result;
    // Reads the inner combo box by its object name, so renaming that child makes the lookup return
    // null.
    const auto* box = selector_.findChild<QComboBox*>("TableComboBox");
    for (int i = 0; i < box->count(); ++i)
      result << box->itemText(i);
    return result;
  }

  kelData::MemoryDataStore store_;
  DataTableComboBox selector_;
  std::vector<kelData::DataTable*> announced_;
};

TEST_F(DataTableComboBoxTest, ListsTheEntitysTablesAsTheyComeAndGo)
{
  EXPECT_EQ(nullptr, selector_.currentSelection());
  kelData::DataTable* first = addTable(5, "First");
  addTable(6, "Other");
  selector_.setProviders(&store_);
  selector_.setEntity(5);
  EXPECT_EQ(QStringList({"First"}), names());
  EXPECT_EQ(first, selector_.currentSelection());
  ASSERT_FALSE(announced_.empty());
  EXPECT_EQ(first, announced_.back());

  // Neither a table of entity 6 nor a second table of entity 5 disturbs the selection, so nothing
  // is announced.
  announced_.clear();
  addTable(6, "Elsewhere");
  EXPECT_EQ(QStringList({"First"}), names());
  kelData::DataTable* second = addTable(5, "__Internal_TrackHistoryTable__");
  EXPECT_EQ(QStringList({"First", "__Internal_TrackHistoryTable__"}), names());
  EXPECT_TRUE(announced_.empty());

  // Deleting the selected table moves the selection to the remaining one and announces it.
  ASSERT_TRUE(store_.dataTableManager().deleteTable(first->tableId()).isSuccess());
  EXPECT_EQ(QStringList({"__Internal_TrackHistoryTable__"}), names());
  ASSERT_FALSE(announced_.empty());
  EXPECT_EQ(second, announced_.back());
  EXPECT_EQ(second, selector_.currentSelection());

  announced_.clear();
  ASSERT_TRUE(store_.dataTableManager().deleteTable(second->tableId()).isSuccess());
  EXPECT_TRUE(names().isEmpty());
  ASSERT_FALSE(announced_.empty());
  // Deleting the last table is announced as a null pointer.
  EXPECT_EQ(nullptr, announced_.back());

  announced_.clear();
  kelData::DataTable* third = addTable(5, "Third");
  // Comparing the whole vector proves a single announcement: the first table to enter an empty
  // list becomes the selection.
  EXPECT_EQ(std::vector<kelData::DataTable*>{third}, announced_);
}

TEST_F(DataTableComboBoxTest, EntitiesAndProviders)
{
  addTable(5, "A");
  addTable(5, "B");
  selector_.setProviders(&store_);
  selector_.setEntity(5);
  EXPECT_EQ(QStringList({"A", "B"}), names());
  announced_.clear();
  selector_.setEntity(9);
  EXPECT_TRUE(names().isEmpty());
  EXPECT_EQ(std::vector<kelData::DataTable*>{nullptr}, announced_);
  announced_.clear();
  // Setting the same entity again is silent.
  selector_.setEntity(9);
  EXPECT_TRUE(announced_.empty());

  selector_.setEntity(5);
  announced_.clear();
  selector_.setProviders(nullptr);
  EXPECT_EQ(QStringList({"A", "B"}), names());
  EXPECT_TRUE(announced_.empty());
  // Detached: tables that come are not followed.
  addTable(5, "C");
  EXPECT_EQ(QStringList({"A", "B"}), names());
  // Attaching again rebuilds the list for the entity set earlier, which picks up table C.
  selector_.setProviders(&store_);
  EXPECT_EQ(QStringList({"A", "B", "C"}), names());
}

}
