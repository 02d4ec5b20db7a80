#include "pluginapi/PIMenu.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/PIIcon.h"

namespace PIGUI
{

namespace
{

enum PopupSelector
{
  POPUP_CREATE = 0,
  POPUP_EXECUTE_AT_CURSOR = 1,
  POPUP_EXECUTE_AT = 2
};

}

PIMenu::PIMenu()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PIMenu::PIMenu(const std::string& text, PIMenu* parent)
  : PIMenu()
{
  void* const parentHandle = handleOf(parent);
  if (PIHandleRegistry::isGone(parentHandle))
    return;
  PI_DATA_POINTER_AND_STRING record;
  record.pointer = parentHandle;
  record.text = text;
  sendCreate(PI_SERVERFUNC_MENU_ADDMENU, record, parentHandle);
  mapClassInstance();
}

FX::FXMenuCascade* PIMenu::getFoxMenuCascade()
{
  return foxWidget<FX::FXMenuCascade>(getObject());
}

PIPopup::PIPopup()
{
  PIBase::CatchAllRequest request(PI_SERVERFUNC_MENU_POPUP);
  adoptObject(request.ints({POPUP_CREATE}).pointers({nullptr}).send().pointers[0], nullptr);
  mapClassInstance();
}

void PIPopup::execute()
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_MENU_POPUP).ints({POPUP_EXECUTE_AT_CURSOR}).pointers({getObject()}).send();
}

void PIPopup::execute(int x, int y)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_MENU_POPUP).ints({POPUP_EXECUTE_AT, x, y}).pointers({getObject()}).send();
}

PIMenuSeparator::PIMenuSeparator()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PIMenuSeparator::PIMenuSeparator(PIMenu* menu)
  : PIMenuSeparator()
{
  void* const menuHandle = handleOf(menu);
  if (menu && !PIHandleRegistry::isGone(menuHandle))
    adoptObject(handle(PI_SERVERFUNC_MENU_ADDSEPARATOR, menuHandle), menuHandle);
}

FX::FXMenuSeparator* PIMenuSeparator::getFoxMenuSeparator()
{
  return foxWidget<FX::FXMenuSeparator>(getObject());
}

PIMenuItem::PIMenuItem()
  : PIButton(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD)
{
}

PIMenuItem::PIMenuItem(PIMenu* menu, const std::string& text, FunctorTwoParams__* callbackFunc)
  : PIMenuItem()
{
  void* const menuHandle = handleOf(menu);
  if (PIHandleRegistry::isGone(menuHandle))
    return;
  PI_DATA_POINTER_STRING_AND_FUNCTION record;
  record.pointer = menuHandle;
  record.text = text;
  record.function = callbackFunc;
  sendCreate(PI_SERVERFUNC_MENU_ADDMENUITEM, record, menuHandle);
  mapClassInstance();
}

void PIMenuItem::setIcon(PIIcon* icon)
{
  attachIcon(PI_ICON_MENU_ITEM, *this, icon);
}

FX::FXButton* PIMenuItem::getFoxButton()
{
  return foxWidgetNever<FX::FXButton>();
}

FX::FXMenuCommand* PIMenuItem::getFoxMenuItem()
{
  return foxWidget<FX::FXMenuCommand>(getObject());
}

PIToolbarButton::PIToolbarButton()
  : PIButton(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD)
{
}

PIToolbarButton::PIToolbarButton(const std::string& HelpText, PIIcon* Icon, FunctorTwoParams__* callbackFunc)
  : PIToolbarButton()
{
  PI_DATA_POINTER_STRING_AND_FUNCTION record;
  record.pointer = handleOf(Icon);
  record.text = HelpText;
  record.function = callbackFunc;
  sendCreate(PI_SERVERFUNC_MENU_ADDTOOLBUTTON, record, nullptr);
  mapClassInstance();
}

}
