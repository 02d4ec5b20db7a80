/*
 * Checks ExtensionServices from the outside: a test installs an object or asks for one, then
 * compares the 0 or 1 of the install call and what the matching getter hands back. The slots
 * differ in what they hold at first and in what an empty install leaves behind, so the ones that
 * depart from the common rule have tests of their own. Other tests let the provider pass calls on
 * to a host window whose startup manager and menu manipulator are filled in midway. Each test gets
 * a fresh window and provider from the fixture, but the scene registry is shared by the whole
 * process and has to be reset by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include "pluginapi/DefinePopupMenuListener.h"
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/ExtensionServices.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/MapSerialization.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/extensions/NullBookmarkTocManager.h"
#include "app/extensions/NullCommandLineArguments.h"
#include "app/extensions/NullFileSearchManager.h"
#include "app/extensions/NullGradientManager.h"
#include "app/extensions/NullMediaBookmarkProvider.h"
#include "app/extensions/NullMediaProvider.h"
#include "app/extensions/NullSelection.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "pluginapi/WhatWasClicked.h"
#include "app/extensions/test/ExtensionFixtures.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelVis/LabelContentCallback.h"
#include "kelVis/NullLabelContentManager.h"
#include "kelVis/Registry.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

namespace {

using extensionTest::HostWindow;
using Orvane::Gui::ExtensionServices;

// A selection that can be told from the null default by its fixed id 7. Setting and clearing do
// nothing, so the id stays 7 whatever a test calls.
class CurrentSelection : public Orvane::Extensions::Selection
{
public:
  uint64_t currentSelection() const override { return 7; }
  void setSelection(uint64_t) override {}
  void clearSelection() override {}
};

// The smallest concrete label content manager. The tests look only at its identity and its
// reference count, so it creates no callbacks.
class Labels : public kelVis::LabelContentManager
{
public:
  osg::ref_ptr<kelVis::LabelContentCallback> createLabelContentCallback(kelData::ObjectId) override { return nullptr; }
};

// Adds nothing to the null search. What matters is that the test owns this object and can
// recognise its pointer in the registry.
class FoundEverywhere : public Lintra::Extensions::NullFileSearchManager
{
};

// Counts how often a popup menu asks it for entries. It identifies no clicks, so a count can rise
// only through addToMenu, which the tests trigger with popupMenuForEntity.
class CountingListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
  void addToMenu(const Lintra::Extensions::WhatWasClicked&, kelQt::WeightedMenuManager&) override { ++calls; }
  int calls = 0;
};

class ExtensionServicesTest : public ::testing::Test
{
protected:
  // Declared before the provider, which is given its address: members are destroyed in reverse
  // order, so the window outlives the provider.
  HostWindow window_;
  ExtensionServices services_{&window_, false};
};

// The answer of an install tells what was displaced: 0 for the null default, 1 for an object
// somebody installed. The sequence here is null default to first selection (0), first to second
// (1), second back to a null default (1), and null default to a new null default (0).
TEST_F(ExtensionServicesTest, InstallAnswersWhetherOnlyTheNullDefaultWasDisplaced)
{
  EXPECT_TRUE(dynamic_cast<Orvane::Extensions::NullSelection*>(services_.selection().get()));
  EXPECT_EQ(0, services_.installSelection(std::make_shared<CurrentSelection>()));
  EXPECT_EQ(7u, services_.selection()->currentSelection());
  // This copy of the shared pointer keeps the first selection alive after it is replaced, so the
  // last line can still read 7 from it. A caller that holds on to a selection therefore does not
  // see later installs.
  const auto held = services_.selection();
  EXPECT_EQ(1, services_.installSelection(std::make_shared<CurrentSelection>()));
  EXPECT_NE(held, services_.selection());
  EXPECT_EQ(1, services_.installSelection(nullptr));
  EXPECT_TRUE(dynamic_cast<Orvane::Extensions::NullSelection*>(services_.selection().get()));
  EXPECT_EQ(0, services_.installSelection(nullptr));
  EXPECT_EQ(7u, held->currentSelection());
}

// Installing a null pointer never leaves these slots empty: the getter then returns a null object
// that callers can use without a check. The command line arguments are the exception, because
// their setter stores the null pointer as it is.
TEST_F(ExtensionServicesTest, EmptyInstallsRestoreEachNullDefault)
{
  services_.installPrefRulesManager(nullptr);
  services_.installBookmarkTocManager(nullptr);
  services_.installMediaProvider(nullptr);
  services_.installFileSearch(nullptr);
  EXPECT_TRUE(dynamic_cast<kelData::NullPrefRulesManager*>(services_.prefRulesManager().get()));
  EXPECT_TRUE(dynamic_cast<Orvane::Extensions::NullBookmarkTocManager*>(services_.bookmarkTocManager().get()));
  EXPECT_TRUE(dynamic_cast<Lintra::Extensions::NullFileSearchManager*>(services_.fileSearch().get()));
  const auto media = services_.mediaProvider();
  ASSERT_TRUE(dynamic_cast<Orvane::Extensions::NullMediaProvider*>(media.get()));
  // The null media provider has to supply a bookmark provider as well, so that a caller can go
  // through both without meeting a null pointer.
  EXPECT_TRUE(dynamic_cast<Ternelo2::BookmarkEvents::NullMediaBookmarkProvider*>(media->provider().get()));
  EXPECT_TRUE(dynamic_cast<UTILS::NullCommandLineArguments*>(services_.commandLineArguments().get()));
  services_.setCommandLineArguments(nullptr);
  EXPECT_EQ(nullptr, services_.commandLineArguments());
}

// This slot begins with a null pointer and not with a null default. The first empty install
// therefore answers 1, since it displaced no null default, and puts one in; the second finds that
// default and answers 0.
TEST_F(ExtensionServicesTest, GradientSlotStartsEmpty)
{
  EXPECT_EQ(nullptr, services_.gradientManager());
  EXPECT_EQ(1, services_.installGradientManager(nullptr));
  EXPECT_TRUE(dynamic_cast<Orvane::Extensions::NullGradientManager*>(services_.gradientManager().get()));
  EXPECT_EQ(0, services_.installGradientManager(nullptr));
}

// The layer slot has no null object, so emptiness takes the place of the null default: filling the
// empty slot answers 0, and replacing or removing a held manager answers 1. Installing the same
// manager again also counts as a replacement.
TEST_F(ExtensionServicesTest, LayerSlotTakesWhatIsGivenAndMayBeEmptied)
{
  // The layer manager is only held here, never used: any object stands in for one.
  const auto owner = std::make_shared<int>(0);
  // The aliasing constructor shares ownership of the int but carries the cast pointer. When the
  // last copy goes, the int is deleted as an int, so no LayerManager destructor runs on it. The
  // pointer may be compared and copied but must not be dereferenced.
  const std::shared_ptr<Orvane::Extensions::LayerManager> layers(owner,
    reinterpret_cast<Orvane::Extensions::LayerManager*>(owner.get()));
  EXPECT_EQ(nullptr, services_.layerManager());
  EXPECT_EQ(0, services_.installLayerManager(layers));
  EXPECT_EQ(layers, services_.layerManager());
  EXPECT_EQ(1, services_.installLayerManager(layers));
  EXPECT_EQ(1, services_.installLayerManager(nullptr));
  EXPECT_EQ(nullptr, services_.layerManager());
}

// This slot answers 0 to every install shown, even when the null pointer displaces an installed
// object, so the answer says nothing about what was there before. An empty install creates a
// working serialization that differs from the one it replaces.
TEST_F(ExtensionServicesTest, MapSerializationIsAlwaysAWorkingOne)
{
  const auto first = services_.mapSerialization();
  ASSERT_TRUE(first);
  const auto mine = std::make_shared<Orvane::Extensions::MapSerialization>();
  EXPECT_EQ(0, services_.installMapSerialization(mine));
  EXPECT_EQ(mine, services_.mapSerialization());
  EXPECT_EQ(0, services_.installMapSerialization(nullptr));
  EXPECT_TRUE(services_.mapSerialization());
  EXPECT_NE(mine, services_.mapSerialization());
}

// The manager is reference counted by OSG and not held by a shared pointer. The local reference is
// one count and the slot adds a second. Installing the same object again must neither leak a count
// nor drop to zero in between, so the count stays 2 and falls to 1 once the slot lets go.
TEST_F(ExtensionServicesTest, LabelContentManagerFollowsTheInstallRuleOnItsCount)
{
  EXPECT_TRUE(dynamic_cast<kelVis::NullLabelContentManager*>(services_.labelContentManager()));
  osg::ref_ptr<Labels> labels = new Labels;
  EXPECT_EQ(0, services_.installLabelContentManager(labels.get()));
  EXPECT_EQ(1, services_.installLabelContentManager(labels.get()));
  EXPECT_EQ(2, labels->referenceCount());
  EXPECT_EQ(1, services_.installLabelContentManager(nullptr));
  EXPECT_EQ(1, labels->referenceCount());
  EXPECT_TRUE(dynamic_cast<kelVis::NullLabelContentManager*>(services_.labelContentManager()));
}

// Creating a provider must leave the registry untouched, although the provider has a null search
// of its own from the start. The registry is cleared first because an earlier test may have left a
// search in it, and again at the end so that later tests do not find this one.
TEST_F(ExtensionServicesTest, FileSearchReachesTheSceneRegistryOnlyWhenInstalled)
{
  kelVis::Registry::instance()->setFileSearch(nullptr);
  ExtensionServices services(&window_, false);
  EXPECT_EQ(nullptr, kelVis::Registry::instance()->getFileSearch());
  const auto search = std::make_shared<FoundEverywhere>();
  EXPECT_EQ(0, services.installFileSearch(search));
  EXPECT_EQ(search, kelVis::Registry::instance()->getFileSearch());
  kelVis::Registry::instance()->setFileSearch(nullptr);
}

// The answer 1 means that the task was not registered. That happens first because the window has
// no startup manager and last because the name "Dock" is already taken; only the call in between
// succeeds. The manager is looked up at each call, so it may arrive after the provider was built.
TEST_F(ExtensionServicesTest, StartupLayoutTasksNeedTheWindowsManager)
{
  EXPECT_EQ(1, services_.registerStartupLayoutTask("Dock", std::make_shared<kelQt::StartupLayoutTask>()));
  window_.startupManager_ = std::make_unique<kelQt::StartupLayoutManager>();
  EXPECT_EQ(0, services_.registerStartupLayoutTask("Dock", std::make_shared<kelQt::StartupLayoutTask>()));
  EXPECT_EQ(1, services_.registerStartupLayoutTask("Dock", std::make_shared<kelQt::StartupLayoutTask>()));
}

// Getters that depend on a plug-in server or a viewer return null, and callers have to check for
// it. The plug-in API, toast, signals and empty string exist even so.
TEST_F(ExtensionServicesTest, WithoutPluginServerOrViewerTheirObjectsAreNull)
{
  EXPECT_EQ(nullptr, services_.pluginServer());
  EXPECT_EQ(nullptr, services_.fileExportDelegateManager());
  EXPECT_EQ(nullptr, services_.fileOpenDelegateManager());
  EXPECT_EQ(nullptr, services_.mainView());
  EXPECT_EQ(nullptr, services_.view());
  EXPECT_EQ(nullptr, services_.focusManager());
  EXPECT_EQ(nullptr, services_.sceneManager());
  EXPECT_TRUE(services_.pluginApi());
  EXPECT_EQ(&window_, services_.mainWindow());
  EXPECT_TRUE(services_.toast());
  EXPECT_TRUE(services_.extensionSignals());
  // Repeated calls must hand out the same string object, not merely equal text.
  EXPECT_EQ(services_.protobufEmptyString(), services_.protobufEmptyString());
  EXPECT_EQ("", *services_.protobufEmptyString());
}

// The raw pointer is taken before the move, since the unique pointer is empty afterwards. Equality
// shows that the provider uses the signals it was given and does not create its own.
TEST_F(ExtensionServicesTest, TheHostsSignalsAreHandedOut)
{
  auto hostSignals = std::make_unique<Orvane::Extensions::ExtensionSignals>();
  Orvane::Extensions::ExtensionSignals* host = hostSignals.get();
  ExtensionServices services(&window_, false, std::move(hostSignals));
  EXPECT_EQ(host, services.extensionSignals());
}

// The menus are created in the opposite order to their weights, so only sorting can put File (10)
// before View (20). Asking for "File" again finds the existing menu by its title; the new weight
// 99 neither creates a second menu nor moves the first.
TEST_F(ExtensionServicesTest, MenusGoIntoTheWindowsMenuBarByWeight)
{
  QMenu* view = services_.getOrCreateMenu(nullptr, 20, "View");
  QMenu* file = services_.getOrCreateMenu(nullptr, 10, "File");
  EXPECT_EQ(file, services_.getOrCreateMenu(nullptr, 99, "File"));
  const QList<QAction*> entries = window_.menuBar()->actions();
  ASSERT_EQ(2, entries.size());
  EXPECT_EQ(file->menuAction(), entries[0]);
  EXPECT_EQ(view->menuAction(), entries[1]);
  EXPECT_EQ("File", file->title());
}

// A listener added while the window has no manipulator is dropped and not kept for later: the
// first popup leaves the count at 0. It has to be added again once the manipulator exists, which
// brings the count to 1, and after its removal a further popup leaves it there.
TEST_F(ExtensionServicesTest, PopupListenersReachTheWindowsManipulatorWhenThereIsOne)
{
  const auto listener = std::make_shared<CountingListener>();
  services_.addDefinePopupListener(listener, 5);
  window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  EXPECT_EQ(window_.manipulator_.get(), services_.menuPopupManipulator());
  window_.manipulator_->popupMenuForEntity(1, 0, 0);
  EXPECT_EQ(0, listener->calls);
  services_.addDefinePopupListener(listener, 5);
  window_.manipulator_->popupMenuForEntity(1, 0, 0);
  EXPECT_EQ(1, listener->calls);
  services_.removeDefinePopupListener(listener);
  window_.manipulator_->popupMenuForEntity(1, 0, 0);
  EXPECT_EQ(1, listener->calls);
}

// The service provider has to be set before the extensions are started, because the fixture
// reports whether it was started with services. The loader keeps using the functions object until
// it is destroyed, so that object is declared first.
TEST_F(ExtensionServicesTest, ExtensionsStartWithTheProvider)
{
  extensionTest::ExtensionFolder folder;
  folder.add("plain", "a.so");
  kelTest::NotifyCapture capture;
  Orvane::Utils::OrvaneExtensionFunctions functions;
  UTILS::ExtensionLoader loader(functions);
  loader.setSearchPath(folder.path());
  loader.loadExtensions();
  functions.setServiceProvider(&services_);
  loader.startAllExtensions();
  EXPECT_THAT(extensionTest::fixtureEvents(capture), testing::ElementsAre("a started with services"));
}

}
