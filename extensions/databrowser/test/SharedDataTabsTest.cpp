/*
 * Tests the tabs that list category data, generic data and data tables for the entities they are
 * given. A test stores records, moves the store to a time, calls fillTab or timerUpdate with
 * entity ids, and reads the views for current values and for stored records. Clicking a stored row
 * must come back as a request for that row's time. The category and generic tabs share object
 * names and much behaviour, so several tests run both side by side to pin down where they differ.
 * The data table tests extend the fixture with two tables and a clock.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/DataTableTab.h"
#include "extensions/databrowser/EntriesDataTab.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/TableColumn.h"
#include "kelData/TableRow.h"
#include "qttoolkit/helpers/DataTableComboBox.h"
#include "utils/qt/RefreshGroupBox.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::CategoryDataTab;
using Orvane::DataBrowser::DataTableTab;
using Orvane::DataBrowser::EntriesDataTab;
using Orvane::DataBrowser::GenericDataTab;

/// The texts of one column of a view, in the order shown.
QStringList columnTexts(const QAbstractItemModel& model, int column)
{
  // Reads the model the view itself uses, so a sort applied to the view shows in the result.
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.index(row, column).data().toString();
  return texts;
}

/// A real memory store with two named platforms, their category and generic data and data tables.
class SharedDataTabsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    first_ = store_.addPlatform(&txn)->id();
    second_ = store_.addPlatform(&txn)->id();
    txn.commit();
    // Each pair deduces to an id and a char pointer, whatever the length of the name, which gives
    // both the one type that the braced list needs. The ids come from the transaction committed
    // above.
    for (const auto& [id, name] : {std::pair{first_, "Möwe, \"eins\""}, std::pair{second_, "Zwei"}})
    {
      kelData::DataStore::Transaction nameTxn;
      store_.mutable_commonPrefs(id, &nameTxn)->set_name(name);
      nameTxn.commit();
    }
  }

  // Stores one record that holds all the given entries. An empty list still stores a record, which
  // then has a time and no category.
  void addCategory(uint64_t id, double time, std::initializer_list<std::pair<const char*, const char*>> entries)
  {
    kelData::DataStore::Transaction txn;
    kelData::CategoryData* record = store_.addCategoryData(id, &txn);
    record->set_time(time);
    for (const auto& [key, value] : entries)
    {
      kelData::CategoryData::Entry* entry = record->add_entry();
      entry->set_key(key);
      entry->set_value(value);
    }
    txn.commit();
  }

  // The counterpart of addCategory for generic data, written out again because record and entry
  // are different types there.
  void addGeneric(uint64_t id, double time, std::initializer_list<std::pair<const char*, const char*>> entries)
  {
    kelData::DataStore::Transaction txn;
    kelData::GenericData* record = store_.addGenericData(id, &txn);
    record->set_time(time);
    for (const auto& [key, value] : entries)
    {
      kelData::GenericData::Entry* entry = record->add_entry();
      entry->set_key(key);
      entry->set_value(value);
    }
    txn.commit();
  }

  kelData::MemoryDataStore store_;
  uint64_t first_ = 0;
  uint64_t second_ = 0;
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  UTILS::UnitContextAdapter unitContext_;
};

TEST_F(SharedDataTabsTest, CategoryDataShowsTheValuesInForceAndEveryStoredRecord)
{
  addCategory(first_, 1.0, {{"Mode", "Patrol"}, {"Côté", "Nord"}, {"Rank", "1"}});
  addCategory(first_, 3600.5, {{"Mode", "Transit"}});
  addCategory(first_, 20.0, {});
  addCategory(second_, 1.0, {{"Mode", "Hold"}});
  // Moves the store past the newest record at 3600.5 seconds, so that Transit has replaced Patrol
  // as the mode in force.
  store_.update(4000.0);
  CategoryDataTab tab(&store_, nullptr, formatter_, unitContext_, nullptr);
  auto* current = tab.findChild<QTreeWidget*>("currentStateView");
  auto* stored = tab.findChild<QTreeView*>("dataTree");
  QSignalSpy requests(&tab, &CategoryDataTab::timeRequested);

  tab.fillTab(&store_, {first_});
  // Mode, Côté and Rank are in force. The later record changes only the mode and does not end the
  // other two.
  EXPECT_EQ(3, current->topLevelItemCount());
  // Column 0 holds the entity's name, which is needed only when several entities are listed.
  EXPECT_TRUE(current->isColumnHidden(0));
  // The record without a category gives no row; the newest record comes first.
  EXPECT_EQ(QStringList({"Transit", "Patrol"}), columnTexts(*stored->model(), 2));
  // One row per record: the record at 1 second has three categories but takes a single row, which
  // shows Patrol.
  EXPECT_EQ("2 Stored Data Points", tab.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox")->suffix());
  // Row 0 is the newest record, so the requested time is 3600.5, whichever column was clicked.
  emit stored->clicked(stored->model()->index(0, 1));
  ASSERT_EQ(1, requests.size());
  EXPECT_EQ(3600.5, requests.front().front().toDouble());

  // Two entities: names shown, the first entity's rows first, the stored list hidden.
  tab.fillTab(&store_, {second_, first_});
  EXPECT_FALSE(current->isColumnHidden(0));
  // One category of the second platform and three of the first. The second comes on top because
  // its id was passed first.
  ASSERT_EQ(4, current->topLevelItemCount());
  EXPECT_EQ("Zwei", current->topLevelItem(0)->text(0));
  EXPECT_EQ(QString::fromUtf8("Möwe, \"eins\""), current->topLevelItem(1)->text(0));
  // The tab is never shown, so isVisible would be false in any case; isHidden tells whether the
  // box was hidden explicitly.
  EXPECT_TRUE(tab.findChild<QWidget*>("dataPointGroupBox")->isHidden());
}

TEST_F(SharedDataTabsTest, ARefillKeepsTheUsersSortOfStoredCategoriesButListsGenericDataNewestFirst)
{
  // Newest first gives A, C, B and ascending by value gives A, B, C, so the two orders cannot be
  // confused.
  for (const auto& [time, value] : {std::pair{1.0, "B"}, std::pair{2.0, "C"}, std::pair{3.0, "A"}})
  {
    addCategory(first_, time, {{"Mode", value}});
    addGeneric(first_, time, {{"Mode", value}});
  }
  store_.update(4.0);
  CategoryDataTab category(&store_, nullptr, formatter_, unitContext_, nullptr);
  GenericDataTab generic(&store_, nullptr, formatter_, unitContext_, nullptr);
  const struct
  {
    EntriesDataTab* tab;
    QStringList valuesAfterRefill;
  } cases[] = {{&category, {"A", "B", "C"}}, {&generic, {"A", "C", "B"}}};
  for (const auto& [tab, valuesAfterRefill] : cases)
  {
    // Adds the tab's object name to a failure, since both cases run through the same lines.
    SCOPED_TRACE(tab->objectName().toStdString());
    auto* stored = tab->findChild<QTreeView*>("dataTree");
    tab->fillTab(&store_, {first_});
    EXPECT_EQ(QStringList({"A", "C", "B"}), columnTexts(*stored->model(), 2));
    // Stands in for the user's click on the value header. The second fill then shows whether the
    // tab keeps that order or goes back to newest first.
    stored->sortByColumn(2, Qt::AscendingOrder);
    tab->fillTab(&store_, {first_});
    EXPECT_EQ(valuesAfterRefill, columnTexts(*stored->model(), 2));
  }
}

TEST_F(SharedDataTabsTest, TheSelectedCurrentRowIsKeptWhileItsNameIsInForce)
{
  addCategory(first_, 1.0, {{"Mode", "Patrol"}, {"Rank", "1"}});
  store_.update(2.0);
  CategoryDataTab tab(&store_, nullptr, formatter_, unitContext_, nullptr);
  auto* current = tab.findChild<QTreeWidget*>("currentStateView");
  tab.fillTab(&store_, {first_});
  current->topLevelItem(1)->setSelected(true);
  // The name is read from the row instead of being written out, so the test does not depend on the
  // order in which the categories are listed.
  const QString selected = current->topLevelItem(1)->text(1);

  // Both names stay in force while the value of Mode changes, so the selected row must survive
  // whichever of the two it is.
  addCategory(first_, 3.0, {{"Mode", "Transit"}});
  store_.update(3.0);
  tab.timerUpdate(&store_, {first_});
  ASSERT_EQ(1, current->selectedItems().size());
  EXPECT_EQ(selected, current->selectedItems().front()->text(1));
  // Without entities the category tab empties its current values, where the generic tab keeps
  // them.
  tab.timerUpdate(&store_, {});
  EXPECT_EQ(0, current->topLevelItemCount());
}

TEST_F(SharedDataTabsTest, GenericDataShowsOneRowPerStoredTagNewestFirst)
{
  // Three tags in one record make three rows in stored order, a record without tags makes none,
  // and the newest record comes first: 1 + 3 = 4 rows.
  addGeneric(first_, 10.0, {{"A", "1"}, {"B", "2"}, {"C", "3"}});
  addGeneric(first_, 5.0, {});
  addGeneric(first_, 30.0, {{"Ä", "Ünïcödé"}});
  store_.update(40.0);
  GenericDataTab tab(&store_, nullptr, formatter_, unitContext_, nullptr);
  tab.fillTab(&store_, {first_});

  const QAbstractItemModel& stored = *tab.findChild<QTreeView*>("dataTree")->model();
  EXPECT_EQ(QStringList({QString::fromUtf8("Ä"), "A", "B", "C"}), columnTexts(stored, 1));
  EXPECT_EQ("4 Stored Data Points", tab.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox")->suffix());
  EXPECT_LT(0, tab.findChild<QTreeWidget*>("currentStateView")->topLevelItemCount());
  // The time header follows the zone without a refill.
  EXPECT_EQ("Time", stored.headerData(0, Qt::Horizontal).toString());
  // No fillTab follows the change, so the tab has to react to the unit context itself.
  unitContext_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ("Time (Local)", stored.headerData(0, Qt::Horizontal).toString());
}

TEST_F(SharedDataTabsTest, OnlyTheCategoryListsShadeEveryOtherRow)
{
  const CategoryDataTab category(&store_, nullptr, formatter_, unitContext_, nullptr);
  const GenericDataTab generic(&store_, nullptr, formatter_, unitContext_, nullptr);
  for (const char* view : {"currentStateView", "dataTree"})
  {
    // Looked up by the common base class, because one view is a tree widget and the other a tree
    // view.
    EXPECT_TRUE(category.findChild<QAbstractItemView*>(view)->alternatingRowColors()) << view;
    EXPECT_FALSE(generic.findChild<QAbstractItemView*>(view)->alternatingRowColors()) << view;
  }
}

TEST_F(SharedDataTabsTest, GenericDataKeepsItsCurrentValuesWhenATickHasNothingToRead)
{
  addGeneric(first_, 10.0, {{"A", "1"}, {"B", "2"}});
  store_.update(20.0);
  GenericDataTab tab(&store_, nullptr, formatter_, unitContext_, nullptr);
  auto* current = tab.findChild<QTreeWidget*>("currentStateView");
  tab.fillTab(&store_, {first_});
  ASSERT_EQ(2, current->topLevelItemCount());

  // No entity or no store means there is nothing to read, and the shown values stay.
  tab.timerUpdate(&store_, {});
  EXPECT_EQ(2, current->topLevelItemCount());
  tab.timerUpdate(nullptr, {first_});
  EXPECT_EQ(2, current->topLevelItemCount());
  // An entity that was read and has no generic data is a different case: its empty result replaces
  // the old values.
  tab.timerUpdate(&store_, {second_});
  EXPECT_EQ(0, current->topLevelItemCount());
}

TEST_F(SharedDataTabsTest, TheModeOfTheClockDecidesTheRefreshButton)
{
  kelCore::ClockImpl clock;
  GenericDataTab tab(&store_, &clock, formatter_, unitContext_, nullptr);
  auto* box = tab.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox");
  // The clock's initial mode is not live, so the button starts disabled.
  EXPECT_FALSE(box->isRefreshEnabled());
  QSignalSpy refills(&tab, &GenericDataTab::dataListUpdateRequested);
  clock.setMode(kelCore::Clock::MODE_FREEWHEEL);
  EXPECT_TRUE(box->isRefreshEnabled());
  emit box->refreshClicked();
  // The count spans the switch to live mode and the click, two requests in all. The spy is created
  // after the tab, so requests made during construction would not be counted.
  EXPECT_EQ(2, refills.size());
}

/// A data table of the first platform with rows at 10 and 20 seconds, the second row without a
/// range; the clock stands at 15 seconds.
class DataTableTabTest : public SharedDataTabsTest
{
protected:
  void SetUp() override
  {
    // Has to come first, since the tables are attached to the platform that the base fixture
    // creates.
    SharedDataTabsTest::SetUp();
    kelData::DataTable* other = nullptr;
    ASSERT_TRUE(store_.dataTableManager().addTable(first_, "Engine", &table_).isSuccess());
    // A second table makes it meaningful to check that the tab picks the first.
    ASSERT_TRUE(store_.dataTableManager().addTable(first_, "Fuel", &other).isSuccess());
    kelData::TableColumn* range = nullptr;
    kelData::TableColumn* label = nullptr;
    ASSERT_TRUE(table_->addColumn("Range", kelData::VT_DOUBLE, 0, &range).isSuccess());
    ASSERT_TRUE(table_->addColumn("Label", kelData::VT_STRING, 0, &label).isSuccess());
    kelData::TableRow early(10.0);
    early.setValue(range->columnId(), 1.5);
    early.setValue(label->columnId(), std::string("a, \"b\""));
    ASSERT_TRUE(table_->addRow(early).isSuccess());
    // The range is never set in this row, which is what the tab shows as NULL.
    kelData::TableRow late(20.0);
    late.setValue(label->columnId(), std::string("c"));
    ASSERT_TRUE(table_->addRow(late).isSuccess());
    // 15 lies between the two rows, so the row in force is the one at 10 seconds.
    clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(15.0)));
  }

  // Handed out by the store's table manager and not freed here.
  kelData::DataTable* table_ = nullptr;
  kelCore::ClockImpl clock_;
};

TEST_F(DataTableTabTest, OneEntityShowsItsFirstTableAtTheClockAndAllRowsNewestFirst)
{
  DataTableTab tab(&store_, &clock_, formatter_, &unitContext_, nullptr);
  tab.fillTab(&store_, {first_});
  auto* tables = tab.findChild<QComboBox*>();
  ASSERT_EQ(2, tables->count());
  EXPECT_EQ("Engine", tables->currentText());

  const QAbstractItemModel& all = *tab.findChild<QTreeView*>("dataTableView")->model();
  ASSERT_EQ(2, all.rowCount());
  // Column 0 is the time, followed by Range and Label in the order they were added. Newest first
  // puts the row at 20 seconds on top.
  EXPECT_EQ(QStringList({"c", "a, \"b\""}), columnTexts(all, 2));
  EXPECT_EQ("NULL", all.index(0, 1).data().toString());
  EXPECT_EQ("2 Stored Data Points", tab.findChild<UTILS::RefreshGroupBox*>("allRefreshGroupBox")->suffix());

  const QAbstractItemModel& current = *tab.findChild<QTreeView*>("currentTreeView")->model();
  ASSERT_EQ(1, current.rowCount());
  // Built with the same formatter as the tab, so the check is about the time of 10 or 15 seconds
  // that was chosen, not about its wording: the row shown carries the clock's time.
  EXPECT_EQ(QString::fromStdString(formatter_.formatTime(15.0)), current.index(0, 0).data().toString());
  EXPECT_EQ("a, \"b\"", current.index(0, 2).data().toString());

  QSignalSpy requests(&tab, &DataTableTab::timeRequested);
  // Row 0 is the late row. Its clicked cell is the empty range, and the request still carries the
  // row's time.
  emit tab.findChild<QTreeView*>("dataTableView")->clicked(all.index(0, 1));
  ASSERT_EQ(1, requests.size());
  EXPECT_EQ(20.0, requests.front().front().toDouble());
}

TEST_F(DataTableTabTest, SeveralEntitiesEmptyTheTab)
{
  DataTableTab tab(&store_, &clock_, formatter_, &unitContext_, nullptr);
  // Filled with one entity first, and checked below to have content, so that the zeros at the end
  // prove the tab was emptied.
  tab.fillTab(&store_, {first_});
  auto* tables = tab.findChild<kelQt::DataTableComboBox*>("dataTableComboBox");
  ASSERT_TRUE(tables->isEnabled());
  ASSERT_EQ(2, tab.findChild<QComboBox*>()->count());
  ASSERT_EQ(2, tab.findChild<QTreeView*>("dataTableView")->model()->rowCount());
  ASSERT_EQ(1, tab.findChild<QTreeView*>("currentTreeView")->model()->rowCount());
  tab.fillTab(&store_, {first_, second_});
  // The enabled state is read from the named selector, the number of entries from the combo box
  // found in the tab.
  EXPECT_FALSE(tables->isEnabled());
  EXPECT_EQ(0, tab.findChild<QComboBox*>()->count());
  EXPECT_EQ(0, tab.findChild<QTreeView*>("dataTableView")->model()->rowCount());
  EXPECT_EQ(0, tab.findChild<QTreeView*>("currentTreeView")->model()->rowCount());
}

}
