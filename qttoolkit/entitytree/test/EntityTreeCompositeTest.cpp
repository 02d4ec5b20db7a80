/*
 * These tests run the complete composite over a small entity model and check its menu, selection,
 * filters, filter dialog and count label. Child widgets are found by object name, some slots are
 * called by name, and the menu is opened by sending the view's context menu request. The fixture
 * fills a model but does not set it, so a test decides when the composite receives it. Actions
 * found through the menu belong to the composite and remain usable after the menu has closed,
 * which lets tests keep the pointers and watch their state.
 */
#include <memory>
#include <string>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include "qttoolkit/entitytree/DndTreeView.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitytree/FilterDialog.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityTreeComposite;
using kelQt::FilterDialog;
using kelQtTest::IdSetFilter;
using kelQtTest::TestEntityTreeModel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class EntityTreeCompositeTest : public ::testing::Test
{
protected:
  EntityTreeCompositeTest()
  {
    model.addEntity(1, "Alpha");
    model.addEntity(2, "Bravo");
    model.addEntity(3, "Charlie");
  }

  /// Opens the right-click menu and hands it to visit, after listeners added their entries.
  void visitMenu(const std::function<void(QMenu*)>& visit)
  {
    // Qt calls listeners in the order they were connected, so this late connection sees the
    // entries that a test's own listeners added. It must be removed again before returning, since
    // the lambda refers to visit, which belongs to this call.
    const QMetaObject::Connection connection =
      QObject::connect(&composite, &EntityTreeComposite::rightClickMenuRequested, [&](QMenu* menu) {
        visit(menu);
        // The signal comes while the menu is still being prepared. The zero timer fires when the
        // event loop next runs, closing a menu that waits for a choice so that the emit below can
        // return. With the menu as its context, the timer is dropped if the menu is deleted first.
        QTimer::singleShot(0, menu, &QMenu::close);
      });
    emit composite.view()->customContextMenuRequested(QPoint(2, 2));
    QObject::disconnect(connection);
  }

  /// The entries of the right-click menu, separators as "-".
  std::vector<QString> menuTexts()
  {
    std::vector<QString> texts;
    visitMenu([&](QMenu* menu) {
      for (QAction* action : menu->actions())
        texts.push_back(action->isSeparator() ? QString("-") : action->text());
    });
    return texts;
  }

  /// The composite's own action with the text, found through the right-click menu.
  QAction* menuAction(const QString& text)
  {
    // The text must match exactly, and an entry that is switched off in the menu gives null.
    QAction* found = nullptr;
    visitMenu([&](QMenu* menu) {
      for (QAction* action : menu->actions())
      {
        if (action->text() == text)
          found = action;
      }
    });
    return found;
  }

  // Calls a slot through the meta-object system. A name that cannot be invoked makes invokeMethod
  // return false and fails the test.
  void invoke(const char* slot)
  {
    ASSERT_TRUE(QMetaObject::invokeMethod(&composite, slot));
  }

  // Gives null unless both type and name fit, so the object names used here must match those set
  // when the form is built.
  template <typename T>
  T* child(const char* name)
  {
    return composite.findChild<T*>(name);
  }

  TestEntityTreeModel model;
  EntityTreeComposite composite;
};

}

TEST_F(EntityTreeCompositeTest, BuildsTheFormAroundTheTreeView)
{
  EXPECT_EQ("EntityTreeComposite", composite.objectName());
  EXPECT_EQ("Form", composite.windowTitle());
  EXPECT_EQ(child<QTreeView>("treeView"), composite.view());
  EXPECT_NE(nullptr, qobject_cast<kelQt::DndTreeView*>(composite.view()));
  EXPECT_EQ(Qt::CustomContextMenu, composite.view()->contextMenuPolicy());
  EXPECT_EQ(QAbstractItemView::ExtendedSelection, composite.selectionMode());
  EXPECT_EQ("Search Entity Names", child<kelQt::EntityFilterLineEdit>("lineEdit")->placeholderText());
  EXPECT_EQ("Number of entries in the top level hierarchy", child<QLabel>("countLabel")->toolTip());
  // The label has no text until a model is set.
  EXPECT_TRUE(child<QLabel>("countLabel")->text().isEmpty());
  // isHidden() tells whether the widget itself was hidden. The composite is not shown in this
  // test, so isVisible() would be false for every child and prove nothing.
  EXPECT_TRUE(child<QToolButton>("filterButton")->isHidden());
  EXPECT_TRUE(child<QWidget>("filterConfigWidget")->isHidden());
  const char* buttons[] = {"f1Button", "f2Button", "f3Button", "f4Button"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(QString("Filter %1").arg(i + 1), child<QToolButton>(buttons[i])->text());
  EXPECT_TRUE(child<QToolButton>("filterButton")->toolTip().startsWith("<strong>Entity Filter"));
  EXPECT_FALSE(QIcon(":kelQt/images/Copy.png").isNull());
}

TEST_F(EntityTreeCompositeTest, CopiesTheSelectedNamesOnePerLine)
{
  // The empty name checks that copying leaves no blank line for such an entity.
  model.addEntity(4, "");
  model.addEntity(5, "Echo");
  composite.setModel(&model);
  QApplication::clipboard()->setText("before");

  struct CopyCase
  {
    QList<uint64_t> selection;
    const char* expected;
  };
  // The first case selects 3, 1, 2 and expects Alpha, Bravo, Charlie: the names follow the order
  // of the rows, not that of the selection. In the others entity 4 adds neither text nor a line
  // break, be it at the start, in the middle or at the end.
  const CopyCase cases[] = {
    {{3, 1, 2}, "Alpha\nBravo\nCharlie"},
    {{4, 5}, "Echo"},
    {{1, 4, 5}, "Alpha\nEcho"},
    {{1, 4}, "Alpha"},
  };
  for (const CopyCase& testCase : cases)
  {
    composite.setSelected(testCase.selection);
    menuAction("&Copy")->trigger();
    EXPECT_EQ(testCase.expected, QApplication::clipboard()->text());
  }

  QApplication::clipboard()->setText("kept");
  composite.clearSelection();
  // The slot is called directly because the copy action is disabled without a selection, and
  // triggering a disabled action does nothing. The clipboard must keep its content instead of
  // being emptied.
  invoke("copySelection_");
  EXPECT_EQ("kept", QApplication::clipboard()->text());
}

TEST_F(EntityTreeCompositeTest, MenuHoldsTheChosenGroupsInOrder)
{
  // This action lives on the stack, so the composite may refer to it but must not delete it.
  QAction external("External", nullptr);
  struct MenuCase
  {
    bool showCenter;
    bool showTreeOptions;
    bool withExternal;
    std::vector<QString> expected;
  };
  // The separator after the first group stays even when nothing follows. External actions bring
  // another separator behind them, as the last case shows.
  const MenuCase cases[] = {
    {true, true, false, {"&Copy", "Center On Selection", "-", "Tree View", "Collapse All", "Expand All"}},
    {false, true, false, {"&Copy", "-", "Tree View", "Collapse All", "Expand All"}},
    {false, false, false, {"&Copy", "-"}},
    {true, false, true, {"&Copy", "Center On Selection", "-", "External", "-"}},
  };
  for (const MenuCase& testCase : cases)
  {
    composite.setShowCenterInMenu(testCase.showCenter);
    composite.setShowTreeOptionsInMenu(testCase.showTreeOptions);
    // The composite carries over from case to case, so the external action of an earlier case has
    // to be taken out first.
    composite.removeExternalActions();
    if (testCase.withExternal)
      composite.addExternalAction(&external);
    EXPECT_EQ(testCase.expected, menuTexts());
  }
}

TEST_F(EntityTreeCompositeTest, SeparatorsAndNullNeverReachTheMenu)
{
  composite.setShowCenterInMenu(false);
  composite.setShowTreeOptionsInMenu(false);
  QAction separator(nullptr);
  separator.setSeparator(true);
  QAction first("First", nullptr);
  // Of the three calls just the last adds an entry: null and separators are ignored, so the
  // composite alone decides where separators stand.
  composite.addExternalAction(nullptr);
  composite.addExternalAction(&separator);
  composite.addExternalAction(&first);
  EXPECT_THAT(menuTexts(), ElementsAre("&Copy", "-", "First", "-"));
  // The separator that closed the external group goes together with its action.
  composite.removeExternalActions();
  EXPECT_THAT(menuTexts(), ElementsAre("&Copy", "-"));
}

TEST_F(EntityTreeCompositeTest, ListenersMayAddEntriesToTheMenu)
{
  QAction added("Added", nullptr);
  // This listener is connected before the one in visitMenu, so its entry is in the menu by the
  // time the texts are read. It comes after the composite's own entries.
  QObject::connect(
    &composite, &EntityTreeComposite::rightClickMenuRequested, [&](QMenu* menu) { menu->addAction(&added); });
  const std::vector<QString> texts = menuTexts();
  EXPECT_EQ("Added", texts.back());
}

TEST_F(EntityTreeCompositeTest, CopyAndCentreFollowTheSelection)
{
  composite.setModel(&model);
  QAction* copy = menuAction("&Copy");
  // The action has to be fetched now, because the lookup compares the full text and a reason is
  // appended to it further down.
  QAction* centre = menuAction("Center On Selection");
  EXPECT_FALSE(copy->isEnabled());
  composite.setSelected(2);
  EXPECT_TRUE(copy->isEnabled());
  // A selection alone is not enough for centring; it also has to be switched on with
  // setUseCenterAction.
  EXPECT_FALSE(centre->isEnabled());

  composite.setUseCenterAction(true, "no scene");
  EXPECT_TRUE(composite.useCenterAction());
  EXPECT_TRUE(centre->isEnabled());
  EXPECT_EQ("Center On Selection (no scene)", centre->text());
  // The property carries no reason, so writing it removes the "(no scene)" suffix although the
  // value itself stays true.
  composite.setProperty("useCenterAction", true);
  EXPECT_EQ("Center On Selection", centre->text());

  composite.clearSelection();
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_FALSE(centre->isEnabled());
  // Switched off, the action stays disabled even with an entity selected.
  composite.setUseCenterAction(false);
  composite.setSelected(1);
  EXPECT_FALSE(centre->isEnabled());
}

TEST_F(EntityTreeCompositeTest, CentreRequestsOneEntityOrTheSelection)
{
  composite.setModel(&model);
  std::vector<uint64_t> one;
  std::vector<QList<uint64_t>> many;
  QObject::connect(&composite, &EntityTreeComposite::centerOnEntityRequested, [&](uint64_t id) { one.push_back(id); });
  QObject::connect(&composite, &EntityTreeComposite::centerOnSelectionRequested,
    [&](QList<uint64_t> ids) { many.push_back(ids); });
  // Nothing is selected yet, so this call must request nothing. One selected entity then goes out
  // through the signal for a single id, and two go out together as a list.
  invoke("centerOnSelection_");
  composite.setSelected(3);
  invoke("centerOnSelection_");
  composite.setSelected(QList<uint64_t>{1, 2});
  invoke("centerOnSelection_");
  EXPECT_THAT(one, ElementsAre(3));
  EXPECT_THAT(many, ElementsAre(QList<uint64_t>{1, 2}));
}

TEST_F(EntityTreeCompositeTest, TreeToggleIsEnabledOnceRowsExistUnlessMadeUnusable)
{
  // The model starts without rows, so the toggle waits for the first entity, which arrives after
  // setModel.
  TestEntityTreeModel empty;
  composite.setModel(&empty);
  QAction* tree = menuAction("Tree View");
  QAction* expand = menuAction("Expand All");
  EXPECT_FALSE(tree->isEnabled());
  empty.addEntity(1, "Alpha");
  EXPECT_TRUE(tree->isEnabled());
  // Expanding and collapsing need the tree; in the flat list they stay disabled even though rows
  // exist.
  EXPECT_FALSE(expand->isEnabled());

  std::vector<bool> changes;
  QObject::connect(
    &composite, &EntityTreeComposite::treeViewChanged, [&](bool useTree) { changes.push_back(useTree); });
  composite.setTreeView(true);
  EXPECT_TRUE(tree->isChecked());
  EXPECT_TRUE(expand->isEnabled());
  EXPECT_TRUE(menuAction("Collapse All")->isEnabled());
  // The tree is already on, so this call reports nothing. The trigger below switches back to the
  // list, which gives the second entry, false.
  composite.setTreeView(true);
  tree->trigger();
  EXPECT_FALSE(expand->isEnabled());
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_FALSE(empty.isTree());

  // From here on the toggle stays disabled: new rows do not enable it again, and setTreeView(true)
  // is ignored, so the list of changes does not grow.
  composite.setTreeViewActionEnabled(false);
  EXPECT_FALSE(tree->isEnabled());
  composite.setTreeView(true);
  empty.addEntity(2, "Bravo");
  EXPECT_FALSE(tree->isEnabled());
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(EntityTreeCompositeTest, ModelWithRowsEnablesTheTreeToggleAtOnce)
{
  // The rows are already there, so toggle and count must be right after setModel itself, without
  // waiting for an insertion.
  composite.setModel(&model);
  EXPECT_TRUE(menuAction("Tree View")->isEnabled());
  EXPECT_EQ("3 of 3 Filtered Entity Names", child<QLabel>("countLabel")->text());
}

TEST_F(EntityTreeCompositeTest, NameSearchFiltersTheListAndUpdatesTheCount)
{
  composite.setModel(&model);
  QSignalSpy filterChanges(&composite, &EntityTreeComposite::filterSettingsChanged);
  // The pattern keeps Alpha and Bravo. One change of the text gives exactly one
  // filterSettingsChanged.
  child<kelQt::EntityFilterLineEdit>("lineEdit")->setText("^[AB]");
  EXPECT_EQ(2, composite.view()->model()->rowCount());
  EXPECT_EQ(1, filterChanges.size());
  QMap<QString, QVariant> settings;
  composite.getFilterSettings(settings);
  EXPECT_EQ(QRegExp("^[AB]", Qt::CaseSensitive, QRegExp::RegExp), settings.value("RegExp").toRegExp());
}

TEST_F(EntityTreeCompositeTest, TheCountFollowsTheEntitiesAndTheEntityShownDespiteTheFilters)
{
  // Yankee is a beam hosted by Xray, so there are three top-level entries, Alpha, Xray and Zulu.
  // The label counts those, not the four entities.
  TestEntityTreeModel tree(true);
  tree.addEntity(1, "Alpha");
  tree.addEntity(2, "Xray");
  tree.addEntity(3, "Yankee", 2, 2);
  tree.addEntity(4, "Zulu");
  composite.setModel(&tree);
  composite.setTreeView(true);
  QLabel* count = child<QLabel>("countLabel");
  // The count once it reads `expected`, or as it reads after two seconds.
  const auto counted = [&](const std::string& expected) {
    // Waiting keeps the event loop running, so a count that is updated later can still arrive. The
    // result of the wait can be dropped because callers compare the returned text, which also
    // shows the actual count on failure.
    static_cast<void>(QTest::qWaitFor([&] { return count->text().toStdString() == expected; }, 2000));
    return count->text().toStdString();
  };
  child<kelQt::EntityFilterLineEdit>("lineEdit")->setText("^[AB]");
  EXPECT_EQ("1 of 3 Filtered Entity Names", counted("1 of 3 Filtered Entity Names"));

  // Renamed to "Bravo", the beam passes and brings its host Xray into the list. With Alpha that
  // makes two of three, although Xray's own name still does not match.
  tree.setName(3, "Bravo");
  EXPECT_EQ("2 of 3 Filtered Entity Names", counted("2 of 3 Filtered Entity Names"))
    << "a host is listed once its renamed beam passes";
  EXPECT_EQ(2, composite.view()->model()->rowCount());

  // Zulu fails the pattern, so it is listed by choice and counted as the third entry; the 0 below
  // takes it out again.
  composite.setAlwaysShow(4);
  EXPECT_EQ("3 of 3 Filtered Entity Names", counted("3 of 3 Filtered Entity Names"));
  composite.setAlwaysShow(0);
  EXPECT_EQ("2 of 3 Filtered Entity Names", counted("2 of 3 Filtered Entity Names"));
}

TEST_F(EntityTreeCompositeTest, AppliedFilterSettingsAreNotPassedOn)
{
  composite.setModel(&model);
  QSignalSpy filterChanges(&composite, &EntityTreeComposite::filterSettingsChanged);
  // The settings reach both the list and the line edit, but the signal stays silent. A listener
  // that applies settings in answer to the signal would otherwise set off another round.
  composite.setFilterSettings(QMap<QString, QVariant>{{"RegExp", QRegExp("Charlie")}});
  EXPECT_EQ(1, composite.view()->model()->rowCount());
  EXPECT_EQ("Charlie", child<kelQt::EntityFilterLineEdit>("lineEdit")->text());
  EXPECT_TRUE(filterChanges.isEmpty());
}

TEST_F(EntityTreeCompositeTest, FilterButtonAppearsOnceAFilterHasAWidget)
{
  composite.addEntityFilter(new IdSetFilter("Plain"));
  EXPECT_TRUE(child<QToolButton>("filterButton")->isHidden());
  IdSetFilter* withWidget = new IdSetFilter("Types", true);
  composite.addEntityFilter(withWidget);
  EXPECT_FALSE(child<QToolButton>("filterButton")->isHidden());
  // The composite has to ask the filter for a widget to learn whether it has one, which accounts
  // for the one made here.
  EXPECT_EQ(1, withWidget->widgetsMade);
  // The widget from that question must not stay behind among the composite's children.
  for (const QLabel* label : composite.findChildren<QLabel*>())
    EXPECT_FALSE(label->text().startsWith("Types widget"));
  // A further filter does not make the composite ask the earlier one again.
  composite.addEntityFilter(new IdSetFilter("More", true));
  EXPECT_EQ(1, withWidget->widgetsMade);
}

TEST_F(EntityTreeCompositeTest, FilterDialogGathersFreshFilterWidgets)
{
  IdSetFilter* types = new IdSetFilter("Types", true);
  composite.addEntityFilter(types);
  composite.addEntityFilter(new IdSetFilter("Areas", true));
  invoke("showFilters_");
  FilterDialog* dialog = composite.findChild<FilterDialog*>();
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ("Entity Filters", dialog->windowTitle());
  EXPECT_EQ(200, dialog->minimumWidth());
  // The flag is off, so the title bar offers no context help button.
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
  const QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>();
  ASSERT_EQ(2, boxes.size());
  EXPECT_EQ("Types", boxes[0]->title());
  EXPECT_EQ("Areas", boxes[1]->title());
  // The first widget was made when the filter was added, so the dialog shows the second, freshly
  // made one.
  EXPECT_EQ("Types widget 2", boxes[0]->findChild<QLabel*>()->text());

  // A hidden dialog still exists and is shown again with its widgets, so the number made stays at
  // 2.
  dialog->hide();
  invoke("showFilters_");
  EXPECT_EQ(dialog, composite.findChild<FilterDialog*>());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(2, types->widgetsMade);

  QPointer<FilterDialog> closed = dialog;
  dialog->close();
  // Closing, unlike hiding, gets rid of the dialog, but through a deferred delete. The test has no
  // running event loop to deliver it, so it is sent by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  invoke("showFilters_");
  FilterDialog* reopened = composite.findChild<FilterDialog*>();
  ASSERT_NE(nullptr, reopened);
  EXPECT_EQ("Types widget 3", reopened->findChild<QGroupBox*>()->findChild<QLabel*>()->text());
}

TEST_F(EntityTreeCompositeTest, EntityIconsChoiceReachesTheModel)
{
  EXPECT_TRUE(composite.useEntityIcons());
  // Setting the value counts as a choice even though it is already true, and the choice is handed
  // to the model that is set afterwards.
  composite.setUseEntityIcons(true);
  composite.setModel(&model);
  EXPECT_TRUE(model.useEntityIcons());
  composite.setProperty("useEntityIcons", false);
  EXPECT_FALSE(model.useEntityIcons());
  EXPECT_FALSE(composite.useEntityIcons());
}

TEST_F(EntityTreeCompositeTest, ModelKeepsItsIconsUnlessTheChoiceWasMade)
{
  // The composite was not told anything about icons here, so setModel leaves the model's setting
  // alone and useEntityIcons() reports the model's value.
  model.setUseEntityIcons(false);
  composite.setModel(&model);
  EXPECT_FALSE(model.useEntityIcons());
  EXPECT_FALSE(composite.useEntityIcons());
}

TEST_F(EntityTreeCompositeTest, PassesSelectionAndDoubleClicksOn)
{
  composite.setModel(&model);
  std::vector<QList<uint64_t>> selections;
  std::vector<uint64_t> clicks;
  QObject::connect(
    &composite, &EntityTreeComposite::itemsSelected, [&](QList<uint64_t> ids) { selections.push_back(ids); });
  QObject::connect(&composite, &EntityTreeComposite::itemDoubleClicked, [&](uint64_t id) { clicks.push_back(id); });
  EXPECT_EQ(0, composite.setSelected(2));
  // The signal is sent from the view directly. Row 0 of the view's model is Alpha, which the
  // composite must translate to entity id 1.
  emit composite.view()->doubleClicked(composite.view()->model()->index(0, 0));
  EXPECT_THAT(selections, ElementsAre(QList<uint64_t>{2}));
  EXPECT_THAT(composite.selectedItems(), ElementsAre(2));
  EXPECT_THAT(clicks, ElementsAre(1));

  // No filter refuses entity 3, so there is nothing to show against the filters and the choice
  // stays 0.
  composite.setAlwaysShow(3);
  EXPECT_EQ(0u, composite.alwaysShow());
  composite.setExpandsOnDoubleClick(false);
  EXPECT_FALSE(composite.expandsOnDoubleClick());
  EXPECT_FALSE(composite.property("expandsOnDoubleClick").toBool());
  composite.setSelectionMode(QAbstractItemView::SingleSelection);
  EXPECT_EQ(QAbstractItemView::SingleSelection, composite.view()->selectionMode());
}

TEST_F(EntityTreeCompositeTest, AddsButtonsAndMarginsToItsLayout)
{
  // The button is created without a parent. Adding it gives it the filter button's parent, which
  // then owns it.
  QToolButton* extra = new QToolButton;
  composite.addButton(extra);
  EXPECT_EQ(child<QToolButton>("filterButton")->parentWidget(), extra->parentWidget());
  composite.setMargins(1, 2, 3, 4);
  EXPECT_EQ(QMargins(1, 2, 3, 4), composite.layout()->contentsMargins());
}

TEST(DndTreeViewTest, AcceptsEveryDragThatEnters)
{
  // dragEnterEvent is protected in the view; the using declaration makes it public so that the
  // test can call it without a real drag.
  class ExposedView : public kelQt::DndTreeView
  {
  public:
    using kelQt::DndTreeView::dragEnterEvent;
  };
  ExposedView view;
  QMimeData data;
  data.setText("anything");
  QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The event starts out refused, so an accepted event afterwards can come from the view alone.
  event.ignore();
  view.dragEnterEvent(&event);
  EXPECT_TRUE(event.isAccepted());
  EXPECT_EQ(Qt::CopyAction, event.dropAction());
}

TEST(FilterDialogTest, ReportsClosingByTheUser)
{
  FilterDialog dialog;
  QSignalSpy closed(&dialog, &FilterDialog::closedGui);
  dialog.show();
  // close() sends the dialog a close event, as its title bar button does, and exactly one
  // closedGui must follow.
  dialog.close();
  EXPECT_EQ(1, closed.size());
  EXPECT_FALSE(dialog.isVisible());
}
