/*
 * Checks that menus, tool bars, status bars and popup menus keep their entries sorted by weight,
 * whatever the order of insertion. The weights lie in a list in the container's "weights"
 * property, and an insertion looks up its position there and applies it to the container's
 * entries. Since the list stays with the container and not with the manager, several managers can
 * fill one menu in turn. A null target means the top-level container: the menu bar for one
 * manager, the popup itself for the other.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/widgets/PopupMenuManager.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::WeightedMenuManager;

/// The container's action texts in order; a separator shows as "|".
QStringList texts(const QWidget& container)
{
  QStringList result;
  for (const QAction* action : container.actions())
    result << (action->isSeparator() ? QString("|") : action->text());
  return result;
}

// Without the property the variant is invalid and value() gives an empty list, which the tests
// read as nothing recorded.
QList<int> weights(const QWidget& container)
{
  return container.property("weights").value<QList<int>>();
}

// The manager is declared last and so destroyed first, before the menu bar it was given. The owner
// goes last and deletes the actions that insert() made, since adding an action to a menu does not
// hand over ownership.
class WeightedMenuManagerTest : public ::testing::Test
{
protected:
  WeightedMenuManagerTest() { manager.setMenuBar(&menuBar); }

  /// A new action owned by the test, inserted into the menu at the weight.
  QAction* insert(QMenu* target, int weight, const QString& text)
  {
    QAction* action = new QAction(text, &owner);
    manager.insertMenuAction(target, weight, action);
    return action;
  }

  QObject owner;
  QMenuBar menuBar;
  QMenu menu;
  WeightedMenuManager manager{false};
};

TEST_F(WeightedMenuManagerTest, KeepsItemsInWeightOrderWhateverTheInsertionOrder)
{
  insert(&menu, 300, "c");
  insert(&menu, 100, "a");
  insert(&menu, 200, "b");
  insert(&menu, 900, "last");
  EXPECT_EQ(QStringList({"a", "b", "c", "last"}), texts(menu));
  EXPECT_EQ(QList<int>({100, 200, 300, 900}), weights(menu));
}

TEST_F(WeightedMenuManagerTest, EqualWeightsKeepTheirInsertionOrder)
{
  insert(&menu, 200, "first");
  insert(&menu, 100, "light");
  insert(&menu, 200, "second");
  // An equal weight goes behind the ones already there: with 100, 200, 200 in the list, another
  // 200 lands at index 3.
  insert(&menu, 200, "third");
  EXPECT_EQ(QStringList({"light", "first", "second", "third"}), texts(menu));
}

TEST_F(WeightedMenuManagerTest, ActionsPresentBeforeTheFirstInsertionGetHundreds)
{
  menu.addAction("one");
  menu.addAction("two");
  menu.addAction("three");
  // The first weighted insertion numbers what it finds as 100, 200, 300, so 150 lands at index 1,
  // between "one" and "two".
  insert(&menu, 150, "between");
  EXPECT_EQ(QStringList({"one", "between", "two", "three"}), texts(menu));
  EXPECT_EQ(QList<int>({100, 150, 200, 300}), weights(menu));
}

TEST_F(WeightedMenuManagerTest, ActionsAddedWithoutWeightShiftWhereWeightedOnesLand)
{
  insert(&menu, 100, "a");
  insert(&menu, 300, "c");
  // This goes past the manager and gets no weight: the list stays 100, 300 while the menu holds
  // three actions. The 200 below gets index 1 from the list, which in the menu is the place before
  // "a" and not before "c".
  menu.insertAction(menu.actions()[0], new QAction("foreign", &owner));
  insert(&menu, 200, "b");
  // Position 1 of the weight list is applied to the full action list.
  EXPECT_EQ(QStringList({"foreign", "b", "a", "c"}), texts(menu));
}

TEST_F(WeightedMenuManagerTest, SeparatorsGoIntoMenusAndToolBarsOnly)
{
  QToolBar toolBar;
  manager.setToolBar(&toolBar);
  insert(&menu, 100, "a");
  insert(&menu, 300, "c");
  manager.insertMenuSeparator(&menu, 200);
  manager.insertToolBarAction(100, new QAction("t", &owner));
  // Separators are weighted like actions, so 50 puts this one in front of the action at 100.
  manager.insertToolBarSeparator(50);
  EXPECT_EQ(QStringList({"a", "|", "c"}), texts(menu));
  EXPECT_EQ(QStringList({"|", "t"}), texts(toolBar));
  EXPECT_EQ(QList<int>({50, 100}), weights(toolBar));

  // The top-level container here is a menu bar, which takes no separator: nothing is recorded.
  manager.insertMenuSeparator(nullptr, 100);
  EXPECT_TRUE(menuBar.actions().isEmpty());
  EXPECT_TRUE(weights(menuBar).isEmpty());
}

TEST_F(WeightedMenuManagerTest, NullActionsAndMissingToolBarChangeNothing)
{
  QAction action("t");
  manager.insertToolBarAction(100, &action);
  manager.insertToolBarSeparator(100);
  // An action knows the widgets it was added to; an empty list proves that without a tool bar it
  // was put nowhere.
  EXPECT_TRUE(action.associatedWidgets().isEmpty());

  // The casts choose between the overloads for QAction and kelQt::Action, which a bare nullptr
  // would leave ambiguous.
  manager.insertMenuAction(&menu, 100, static_cast<QAction*>(nullptr));
  manager.insertMenuAction(&menu, 100, static_cast<const kelQt::Action*>(nullptr));
  kelQt::ActionRegistry registry(nullptr);
  // The registered entry outlives its QAction here, so the manager gets a valid kelQt::Action with
  // nothing behind it to insert.
  QAction* gone = new QAction("Gone");
  const kelQt::Action* registered = registry.registerAction("Test", "Gone", gone);
  delete gone;
  manager.insertMenuAction(&menu, 100, registered);
  manager.insertStatusBarAction(100, registered);
  EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(WeightedMenuManagerTest, FindsSubMenusByTitleWithoutMnemonics)
{
  QMenu* file = manager.getOrCreateMenu(nullptr, 100, "&File");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ("&File", file->title());
  EXPECT_EQ(&menuBar, file->parent());
  EXPECT_TRUE(file->toolTipsVisible());
  EXPECT_TRUE(file->objectName().startsWith("Menu_&File_w100_0x")) << file->objectName().toStdString();
  // The name ends in the menu's own address in hex, which keeps menus of equal title and weight
  // apart. The part before it, "Menu_&File_w100_0x", is 5 + 5 + 5 + 3 = 18 characters long.
  EXPECT_EQ(QString::number(reinterpret_cast<quintptr>(file), 16), file->objectName().mid(18));

  QMenu* tools = manager.getOrCreateMenu(nullptr, 500, "Tools");
  QMenu* view = manager.getOrCreateMenu(nullptr, 300, "View");
  EXPECT_EQ(QStringList({"&File", "View", "Tools"}), texts(menuBar));
  // The ampersand is ignored wherever it stands. The weight 900 has no effect, as the menu exists
  // already and keeps its place.
  for (const char* title : {"File", "&File", "Fi&le"})
    EXPECT_EQ(file, manager.getOrCreateMenu(nullptr, 900, title)) << title;
  EXPECT_EQ(tools, manager.getOrCreateMenu(nullptr, 1, "&Tools"));
  EXPECT_EQ(QStringList({"&File", "View", "Tools"}), texts(menuBar));
  // Titles are compared case-sensitively; a sub-menu is found only in its own parent.
  EXPECT_NE(view, manager.getOrCreateMenu(nullptr, 400, "view"));
  QMenu* inner = manager.getOrCreateMenu(file, 100, "Recent");
  EXPECT_EQ(QStringList({"Recent"}), texts(*file));
  EXPECT_NE(inner, manager.getOrCreateMenu(nullptr, 600, "Recent"));
}

TEST_F(WeightedMenuManagerTest, ShownWeightsPrefixTextsAndStillFindMenus)
{
  WeightedMenuManager debugging(true);
  debugging.setMenuBar(&menuBar);
  // Added without a weight, this action is numbered 100 by the insertion below and gets the prefix
  // too.
  menu.addAction("existing");
  debugging.insertMenuAction(&menu, 250, new QAction("Open", &owner));
  EXPECT_EQ(QStringList({"100 existing", "250 Open"}), texts(menu));

  QMenu* tools = debugging.getOrCreateMenu(nullptr, 500, "&Tools");
  EXPECT_EQ("500 &Tools", tools->title());
  // The lookup has to see through both the "500 " prefix and the ampersand, or each call would add
  // another Tools menu.
  EXPECT_EQ(tools, debugging.getOrCreateMenu(nullptr, 100, "Tools"));
}

TEST_F(WeightedMenuManagerTest, StatusBarWidgetsAndActionsFollowTheirWeights)
{
  QWidget statusBar;
  auto* layout = new QHBoxLayout(&statusBar);
  // This label is there before any weighted insertion and counts as 100, so the action at 50 goes
  // before it and the label at 300 after it.
  layout->addWidget(new QLabel("present"));
  QLabel ignored("ignored");
  manager.insertStatusBarWidget(50, &ignored); // no status bar yet
  manager.setStatusBar(&statusBar);
  EXPECT_EQ(1, layout->count());

  QLabel* heavy = new QLabel("heavy");
  manager.insertStatusBarWidget(300, heavy);
  manager.insertStatusBarWidget(300, nullptr);
  kelQt::ActionRegistry registry(nullptr);
  QAction clock("Clock");
  manager.insertStatusBarAction(50, registry.registerAction("Test", "Clock", &clock));

  ASSERT_EQ(3, layout->count());
  // A layout takes widgets and not actions, so the manager wraps the action in a tool button,
  // whose parent becomes the status bar.
  auto* button = qobject_cast<QToolButton*>(layout->itemAt(0)->widget());
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(&clock, button->defaultAction());
  EXPECT_TRUE(button->autoRaise());
  EXPECT_EQ(&statusBar, button->parent());
  EXPECT_EQ("present", qobject_cast<QLabel*>(layout->itemAt(1)->widget())->text());
  EXPECT_EQ(heavy, layout->itemAt(2)->widget());
  EXPECT_EQ(QList<int>({50, 100, 300}), weights(statusBar));
}

TEST_F(WeightedMenuManagerTest, StatusBarWithoutBoxLayoutTakesNothing)
{
  QWidget statusBar;
  manager.setStatusBar(&statusBar);
  QLabel label("x");
  manager.insertStatusBarWidget(100, &label);
  // A widget that is not taken must also keep its parent, or it would show up in the bar outside
  // any layout.
  EXPECT_EQ(nullptr, label.parent());
  EXPECT_TRUE(weights(statusBar).isEmpty());
}

TEST(PopupMenuManagerTest, PopupMenuIsTheTopLevelMenuAndManagersShareItsOrder)
{
  QMenu popup;
  QObject owner;
  {
    // This manager ends with the block, so only the popup can carry the weights 200 and 300 over
    // to the next one.
    kelQt::PopupMenuManager first(popup, false);
    EXPECT_EQ(&popup, first.topLevelMenu());
    first.insertMenuAction(nullptr, 200, new QAction("b", &owner));
    first.getOrCreateMenu(nullptr, 300, "Sub");
  }
  kelQt::PopupMenuManager second(popup, false);
  // Without the stored weights "b" and "Sub" would be numbered 100 and 200, and "a" would land
  // behind "b" as the later of two equal weights.
  second.insertMenuAction(nullptr, 100, new QAction("a", &owner));
  second.insertMenuSeparator(nullptr, 250);
  EXPECT_EQ(QStringList({"a", "b", "|", "Sub"}), texts(popup));
}

}
