// The plug-in API as the main program assembles it over the application's plug-in server, the host
// scenario and the main window's support object: the four implementations, the generic-data
// commands behind the data calls, the shared entity-status manager, the plug-ins' textures the data
// calls find and the announcement of removed views.

#include <gtest/gtest.h>
#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/adapter/PluginAdapter_Common.h"
#include "app/adapter/PluginAdapter_Orvane.h"
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ExtensionServices.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ProjectorNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/server/PluginClientData.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

namespace {

/// The application's plug-in server without toolkit windows; it keeps the names of the views
/// announced as deleted.
class RecordingServer : public Orvane::Plugin::KelPluginServer
{
public:
  // The server starts without a scenario, a support object or a console. The fixture, assemble()
  // and single tests hand these over through the setters.
  RecordingServer() : KelPluginServer(nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr) {}

  // Notes the event first and then passes it on, so the application server's own handling still
  // takes place and the tests can look at the record afterwards.
  void listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) override
  {
    // The payload is untyped, so it is read as a std::string for this one event only. push_back
    // copies the name, and the record does not depend on how long the sender keeps it.
    if (event == PI_APPEVENT_DELETEVIEWPORT)
      deletedViews.push_back(*static_cast<std::string*>(data));
    KelPluginServer::listenToEvents(plugin, event, data);
  }

  // In the order of announcement, repeats included, and never cleared: a test compares the whole
  // history, so an unexpected second announcement shows as a longer list.
  std::vector<std::string> deletedViews;
};

// Keeps every change as an entry of its own, so that a test can check both what was reported and
// how many times.
class RecordingStatusCallback : public PIORVANE::EntityStatusCallback
{
public:
  void change(const std::map<DOVeri::UniqueID_t, bool>& statuses) override { heard.push_back(statuses); }
  std::vector<std::map<DOVeri::UniqueID_t, bool>> heard;
};

// Wires a scenario, a scene and the window's services around the recording server. The API itself
// is not built here: each test calls assemble() and so chooses whether the support object is
// present.
class PluginAdapterAssemblyTest : public ::testing::Test
{
protected:
  PluginAdapterAssemblyTest()
  {
    // The scene follows the scenario's store through this binding. The tests write entities to the
    // store and then look for their nodes in the scene.
    scenarioManager()->bind(scenario.dataStore());
    window.viewer_ = viewer.get();
    window.hud_ = hud.get();
    window.hudEditor_ = &hudEditor;
    window.store_ = scenario.dataStore();
    support.settingsModel = &settings;
    support.provider = &services;
    server.setScenario(&scenario);
  }
  // The API goes first, while the server, the support object and the window are still whole. The
  // store is then unbound while the viewer and the scenario both exist, since members are
  // destroyed only after this body.
  ~PluginAdapterAssemblyTest() override
  {
    api.reset();
    scenarioManager()->unbind(scenario.dataStore());
  }

  /// Builds the plug-in API over the server, with the window's support object or without.
  void assemble(bool withSupport)
  {
    // The adapter is given nothing but the server, so the support object has to be in place before
    // it is constructed. Null also takes away the one left by an earlier assemble().
    server.setSupport(withSupport ? &support : nullptr);
    // The new adapter is constructed before the assignment releases the old one. Tests that
    // assemble twice therefore reset api first, so that two adapters never exist over the same
    // server.
    api = std::make_shared<Orvane::Plugin::PluginAdapter>(&server);
  }
  kelVis::ScenarioManager* scenarioManager() const { return viewer->getSceneManager()->getScenarioManager(); }
  /// Moves the store and the scene to the time.
  void at(double time)
  {
    // The store moves first so that the scene's update sees the data of the new time, and it is
    // brought to the same time once more after the scene has changed.
    scenario.dataStore()->update(time);
    scenarioManager()->update();
    scenario.dataStore()->update(time);
  }
  /// A platform from time 0 to 100.
  uint64_t platform(const std::string& name)
  {
    kelVisTest::StoreBuilder build(*scenario.dataStore());
    const uint64_t id = build.addPlatform(name);
    // Two equal updates at the ends of the span keep the platform in one place, and the times the
    // tests move to, 10 and 20, lie between them.
    build.addPlatformUpdate(id, 0.0, 10.0, 20.0, 1000.0);
    build.addPlatformUpdate(id, 100.0, 10.0, 20.0, 1000.0);
    return id;
  }

  // Members are constructed in this order and destroyed in reverse: the scratch home is there
  // before the settings model and outlasts it, and the scenario outlives the server that holds a
  // pointer to it.
  PIServerTest::ScratchHome home;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVis::View> hud = new kelVis::View;
  kelUtil::HudPositionEditor hudEditor;
  AdapterTest::SceneWindow window;
  Orvane::Gui::ExtensionServices services{&window, false};
  AdapterTest::SceneSupport support;
  RecordingServer server;
  // Two clients, so that a test can stop one plug-in and see that what the other registered stays.
  PluginClientData plugin{"status.so"};
  PluginClientData other{"other.so"};
  std::shared_ptr<Orvane::Plugin::PluginAdapter> api;
};

TEST_F(PluginAdapterAssemblyTest, AllFourImplementationsAreInstalledWithOrWithoutTheWindowsServices)
{
  for (const bool withSupport : {true, false})
  {
    SCOPED_TRACE(withSupport ? "with the support object" : "without a support object");
    assemble(withSupport);
    // The accessors' results are cast to the concrete classes, which shows which implementation
    // was installed and not merely that there is one.
    EXPECT_NE(nullptr, dynamic_cast<Orvane::Plugin::PluginAdapter_Common*>(api->zaDezuri()));
    EXPECT_NE(nullptr, dynamic_cast<PIServer::DoVeriImpl*>(api->doVeri()));
    EXPECT_NE(nullptr, dynamic_cast<PIServer::PiGuiImpl*>(api->piGui()));
    EXPECT_NE(nullptr, dynamic_cast<Orvane::Plugin::PluginAdapter_Orvane*>(api->piOrvane()));
    api.reset();
  }
}

TEST_F(PluginAdapterAssemblyTest, TheCommonServicesKeepTheirNotifyLevelInTheSupportObjectsSettings)
{
  assemble(true);
  api->zaDezuri()->setNotifyLevel(ZADezuri::NOTIFY_WARN);
  EXPECT_EQ(api->zaDezuri()->getNotifyLevel(), ZADezuri::NOTIFY_WARN);
  // The first adapter is dropped before the second is built, so the second can know the warning
  // level only from the settings model that both share.
  api.reset();
  assemble(true);
  EXPECT_EQ(api->zaDezuri()->getNotifyLevel(), ZADezuri::NOTIFY_WARN) << "kept in the settings";
  api.reset();
  assemble(false);
  EXPECT_EQ(api->zaDezuri()->getNotifyLevel(), ZADezuri::NOTIFY_INFO) << "no settings without a support object";
}

TEST_F(PluginAdapterAssemblyTest, AGenericDataCommandChangesWhatTheSceneShowsOnlyWithTheWindowsServices)
{
  const uint64_t ship = platform("ship");
  // Taken from fresh preferences, so the expectation follows the library's default and not a name
  // written down here.
  const std::string defaultIcon = kelData::PlatformPrefs().icon();
  struct Case
  {
    bool withSupport;
    std::string icon;
  };
  // Both cases use the same ship. The second expects the default icon, so it also requires that
  // the first case's jet.ive is gone once its command is deleted and its adapter dropped.
  for (const Case& c : {Case{true, "jet.ive"}, Case{false, defaultIcon}})
  {
    SCOPED_TRACE(c.withSupport ? "with the support object" : "without a support object");
    assemble(c.withSupport);
    const DOVeri::PIGenericDataPoint command(10.0, -1.0, "ORVANE_ChangeIcon", "jet.ive");
    EXPECT_EQ(0, api->createGenericData(ship, &command));
    // The node is looked up only after the scene has moved, so that both its existence and its
    // preferences reflect the command.
    at(20.0);
    const auto* node = scenarioManager()->find<kelVis::PlatformNode>(ship);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(c.icon, node->getPrefs().icon());
    // The command stays visible as generic data.
    std::vector<DOVeri::PIGenericDataPoint> points;
    EXPECT_EQ(0, api->getDataPoints(ship, 20.0, &points));
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ("ORVANE_ChangeIcon", points[0].tag);
    // Removes the command by its tag, so that the next case, which expects exactly one point,
    // starts without this one.
    EXPECT_EQ(0, api->deleteGenericData(ship, "ORVANE_ChangeIcon"));
    api.reset();
  }
}

TEST_F(PluginAdapterAssemblyTest, TheFirstStatusCallbackMakesTheManagerTheDataCallsAndPluginStopsReach)
{
  assemble(true);
  EXPECT_EQ(1, api->removeCBEntityStatus(&plugin)) << "no manager yet";
  // A null callback gets no handle.
  EXPECT_EQ(nullptr, api->regCBEntityStatus(&plugin, nullptr));
  api->initializeScenario("flight.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  RecordingStatusCallback stopped;
  RecordingStatusCallback kept;
  void* stoppedHandle = api->regCBEntityStatus(&plugin, &stopped);
  void* keptHandle = api->regCBEntityStatus(&other, &kept);
  ASSERT_NE(nullptr, stoppedHandle);
  ASSERT_NE(nullptr, keptHandle);
  // Removal goes by the handle that registration returned. The plug-in's own pointer is refused
  // even though that plug-in now has a callback.
  EXPECT_EQ(1, api->removeCBEntityStatus(&plugin)) << "not a handle";

  // The data calls re-evaluate the statuses through the same manager when the file's time span is set.
  const uint64_t ship = platform("ship");
  api->clockSetBegin(0.0);
  api->clockSetEnd(100.0);
  // Setting the begin and the end together leads to exactly one report, with the ship mapped to
  // true; a second report would lengthen the list and fail the comparison.
  EXPECT_EQ((std::vector<std::map<DOVeri::UniqueID_t, bool>>{{{ship, true}}}), kept.heard);

  // Stopping a plug-in takes its callbacks away: its handle is then unknown and answers 1, while
  // the other plug-in's handle can still be removed and answers 0.
  api->notifyPluginStop(&plugin);
  EXPECT_EQ(1, api->removeCBEntityStatus(stoppedHandle));
  EXPECT_EQ(0, api->removeCBEntityStatus(keptHandle));
}

TEST_F(PluginAdapterAssemblyTest, TheDataCallsFindTheTexturesOfTheApplicationCalls)
{
  auto console = std::make_shared<std::vector<PIServerTest::ConsoleEntry>>();
  // The console writes to a vector that the test shares, so the entries can be read without access
  // to the console object.
  server.setConsole(new PIServerTest::RecordingConsole(console));
  assemble(true);
  const uint64_t ship = platform("ship");
  const DOVeri::PIProjectorHeader header("lamp");
  const uint64_t projector = api->createProjector(ship, &header);
  at(10.0);
  // The projector must have a node in the scene before a texture is set, because the image is read
  // from that node below.
  ASSERT_NE(nullptr, scenarioManager()->find<kelVis::ProjectorNode>(projector));
  constexpr unsigned int TEXTURE_2D = 0x0DE1;
  constexpr unsigned int RGBA = 0x1908;
  constexpr unsigned int UNSIGNED_BYTE = 0x1401;
  long texture = 0;
  // Four texels of four bytes each fill the 16 bytes.
  ASSERT_EQ(0, api->addTexture(TEXTURE_2D, 0, RGBA, 2, 2, 0, RGBA, UNSIGNED_BYTE, new unsigned char[16](), "grey",
    &texture));
  console->clear();

  // This call answers the other way round from addTexture: 0 means that the texture was not found
  // and 1 that it was set. texture + 1 stands for an id that addTexture did not give out.
  EXPECT_EQ(0, api->setProjectorRasterID(projector, texture + 1));
  EXPECT_EQ(1, api->setProjectorRasterID(projector, texture));
  // One entry for two calls: the failed one reports its error and the successful one writes
  // nothing.
  EXPECT_EQ((std::vector<PIServerTest::ConsoleEntry>{{"error", "setProjectorRasterID(): Could not find texture ID.\n"}}),
    *console);
  const osg::Image* image = scenarioManager()->find<kelVis::ProjectorNode>(projector)->getImage();
  ASSERT_NE(nullptr, image) << "the projector casts the texture's image";
  EXPECT_EQ(2, image->s());
}

TEST_F(PluginAdapterAssemblyTest, TheReplayStateComesFromTheApplicationCalls)
{
  // The replay state needs none of the window's services, so it is tested without them.
  assemble(false);
  EXPECT_TRUE(api->isReplayEnabled());
  EXPECT_EQ(0, api->enableReplay(false, "Recorder", "recording live data"));
  EXPECT_FALSE(api->isReplayEnabled());
  // The stale entry shows that the map is replaced and not merged. Afterwards it holds only the
  // name given to enableReplay, with the reason as its value.
  std::map<std::string, std::string> disablers{{"stale", "entry"}};
  api->whoDisabledReplay(disablers);
  EXPECT_EQ((std::map<std::string, std::string>{{"Recorder", "recording live data"}}), disablers);
}

TEST_F(PluginAdapterAssemblyTest, ARemovedViewIsAnnouncedByItsName)
{
  assemble(true);
  // The reference held here keeps the view alive after its removal, so the same view can be added
  // a second time below.
  osg::ref_ptr<kelVis::View> inset = new kelVis::View;
  inset->setName("Inset A");
  viewer->getMainView()->addInset(inset.get());
  EXPECT_TRUE(server.deletedViews.empty()) << "adding announces nothing";
  viewer->getMainView()->removeInset(inset.get());
  EXPECT_EQ(std::vector<std::string>{"Inset A"}, server.deletedViews);

  // With the API gone the same adding and removing must leave the list at its one entry, which
  // shows that the adapter no longer listens to the main view.
  api.reset();
  viewer->getMainView()->addInset(inset.get());
  viewer->getMainView()->removeInset(inset.get());
  EXPECT_EQ(std::vector<std::string>{"Inset A"}, server.deletedViews) << "the adapter is gone";
}

}
