#include "utils/checktree/FXCheckTreeList.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "kelNotify/Notify.h"

namespace FXEX
{

FXDEFMAP(FXCheckTreeList) FXCheckTreeListMap[] = {
  FXMAPFUNC(FX::SEL_PAINT, 0, FXCheckTreeList::onPaint),
  FXMAPFUNC(FX::SEL_MOTION, 0, FXCheckTreeList::onMotion),
  FXMAPFUNC(FX::SEL_TIMEOUT, FX::FXWindow::ID_AUTOSCROLL, FXCheckTreeList::onAutoScroll),
  FXMAPFUNC(FX::SEL_TIMEOUT, FXCheckTreeList::ID_TIPTIMER, FXCheckTreeList::onTipTimer),
  FXMAPFUNC(FX::SEL_TIMEOUT, FXCheckTreeList::ID_LOOKUPTIMER, FXCheckTreeList::onLookupTimer),
  FXMAPFUNC(FX::SEL_LEFTBUTTONPRESS, 0, FXCheckTreeList::onLeftBtnPress),
  FXMAPFUNC(FX::SEL_LEFTBUTTONRELEASE, 0, FXCheckTreeList::onLeftBtnRelease),
  FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, 0, FXCheckTreeList::onRightBtnPress),
  FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, 0, FXCheckTreeList::onRightBtnRelease),
  FXMAPFUNC(FX::SEL_UNGRABBED, 0, FXCheckTreeList::onUngrabbed),
  FXMAPFUNC(FX::SEL_KEYPRESS, 0, FXCheckTreeList::onKeyPress),
  FXMAPFUNC(FX::SEL_KEYRELEASE, 0, FXCheckTreeList::onKeyRelease),
  FXMAPFUNC(FX::SEL_ENTER, 0, FXCheckTreeList::onEnter),
  FXMAPFUNC(FX::SEL_LEAVE, 0, FXCheckTreeList::onLeave),
  FXMAPFUNC(FX::SEL_FOCUSIN, 0, FXCheckTreeList::onFocusIn),
  FXMAPFUNC(FX::SEL_FOCUSOUT, 0, FXCheckTreeList::onFocusOut),
  FXMAPFUNC(FX::SEL_SELECTED, 0, FXCheckTreeList::onSelected),
  FXMAPFUNC(FX::SEL_DESELECTED, 0, FXCheckTreeList::onDeselected),
  FXMAPFUNC(FX::SEL_OPENED, 0, FXCheckTreeList::onOpened),
  FXMAPFUNC(FX::SEL_CLOSED, 0, FXCheckTreeList::onClosed),
  FXMAPFUNC(FX::SEL_EXPANDED, 0, FXCheckTreeList::onExpanded),
  FXMAPFUNC(FX::SEL_COLLAPSED, 0, FXCheckTreeList::onCollapsed),
  FXMAPFUNC(FX::SEL_CLICKED, 0, FXCheckTreeList::onClicked),
  FXMAPFUNC(FX::SEL_DOUBLECLICKED, 0, FXCheckTreeList::onDoubleClicked),
  FXMAPFUNC(FX::SEL_TRIPLECLICKED, 0, FXCheckTreeList::onTripleClicked),
  FXMAPFUNC(FX::SEL_COMMAND, 0, FXCheckTreeList::onCommand),
  FXMAPFUNC(FX::SEL_QUERY_TIP, 0, FXCheckTreeList::onQueryTip),
  FXMAPFUNC(FX::SEL_QUERY_HELP, 0, FXCheckTreeList::onQueryHelp),
};

FXIMPLEMENT(FXCheckTreeList, FX::FXScrollArea, FXCheckTreeListMap, ARRAYNUMBER(FXCheckTreeListMap))

namespace
{

const FX::FXuint LIST_STYLE_MASK = 0x03F00000;

/// The marker of a font or item pointer that is not valid: before loading and after destruction.
template <typename T>
T* invalid()
{
  return reinterpret_cast<T*>(-1L);
}

}

FXCheckTreeList::FXCheckTreeList()
  : font_(invalid<FX::FXFont>())
{
  flags |= FLAG_ENABLED;
}

FXCheckTreeList::FXCheckTreeList(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector selector,
  FX::FXuint options, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h)
  : FX::FXScrollArea(parent, options, x, y, w, h)
{
  flags |= FLAG_ENABLED;
  this->target = target;
  message = selector;
  font_ = getApp()->getNormalFont();
  backColor = getApp()->getBackColor();
  textColor_ = getApp()->getForeColor();
  selBackColor_ = getApp()->getSelbackColor();
  selTextColor_ = getApp()->getSelforeColor();
  lineColor_ = getApp()->getShadowColor();
}

FXCheckTreeList::~FXCheckTreeList()
{
  getApp()->removeTimeout(this, ID_TIPTIMER);
  getApp()->removeTimeout(this, ID_LOOKUPTIMER);
  clearItems(false);
  firstItem_ = lastItem_ = anchorItem_ = currentItem_ = extentItem_ = cursorItem_ = invalid<FXCheckTreeItem>();
  font_ = invalid<FX::FXFont>();
}

bool FXCheckTreeList::itemGiven_(const FXCheckTreeItem* item, const char* operation, const char* what) const
{
  if (item)
    return true;
  kelNotify::notify(kelNotify::NOTIFY_WARN)
    << getClassName() << "::" << operation << ": " << what << " is NULL.\n";
  return false;
}

void FXCheckTreeList::create()
{
  FX::FXScrollArea::create();
  for (FXCheckTreeItem* item = firstItem_; item; item = item->getBelow())
    item->create();
  font_->create();
}

void FXCheckTreeList::detach()
{
  FX::FXScrollArea::detach();
  for (FXCheckTreeItem* item = firstItem_; item; item = item->getBelow())
    item->detach();
  font_->detach();
}

bool FXCheckTreeList::canFocus() const
{
  return true;
}

void FXCheckTreeList::recalc()
{
  FX::FXScrollArea::recalc();
  layoutPending_ = true;
  cursorItem_ = nullptr;
}

FX::FXint FXCheckTreeList::getDefaultWidth()
{
  return FX::FXScrollArea::getDefaultWidth();
}

FX::FXint FXCheckTreeList::getDefaultHeight()
{
  if (visible_)
    return visible_ * (font_->getFontHeight() + 4);
  return FX::FXScrollArea::getDefaultHeight();
}

FX::FXint FXCheckTreeList::getContentWidth()
{
  if (layoutPending_)
    recompute_();
  return treeWidth_;
}

FX::FXint FXCheckTreeList::getContentHeight()
{
  if (layoutPending_)
    recompute_();
  return treeHeight_;
}

bool FXCheckTreeList::expandedForKeys_(const FXCheckTreeItem* item) const
{
  return (options & FX::TREELIST_AUTOSELECT) || item->isExpanded();
}

bool FXCheckTreeList::hasChildren_(const FXCheckTreeItem* item) const
{
  return item->first_ || (item->state_ & FXCheckTreeItem::HASITEMS);
}

const FXCheckTreeItem* FXCheckTreeList::nextVisible_(const FXCheckTreeItem* item, FX::FXint& x) const
{
  if (item->first_ && expandedForKeys_(item))
  {
    x += indent_ + item->getHeight(this) / 2;
    return item->first_;
  }
  while (!item->next_ && item->parent_)
  {
    item = item->parent_;
    x -= indent_ + item->getHeight(this) / 2;
  }
  return item->next_;
}

void FXCheckTreeList::recompute_()
{
  FX::FXint x = (options & FX::TREELIST_ROOT_BOXES) ? indent_ + 4 : 0;
  FX::FXint y = 0;
  treeWidth_ = treeHeight_ = 0;
  for (const FXCheckTreeItem* item = firstItem_; item; item = nextVisible_(item, x))
  {
    FXCheckTreeItem* placed = const_cast<FXCheckTreeItem*>(item);
    placed->x_ = x;
    placed->y_ = y;
    treeWidth_ = FXMAX(treeWidth_, x + item->getWidth(this));
    y += item->getHeight(this);
  }
  treeHeight_ = y;
  layoutPending_ = false;
}

void FXCheckTreeList::layout()
{
  FX::FXScrollArea::layout();
  if (firstItem_)
  {
    vertical->setLine(firstItem_->getHeight(this));
    horizontal->setLine(firstItem_->getWidth(this) / 10);
  }
  update();
  flags &= ~FLAG_DIRTY;
}

long FXCheckTreeList::onPaint(FX::FXObject*, FX::FXSelector, void* data)
{
  FX::FXEvent* event = static_cast<FX::FXEvent*>(data);
  FX::FXDCWindow dc(this, event);
  drawRows(dc, event->rect.x, event->rect.y, event->rect.w, event->rect.h);
  return 1;
}

void FXCheckTreeList::drawRows(FX::FXDC& dc, FX::FXint rx, FX::FXint ry, FX::FXint rw, FX::FXint rh) const
{
  dc.setFont(font_);
  FX::FXint x = pos_x + ((options & FX::TREELIST_ROOT_BOXES) ? indent_ + 4 : 0);
  FX::FXint y = pos_y;
  const FX::FXint bottom = ry + rh;
  const bool linesOrBoxes = (options & (FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES)) != 0;
  for (const FXCheckTreeItem* item = firstItem_; item && y < bottom; item = nextVisible_(item, x))
  {
    const FX::FXint w = item->getWidth(this);
    const FX::FXint h = item->getHeight(this);
    if (ry <= y + h)
    {
      dc.setForeground(backColor);
      dc.fillRectangle(0, y, width, h);
      item->draw(this, dc, x, y, w, h);
      if (linesOrBoxes && (item->parent_ || (options & FX::TREELIST_ROOT_BOXES)))
      {
        const FX::FXint hh = h / 2;
        const FX::FXint yh = y + hh;
        const FX::FXint xh = x - indent_ + 2;
        const bool box = (options & FX::TREELIST_SHOWS_BOXES) && hasChildren_(item);
        dc.setForeground(lineColor_);
        if (options & FX::TREELIST_SHOWS_LINES)
        {
          dc.setFillStyle(FX::FILL_STIPPLED);
          dc.setStipple(FX::STIPPLE_GRAY, pos_x & 1, pos_y & 1);
          FX::FXint xp = xh;
          for (const FXCheckTreeItem* ancestor = item->parent_; ancestor; ancestor = ancestor->parent_)
          {
            xp -= indent_ + ancestor->getHeight(this) / 2;
            if (ancestor->next_)
              dc.fillRectangle(xp, y, 1, h);
          }
          if (box)
          {
            if (item->prev_ || item->parent_)
              dc.fillRectangle(xh, y, 1, hh - 4);
            if (item->next_)
              dc.fillRectangle(xh, yh + 4, 1, y + h - yh - 4);
          }
          else
          {
            if (item->prev_ || item->parent_)
              dc.fillRectangle(xh, y, 1, hh);
            if (item->next_)
              dc.fillRectangle(xh, yh, 1, h);
            dc.fillRectangle(xh, yh, x - xh, 1);
          }
          dc.setFillStyle(FX::FILL_SOLID);
        }
        if (box)
        {
          dc.setForeground(lineColor_);
          dc.drawRectangle(xh - 4, yh - 4, 8, 8);
          dc.setForeground(textColor_);
          dc.fillRectangle(xh - 2, yh, 5, 1);
          if (!(options & FX::TREELIST_AUTOSELECT) && !item->isExpanded())
            dc.fillRectangle(xh, yh - 2, 1, 5);
        }
      }
    }
    y += h;
  }
  if (y < bottom)
  {
    dc.setForeground(backColor);
    dc.fillRectangle(rx, y, rw, bottom - y);
  }
}

FXCheckTreeItem* FXCheckTreeList::getItemAt(FX::FXint, FX::FXint y) const
{
  FX::FXint x = 0;
  FX::FXint top = pos_y;
  for (const FXCheckTreeItem* item = firstItem_; item && top <= y; item = nextVisible_(item, x))
  {
    const FX::FXint h = item->getHeight(this);
    if (y < top + h)
      return const_cast<FXCheckTreeItem*>(item);
    top += h;
  }
  return nullptr;
}

FX::FXint FXCheckTreeList::hitItem(const FXCheckTreeItem* item, FX::FXint x, FX::FXint y) const
{
  if (!item)
    return 0;
  const FX::FXint ix = pos_x + item->x_;
  const FX::FXint iy = pos_y + item->y_;
  const FX::FXint h = item->getHeight(this);
  if (y < iy || y >= iy + h)
    return 0;
  if ((options & FX::TREELIST_SHOWS_BOXES) && hasChildren_(item))
  {
    const FX::FXint xh = ix - indent_ + 2;
    const FX::FXint yh = iy + h / 2;
    if (xh - 4 <= x && x <= xh + 4 && yh - 4 <= y && y <= yh + 4)
      return 3;
  }
  return item->hitItem(this, x - ix, y - iy);
}

void FXCheckTreeList::updateItem(const FXCheckTreeItem* item) const
{
  if (item && id())
    const_cast<FXCheckTreeList*>(this)->update(0, pos_y + item->y_, width, item->getHeight(this));
}

void FXCheckTreeList::makeItemVisible(FXCheckTreeItem* item)
{
  if (!item)
    return;
  bool expanded = false;
  if (!(options & FX::TREELIST_AUTOSELECT))
    for (FXCheckTreeItem* ancestor = item->parent_; ancestor; ancestor = ancestor->parent_)
      if (!ancestor->isExpanded())
      {
        ancestor->setExpanded(true);
        expanded = true;
      }
  if (expanded)
  {
    recalc();
    if (id())
      layout();
  }
  if (!id())
    return;
  // The stored positions are those of the last layout pass.
  if (layoutPending_)
    recompute_();
  FX::FXint px = pos_x;
  FX::FXint py = pos_y;
  const FX::FXint w = item->getWidth(this);
  const FX::FXint h = item->getHeight(this);
  if (px + item->x_ + w >= viewport_w)
    px = viewport_w - item->x_ - w;
  if (px + item->x_ <= 0)
    px = -item->x_;
  if (py + item->y_ + h >= viewport_h)
    py = viewport_h - item->y_ - h;
  if (py + item->y_ <= 0)
    py = -item->y_;
  setPosition(px, py);
}

FX::FXint FXCheckTreeList::getNumItems() const
{
  FX::FXint count = 0;
  for (const FXCheckTreeItem* item = firstItem_; item; item = item->next_)
    ++count;
  return count;
}

void FXCheckTreeList::setNumVisible(FX::FXint rows)
{
  rows = FXMAX(rows, 0);
  if (visible_ == rows)
    return;
  visible_ = rows;
  recalc();
}

// Notification -------------------------------------------------------------------------------

void FXCheckTreeList::notifySelf_(FX::FXuint type, void* data, FX::FXbool notify)
{
  if (notify)
    handle(this, FXSEL(type, 0), data);
}

void FXCheckTreeList::notifyTarget_(FX::FXuint type, void* data, FX::FXbool notify) const
{
  if (notify && target)
    target->tryHandle(const_cast<FXCheckTreeList*>(this), FXSEL(type, message), data);
}

long FXCheckTreeList::forward_(FX::FXSelector selector, void* data)
{
  return target && target->tryHandle(this, FXSEL(FXSELTYPE(selector), message), data) ? 1 : 0;
}

long FXCheckTreeList::onSelected(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onDeselected(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onOpened(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onClosed(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onExpanded(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onCollapsed(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onClicked(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onTripleClicked(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

long FXCheckTreeList::onCommand(FX::FXObject*, FX::FXSelector selector, void* data)
{
  return forward_(selector, data);
}

// Item state ---------------------------------------------------------------------------------

FX::FXbool FXCheckTreeList::checkItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "checkItem") || item->isChecked())
    return false;
  item->setChecked(true);
  updateItem(item);
  notifySelf_(FX::SEL_SELECTED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::uncheckItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "uncheckItem") || !item->isChecked())
    return false;
  item->setChecked(false);
  updateItem(item);
  notifySelf_(FX::SEL_DESELECTED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::toggleCheckItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "toggleCheckItem"))
    return false;
  item->setChecked(!item->isChecked());
  updateItem(item);
  notifySelf_(item->isChecked() ? FX::SEL_SELECTED : FX::SEL_DESELECTED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::isItemChecked(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemChecked") && item->isChecked();
}

FX::FXbool FXCheckTreeList::selectItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "selectItem") || item->isSelected())
    return false;
  const FX::FXuint mode = selectionMode_();
  if (mode == FX::TREELIST_SINGLESELECT || mode == FX::TREELIST_BROWSESELECT)
    killSelection(notify);
  item->setSelected(true);
  updateItem(item);
  notifySelf_(FX::SEL_SELECTED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::deselectItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "deselectItem") || !item->isSelected())
    return false;
  if (selectionMode_() != FX::TREELIST_BROWSESELECT)
  {
    item->setSelected(false);
    updateItem(item);
    notifySelf_(FX::SEL_DESELECTED, item, notify);
  }
  return true;
}

FX::FXbool FXCheckTreeList::toggleItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "toggleItem"))
    return false;
  const FX::FXuint mode = selectionMode_();
  if (!item->isSelected())
  {
    if (mode == FX::TREELIST_SINGLESELECT || mode == FX::TREELIST_BROWSESELECT)
      killSelection(notify);
    item->setSelected(true);
    updateItem(item);
    notifySelf_(FX::SEL_SELECTED, item, notify);
  }
  else if (mode != FX::TREELIST_BROWSESELECT)
  {
    item->setSelected(false);
    updateItem(item);
    notifySelf_(FX::SEL_DESELECTED, item, notify);
  }
  return true;
}

FX::FXbool FXCheckTreeList::killSelection(FX::FXbool notify)
{
  FX::FXbool changed = false;
  for (FXCheckTreeItem* item = firstItem_; item; item = item->getBelow())
    if (item->isSelected())
    {
      item->setSelected(false);
      updateItem(item);
      changed = true;
      notifySelf_(FX::SEL_DESELECTED, item, notify);
    }
  return changed;
}

FX::FXbool FXCheckTreeList::extendSelection(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!item || !anchorItem_ || !extentItem_)
    return false;
  // The last three matches in order of appearance; an item matches once per pointer it equals.
  FXCheckTreeItem* i1 = nullptr;
  FXCheckTreeItem* i2 = nullptr;
  FXCheckTreeItem* i3 = nullptr;
  for (FXCheckTreeItem* it = firstItem_; it; it = it->getBelow())
    for (FXCheckTreeItem* mark : {item, anchorItem_, extentItem_})
      if (it == mark)
      {
        i1 = i2;
        i2 = i3;
        i3 = it;
      }
  FX::FXbool changed = false;
  // A segment that ends at the item is selected; one that ends at the old extent is deselected.
  const auto change = [&](FXCheckTreeItem* it, FXCheckTreeItem* end) {
    const bool select = end == item;
    if ((!select && end != extentItem_) || it->isSelected() == select)
      return;
    it->setSelected(select);
    updateItem(it);
    changed = true;
    notifySelf_(select ? FX::SEL_SELECTED : FX::SEL_DESELECTED, it, notify);
  };
  if (i1 && i3)
  {
    for (FXCheckTreeItem* it = i1; it && it != i2; it = it->getBelow())
      change(it, i1);
    for (FXCheckTreeItem* it = i2; it && it != i3;)
    {
      it = it->getBelow();
      if (it)
        change(it, i3);
    }
  }
  extentItem_ = item;
  return changed;
}

FX::FXbool FXCheckTreeList::isItemSelected(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemSelected") && item->isSelected();
}

FX::FXbool FXCheckTreeList::isItemCurrent(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemCurrent") && item == currentItem_;
}

FX::FXbool FXCheckTreeList::isItemExpanded(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemExpanded") && expandedForKeys_(item);
}

FX::FXbool FXCheckTreeList::isItemLeaf(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemLeaf") && !item->first_;
}

FX::FXbool FXCheckTreeList::isItemEnabled(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemEnabled") && item->isEnabled();
}

FX::FXbool FXCheckTreeList::isItemOpened(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "isItemOpen") && item->isOpened();
}

FX::FXbool FXCheckTreeList::isItemVisible(const FXCheckTreeItem* item) const
{
  if (!itemGiven_(item, "isItemVisible"))
    return false;
  return pos_y + item->y_ + item->getHeight(this) > 0 && pos_y + item->y_ < viewport_h;
}

FX::FXbool FXCheckTreeList::enableItem(FXCheckTreeItem* item)
{
  if (!itemGiven_(item, "enableItem") || item->isEnabled())
    return false;
  item->setEnabled(true);
  updateItem(item);
  return true;
}

FX::FXbool FXCheckTreeList::disableItem(FXCheckTreeItem* item)
{
  if (!itemGiven_(item, "disableItem") || !item->isEnabled())
    return false;
  item->setEnabled(false);
  updateItem(item);
  return true;
}

FX::FXbool FXCheckTreeList::openItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "openItem") || item->isOpened())
    return false;
  item->setOpened(true);
  updateItem(item);
  notifySelf_(FX::SEL_OPENED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::closeItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "closeItem") || !item->isOpened())
    return false;
  item->setOpened(false);
  updateItem(item);
  notifySelf_(FX::SEL_CLOSED, item, notify);
  return true;
}

FX::FXbool FXCheckTreeList::expandTree(FXCheckTreeItem* tree, FX::FXbool notify)
{
  if (!itemGiven_(tree, "expandTree", "tree") || tree->isExpanded())
    return false;
  tree->setExpanded(true);
  if (!(options & FX::TREELIST_AUTOSELECT))
  {
    if (tree->first_)
      recalc();
    else
      updateItem(tree);
  }
  notifySelf_(FX::SEL_EXPANDED, tree, notify);
  return true;
}

FX::FXbool FXCheckTreeList::collapseTree(FXCheckTreeItem* tree, FX::FXbool notify)
{
  if (!itemGiven_(tree, "collapseTree", "tree") || !tree->isExpanded())
    return false;
  tree->setExpanded(false);
  if (!(options & FX::TREELIST_AUTOSELECT))
  {
    if (tree->first_)
      recalc();
    else
      updateItem(tree);
  }
  notifySelf_(FX::SEL_COLLAPSED, tree, notify);
  return true;
}

void FXCheckTreeList::setAnchorItem(FXCheckTreeItem* item)
{
  anchorItem_ = item;
  extentItem_ = item;
}

void FXCheckTreeList::setCurrentItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (item != currentItem_)
  {
    if (currentItem_)
    {
      if (hasFocus())
      {
        currentItem_->setFocus(false);
        updateItem(currentItem_);
      }
      closeItem(currentItem_, notify);
    }
    currentItem_ = item;
    if (item)
    {
      if (hasFocus())
      {
        item->setFocus(true);
        updateItem(item);
      }
      openItem(item, notify);
    }
    notifyTarget_(FX::SEL_CHANGED, item, notify);
  }
  if (currentItem_ && selectionMode_() == FX::TREELIST_BROWSESELECT && currentItem_->isEnabled())
    selectItem(currentItem_, notify);
}

// Item attributes ----------------------------------------------------------------------------

FX::FXbool FXCheckTreeList::setItemText(FXCheckTreeItem* item, const FX::FXString& text)
{
  if (!itemGiven_(item, "setItemText"))
    return false;
  item->setText(text);
  recalc();
  return true;
}

FX::FXString FXCheckTreeList::getItemText(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "getItemText") ? item->getText() : FX::FXString::null;
}

FX::FXbool FXCheckTreeList::setItemOpenIcon(FXCheckTreeItem* item, FX::FXIcon* icon)
{
  if (!itemGiven_(item, "setItemOpenIcon"))
    return false;
  item->setOpenIcon(icon);
  recalc();
  return true;
}

FX::FXIcon* FXCheckTreeList::getItemOpenIcon(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "getItemOpenIcon") ? item->getOpenIcon() : nullptr;
}

FX::FXbool FXCheckTreeList::setItemClosedIcon(FXCheckTreeItem* item, FX::FXIcon* icon)
{
  if (!itemGiven_(item, "setItemClosedIcon"))
    return false;
  item->setClosedIcon(icon);
  recalc();
  return true;
}

FX::FXIcon* FXCheckTreeList::getItemClosedIcon(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "getItemClosedIcon") ? item->getClosedIcon() : nullptr;
}

FX::FXbool FXCheckTreeList::setItemData(FXCheckTreeItem* item, void* data) const
{
  if (!itemGiven_(item, "setItemData"))
    return false;
  item->setData(data);
  return true;
}

void* FXCheckTreeList::getItemData(const FXCheckTreeItem* item) const
{
  return itemGiven_(item, "getItemData") ? item->getData() : nullptr;
}

// Tree editing -------------------------------------------------------------------------------

FXCheckTreeItem* FXCheckTreeList::createItem(const FX::FXString& text, FX::FXIcon* openIcon, FX::FXIcon* closedIcon,
  void* data)
{
  return new FXCheckTreeItem(text, openIcon, closedIcon, data);
}

void FXCheckTreeList::link_(FXCheckTreeItem* parent, FXCheckTreeItem* other, FXCheckTreeItem* item)
{
  FXCheckTreeItem*& first = parent ? parent->first_ : firstItem_;
  FXCheckTreeItem*& last = parent ? parent->last_ : lastItem_;
  item->parent_ = parent;
  item->next_ = other;
  item->prev_ = other ? other->prev_ : last;
  (item->prev_ ? item->prev_->next_ : first) = item;
  (other ? other->prev_ : last) = item;
  item->first_ = item->last_ = nullptr;
  item->x_ = item->y_ = 0;
}

void FXCheckTreeList::unlink_(FXCheckTreeItem* item)
{
  (item->prev_ ? item->prev_->next_ : (item->parent_ ? item->parent_->first_ : firstItem_)) = item->next_;
  (item->next_ ? item->next_->prev_ : (item->parent_ ? item->parent_->last_ : lastItem_)) = item->prev_;
  item->prev_ = item->next_ = item->parent_ = nullptr;
}

FXCheckTreeItem* FXCheckTreeList::insertItem(FXCheckTreeItem* other, FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "addItemBefore") || !itemGiven_(other, "addItemBefore", "other item"))
    return nullptr;
  link_(other->parent_, other, item);
  notifyTarget_(FX::SEL_INSERTED, item, notify);
  recalc();
  return item;
}

FXCheckTreeItem* FXCheckTreeList::insertItem(FXCheckTreeItem* other, const FX::FXString& text, FX::FXIcon* openIcon,
  FX::FXIcon* closedIcon, void* data, FX::FXbool notify)
{
  // Without the other item there is no place for the new one, which would be left to nobody: none is made.
  if (!itemGiven_(other, "addItemBefore", "other item"))
    return nullptr;
  return insertItem(other, createItem(text, openIcon, closedIcon, data), notify);
}

FXCheckTreeItem* FXCheckTreeList::inserted_(FXCheckTreeItem* item, FX::FXbool notify)
{
  FXCheckTreeItem* const old = currentItem_;
  if (!currentItem_ && item == firstItem_ && item == lastItem_)
    currentItem_ = item;
  notifyTarget_(FX::SEL_INSERTED, item, notify);
  if (currentItem_ != old)
    notifyTarget_(FX::SEL_CHANGED, currentItem_, notify);
  if (item == currentItem_)
  {
    if (hasFocus())
      item->setFocus(true);
    if (selectionMode_() == FX::TREELIST_BROWSESELECT && item->isEnabled())
      selectItem(item, notify);
  }
  recalc();
  return item;
}

FXCheckTreeItem* FXCheckTreeList::prependItem(FXCheckTreeItem* parent, FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "addItemFirst"))
    return nullptr;
  link_(parent, parent ? parent->first_ : firstItem_, item);
  return inserted_(item, notify);
}

FXCheckTreeItem* FXCheckTreeList::prependItem(FXCheckTreeItem* parent, const FX::FXString& text, FX::FXIcon* openIcon,
  FX::FXIcon* closedIcon, void* data, FX::FXbool notify)
{
  return prependItem(parent, createItem(text, openIcon, closedIcon, data), notify);
}

FXCheckTreeItem* FXCheckTreeList::appendItem(FXCheckTreeItem* parent, FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!itemGiven_(item, "addItemLast"))
    return nullptr;
  link_(parent, nullptr, item);
  return inserted_(item, notify);
}

FXCheckTreeItem* FXCheckTreeList::appendItem(FXCheckTreeItem* parent, const FX::FXString& text, FX::FXIcon* openIcon,
  FX::FXIcon* closedIcon, void* data, FX::FXbool notify)
{
  return appendItem(parent, createItem(text, openIcon, closedIcon, data), notify);
}

void FXCheckTreeList::reparentItem(FXCheckTreeItem* item, FXCheckTreeItem* parent)
{
  if (!itemGiven_(item, "reparentItem") || item->parent_ == parent)
    return;
  FXCheckTreeItem* const first = item->first_;
  FXCheckTreeItem* const last = item->last_;
  unlink_(item);
  link_(parent, nullptr, item);
  item->first_ = first;
  item->last_ = last;
  recalc();
}

void FXCheckTreeList::removeItem(FXCheckTreeItem* item, FX::FXbool notify)
{
  if (!item)
    return;
  removeItems(item->first_, item->last_, notify);
  // A current item among the children has moved, and been told, already.
  FXCheckTreeItem* const old = currentItem_;
  notifyTarget_(FX::SEL_DELETED, item, notify);
  FXCheckTreeItem* const neighbour = item->next_ ? item->next_ : item->prev_;
  for (FXCheckTreeItem** held : {&anchorItem_, &extentItem_, &currentItem_})
    if (*held == item)
      *held = neighbour;
  unlink_(item);
  delete item;
  if (currentItem_ != old)
    notifyTarget_(FX::SEL_CHANGED, currentItem_, notify);
  if (old == item && currentItem_)
  {
    if (hasFocus())
      currentItem_->setFocus(true);
    if (selectionMode_() == FX::TREELIST_BROWSESELECT && currentItem_->isEnabled())
      selectItem(currentItem_, notify);
  }
  recalc();
}

void FXCheckTreeList::removeItems(FXCheckTreeItem* first, FXCheckTreeItem* last, FX::FXbool notify)
{
  if (!first || !last)
    return;
  FXCheckTreeItem* item;
  do
  {
    item = first;
    first = first->next_;
    removeItem(item, notify);
  } while (item != last);
}

void FXCheckTreeList::clearItems(FX::FXbool notify)
{
  removeItems(firstItem_, lastItem_, notify);
}

FX::FXint FXCheckTreeList::ascending(const FXCheckTreeItem* a, const FXCheckTreeItem* b)
{
  return FX::compare(a->getText(), b->getText());
}

FX::FXint FXCheckTreeList::descending(const FXCheckTreeItem* a, const FXCheckTreeItem* b)
{
  return FX::compare(b->getText(), a->getText());
}

void FXCheckTreeList::sortChain_(FXCheckTreeItem*& first, FXCheckTreeItem*& last)
{
  std::vector<FXCheckTreeItem*> chain;
  for (FXCheckTreeItem* item = first; item; item = item->next_)
    chain.push_back(item);
  // An item goes after another only when the function says so: equal items keep their order.
  std::stable_sort(chain.begin(), chain.end(),
    [this](const FXCheckTreeItem* a, const FXCheckTreeItem* b) { return sortFunc_(b, a) > 0; });
  FXCheckTreeItem* previous = nullptr;
  for (FXCheckTreeItem* item : chain)
  {
    item->prev_ = previous;
    if (previous)
      previous->next_ = item;
    previous = item;
  }
  if (previous)
    previous->next_ = nullptr;
  first = chain.empty() ? nullptr : chain.front();
  last = previous;
}

void FXCheckTreeList::sortItems()
{
  if (!sortFunc_)
    return;
  sortChain_(firstItem_, lastItem_);
  recalc();
}

void FXCheckTreeList::sortChildItems(FXCheckTreeItem* item)
{
  if (!itemGiven_(item, "sortChildItems") || !sortFunc_)
    return;
  sortChain_(item->first_, item->last_);
  if (item->isExpanded())
    recalc();
}

FXCheckTreeItem* FXCheckTreeList::findItem(const FX::FXString& text, FXCheckTreeItem* start, FX::FXuint flags) const
{
  if (!firstItem_)
    return nullptr;
  const FX::FXint length = (flags & FX::SEARCH_PREFIX) ? text.length() : INT_MAX;
  const auto matches = [&](const FXCheckTreeItem* item) {
    return ((flags & FX::SEARCH_IGNORECASE) ? FX::comparecase(item->getText(), text, length)
                                            : FX::compare(item->getText(), text, length)) == 0;
  };
  const auto firstSibling = [](FXCheckTreeItem* item) {
    while (item->prev_)
      item = item->prev_;
    return item;
  };
  const auto lastSibling = [](FXCheckTreeItem* item) {
    while (item->next_)
      item = item->next_;
    return item;
  };
  if (flags & FX::SEARCH_BACKWARD)
  {
    FXCheckTreeItem* const from = start ? start : lastItem_;
    for (FXCheckTreeItem* item = from; item; item = item->prev_)
      if (matches(item))
        return item;
    if (flags & FX::SEARCH_WRAP)
      for (FXCheckTreeItem* item = lastSibling(from); item && item != from; item = item->prev_)
        if (matches(item))
          return item;
    return nullptr;
  }
  FXCheckTreeItem* const from = start ? start : firstItem_;
  for (FXCheckTreeItem* item = from; item; item = item->next_)
    if (matches(item))
      return item;
  if (flags & FX::SEARCH_WRAP)
    for (FXCheckTreeItem* item = firstSibling(from); item && item != from; item = item->next_)
      if (matches(item))
        return item;
  return nullptr;
}

// Looks --------------------------------------------------------------------------------------

void FXCheckTreeList::setFont(FX::FXFont* font)
{
  if (!font)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << getClassName() << "::setFont: NULL font specified.\n";
    return;
  }
  if (font_ == font)
    return;
  font_ = font;
  recalc();
  update();
}

void FXCheckTreeList::setIndent(FX::FXint indent)
{
  if (indent_ == indent)
    return;
  indent_ = indent;
  recalc();
}

FX::FXuint FXCheckTreeList::getListStyle() const
{
  return options & LIST_STYLE_MASK;
}

void FXCheckTreeList::setListStyle(FX::FXuint style)
{
  const FX::FXuint changed = (options & ~LIST_STYLE_MASK) | (style & LIST_STYLE_MASK);
  if (options == changed)
    return;
  options = changed;
  recalc();
}

void FXCheckTreeList::setTextColor(FX::FXColor color)
{
  if (textColor_ == color)
    return;
  textColor_ = color;
  update();
}

void FXCheckTreeList::setSelBackColor(FX::FXColor color)
{
  if (selBackColor_ == color)
    return;
  selBackColor_ = color;
  update();
}

void FXCheckTreeList::setSelTextColor(FX::FXColor color)
{
  if (selTextColor_ == color)
    return;
  selTextColor_ = color;
  update();
}

void FXCheckTreeList::setLineColor(FX::FXColor color)
{
  if (lineColor_ == color)
    return;
  lineColor_ = color;
  update();
}

void FXCheckTreeList::save(FX::FXStream& store) const
{
  FX::FXScrollArea::save(store);
  store << firstItem_ << lastItem_ << anchorItem_ << currentItem_ << extentItem_;
  store << font_;
  store << textColor_ << selBackColor_ << selTextColor_ << lineColor_;
  store << treeWidth_ << treeHeight_ << visible_ << indent_;
  store << help_;
}

void FXCheckTreeList::load(FX::FXStream& store)
{
  FX::FXScrollArea::load(store);
  store >> firstItem_ >> lastItem_ >> anchorItem_ >> currentItem_ >> extentItem_;
  store >> font_;
  store >> textColor_ >> selBackColor_ >> selTextColor_ >> lineColor_;
  store >> treeWidth_ >> treeHeight_ >> visible_ >> indent_;
  store >> help_;
}

}
