#pragma once

// A scene of views without a window (the viewer's main view with one inset, its focus manager, the
// scene manager over a memory store, an eye-position manager) behind the main window's support
// object, and the adapter installed in an API context that the client library's calls reach through
// the dispatcher. Console entries are kept.

#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/adapter/Support.h"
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
#include "time/FileSearch.h"

namespace AdapterTest {

using PIServerTest::ConsoleEntry;

/// The main window's services over the scene; each can be taken away.
class SceneSupport : public Orvane::Plugin::Support
{
public:
  kelCore::FileSearch* fileSearch() override { return search; }
  kelQt::Settings* settings() override { return settingsModel; }
  kelData::DataStore* dataStore() override { return store; }
  kelUtil::GogManager* gogManager() override { return gogs; }
  kelData::PrefRulesManager* prefRulesManager() override { return rules; }
  kelVis::View* mainView() override { return main; }
  kelVis::FocusManager* focusManager() override { return main ? main->getFocusManager() : nullptr; }
  kelVis::SceneManager* sceneManager() override { return scene; }
  kelVis::EyePositionManager* eyePositionManager() override { return eyes; }
  kelQt::ActionRegistry* actionRegistry() override { return nullptr; }
  Orvane::Extensions::ServiceProvider* extensionServices() override { return nullptr; }
  Orvane::Gui::MediaLoadManager* mediaLoadManager() override { return media; }

  kelCore::FileSearch* search = nullptr;
  kelQt::Settings* settingsModel = nullptr;
  kelData::DataStore* store = nullptr;
  kelUtil::GogManager* gogs = nullptr;
  kelData::PrefRulesManager* rules = nullptr;
  kelVis::View* main = nullptr;
  kelVis::SceneManager* scene = nullptr;
  kelVis::EyePositionManager* eyes = nullptr;
  Orvane::Gui::MediaLoadManager* media = nullptr;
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
    support.main = viewer->getMainView();
    support.scene = viewer->getSceneManager();
    support.eyes = &eyes;
    support.store = &store;
    dispatcher.setConsole(new PIServerTest::RecordingConsole(console));
    context.setPiOrvane(adapter);
    dispatcher.serve(context, plugin);
  }

  kelVis::View* main() const { return viewer->getMainView(); }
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
  SceneSupport support;
  std::shared_ptr<std::vector<ConsoleEntry>> console = std::make_shared<std::vector<ConsoleEntry>>();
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
