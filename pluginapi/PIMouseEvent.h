#pragma once

#include <cstdint>

namespace PIGUI
{

/// The kinds of mouse events the host passes to plug-ins that grabbed the main view's mouse.
enum PIMouseEventType_t : int
{
  PI_MOUSEEVENT_LEFTPRESS = 0,
  PI_MOUSEEVENT_LEFTRELEASE = 1,
  PI_MOUSEEVENT_MIDDLEPRESS = 2,
  PI_MOUSEEVENT_MIDDLERELEASE = 3,
  PI_MOUSEEVENT_RIGHTPRESS = 4,
  PI_MOUSEEVENT_RIGHTRELEASE = 5,
  PI_MOUSEEVENT_MOTION = 6,
  PI_MOUSEEVENT_DOUBLECLICKED = 7,
  PI_MOUSEEVENT_TRIPLECLICKED = 8,
  PI_MOUSEEVENT_MOUSEWHEEL = 9,
  PI_MOUSEEVENT_ENTER = 10,
  PI_MOUSEEVENT_LEAVE = 11
};

/// Bits of PIMouseEvent::state.
enum PIMouseState_t : int
{
  PI_MOUSESTATE_SHIFT = 1,
  PI_MOUSESTATE_CAPSLOCK = 2,
  PI_MOUSESTATE_CONTROL = 4,
  PI_MOUSESTATE_ALT = 8,
  PI_MOUSESTATE_NUMLOCK = 16,
  PI_MOUSESTATE_META = 64,
  PI_MOUSESTATE_SCROLLLOCK = 224,
  PI_MOUSESTATE_LEFTBUTTON = 256,
  PI_MOUSESTATE_MIDDLEBUTTON = 512,
  PI_MOUSESTATE_RIGHTBUTTON = 1024
};

/// Values of PIMouseEvent::click_button.
enum PIMouseButton_t : int
{
  PI_MOUSEBUTTON_LEFT = 1,
  PI_MOUSEBUTTON_MIDDLE = 2,
  PI_MOUSEBUTTON_RIGHT = 3
};

/// One mouse event of the main view: eight 32-bit ints in this order.
struct PIMouseEvent
{
  int32_t root_x;        ///< position on the screen
  int32_t root_y;
  int32_t mainWindow_x;  ///< position in the main window
  int32_t mainWindow_y;
  int32_t state;         ///< PIMouseState_t bits
  int32_t code;          ///< wheel step: 120 one step up, -120 one step down; otherwise 0
  int32_t click_button;  ///< PIMouseButton_t
  int32_t click_count;
};

}
