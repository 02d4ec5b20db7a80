/*
 * Checks how a relay turns scenario changes, frame events of the main view, map-node changes and
 * plug-in callbacks into Qt signals. The fixture connects lambdas that append one line per signal
 * to a shared list, so a test drives one source and compares the whole list, order included.
 * Pointers that arrive with map-node and plug-in signals are kept in lists of their own, to be
 * compared by identity. A test that hands the relay a local service manager detaches or destroys
 * the relay before that manager goes out of scope.
 */
#include <gtest/gtest.h>
#include <QWidget>
#include <osgEarth/MapNode>
#include <osgEarth/MapNodeObserver>
#include <osgGA/GUIEventHandler>
#include "app/mainwindow/OrvaneSignals.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/SignalManager.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

namespace {

using Events = std::vector<std::string>;
using Orvane::Gui::OrvaneSignals;
using PluginClient::Interfaces::SignalData;
using PluginClient::Interfaces::SignalInterface;

// Carries no data, since the tests compare just its address.
class Payload : public SignalData
{
};

class OrvaneSignalsTest : public ::testing::Test
{
protected:
  OrvaneSignalsTest()
  {
    // A single table can hold these because the signals are inherited: the address of an inherited
    // member has the type of the class that declares it, not of the class named in the expression.
    const std::pair<const char*, void (Orvane::Extensions::ExtensionSignals::*)()> plain[] = {
      {"deletedScenario", &OrvaneSignals::deletedScenario},
      {"scenarioCreated", &OrvaneSignals::scenarioCreated},
      {"frameEvent", &OrvaneSignals::frameEvent},
      {"postCameraFrameEvent", &OrvaneSignals::postCameraFrameEvent},
      {"loadFilePending", &OrvaneSignals::loadFilePending},
      {"loadFileCompleted", &OrvaneSignals::loadFileCompleted},
      {"liveModeToFileMode", &OrvaneSignals::liveModeToFileMode},
      {"loadFileStarted", &OrvaneSignals::loadFileStarted},
      {"liveModeStarted", &OrvaneSignals::liveModeStarted},
    };
    for (const auto& signal : plain)
    {
      // Copied into the lambda by value, because the table ends with the constructor while the
      // connection lives on.
      const std::string name = signal.first;
      QObject::connect(relay.get(), signal.second, [this, name] { events.push_back(name); });
    }
    QObject::connect(relay.get(), &OrvaneSignals::scenarioFilenameChanged,
      [this](const QString& file) { events.push_back("scenarioFilenameChanged " + file.toStdString()); });
    QObject::connect(relay.get(), &OrvaneSignals::mapNodeChanged, [this](osgEarth::MapNode* node) {
      events.push_back("mapNodeChanged");
      mapNodes.push_back(node);
    });
    QObject::connect(relay.get(), &OrvaneSignals::pluginSignalFired, [this](const QString& name, SignalData* data) {
      events.push_back("pluginSignalFired " + name.toStdString());
      signalData.push_back(data);
    });
  }

  /// Sends an event of the type to every handler of the main view, as the viewer does.
  void sendEvent(osgGA::GUIEventAdapter::EventType type)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(type);
    kelVis::View* view = viewer->getMainView();
    for (const osg::ref_ptr<osgGA::EventHandler>& handler : view->getEventHandlers())
    {
      // Handlers of other kinds have no handle method of this form and are passed over.
      if (auto* gui = dynamic_cast<osgGA::GUIEventHandler*>(handler.get()))
      {
        EXPECT_FALSE(gui->handle(*event, *view)) << "the event stays the other handlers'";
      }
    }
  }

  /// The map-node observer that the relay hangs under the scene.
  osgEarth::MapNodeObserver* emitter() const
  {
    osg::Group* attach = viewer->getSceneManager()->getOrCreateAttachPoint("Map Callbacks");
    // Null also when more than one child hangs there, so an observer added twice fails the tests
    // as surely as a missing one.
    return attach->getNumChildren() == 1 ? dynamic_cast<osgEarth::MapNodeObserver*>(attach->getChild(0)) : nullptr;
  }

  QWidget window;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  // Built last of the objects it works on, and held by pointer so that a test can destroy it early
  // and look at what it leaves behind.
  std::unique_ptr<OrvaneSignals> relay = std::make_unique<OrvaneSignals>(window, scenario, *viewer);
  Events events;
  std::vector<osgEarth::MapNode*> mapNodes;
  std::vector<SignalData*> signalData;
};

}

TEST_F(OrvaneSignalsTest, DataModeChangesBecomeScenarioSignals)
{
  scenario.initScenario("a.asi", false, 4000, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, "source");
  EXPECT_EQ(events, (Events{"scenarioCreated", "loadFileStarted", "scenarioFilenameChanged a.asi"}));
  events.clear();
  scenario.deleteScenario();
  // The line ends in a space because the file name that follows it is empty after the deletion.
  EXPECT_EQ(events, (Events{"deletedScenario", "scenarioFilenameChanged "}));
  events.clear();
  // With the live flag set, the same call reports a live start and no file name.
  scenario.initScenario("live", true, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "feed");
  EXPECT_EQ(events, (Events{"scenarioCreated", "liveModeStarted"}));
  events.clear();
  scenario.stopLiveMode();
  EXPECT_EQ(events, (Events{"liveModeToFileMode"})) << "live to file mode";
  events.clear();
  // The scenario is in file mode already, so this second stop is reported as a newly started file
  // scenario instead of a change from live mode.
  scenario.stopLiveMode();
  EXPECT_EQ(events, (Events{"scenarioCreated", "loadFileStarted"})) << "file to file mode";
}

TEST_F(OrvaneSignalsTest, FileNamesArriveAsUtf8AndServerStatusesEmitNothing)
{
  // The umlaut takes two bytes in UTF-8. Read as Latin-1 on the way, it would become two
  // characters and come back as four bytes, and the comparison would fail.
  scenario.setScenarioFilename("/daten/Übung 1.asi");
  scenario.setServerStatus(PIServer::BaseScenario::SERVER_GOOD);
  scenario.setServerStatusColor(0xFF0000FF);
  EXPECT_EQ(events, (Events{"scenarioFilenameChanged /daten/Übung 1.asi"}));
}

TEST_F(OrvaneSignalsTest, FrameEventsAreRelayedWhileTheWindowIsVisible)
{
  sendEvent(osgGA::GUIEventAdapter::FRAME);
  EXPECT_EQ(events, Events{}) << "hidden window";
  window.show();
  sendEvent(osgGA::GUIEventAdapter::FRAME);
  // Mouse and key events reach the same handlers in a visible window but must add nothing, so one
  // line is expected after three events.
  sendEvent(osgGA::GUIEventAdapter::PUSH);
  sendEvent(osgGA::GUIEventAdapter::KEYDOWN);
  EXPECT_EQ(events, (Events{"frameEvent"}));
  EXPECT_EQ(static_cast<int>(osgGA::GUIEventAdapter::FRAME), 128);
}

TEST_F(OrvaneSignalsTest, EachNewMapNodeIsRelayedOnce)
{
  osg::ref_ptr<osgEarth::MapNode> first = new osgEarth::MapNode;
  osg::ref_ptr<osgEarth::MapNode> second = new osgEarth::MapNode;
  kelVis::SceneManager* scene = viewer->getSceneManager();
  scene->setMapNode(first);
  // Setting the same node again, here through the scene and below straight on the emitter, must
  // not emit: three calls with the first node give one entry.
  scene->setMapNode(first);
  ASSERT_NE(emitter(), nullptr);
  emitter()->setMapNode(first);
  scene->setMapNode(second);
  // Removing the map node counts as a change too and is relayed as a null pointer.
  scene->setMapNode(nullptr);
  EXPECT_EQ(mapNodes, (std::vector<osgEarth::MapNode*>{first.get(), second.get(), nullptr}));
  EXPECT_EQ(emitter()->getMapNode(), nullptr);
  // The observer interface is not a scene node itself, so the name and class are reached by a cast
  // across to the node base of the same object.
  EXPECT_EQ(dynamic_cast<osg::Node*>(emitter())->getName(), "Map Change Emitter");
  EXPECT_STREQ(dynamic_cast<osg::Node*>(emitter())->className(), "MapChangeEmitter");
  EXPECT_STREQ(dynamic_cast<osg::Node*>(emitter())->libraryName(), "Orvane::Gui");
}

TEST_F(OrvaneSignalsTest, AnEmitterThatOutlivesTheRelayEmitsNothing)
{
  // This reference keeps the emitter alive after the relay has taken it out of the scene, so it
  // can still be called below.
  osg::ref_ptr<osg::Node> kept = dynamic_cast<osg::Node*>(emitter());
  ASSERT_TRUE(kept.valid());
  relay.reset();
  EXPECT_EQ(viewer->getSceneManager()->getOrCreateAttachPoint("Map Callbacks")->getNumChildren(), 0u);
  osg::ref_ptr<osgEarth::MapNode> node = new osgEarth::MapNode;
  dynamic_cast<osgEarth::MapNodeObserver*>(kept.get())->setMapNode(node);
  scenario.initScenario("a.asi", false, 4000, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, "source");
  EXPECT_EQ(events, Events{}) << "the relay let go of the scenario and the scene";
}

TEST_F(OrvaneSignalsTest, PluginSignalsAreRelayedOnceWithTheirDataWhileBound)
{
  // The service manager is declared before the signal service and the client, so it outlives both.
  PIServer::ServiceManager services;
  PIServer::SignalManager signalService(services);
  ZADezuri::BasicClient<SignalInterface> plugin;
  services.bindToService(nullptr, PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &plugin);
  ASSERT_TRUE(plugin.isValid());

  relay->setPluginServiceManager(&services);
  // A second registration would show as two lines for the single callback fired below.
  relay->setPluginServiceManager(&services);  // the same again: nothing changes
  Payload payload;
  plugin.getInterface()->fireCallbacks("Zielverfolgung/Ära", &payload);
  EXPECT_EQ(events, (Events{"pluginSignalFired Zielverfolgung/Ära"}));
  EXPECT_EQ(signalData, (std::vector<SignalData*>{&payload})) << "the plug-in's own data, not a copy";

  relay->setPluginServiceManager(nullptr);
  plugin.getInterface()->fireCallbacks("after", &payload);
  EXPECT_EQ(events.size(), 1u);
  relay->setPluginServiceManager(&services);
  plugin.getInterface()->fireCallbacks("again", &payload);
  EXPECT_EQ(events, (Events{"pluginSignalFired Zielverfolgung/Ära", "pluginSignalFired again"}));
  // Destroyed while still registered: the relay has to withdraw its callback itself, or the next
  // firing would reach a deleted object.
  relay.reset();
  plugin.getInterface()->fireCallbacks("gone", &payload);
  EXPECT_EQ(events.size(), 2u);
  services.unbindClient(PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &plugin);
}

TEST_F(OrvaneSignalsTest, WithoutASignalServiceNoCallbackIsRegisteredLater)
{
  PIServer::ServiceManager services;
  // The relay looks for the signal service at this moment. The service created on the next line
  // comes too late, and the relay does not try again by itself.
  relay->setPluginServiceManager(&services);
  PIServer::SignalManager signalService(services);
  ZADezuri::BasicClient<SignalInterface> plugin;
  services.bindToService(nullptr, PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &plugin);
  plugin.getInterface()->fireCallbacks("late", nullptr);
  EXPECT_EQ(events, Events{});
  services.unbindClient(PluginClient::Interfaces::SIGNAL_SERVICE_NAME, &plugin);
  // The relay belongs to the fixture and outlives the local service manager, so it is detached
  // before that manager goes.
  relay->setPluginServiceManager(nullptr);
}
