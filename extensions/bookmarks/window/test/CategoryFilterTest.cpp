/*
 * Checks how bookmark categories are hidden from a table and how a filter dialog stays in step
 * with that. Events go into a bookmark list, an item model presents the list, and a proxy over the
 * model drops hidden categories and sorts the remaining rows. The first fixture wires list, model
 * and proxy together; the second adds a window bound to the same list and proxy. Tests then change
 * one end, such as the list, the proxy or the dialog's widgets, and read the result at another.
 * Signal spies record what the proxy and the window announce.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/CategoryFilterProxy.h"
#include "extensions/bookmarks/window/CategoryFilterWindow.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;

// Takes its argument by value, so the caller's list keeps its order. Used where the order of saved
// categories is not part of what is being checked.
QStringList sorted(QStringList names)
{
  names.sort();
  return names;
}

class CategoryFilterTest : public ::testing::Test
{
protected:
  CategoryFilterTest() { proxy_.setSourceModel(&model_); }

  // Appends an entry at the given second and hands back what the list returns, so a test can later
  // pass it to removeEntry. The entry's constructor takes text before category, the reverse of the
  // parameters here.
  BMEvent* comment(int64_t seconds, const std::string& category, const std::string& text)
  {
    return list_.addEntry(new MPBookmarkEntry(at(seconds), text, category, ""));
  }

  /// The texts of the proxy's rows, top down.
  QStringList shownTexts() const
  {
    QStringList texts;
    // Column 2 carries the text. Rows are read through the proxy, so both filtering and the
    // current sort order show in the result.
    for (int row = 0; row < proxy_.rowCount(); ++row)
      texts.append(proxy_.index(row, 2).data().toString());
    return texts;
  }

  // Declaration order matters: model_ is constructed from list_, and recording events in the list
  // are given journal_. Members are destroyed in reverse, so the proxy goes first and the journal
  // last.
  std::vector<std::string> journal_;
  TNBookmarks list_;
  BookmarkItemModel model_{list_};
  CategoryFilterProxy proxy_;
};

TEST_F(CategoryFilterTest, HiddenCategoriesLeaveTheTableAndMarkTheHeader)
{
  comment(1, "Alpha", "one");
  comment(2, "Beta", "two");
  comment(3, "Alpha", "three");
  EXPECT_EQ("Category", proxy_.headerData(1, Qt::Horizontal).toString());
  QSignalSpy changes(&proxy_, &CategoryFilterProxy::filtersChanged);
  proxy_.addFilter("Alpha");
  proxy_.addFilter("Alpha");
  proxy_.removeFilter("Gamma");
  // Three calls yield one signal: hiding "Alpha" again and showing "Gamma", which was not hidden,
  // change nothing. The assertion stops the test before at(0) could index an empty spy.
  ASSERT_EQ(1, changes.count());
  // The signal's first argument lists the categories newly hidden, the second those newly shown
  // again.
  EXPECT_EQ(QStringList{"Alpha"}, changes.at(0).at(0).toStringList());
  EXPECT_EQ(QStringList(), changes.at(0).at(1).toStringList());
  EXPECT_TRUE(proxy_.isFiltered("Alpha"));
  EXPECT_TRUE(proxy_.hasFilters());
  EXPECT_EQ(QStringList{"two"}, shownTexts());
  EXPECT_EQ("Category (Filtered)", proxy_.headerData(1, Qt::Horizontal).toString());
  EXPECT_EQ("Text", proxy_.headerData(2, Qt::Horizontal).toString());
  proxy_.removeFilter("Alpha");
  EXPECT_EQ(QStringList{"Alpha"}, changes.at(1).at(1).toStringList());
  EXPECT_EQ(3, proxy_.rowCount());
}

TEST_F(CategoryFilterTest, RestoringAStateAnnouncesTheDifferenceEvenWhenEmpty)
{
  proxy_.addFilter("A");
  proxy_.addFilter("B");
  QSignalSpy changes(&proxy_, &CategoryFilterProxy::filtersChanged);
  // Going from {A, B} to {B, C, C} hides C, reported once despite the duplicate, and shows A
  // again; B is in both states and is not mentioned. The second restore changes nothing yet still
  // emits, with two empty lists.
  proxy_.restoreState({"B", "C", "C"});
  proxy_.restoreState({"B", "C"});
  ASSERT_EQ(2, changes.count());
  EXPECT_EQ(QStringList{"C"}, changes.at(0).at(0).toStringList());
  EXPECT_EQ(QStringList{"A"}, changes.at(0).at(1).toStringList());
  EXPECT_TRUE(changes.at(1).at(0).toStringList().isEmpty());
  EXPECT_TRUE(changes.at(1).at(1).toStringList().isEmpty());
  EXPECT_EQ((QStringList{"B", "C"}), sorted(proxy_.saveState()));
}

TEST_F(CategoryFilterTest, SortingBreaksTiesByTimePriorityCategoryAndRow)
{
  // Insertion order differs from every expected order below, so an unsorted table cannot pass. In
  // column 0 the four events at 10 precede "late" at 20; among them "real time" (10) comes before
  // "pause" (50), and "upper B" before "lower b" because category "B" sorts ahead of "b", although
  // it was added later.
  list_.addEntry(new RecordingEvent(journal_, "pause", at(10), 50));
  list_.addEntry(new RecordingEvent(journal_, "late", at(20), 30));
  comment(10, "b", "lower b");
  comment(10, "B", "upper B");
  list_.addEntry(new RecordingEvent(journal_, "real time", at(10), 10));
  const struct
  {
    int column;
    QStringList order;
  } cases[] = {
    {0, {"upper B", "lower b", "real time", "pause", "late"}},
    {1, {"upper B", "late", "pause", "real time", "lower b"}},
    {2, {"late", "lower b", "pause", "real time", "upper B"}},
  };
  for (const auto& c : cases)
  {
    proxy_.sort(c.column, Qt::AscendingOrder);
    EXPECT_EQ(c.order, shownTexts()) << "column " << c.column;
  }
}

TEST_F(CategoryFilterTest, AnyModelThatGivesItsEventsByRoleSortsTheSameWay)
{
  // The model stores bare pointers to these events, so they are declared before it and outlive
  // both it and the proxy.
  RecordingEvent late(journal_, "late", at(20));
  RecordingEvent early(journal_, "early", at(10));
  QStandardItemModel plain(0, 3);
  for (RecordingEvent* event : {&late, &early})
  {
    QList<QStandardItem*> row;
    for (int column = 0; column < 3; ++column)
    {
      auto* item = new QStandardItem(QString::fromStdString(event->userTextString()));
      // The event travels as a void pointer under the role, which is how the proxy can reach it
      // without the source being a BookmarkItemModel.
      item->setData(QVariant::fromValue(static_cast<void*>(event)), BOOKMARK_EVENT_ROLE);
      row.append(item);
    }
    // The model takes ownership of the row's items. "late" is appended first, so the expected
    // order has to come from sorting.
    plain.appendRow(row);
  }
  CategoryFilterProxy proxy;
  proxy.setSourceModel(&plain);
  proxy.sort(0, Qt::AscendingOrder);
  EXPECT_EQ("early", proxy.index(0, 2).data().toString());
  EXPECT_EQ("late", proxy.index(1, 2).data().toString());
}

class CategoryFilterWindowTest : public CategoryFilterTest
{
protected:
  // Binding happens while the list is still empty, so entries seen in most window tests arrive
  // through later changes to the list.
  CategoryFilterWindowTest() { window_.bindTo(&list_, &proxy_); }

  // The dialog and its widgets are looked up by object name beneath parent_, so renaming them
  // makes these lookups return null.
  QDialog* dialog() const { return parent_.findChild<QDialog*>("CategoryFilter"); }
  QListWidget* entries() const { return dialog()->findChild<QListWidget*>("listWidget"); }
  QCheckBox* all() const { return dialog()->findChild<QCheckBox*>("allCheckBox"); }

  /// The entries' texts, each marked with "+" when selected.
  QStringList entryStates() const
  {
    QStringList states;
    for (int row = 0; row < entries()->count(); ++row)
      states.append((entries()->item(row)->isSelected() ? "+" : "") + entries()->item(row)->text());
    return states;
  }

  // Must precede window_, which receives its address on construction and is destroyed before it.
  QWidget parent_;
  CategoryFilterWindow window_{&parent_};
};

TEST_F(CategoryFilterWindowTest, BuildsTheDialogWithItsTextsAndSettings)
{
  ASSERT_NE(nullptr, dialog());
  EXPECT_EQ("Filter", dialog()->windowTitle());
  EXPECT_EQ(QSize(256, 161), dialog()->size());
  EXPECT_FALSE(dialog()->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
  auto* label = dialog()->findChild<QLabel*>("label");
  EXPECT_EQ("Filter bookmark categories shown:", label->text());
  EXPECT_TRUE(label->toolTip().contains("Deselecting a category will hide it in the bookmark list."));
  EXPECT_EQ("All", all()->text());
  EXPECT_EQ(QAbstractItemView::MultiSelection, entries()->selectionMode());
  EXPECT_TRUE(entries()->isSortingEnabled());
  ASSERT_EQ(1, dialog()->actions().size());
  EXPECT_EQ(QKeySequence("Ctrl+Shift+A"), dialog()->actions().front()->shortcut());
}

TEST_F(CategoryFilterWindowTest, EntriesCountTheBookmarksOfEachCategory)
{
  TNBookmarks filled;
  filled.addEntry(new MPBookmarkEntry(at(1), "x", "Zulu", ""));
  QWidget parent;
  CategoryFilterWindow bound(&parent);
  bound.bindTo(&filled, &proxy_);
  // Binds again to a different list, which must have no effect: the entries stay those of the
  // first list.
  bound.bindTo(&list_, &proxy_);
  auto* boundEntries = parent.findChild<QListWidget*>();
  ASSERT_EQ(1, boundEntries->count()) << "the bookmarks already listed count at binding";
  EXPECT_EQ("Zulu", boundEntries->item(0)->text());
  EXPECT_TRUE(boundEntries->item(0)->isSelected());
  // Goes into list_, which the ignored second binding named, so a window that had switched lists
  // would show "Other" too.
  comment(5, "Other", "x");
  EXPECT_EQ(1, boundEntries->count()) << "a second binding is ignored";
  // The fixture's own window_ is bound to list_ and has picked up "Other"; clearing gives the
  // checks below an empty start.
  list_.clearEntries();

  BMEvent* one = comment(1, "Beta", "one");
  BMEvent* two = comment(2, "Beta", "two");
  comment(3, "Alpha", "three");
  EXPECT_EQ((QStringList{"+Alpha", "+Beta"}), entryStates());
  EXPECT_TRUE(all()->isEnabled());
  // "Beta" holds two bookmarks, so removing one keeps its entry; the entry goes only when the
  // second is removed.
  list_.removeEntry(one);
  EXPECT_EQ((QStringList{"+Alpha", "+Beta"}), entryStates());
  list_.removeEntry(two);
  EXPECT_EQ(QStringList{"+Alpha"}, entryStates());
}

TEST_F(CategoryFilterWindowTest, SelectionAndHiddenCategoriesFollowEachOther)
{
  proxy_.addFilter("Hidden");
  comment(1, "Hidden", "h");
  comment(2, "Shown", "s");
  EXPECT_EQ((QStringList{"Hidden", "+Shown"}), entryStates()) << "a category hidden before its first bookmark";
  EXPECT_FALSE(all()->isChecked());

  // From widget to proxy: selecting an entry lifts its filter, and with nothing hidden any more
  // the "All" box becomes checked.
  entries()->item(0)->setSelected(true);
  EXPECT_FALSE(proxy_.isFiltered("Hidden"));
  EXPECT_TRUE(all()->isChecked());
  // From proxy to widget: the restored state must reselect "Hidden", deselect "Shown" and uncheck
  // "All".
  proxy_.restoreState({"Shown"});
  EXPECT_EQ((QStringList{"+Hidden", "Shown"}), entryStates());
  EXPECT_FALSE(all()->isChecked());

  // The box is unchecked here, so the click checks it and shows every category. The dialog's
  // action then does the opposite and hides them all, leaving no rows.
  all()->click();
  EXPECT_FALSE(proxy_.hasFilters());
  EXPECT_EQ(2, proxy_.rowCount());
  dialog()->actions().front()->trigger();
  EXPECT_EQ((QStringList{"Hidden", "Shown"}), sorted(proxy_.saveState()));
  EXPECT_EQ(0, proxy_.rowCount());
}

TEST_F(CategoryFilterWindowTest, ClearingTheListEmptiesTheEntriesAndShowsEveryCategory)
{
  comment(1, "A", "a");
  proxy_.addFilter("A");
  QSignalSpy changes(&proxy_, &CategoryFilterProxy::filtersChanged);
  list_.clearEntries();
  EXPECT_EQ(0, entries()->count());
  EXPECT_FALSE(proxy_.hasFilters());
  // Clearing lifts the filters in a single announcement that names "A" as shown again.
  ASSERT_EQ(1, changes.count());
  EXPECT_EQ(QStringList{"A"}, changes.at(0).at(1).toStringList());
  EXPECT_FALSE(all()->isEnabled());
}

TEST_F(CategoryFilterWindowTest, ClosingTheDialogIsAnnounced)
{
  QSignalSpy closed(&window_, &CategoryFilterWindow::closedGui);
  window_.show();
  EXPECT_TRUE(dialog()->isVisible());
  // Closes the dialog itself rather than going through window_, so the signal shows that the
  // window notices a close made by the user.
  dialog()->close();
  EXPECT_EQ(1, closed.count());
}

}
}
}
