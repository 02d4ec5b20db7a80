/*
 * Drives the category filter panel through its tree, context menu, search field and regular
 * expression dialog, then checks row texts, drawn colours, the resulting filter and the settings.
 * Counts are made on a worker thread, so a test either polls the row texts or lets the worker end
 * and processes events before it looks. Where a recount is due, tests invoke the panel's recount
 * slot by name rather than wait for its tick. Rows are looked up afresh by their text, since
 * counts, exclude mode and searching change what the tree shows.
 */
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"
#include "qttoolkit/categoryfilter/test/CategoryTestSupport.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/threads/WorkerThreads.h"
#include "qttoolkit/widgets/SearchLineEdit.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/WorkerThreadsWait.h"

using kelQt::CategoryFilterWidget;
using kelQt::CategoryTreeModel;

namespace {

// Three platforms give the unfiltered counts that the tests start from: Red 2, Blue 1 and no
// colour 0; Large 1 and no size 2; Ship 1 and no kind 2.
class CategoryFilterWidgetTest : public ::testing::Test
{
protected:
  CategoryFilterWidgetTest()
  {
    data.addPlatform({{"Colour", "Red"}, {"Size", "Large"}});
    data.addPlatform({{"Colour", "Blue"}});
    data.addPlatform({{"Colour", "Red"}, {"Kind", "Ship"}});
    widget.resize(400, 600);
    widget.setSettings(&settings, "Panel");
    widget.setDataStore(&data.store);
    // Clicks, row rectangles and drawing need a widget that is laid out and visible.
    widget.show();
    view = widget.findChild<QTreeView*>("CategoryFilterTree");
    // Counts the signals rather than noting that one came, so a test can tell that one action gave
    // exactly one edit.
    QObject::connect(&widget, &CategoryFilterWidget::filterEdited, [this]() { ++edited; });
  }

  /// The view's row of a category (sorted by name), or of a value beneath it ("" for the no-value row).
  QModelIndex row(const QString& name, const QString& value = QString()) const
  {
    // Works on the view's own model, so the indexes can go straight back to the view, and a
    // category hidden by the search is not found.
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
    {
      const QModelIndex category = model->index(r, 0);
      if (category.data().toString() != name)
        continue;
      // A null string, the default argument, asks for the category itself. The literal "" is empty
      // but not null and asks for the no-value row, so the two must not be swapped.
      if (value.isNull())
        return category;
      for (int c = 0; c < model->rowCount(category); ++c)
      {
        const QModelIndex child = model->index(c, 0, category);
        const QString text = child.data().toString();
        // The no-value entry is the first child. Other values match with or without a count: "Red"
        // finds "Red" and "Red (2)", but not "Redder (1)". In exclude mode the caller has to pass
        // the text with its "Not ".
        if (value.isEmpty() ? c == 0 : (text == value || text.startsWith(value + " (")))
          return child;
      }
    }
    return QModelIndex();
  }

  // Gives an empty string when there is no such row, so a wait can poll for a row that has yet to
  // appear.
  QString text(const QString& name, const QString& value) const { return row(name, value).data().toString(); }

  /// Waits until the counts shown agree with the predicate.
  bool waitForCounts(const std::function<bool()>& shown) { return QTest::qWaitFor(shown, 60000); }
  /// Lets the count in flight end and takes its results in.
  void finishCount()
  {
    // The worker has to end first, as its results reach the panel only through the event loop. One
    // call covers the count in flight; a count started while events are processed needs another
    // call.
    kelTest::waitForDone(*widget.findChild<kelQt::WorkerThreads*>());
    QCoreApplication::processEvents();
  }

  /// Opens the tree's context menu on the point and hands it to inspect.
  void visitMenu(const QPoint& point, const std::function<void(QMenu*)>& inspect)
  {
    // Emitting the signal stands in for a right click. The expectation fails when no menu opens,
    // in which case inspect would have checked nothing.
    EXPECT_TRUE(kelQtTest::inspectPopupMenu([&]() { emit view->customContextMenuRequested(point); }, inspect));
  }

  // Returns null when no action has exactly this text; the lock check uses that to tell which of
  // two texts the menu shows.
  static QAction* action(QMenu* menu, const QString& text)
  {
    for (QAction* action : menu->actions())
    {
      if (action->text() == text)
        return action;
    }
    return nullptr;
  }

  QPoint centre(const QModelIndex& index)
  {
    // A row under a collapsed parent has no rectangle, so the parent is expanded first. For a
    // category the parent is the invalid index, and expanding that does nothing.
    view->expand(index.parent());
    return view->visualRect(index).center();
  }

  // The store and the settings are declared before the widget, so they are destroyed after it; the
  // widget is given pointers to both.
  kelQtTest::CategoryStore data;
  kelQt::SettingsModel settings;
  CategoryFilterWidget widget;
  QTreeView* view = nullptr;
  int edited = 0;
};

TEST_F(CategoryFilterWidgetTest, CountsAtOnceAndAgainWhenTheStoreChanged)
{
  EXPECT_EQ("Category Data Filter", widget.windowTitle());
  EXPECT_TRUE(widget.showEntityCount());
  // No recount is invoked before this: binding the store is enough to start the first count.
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (2)"; }));
  EXPECT_EQ("Blue (1)", text("Colour", "Blue"));
  EXPECT_EQ("No Value (2)", text("Size", ""));

  // New entities mark the counts stale; the next tick counts again.
  data.addPlatform({{"Colour", "Red"}});
  QMetaObject::invokeMethod(&widget, "recountCategories_");
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (3)"; }));

  // Counts follow the filter: with Size = Large checked only the large one counts.
  widget.setFilter([this]() {
    kelData::CategoryFilter filter(&data.store);
    filter.setValue(data.name("Size"), data.value("Large"), true);
    return filter;
  }());
  // The platform added above has no size, so of three red ones only the first passes Size = Large.
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (1)"; }));
  EXPECT_EQ("Blue (0)", text("Colour", "Blue"));
  EXPECT_EQ("Large (1)", text("Size", "Large"));
}

TEST_F(CategoryFilterWidgetTest, ClearedCodesLeaveNoFilterInTheCounts)
{
  // Only the large one passes Size = Large: the ship has none.
  widget.setFilter([this]() {
    kelData::CategoryFilter filter(&data.store);
    filter.setValue(data.name("Size"), data.value("Large"), true);
    return filter;
  }());
  // Makes sure that the filter has reached the counts before the codes are cleared.
  ASSERT_TRUE(waitForCounts([this]() { return text("Kind", "Ship") == "Ship (0)"; }));

  // The store's codes come again in another order: the old code of Size is now Colour's, that of
  // Large Red's. Unfiltered, the ship counts.
  data.store.clear();
  data.addPlatform({{"Kind", "Ship"}});
  data.addPlatform({{"Colour", "Red"}});
  QMetaObject::invokeMethod(&widget, "recountCategories_");
  // Several rounds also let a follow-up count end, so the texts read below are settled and not a
  // passing state.
  for (int round = 0; round < 3; ++round)
    finishCount();
  EXPECT_EQ("Ship (1)", text("Kind", "Ship"));
  EXPECT_EQ("Red (1)", text("Colour", "Red"));
  EXPECT_TRUE(widget.categoryFilter().isEmpty());
}

TEST_F(CategoryFilterWidgetTest, ManyNewEntitiesGiveOneRecount)
{
  auto* counter = widget.findChild<kelQt::AsyncCategoryCounter*>();
  ASSERT_NE(nullptr, counter);
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (2)"; }));
  QMetaObject::invokeMethod(&widget, "recountCategories_");  // the tick that the first count left stale
  finishCount();
  int counts = 0;
  QObject::connect(counter, &kelQt::AsyncCategoryCounter::resultsReady, [&]() { ++counts; });
  // With nothing stale this tick must not start a count; if it did, the total below would be 2.
  QMetaObject::invokeMethod(&widget, "recountCategories_");
  for (int i = 0; i < 3; ++i)
    data.addPlatform({{"Colour", "Blue"}});
  QMetaObject::invokeMethod(&widget, "recountCategories_");
  // The second tick finds the three new platforms already taken in by the first.
  QMetaObject::invokeMethod(&widget, "recountCategories_");
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Blue") == "Blue (4)"; }));
  // Lets a surplus count arrive before the total is checked; the wait above ends as soon as the
  // text is right.
  finishCount();
  EXPECT_EQ(1, counts);
}

TEST_F(CategoryFilterWidgetTest, AFilterOverAnotherStoreMovesTheCountsToThatStore)
{
  // Declared before the panel, so that the store outlives the panel that shows it.
  kelQtTest::CategoryStore other;
  other.addPlatform({{"Colour", "Green"}});
  CategoryFilterWidget panel;
  panel.setDataStore(&data.store);
  auto* counter = panel.findChild<kelQt::AsyncCategoryCounter*>();
  ASSERT_NE(nullptr, counter);
  const auto finish = [&panel]() {
    kelTest::waitForDone(*panel.findChild<kelQt::WorkerThreads*>());
    QCoreApplication::processEvents();
  };
  const auto shown = [&panel](const QString& value) {
    const QAbstractItemModel* model = panel.findChild<QTreeView*>("CategoryFilterTree")->model();
    // Looking at the first category is enough, because Colour is the only one in the other store.
    const QModelIndex colour = model->index(0, 0);
    for (int c = 0; c < model->rowCount(colour); ++c)
    {
      const QString text = model->index(c, 0, colour).data().toString();
      if (text.startsWith(value))
        return text;
    }
    return QString();
  };

  // Nothing but the filter names the other store; the panel has to rebind its tree and its counts
  // from that.
  panel.setFilter(kelData::CategoryFilter(&other.store));
  ASSERT_TRUE(waitForCounts([&]() { return shown("Green") == "Green (1)"; })) << shown("Green").toStdString();
  QMetaObject::invokeMethod(&panel, "recountCategories_");  // the tick that the first count left stale
  finish();
  int counts = 0;
  QObject::connect(counter, &kelQt::AsyncCategoryCounter::resultsReady, [&counts]() { ++counts; });

  // The store left behind no longer marks the counts stale ...
  data.addPlatform({{"Colour", "Red"}});
  QMetaObject::invokeMethod(&panel, "recountCategories_");
  finish();
  EXPECT_EQ(0, counts);
  // ... the filter's own store does.
  other.addPlatform({{"Colour", "Green"}});
  QMetaObject::invokeMethod(&panel, "recountCategories_");
  ASSERT_TRUE(waitForCounts([&]() { return shown("Green") == "Green (2)"; })) << shown("Green").toStdString();
  EXPECT_EQ(1, counts);
}

TEST_F(CategoryFilterWidgetTest, RowsShowTheirStateWhenDrawn)
{
  QAbstractItemModel* model = view->model();
  // Each category gets a different state, a checked value, an expression and a lock, so that one
  // drawing goes through all three.
  model->setData(row("Colour", "Red"), Qt::Checked, Qt::CheckStateRole);
  model->setData(row("Kind"), "Sh", CategoryTreeModel::ROLE_REGEXP_STRING);
  model->setData(row("Size"), true, CategoryTreeModel::ROLE_LOCKED_STATE);
  view->expandAll();
  // Grabbing renders the viewport at once, without waiting for a paint event.
  const QImage image = view->viewport()->grab().toImage();
  // A category that takes part in the filter is drawn on its own background colour.
  const QRect colour = view->visualRect(row("Colour"));
  const QRect size = view->visualRect(row("Size"));
  // The sample point lies just past a square of the row's height at the left, near the top edge,
  // to miss the text. In a row 20 high it is 23 pixels from the left.
  EXPECT_EQ(QColor(195, 225, 240), image.pixelColor(colour.left() + colour.height() + 3, colour.top() + 2));
  EXPECT_EQ(QColor(227, 227, 227), image.pixelColor(size.left() + size.height() + 3, size.top() + 2));
}

TEST_F(CategoryFilterWidgetTest, TurningCountsOffRemovesThemAndOnCountsAgain)
{
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (2)"; }));
  widget.setShowEntityCount(false);
  EXPECT_FALSE(widget.showEntityCount());
  // Read without waiting: the numbers have to disappear at once, while turning them on again needs
  // a new count.
  EXPECT_EQ("Red", text("Colour", "Red"));
  EXPECT_EQ("No Value", text("Kind", ""));
  widget.setShowEntityCount(true);
  ASSERT_TRUE(waitForCounts([this]() { return text("Colour", "Red") == "Red (2)"; }));
}

TEST_F(CategoryFilterWidgetTest, ClicksInTheViewCheckValuesAndSwitchModes)
{
  const QModelIndex red = row("Colour", "Red");
  // Finding the centre also expands Colour, which gives the value row a place to click.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(red));
  EXPECT_EQ(1, edited);
  kelData::CategoryFilter::ValuesCheck values;
  widget.categoryFilter().getValues(data.name("Colour"), values);
  // Only the clicked value gets an entry; Blue is absent rather than listed as false.
  EXPECT_EQ((kelData::CategoryFilter::ValuesCheck{{data.value("Red"), true}}), values);

  const QRect colour = view->visualRect(row("Colour"));
  // The click lands 5 pixels inside the right edge of the category row, where the exclude switch
  // reacts.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(colour.right() - 5, colour.center().y()));
  EXPECT_TRUE(row("Colour").data(CategoryTreeModel::ROLE_EXCLUDE).toBool());
  // The whole text is compared, so no count may follow the name here.
  EXPECT_EQ("Not Red", row("Colour", "Not Red").data().toString());
  EXPECT_EQ(2, edited);
}

TEST_F(CategoryFilterWidgetTest, TheContextMenuOffersWhatTheRowAllows)
{
  struct Seen
  {
    bool setRegExp, clearRegExp, lock;
    QString lockText;
  };
  const auto seen = [this](const QPoint& point) {
    // Value-initialised, so the flags are false if the menu never opens.
    Seen result{};
    visitMenu(point, [&](QMenu* menu) {
      result.setRegExp = action(menu, "Set Regular Expression...")->isEnabled();
      result.clearRegExp = action(menu, "Clear Regular Expression")->isEnabled();
      // The text of the lock action follows the state of the category, so either one may be
      // present.
      QAction* lock = action(menu, "Lock Category") ? action(menu, "Lock Category") : action(menu, "Unlock Category");
      result.lock = lock->isEnabled();
      result.lockText = lock->text();
      // These three are enabled wherever the menu opens, even below the last row.
      EXPECT_TRUE(action(menu, "Reset")->isEnabled());
      EXPECT_TRUE(action(menu, "Collapse Values")->isEnabled());
      EXPECT_TRUE(action(menu, "Expand Values")->isEnabled());
    });
    return result;
  };
  // The point is near the bottom of the viewport, below the rows, so the menu has no category to
  // act on.
  const Seen empty = seen(QPoint(10, view->viewport()->height() - 5));
  EXPECT_FALSE(empty.setRegExp);
  EXPECT_FALSE(empty.clearRegExp);
  EXPECT_FALSE(empty.lock);

  view->model()->setData(row("Kind"), "Sh", CategoryTreeModel::ROLE_REGEXP_STRING);
  const Seen withRegExp = seen(centre(row("Kind", "Ship")));
  EXPECT_TRUE(withRegExp.setRegExp);
  EXPECT_TRUE(withRegExp.clearRegExp);
  // A category with an expression cannot be locked, and further down a locked one refuses
  // expressions.
  EXPECT_FALSE(withRegExp.lock);

  // Locking from a value row locks its category and keeps it in the settings.
  visitMenu(centre(row("Colour", "Blue")), [&](QMenu* menu) { action(menu, "Lock Category")->trigger(); });
  EXPECT_TRUE(row("Colour").data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool());
  // Finding the centre of Blue had expanded Colour, so it is the locking that collapsed it.
  EXPECT_FALSE(view->isExpanded(row("Colour")));
  EXPECT_EQ(QStringList({"Colour"}), settings.value("Panel/LockedCategories").toStringList());
  const Seen locked = seen(view->visualRect(row("Colour")).center());
  EXPECT_FALSE(locked.setRegExp);
  EXPECT_FALSE(locked.clearRegExp);
  EXPECT_TRUE(locked.lock);
  EXPECT_EQ("Unlock Category", locked.lockText);

  // Clearing the expression from the menu.
  visitMenu(view->visualRect(row("Kind")).center(), [&](QMenu* menu) { action(menu, "Clear Regular Expression")->trigger(); });
  EXPECT_EQ("", row("Kind").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
}

TEST_F(CategoryFilterWidgetTest, ResetClearsChecksAndExpressionsButKeepsTheSwitches)
{
  QAbstractItemModel* model = view->model();
  model->setData(row("Colour", "Red"), Qt::Checked, Qt::CheckStateRole);
  model->setData(row("Kind"), "Sh", CategoryTreeModel::ROLE_REGEXP_STRING);
  model->setData(row("Size"), true, CategoryTreeModel::ROLE_EXCLUDE);
  // The row already reads "Not Large", because the line above switched Size to exclude mode.
  model->setData(row("Size", "Not Large"), Qt::Checked, Qt::CheckStateRole);
  // The preparations count as edits too; from here only the reset is counted.
  edited = 0;
  visitMenu(QPoint(10, view->viewport()->height() - 5), [&](QMenu* menu) { action(menu, "Reset")->trigger(); });
  EXPECT_TRUE(widget.categoryFilter().isEmpty());
  EXPECT_EQ(&data.store, widget.categoryFilter().getDataStore());
  // Two checks and an expression are cleared together and announced once.
  EXPECT_EQ(1, edited);
  EXPECT_EQ(Qt::Unchecked, row("Colour", "Red").data(Qt::CheckStateRole).toInt());
  EXPECT_EQ("", row("Kind").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
  // The switch survives although the emptied filter has no entry for Size any more.
  EXPECT_TRUE(row("Size").data(CategoryTreeModel::ROLE_EXCLUDE).toBool());
}

TEST_F(CategoryFilterWidgetTest, SearchingExpandsEverythingOnceAndClearingCollapses)
{
  view->model()->setData(row("Size"), true, CategoryTreeModel::ROLE_LOCKED_STATE);
  auto* search = widget.findChild<kelQt::SearchLineEdit*>();
  ASSERT_NE(nullptr, search);
  EXPECT_EQ("Search Category Data", search->placeholderText());
  // The clear button fades in and out with an animation that Qt frees only when it ends; typing
  // here does not need it.
  search->setClearButtonEnabled(false);
  // Kind stays visible only through its "No Value" row, as neither "Kind" nor "Ship" contains an
  // "e". The locked Size is expanded too, unlike with Expand Values below.
  search->setText("e");
  for (const char* name : {"Colour", "Kind", "Size"})
    EXPECT_TRUE(view->isExpanded(row(name))) << name;
  // Only the first character expands: a category collapsed meanwhile stays collapsed.
  view->collapse(row("Colour"));
  search->setText("ed");
  EXPECT_FALSE(view->isExpanded(row("Colour")));
  EXPECT_FALSE(row("Kind").isValid());  // nothing in Kind contains "ed"
  search->setText("");
  for (const char* name : {"Colour", "Kind", "Size"})
    EXPECT_FALSE(view->isExpanded(row(name))) << name;

  // Expand Values leaves the locked category collapsed.
  visitMenu(QPoint(10, view->viewport()->height() - 5), [&](QMenu* menu) { action(menu, "Expand Values")->trigger(); });
  EXPECT_TRUE(view->isExpanded(row("Colour")));
  EXPECT_TRUE(view->isExpanded(row("Kind")));
  EXPECT_FALSE(view->isExpanded(row("Size")));
}

TEST_F(CategoryFilterWidgetTest, TheRegularExpressionDialogSetsAValidExpression)
{
  // Starts as true, so the test fails if the timer's function never gets as far as the button.
  bool okWhileInvalid = true;
  // The dialog blocks the call below in its own event loop, so the steps inside it are queued
  // beforehand and run once it is open.
  QTimer::singleShot(0, [&]() {
    QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Set Regular Expression", dialog->windowTitle());
    auto* edit = dialog->findChild<kelQt::EntityFilterLineEdit*>();
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // The open parenthesis makes the pattern invalid, which has to disable the OK button.
    edit->setText("Re(");
    okWhileInvalid = ok->isEnabled();
    edit->setText("^Re");
    // Closes the dialog and so lets the blocked call return.
    ok->click();
  });
  // Started from a value row, the dialog still edits the expression of the category above it.
  widget.showRegExpEditGui_(row("Colour", "Blue"));
  EXPECT_FALSE(okWhileInvalid);
  EXPECT_EQ("^Re", row("Colour").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
  // Red was never checked by hand; it shows as checked because ^Re matches it.
  EXPECT_EQ(Qt::Checked, row("Colour", "Red").data(Qt::CheckStateRole).toInt());
  EXPECT_EQ("^Re", widget.categoryFilter().getRegExpPattern(data.name("Colour")));
}

}
