// A plug-in's host-application calls in the running main window: the window, the application's
// plug-in server and the plug-in API are assembled as the program assembles them, the plug-in is
// loaded by the server and its own copy of the client library sends each call through the server's
// dispatcher into the adapter. The services that extensions give the program (GOG manager, eye
// positions, map saving, RF propagation) are installed as those extensions install them; the others
// stay the window's do-nothing defaults. Each family of calls is checked where it lands (the scene
// graph, the data store, the settings, the map) and the visible ones in the drawn picture as well,
// kept as <build>/test-artifacts/adapter-window.png.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest/QTest>
#include <osg/CoordinateSystemNode>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/extensions/ExtensionConstants.h"
#include "app/extensions/ExtensionServices.h"
#include "pluginapi/MapSerialization.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "app/mainwindow/AttachedPluginServerImpl.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "kelData/DataStore.h"
#include "kelRF/BeamRFPropagationManager.h"
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/XPIOpenFlags.h"
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/Picture.h"
#include "testing/QtTestApplication.h"
#include "testing/TerrainLoading.h"

using Orvane::Gui::kelMainWindow;

namespace {

/// Fails the test when the window shows a message box.
class NoMessageBoxes : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override
  {
    ADD_FAILURE() << "message box " << title.toStdString() << ": " << text.toStdString();
  }
  void warning(QWidget* parent, const QString& title, const QString& text) override { critical(parent, title, text); }
};

/// The window's frames: Qt's events handled, then the view redrawn.
struct WindowFrames
{
  void frame()
  {
    QCoreApplication::processEvents();
    window.redrawOpenGL(true);
  }
  kelMainWindow& window;
};

using CallsFunction = const char* (*)(const char*, const char*);

class RunningWindowTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    window = std::make_unique<kelMainWindow>(nullptr, console);
    window->setMessageBoxes(std::make_shared<NoMessageBoxes>());
    window->createGraphicsContext();
    QString error;
    ASSERT_EQ(window->startSdk("", &error), 0) << error.toStdString();
    // What the GOG extension gives the program: a GOG manager under the scene's "GOG" attach point.
    kelVis::SceneManager* scene = window->viewer()->getSceneManager();
    gogs = std::make_shared<kelUtil::GogManagerImpl>(scene->getOrCreateAttachPoint("GOG"), scene->getScenarioManager());
    window->serviceProvider()->installGogManager(gogs);
    // And what the views extension gives it: the eye positions of the views.
    window->serviceProvider()->installEyePositionManager(std::make_shared<kelVis::ViewEyePositionManager>(
      window->viewer(), main()->getFocusManager(), scene->getScenarioManager()));
    // And the map extension's: the map saved and restored over the window's scene.
    auto maps = std::make_shared<Orvane::Extensions::MapSerialization>();
    maps->setSceneManager(scene);
    window->serviceProvider()->installMapSerialization(maps);
    // And the RF extension's: the propagation of the store's beams.
    window->serviceProvider()->installRFPropagationManager(std::make_shared<kelRF::BeamRFPropagationManager>(*store()));
    assemblePluginApi();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The HUD view draws last, over the main view: its picture is the window's.
    window->hudView()->getCamera()->setFinalDrawCallback(grabber);
    draw();
    // The camera calls act on the focused view: the main view, from the start, before any click.
    ASSERT_EQ(main()->getFocusManager()->getFocusedView(), main());
  }

  void TearDown() override
  {
    if (library)
      dlclose(library);
    // As the program ends: the window closes, which unloads the plug-ins, then the start-up's
    // objects go in reverse order.
    if (window)
    {
      window->hudView()->getCamera()->setFinalDrawCallback(nullptr);
      window->close();
      window->startShutdown();
      window->setPluginServer(nullptr);
    }
    attached.reset();
    functor->setTarget(nullptr);
    server.reset();
    window.reset();
    WindowTestFixture::TearDown();
  }

  /// The plug-in server and the plug-in API over the window, as the program's start-up builds
  /// them, then the fixture plug-in loaded by the server.
  void assemblePluginApi()
  {
    server = std::make_unique<Orvane::Plugin::KelPluginServer>(nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr);
    functor->setTarget(server.get());
    server->setEngineFunctor(functor);
    server->setQtPluginMenu(window->findChild<QMenu*>("menuPlug_in_Tools"));
    server->setQtToolBar(qobject_cast<QToolBar*>(window->toolbar()));
    server->setQtMainWindow(window.get());
    server->setQtGlCanvas(window->findChild<QWidget*>(Orvane::Extensions::DISPLAY_MAIN_VIEWER));
    server->setSupport(window->pluginSupport());
    server->setScenario(window->scenario());
    // The window's plug-in console writes the plug-ins' messages into the window's console.
    QObject::connect(&console,
      qOverload<double, kelNotify::NotifySeverity, const QString&, const QString&>(&kelQt::ConsoleDataModel::textAdded),
      [this](double, kelNotify::NotifySeverity severity, const QString&, const QString& text) {
        if (severity <= kelNotify::NOTIFY_WARN)
          consoleTexts += text.toStdString();
      });
    attached = std::make_unique<Orvane::Gui::AttachedPluginServerImpl>(*server, nullptr);
    window->setPluginServer(attached.get());
    window->setLabelContentManager();
    server->startUp();
    ASSERT_NE(server->loadPlugin(ADAPTER_CALLS_PLUGIN, false), nullptr);
    window->doPluginCallbacks();
    library = dlopen(ADAPTER_CALLS_PLUGIN, XPI::pluginOpenFlags() | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the server keeps the plug-in open";
    calls_ = reinterpret_cast<CallsFunction>(dlsym(library, "adapterCalls"));
    ASSERT_NE(calls_, nullptr);
  }

  /// What the host answered to the plug-in's calls of the family.
  std::string calls(const std::string& family, const std::string& argument = "")
  {
    return calls_(family.c_str(), argument.c_str());
  }

  kelVis::View* main() const { return window->viewer()->getMainView(); }
  kelData::DataStore* store() const { return window->dataStore(); }

  /// Draws until the terrain is in (a few seconds at most), then once more.
  void draw()
  {
    WindowFrames frames{*window};
    kelTest::drawUntilTerrainLoaded(frames, std::chrono::seconds(10));
  }

  const osg::Image& picture() const { return *grabber->image; }
  /// The colour at the picture's centre.
  osg::Vec4 centre() const { return picture().getColor(picture().s() / 2, picture().t() / 2); }
  /// How many pixels of the whole picture are near the colour (0xRRGGBBAA).
  int pixelsOf(uint32_t rgba, int tolerance) const
  {
    return kelTest::pixelsOfColor(picture(), 0, 0, picture().s(), picture().t(), rgba, tolerance);
  }

  /// Where the drawn camera's eye stands: latitude and longitude in degrees, altitude in metres.
  osg::Vec3d drawnEye() const
  {
    const osg::Vec3d ecef = main()->getCamera()->getInverseViewMatrix().getTrans();
    osg::Vec3d lla;
    osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
    wgs84->convertXYZToLatLongHeight(ecef.x(), ecef.y(), ecef.z(), lla.x(), lla.y(), lla.z());
    return osg::Vec3d(osg::RadiansToDegrees(lla.x()), osg::RadiansToDegrees(lla.y()), lla.z());
  }

  /// A platform from time 0 to 100 with a beam, the scene moved to time 10.
  void addPlatformAndBeam()
  {
    kelVisTest::StoreBuilder build(*store());
    platform = build.addPlatform("Freighter");
    build.addPlatformUpdate(platform, 0.0, 10.0, 20.0, 1000.0);
    build.addPlatformUpdate(platform, 100.0, 10.0, 20.0, 1000.0);
    beam = build.addBeam(platform, 0.1, 0.1, 0xFF0000FF);
    build.addBeamUpdate(beam, 0.0, 0.0, 0.0, 5000.0);
    store()->update(10.0);
    draw();
  }

  std::unique_ptr<kelMainWindow> window;
  std::shared_ptr<kelUtil::GogManagerImpl> gogs;
  std::shared_ptr<PIServer::PluginServerEngineFunc> functor = std::make_shared<PIServer::PluginServerEngineFunc>();
  std::unique_ptr<Orvane::Plugin::KelPluginServer> server;
  std::unique_ptr<Orvane::Gui::AttachedPluginServerImpl> attached;
  osg::ref_ptr<kelTest::Grabber> grabber = new kelTest::Grabber;
  void* library = nullptr;
  std::string consoleTexts;
  uint64_t platform = 0;
  uint64_t beam = 0;

private:
  CallsFunction calls_ = nullptr;
};

}

TEST_F(RunningWindowTest, TheCameraCallsMoveTheDrawnView)
{
  EXPECT_EQ(calls("look", "23 12 800000"), "0 23 12");
  draw();
  const osg::Vec3d sahara = drawnEye();
  EXPECT_NEAR(sahara.x(), 23.0, 0.01);
  EXPECT_NEAR(sahara.y(), 12.0, 0.01);
  EXPECT_NEAR(sahara.z(), 800000.0, 100.0);
  EXPECT_GT(centre().r(), centre().b()) << "desert under the centre";
  EXPECT_EQ(calls("view", "Sahara"), "MainView");

  EXPECT_EQ(calls("look", "-5 -150 800000"), "0 -5 -150");
  draw();
  EXPECT_GT(centre().b(), centre().r()) << "ocean under the centre";

  EXPECT_EQ(calls("change view", "Sahara"), "changed");
  draw();
  EXPECT_NEAR(drawnEye().x(), 23.0, 0.01) << "back where the named view was made";
  EXPECT_NEAR(drawnEye().y(), 12.0, 0.01);
  EXPECT_GT(centre().r(), centre().b());
  EXPECT_TRUE(consoleTexts.empty()) << consoleTexts;
}

TEST_F(RunningWindowTest, AGogLineAndAnOverlayTextShowInThePicture)
{
  EXPECT_EQ(calls("look", "23 12 1500000"), "0 23 12");
  const std::string gogFile = scratch.file("line.gog");
  std::ofstream(gogFile) << "start\nline\nlinewidth 6\ndepthbuffer false\nlla 20 8 1000\nlla 26 16 1000\nend\n";
  EXPECT_EQ(calls("gog", gogFile), "loaded 0") << "found by its own name, with no file search installed";
  std::vector<std::shared_ptr<kelUtil::GogObject>> loaded;
  gogs->getLoadedGogs(loaded);
  EXPECT_EQ(loaded.size(), 1u) << "in the window's GOG manager";
  EXPECT_EQ(calls("overlay text", "ORVANE"), "0") << "the first text's id";
  draw();
  EXPECT_TRUE(kelTest::saveArtifact(picture(), "adapter-window.png"));
  EXPECT_GT(pixelsOf(0x00FF00FF, 60), 50) << "the green line over the desert";
  const osg::Vec2d textAt(picture().s() * 0.5, picture().t() * 0.8);
  EXPECT_GT(kelTest::pixelsOfColorAround(picture(), textAt, 60, 0xFFFF00FF, 60), 20) << "the yellow text";
  EXPECT_EQ(kelTest::pixelsOfColorAround(picture(), osg::Vec2d(picture().s() * 0.5, picture().t() * 0.2), 60,
    0xFFFF00FF, 60), 0) << "nowhere else";

  EXPECT_EQ(calls("hide gog"), "0");
  draw();
  EXPECT_EQ(pixelsOf(0x00FF00FF, 60), 0) << "hidden";
  EXPECT_TRUE(consoleTexts.empty()) << consoleTexts;
}

TEST_F(RunningWindowTest, SceneCallsChangeTheWindowsSceneSettingsAndMap)
{
  // HUD windows: placed by the window's HUD position editor.
  EXPECT_EQ(calls("hud", "Gauges"), "0 0 Gauges,Scenario Generic Data") << "beside the window's own";
  osg::Vec2d position;
  EXPECT_EQ(window->hudPositionEditor()->hud()->getPosition("Gauges", position), 0);

  // Scene options: the window's settings.
  EXPECT_FALSE(window->settings()->value("HUD/Show Wind Vane").toBool());
  EXPECT_EQ(calls("wind vane"), "1");
  EXPECT_TRUE(window->settings()->value("HUD/Show Wind Vane").toBool());

  // Drawn objects: a circle joins the scenario's scene.
  kelVis::ScenarioManager* scenario = window->viewer()->getSceneManager()->getScenarioManager();
  const unsigned before = scenario->getNumChildren();
  EXPECT_EQ(calls("circle"), "1") << "the first drawn object's id";
  EXPECT_EQ(scenario->getNumChildren(), before + 1);

  // Map layers: the window's map.
  osgEarth::MapNode* mapNode = window->viewer()->getSceneManager()->getMapNode();
  ASSERT_NE(mapNode, nullptr);
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> images;
  mapNode->getMap()->getLayers(images);
  ASSERT_FALSE(images.empty());
  const std::string layers = calls("layers");
  EXPECT_EQ(layers.rfind("0 " + images.front()->getName() + " ", 0), 0u) << layers;
  EXPECT_EQ(layers.substr(layers.size() - 7), " 0 0.25") << layers;
  EXPECT_FLOAT_EQ(images.front()->getOpacity(), 0.25f);

  // Data files: the window's map written as a map file, the opacity just set included.
  const std::string map = calls("map");
  EXPECT_EQ(map.rfind("0 <", 0), 0u) << map;
  EXPECT_NE(map.find(images.front()->getName()), std::string::npos) << map;
  EXPECT_NE(map.find("0.25"), std::string::npos) << map;
  EXPECT_TRUE(consoleTexts.empty()) << consoleTexts;
}

TEST_F(RunningWindowTest, EntityCallsChangeWhatTheStoreHolds)
{
  addPlatformAndBeam();
  const std::string platformId = std::to_string(platform);
  const std::string beamId = std::to_string(beam);
  kelData::DataStore::Transaction txn;

  // Preferences by field path.
  EXPECT_EQ(calls("alias", platformId), "0 0 Big Ship");
  EXPECT_EQ(store()->platformPrefs(platform, &txn)->commonprefs().alias(), "Big Ship");
  // Antennas and RCS.
  EXPECT_EQ(calls("antenna", beamId), "0 2500");
  EXPECT_EQ(store()->beamPrefs(beam, &txn)->power(), 2500.0);
  EXPECT_EQ(calls("rcs", platformId), "3500.5");
  EXPECT_FLOAT_EQ(store()->platformPrefs(platform, &txn)->rcsfrequency(), 3500.5f);
  txn.release();
  // RF propagation: the beam's propagation in the installed manager.
  EXPECT_EQ(calls("rf", beamId), "0 0") << "set, and not valid without radar parameters";
  const kelRF::RFPropagationFacade* propagation = window->rfPropagationManager()->getRFPropagation(beam);
  ASSERT_NE(propagation, nullptr);
  EXPECT_TRUE(propagation->aglActive());
  EXPECT_EQ(propagation->height(), 250.0);
  EXPECT_TRUE(consoleTexts.empty()) << consoleTexts;

  // Hooks, the selection, the preference rules and streams go to the window's replaceable services,
  // which answer as the do-nothing defaults until an extension installs its own.
  const struct { const char* family; std::string argument; const char* answer; } defaults[] = {
    {"hook", platformId, "1 0"},
    {"select", platformId, "0"},
    {"rule", "platform:*:commonPrefs.color=0xFF0000FF", "1"},
    {"preferences stream", "", "1 0"},
    {"screen text", "0.5 0.5 Hello", "1 0"},
  };
  for (const auto& row : defaults)
    EXPECT_EQ(calls(row.family, row.argument), row.answer) << row.family;
}

TEST_F(RunningWindowTest, APluginsMenuItemsTexturesAndShaderValuesReachTheWindow)
{
  // Context menus: the plug-in's item is in the view's pop-up and runs in the plug-in when chosen.
  EXPECT_EQ(calls("menu"), "0");
  QMenu menu;
  Lintra::Extensions::WhatWasClicked clicked{Lintra::Extensions::CLICKED_SCENE, {}};
  window->menuPopupManipulator()->populateMenu(menu, &clicked);
  QAction* item = nullptr;
  for (QAction* action : menu.actions())
    if (action->text() == "Adapter Item")
      item = action;
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(calls("picked"), "1");

  // Textures: an image file becomes a texture of the plug-in.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(qRgb(200, 10, 10));
  const std::string file = scratch.file("red.png");
  ASSERT_TRUE(image.save(QString::fromStdString(file)));
  EXPECT_EQ(calls("texture", file), "0 1");
  auto* application = dynamic_cast<Orvane::Plugin::PluginAdapter_Orvane*>(
    std::dynamic_pointer_cast<Orvane::Plugin::PluginAdapter>(server->pluginApi())->piOrvane());
  ASSERT_NE(application, nullptr);
  const osg::Image* texture = application->imageForTextureId(1);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ((std::vector<int>{texture->s(), texture->t(), texture->data()[0]}), (std::vector<int>{4, 4, 200}));

  // Shaders: a plug-in's value is a uniform of the scenario's scene.
  EXPECT_EQ(calls("shader", "tint"), "0");
  const osg::StateSet* scenarioState = window->viewer()->getSceneManager()->getScenarioManager()->getStateSet();
  ASSERT_NE(scenarioState, nullptr);
  const osg::Uniform* tint = scenarioState->getUniform("tint");
  ASSERT_NE(tint, nullptr);
  osg::Vec3 value;
  EXPECT_TRUE(tint->get(value));
  EXPECT_EQ(value, osg::Vec3(0.5f, 0.25f, 1.f));

  EXPECT_TRUE(consoleTexts.empty()) << consoleTexts;
}
