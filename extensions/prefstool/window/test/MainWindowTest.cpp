// The preferences window: the edit state chosen by the record button and the
// Entity/Filter tab, the tabs shown and enabled for the selection or the
// filter's types, instant edits with undo, the rules page and the memento,
// rules loaded back into the controls, the entity list's menu, the data
// browser's link, the preferred manual edits and the help.

#include <fstream>
#include <sys/stat.h>
#include <memory>
#include <sstream>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QLabel>
#include <QTreeView>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QTest>
#include <gtest/gtest.h>
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/WhatWasClicked.h"
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/tabs/PreferencesTab.h"
#include "extensions/prefstool/window/MainWindow.h"
#include "extensions/prefstool/window/RulesEditor.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorAdapter.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "plugins/common/fenceselect/test/FenceSelectFixture.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/ManualUrls.h"
#include "testing/MessageBoxAnswers.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScratchHome.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/KvsTreePropertyBrowser.h"

namespace
{

using Orvane::PrefsTool::MainWindow;

/// The host window with settings, a memory store, a viewer and a mouse dispatcher.
class PrefsHostWindow : public extensionTest::HostWindow
{
public:
  // The getters are const but hand out non-const pointers, as the interface they override asks
  // for. That is why the members behind them are mutable; the viewer needs no such mark, because
  // its getter only reads the pointer.
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }
  kelUtil::MouseDispatcher* mouseDispatcher() const override { return &dispatcher_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  osg::ref_ptr<kelVis::Viewer> viewer_ = new kelVis::Viewer;
  mutable kelUtil::MouseDispatcher dispatcher_;
};

/// The data browser's named service as the window sees it: every call kept.
class RecordingBrowser : public PluginClient::Interfaces::EntityGuiInterface
{
public:
  // Requests to open the browser and mere selection changes go to separate lists, so a test can
  // tell a button click, which must land in `shown`, from a change in the entity list, which must
  // land in `selected`.
  void showGuiAndSelect(const std::vector<DOVeri::UniqueID_t>& ids) override { shown.push_back(ids); }
  void selectIds(const std::vector<DOVeri::UniqueID_t>& ids) override { selected.push_back(ids); }
  void setTreeView(bool treeView) override { treeViews.push_back(treeView); }
  std::vector<std::vector<DOVeri::UniqueID_t>> shown;
  std::vector<std::vector<DOVeri::UniqueID_t>> selected;
  std::vector<bool> treeViews;
};

/// A pop-up listener of the host that keeps the clicks it is asked about and adds one entry.
class RecordingMenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  // Returns null, so this listener names no click of its own. The clicks it records arrive through
  // addToMenu and were described by someone else.
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    clicks.push_back(clicked);
    // The action is a child of the top-level menu, so it goes away with that menu and the listener
    // keeps no pointer to it.
    menu.insertMenuAction(nullptr, 0, new QAction("Host Entry", menu.topLevelMenu()));
  }
  std::vector<Lintra::Extensions::WhatWasClicked> clicks;
};

// Builds a complete window over an in-memory store with one platform, "Ship 1", and one beam,
// "Radar", hosted by it. The name expressions in the rule texts rely on these two names. The tests
// drive the window through its child widgets, found by object name, and read the results from the
// store, the rules manager or the recording helpers.
class MainWindowTest : public ::testing::Test
{
protected:
  // Order matters here: the preference descriptions, the group manager and the dictionary come
  // first, then the rules manager, the data API and the plug-in server are put into the services,
  // and the window is built last because it receives nothing but those services. A step moved
  // below the window's construction would be missing while its constructor runs.
  void SetUp() override
  {
    store().update(0.0);
    Orvane::Dictionary::FieldGuiUtils::buildAllPrefs();
    Orvane::Dictionary::FieldGroupManager::create();
    Orvane::Dictionary::FieldDictionary::create(&store());
    rules_ = std::make_shared<Orvane::PrefRules::PrefRulesManager>(store());
    services_.installPrefRulesManager(rules_);
    auto data = std::make_shared<PIServer::DoVeriImpl>(store());
    data->setScenario(&scenario_);
    api_->setDoVeri(data);
    services_.setPluginApi(api_);
    services_.setPluginServer(&server_);
    // The entities exist before the window does, so it meets a filled store. The platform must
    // come first, since its id is passed as the beam's host.
    platform = addEntity(kelData::PLATFORM, "Ship 1");
    beam = addEntity(kelData::BEAM, "Radar", platform);
    window_ = std::make_unique<MainWindow>(services_);
    // The stack is handed over after construction. Tests that build a second window do not repeat
    // this call, so such a window has no stack from the fixture.
    window_->setUndoStack(&undoStack);
  }

  // Undoes SetUp in reverse: the window goes while the dictionary and the group manager still
  // exist, then these two are destroyed so that the next test can create them afresh.
  void TearDown() override
  {
    // Needed although window_ would be destroyed with the fixture anyway, because that happens
    // only after TearDown, when the dictionary is already gone. A test that has closed its window
    // itself is fine, as resetting an empty pointer does nothing.
    window_.reset();
    Orvane::Dictionary::FieldDictionary::destroy();
    Orvane::Dictionary::FieldGroupManager::destroy();
  }

  kelData::MemoryDataStore& store() const { return host_.store_; }

  // Adds one entity with its name and returns its id. Only BEAM is told apart: any other type
  // yields a platform, and `host` is then ignored. Creation, host id and name share one
  // transaction object with a single commit at the end.
  kelData::ObjectId addEntity(kelData::ObjectType type, const std::string& name, kelData::ObjectId host = 0)
  {
    kelData::DataStore::Transaction txn;
    kelData::ObjectId id = 0;
    if (type == kelData::BEAM)
    {
      kelData::BeamProperties* properties = store().addBeam(&txn);
      // The host id is set before the commit, so the beam is not committed without its platform.
      properties->set_hostid(host);
      id = properties->id();
    }
    else
      id = store().addPlatform(&txn)->id();
    store().mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  // Finds a descendant of the window by type and object name. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value. A wrong name is therefore reported
  // but null is still returned, and a caller that dereferences it crashes right after the message
  // naming the widget.
  template <class Widget>
  Widget* child(const char* name) const
  {
    Widget* widget = window_->findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  // Looked up anew on each call, so it follows window_ when a test replaces the window.
  QTabWidget* prefsTabs() const { return child<QTabWidget>("prefsTabWidget"); }

  /// The titles of the shown preference tabs, each with "-" in front when disabled.
  QStringList shownTabs() const
  {
    QStringList titles;
    QTabWidget* tabs = prefsTabs();
    // The titles keep the order of the tabs. If, for example, the second of three tabs were
    // disabled, the result would be "Viewing", "-Label", "Local Grid", so one list comparison
    // checks presence, order and state together.
    for (int index = 0; index < tabs->count(); ++index)
      titles.append((tabs->isTabEnabled(index) ? "" : "-") + tabs->tabText(index));
    return titles;
  }

  /// Selects the entities in the entity list and lets the deferred handling run.
  void select(const QList<uint64_t>& ids)
  {
    kelQt::EntityTreeComposite* composite = child<kelQt::EntityTreeComposite>("entityTreeComposite");
    // Clearing first makes the given ids replace the old selection. For an empty list this is the
    // whole job, and setSelected is not called.
    composite->clearSelection();
    if (!ids.isEmpty())
      composite->setSelected(ids);
    // Without this the checks that follow could still see the tabs of the previous selection.
    QApplication::processEvents();
  }

  /// Whether the field's row shows on the shown tab of the title.
  bool fieldVisible(const QString& tabTitle, const std::string& field) const
  {
    // The lookup is by tab title, but visibility is then asked of the browser of each shown tab,
    // and one that shows the property is enough. A field that is not found fails the EXPECT and
    // counts as hidden, so a check for a hidden field cannot pass silently on a misspelt name.
    QtVariantProperty* found = property(tabTitle, field);
    EXPECT_NE(nullptr, found) << field;
    for (const Orvane::PrefsTool::PreferencesTab* tab : shownTrees())
      if (found && tab->browser()->isPropertyVisible(found))
        return true;
    return false;
  }

  /// The trees of the shown tabs.
  std::vector<Orvane::PrefsTool::PreferencesTab*> shownTrees() const
  {
    std::vector<Orvane::PrefsTool::PreferencesTab*> trees;
    QTabWidget* tabs = prefsTabs();
    // Each page widget carries its PreferencesTab in the dynamic property "tab" as a void pointer.
    // The cast back is unchecked, so the pointer stored there has to be exactly a PreferencesTab*;
    // a page without the property would give null.
    for (int index = 0; index < tabs->count(); ++index)
      trees.push_back(static_cast<Orvane::PrefsTool::PreferencesTab*>(tabs->widget(index)->property("tab").value<void*>()));
    return trees;
  }

  /// The property of the field on the shown tab of the title.
  QtVariantProperty* property(const QString& tabTitle, const std::string& field) const
  {
    // Finds the field by the label the user sees: the dictionary turns the field's name into its
    // friendly name, which is compared with the properties one level below the groups. The first
    // match wins. The result is null when no tab has the title, no property has the label, or the
    // match is not a variant property.
    QTabWidget* tabs = prefsTabs();
    for (int index = 0; index < tabs->count(); ++index)
    {
      if (tabs->tabText(index) != tabTitle)
        continue;
      auto* tab = static_cast<Orvane::PrefsTool::PreferencesTab*>(tabs->widget(index)->property("tab").value<void*>());
      // A name such as "trackPrefs.lineWidth" never appears in the tree itself, hence the way
      // through the dictionary. The field must be known there, because the entry is dereferenced
      // at once.
      const QString label = QString::fromStdString(
        Orvane::Dictionary::FieldDictionary::instance()->field(field)->friendlyName());
      for (QtProperty* group : tab->browser()->properties())
        for (QtProperty* candidate : group->subProperties())
          if (candidate->propertyName() == label)
            return dynamic_cast<QtVariantProperty*>(candidate);
    }
    return nullptr;
  }

  /// Writes the text to a file of the scratch folder; its path.
  QString writeFile(const std::string& name, const std::string& text) const
  {
    const std::string path = scratch_.path() + "/" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete when the path is returned. Binary mode keeps the bytes as given, which
    // matters for the text that is deliberately no preference file.
    std::ofstream(path, std::ios::binary) << text;
    return QString::fromStdString(path);
  }

  /// A rule line that sets the track width of every platform.
  static std::string widthRule(const std::string& width)
  {
    // The trailing newline lets rules be joined: widthRule("3") + widthRule("5") is two lines. The
    // "Version 4" header is not included; setRules adds it, while texts passed to writeFile must
    // bring their own.
    return "ruleName=TracksWidth ruleValue=\"" + width + "\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\"\n";
  }

  /// The values of the current rules, comments left out.
  std::vector<std::string> ruleValues() const
  {
    std::vector<kelData::PrefRule*> rules;
    rules_->listRules(&rules);
    std::vector<std::string> values;
    // Comments are rules of the same list and are recognised by their class. The static_cast below
    // relies on the remaining entries being PrefRules::PrefRule objects.
    for (const kelData::PrefRule* rule : rules)
      if (!dynamic_cast<const Orvane::PrefRules::CommentRule*>(rule))
        values.push_back(static_cast<const Orvane::PrefRules::PrefRule*>(rule)->valueToString());
    return values;
  }

  /// Drops files on the window; whether the drag was accepted.
  bool drop(const QStringList& paths)
  {
    // Plays a drag the way Qt delivers it, the enter event first and the drop only if that was
    // accepted. Both events merely point to `data`, which therefore has to live until the second
    // one is handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
      urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // A refused drag ends here, so the window never receives a drop it has turned down.
    if (!enter.isAccepted())
      return false;
    QDropEvent dropped(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the window has handled the drop, including any question it
    // asks. A test must therefore set its message box answers before calling this helper.
    QApplication::sendEvent(window_.get(), &dropped);
    return true;
  }

  // Reads the width from the store, not from the controls. An entity without platform preferences
  // gives -1.0, which none of the expected widths equals.
  double trackWidth(kelData::ObjectId id) const
  {
    kelData::DataStore::Transaction txn;
    const kelData::PlatformPrefs* prefs = store().platformPrefs(id, &txn);
    return prefs ? prefs->trackprefs().linewidth() : -1.0;
  }

  /// Replaces the rules with those of the rule-file text.
  void setRules(const std::string& text)
  {
    std::istringstream in("Version 4\n" + text);
    // A failing ASSERT leaves only this helper, not the calling test. A test that indexes into the
    // rules should therefore check their number first.
    ASSERT_EQ(0, rules_->deserializeRules(in));
  }

  /// The current rules in order, comments included.
  std::vector<const Orvane::PrefRules::PrefRule*> currentRules() const
  {
    // The pointers are borrowed from the rules manager and nothing here deletes them. Order and
    // comments are kept, so an index is the rule's line in the text given to setRules, counted
    // from 0.
    std::vector<kelData::PrefRule*> rules;
    rules_->listRules(&rules);
    std::vector<const Orvane::PrefRules::PrefRule*> result;
    for (const kelData::PrefRule* rule : rules)
      result.push_back(static_cast<const Orvane::PrefRules::PrefRule*>(rule));
    return result;
  }

  /// The value shown for the field on the current preference tab; invalid when the tab lacks it.
  QVariant shownValue(const std::string& field) const
  {
    // Goes by the title of the current tab, so the result also depends on which tab the window has
    // brought to the front. An invalid QVariant converts to 0, which differs from the values the
    // tests expect.
    QtVariantProperty* found = property(prefsTabs()->tabText(prefsTabs()->currentIndex()), field);
    return found ? found->value() : QVariant();
  }

  // Members are built in the order of declaration and destroyed in reverse, so the order from here
  // to window_ is part of the set-up. The scratch folder comes first and outlasts everything that
  // may have files in it.
  kelTest::ScratchDirectory scratch_;
  kelQtTest::ScopedFileDialogs fileDialogs_;
  PrefsHostWindow host_;
  // Takes the store from host_, which must therefore be declared above. Its `mode` tells whether a
  // scenario is active: tests set 0 for none.
  PIServerTest::FakeScenario scenario_{host_.store_};
  std::shared_ptr<PIServer::PluginApiContext> api_ = std::make_shared<PIServer::PluginApiContext>(nullptr);
  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home_;
  // Before the services, which point at its named services.
  PIServer::PluginServerQt server_{ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0,
    nullptr};
  // Holds the address of host_ and is given the server in SetUp, so it is declared after both and
  // destroyed before them.
  Orvane::Gui::ExtensionServices services_{&host_, false};
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules_;
  kelData::ObjectId platform = 0;
  kelData::ObjectId beam = 0;
  // Declared before window_, which is given its address, so the stack is still there while the
  // window is destroyed.
  QUndoStack undoStack;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, EntityStatesShowTheTabsOfTheSelection)
{
  const QString platformTab = QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::PLATFORM));
  const QString beamTab = QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::BEAM));
  EXPECT_FALSE(prefsTabs()->isEnabled());
  EXPECT_EQ((QStringList{"Viewing", "Label", "Local Grid"}), shownTabs());
  // One selected type adds that type's tab to the three common ones. Two types leave only the
  // common tabs, still enabled. The empty selection comes last, after enabled rows, so it shows
  // that the tabs are disabled again and not just that they start that way.
  const struct
  {
    QList<uint64_t> ids;
    bool enabled;
    QStringList tabs;
  } cases[] = {
    {{platform}, true, {"Viewing", "Label", "Local Grid", platformTab}},
    {{beam}, true, {"Viewing", "Label", "Local Grid", beamTab}},
    {{platform, beam}, true, {"Viewing", "Label", "Local Grid"}},
    {{}, false, {"Viewing", "Label", "Local Grid"}},
  };
  for (const auto& row : cases)
  {
    select(row.ids);
    EXPECT_EQ(row.enabled, prefsTabs()->isEnabled()) << row.ids.size();
    EXPECT_EQ(row.tabs, shownTabs());
  }
}

TEST_F(MainWindowTest, RecordButtonAndListTabChooseTheEditState)
{
  QToolButton* record = child<QToolButton>("recordButton");
  QTabWidget* listTabs = child<QTabWidget>("entityFilterTabWidget");
  QLabel* recording = child<QLabel>("recordingLabel");
  // A child of a hidden window reports itself as invisible, so without this the label's checks for
  // true could not pass.
  window_->show();
  EXPECT_FALSE(recording->isVisible());
  select({platform});
  const QString platformTab = QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::PLATFORM));
  // The two fields swap places with the edit state: "gogFile" shows while entities are edited
  // directly, "addGog" while recording. Checking both before and after the switch shows that each
  // really changes.
  EXPECT_FALSE(fieldVisible(platformTab, "addGog"));
  EXPECT_TRUE(fieldVisible(platformTab, "gogFile"));

  record->setChecked(true);
  EXPECT_TRUE(recording->isVisible());
  EXPECT_TRUE(fieldVisible(platformTab, "addGog"));
  EXPECT_FALSE(fieldVisible(platformTab, "gogFile"));
  listTabs->setCurrentIndex(MainWindow::FILTER_TAB);
  // In the filter state the tabs of all types stay in place and are disabled rather than removed.
  // That is why the enabled titles are picked out below instead of counting tabs.
  EXPECT_EQ(9, prefsTabs()->count());
  EXPECT_TRUE(prefsTabs()->isEnabled());
  child<kelQt::EntityTypeFilterWidget>("entityTypeFilterWidget")->setSelections(kelData::BEAM);
  const QString beamTab = QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::BEAM));
  QStringList enabled;
  for (const QString& title : shownTabs())
    if (!title.startsWith('-'))
      enabled.append(title);
  EXPECT_EQ((QStringList{"Viewing", "Label", "Local Grid", beamTab}), enabled);

  // A selection change in a filter state changes nothing on the tabs.
  const QStringList before = shownTabs();
  select({platform, beam});
  EXPECT_EQ(before, shownTabs());

  // The pane's types reach the entity list through the shared filter settings.
  child<kelQt::EntityTypeFilterWidget>("entityTypeFilterWidget")->setSelections(kelData::ALL);
  record->setChecked(false);
  EXPECT_FALSE(recording->isVisible());
  listTabs->setCurrentIndex(MainWindow::ENTITY_TAB);
  select({platform});
  // The three common tabs and the platform's own.
  EXPECT_EQ(4, prefsTabs()->count());
}

TEST_F(MainWindowTest, AnInstantEditSetsTheEntityAndUndoRestoresIt)
{
  select({platform});
  const QString platformTab = QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::PLATFORM));
  QtVariantProperty* width = property(platformTab, "trackPrefs.lineWidth");
  ASSERT_NE(nullptr, width);
  // Opens a new transaction for each reading, so each call returns the store's present value
  // rather than one kept from before the edit.
  const auto lineWidth = [this] {
    kelData::DataStore::Transaction txn;
    return store().platformPrefs(platform, &txn)->trackprefs().linewidth();
  };
  const double before = lineWidth();
  // Setting the property stands for the user's edit. Adding 3.0 to the current width guarantees a
  // real change whatever the default is.
  width->setValue(before + 3.0);
  EXPECT_EQ(before + 3.0, lineWidth());
  ASSERT_EQ(1, undoStack.count());
  EXPECT_TRUE(child<QToolButton>("undoButton")->isEnabled());
  undoStack.undo();
  EXPECT_EQ(before, lineWidth());
  // The undo has to reach the control as well as the store, or the tab would go on showing the
  // undone width.
  EXPECT_EQ(before, width->value().toDouble());
}

// Goes through the four combinations of record button and list tab. With the rules page open,
// applying stays possible only when not recording and on the entity tab; with the page closed it
// is possible in each combination.
TEST_F(MainWindowTest, TheRulesPageDisablesApplyingWhileRecording)
{
  QToolButton* rulesButton = child<QToolButton>("prefRulesButton");
  QToolButton* apply = child<QToolButton>("applyCurrentValueButton");
  QStackedWidget* pages = child<QStackedWidget>("stackedWidget");
  const struct
  {
    bool record;
    int listTab;
    bool enabledWithRules;
  } cases[] = {{false, 0, true}, {false, 1, false}, {true, 0, false}, {true, 1, false}};
  for (const auto& row : cases)
  {
    child<QToolButton>("recordButton")->setChecked(row.record);
    child<QTabWidget>("entityFilterTabWidget")->setCurrentIndex(row.listTab);
    rulesButton->setChecked(true);
    EXPECT_EQ(1, pages->currentIndex());
    EXPECT_EQ(row.enabledWithRules, apply->isEnabled()) << row.record << row.listTab;
    // Closing the page must enable the button again in every row, so a state left over from the
    // rules page would show here.
    rulesButton->setChecked(false);
    EXPECT_EQ(0, pages->currentIndex());
    EXPECT_TRUE(apply->isEnabled());
  }
}

TEST_F(MainWindowTest, AMementoRestoresTheWindowOnANewOne)
{
  child<QToolButton>("recordButton")->setChecked(true);
  child<QTabWidget>("entityFilterTabWidget")->setCurrentIndex(MainWindow::FILTER_TAB);
  // Index 4 exists only because the filter state shows nine tabs. A new window with nothing
  // selected has three, so restoring must bring back the edit state before the tab; QTabWidget
  // ignores an index it does not have.
  prefsTabs()->setCurrentIndex(4);
  window_->setPrefRulesMode(true);
  // The test owns the memento. It is used after the window that made it is gone, so it must hold
  // values and not refer to that window.
  const std::unique_ptr<Orvane::PrefsTool::GuiMemento> memento(window_->saveState());

  // The new window is built before the assignment destroys the old one, so for a moment both
  // exist.
  window_ = std::make_unique<MainWindow>(services_);
  window_->restoreState(*memento);
  EXPECT_TRUE(child<QToolButton>("recordButton")->isChecked());
  EXPECT_EQ(MainWindow::FILTER_TAB, child<QTabWidget>("entityFilterTabWidget")->currentIndex());
  EXPECT_EQ(4, prefsTabs()->currentIndex());
  EXPECT_TRUE(child<QToolButton>("prefRulesButton")->isChecked());
  EXPECT_EQ(1, child<QStackedWidget>("stackedWidget")->currentIndex());

  // A memento of another kind changes nothing.
  window_->restoreState(Orvane::PrefsTool::GuiMemento());
  EXPECT_TRUE(child<QToolButton>("recordButton")->isChecked());
}

TEST_F(MainWindowTest, ClientModeShowsWhileTheRulesAreSwitchedOff)
{
  window_->show();
  QLabel* clientMode = child<QLabel>("clientModeLabel");
  EXPECT_FALSE(clientMode->isVisible());
  // The label does not follow the manager by itself. It changes only when the "Remote
  // Control/Process Rules" signal arrives, and the signal with another name in between must leave
  // it alone.
  rules_->setRulesEnabled(false);
  emit services_.extensionSignals()->signalFired("Some Other Signal", QVariant());
  EXPECT_FALSE(clientMode->isVisible());
  // The signal carries no value here and the label still appears, so the state is read from the
  // rules manager and not from the signal's argument.
  emit services_.extensionSignals()->signalFired("Remote Control/Process Rules", QVariant());
  EXPECT_TRUE(clientMode->isVisible());
  rules_->setRulesEnabled(true);
  emit services_.extensionSignals()->signalFired("Remote Control/Process Rules", QVariant(true));
  EXPECT_FALSE(clientMode->isVisible());
}

TEST_F(MainWindowTest, FenceSelectionFollowsTheButtonAndTheExclusiveMouseMode)
{
  kelVis::View& view = *host_.viewer_->getMainView();
  // Building the window has already put exactly one fence handler on the main view. The ASSERT
  // protects the front() call below.
  ASSERT_EQ(1u, fenceSelectTest::fenceHandlers(view).size());
  Orvane::PrefsTool::FenceSelectEventHandler* handler = fenceSelectTest::fenceHandlers(view).front();
  QToolButton* button = child<QToolButton>("fenceSelectButton");

  button->click();
  EXPECT_TRUE(button->isChecked());
  EXPECT_TRUE(handler->isEnabled());
  EXPECT_NE(nullptr, host_.dispatcher_.activeExclusiveManipulator());
  button->click();
  EXPECT_FALSE(handler->isEnabled());
  EXPECT_EQ(nullptr, host_.dispatcher_.activeExclusiveManipulator());

  // Another exclusive mouse mode takes over.
  button->click();
  // The new manipulator displaces the window's own without a click on the button. The window has
  // to notice this and release both the handler and the button, or the button would claim a mode
  // that is no longer active.
  host_.dispatcher_.activateExclusive(std::make_shared<kelUtil::MouseManipulatorAdapter>());
  EXPECT_FALSE(handler->isEnabled());
  EXPECT_FALSE(button->isChecked());

  // A fenced platform is selected in the entity list.
  emit handler->selectedIds({platform});
  EXPECT_EQ(QList<uint64_t>{platform}, window_->selectedEntities());
}

TEST_F(MainWindowTest, ClosingTheWindowTakesItsFenceHandlerAway)
{
  kelVis::View& view = *host_.viewer_->getMainView();
  // The first window is closed with the fence mode still on, so closing must also give up the
  // exclusive mouse mode. The second pass closes a window whose button was never pressed.
  child<QToolButton>("fenceSelectButton")->click();
  for (int opening = 0; opening < 2; ++opening)
  {
    // Closed explicitly before the next window is built. A plain assignment would add the new
    // handler before the old one goes, and the view could not be seen empty in between.
    window_.reset();
    EXPECT_TRUE(fenceSelectTest::fenceHandlers(view).empty()) << opening;
    EXPECT_EQ(nullptr, host_.dispatcher_.activeExclusiveManipulator()) << opening;
    window_ = std::make_unique<MainWindow>(services_);
    EXPECT_EQ(1u, fenceSelectTest::fenceHandlers(view).size()) << opening;
  }
}

TEST_F(MainWindowTest, SavedPreferencesOpenBackAndAFailedSaveIsReported)
{
  auto& dialogs = *fileDialogs_.dialogs;
  const std::string saved = scratch_.path() + "/watch.sprf";
  {
    kelData::DataStore::Transaction txn;
    store().mutable_platformPrefs(platform, &txn)->mutable_trackprefs()->set_linewidth(7.0);
    txn.commit();
  }
  // An empty command makes the stack dirty, since a new stack counts as clean. Without it the
  // check after the save would hold even if saving never marked the stack.
  undoStack.push(new QUndoCommand("edit"));
  dialogs.answer = QStringList{QString::fromStdString(saved)};
  child<QToolButton>("saveButton")->click();
  ASSERT_EQ(1u, dialogs.requests.size());
  EXPECT_EQ("Save Preferences", dialogs.requests.back().caption);
  EXPECT_TRUE(undoStack.isClean());
  std::ifstream file(saved, std::ios::binary);
  EXPECT_TRUE(file.good());

  {
    kelData::DataStore::Transaction txn;
    // Moves the store away from the saved 7.0, so the width can only return to 7.0 by way of the
    // file.
    store().mutable_platformPrefs(platform, &txn)->mutable_trackprefs()->set_linewidth(2.0);
    txn.commit();
  }
  undoStack.push(new QUndoCommand("edit"));
  // The dialog's answer is still the path used for saving, so this opens the file just written.
  window_->findChild<QToolButton*>("openButton")->defaultAction()->trigger();
  EXPECT_EQ("Load Preferences", dialogs.requests.back().caption);
  EXPECT_EQ(7.0, trackWidth(platform));
  EXPECT_EQ(0, undoStack.count()) << "a successful load clears the undo stack";

  // A folder that does not exist: the box and the error stream name the file; the stack stays dirty.
  const QString missing = QString::fromStdString(scratch_.path() + "/missing/watch.sprf");
  undoStack.push(new QUndoCommand("edit"));
  kelTest::NotifyCapture notes;
  // Keeps the text of each message box and answers it, so the test does not stop at a modal box.
  kelQtTest::MessageBoxAnswers answers;
  dialogs.answer = QStringList{missing};
  child<QToolButton>("saveButton")->click();
  EXPECT_FALSE(undoStack.isClean());
  const QString noFolder = "Could not write " + missing + ": No such file or directory";
  EXPECT_EQ(QStringList{"Unable to save file: Unable to write to file:\n" + missing + "\n\nFile not saved.\n\n" + noFolder},
    answers.boxes);
  EXPECT_EQ(noFolder.toStdString(), notes.text()) << "one console line names the file and the cause";

  // Opening bytes that are no preference file changes nothing and says so.
  answers.boxes.clear();
  const QString garbage = writeFile("garbage.sprf", "not a message \x01\x02\xff");
  dialogs.answer = QStringList{garbage};
  window_->findChild<QToolButton*>("openButton")->defaultAction()->trigger();
  // A failed load must leave everything as it was: the width is still 7.0 and the command pushed
  // before the failed save is still on the stack, whereas a successful load would have cleared it.
  EXPECT_EQ(7.0, trackWidth(platform));
  EXPECT_EQ(1, undoStack.count());
  EXPECT_EQ(QStringList{"Unable to load file: Unable to load preferences from file:\n" + garbage + "\n\n" + garbage +
                        ": not a preference file"},
    answers.boxes);
}

TEST_F(MainWindowTest, OpenTellsRuleFilesFromPreferenceFilesBySuffixAndScenario)
{
  auto& dialogs = *fileDialogs_.dialogs;
  // Both rules set the same field for the same platforms, so the 3 is overridden by the 5 and only
  // the latter survives loading. The second file has rules as its content but the suffix of a
  // preference file.
  const QString rules = writeFile("width.RUL", "Version 4\n" + widthRule("3") + widthRule("5"));
  const QString rulesAsPrefs = writeFile("width.sprf", "Version 4\n" + widthRule("4"));
  undoStack.push(new QUndoCommand("edit"));

  // With a scenario, a suffix in capitals still names a rule file; the later rule compresses the earlier away.
  dialogs.answer = QStringList{rules};
  window_->findChild<QToolButton*>("openButton")->defaultAction()->trigger();
  EXPECT_EQ(std::vector<std::string>{"5"}, ruleValues());
  EXPECT_EQ(0, undoStack.count());
  EXPECT_EQ(5.0, trackWidth(platform));

  // Without a scenario every file is a rule file, and saving writes rules.
  scenario_.mode = 0;
  dialogs.answer = QStringList{rulesAsPrefs};
  window_->findChild<QToolButton*>("openButton")->defaultAction()->trigger();
  EXPECT_EQ("Load Preference Rules", dialogs.requests.back().caption);
  EXPECT_EQ("ORVANE Pref Rule Files (*.rul);;All Files (*)", dialogs.requests.back().filter);
  EXPECT_EQ(std::vector<std::string>{"4"}, ruleValues());

  const std::string written = scratch_.path() + "/saved.sprf";
  dialogs.answer = QStringList{QString::fromStdString(written)};
  undoStack.push(new QUndoCommand("edit"));
  child<QToolButton>("saveButton")->click();
  EXPECT_EQ("Save Preference Rules", dialogs.requests.back().caption);
  EXPECT_TRUE(undoStack.isClean());
  std::ifstream in(written);
  std::stringstream text;
  text << in.rdbuf();
  // The saved file also ends in .sprf, so its text is searched to show that rules were written and
  // not preferences.
  EXPECT_NE(std::string::npos, text.str().find("ruleValue=\"4\"")) << text.str();
  kelData::DataStore::Transaction txn;
  // Saving rules also records the path in the scenario's properties, which is what the next test
  // relies on.
  EXPECT_EQ(written, store().scenarioProperties(&txn)->rulefile());
}

TEST_F(MainWindowTest, AFailedRuleSaveKeepsTheScenariosRuleFile)
{
  scenario_.mode = 0;
  const QString rules = writeFile("width.rul", "Version 4\n" + widthRule("3"));
  fileDialogs_.dialogs->answer = QStringList{rules};
  // This load makes width.rul the scenario's rule file. The failed save must not replace that
  // entry with a path at which no file exists.
  window_->findChild<QToolButton*>("openButton")->defaultAction()->trigger();
  undoStack.push(new QUndoCommand("edit"));
  kelQtTest::MessageBoxAnswers answers;
  const QString missing = QString::fromStdString(scratch_.path() + "/missing/width.rul");
  fileDialogs_.dialogs->answer = QStringList{missing};
  child<QToolButton>("saveButton")->click();
  EXPECT_FALSE(undoStack.isClean());
  EXPECT_EQ(QStringList{"Unable to save file: Unable to write to file:\n" + missing + "\n\nFile not saved.\n\nCould not write " +
                        missing + ": No such file or directory"},
    answers.boxes);
  kelData::DataStore::Transaction txn;
  EXPECT_EQ(rules.toStdString(), store().scenarioProperties(&txn)->rulefile());
}

TEST_F(MainWindowTest, DroppedRuleFilesAppendOrOverwriteAsAnswered)
{
  const QString three = writeFile("three.rul", "Version 4\n" + widthRule("3"));
  const QString five = writeFile("five.rul", "Version 4\n" + widthRule("5"));
  const QString other = writeFile("other.sprf", "Version 4\n" + widthRule("9"));
  EXPECT_FALSE(drop({other})) << "a drag without a rule file is refused";

  // No rules yet: loaded without a question; the other file is left out.
  kelQtTest::MessageBoxAnswers answers;
  undoStack.push(new QUndoCommand("edit"));
  // The preference file in the same drag is skipped without a message. Had it been loaded as well,
  // its value 9 would appear among the rules.
  ASSERT_TRUE(drop({other, three}));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_EQ(std::vector<std::string>{"3"}, ruleValues());
  EXPECT_EQ(0, undoStack.count());

  // Each row starts from the rules the row before it left, so the order matters: {3} becomes {3,
  // 5} by appending, {5} by overwriting, and stays {5} on Cancel. Appending keeps the overridden
  // 3. The last column shows that only Cancel leaves the undo stack alone.
  const struct
  {
    const char* click;
    std::vector<std::string> rules;
    int undoSteps;
  } answersGiven[] = {
    {"Append", {"3", "5"}, 0},
    {"Overwrite", {"5"}, 0},
    {"Cancel", {"5"}, 1},
  };
  for (const auto& given : answersGiven)
  {
    answers.boxes.clear();
    answers.clicks = QStringList{given.click};
    undoStack.push(new QUndoCommand("edit"));
    ASSERT_TRUE(drop({five}));
    EXPECT_EQ(QStringList{"Loading Preference Rules: Append or overwrite preference rules?"}, answers.boxes);
    EXPECT_EQ(given.rules, ruleValues()) << given.click;
    EXPECT_EQ(given.undoSteps, undoStack.count()) << given.click;
    // Removes the command that Cancel leaves behind, so each row counts from an empty stack.
    undoStack.clear();
  }
}

TEST_F(MainWindowTest, ADoubleClickedRuleLoadsItsFiltersAndValuesInRecordMode)
{
  setRules("# a comment\n"
           "ruleName=TracksWidth ruleValue=\"5\"  nameExpression=\"Ship.*\"  entityType=P  categoryFilters=\"\"\n"
           "ruleName=DataLimitPointsSecondsPref ruleValue=\"dataLimitPoints:10 dataLimitTime:60 \"  "
           "nameExpression=\"Radar\"  entityType=B  categoryFilters=\"\"\n");
  const std::vector<const Orvane::PrefRules::PrefRule*> rules = currentRules();
  // Guards the indexes used below: 0 is the comment, 1 the track width rule and 2 the data limit
  // rule, whose one value sets two fields.
  ASSERT_EQ(3u, rules.size());
  auto* editor = child<Orvane::PrefsTool::RulesEditor>("rulesEditor");
  QToolButton* record = child<QToolButton>("recordButton");
  QToolButton* rulesButton = child<QToolButton>("prefRulesButton");
  QTabWidget* listTabs = child<QTabWidget>("entityFilterTabWidget");
  auto* types = child<kelQt::EntityTypeFilterWidget>("entityTypeFilterWidget");
  auto* nameFilter = child<QLineEdit>("nameFilter");
  // The rules page is opened first so that leaving it can be observed when a rule is loaded.
  rulesButton->setChecked(true);

  // A comment line changes nothing.
  emit editor->ruleDoubleClicked(*rules[0]);
  EXPECT_FALSE(record->isChecked());
  EXPECT_TRUE(rulesButton->isChecked());
  EXPECT_EQ(MainWindow::ENTITY_TAB, listTabs->currentIndex());

  emit editor->ruleDoubleClicked(*rules[1]);
  EXPECT_TRUE(record->isChecked());
  EXPECT_FALSE(rulesButton->isChecked());
  EXPECT_EQ(MainWindow::FILTER_TAB, listTabs->currentIndex());
  EXPECT_EQ(unsigned(kelData::PLATFORM), types->getSelections());
  EXPECT_EQ("Ship.*", nameFilter->text());
  EXPECT_EQ(QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::PLATFORM)),
    prefsTabs()->tabText(prefsTabs()->currentIndex()));
  EXPECT_EQ(5.0, shownValue("trackPrefs.lineWidth").toDouble());

  // Every component's value is offered; the filters are the last component's.
  emit editor->ruleDoubleClicked(*rules[2]);
  // The window is already in the recording filter state with the previous rule's settings, so this
  // also shows that a second rule replaces the types and the name instead of adding to them.
  EXPECT_EQ(unsigned(kelData::BEAM), types->getSelections());
  EXPECT_EQ("Radar", nameFilter->text());
  EXPECT_EQ(60, shownValue("dataLimitTime").toInt());
  EXPECT_EQ(10, shownValue("dataLimitPoints").toInt());
  // The name field's clear button fades in; its animation deletes itself only once it has run.
  QTest::qWait(500);
}

TEST_F(MainWindowTest, TheEntityListsMenuOffersTheMatchingRulesAndTheHostsEntries)
{
  host_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  const auto listener = std::make_shared<RecordingMenuListener>();
  services_.addDefinePopupListener(listener, 100);
  // One rule is for any platform, the other only for beams named "Radar". With the platform
  // selected exactly one of the two matches, so the filtered list differs from the full one.
  setRules(widthRule("3") +
           "ruleName=TracksWidth ruleValue=\"4\"  nameExpression=\"Radar\"  entityType=B  categoryFilters=\"\"\n");
  auto* composite = child<kelQt::EntityTreeComposite>("entityTreeComposite");
  QToolButton* rulesButton = child<QToolButton>("prefRulesButton");

  // Nothing selected: the list's own menu only, and no rules pane from the matching rules.
  select({});
  QMenu empty;
  emit composite->rightClickMenuRequested(&empty);
  EXPECT_TRUE(empty.actions().isEmpty());
  EXPECT_TRUE(listener->clicks.empty());
  // Calls the slot by name through Qt's meta-object system. The ASSERT fails if no slot of that
  // name exists, so renaming it does not go unnoticed.
  ASSERT_TRUE(QMetaObject::invokeMethod(window_.get(), "showMatchingPrefRules_"));
  EXPECT_FALSE(rulesButton->isChecked());

  select({platform});
  QMenu menu;
  menu.addAction("List Entry");
  emit composite->rightClickMenuRequested(&menu);
  QStringList texts;
  for (const QAction* action : menu.actions())
    texts << (action->isSeparator() ? "|" : action->text());
  EXPECT_EQ((QStringList{"List Entry", "|", "Show Matching Rules", "Host Entry"}), texts);
  ASSERT_EQ(1u, listener->clicks.size());
  // The expected click is built by the same function the host side offers for entities, so the
  // test does not repeat how the ids are packed into the properties.
  EXPECT_EQ(Lintra::Extensions::guiEntitiesClicked({platform}).properties, listener->clicks.front().properties);
  EXPECT_EQ("GUI Entities", listener->clicks.front().type);

  // Index 2 is "Show Matching Rules", after the list's own entry and the separator, as the
  // comparison above has established.
  menu.actions()[2]->trigger();
  EXPECT_TRUE(rulesButton->isChecked());
  EXPECT_EQ(1, child<QTreeView>("ruleTree")->model()->rowCount()) << "the platform's rule only";
  rulesButton->setChecked(false);
  // Leaving the rules page lifts the narrowing to the matching rules, so both rules are listed
  // again.
  EXPECT_EQ(2, child<QTreeView>("ruleTree")->model()->rowCount());
}

TEST_F(MainWindowTest, TheDataBrowserFollowsOnceItsServiceIsThere)
{
  QToolButton* button = child<QToolButton>("dataBrowserButton");
  // Without the service the button keeps the form's state and does nothing.
  EXPECT_TRUE(button->isEnabled());
  select({platform});
  button->click();

  // Local to the test, while the window belongs to the fixture and lives longer. The service must
  // therefore be unregistered before the test ends, or the window could call an object that no
  // longer exists.
  RecordingBrowser browser;
  ZADezuri::BasicService service(PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, &browser);
  ASSERT_EQ(0, server_.serviceManager().registerService(&service));
  EXPECT_TRUE(button->isEnabled());
  button->click();
  // Exactly one call: the click made before the service was registered is neither kept nor
  // delivered later.
  EXPECT_EQ((std::vector<std::vector<uint64_t>>{{platform}}), browser.shown);

  select({platform, beam});
  // A change of selection goes to the browser through selectIds and does not open it; `shown`
  // still has its single entry further down.
  EXPECT_EQ((std::vector<std::vector<uint64_t>>{{platform, beam}}), browser.selected);
  emit child<kelQt::EntityTreeComposite>("entityTreeComposite")->treeViewChanged(false);
  EXPECT_EQ(std::vector<bool>{false}, browser.treeViews);

  server_.serviceManager().unregisterService(&service);
  // Once the service has gone, the button is disabled, unlike at the start, when the service had
  // not yet appeared and the button was left enabled.
  EXPECT_FALSE(button->isEnabled());
  button->click();
  EXPECT_EQ(1u, browser.shown.size());

  // A window built while the service is there connects at once; a closed one is no longer called.
  server_.serviceManager().registerService(&service);
  window_ = std::make_unique<MainWindow>(services_);
  EXPECT_TRUE(child<QToolButton>("dataBrowserButton")->isEnabled());
  // The window is closed before the service is unregistered, so the notice of its removal comes
  // when the window no longer exists and must not reach it.
  window_.reset();
  server_.serviceManager().unregisterService(&service);
}

TEST_F(MainWindowTest, PreferManualEditsSwitchesTheRulesEnforcement)
{
  QToolButton* button = child<QToolButton>("preferManualEditsButton");
  EXPECT_TRUE(button->isChecked()) << "on by default";
  EXPECT_TRUE(rules_->enforcer().isEnabled());
  const std::deque<int> tagStack{1, 2};
  // Registers one enforced value for the platform under this tag stack, so that switching the
  // button off has something to drop.
  rules_->enforcer().addEnforcement(platform, tagStack);

  button->click();
  EXPECT_FALSE(rules_->enforcer().isEnabled());
  EXPECT_FALSE(host_.settings_.value("PrefsTool/PreferManualPrefEdits").toBool());
  // Switched on again directly before the query, so the answer tells whether the value was dropped
  // and not merely that enforcement is off.
  rules_->enforcer().setEnabled(true);
  EXPECT_FALSE(rules_->enforcer().isEnforced(platform, tagStack)) << "switching off drops the enforced values";

  // A new window takes the stored choice.
  window_ = std::make_unique<MainWindow>(services_);
  EXPECT_FALSE(child<QToolButton>("preferManualEditsButton")->isChecked());
  // The enforcer was left on a few lines above, so it can be off here only because the new window
  // applied the stored setting.
  EXPECT_FALSE(rules_->enforcer().isEnabled());
}

TEST_F(MainWindowTest, HelpOpensTheManualOrReportsThatItCannot)
{
  {
    // Lives in its own block so that its capture of the manual's addresses ends before the test
    // installs a handler of its own for the same scheme.
    kelQtTest::ManualUrls manual;
    child<QToolButton>("helpButton")->click();
    EXPECT_EQ(QStringList{"manual:///?nameddest=app:PrefsTool"}, manual.urls);
  }
  // A handler that cannot take the address: the opener reports failure.
  QObject refusing;
  // The object has no such slot, so Qt cannot deliver the address and opening it fails. This
  // brings about the error without depending on the machine's PDF viewer.
  QDesktopServices::setUrlHandler("manual", &refusing, "noSuchSlot");
  kelTest::NotifyCapture notes;
  child<QToolButton>("helpButton")->click();
  // The handler is registered for the whole process and points to a local object, so it is removed
  // before that object goes and before another test opens the manual.
  QDesktopServices::unsetUrlHandler("manual");
  EXPECT_NE(std::string::npos,
    notes.text().find("Unable to open PDF help documentation.  Internal error with URL registration."));
}

TEST_F(MainWindowTest, TheNameExpressionHelpIsOneDialogShownAgain)
{
  QToolButton* help = child<QToolButton>("nameFilterHelpButton");
  // Two clicks in a row must share one dialog, as the count below shows.
  help->click();
  help->click();
  const QList<QDialog*> dialogs = window_->findChildren<QDialog*>();
  ASSERT_EQ(1, dialogs.size());
  EXPECT_EQ("Regular Expression Help", dialogs.front()->windowTitle());
  EXPECT_TRUE(dialogs.front()->isVisible());
  // Closing only hides the dialog. The same pointer is used after the next click, so a dialog that
  // deleted itself on closing would break both this check and the count.
  dialogs.front()->close();
  help->click();
  EXPECT_TRUE(dialogs.front()->isVisible());
  EXPECT_EQ(1, window_->findChildren<QDialog*>().size());
}

TEST_F(MainWindowTest, SavesIntoAFolderThatTakesNoFileNameTheFileAndTheReasonInTheirBoxes)
{
  // Root may write despite the folder's mode, so the save would succeed and there would be no
  // failure to test.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  const std::string closed = scratch_.path() + "/closed";
  // Mode 0555 allows listing and entering the folder but not creating files in it.
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  // With a scenario a preference file is saved, without one the rules.
  for (const char* name : {"np.sprf", "np.rul"})
  {
    SCOPED_TRACE(name);
    // "np.sprf" does not contain "rul", so find gives npos and the mode is 1, with a scenario;
    // "np.rul" gives 0, without one.
    scenario_.mode = std::string(name).find("rul") == std::string::npos ? 1 : 0;
    const QString file = QString::fromStdString(closed + "/" + name);
    // Created anew in each pass, like the box answers, so the text compared below belongs to this
    // file alone.
    kelTest::NotifyCapture notes;
    kelQtTest::MessageBoxAnswers answers;
    fileDialogs_.dialogs->answer = QStringList{file};
    child<QToolButton>("saveButton")->click();
    const QString reason = "Could not write " + file + ": Permission denied";
    EXPECT_EQ(QStringList{"Unable to save file: Unable to write to file:\n" + file + "\n\nFile not saved.\n\n" + reason},
      answers.boxes);
    EXPECT_EQ(reason.toStdString(), notes.text());
  }
  ::chmod(closed.c_str(), 0755);
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheOldFile)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  // Enough platforms that the file does not fit in the room left.
  for (int index = 0; index < 600; ++index)
    addEntity(kelData::PLATFORM, "Platform with a long name, number " + std::to_string(index));
  std::ostringstream message;
  // Writes the preferences to memory first, only to learn how large the file will be.
  ASSERT_EQ(0, Orvane::PrefsTool::PrefsSerialization().savePrefs(store(), message));
  // Makes sure the file really exceeds the room that will be left. Otherwise the save could
  // succeed and the checks below would fail for a reason that has nothing to do with the window.
  ASSERT_GT(message.str().size(), kelTest::FullFileSystem::tooLarge().size());
  // Written before the disk is filled, since afterwards there may be no room for it.
  const std::string old = disk.write("watch.sprf", "the old file");
  disk.fill();

  kelQtTest::MessageBoxAnswers answers;
  fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(old)};
  undoStack.push(new QUndoCommand("edit"));
  child<QToolButton>("saveButton")->click();
  EXPECT_EQ(1, answers.boxes.size());
  EXPECT_FALSE(undoStack.isClean());
  // The old content survives, so a save must not empty or overwrite the existing file before the
  // new text has been written in full.
  EXPECT_EQ("the old file", kelTest::readFile(old));
  EXPECT_EQ((QStringList{"watch.sprf"}), QDir(QString::fromStdString(disk.path())).entryList(QDir::Files))
    << "no part-written file is left behind";
}

TEST_F(MainWindowTest, TheEntityListKeepsItsTreeChoiceInTheToolsSettings)
{
  // Both values are set and read back, because the setting's default could agree with one of them
  // and hide a choice that was never stored.
  window_->setTreeView(true);
  EXPECT_TRUE(host_.settings_.value("Prefs Tool/Private/Entity Tree/Show Tree View").toBool());
  window_->setTreeView(false);
  EXPECT_FALSE(host_.settings_.value("Prefs Tool/Private/Entity Tree/Show Tree View").toBool());
}

}
