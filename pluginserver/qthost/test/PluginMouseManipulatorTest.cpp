/*
 * Checks how a PluginMouseManipulator turns OSG events into the state bits plug-ins get, and that
 * it leaves events alone while no plug-in has grabbed the mouse. Events are built by hand and
 * passed straight to the handlers, so no viewer is needed.
 */
#include <gtest/gtest.h>
#include <osgGA/EventQueue>
#include <osgGA/GUIActionAdapter>
#include "pluginserver/qthost/PluginMouseManipulator.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using Event = osgGA::GUIEventAdapter;

// The handlers demand an action adapter; this one ignores each request.
struct NoActions : osgGA::GUIActionAdapter
{
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

TEST(PluginMouseManipulatorTest, ModifiersAndButtonsBecomeThePluginStateBits)
{
  osg::ref_ptr<Event> event = new Event;
  event->setModKeyMask(Event::MODKEY_LEFT_SHIFT | Event::MODKEY_RIGHT_CTRL | Event::MODKEY_NUM_LOCK |
                       Event::MODKEY_LEFT_SUPER);
  event->setButtonMask(Event::RIGHT_MOUSE_BUTTON | Event::LEFT_MOUSE_BUTTON);
  // Six flags go in and five bits come out, so not every flag has a bit of its own. Left and right
  // keys are mixed over the two cases to cover both sides.
  EXPECT_EQ(PIServer::PluginMouseManipulator::piState_(*event), 0x1 | 0x4 | 0x10 | 0x100 | 0x400);
  event->setModKeyMask(Event::MODKEY_CAPS_LOCK | Event::MODKEY_LEFT_ALT | Event::MODKEY_RIGHT_META);
  event->setButtonMask(Event::MIDDLE_MOUSE_BUTTON);
  // The masks were replaced, not added to, so none of the first case's bits may show up again.
  EXPECT_EQ(PIServer::PluginMouseManipulator::piState_(*event), 0x2 | 0x8 | 0x40 | 0x200);
}

TEST(PluginMouseManipulatorTest, WithoutAGrabEveryEventPassesUntouched)
{
  PIServerTest::QtHost host;
  PIServer::PluginMouseManipulator manipulator(&host.server);
  osg::ref_ptr<Event> event = new Event;
  event->setEventType(Event::PUSH);
  event->setButton(Event::RIGHT_MOUSE_BUTTON);
  NoActions actions;
  // A result of 0 tells OSG that the event was not handled, so other handlers can still use it.
  EXPECT_EQ(manipulator.push(*event, actions), 0);
  EXPECT_EQ(manipulator.scroll(*event, actions), 0);
  EXPECT_EQ(manipulator.frame(*event, actions), 0);
  PIServer::PluginMouseManipulator unset(nullptr);
  // Having no server is a valid state: setting null over null must work, and the move that follows
  // is passed on like any other.
  unset.setPluginServer(nullptr);
  EXPECT_EQ(unset.move(*event, actions), 0);
}

}
