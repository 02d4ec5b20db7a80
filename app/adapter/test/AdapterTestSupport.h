#pragma once

// A scene of views without a window (the viewer's main view with one inset, its focus manager, the
// scene manager over a memory store, an eye-position manager) behind the main window's support
// object, and the adapter installed in an API context that the client library's calls reach through
// the dispatcher. Console entries are kept.

#include <memory>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/adapter/Support.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/extensions/RangeCalculationManager.h"
#include "app/extensions/SstFormatManager.h"
#include "utils/qt/UnitRegistry.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/Viewer.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/ScratchHome.h"
#include "core/text/FileSearch.h"

namespace AdapterTest {

using PIServerTest::ConsoleEntry;

/// The main window as the service provider sees it: the viewer, the HUD view and editor, the units,
/// the picker, the pop-up menus and the scenario's store; each can be taken away.
class SceneWindow : public Orvane::Gui::ExtensionHostWindow
{
public:
  QMainWindow* mainWindow() override { return nullptr; }
  kelVis::Viewer* viewer() const override { return viewer_; }
  kelVis::View* hudView() const override { return hud_; }
  kelUtil::HudPositionEditor* hudPositionEditor() const override { return hudEditor_; }
  UTILS::UnitRegistry* unitRegistry() const override { return units_; }
  kelVis::Picker* picker() const override { return picker_; }
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator() const override { return popups_; }
  kelData::DataStore* dataStore() const override { return store_; }

  kelVis::Viewer* viewer_ = nullptr;
  kelVis::View* hud_ = nullptr;
  kelUtil::HudPositionEditor* hudEditor_ = nullptr;
  UTILS::UnitRegistry* units_ = nullptr;
  kelVis::Picker* picker_ = nullptr;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> popups_;
  kelData::DataStore* store_ = nullptr;
};

/// A shared pointer to an object that the test keeps, for services installed by shared pointer.
template <typename T>
std::shared_ptr<T> borrowed(T* object)
{
  return std::shared_ptr<T>(object, [](T*) {});
}

/// The main window's services: its own ones as set here, the others from the service provider; each
/// can be taken away. The pop-up menus are its own, as the window's.
class SceneSupport : public Orvane::Plugin::Support
{
public:
  SceneSupport() = default;
  explicit SceneSupport(std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menus) : popups(std::move(menus)) {}

  int loadTerrainConfiguration(const std::string& fileName, bool store) override
  {
    terrainLoads.emplace_back(fileName, store);
    return terrainAnswer;
  }
  kelUtil::GogManager* gogManager() override { return gogs; }
  Orvane::Extensions::RangeCalculationManager* rangeCalculationManager() override
  {
    return provider ? provider->rangeCalculationManager().get() : nullptr;
  }
  Orvane::Extensions::SstFormatManager* sstFormatManager() override
  {
    return provider ? provider->sstFormatManager().get() : nullptr;
  }
  void addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
    int weight) override
  {
    popupCalls.emplace_back(listener.get(), weight);
    if (popups)
      popups->addDefinePopupListener(std::move(listener), weight);
  }
  void removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener) override
  {
    popupCalls.emplace_back(listener.get(), -1);
    if (popups)
      popups->removeDefinePopupListener(std::move(listener));
  }
  kelCore::FileSearch* fileSearch() override { return search; }
  kelData::PrefRulesManager* prefRulesManager() override { return rules; }
  PIServer::DiscnManager* discnManager() override { return provider ? provider->discnManager().get() : nullptr; }
  Orvane::Gui::MediaLoadManager* mediaLoadManager() override { return media; }
  UTILS::UnitContext* unitContext(const std::string& name) override
  {
    UTILS::UnitRegistry* units = unitRegistry();
    return units ? units->getOrCreateContext(QString::fromStdString(name)) : nullptr;
  }
  UTILS::UnitRegistry* unitRegistry() override { return provider ? provider->unitRegistry() : nullptr; }
  kelVis::ScenarioManager* scenarioManager() override
  {
    kelVis::SceneManager* scene = provider ? provider->sceneManager() : nullptr;
    return scene ? scene->getScenarioManager() : nullptr;
  }
  kelQt::ActionRegistry* actionRegistry() override { return nullptr; }
  kelQt::Settings* settings() override { return settingsModel; }
  Orvane::Extensions::ServiceProvider* extensionServices() override { return provider; }

  /// The window's pop-up menus, which the listeners join; null: none.
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> popups;
  /// The pop-up listeners added with their weights and removed (weight -1), in order.
  std::vector<std::pair<const Lintra::Extensions::DefinePopupMenuListener*, int>> popupCalls;
  /// The terrain configurations asked for, with their store flags, and the answer given to each.
  std::vector<std::pair<std::string, bool>> terrainLoads;
  int terrainAnswer = 0;
  kelCore::FileSearch* search = nullptr;
  kelQt::Settings* settingsModel = nullptr;
  kelUtil::GogManager* gogs = nullptr;
  kelData::PrefRulesManager* rules = nullptr;
  Orvane::Gui::MediaLoadManager* media = nullptr;
  Orvane::Extensions::ServiceProvider* provider = nullptr;
};

/// The scene, the adapter over it and the client library bound to the dispatcher.
class AdapterFixture : public ::testing::Test
{
protected:
  AdapterFixture()
  {
    inset->setName("Inset A");
    viewer->getMainView()->addInset(inset);
    viewer->getSceneManager()->getScenarioManager()->bind(&store);
    focus()->focus(viewer->getMainView());
    window.viewer_ = viewer.get();
    window.store_ = &store;
    support.provider = &services;
    adapter->setServiceProvider(&services);
    useEyes(&eyes);
    dispatcher.setConsole(new PIServerTest::RecordingConsole(console));
    context.setPiOrvane(adapter);
    dispatcher.serve(context, plugin);
  }

  kelVis::View* main() const { return viewer->getMainView(); }
  /// Installs the eye-position manager that the test keeps; null: the null default.
  void useEyes(kelVis::EyePositionManager* manager)
  {
    services.installEyePositionManager(manager ? borrowed(manager) : nullptr);
  }
  kelVis::FocusManager* focus() const { return viewer->getMainView()->getFocusManager(); }
  /// The console entries so far, which are then forgotten.
  std::vector<ConsoleEntry> takeConsole()
  {
    std::vector<ConsoleEntry> entries;
    entries.swap(*console);
    return entries;
  }

  kelData::MemoryDataStore store;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  kelVis::ViewEyePositionManager eyes{viewer.get(), viewer->getMainView()->getFocusManager(),
    viewer->getSceneManager()->getScenarioManager()};
  SceneWindow window;
  Orvane::Gui::ExtensionServices services{&window, false};
  SceneSupport support;
  std::shared_ptr<std::vector<ConsoleEntry>> console = std::make_shared<std::vector<ConsoleEntry>>();
  /// Made before the server, which writes its plug-in registry there.
  kelTest::ScratchHome home;
  PIServerTest::DispatchingPluginServer dispatcher;
  std::shared_ptr<Orvane::Plugin::PluginAdapter_Orvane> adapter =
    std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
  PIServer::PluginApiContext context{&dispatcher};
  PluginClientData plugin{"viewer.so"};
};

/// One error entry followed by nothing else.
inline std::vector<ConsoleEntry> error(const std::string& text)
{
  return {{"error", text}};
}

/// One warning entry followed by nothing else.
inline std::vector<ConsoleEntry> warning(const std::string& text)
{
  return {{"warning", text}};
}

}
