// The mouse of the 3-D view reaches a plug-in that holds the grab: the server
// lives in a running toolkit application with its main window, as in the
// program, and the plug-in records every mouse event it is sent.
#include <gtest/gtest.h>
#include <QCursor>
#include <QMainWindow>
#include <osgGA/GUIActionAdapter>
#include <osgGA/GUIEventAdapter>
#include "pluginserver/qthost/PluginMouseManipulator.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using Event = osgGA::GUIEventAdapter;

// The manipulator's handlers take an action adapter by reference, so the test has to supply one.
// Its requests do nothing: only the handlers' return values and the plug-in's record are examined.
struct NoActions : osgGA::GUIActionAdapter
{
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

/// The event's eight fields, for comparing.
std::vector<int> fieldsOf(const PIGUI::PIMouseEvent& event)
{
  // The order is that of the expected list in the test's loop; the two must change together.
  return {event.root_x, event.root_y, event.mainWindow_x, event.mainWindow_y,
          event.state, event.code, event.click_button, event.click_count};
}

// One event goes through the manipulator before the grab and again after it, so the grab alone
// accounts for the difference. The table then covers the translation of each kind of event, and
// the crossings come last, straight from the server.
TEST(PluginMouseGrabTest, TheMouseEventsAndCrossingsOfTheViewReachTheGrabbingPluginInItsTerms)
{
  static int argc = 1;
  static char name[] = "mouseGrab";
  static char* argv[] = {name, nullptr};
  FX::FXApp application("mouseGrab", "tests");
  application.init(argc, argv);
  // The toolkit's widget tree owns the window, so the test never deletes it. It exists before the
  // application's create(), which realises the windows known by then.
  auto* foxWindow = new FX::FXMainWindow(&application, "main");
  application.create();

  PIServerTest::ScratchHome home;
  PIServer::PluginServerQt server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, foxWindow,
                                  0, nullptr);
  QMainWindow window;
  // Declared after its parent so that it is destroyed first and leaves the window's child list; in
  // the other order the window would delete an object on the stack.
  QWidget canvas(&window);
  window.setCentralWidget(&canvas);
  window.resize(800, 600);
  window.show();
  server.setQtMainWindow(&window);
  server.setQtGlCanvas(&canvas);

  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, false);
  ASSERT_NE(plugin, nullptr);
  RecordingFixtureState& state = PIServerTest::fixtureState(RECORDING_PLUGIN_A);
  // Loading may already have left records, and the counts below start from none.
  state.calls.clear();
  state.mouseResult = 1;

  PIServer::PluginMouseManipulator manipulator(&server);
  osg::ref_ptr<Event> event = new Event;
  event->setEventType(Event::PUSH);
  event->setButton(Event::RIGHT_MOUSE_BUTTON);
  event->setButtonMask(Event::RIGHT_MOUSE_BUTTON);
  event->setX(0);
  // The event's y grows upwards while Qt's rows grow downwards: in a canvas 600 high, y 599 is row
  // 0 and y 0 is row 599.
  event->setY(static_cast<float>(canvas.height() - 1));
  NoActions actions;
  // Without a grab the handler answers 0 and the plug-in is sent nothing, although it is loaded.
  EXPECT_EQ(manipulator.push(*event, actions), 0);
  EXPECT_TRUE(state.calls.empty());

  server.grabMouse(plugin);
  EXPECT_NE(manipulator.push(*event, actions), 0);
  const QPoint topLeft = canvas.mapToGlobal(QPoint(0, 0));
  ASSERT_EQ(state.calls.size(), 1u);
  // A record holds the event type and the screen x only; the loop below compares the y values too.
  EXPECT_EQ(state.calls[0], "handleMouseEvent 4 " + std::to_string(topLeft.x()));

  // Each kind of event at the bottom-left pixel (the canvas's last row), in the API's terms.
  const QPoint bottomLeft = canvas.mapToGlobal(QPoint(0, canvas.height() - 1));
  // Both expected positions are derived from the live widgets, so the test does not depend on
  // where the window system places the window.
  const QPoint inWindow = window.mapFromGlobal(bottomLeft);
  using Manipulator = PIServer::PluginMouseManipulator;
  using Handler = int (Manipulator::*)(const Event&, osgGA::GUIActionAdapter&);
  // The expected type depends on the button as well as the kind: a right push is 4, a middle push
  // 2, a release without a button 0. The wheel's direction is the sign of the code, 120 up and
  // -120 down, and only the double click counts 2.
  const struct
  {
    Handler handler;
    Event::EventType type;
    int button;
    Event::ScrollingMotion scrolling;
    int expectedType;
    int state;
    int code;
    int clickButton;
    int clickCount;
  } cases[] = {
    {&Manipulator::push, Event::PUSH, Event::RIGHT_MOUSE_BUTTON, Event::SCROLL_NONE, 4, 0x400, 0, 3, 1},
    {&Manipulator::push, Event::PUSH, Event::MIDDLE_MOUSE_BUTTON, Event::SCROLL_NONE, 2, 0x200, 0, 2, 1},
    {&Manipulator::release, Event::RELEASE, Event::LEFT_MOUSE_BUTTON, Event::SCROLL_NONE, 1, 0x100, 0, 1, 1},
    {&Manipulator::release, Event::RELEASE, 0, Event::SCROLL_NONE, 0, 0, 0, 0, 1},
    {&Manipulator::doubleClick, Event::DOUBLECLICK, Event::LEFT_MOUSE_BUTTON, Event::SCROLL_NONE, 7, 0x100, 0, 1, 2},
    {&Manipulator::drag, Event::DRAG, 0, Event::SCROLL_NONE, 6, 0, 0, 0, 1},
    {&Manipulator::scroll, Event::SCROLL, 0, Event::SCROLL_UP, 9, 0, 120, 0, 1},
    {&Manipulator::scroll, Event::SCROLL, 0, Event::SCROLL_DOWN, 9, 0, -120, 0, 1},
  };
  for (const auto& c : cases)
  {
    state.calls.clear();
    state.mouseEvents.clear();
    // A new event for each row keeps a button or scrolling motion of the row before from leaking
    // in.
    osg::ref_ptr<Event> each = new Event;
    each->setEventType(c.type);
    each->setButton(c.button);
    // The toolkit's button values are single bits, so a button serves as its own mask, and 0
    // stands for no button in both.
    each->setButtonMask(c.button);
    each->setScrollingMotion(c.scrolling);
    each->setX(0);
    each->setY(0);
    EXPECT_NE((manipulator.*c.handler)(*each, actions), 0);
    // Stops the test here when nothing arrived, since the next lines index the first record.
    ASSERT_EQ(state.mouseEvents.size(), 1u);
    EXPECT_EQ(state.calls[0], "handleMouseEvent " + std::to_string(c.expectedType) + " " +
                                std::to_string(bottomLeft.x()));
    EXPECT_EQ(fieldsOf(state.mouseEvents[0]), (std::vector<int>{bottomLeft.x(), bottomLeft.y(), inWindow.x(),
                                                                 inWindow.y(), c.state, c.code, c.clickButton,
                                                                 c.clickCount}))
      << "event type " << c.type;
  }

  // Entering and leaving the canvas are mouse events of their own.
  state.calls.clear();
  // These calls carry no position, so the records are compared with the cursor's place on the
  // screen. It is read again afterwards, so the pointer must stay still in between.
  server.mouseEnteringWidget();
  server.mouseExitingWidget();
  ASSERT_EQ(state.calls.size(), 2u);
  EXPECT_EQ(state.calls[0], "handleMouseEvent 10 " + std::to_string(QCursor::pos().x()));
  EXPECT_EQ(state.calls[1], "handleMouseEvent 11 " + std::to_string(QCursor::pos().x()));
  state.mouseResult = 0;
  // Unloaded by hand while the window and canvas still exist; both are declared after the server
  // and are destroyed before it.
  server.unloadPlugin(plugin, true);
}

}
