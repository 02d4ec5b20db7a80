/*
 * Wraps the context-menu operations as requests under one code. A callback is registered first;
 * the menu it is later handed is then passed to the add calls, which append items, separators and
 * sub-menus to it. A sub-menu returned here can serve as the menu of further add calls.
 */
#include "pluginapi/PIORVANEContextMenu.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIIcon.h"

using PIBase::CatchAllRequest;
using PIBase::UNANSWERED_STATUS;

namespace PIORVANE
{

namespace
{

enum ContextMenuSelector : int32_t
{
  CONTEXTMENU_REGISTER_CALLBACK = 0,
  CONTEXTMENU_REMOVE_CALLBACK = 1,
  CONTEXTMENU_ADD_ITEM = 2,
  CONTEXTMENU_ADD_SEPARATOR = 3,
  CONTEXTMENU_ADD_SUB_MENU = 4
};

int callbackRequest(ContextMenuSelector selector, ContextMenuCallback* callback)
{
  // The callback's own address is sent, so removal must pass the same pointer that was registered.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CONTEXTMENU)
    .ints({selector, UNANSWERED_STATUS})
    .pointers({callback})
    .send()
    .ints[1];
}

}

int registerContextMenuCallback(ContextMenuCallback* callback)
{
  return callbackRequest(CONTEXTMENU_REGISTER_CALLBACK, callback);
}

int removeContextMenuCallback(ContextMenuCallback* callback)
{
  return callbackRequest(CONTEXTMENU_REMOVE_CALLBACK, callback);
}

int addContextMenuItem(ContextMenu* menu, const std::string& text, FunctorTwoParams__* callbackFunc, int weight,
  PIGUI::PIIcon* icon, bool isEnabled)
{
  // The host knows icons by their handles, not by the plug-in's proxies.
  void* iconHandle = icon ? icon->getObject() : nullptr;
  // Weight and the enabled flag follow the status slot: an enabled item of weight 50 sends [2, 1,
  // 50, 1]. The icon entry stays in the list even when null, which keeps the number of pointers
  // constant.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CONTEXTMENU)
    .ints({CONTEXTMENU_ADD_ITEM, UNANSWERED_STATUS, weight, isEnabled ? 1 : 0})
    .strings({text})
    .pointers({menu, callbackFunc, iconHandle})
    .send()
    .ints[1];
}

int addContextMenuSeparator(ContextMenu* menu, int weight)
{
  // A separator has no text or call-back, so the menu is its sole pointer.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_CONTEXTMENU)
    .ints({CONTEXTMENU_ADD_SEPARATOR, UNANSWERED_STATUS, weight})
    .pointers({menu})
    .send()
    .ints[1];
}

ContextMenu* addContextMenuSubMenu(ContextMenu* parentMenu, const std::string& text, int weight)
{
  // The new sub-menu comes back in pointers[0], preset to null.
  return static_cast<ContextMenu*>(CatchAllRequest(PI_SERVERFUNC_ORVANE_CONTEXTMENU)
                                     .ints({CONTEXTMENU_ADD_SUB_MENU, weight})
                                     .strings({text})
                                     .pointers({nullptr, parentMenu})
                                     .send()
                                     .pointers[0]);
}

}
