#include "pluginapi/PIMainViewMouse.h"

#include "pluginapi/CatchAllRequest.h"

namespace PIGUI
{

namespace
{

enum MouseSelector
{
  MOUSE_GRAB = 0,
  MOUSE_UNGRAB = 1
};

void sendMouseRequest(MouseSelector selector)
{
  PIBase::CatchAllRequest(PI_SERVERFUNC_GUI_MOUSE).ints({selector}).send();
}

}

void grabMouse()
{
  sendMouseRequest(MOUSE_GRAB);
}

void ungrabMouse()
{
  sendMouseRequest(MOUSE_UNGRAB);
}

void translateCoordsFromMainWindow(int* x, int* y, int mwx, int mwy)
{
  PIBase::CatchAllRequest(PI_SERVERFUNC_GUI_TRANSLATEWINCOORDS).ints({0, mwx, mwy}).pointers({x, y}).send();
}

}
