// The check tree list's answers to the mouse, the keyboard, focus, timers, tips and help.
#include "utils/checktree/FXCheckTreeList.h"

#include <fxkeys.h>

namespace FXEX
{

bool FXCheckTreeList::targetTakes_(FX::FXuint type, void* data)
{
  return target && target->tryHandle(this, FXSEL(type, message), data);
}

void FXCheckTreeList::sendClickedAndCommand_()
{
  handle(this, FXSEL(FX::SEL_CLICKED, 0), currentItem_);
  if (currentItem_ && currentItem_->isEnabled())
    handle(this, FXSEL(FX::SEL_COMMAND, 0), currentItem_);
}

long FXCheckTreeList::onLeftBtnPress(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  flags &= ~FLAG_TIP;
  handle(this, FXSEL(FX::SEL_FOCUS_SELF, 0), data);
  if (!isEnabled())
    return 0;
  grab();
  flags &= ~FLAG_UPDATE;
  if (targetTakes_(FX::SEL_LEFTBUTTONPRESS, data))
    return 1;
  if (options & FX::TREELIST_AUTOSELECT)
    return 1;
  FXCheckTreeItem* item = getItemAt(event->win_x, event->win_y);
  if (!item)
    return 1;
  const FX::FXint code = hitItem(item, event->win_x, event->win_y);
  if (code == 3)
  {
    if (isItemExpanded(item))
      collapseTree(item, true);
    else
      expandTree(item, true);
    return 1;
  }
  setCurrentItem(item, true);
  if (code == FXCheckTreeItem::HIT_CHECKBOX)
  {
    toggleCheckItem(item, true);
    pressedWasSelected_ = false;
  }
  else
  {
    pressedWasSelected_ = item->isSelected();
    switch (selectionMode_())
    {
    case FX::TREELIST_SINGLESELECT:
    case FX::TREELIST_MULTIPLESELECT:
      if (item->isEnabled() && !pressedWasSelected_)
        selectItem(item, true);
      break;
    case FX::TREELIST_EXTENDEDSELECT:
      if (event->state & FX::SHIFTMASK)
      {
        if (anchorItem_)
        {
          if (anchorItem_->isEnabled())
            selectItem(anchorItem_, true);
          extendSelection(item, true);
        }
        else
        {
          if (item->isEnabled())
            selectItem(item, true);
          setAnchorItem(item);
        }
      }
      else if (event->state & FX::CONTROLMASK)
      {
        if (item->isEnabled() && !pressedWasSelected_)
          selectItem(item, true);
        setAnchorItem(item);
      }
      else
      {
        if (item->isEnabled() && !pressedWasSelected_)
        {
          killSelection(true);
          selectItem(item, true);
        }
        setAnchorItem(item);
      }
      break;
    default:
      break;
    }
  }
  if (item->isSelected() && item->isDraggable() && code != 0)
    flags |= FLAG_TRYDRAG;
  flags |= FLAG_PRESSED;
  return 1;
}

long FXCheckTreeList::onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  const FX::FXuint before = flags;
  if (!isEnabled())
    return 0;
  ungrab();
  stopAutoScroll();
  flags &= ~(FLAG_PRESSED | FLAG_TRYDRAG | FLAG_DODRAG);
  flags |= FLAG_UPDATE;
  if (targetTakes_(FX::SEL_LEFTBUTTONRELEASE, data))
    return 1;
  if (!(before & FLAG_PRESSED) && !(options & FX::TREELIST_AUTOSELECT))
    return 1;
  if (before & FLAG_DODRAG)
  {
    handle(this, FXSEL(FX::SEL_ENDDRAG, 0), data);
    return 1;
  }
  if (currentItem_ && currentItem_->isEnabled() && pressedWasSelected_)
  {
    switch (selectionMode_())
    {
    case FX::TREELIST_SINGLESELECT:
    case FX::TREELIST_MULTIPLESELECT:
      deselectItem(currentItem_, true);
      break;
    case FX::TREELIST_EXTENDEDSELECT:
      if (event->state & FX::CONTROLMASK)
        deselectItem(currentItem_, true);
      else if (!(event->state & FX::SHIFTMASK))
      {
        killSelection(true);
        selectItem(currentItem_, true);
      }
      break;
    default:
      break;
    }
  }
  makeItemVisible(currentItem_);
  setAnchorItem(currentItem_);
  if (event->click_count == 1)
    handle(this, FXSEL(FX::SEL_CLICKED, 0), currentItem_);
  else if (event->click_count == 2)
    handle(this, FXSEL(FX::SEL_DOUBLECLICKED, 0), currentItem_);
  else if (event->click_count == 3)
    handle(this, FXSEL(FX::SEL_TRIPLECLICKED, 0), currentItem_);
  if (currentItem_ && currentItem_->isEnabled())
    handle(this, FXSEL(FX::SEL_COMMAND, 0), currentItem_);
  return 1;
}

long FXCheckTreeList::onDoubleClicked(FX::FXObject*, FX::FXSelector, void* data)
{
  if (targetTakes_(FX::SEL_DOUBLECLICKED, data))
    return 1;
  if (FXCheckTreeItem* item = static_cast<FXCheckTreeItem*>(data))
  {
    if (isItemExpanded(item))
      collapseTree(item, true);
    else
      expandTree(item, true);
  }
  return 0;
}

long FXCheckTreeList::onRightBtnPress(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  flags &= ~FLAG_TIP;
  handle(this, FXSEL(FX::SEL_FOCUS_SELF, 0), data);
  if (!isEnabled())
    return 0;
  grab();
  flags &= ~FLAG_UPDATE;
  if (targetTakes_(FX::SEL_RIGHTBUTTONPRESS, data))
    return 1;
  flags |= FLAG_SCROLLING;
  grabX_ = event->win_x - pos_x;
  grabY_ = event->win_y - pos_y;
  return 1;
}

long FXCheckTreeList::onRightBtnRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  if (!isEnabled())
    return 0;
  ungrab();
  flags &= ~FLAG_SCROLLING;
  flags |= FLAG_UPDATE;
  targetTakes_(FX::SEL_RIGHTBUTTONRELEASE, data);
  return 1;
}

long FXCheckTreeList::onMotion(FX::FXObject*, FX::FXSelector, void* data)
{
  FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  const FXCheckTreeItem* const oldCursor = cursorItem_;
  const FX::FXuint before = flags;
  flags &= ~FLAG_TIP;
  getApp()->removeTimeout(this, ID_TIPTIMER);
  if (flags & FLAG_SCROLLING)
  {
    setPosition(event->win_x - grabX_, event->win_y - grabY_);
    return 1;
  }
  if (flags & FLAG_DODRAG)
  {
    if (!startAutoScroll(event, true))
      handle(this, FXSEL(FX::SEL_DRAGGED, 0), data);
    return 1;
  }
  if ((flags & FLAG_TRYDRAG) && event->moved)
  {
    flags &= ~FLAG_TRYDRAG;
    if (handle(this, FXSEL(FX::SEL_BEGINDRAG, 0), data))
      flags |= FLAG_DODRAG;
    return 1;
  }
  if ((flags & FLAG_PRESSED) || (options & FX::TREELIST_AUTOSELECT))
  {
    if (startAutoScroll(event, false))
      return 1;
    FXCheckTreeItem* item = getItemAt(event->win_x, event->win_y);
    if (item && item != currentItem_)
    {
      setCurrentItem(item, true);
      if (selectionMode_() == FX::TREELIST_EXTENDEDSELECT)
      {
        pressedWasSelected_ = false;
        extendSelection(item, true);
      }
    }
    return 1;
  }
  getApp()->addTimeout(this, ID_TIPTIMER, getApp()->getMenuPause());
  cursorItem_ = getItemAt(event->win_x, event->win_y);
  return (cursorItem_ != oldCursor || (before & FLAG_TIP)) ? 1 : 0;
}

long FXCheckTreeList::onAutoScroll(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  const FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  FX::FXScrollArea::onAutoScroll(sender, selector, data);
  if (flags & FLAG_DODRAG)
  {
    handle(this, FXSEL(FX::SEL_DRAGGED, 0), data);
    return 1;
  }
  if (!(flags & FLAG_PRESSED) && !(options & FX::TREELIST_AUTOSELECT))
    return 0;
  const FX::FXint x = FXCLAMP(0, event->win_x, viewport_w - 1);
  const FX::FXint y = FXCLAMP(0, event->win_y, viewport_h - 1);
  FXCheckTreeItem* item = getItemAt(x, y);
  if (item && item != currentItem_)
  {
    setCurrentItem(item, true);
    if (selectionMode_() == FX::TREELIST_EXTENDEDSELECT)
    {
      pressedWasSelected_ = false;
      extendSelection(item, true);
    }
  }
  return 1;
}

long FXCheckTreeList::onUngrabbed(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  FX::FXScrollArea::onUngrabbed(sender, selector, data);
  flags &= ~(FLAG_DODRAG | FLAG_TRYDRAG | FLAG_CHANGED | FLAG_PRESSED | FLAG_SCROLLING);
  flags |= FLAG_UPDATE;
  stopAutoScroll();
  return 1;
}

long FXCheckTreeList::onEnter(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  FX::FXScrollArea::onEnter(sender, selector, data);
  getApp()->addTimeout(this, ID_TIPTIMER, getApp()->getMenuPause());
  cursorItem_ = nullptr;
  return 1;
}

long FXCheckTreeList::onLeave(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  FX::FXScrollArea::onLeave(sender, selector, data);
  getApp()->removeTimeout(this, ID_TIPTIMER);
  cursorItem_ = nullptr;
  return 1;
}

long FXCheckTreeList::onTipTimer(FX::FXObject*, FX::FXSelector, void*)
{
  flags |= FLAG_TIP;
  return 1;
}

long FXCheckTreeList::onLookupTimer(FX::FXObject*, FX::FXSelector, void*)
{
  lookup_ = FX::FXString::null;
  return 1;
}

long FXCheckTreeList::onQueryTip(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (!(flags & FLAG_TIP) || (options & FX::TREELIST_AUTOSELECT))
    return 0;
  FX::FXint x, y;
  FX::FXuint buttons;
  getCursorPosition(x, y, buttons);
  const FXCheckTreeItem* item = getItemAt(x, y);
  if (!item)
    return 0;
  FX::FXString tip = item->getText();
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &tip);
  return 1;
}

long FXCheckTreeList::onQueryHelp(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (help_.empty() || !(flags & FLAG_HELP))
    return 0;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &help_);
  return 1;
}

long FXCheckTreeList::onFocusIn(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  FX::FXScrollArea::onFocusIn(sender, selector, data);
  if (currentItem_)
  {
    currentItem_->setFocus(true);
    updateItem(currentItem_);
  }
  return 1;
}

long FXCheckTreeList::onFocusOut(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  FX::FXScrollArea::onFocusOut(sender, selector, data);
  if (currentItem_)
  {
    currentItem_->setFocus(false);
    updateItem(currentItem_);
  }
  return 1;
}

FXCheckTreeItem* FXCheckTreeList::keyTarget_(FX::FXuint code, FXCheckTreeItem* item)
{
  if (!item)
    return nullptr;
  const auto down = [](FXCheckTreeItem* from) {
    while (!from->next_ && from->parent_)
      from = from->parent_;
    return from->next_;
  };
  switch (code)
  {
  case KEY_Up:
  case KEY_KP_Up:
    if (item->prev_)
    {
      item = item->prev_;
      while (item->first_ && expandedForKeys_(item))
        item = item->last_;
    }
    else if (item->parent_)
      item = item->parent_;
    return item;
  case KEY_Down:
  case KEY_KP_Down:
    return (item->first_ && expandedForKeys_(item)) ? item->first_ : down(item);
  case KEY_Right:
  case KEY_KP_Right:
    if (expandedForKeys_(item))
      return item->first_ ? item->first_ : down(item);
    if (hasChildren_(item))
    {
      expandTree(item, true);
      return item;
    }
    return down(item);
  case KEY_Left:
  case KEY_KP_Left:
    if (!(options & FX::TREELIST_AUTOSELECT) && item->isExpanded() && hasChildren_(item))
    {
      collapseTree(item, true);
      return item;
    }
    return item->parent_ ? item->parent_ : (item->prev_ ? item->prev_ : item);
  case KEY_Home:
  case KEY_KP_Home:
    return firstItem_;
  default:
    item = lastItem_;
    for (;;)
    {
      if (item->last_ && expandedForKeys_(item))
        item = item->last_;
      else if (item->next_)
        item = item->next_;
      else
        return item;
    }
  }
}

long FXCheckTreeList::moveTo_(FXCheckTreeItem* item, FX::FXuint state)
{
  lookup_ = FX::FXString::null;
  if (item)
  {
    setCurrentItem(item, true);
    makeItemVisible(item);
    if (selectionMode_() == FX::TREELIST_EXTENDEDSELECT && item->isEnabled())
    {
      if (state & FX::SHIFTMASK)
      {
        if (anchorItem_)
        {
          selectItem(anchorItem_, true);
          extendSelection(item, true);
        }
        else
        {
          selectItem(item, true);
          setAnchorItem(item);
        }
      }
      else if (!(state & FX::CONTROLMASK))
      {
        killSelection(true);
        selectItem(item, true);
        setAnchorItem(item);
      }
    }
  }
  sendClickedAndCommand_();
  return 1;
}

long FXCheckTreeList::onKeyPress(FX::FXObject*, FX::FXSelector, void* data)
{
  FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  flags &= ~FLAG_TIP;
  if (!isEnabled())
    return 0;
  if (targetTakes_(FX::SEL_KEYPRESS, data))
    return 1;
  FXCheckTreeItem* item = currentItem_ ? currentItem_ : firstItem_;
  switch (event->code)
  {
  case KEY_Page_Up:
  case KEY_KP_Page_Up:
    lookup_ = FX::FXString::null;
    setPosition(pos_x, pos_y + verticalScrollBar()->getPage());
    return 1;
  case KEY_Page_Down:
  case KEY_KP_Page_Down:
    lookup_ = FX::FXString::null;
    setPosition(pos_x, pos_y - verticalScrollBar()->getPage());
    return 1;
  case KEY_Up:
  case KEY_KP_Up:
  case KEY_Down:
  case KEY_KP_Down:
  case KEY_Right:
  case KEY_KP_Right:
  case KEY_Left:
  case KEY_KP_Left:
  case KEY_Home:
  case KEY_KP_Home:
  case KEY_End:
  case KEY_KP_End:
    return moveTo_(keyTarget_(event->code, item), event->state);
  case KEY_space:
  case KEY_KP_Space:
    lookup_ = FX::FXString::null;
    if (item && item->isEnabled())
    {
      switch (selectionMode_())
      {
      case FX::TREELIST_SINGLESELECT:
      case FX::TREELIST_MULTIPLESELECT:
        toggleItem(item, true);
        toggleCheckItem(item, true);
        break;
      case FX::TREELIST_EXTENDEDSELECT:
        if (event->state & FX::SHIFTMASK)
        {
          if (anchorItem_)
          {
            selectItem(anchorItem_, true);
            extendSelection(item, true);
          }
          else
            selectItem(item, true);
        }
        else if (event->state & FX::CONTROLMASK)
          toggleItem(item, true);
        else
        {
          killSelection(true);
          selectItem(item, true);
          toggleCheckItem(item, true);
        }
        break;
      default:
        break;
      }
      setAnchorItem(item);
    }
    sendClickedAndCommand_();
    return 1;
  case KEY_Return:
  case KEY_KP_Enter:
    lookup_ = FX::FXString::null;
    handle(this, FXSEL(FX::SEL_DOUBLECLICKED, 0), currentItem_);
    if (currentItem_ && currentItem_->isEnabled())
      handle(this, FXSEL(FX::SEL_COMMAND, 0), currentItem_);
    return 1;
  case KEY_Shift_L:
  case KEY_Shift_R:
  case KEY_Control_L:
  case KEY_Control_R:
  case KEY_Alt_L:
  case KEY_Alt_R:
    if (flags & FLAG_DODRAG)
      handle(this, FXSEL(FX::SEL_DRAGGED, 0), data);
    return 1;
  default:
    break;
  }
  // Type-ahead: the typed text finds an item on the current item's level.
  if ((event->state & (FX::CONTROLMASK | FX::ALTMASK)) || static_cast<FX::FXuchar>(event->text.text()[0]) < 32)
    return 0;
  lookup_.append(event->text);
  getApp()->addTimeout(this, ID_LOOKUPTIMER, getApp()->getTypingSpeed());
  FXCheckTreeItem* found = findItem(lookup_, currentItem_, FX::SEARCH_FORWARD | FX::SEARCH_WRAP | FX::SEARCH_PREFIX);
  if (found)
  {
    setCurrentItem(found, true);
    makeItemVisible(found);
    if (selectionMode_() == FX::TREELIST_EXTENDEDSELECT && found->isEnabled())
    {
      killSelection(true);
      selectItem(found, true);
    }
    setAnchorItem(found);
  }
  sendClickedAndCommand_();
  return 1;
}

long FXCheckTreeList::onKeyRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  if (!isEnabled())
    return 0;
  if (targetTakes_(FX::SEL_KEYRELEASE, data))
    return 1;
  switch (event->code)
  {
  case KEY_Shift_L:
  case KEY_Shift_R:
  case KEY_Control_L:
  case KEY_Control_R:
  case KEY_Alt_L:
  case KEY_Alt_R:
    if (flags & FLAG_DODRAG)
      handle(this, FXSEL(FX::SEL_DRAGGED, 0), data);
    return 1;
  default:
    return 0;
  }
}

}
