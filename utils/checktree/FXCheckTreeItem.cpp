#include "utils/checktree/FXCheckTreeItem.h"

#include "utils/checktree/FXCheckTreeList.h"

namespace FXEX
{

FXIMPLEMENT(FXCheckTreeItem, FX::FXObject, nullptr, 0)

namespace
{

/// The icon's size, 0 by 0 for none.
void iconSize(const FX::FXIcon* icon, FX::FXint& w, FX::FXint& h)
{
  w = icon ? icon->getWidth() : 0;
  h = icon ? icon->getHeight() : 0;
}

}

FXCheckTreeItem::FXCheckTreeItem(const FX::FXString& text, FX::FXIcon* openIcon, FX::FXIcon* closedIcon, void* data)
  : label_(text),
    openIcon_(openIcon),
    closedIcon_(closedIcon),
    data_(data)
{
}

FXCheckTreeItem::~FXCheckTreeItem()
{
  if ((state_ & OPENICONOWNED) && openIcon_)
    delete openIcon_;
  if ((state_ & CLOSEDICONOWNED) && closedIcon_)
    delete closedIcon_;
}

FXCheckTreeItem* FXCheckTreeItem::getBelow() const
{
  if (first_)
    return first_;
  for (const FXCheckTreeItem* item = this; item; item = item->parent_)
    if (item->next_)
      return item->next_;
  return nullptr;
}

FXCheckTreeItem* FXCheckTreeItem::getAbove() const
{
  if (!prev_)
    return parent_;
  FXCheckTreeItem* item = prev_;
  while (item->last_)
    item = item->last_;
  return item;
}

FX::FXint FXCheckTreeItem::getNumChildren() const
{
  FX::FXint count = 0;
  for (const FXCheckTreeItem* child = first_; child; child = child->next_)
    ++count;
  return count;
}

void FXCheckTreeItem::setText(const FX::FXString& text)
{
  label_ = text;
}

void FXCheckTreeItem::setOpenIcon(FX::FXIcon* icon)
{
  openIcon_ = icon;
}

void FXCheckTreeItem::setClosedIcon(FX::FXIcon* icon)
{
  closedIcon_ = icon;
}

void FXCheckTreeItem::setFlag_(FX::FXuint flag, FX::FXbool on)
{
  state_ = on ? (state_ | flag) : (state_ & ~flag);
}

void FXCheckTreeItem::setFocus(FX::FXbool focus)
{
  setFlag_(FOCUS, focus);
}

void FXCheckTreeItem::setSelected(FX::FXbool selected)
{
  setFlag_(SELECTED, selected);
}

void FXCheckTreeItem::setChecked(FX::FXbool checked)
{
  setFlag_(CHECKED, checked);
}

void FXCheckTreeItem::setOpened(FX::FXbool opened)
{
  setFlag_(OPENED, opened);
}

void FXCheckTreeItem::setExpanded(FX::FXbool expanded)
{
  setFlag_(EXPANDED, expanded);
}

void FXCheckTreeItem::setEnabled(FX::FXbool enabled)
{
  setFlag_(DISABLED, !enabled);
}

void FXCheckTreeItem::setDraggable(FX::FXbool draggable)
{
  setFlag_(DRAGGABLE, draggable);
}

void FXCheckTreeItem::setIconOwned(FX::FXuint owned)
{
  state_ = (state_ & ~(OPENICONOWNED | CLOSEDICONOWNED)) | (owned & (OPENICONOWNED | CLOSEDICONOWNED));
}

void FXCheckTreeItem::labelBox_(const FXCheckTreeList* list, FX::FXint& tw, FX::FXint& th) const
{
  tw = th = 0;
  if (label_.empty())
    return;
  const FX::FXFont* font = list->getFont();
  tw = font->getTextWidth(label_.text(), label_.length()) + 4;
  th = font->getFontHeight() + 4;
}

void FXCheckTreeItem::iconBox_(FX::FXint& iw, FX::FXint& ih) const
{
  FX::FXint oiw, oih, ciw, cih;
  iconSize(openIcon_, oiw, oih);
  iconSize(closedIcon_, ciw, cih);
  iw = FXMAX(oiw, ciw);
  ih = FXMAX(oih, cih);
}

FX::FXint FXCheckTreeItem::getWidth(const FXCheckTreeList* list) const
{
  FX::FXint tw, th, iw, ih;
  labelBox_(list, tw, th);
  iconBox_(iw, ih);
  return 2 + (iw ? iw + 4 : 0) + CHECKBOX_SIZE + (label_.empty() ? 0 : 2 + tw) + 2;
}

FX::FXint FXCheckTreeItem::getHeight(const FXCheckTreeList* list) const
{
  FX::FXint tw, th, iw, ih;
  labelBox_(list, tw, th);
  iconBox_(iw, ih);
  return FXMAX(th, ih);
}

void FXCheckTreeItem::draw(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint /*w*/,
  FX::FXint h) const
{
  FX::FXIcon* icon = (state_ & OPENED) ? openIcon_ : closedIcon_;
  FX::FXint bx = x + 2;
  if (icon)
  {
    dc.drawIcon(icon, x + 2, y + (h - icon->getHeight()) / 2);
    bx += icon->getWidth() + 4;
  }
  drawCheckBox_(list, dc, bx, y + (h - CHECKBOX_SIZE) / 2);
  if (label_.empty())
    return;
  FX::FXint tw, th;
  labelBox_(list, tw, th);
  const FX::FXint tx = bx + 15;
  const FX::FXint ty = y + (h - th) / 2;
  if (state_ & SELECTED)
  {
    dc.setForeground(list->getSelBackColor());
    dc.fillRectangle(tx, ty, tw, th);
  }
  if (state_ & DISABLED)
    dc.setForeground(FX::makeShadowColor(list->getBackColor()));
  else if (state_ & SELECTED)
    dc.setForeground(list->getSelTextColor());
  else
    dc.setForeground(list->getTextColor());
  dc.drawText(bx + 17, ty + list->getFont()->getFontAscent() + 2, label_.text(), label_.length());
  if (state_ & FOCUS)
    drawFocus_(list, dc, tx, ty, tw, th);
}

void FXCheckTreeItem::drawCheckBox_(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint bx, FX::FXint by) const
{
  const FX::FXApp* app = list->getApp();
  dc.setForeground(app->getShadowColor());
  dc.fillRectangle(bx, by, 12, 1);
  dc.fillRectangle(bx, by, 1, 12);
  dc.setForeground(app->getBorderColor());
  dc.fillRectangle(bx + 1, by + 1, 10, 1);
  dc.fillRectangle(bx + 1, by + 1, 1, 10);
  dc.setForeground(app->getHiliteColor());
  dc.fillRectangle(bx, by + 12, 13, 1);
  dc.fillRectangle(bx + 12, by, 1, 13);
  dc.setForeground(app->getBaseColor());
  dc.fillRectangle(bx + 1, by + 11, 11, 1);
  dc.fillRectangle(bx + 11, by + 1, 1, 11);
  const bool disabled = (state_ & DISABLED) != 0;
  dc.setForeground(disabled ? app->getBaseColor() : list->getBackColor());
  dc.fillRectangle(bx + 2, by + 2, 9, 9);
  if (!(state_ & CHECKED))
    return;
  dc.setForeground(disabled ? app->getShadowColor() : list->getTextColor());
  for (FX::FXint step = 0; step < 3; ++step)
  {
    dc.drawLine(bx + 3, by + 5 + step, bx + 5, by + 7 + step);
    dc.drawLine(bx + 5, by + 7 + step, bx + 9, by + 3 + step);
  }
}

void FXCheckTreeItem::drawFocus_(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w,
  FX::FXint h) const
{
  dc.setFillStyle(FX::FILL_OPAQUESTIPPLED);
  dc.setStipple(FX::STIPPLE_GRAY, x, y);
  dc.setForeground(list->getTextColor());
  dc.setBackground(list->getBackColor());
  dc.drawRectangle(x + 1, y + 1, w - 3, h - 3);
  dc.setFillStyle(FX::FILL_SOLID);
  dc.setStipple(FX::STIPPLE_NONE);
}

FX::FXint FXCheckTreeItem::hitItem(const FXCheckTreeList* list, FX::FXint x, FX::FXint y) const
{
  FX::FXint tw, th, iw, ih;
  labelBox_(list, tw, th);
  iconBox_(iw, ih);
  const FX::FXint h = FXMAX(th, ih);
  const FX::FXint iy = (h - ih) / 2;
  const FX::FXint ty = (h - th) / 2;
  const FX::FXint tx = 2 + (iw ? iw + 4 : 0);
  if (2 <= x && x < iw + 2 && iy <= y && y < iy + ih)
    return HIT_ICON;
  if (x < tx || y < ty)
    return HIT_NOTHING;
  if (x < tx + CHECKBOX_SIZE && y < ty + th)
    return HIT_CHECKBOX;
  if (x < tx + 15 + tw && y < ty + th)
    return HIT_LABEL;
  return HIT_NOTHING;
}

void FXCheckTreeItem::create()
{
  if (openIcon_)
    openIcon_->create();
  if (closedIcon_)
    closedIcon_->create();
}

void FXCheckTreeItem::detach()
{
  if (openIcon_)
    openIcon_->detach();
  if (closedIcon_)
    closedIcon_->detach();
}

void FXCheckTreeItem::destroy()
{
  if ((state_ & OPENICONOWNED) && openIcon_)
    openIcon_->destroy();
  if ((state_ & CLOSEDICONOWNED) && closedIcon_)
    closedIcon_->destroy();
}

void FXCheckTreeItem::save(FX::FXStream& store) const
{
  FX::FXObject::save(store);
  store << prev_ << next_ << parent_ << first_ << last_;
  store << label_;
  store << openIcon_ << closedIcon_;
  store << state_;
}

void FXCheckTreeItem::load(FX::FXStream& store)
{
  FX::FXObject::load(store);
  store >> prev_ >> next_ >> parent_ >> first_ >> last_;
  store >> label_;
  store >> openIcon_ >> closedIcon_;
  store >> state_;
}

}
