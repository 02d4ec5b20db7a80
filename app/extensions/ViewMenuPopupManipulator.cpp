/*
 * Turns right clicks into context menus. push arms, drag disarms, and release passes an armed
 * click to processRightMouseClick_, which gets a record of what was clicked and hands it to
 * buildMenu_; popupMenuForEntity writes its own record and joins there. newMenu and populateMenu
 * then fill the menu from listeners_, a multimap whose key order sets the order of both asking and
 * filling.
 */
#include "app/extensions/ViewMenuPopupManipulator.h"

#include <algorithm>
#include <QCursor>
#include <QMenu>
#include <osgGA/GUIActionAdapter>
#include <osgGA/GUIEventAdapter>
#include <osgViewer/View>
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/WhatWasClicked.h"
#include "qttoolkit/widgets/PopupMenuManager.h"

namespace Lintra { namespace Extensions {

namespace {

bool isRightButton(const osgGA::GUIEventAdapter& ea)
{
  // getButton names the button that caused the event, not the set of buttons held down.
  return ea.getButton() == osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON;
}

}

ViewMenuPopupManipulator::ViewMenuPopupManipulator()
  : MouseManipulatorAdapter(nullptr)
{
}

int ViewMenuPopupManipulator::push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&)
{
  if (isRightButton(ea))
    armed_ = true;
  return 0;
}

int ViewMenuPopupManipulator::drag(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter&)
{
  // A single drag event is enough: there is no distance threshold, and the button is not looked
  // at.
  armed_ = false;
  return 0;
}

int ViewMenuPopupManipulator::release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  if (isRightButton(ea) && armed_)
  {
    // Disarmed before the menu opens, so another release without a new press does nothing.
    armed_ = false;
    // A view of another type, or none, becomes null here and is turned away by the callee. The
    // cast to int drops the fraction: 10.9 becomes 10.
    processRightMouseClick_(dynamic_cast<osgViewer::View*>(aa.asView()), static_cast<int>(ea.getX()),
      static_cast<int>(ea.getY()));
  }
  return 0;
}

void ViewMenuPopupManipulator::addDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener, int weight)
{
  // A listener is held once, or its entries would appear twice. The first weight stays: added with
  // 5 and then with 1, it remains at 5.
  const bool held = std::any_of(listeners_.begin(), listeners_.end(),
    [&listener](const auto& entry) { return entry.second == listener; });
  if (!held)
    listeners_.emplace(weight, std::move(listener));
}

void ViewMenuPopupManipulator::removeDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener)
{
  const auto found = std::find_if(listeners_.begin(), listeners_.end(),
    [&listener](const auto& entry) { return entry.second == listener; });
  if (found != listeners_.end())
    listeners_.erase(found);
}

bool ViewMenuPopupManipulator::popupMenuForEntity(uint64_t entityId, int x, int y)
{
  // The record is a local and popup() does not wait for the menu to close, so the record is gone
  // when an action is triggered. Listeners must copy what their actions need.
  WhatWasClicked clicked{CLICKED_ENTITY, {{CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(entityId)}}};
  return buildMenu_(&clicked, x, y);
}

QMenu* ViewMenuPopupManipulator::newMenu(WhatWasClicked* clicked, QWidget* parent) const
{
  auto* menu = new QMenu(parent);
  // deleteLater postpones the deletion to the event loop, so the menu is not destroyed while it is
  // still emitting its own signal.
  QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  populateMenu(*menu, clicked);
  return menu;
}

void ViewMenuPopupManipulator::populateMenu(QMenu& menu, WhatWasClicked* clicked) const
{
  // The listeners fill a menu of their own by weight; its entries then follow those already in the
  // menu, which would otherwise be weighted among them.
  QMenu entries;
  kelQt::PopupMenuManager manager(entries, false);
  for (const auto& [weight, listener] : listeners_)
    listener->addToMenu(*clicked, manager);
  for (QAction* action : entries.actions())
  {
    // What the local menu owns dies with it at the end of this method, so it must move to the
    // target first. A submenu's action belongs to the submenu, so there the submenu moves; its
    // window flags are passed along because setParent without them resets them. Actions owned
    // elsewhere keep their owner.
    if (action->parent() == &entries)
      action->setParent(&menu);
    else if (QMenu* subMenu = action->menu(); subMenu != nullptr && subMenu->parent() == &entries)
      subMenu->setParent(&menu, subMenu->windowFlags());
    // addAction does not take ownership, which is why the parents are changed separately.
    menu.addAction(action);
  }
}

bool ViewMenuPopupManipulator::processRightMouseClick_(osgViewer::View* view, int x, int y)
{
  if (!view)
    return false;
  std::unique_ptr<WhatWasClicked> clicked;
  for (const auto& [weight, listener] : listeners_)
  {
    // The returned record is owned here.
    clicked.reset(listener->identifyClick(view, x, y));
    if (clicked)
      break;
  }
  if (!clicked)
    clicked = std::make_unique<WhatWasClicked>(WhatWasClicked{CLICKED_SCENE, {}});
  return buildMenu_(clicked.get(), x, y);
}

bool ViewMenuPopupManipulator::buildMenu_(WhatWasClicked* clicked, int, int)
{
  // Shown, the menu deletes itself when it hides; one without entries is never shown.
  std::unique_ptr<QMenu> menu(newMenu(clicked, nullptr));
  if (menu->actions().isEmpty())
    return false;
  // From here the aboutToHide connection made in newMenu owns the menu; left in the unique_ptr, it
  // would be deleted on return.
  menu.release()->popup(QCursor::pos());
  return true;
}

} }
