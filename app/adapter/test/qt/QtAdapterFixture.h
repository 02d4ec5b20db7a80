#pragma once

// The Qt plug-in server with its console and API context, the client library bound to it as one
// plug-in, and the viewer's scene with a HUD view and the display units behind the extension
// service provider.

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginapi/PIBase.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/UnitRegistry.h"

namespace AdapterTest {

class QtAdapterFixture : public ::testing::Test
{
protected:
  using Lines = std::vector<std::string>;

  QtAdapterFixture()
  {
    viewer->getSceneManager()->getScenarioManager()->bind(&store);
    window.viewer_ = viewer.get();
    window.hud_ = hud.get();
    window.store_ = &store;
    window.units_ = &units;
    window.popups_ = popups;
    previousFunctionMap_ = g_FunctionMap;
    previousThis_ = g_This;
    PIBase::bindFunctionMap(host.server.executeApiFunctor(), &plugin);
  }
  ~QtAdapterFixture() override { PIBase::bindFunctionMap(previousFunctionMap_, previousThis_); }

  kelVis::View* main() const { return viewer->getMainView(); }
  /// Installs the eye-position manager that the test keeps; null: the null default.
  void useEyes(kelVis::EyePositionManager* manager)
  {
    services.installEyePositionManager(manager ? borrowed(manager) : nullptr);
  }
  /// The console lines so far, each as its severity and text, which are then forgotten.
  Lines takeLines()
  {
    Lines lines;
    for (const PIServerTest::ConsoleLine& line : host.lines)
      lines.push_back(std::to_string(line.severity) + " " + line.text);
    host.lines.clear();
    return lines;
  }
  /// One error line.
  static Lines error(const std::string& text) { return {std::to_string(kelNotify::NOTIFY_ERROR) + " " + text}; }
  /// One warning line.
  static Lines warning(const std::string& text) { return {std::to_string(kelNotify::NOTIFY_WARN) + " " + text}; }

  PIServerTest::QtHost host;
  kelData::MemoryDataStore store;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVis::View> hud = new kelVis::View;
  UTILS::UnitRegistry units;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> popups =
    std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  SceneWindow window;
  Orvane::Gui::ExtensionServices services{&window, false};
  PluginClientData plugin{"viewports.so"};

private:
  Functor__* previousFunctionMap_ = nullptr;
  void* previousThis_ = nullptr;
};

/// The application adapter over the Qt server, the scene and the extension services, installed in
/// the API context, which it uses in turn.
class QtOrvaneAdapterFixture : public QtAdapterFixture
{
protected:
  QtOrvaneAdapterFixture()
  {
    support.provider = &services;
    host.context->setPiOrvane(adapter);
    adapter->setServiceProvider(&services);
    adapter->setPluginApi(host.context.get());
  }
  /// The adapter goes before the extension services it is registered with.
  ~QtOrvaneAdapterFixture() override { host.context->setPiOrvane(nullptr); }

  SceneSupport support{popups};
  std::shared_ptr<Orvane::Plugin::PluginAdapter_Orvane> adapter =
    std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(host.server, &support);
};

}
