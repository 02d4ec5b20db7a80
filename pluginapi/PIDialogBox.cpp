#include "pluginapi/PIDialogBox.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIIcon.h"

namespace PIGUI
{

namespace
{

enum DockableSelector
{
  DOCK_CAN_BE_DOCKABLE = 0,
  DOCK_IS_DOCKABLE = 1,
  DOCK_SET_DOCKABLE = 2,
  DOCK_SET_CAN_BE_DOCKABLE = 3
};

enum CloseObserverSelector
{
  CLOSE_OBSERVER_REGISTER = 0,
  CLOSE_OBSERVER_UNREGISTER = 1
};

}

PIDialogBox::PIDialogBox() = default;

PIDialogBox::PIDialogBox(const std::string& Title, PIIcon* Icon, int flags, int width, int height, int pl, int pr,
                         int pt, int pb, int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_STRING record;
  record.pointer = handleOf(Icon);
  record.text = Title;
  copyLayoutInto(record);
  sendCreate(PI_SERVERFUNC_CONTAINER_ADDDIALOG, record, nullptr);
  mapClassInstance();
}

void PIDialogBox::show()
{
  if (!isUsable())
    return;
  handle(PI_SERVERFUNC_CONTAINER_SHOWDIALOG, getObject());
  shown_ = true;
}

int PIDialogBox::dockable(int selector, int value)
{
  if (isGone())
    return 0;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_CONTAINER_DIALOGPROPERTIES)
    .ints({selector, value})
    .pointers({getObject()})
    .send()
    .ints[1];
}

bool PIDialogBox::canBeDockable()
{
  return dockable(DOCK_CAN_BE_DOCKABLE, 0) != 0;
}

bool PIDialogBox::isDockable()
{
  return dockable(DOCK_IS_DOCKABLE, 0) != 0;
}

void PIDialogBox::setDockable(bool dockable)
{
  this->dockable(DOCK_SET_DOCKABLE, dockable ? 1 : 0);
}

void PIDialogBox::setCanBeDockable(bool canBeDockable)
{
  dockable(DOCK_SET_CAN_BE_DOCKABLE, canBeDockable ? 1 : 0);
}

void PIDialogBox::setIcon(PIIcon* icon)
{
  attachIcon(PI_ICON_DIALOG, *this, icon);
}

void PIDialogBox::registerCloseObserver(CloseObserver* observer)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER)
      .ints({CLOSE_OBSERVER_REGISTER})
      .pointers({getObject(), observer, this})
      .send();
}

void PIDialogBox::unregisterCloseObserver(CloseObserver* observer)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER)
      .ints({CLOSE_OBSERVER_UNREGISTER})
      .pointers({getObject(), observer})
      .send();
}

FX::FXDialogBox* PIDialogBox::getFoxDialogBox()
{
  return foxWidget<FX::FXDialogBox>(getObject());
}

}
