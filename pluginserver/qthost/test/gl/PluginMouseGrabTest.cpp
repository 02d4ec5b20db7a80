// The mouse of the 3-D view reaches a plug-in that holds the grab: the server
// lives in a running toolkit application with its main window, as in the
// program, and the plug-in records every mouse event it is sent.
#include <gtest/gtest.h>
#include <QCursor>
#include <QMainWindow>
#include <osgGA/GUIActionAdapter>
#include <osgGA/GUIEventAdapter>
#include "HostServicesTestSupport.h"
#include "RuntimeTestSupport.h"
#include "pluginserver/qthost/PluginMouseManipulator.h"
#include "testing/QtTestApplication.h"

namespace
{

using Event = osgGA::GUIEventAdapter;

struct NoActions : osgGA::GUIActionAdapter
{
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

TEST(PluginMouseGrabTest, ThePressesAndCrossingsOfTheViewReachTheGrabbingPlugin)
{
  static int argc = 1;
  static char name[] = "mouseGrab";
  static char* argv[] = {name, nullptr};
  FX::FXApp application("mouseGrab", "tests");
  application.init(argc, argv);
  auto* foxWindow = new FX::FXMainWindow(&application, "main");
  application.create();

  PIServerTest::ScratchHome home;
  PIServer::PluginServerQt server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, foxWindow,
                                  0, nullptr);
  QMainWindow window;
  QWidget canvas(&window);
  window.setCentralWidget(&canvas);
  window.resize(800, 600);
  window.show();
  server.setQtMainWindow(&window);
  server.setQtGlCanvas(&canvas);

  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, false);
  ASSERT_NE(plugin, nullptr);
  RecordingFixtureState& state = PIServerTest::fixtureState(RECORDING_PLUGIN_A);
  state.calls.clear();
  state.mouseResult = 1;

  PIServer::PluginMouseManipulator manipulator(&server);
  osg::ref_ptr<Event> event = new Event;
  event->setEventType(Event::PUSH);
  event->setButton(Event::RIGHT_MOUSE_BUTTON);
  event->setButtonMask(Event::RIGHT_MOUSE_BUTTON);
  event->setX(0);
  event->setY(static_cast<float>(canvas.height() - 1));
  NoActions actions;
  EXPECT_EQ(manipulator.push(*event, actions), 0);
  EXPECT_TRUE(state.calls.empty());

  server.grabMouse(plugin);
  EXPECT_NE(manipulator.push(*event, actions), 0);
  const QPoint topLeft = canvas.mapToGlobal(QPoint(0, 0));
  ASSERT_EQ(state.calls.size(), 1u);
  EXPECT_EQ(state.calls[0], "handleMouseEvent 4 " + std::to_string(topLeft.x()));
  // Entering and leaving the canvas are mouse events of their own.
  server.mouseEnteringWidget();
  server.mouseExitingWidget();
  ASSERT_EQ(state.calls.size(), 3u);
  EXPECT_EQ(state.calls[1], "handleMouseEvent 10 " + std::to_string(QCursor::pos().x()));
  EXPECT_EQ(state.calls[2], "handleMouseEvent 11 " + std::to_string(QCursor::pos().x()));
  state.mouseResult = 0;
  server.unloadPlugin(plugin, true);
}

}
