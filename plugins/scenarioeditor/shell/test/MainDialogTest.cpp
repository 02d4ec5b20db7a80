// The editor window over the host's real scenario data and signal service: its list, its tab host,
// its context menu, its refresh on announced modifications, the tabs that the dialog actions open, the
// scenario's close and the units change.

#include <algorithm>
#include <string>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include "core/time/TimeFormatter.h"
#include "core/time/VisualizationClock.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/DialogActions.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/MainDialogFactory.h"
#include "plugins/scenarioeditor/shell/ManualMergeTab.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"
#include "testing/RecordingViews.h"

namespace
{

/// A tool tab that records what the window asks of it, with the list's selection at each step.
template <typename Base>
class RecordingTab : public Base
{
public:
  // Keeps references to the list and to the steps, so both must outlive the tab's last call; only
  // the name is copied.
  RecordingTab(kelQt::EntityTreeComposite& list, std::vector<std::string>& steps, const char* name)
    : Base(nullptr), list_(list), steps_(steps), name_(name)
  {
  }

  void setTabActive(bool active) override { step_(active ? "active" : "inactive"); }
  void listenToEvents(PIApplicationEvents_t event, void*) override
  {
    // Other application events are ignored, so that a step stands for the scenario's close and
    // nothing else.
    if (event == PI_APPEVENT_CLOSEFILE)
      step_("close");
  }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override { step_("units"); }
  bool dirty() const override { return dirty_; }

  // Public so that a test can pretend there are unsaved edits, which makes the window ask before
  // it leaves the tab.
  bool dirty_ = false;

protected:
  /// The step with the selected ids, smallest first.
  void step_(const std::string& step)
  {
    // Sorted because the tests compare whole strings and should not depend on the order in which
    // the list reports its selection. With ids 4 and 2 selected, the tab "merge" records "merge
    // clearAll 2 4"; with nothing selected, just "merge clearAll".
    QList<uint64_t> ids = list_.selectedItems();
    std::sort(ids.begin(), ids.end());
    std::string selection;
    for (uint64_t id : ids)
      selection += " " + std::to_string(id);
    steps_.push_back(name_ + " " + step + selection);
  }

private:
  kelQt::EntityTreeComposite& list_;
  std::vector<std::string>& steps_;
  std::string name_;
};

class PlainTab : public RecordingTab<QtSep::TabWidget>
{
public:
  using RecordingTab::RecordingTab;
};

// Needs the manual-merge base because the window empties and fills that tab through clearAll and
// addSelectedPlatforms. Both are only recorded here, so no merge list is really kept.
class MergeTab : public RecordingTab<QtSep::ManualMergeTab>
{
public:
  using RecordingTab::RecordingTab;
  void clearAll() override { step_("clearAll"); }
  void addSelectedPlatforms() override { step_("addSelectedPlatforms"); }
};

/// Gives the one window.
class FixedFactory : public QtSep::MainDialogFactory
{
public:
  explicit FixedFactory(QtSep::MainDialog& dialog) : dialog_(dialog) {}
  QtSep::MainDialog* getMainDialog() override { return &dialog_; }

private:
  // Held by reference, so the window must live for as long as the factory is used.
  QtSep::MainDialog& dialog_;
};

/// Answers the next question box with the button.
void answerNextQuestion(QMessageBox::StandardButton button)
{
  // Has to be queued before the call that opens the box, since that call blocks until the box is
  // answered. The zero timer fires once the box runs its event loop. If another kind of window, or
  // none, is modal at that moment, nothing is clicked.
  QTimer::singleShot(0, [button] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(button)->click();
  });
}

// Gives each test a window over a host that already holds a platform and a beam on it. The member
// order matters: the host comes first, then the entities created in it, then the manager and the
// window that is built with it. Destruction runs the other way, so the window goes before the
// manager and the host.
class MainDialogTest : public ::testing::Test
{
protected:
  std::vector<uint64_t> listedIds() const
  {
    std::vector<uint64_t> ids;
    const PluginUtils::EntityTreeModel& model = *dialog->entityModel();
    // Walking the top-level rows is enough because the list is flat; with a nested tree the hosted
    // entities would be missed.
    for (int row = 0; row < model.rowCount(); ++row)
      ids.push_back(model.uniqueId(model.index(row, 0)));
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  // Gives an empty string when the id has no row, so a missing entity fails a name check instead
  // of crashing the test.
  QString listedName(uint64_t id) const
  {
    const PluginUtils::EntityTreeModel& model = *dialog->entityModel();
    for (int row = 0; row < model.rowCount(); ++row)
    {
      if (model.uniqueId(model.index(row, 0)) == id)
        return model.data(model.index(row, 0)).toString();
    }
    return QString();
  }

  ShellTest::EditorHost editor;
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  QtSep::ActionManager manager{nullptr, nullptr};
  std::unique_ptr<QtSep::MainDialog> dialog = std::make_unique<QtSep::MainDialog>(manager, nullptr);
};

TEST_F(MainDialogTest, ShowsTheScenarioAndItsEntitiesAsAFlatListBesideTheTabHost)
{
  dialog->entityModel()->forceRefresh();
  EXPECT_EQ("Scenario Editor", dialog->windowTitle());
  EXPECT_EQ("ScenarioEditorMainDialog", dialog->objectName());
  EXPECT_EQ((std::vector<uint64_t>{0, plane, radar}), listedIds());
  // Row 0 having no children shows that the beam is listed beside its platform and not beneath it.
  EXPECT_EQ(dialog->entityModel()->rowCount(dialog->entityModel()->index(0, 0)), 0) << "flat";
  ASSERT_NE(nullptr, dialog->tabHost());
  EXPECT_EQ("tabWidget", dialog->tabHost()->objectName());
  EXPECT_EQ(QAbstractItemView::ExtendedSelection, dialog->entityList()->selectionMode());
  EXPECT_FALSE(dialog->entityList()->expandsOnDoubleClick()) << "a double click centres the view";
}

TEST_F(MainDialogTest, AnAnnouncedModificationRereadsTheEntitysRow)
{
  dialog->entityModel()->forceRefresh();
  const DOVeri::PIPlatformHeader renamed("jet", 0, "aircraft");
  DOVeri::updateHeader(plane, &renamed);
  // There is no forceRefresh after the header update, so the new name can reach the row only
  // through this announcement.
  QtSep::fireChangeCallback(plane);
  EXPECT_EQ("jet", listedName(plane));
}

TEST_F(MainDialogTest, AContextMenuWithoutRecordsStaysAsItWas)
{
  dialog->entityModel()->forceRefresh();
  // While the clock runs free the editor offers nothing.
  DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_FREEWHEEL);
  QMenu menu;
  menu.addAction("own entry");
  // Emits the signal by hand in place of a right click. The window adds its entries to the menu it
  // is handed, so the result can be read from `menu` without showing it.
  emit dialog->entityList()->rightClickMenuRequested(&menu);
  EXPECT_EQ(1, menu.actions().size()) << "no separator without an entry";
}

TEST_F(MainDialogTest, TheSelectedEntitysEntriesFollowASeparatorByWeight)
{
  dialog->entityModel()->forceRefresh();
  dialog->entityList()->setSelected(plane);
  QMenu menu;
  menu.addAction("own entry");
  emit dialog->entityList()->rightClickMenuRequested(&menu);
  const QList<QAction*> entries = menu.actions();
  // The menu's own entry, one separator and four editor entries make six. Stopping here on a
  // mismatch keeps the indexing below within the list.
  ASSERT_EQ(6, entries.size());
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ("Rename...", entries[2]->text()) << "sorted by weight";
  EXPECT_EQ("Delete...", entries[3]->text());
  EXPECT_EQ("Extend Life...", entries[4]->text());
  EXPECT_EQ("Add Entity", entries[5]->text());
  ASSERT_NE(nullptr, entries[5]->menu());
  EXPECT_EQ("Platform...", entries[5]->menu()->actions().value(0)->text());
}

TEST_F(MainDialogTest, AnAddedEntityBecomesTheSelection)
{
  dialog->entityModel()->forceRefresh();
  // The signal comes from the manager, to which the window listens; the list must already have a
  // row for the beam so that it can be selected.
  emit manager.entityAdded(radar);
  EXPECT_EQ(QList<uint64_t>{radar}, dialog->entityList()->selectedItems());
  emit manager.entityAdded(0);
  // The radar staying selected shows that id 0 neither selects the scenario's row nor clears the
  // selection.
  EXPECT_EQ(QList<uint64_t>{radar}, dialog->entityList()->selectedItems()) << "id 0 is ignored";
}


/// The window with a plain tab, the manual-merge tab and the point-editor tab, in that order.
class MainDialogTabsTest : public MainDialogTest
{
protected:
  MainDialogTabsTest()
  {
    dialog->entityModel()->forceRefresh();
    // The tabs get the window's own list, so each step they record shows what was selected at that
    // very moment.
    kelQt::EntityTreeComposite& list = *dialog->entityList();
    dialog->addTab(plain = new PlainTab(list, steps, "plain"), "Plain");
    dialog->addManualMergeTab(merge = new MergeTab(list, steps, "merge"), "Manual Merge");
    dialog->addPointEditorTab(points = new PlainTab(list, steps, "points"), "Point Editor");
    // Drops whatever the tabs recorded while they were being added. Each test then starts with the
    // plain tab current and no steps.
    steps.clear();
  }

  std::vector<std::string> steps;
  PlainTab* plain = nullptr;
  MergeTab* merge = nullptr;
  PlainTab* points = nullptr;
};

TEST_F(MainDialogTabsTest, StartingAPointEditMakesThatTabCurrentAndThenSelectsTheEntities)
{
  dialog->startPointEdit({radar});
  EXPECT_EQ(points, dialog->tabHost()->currentWidget());
  // Neither step carries an id, which proves that nothing was selected yet when the tabs switched.
  // Had the selection come first, the second step would read "points active" followed by the
  // radar's id.
  EXPECT_EQ((std::vector<std::string>{"plain inactive", "points active"}), steps) << "the tab first, then the selection";
  EXPECT_EQ(QList<uint64_t>{radar}, dialog->entityList()->selectedItems());
}

TEST_F(MainDialogTabsTest, StartingAManualMergeEmptiesTheMergeListBeforeSelectingAndAddingThePlatforms)
{
  const uint64_t ship = ShellTest::platform("ship");
  // The ship was created after the fixture's refresh, so it needs a row before it can be selected.
  dialog->entityModel()->forceRefresh();
  // An earlier selection makes the order visible: the radar's id must still be in the steps up to
  // clearAll and be replaced by the two platforms in the last one.
  dialog->entityList()->setSelected(radar);
  dialog->startManualMerge({plane, ship});
  EXPECT_EQ(merge, dialog->tabHost()->currentWidget());
  const std::string selected = " " + std::to_string(plane) + " " + std::to_string(ship);
  EXPECT_EQ((std::vector<std::string>{"plain inactive " + std::to_string(radar), "merge active " + std::to_string(radar),
              "merge clearAll " + std::to_string(radar), "merge addSelectedPlatforms" + selected}),
            steps);
}

TEST_F(MainDialogTabsTest, KeepingTheCurrentTabForItsEditsStartsNothing)
{
  plain->dirty_ = true;
  // The edits on the current tab make the window ask before leaving it, so the answer has to be
  // queued before the start.
  answerNextQuestion(QMessageBox::No);
  dialog->startManualMerge({plane});
  EXPECT_EQ(plain, dialog->tabHost()->currentWidget());
  // Without even a "plain inactive", the refusal is shown to come before any switching, and the
  // merge tab is not emptied either.
  EXPECT_TRUE(steps.empty()) << ::testing::PrintToString(steps);
  EXPECT_TRUE(dialog->entityList()->selectedItems().isEmpty());

  // The plain tab is still dirty, so the question comes up again; this time Yes lets the switch
  // and the selection go through.
  answerNextQuestion(QMessageBox::Yes);
  dialog->startPointEdit({plane});
  EXPECT_EQ(points, dialog->tabHost()->currentWidget());
  EXPECT_EQ(QList<uint64_t>{plane}, dialog->entityList()->selectedItems());
}

TEST_F(MainDialogTabsTest, AtACloseTheTabsHearItWithNothingSelected)
{
  dialog->entityList()->setSelected(QList<uint64_t>{plane, radar});
  // Leaves only what the close itself causes in the list of steps.
  steps.clear();
  // A tab that follows the selection is not told of the one that goes: the Point Editor would ask then whether to
  // save its edits to an entity gone.
  QObject::connect(dialog->entityList(), &kelQt::EntityTreeComposite::itemsSelected,
    [this](const QList<uint64_t>&) { steps.push_back("selection told"); });
  // The host lets go of the scenario's entities before it announces the close.
  editor.host.store.clear();
  dialog->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
  // Two things are checked at once. No step carries an id, so the selection was already empty when
  // the tabs were told. There is no "selection told" either, so it was emptied without the signal.
  EXPECT_EQ((std::vector<std::string>{"plain close", "merge close", "points close"}), steps);
  EXPECT_TRUE(dialog->entityList()->selectedItems().isEmpty());
  EXPECT_EQ(std::vector<uint64_t>{0}, listedIds()) << "the scenario's own row alone";
}

// Uses the base fixture, whose window has no tabs at all. The starts must then return before
// selecting, not just skip the switch.
TEST_F(MainDialogTest, WithoutTheToolTabsTheStartsDoNothing)
{
  dialog->entityModel()->forceRefresh();
  dialog->startPointEdit({plane});
  dialog->startManualMerge({plane});
  EXPECT_TRUE(dialog->entityList()->selectedItems().isEmpty());
}

TEST_F(MainDialogTabsTest, TheDialogActionsEntriesOpenTheirTabsOnTheClickedEntities)
{
  FixedFactory factory(*dialog);
  // Shared with the manager, so the test keeps its own handle for calling the commands directly.
  auto dialogActions = std::make_shared<QtSep::DialogActions>(&factory);
  manager.addDialogAction(dialogActions);
  manager.setEnableDialogActions(true);
  // The host keeps the entries; the test chooses them through the action.
  manager.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {plane}, nullptr);
  // Acts on the entities remembered from the menu request above, as a click on the host's entry
  // would.
  dialogActions->onCmdPointEdit(nullptr, nullptr);
  EXPECT_EQ(points, dialog->tabHost()->currentWidget());
  EXPECT_EQ(QList<uint64_t>{plane}, dialog->entityList()->selectedItems());

  const uint64_t ship = ShellTest::platform("ship");
  dialog->entityModel()->forceRefresh();
  // Clicked as ship, then plane; the step expected below lists the plane first only because the
  // recording tab sorts the ids.
  manager.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, {ship, plane}, nullptr);
  steps.clear();
  dialogActions->onCmdManualMerge(nullptr, nullptr);
  EXPECT_EQ(merge, dialog->tabHost()->currentWidget());
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ("merge addSelectedPlatforms " + std::to_string(plane) + " " + std::to_string(ship), steps.back());
  // The entities are used once.
  steps.clear();
  // The merge used up the remembered entities, and both commands draw on the same ones, so a point
  // edit without a new menu request does nothing.
  dialogActions->onCmdPointEdit(nullptr, nullptr);
  EXPECT_TRUE(steps.empty());
  // Frees the functors made for the host-menu entries, which the fixture does not do by itself.
  XPI::cleanUpPlugin();
}

/// The units change with the clock and views that the centre entry reads.
class MainDialogUnitsTest : public MainDialogTabsTest
{
protected:
  MainDialogUnitsTest()
  {
    // The host gets a bare pointer to a member of this fixture, which the destructor has to take
    // back.
    editor.host.scenario.visual = &visualClock;
    editor.host.host.context->setPiOrvane(views);
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(100.0);
    DOVeri::clockSetVisualTime(5.0);
  }

  // This body runs before the fixture's members are destroyed and while the base's host still
  // exists, so the host is never left pointing at a clock that is gone.
  ~MainDialogUnitsTest() override { editor.host.scenario.visual = nullptr; }

  /// The text of the list's centre entry for the platform, which becomes active at 10 s.
  std::string centerEntryText() const
  {
    kelQt::EntityTreeComposite& list = *dialog->entityList();
    // The platform is selected before the menu is requested, because the entry's text depends on
    // the selection. Callers should note that this selection stays in place afterwards.
    list.setSelected(plane);
    QMenu menu;
    emit list.rightClickMenuRequested(&menu);
    // The entry is looked up among the list's own actions and by its beginning only, since the
    // rest of the text carries the time under test. An empty string means that there was no such
    // entry.
    for (QAction* action : list.findChildren<QAction*>())
      if (action->text().startsWith("Center On Selection"))
        return action->text().toStdString();
    return {};
  }

  kelCore::VisualizationClock visualClock{*editor.host.scenario.clock()};
  // Must come before `views`, which is built with it.
  PIServerTest::OperationLog log;
  std::shared_ptr<PluginHostTest::RecordingViews> views = std::make_shared<PluginHostTest::RecordingViews>(log);
};

TEST_F(MainDialogUnitsTest, AUnitsChangeReachesEveryTabAndTheCentreEntrysTimeFormat)
{
  const std::string ordinal = centerEntryText();
  EXPECT_NE(std::string::npos, ordinal.find("(Time ")) << ordinal;
  // Rules out the seconds form, so that the later change to "10.0" is a real change and not the
  // format the window started with.
  EXPECT_EQ(std::string::npos, ordinal.find("(Time 10.000)")) << "ordinal by default: " << ordinal;
  PURegistry::saveReg(QtSep::TIME_FORMAT_KEY, static_cast<int>(kelCore::TIMEFORMAT_SECONDS));
  PURegistry::saveReg(QtSep::TIME_PRECISION_KEY, 1);
  // The window keeps the format it has read; writing new values to the registry does not touch the
  // entry until applyUnitsChange is called.
  EXPECT_EQ(ordinal, centerEntryText()) << "nothing changes before the units change";

  steps.clear();
  dialog->applyUnitsChange();
  // The plane is selected here because centerEntryText left it so, which is why each units step
  // ends with its id.
  const std::string selected = " " + std::to_string(plane);
  EXPECT_EQ((std::vector<std::string>{"plain units" + selected, "merge units" + selected, "points units" + selected}),
            steps) << "in tab order";
  // The platform's 10 seconds shown with the stored precision of one digit.
  EXPECT_EQ("Center On Selection (Time 10.0)", centerEntryText());

  // A window built later takes the stored format from the start; a precision beyond the digits a time has is
  // read as the most there are.
  PURegistry::saveReg(QtSep::TIME_PRECISION_KEY, 1000);
  // The new window is built before the old one is destroyed, so both exist for a moment over the
  // same manager. The fixture's tab pointers were added to the old window and must not be used
  // from here on.
  dialog = std::make_unique<QtSep::MainDialog>(manager, nullptr);
  dialog->entityModel()->forceRefresh();
  // The stored 1000 is cut to MAX_PRECISION, so the text has exactly that many zeros after the
  // point. No applyUnitsChange was called, so the format was read while the window was being
  // built.
  EXPECT_EQ("Center On Selection (Time 10." + std::string(QtSep::MAX_PRECISION, '0') + ")", centerEntryText());
}

}
