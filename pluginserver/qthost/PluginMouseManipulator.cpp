/*
 * Translates the 3-D view's mouse events into the plug-ins' own event record and offers them to
 * the plug-ins. The handlers for mouse actions all go through preprocessMouseEvent_, which checks
 * that a plug-in is grabbing, converts the coordinates, fills in the state, button and wheel
 * fields and dispatches the record. The dispatch's answer comes back as the handler's result: 1
 * when the event was taken, 0 when it passes on. The per-frame call stays out of this path.
 */
#include "pluginserver/qthost/PluginMouseManipulator.h"

#include <QMainWindow>
#include <QWidget>
#include <osgGA/GUIEventAdapter>
#include "pluginserver/qthost/PluginServerQt.h"

namespace PIServer
{

namespace
{

using Event = osgGA::GUIEventAdapter;

// The type follows from the kind of event and, for presses and releases, from the button that
// changed; a push with neither the middle nor the right button counts as a left press.
PIGUI::PIMouseEventType_t eventType(const Event& ea)
{
  const int button = ea.getButton();
  switch (ea.getEventType())
  {
  case Event::PUSH:
    if (button == Event::MIDDLE_MOUSE_BUTTON)
      return PIGUI::PI_MOUSEEVENT_MIDDLEPRESS;
    if (button == Event::RIGHT_MOUSE_BUTTON)
      return PIGUI::PI_MOUSEEVENT_RIGHTPRESS;
    return PIGUI::PI_MOUSEEVENT_LEFTPRESS;
  case Event::RELEASE:
    if (button == Event::LEFT_MOUSE_BUTTON)
      return PIGUI::PI_MOUSEEVENT_LEFTRELEASE;
    if (button == Event::MIDDLE_MOUSE_BUTTON)
      return PIGUI::PI_MOUSEEVENT_MIDDLERELEASE;
    if (button == Event::RIGHT_MOUSE_BUTTON)
      return PIGUI::PI_MOUSEEVENT_RIGHTRELEASE;
    return PIGUI::PI_MOUSEEVENT_LEFTPRESS;
  case Event::DOUBLECLICK:
    return PIGUI::PI_MOUSEEVENT_DOUBLECLICKED;
  // Both are plain motion to a plug-in; the button bits set by piState_ tell a drag from a move.
  case Event::DRAG:
  case Event::MOVE:
    return PIGUI::PI_MOUSEEVENT_MOTION;
  case Event::SCROLL:
    return PIGUI::PI_MOUSEEVENT_MOUSEWHEEL;
  default:
    return static_cast<PIGUI::PIMouseEventType_t>(0);
  }
}

int clickButton(const Event& ea)
{
  switch (ea.getButton())
  {
  case Event::LEFT_MOUSE_BUTTON:
    return PIGUI::PI_MOUSEBUTTON_LEFT;
  case Event::MIDDLE_MOUSE_BUTTON:
    return PIGUI::PI_MOUSEBUTTON_MIDDLE;
  case Event::RIGHT_MOUSE_BUTTON:
    return PIGUI::PI_MOUSEBUTTON_RIGHT;
  default:
    return 0;
  }
}

}

void PluginMouseManipulator::setPluginServer(PluginServerQt* server)
{
  if (server)
    pluginServer_ = server;
}

// Each bit is tested by itself, so Shift held with the left button gives SHIFT | LEFTBUTTON. The
// buttons come from the mask of those held, not from the one that caused the event.
int PluginMouseManipulator::piState_(const Event& ea)
{
  const unsigned modifiers = ea.getModKeyMask();
  const unsigned buttons = ea.getButtonMask();
  int state = 0;
  if (modifiers & Event::MODKEY_SHIFT)
    state |= PIGUI::PI_MOUSESTATE_SHIFT;
  if (modifiers & Event::MODKEY_CAPS_LOCK)
    state |= PIGUI::PI_MOUSESTATE_CAPSLOCK;
  if (modifiers & Event::MODKEY_CTRL)
    state |= PIGUI::PI_MOUSESTATE_CONTROL;
  if (modifiers & Event::MODKEY_ALT)
    state |= PIGUI::PI_MOUSESTATE_ALT;
  if (modifiers & Event::MODKEY_NUM_LOCK)
    state |= PIGUI::PI_MOUSESTATE_NUMLOCK;
  if (modifiers & Event::MODKEY_META)
    state |= PIGUI::PI_MOUSESTATE_META;
  if (buttons & Event::LEFT_MOUSE_BUTTON)
    state |= PIGUI::PI_MOUSESTATE_LEFTBUTTON;
  if (buttons & Event::MIDDLE_MOUSE_BUTTON)
    state |= PIGUI::PI_MOUSESTATE_MIDDLEBUTTON;
  if (buttons & Event::RIGHT_MOUSE_BUTTON)
    state |= PIGUI::PI_MOUSESTATE_RIGHTBUTTON;
  return state;
}

bool PluginMouseManipulator::preprocessMouseEvent_(const Event& ea, osgGA::GUIActionAdapter&) const
{
  // The window and the canvas are both needed to map the coordinates, so without either the event
  // passes on as if nothing were grabbing.
  if (!pluginServer_ || !pluginServer_->pluginsGrabbingMouse() || !pluginServer_->qtMainWindow() ||
      !pluginServer_->qtGlCanvas())
    return false;
  QWidget* canvas = pluginServer_->qtGlCanvas();
  const float height = static_cast<float>(canvas->height());
  // The view counts y upwards from the bottom and Qt downwards from the top: in a canvas 600 high,
  // y 0 becomes row 599 and y 599 becomes row 0.
  const QPoint local(static_cast<int>(ea.getX()), static_cast<int>(height - ea.getY() - 1.0f));
  const QPoint global = canvas->mapToGlobal(local);
  const QPoint inWindow = pluginServer_->qtMainWindow()->mapFromGlobal(global);
  PIGUI::PIMouseEvent event{};
  event.root_x = global.x();
  event.root_y = global.y();
  event.mainWindow_x = inWindow.x();
  event.mainWindow_y = inWindow.y();
  event.state = piState_(ea);
  // A step up gives 120 and a step down -120; other scrolling directions, and events that are no
  // scroll, leave 0.
  if (ea.getEventType() == Event::SCROLL)
    event.code = ea.getScrollingMotion() == Event::SCROLL_UP ? 120
                 : ea.getScrollingMotion() == Event::SCROLL_DOWN ? -120
                                                                  : 0;
  event.click_button = clickButton(ea);
  event.click_count = ea.getEventType() == Event::DOUBLECLICK ? 2 : 1;
  return pluginServer_->dispatchMouseToPlugins(eventType(ea), event) != 0;
}

int PluginMouseManipulator::push(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::release(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::move(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::drag(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::doubleClick(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::scroll(const Event& ea, osgGA::GUIActionAdapter& aa)
{
  return preprocessMouseEvent_(ea, aa);
}

int PluginMouseManipulator::frame(const Event&, osgGA::GUIActionAdapter&)
{
  return 0;
}

}
