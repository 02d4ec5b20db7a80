#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/DataBrowser.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorAdapter.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "plugins/common/fenceselect/test/FenceSelectFixture.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/ExtensionHost.h"
#include "testing/ScratchHome.h"

namespace
{

using Orvane::DataBrowser::DataBrowser;
using Orvane::Dictionary::FieldDictionary;

/// The host window with settings, a clock, a real memory store, a viewer and a mouse dispatcher.
class ViewerHostWindow : public extensionTest::HostWindow
{
public:
  // The accessors are const but hand out pointers to non-const objects, which is why the members
  // they point at are mutable.
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelCore::Clock* clock() const override { return &clock_; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }
  kelUtil::MouseDispatcher* mouseDispatcher() const override { return &dispatcher_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  mutable kelCore::ClockImpl clock_;
  // The viewer is reference counted. ref_ptr::get() gives a non-const pointer even from a const
  // host, so this member needs no mutable.
  osg::ref_ptr<kelVis::Viewer> viewer_ = new kelVis::Viewer;
  mutable kelUtil::MouseDispatcher dispatcher_;
};

/// The preferences tool's service as the window sees it: it records every selection.
class RecordingPrefsTool : public PluginClient::Interfaces::EntityGuiInterface
{
public:
  // Showing and plain selecting go to separate lists, so a test can tell a press of the
  // preferences button from a selection that was merely passed on.
  void showGuiAndSelect(const std::vector<DOVeri::UniqueID_t>& ids) override { shown.push_back(ids); }
  void selectIds(const std::vector<DOVeri::UniqueID_t>& ids) override { selected.push_back(ids); }
  void setTreeView(bool) override {}
  std::vector<std::vector<DOVeri::UniqueID_t>> shown;
  std::vector<std::vector<DOVeri::UniqueID_t>> selected;
};

/// A signal payload of another type than the modified entities.
class OtherPayload : public PluginClient::Interfaces::SignalData
{
public:
  // The class shares the base SignalData with the real payload, so a receiver can tell the two
  // apart by dynamic type but not by the pointer it is given.
  std::vector<uint64_t> notIds{1, 2, 3};
};

/// A popup-menu listener that keeps every click it is asked to add entries for, and adds one entry.
class RecordingMenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  // Returning null means this listener identifies no click in a view; the tests use it just for
  // adding entries.
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    // The click is copied because the reference belongs to the caller, while the test reads it
    // after the call has returned.
    clicks.push_back(clicked);
    // The menu is the action's parent and deletes it, so the listener keeps no pointer to the
    // entry.
    menu.insertMenuAction(nullptr, 0, new QAction(QStringLiteral("Listener Entry"), menu.topLevelMenu()));
  }
  std::vector<Lintra::Extensions::WhatWasClicked> clicks;
};

/// The data browser window over a store of eleven platforms, a beam on the first and a data table
/// of the first, with the preferences tool's service registered.
class DataBrowserTest : public ::testing::Test
{
protected:
  // The store's content, the dictionary and the registered service are in place before the window
  // is built, so the window finds them from its first moment. Tests that replace the window rely
  // on the same set-up still standing.
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    for (int index = 0; index < 11; ++index)
      platforms_.push_back(host_.store_.addPlatform(&txn)->id());
    kelData::BeamProperties* beam = host_.store_.addBeam(&txn);
    // The beam hangs on platform 0, so selecting both gives a mixed selection of two types within
    // one host.
    beam->set_hostid(platforms_.front());
    beam_ = beam->id();
    txn.commit();
    // Naming comes after the commit because setName opens and commits a transaction of its own for
    // each platform.
    for (size_t index = 0; index < platforms_.size(); ++index)
      setName(platforms_[index], "Platform " + std::to_string(index));
    kelData::DataTable* table = nullptr;
    ASSERT_TRUE(host_.store_.dataTableManager().addTable(platforms_.front(), "Engine", &table).isSuccess());
    // The dictionary is created and destroyed through static calls, so it outlives no test: this
    // call is paired with the destroy in TearDown.
    FieldDictionary::create(&host_.store_);
    services_.setPluginServer(&server_);
    ASSERT_EQ(0, server_.serviceManager().registerService(&prefsToolService_));
    browser_ = std::make_unique<DataBrowser>(&services_);
    tabs_ = browser_->findChild<QTabWidget*>("DataTabWidget");
  }

  // The window goes first, while the service, the dictionary, the server and the store it may
  // still use in its destructor are alive. A test that has already reset browser_ makes the first
  // step a harmless no-op.
  void TearDown() override
  {
    browser_.reset();
    server_.serviceManager().unregisterService(&prefsToolService_);
    FieldDictionary::destroy();
  }

  void setName(uint64_t id, const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    // The name is set through the transaction and takes effect with the commit, so the helper
    // returns with the store already changed.
    host_.store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  /// Selects the entities and lets the window apply the change.
  void select(const QList<uint64_t>& ids)
  {
    // The call by itself leaves the change waiting; the next line runs the pending work. A test
    // that needs the state in between calls selectEntities directly.
    browser_->selectEntities(ids);
    QCoreApplication::processEvents();
  }

  QStringList tabTitles() const
  {
    QStringList titles;
    for (int index = 0; index < tabs_->count(); ++index)
      titles << tabs_->tabText(index);
    return titles;
  }

  // Gives null when the window has no tool button of that object name. The tests dereference the
  // result at once, so a renamed button stops the test there.
  QToolButton* button(const char* name) const { return browser_->findChild<QToolButton*>(name); }

  /// The preferences table of the platform tab.
  const QAbstractItemModel& platformPreferences() const
  {
    // The platform's page is looked up by its object name, and each step is dereferenced
    // unchecked, so the page must exist before this is called.
    return *browser_->findChild<Orvane::DataBrowser::EntityDataGui*>("Platform")->preferencesTree()->model();
  }

  /// Whether a cell of the table's first row shows the text.
  static bool firstRowShows(const QAbstractItemModel& model, const QString& text)
  {
    // The scan covers the columns of row 0, so the caller must make sure that the entity it looks
    // for is in the first row. It compares whole texts: "Renamed 1" does not match "Renamed 11".
    for (int column = 0; column < model.columnCount(); ++column)
    {
      if (model.index(0, column).data().toString() == text)
        return true;
    }
    return false;
  }

  // Declared first and so destroyed last: services_ holds the host's address, and the window reads
  // the store, clock and settings through it.
  ViewerHostWindow host_;
  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home_;
  PIServer::PluginServerQt server_{ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0,
    nullptr};
  Orvane::Gui::ExtensionServices services_{&host_, false};
  RecordingPrefsTool prefsTool_;
  // Holds the address of prefsTool_, which is therefore declared before it.
  ZADezuri::BasicService prefsToolService_{PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, &prefsTool_};
  std::vector<uint64_t> platforms_;
  uint64_t beam_ = 0;
  // Held by pointer so that a test can close the window early or build a second one over the same
  // host and settings.
  std::unique_ptr<DataBrowser> browser_;
  // Belongs to the window in browser_ and dies with it. After a test resets browser_, this pointer
  // must not be used, even if a new window has been made.
  QTabWidget* tabs_ = nullptr;
};

TEST_F(DataBrowserTest, TheTabsFollowTheSelection)
{
  EXPECT_EQ(0, tabs_->count());
  struct Case
  {
    QList<uint64_t> ids;
    QStringList titles;
  };
  // One entity gets the tab of its type and the data table. A second platform costs the data
  // table, and a second type costs the type's own tab too, leaving the two shared ones. The empty
  // list comes last to show that tabs that were open are removed again.
  const Case cases[] = {
    {{platforms_[0]}, {"Platform Data", "Category Data", "Generic Data", "Data Table"}},
    {{platforms_[0], platforms_[1]}, {"Platform Data", "Category Data", "Generic Data"}},
    {{platforms_[0], beam_}, {"Category Data", "Generic Data"}},
    {{beam_}, {"Beam Data", "Category Data", "Generic Data", "Data Table"}},
    {{}, {}},
  };
  for (const Case& c : cases)
  {
    select(c.ids);
    EXPECT_EQ(c.titles, tabTitles()) << c.ids.size() << " ids";
  }
}

TEST_F(DataBrowserTest, ASharedTabStaysCurrentAndTheOwnTabGivesWayToTheFirst)
{
  select({platforms_[0]});
  // Index 2 is "Generic Data" for a platform and for a beam alike, so the tab survives the change
  // of type. It is checked by title, since the title is what has to stay.
  browser_->setCurrentTab(2);
  select({beam_});
  EXPECT_EQ("Generic Data", tabs_->tabText(tabs_->currentIndex()));
  // Index 0 is now "Beam Data", which a platform does not have, so the selection that follows
  // removes the current tab.
  browser_->setCurrentTab(0);
  select({platforms_[1]});
  EXPECT_EQ(0, tabs_->currentIndex());
  // The data table is left out for two entities; the first tab becomes current.
  browser_->setCurrentTab(3);
  // Platform 1 alone had four tabs with the data table at index 3; two platforms leave indexes 0
  // to 2.
  select({platforms_[1], platforms_[2]});
  EXPECT_EQ(0, tabs_->currentIndex());
  // Indexes outside the tabs change nothing.
  browser_->setCurrentTab(tabs_->count());
  // The tab count is one past the last index and -1 lies just before the first, so both edges of
  // the range are tried.
  browser_->setCurrentTab(-1);
  EXPECT_EQ(0, tabs_->currentIndex());
}

TEST_F(DataBrowserTest, AQueuedSelectionIsAppliedBeforeTheTabIsChosen)
{
  // No events are processed between the two calls. The window still has no tabs when
  // setCurrentTab(3) is called, so index 3 can be reached just if that call applies the waiting
  // selection first.
  browser_->selectEntities({platforms_[0]});
  browser_->setCurrentTab(3);
  EXPECT_EQ("Data Table", tabs_->tabText(tabs_->currentIndex()));
}

TEST_F(DataBrowserTest, ABurstOfSelectionsIsAppliedOnceWithTheLastList)
{
  // The signals are emitted on the list itself, which is the path a user's clicks take, instead of
  // going through selectEntities.
  auto* entityList = browser_->findChild<kelQt::EntityTreeComposite*>("entityTreeComposite");
  emit entityList->itemsSelected({platforms_[0]});
  emit entityList->itemsSelected({platforms_[1], platforms_[2]});
  emit entityList->itemsSelected({beam_});
  // Nothing may reach the preferences tool while the signals are still arriving; the work is left
  // to the event loop.
  EXPECT_TRUE(prefsTool_.selected.empty());
  QCoreApplication::processEvents();
  // Three signals end in one call, and that call carries the last list: the beam, not the
  // platforms of the first two.
  ASSERT_EQ(1u, prefsTool_.selected.size());
  EXPECT_EQ(std::vector<DOVeri::UniqueID_t>{beam_}, prefsTool_.selected.front());
  EXPECT_EQ("Beam Data", tabs_->tabText(0));
}

TEST_F(DataBrowserTest, TheSectionSwitchesAreKeptPerType)
{
  select({platforms_[0]});
  // Unchecking the button writes the switch at once under a key that contains the type's name,
  // here "Platform".
  button("toggleProperties")->setChecked(false);
  EXPECT_EQ(QVariant(false), host_.settings_.value("Data Browser/Show Platform Properties"));
  select({beam_});
  // The beam has its own key, so the same button changes back to checked when the type changes.
  EXPECT_TRUE(button("toggleProperties")->isChecked());
  select({platforms_[1]});
  EXPECT_FALSE(button("toggleProperties")->isChecked());
  // The window is never shown in this test, so isVisible() would be false whatever the switch
  // says. isHidden() reports whether the box itself was explicitly hidden.
  EXPECT_TRUE(browser_->findChild<QWidget*>("Platform")->findChild<QWidget*>("propsGroupBox")->isHidden());

  // A mixed selection writes no switch.
  select({platforms_[0], beam_});
  // The button changes, but a platform and a beam together have no single type to store it under,
  // so both keys keep the value true.
  button("toggleCommands")->setChecked(false);
  EXPECT_EQ(QVariant(true), host_.settings_.value("Data Browser/Show Platform Commands"));
  EXPECT_EQ(QVariant(true), host_.settings_.value("Data Browser/Show Beam Commands"));
}

TEST_F(DataBrowserTest, TheTimerRefreshesOnlyWithinTheMultiSelectLimit)
{
  struct Case
  {
    size_t selected;
    bool refreshed;
  };
  // Ten entities are refreshed and eleven are not, which pins the limit from both sides. Eleven is
  // also the number of platforms the fixture makes.
  for (const Case& c : {Case{11, false}, Case{10, true}})
  {
    select(QList<uint64_t>(platforms_.begin(), platforms_.begin() + c.selected));
    // Selecting fills the table whatever the count, so even the eleven rows are there; the limit
    // concerns the later refresh alone.
    ASSERT_EQ(static_cast<int>(c.selected), platformPreferences().rowCount());
    // The count makes the name differ in each pass. The second selection copies "Renamed 11" into
    // the row, so finding "Renamed 10" afterwards proves a refresh by the slot.
    const std::string name = "Renamed " + std::to_string(c.selected);
    setName(platforms_[0], name);
    // The slot is called by name through Qt's meta-object system, which gives false if no such
    // slot exists. Window and test share a thread, so it has run when the call returns and no
    // timer has to be waited for.
    ASSERT_TRUE(QMetaObject::invokeMethod(browser_.get(), "updateTab_"));
    // The preferences rows are copies made at the last refresh.
    EXPECT_EQ(c.refreshed, firstRowShows(platformPreferences(), QString::fromStdString(name))) << c.selected;
  }
}

TEST_F(DataBrowserTest, ATimeRequestMovesAnEditableClockToTheStoredTime)
{
  const int year = host_.store_.referenceYear();
  // The clock gets a range of 0 to 100 s and starts at 50 s, a value that neither request below
  // asks for, so both a move and a missing move can be seen.
  host_.clock_.setStartTime(kelCore::TimeStamp(year, kelCore::Seconds(0.0)));
  host_.clock_.setEndTime(kelCore::TimeStamp(year, kelCore::Seconds(100.0)));
  host_.clock_.setTime(kelCore::TimeStamp(year, kelCore::Seconds(50.0)));
  ASSERT_TRUE(host_.clock_.isUserEditable());
  // A negative time is no request: the clock stays at 50 s. Zero, tried next, is a real time and
  // moves the clock to its start.
  ASSERT_TRUE(QMetaObject::invokeMethod(browser_.get(), "setScenarioTime_", Q_ARG(double, -1.0)));
  EXPECT_EQ(kelCore::TimeStamp(year, kelCore::Seconds(50.0)), host_.clock_.currentTime());
  ASSERT_TRUE(QMetaObject::invokeMethod(browser_.get(), "setScenarioTime_", Q_ARG(double, 0.0)));
  EXPECT_EQ(kelCore::TimeStamp(year, kelCore::Seconds(0.0)), host_.clock_.currentTime());
}

TEST_F(DataBrowserTest, ModifiedEntitiesAreShownAndOtherPayloadsAreIgnored)
{
  select({platforms_[0]});
  Orvane::Extensions::ExtensionSignals* extensionSignals = services_.extensionSignals();
  OtherPayload other;
  // Three signals that must have no effect: the right name with a payload of another type, the
  // right name with null, and another name with a valid payload.
  emit extensionSignals->pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &other);
  emit extensionSignals->pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, nullptr);
  PluginClient::Interfaces::ModifiedEntities modified({beam_});
  emit extensionSignals->pluginSignalFired("another signal", &modified);
  QCoreApplication::processEvents();
  // Checked after the event loop has run, so a change that was merely queued would show up here.
  EXPECT_EQ("Platform Data", tabs_->tabText(0));

  emit extensionSignals->pluginSignalFired(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &modified);
  QCoreApplication::processEvents();
  EXPECT_EQ("Beam Data", tabs_->tabText(0));
  // Showing the modified beam leaves the entity list alone: it still reports the platform as
  // selected.
  EXPECT_EQ(QList<uint64_t>{platforms_[0]}, browser_->selectedEntities());
}

TEST_F(DataBrowserTest, EveryButtonShowsItsImage)
{
  // A pixmap is asked for because an icon made from a missing image file is not null in itself; it
  // just fails to give a picture.
  for (const char* name : {"toggleEntityList", "unitsButton", "toggleProperties", "togglePrefs", "toggleCurrentState",
         "toggleData", "toggleCommands", "prefsToolButton", "fenceSelectButton", "helpButton"})
    EXPECT_FALSE(button(name)->icon().pixmap(24, 24).isNull()) << name;
  EXPECT_FALSE(browser_->windowIcon().pixmap(24, 24).isNull());
}

TEST_F(DataBrowserTest, TheEntityListsMenuGetsTheHostsEntriesForTheSelection)
{
  // The host needs a popup manipulator before a listener is added, since that is where the host's
  // menu entries come from in this test.
  host_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  const auto listener = std::make_shared<RecordingMenuListener>();
  services_.addDefinePopupListener(listener, 100);
  auto* entityList = browser_->findChild<kelQt::EntityTreeComposite*>("entityTreeComposite");

  // Without a selection the list's menu stays as the list built it.
  QMenu empty;
  // The signal is delivered directly, so the menu is complete when emit returns and no events need
  // processing.
  emit entityList->rightClickMenuRequested(&empty);
  EXPECT_TRUE(listener->clicks.empty());
  EXPECT_TRUE(empty.actions().isEmpty());

  select({platforms_[2], beam_});
  QMenu menu;
  menu.addAction(QStringLiteral("List Entry"));
  emit entityList->rightClickMenuRequested(&menu);
  ASSERT_EQ(1u, listener->clicks.size());
  const Lintra::Extensions::WhatWasClicked& clicked = listener->clicks.front();
  EXPECT_EQ("GUI Entities", clicked.type);
  ASSERT_EQ(QStringList{"EntityList"}, clicked.properties.keys());
  QVariantList expected;
  // The expected ids are read from the list itself, so the test demands the list's own order and
  // not the order passed to select.
  for (const uint64_t id : entityList->selectedItems())
    expected.append(QVariant(static_cast<qlonglong>(id)));
  // Guards the comparison below, which two empty lists would also pass.
  EXPECT_EQ(2, expected.size());
  const QVariantList ids = clicked.properties.value("EntityList").toList();
  EXPECT_EQ(expected, ids);
  // QVariant can convert between number types when it compares, so equal values do not prove the
  // stored type. Listeners read signed 64-bit numbers, hence the separate check.
  for (const QVariant& id : ids)
    EXPECT_EQ(QMetaType::LongLong, static_cast<QMetaType::Type>(id.type()));
  // The host's entries come after the list's own.
  ASSERT_EQ(2, menu.actions().size());
  EXPECT_EQ("List Entry", menu.actions()[0]->text());
  EXPECT_EQ("Listener Entry", menu.actions()[1]->text());
}

TEST_F(DataBrowserTest, TheFirstOpeningShowsTheFormAtItsSizeAndLaterOnesTheSavedGeometry)
{
  browser_->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(browser_->isFloating());
  // This is the size of the form inside the dock window. The check after the reopening is on the
  // dock window itself, whose size is what resize sets.
  EXPECT_EQ(QSize(701, 479), browser_->widget()->size());

  // The closing window saves its geometry, which the next one takes.
  browser_->resize(760, 540);
  QCoreApplication::processEvents();
  // The first window must be gone before the second is built, because the geometry is saved on
  // closing and read on opening.
  browser_.reset();
  browser_ = std::make_unique<DataBrowser>(&services_);
  browser_->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(QSize(760, 540), browser_->size());
}

TEST_F(DataBrowserTest, ThePrefsToolButtonFollowsItsService)
{
  // The window is not shown, so the button's own hidden flag is checked and not its visibility.
  EXPECT_FALSE(button("prefsToolButton")->isHidden());
  select({platforms_[0], platforms_[1]});
  button("prefsToolButton")->click();
  // The button goes through showGuiAndSelect, which records in shown. The selection made before it
  // is recorded in the other list and does not count here.
  ASSERT_EQ(1u, prefsTool_.shown.size());
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{platforms_[0], platforms_[1]}), prefsTool_.shown.front());
  // The button must disappear with the service at once: no events are processed before the next
  // check.
  server_.serviceManager().unregisterService(&prefsToolService_);
  EXPECT_TRUE(button("prefsToolButton")->isHidden());
}

TEST_F(DataBrowserTest, FenceSelectionSelectsThePlatformsInsideTheBox)
{
  // The globe's middle seen from 20 000 km in a view of 200 by 100 pixels.
  kelVis::View& view = *host_.viewer_->getMainView();
  osg::Camera* camera = view.getCamera();
  camera->setViewport(0, 0, 200, 100);
  // The aspect ratio of 2 matches the 200 by 100 viewport, and the near and far planes enclose the
  // globe's surface about 13 600 km away.
  camera->setProjectionMatrixAsPerspective(20.0, 2.0, 1.0e5, 1.0e8);
  camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  kelVis::ScenarioManager* scenario = host_.viewer_->getSceneManager()->getScenario();
  scenario->bind(&host_.store_);
  kelVisTest::StoreBuilder build(host_.store_);
  // At this distance a pixel covers roughly 48 km. Platform 0 is at the middle, platform 1 about
  // one pixel from it on each axis, and platform 2, 15 degrees away, about 34 pixels off. The box
  // reaches 20 pixels from the middle, so it takes the first two.
  build.addPlatformUpdate(platforms_[0], 0.0, 0.0, 0.0, 0.0);
  build.addPlatformUpdate(platforms_[1], 0.0, 0.5, 0.5, 0.0);
  build.addPlatformUpdate(platforms_[2], 0.0, 15.0, 0.0, 0.0);
  // The store is moved to time 0 before the scenario is updated, because the scenario draws the
  // positions the store holds at that moment.
  host_.store_.update(0.0);
  scenario->update();

  // The window installed this handler in the view. The reference taken next stays valid until the
  // window is closed near the end of the test.
  ASSERT_EQ(1u, fenceSelectTest::fenceHandlers(view).size());
  Orvane::PrefsTool::FenceSelectEventHandler& handler = *fenceSelectTest::fenceHandlers(view).front();
  QToolButton* fence = button("fenceSelectButton");
  fenceSelectTest::dragBox(handler, view, 80.0, 30.0, 40.0, 40.0, 200.0f, 100.0f);
  EXPECT_TRUE(browser_->selectedEntities().isEmpty()) << "off until the button is pressed";

  fence->click();
  EXPECT_TRUE(handler.isEnabled());
  // The same box as before, dragged from the opposite corner: 120 - 40 = 80 and 70 - 40 = 30.
  // Negative extents must select just as well.
  fenceSelectTest::dragBox(handler, view, 120.0, 70.0, -40.0, -40.0, 200.0f, 100.0f);
  QCoreApplication::processEvents();
  EXPECT_EQ((QList<uint64_t>{platforms_[0], platforms_[1]}), browser_->selectedEntities());
  ASSERT_FALSE(prefsTool_.selected.empty());
  // The newest entry is compared, since earlier selections may have been recorded as well.
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{platforms_[0], platforms_[1]}), prefsTool_.selected.back());

  // Another exclusive mouse mode takes over; closing the window takes the handler away.
  host_.dispatcher_.activateExclusive(std::make_shared<kelUtil::MouseManipulatorAdapter>());
  EXPECT_FALSE(handler.isEnabled());
  EXPECT_FALSE(fence->isChecked());
  browser_.reset();
  EXPECT_TRUE(fenceSelectTest::fenceHandlers(view).empty());
}

TEST_F(DataBrowserTest, TheCentreEntryTethersTheViewToTheSelectedPlatform)
{
  // Platform 0 is shown from 0 s; platform 1 only from its one update at 30 s.
  const int year = host_.store_.referenceYear();
  host_.clock_.setStartTime(kelCore::TimeStamp(year, kelCore::Seconds(0.0)));
  host_.clock_.setEndTime(kelCore::TimeStamp(year, kelCore::Seconds(100.0)));
  // Tying the store to the clock makes a change of the clock move the store too, which the second
  // trigger depends on.
  host_.store_.bindToClock(&host_.clock_);
  kelVis::ScenarioManager* scenario = host_.viewer_->getSceneManager()->getScenario();
  scenario->bind(&host_.store_);
  kelVisTest::StoreBuilder build(host_.store_);
  build.addPlatformUpdate(platforms_[0], 0.0, 0.0, 0.0, 0.0);
  build.addPlatformUpdate(platforms_[1], 30.0, 0.5, 0.5, 0.0);
  host_.store_.update(0.0);
  scenario->update();
  kelVis::View& view = *host_.viewer_->getMainView();
  view.getFocusManager()->focus(&view);
  auto* entityList = browser_->findChild<kelQt::EntityTreeComposite*>("entityTreeComposite");
  // Selects the ids, has the list's menu requested and returns the centring entry, or null if
  // there is none. The entry is sought among the list's children and not in the menu: the menu is
  // local and gone on return, while the entry can still be triggered. Its text is matched by its
  // start because the rest varies.
  const auto centreEntry = [&](const QList<uint64_t>& ids) -> QAction* {
    select(ids);
    QMenu menu;
    emit entityList->rightClickMenuRequested(&menu);
    for (QAction* action : entityList->findChildren<QAction*>())
    {
      if (action->text().startsWith("Center On Selection"))
        return action;
    }
    return nullptr;
  };

  QAction* entry = centreEntry({});
  ASSERT_NE(nullptr, entry);
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_EQ("Center On Selection (No entities selected)", entry->text());

  entry = centreEntry({platforms_[0]});
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_EQ("Center On Selection", entry->text());
  entry->trigger();
  // The tether is compared with the scenario's own node for the platform, so this shows which
  // platform was centred and not just that some tether exists.
  EXPECT_EQ(scenario->find(platforms_[0]), view.getCameraTether());
  EXPECT_DOUBLE_EQ(0.0, host_.clock_.currentTime().secondsSinceRefYear(year).toDouble());

  // A platform not shown now: the entry names the time of its update, and the clock moves there first.
  entry = centreEntry({platforms_[1]});
  EXPECT_TRUE(entry->isEnabled());
  // Just the start of the text is checked, which keeps the test independent of how the time is
  // written.
  EXPECT_TRUE(entry->text().startsWith("Center On Selection (Time ")) << entry->text().toStdString();
  entry->trigger();
  // The clock went from 0 to 30 s, the one update of platform 1, and the tether below could then
  // be set.
  EXPECT_DOUBLE_EQ(30.0, host_.clock_.currentTime().secondsSinceRefYear(year).toDouble());
  EXPECT_EQ(scenario->find(platforms_[1]), view.getCameraTether());
  // In the host the clock is declared after the store and so destroyed before it. Untying them
  // here keeps the store from holding a pointer to a clock that is gone.
  host_.store_.bindToClock(nullptr);
}

}
