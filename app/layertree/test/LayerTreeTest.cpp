/*
 * Checks that the three faces of the layer tree agree: the item interface that plug-ins use, the
 * row items of the Qt model behind it, and the view and menus built over that model. A test adds
 * items below the top item, changes the state through one face and reads it back through another.
 * Signal spies count the announcements, because a signal sent twice or for no change is as wrong
 * as one that is missing. Casts to LayerTreeItem reach the row items, which the plug-in interface
 * does not offer.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QBrush>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTest>
#include <QTreeView>
#include "app/layertree/LayerTree.h"
#include "app/layertree/LayerTreeItem.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::LayerTree::LayerTree;
using Orvane::LayerTree::LayerTreeItem;

/// The texts of the item's children, in order.
QStringList childTexts(const AbstractLayerItem& item)
{
  QStringList texts;
  for (int i = 0; i < item.childCount(); ++i)
    texts << item.child(i)->text();
  return texts;
}

/// The texts of the rows under the model index, in order.
QStringList rowTexts(const QStandardItemModel& model, const QModelIndex& parent = QModelIndex())
{
  // An invalid parent index stands for the model's root, whose rows are the children of the top
  // item; the text is in column 0.
  QStringList texts;
  for (int row = 0; row < model.rowCount(parent); ++row)
    texts << model.index(row, 0, parent).data().toString();
  return texts;
}

// GoogleTest builds a new fixture for every test, so no item, weight or view passes from one test
// to the next.
class LayerTreeTest : public ::testing::Test
{
protected:
  AbstractLayerItem& top() { return *tree.topLevelItem(); }
  /// A checkable child of the top item with an opacity control.
  AbstractLayerItem* layer(const QString& text)
  {
    // The weight is always 0, so layers made here stand in the order of their creation.
    AbstractLayerItem* item = top().addChild(text, 0);
    item->setCheckable(true);
    item->setSupportsOpacity(true);
    return item;
  }

  // Destroyed after the test body has ended, so spies, actions and widgets local to a test go
  // before the tree does.
  LayerTree tree;
};

TEST_F(LayerTreeTest, ChildrenAreOrderedByWeightThenArrival)
{
  // An assertion that ends the test, because top() dereferences this pointer without a check.
  ASSERT_NE(nullptr, tree.topLevelItem());
  // Added with the weights 300, 200, 200, 100 and expected as 100, 200, 200, 300, where the two
  // equal weights keep their order of arrival.
  top().addChild("Elevation", 300);
  top().addChild("Imagery", 200);
  top().addChild("Second Imagery", 200);
  top().addChild("First", 100);
  const QStringList expected = {"First", "Imagery", "Second Imagery", "Elevation"};
  EXPECT_EQ(expected, childTexts(top()));
  EXPECT_EQ(expected, rowTexts(tree.model()));
  // Four children have the indexes 0 to 3, so 4 is the first one past the end and gives null, not
  // a crash.
  EXPECT_EQ(nullptr, top().child(4));
  EXPECT_EQ(nullptr, top().findChild("Nothing"));

  // One item for one text, whoever asks.
  AbstractLayerItem* imagery = top().getOrCreateChild("Imagery", 900);
  // The weight 900 counts only for a new child: the existing item is returned and stays in second
  // place, as the row index 1 below relies on.
  EXPECT_EQ(top().findChild("Imagery"), imagery);
  AbstractLayerItem* created = imagery->getOrCreateChild("In-Memory Map Layers", 600);
  EXPECT_EQ(created, imagery->getOrCreateChild("In-Memory Map Layers", 1));
  EXPECT_EQ(1, imagery->childCount());
  EXPECT_EQ(QStringList{"In-Memory Map Layers"}, rowTexts(tree.model(), tree.model().index(1, 0)));

  QStringList visited;
  // The walk goes depth first with a parent before its children, and the top item itself is not
  // visited: the grandchild comes between "Imagery" and "Second Imagery".
  top().forEachDescendant([&visited](AbstractLayerItem* item) { visited << item->text(); });
  EXPECT_EQ(QStringList({"First", "Imagery", "In-Memory Map Layers", "Second Imagery", "Elevation"}), visited);
}

TEST_F(LayerTreeTest, CheckStateIsAnnouncedOnlyWhenItChanges)
{
  AbstractLayerItem* item = layer("Relief");
  QSignalSpy toggled(item, &AbstractLayerItem::toggled);
  QSignalSpy changed(item, &AbstractLayerItem::checkStateChanged);
  EXPECT_EQ(Qt::Unchecked, item->checkState());
  // The item starts unchecked, so this asks for the state it already has and must stay silent.
  item->setChecked(false);
  EXPECT_EQ(0, toggled.count());

  // setChecked is setCheckState with Checked or Unchecked.
  const struct
  {
    bool checked;
    Qt::CheckState state;
  } cases[] = {{true, Qt::Checked}, {false, Qt::Unchecked}};
  // The order of the cases matters: starting from unchecked, true and then false are two real
  // changes, which gives the count of 2 below.
  for (const auto& test : cases)
  {
    item->setChecked(test.checked);
    EXPECT_EQ(test.state, item->checkState());
    // The item's own state and the model's check box are stored apart, so both are read.
    EXPECT_EQ(test.state, static_cast<LayerTreeItem*>(item)->textItem()->checkState());
  }
  ASSERT_EQ(2, toggled.count());
  EXPECT_EQ(true, toggled.at(0).at(0).toBool());
  // The signal carries its item as the second argument, so one slot can serve several items.
  EXPECT_EQ(item, toggled.at(0).at(1).value<AbstractLayerItem*>());
  EXPECT_EQ(2, changed.count());

  // The WMS group sets Checked on items that may already be checked: nothing new, nothing announced.
  item->setCheckState(Qt::Checked);
  // The item was left unchecked by the loop, so the first of the two calls is the third change and
  // this one adds nothing.
  item->setCheckState(Qt::Checked);
  EXPECT_EQ(3, toggled.count());

  // Blocked signals reach no listener, while the state still changes.
  item->blockSignals(true);
  item->setCheckState(Qt::Unchecked);
  item->blockSignals(false);
  // The count stays at 3 although the state moved to unchecked, which also makes the click below a
  // real change and the fourth announcement.
  EXPECT_EQ(Qt::Unchecked, item->checkState());
  EXPECT_EQ(3, toggled.count());

  // The user's click in the tree, through the model.
  static_cast<LayerTreeItem*>(item)->textItem()->setCheckState(Qt::Checked);
  EXPECT_EQ(Qt::Checked, item->checkState());
  ASSERT_EQ(4, toggled.count());
  EXPECT_TRUE(toggled.at(3).at(0).toBool());
}

TEST_F(LayerTreeTest, CheckBoxComesAndGoesWithCheckable)
{
  // Made directly and not with layer(), which would already have made the item checkable.
  AbstractLayerItem* item = top().addChild("Group", 0);
  QStandardItem* row = static_cast<LayerTreeItem*>(item)->textItem();
  EXPECT_FALSE(item->isCheckable());
  // A view draws a check box for any valid value of this role, even for Qt::Unchecked, so the
  // value has to be absent and not merely unchecked.
  EXPECT_FALSE(row->data(Qt::CheckStateRole).isValid());
  // The item remembers the state while no box is shown; it appears as soon as the item becomes
  // checkable.
  item->setCheckState(Qt::Checked);
  EXPECT_FALSE(row->data(Qt::CheckStateRole).isValid()) << "no check box without checkable";
  item->setCheckable(true);
  EXPECT_TRUE(row->isCheckable());
  EXPECT_EQ(Qt::Checked, row->checkState());
  item->setCheckable(false);
  EXPECT_FALSE(row->data(Qt::CheckStateRole).isValid());
}

TEST_F(LayerTreeTest, OpacityFollowsTheUsersControl)
{
  AbstractLayerItem* item = layer("Image");
  QStandardItem* control = static_cast<LayerTreeItem*>(item)->opacityItem();
  QSignalSpy changed(item, &AbstractLayerItem::opacityChanged);
  EXPECT_EQ(1.0, item->opacity());
  // The control holds whole percentages and the item a fraction, so the default of 1.0 is shown as
  // 100 and 0.25 as 25.
  EXPECT_EQ(100, control->data(Qt::EditRole).toInt());
  item->setOpacity(0.25);
  EXPECT_EQ(25, control->data(Qt::EditRole).toInt());
  EXPECT_EQ(0, changed.count()) << "the caller's own change is not announced back";

  // Values outside 0 to 100 are brought back to the nearest end: 150 gives the opacity 1.0 and the
  // control is rewritten to 100, while -5 gives 0.0 and 0.
  const struct
  {
    int shown;
    double opacity;
    int kept;
  } cases[] = {{40, 0.4, 40}, {150, 1.0, 100}, {-5, 0.0, 0}};
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.shown);
    // The spy gathers signals over the whole loop; clearing it lets the count of 1 hold for each
    // case.
    changed.clear();
    // Writing the edit role of the row item stands for the user's edit, unlike setOpacity, which
    // is the caller's own change.
    control->setData(test.shown, Qt::EditRole);
    EXPECT_DOUBLE_EQ(test.opacity, item->opacity());
    EXPECT_EQ(test.kept, control->data(Qt::EditRole).toInt());
    // Exactly one signal, also for 150 and -5, where the corrected value is written back to the
    // control and must not be announced as a second change.
    ASSERT_EQ(1, changed.count());
    EXPECT_DOUBLE_EQ(test.opacity, changed.at(0).at(0).toDouble());
  }

  item->setSupportsOpacity(false);
  EXPECT_FALSE(item->supportsOpacity());
  EXPECT_FALSE(control->isEditable());
  // The row item in column 1 remains when opacity is not supported; it is blank and locked.
  EXPECT_FALSE(control->data(Qt::DisplayRole).isValid());
}

TEST_F(LayerTreeTest, ValuesAndStyle)
{
  AbstractLayerItem* item = top().addChild("Layer", 0);
  EXPECT_FALSE(item->userData("never").isValid());
  item->setUserData("xml", QString("<image/>"));
  EXPECT_EQ("<image/>", item->userData("xml").toString());
  // Storing an invalid value makes the key read like one that was never set.
  item->setUserData("xml", QVariant());
  EXPECT_FALSE(item->userData("xml").isValid());

  QStandardItem* row = static_cast<LayerTreeItem*>(item)->textItem();
  item->setToolTip("<b>Layer</b>");
  EXPECT_EQ("<b>Layer</b>", row->toolTip());
  item->setForeground(QBrush(Qt::black));
  EXPECT_EQ(QBrush(Qt::black), row->foreground());
  // A default brush has to clear the role, because a view falls back on its palette only when the
  // role holds no brush.
  item->setForeground(QBrush());
  EXPECT_FALSE(row->data(Qt::ForegroundRole).isValid()) << "the tree's normal colour";
  QFont bold;
  bold.setBold(true);
  item->setFont(bold);
  EXPECT_TRUE(item->font().bold());
  item->setText("Renamed");
  EXPECT_EQ("Renamed", item->text());
}

TEST_F(LayerTreeTest, RemovedItemsGoWithWhatHangsBelow)
{
  AbstractLayerItem* group = top().addChild("Group", 0);
  // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
  // touching freed memory.
  QPointer<AbstractLayerItem> child = group->addChild("Child", 0);
  QPointer<AbstractLayerItem> grandChild = child->addChild("Grandchild", 0);
  // A sibling that must survive the removal, in the item's children as well as in the model's
  // rows.
  group->addChild("Other", 1);
  QSignalSpy aboutToBeDeleted(child.data(), &AbstractLayerItem::aboutToBeDeleted);
  tree.removeItem(child);
  // The spy keeps its own record, so it can be asked after the child that sent the signal is gone.
  EXPECT_EQ(1, aboutToBeDeleted.count());
  EXPECT_TRUE(child.isNull());
  EXPECT_TRUE(grandChild.isNull());
  EXPECT_EQ(QStringList{"Other"}, childTexts(*group));
  EXPECT_EQ(QStringList{"Other"}, rowTexts(tree.model(), tree.model().index(0, 0)));

  // A caller that empties a parent removes child 0 as often as it had children.
  group->addChild("More", 2);
  // The count is taken once, before the loop; the remaining children move down after each removal,
  // so index 0 is valid each time.
  for (int count = group->childCount(); count > 0; --count)
    tree.removeItem(group->child(0));
  EXPECT_EQ(0, group->childCount());
  EXPECT_EQ(0, tree.model().rowCount(tree.model().index(0, 0)));

  // Removing the top item or null changes nothing: "Group" is still there afterwards.
  tree.removeItem(tree.topLevelItem());
  tree.removeItem(nullptr);
  EXPECT_EQ(QStringList{"Group"}, childTexts(top()));
}

TEST_F(LayerTreeTest, ViewGesturesBecomeSignals)
{
  // Made without a parent, so this pointer owns the widget and can end it before the tree.
  std::unique_ptr<QWidget> widget(tree.createView(nullptr));
  widget->resize(300, 200);
  widget->show();
  QTreeView* view = tree.view();
  ASSERT_NE(nullptr, view);
  AbstractLayerItem* first = layer("First");
  AbstractLayerItem* second = layer("Second");
  first->addChild("Child", 0);
  EXPECT_TRUE(view->isExpanded(tree.indexOf(*static_cast<LayerTreeItem*>(first)))) << "opened for its new child";
  QSignalSpy firstSelection(first, &AbstractLayerItem::selectionChanged);
  QSignalSpy secondSelection(second, &AbstractLayerItem::selectionChanged);
  first->setSelected(true);
  ASSERT_EQ(1, firstSelection.count());
  EXPECT_TRUE(firstSelection.at(0).at(0).toBool());
  // Selecting the second row deselects the first, whose item therefore gets a second signal, this
  // time with false.
  second->setSelected(true);
  ASSERT_EQ(2, firstSelection.count()) << "one row at a time";
  EXPECT_FALSE(firstSelection.at(1).at(0).toBool());
  EXPECT_EQ(1, secondSelection.count());

  QSignalSpy doubleClicked(second, &AbstractLayerItem::doubleClicked);
  // Views put off their layout until the event loop runs; without this call the rectangle below
  // could be out of date.
  view->doItemsLayout();
  const QRect rect = view->visualRect(tree.indexOf(*static_cast<LayerTreeItem*>(second)));
  // As a window system delivers it: press, release, double click, release.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  // The view reports a double click only on the row that was pressed before, hence the plain click
  // ahead of this event.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, rect.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &doubleClick);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  ASSERT_EQ(1, doubleClicked.count());
  EXPECT_EQ(second, doubleClicked.at(0).at(0).value<AbstractLayerItem*>());

  // The tree outlives its view and must then answer with null, not with a dangling pointer.
  widget.reset();
  EXPECT_EQ(nullptr, tree.view());
  first->setSelected(true);  // without a view: nothing to select
}

TEST_F(LayerTreeTest, ContextMenuHoldsListenersEntriesAndDelete)
{
  AbstractLayerItem* item = layer("Server");
  QObject::connect(item, &AbstractLayerItem::rightClicked, [](kelQt::WeightedMenuManager* menu, AbstractLayerItem*) {
    menu->insertMenuAction(nullptr, 10, new QAction("Refresh", menu->topLevelMenu()));
  });
  const auto texts = [](const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions())
      result << action->text();
    return result;
  };
  // Building the menu sends rightClicked, in which the listener adds its entry; the item is not
  // deletable yet, so nothing follows it.
  auto menu = tree.contextMenu(*static_cast<LayerTreeItem*>(item));
  EXPECT_EQ(QStringList{"Refresh"}, texts(*menu));

  item->setDeletable(true);
  // Building the menu again asks the listener anew, and "Refresh" still appears once.
  menu = tree.contextMenu(*static_cast<LayerTreeItem*>(item));
  ASSERT_EQ(QStringList({"Refresh", "Delete"}), texts(*menu));
  QPointer<AbstractLayerItem> guarded = item;
  // Entry 1 is "Delete", behind the listener's entry. The item is destroyed by it, so from here on
  // it is looked at through the guard only.
  menu->actions().at(1)->trigger();
  EXPECT_TRUE(guarded.isNull());
  EXPECT_EQ(0, top().childCount());
}

TEST_F(LayerTreeTest, AddLayerMenuKeepsWeightOrder)
{
  QAction wms("Add WMS Server...");
  QAction file("Add Image File...");
  QAction separator;
  separator.setSeparator(true);
  {
    // Destroyed at the end of the block while still registered; its weight of 5 would put it first
    // if the tree kept it.
    QAction gone("Gone");
    tree.addAction(5, &gone);
  }
  tree.addAction(30, &wms);
  tree.addAction(10, &file);
  tree.addAction(20, &separator);
  tree.addAction(1, nullptr);
  // Added with 30, 10, 20 and listed as 10, 20, 30; a separator is sorted like any other action,
  // and the null action is left out.
  const QList<QAction*> actions = tree.addLayerMenu()->actions();
  EXPECT_EQ((QList<QAction*>{&file, &separator, &wms}), actions);
}

}
