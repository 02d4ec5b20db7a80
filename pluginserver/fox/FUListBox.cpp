/*
 * Presses on the text field and on the arrow button both pass through trackOriginalIndex_ before
 * the pop-up changes state, so the current item is either remembered or restored first. The base
 * class parts then open or close the pop-up as usual. Right-button messages from the field and the
 * list go to the target as if the list box itself had sent them.
 */
#include "pluginserver/fox/FUListBox.h"

#include <algorithm>

FXDEFMAP(FUListBox) FUListBoxMap[] = {
  FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, FX::FXListBox::ID_LIST, FUListBox::onRightButtonPress),
  FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, FX::FXListBox::ID_FIELD, FUListBox::onRightButtonPress),
  FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, FX::FXListBox::ID_LIST, FUListBox::onRightButtonRelease),
  FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, FX::FXListBox::ID_FIELD, FUListBox::onRightButtonRelease),
  FXMAPFUNC(FX::SEL_LEFTBUTTONPRESS, FX::FXListBox::ID_FIELD, FUListBox::onFieldButton),
  FXMAPFUNC(FX::SEL_LEFTBUTTONPRESS, FUListBox::ID_ARROW, FUListBox::onMenuButton),
};

FXIMPLEMENT(FUListBox, FX::FXListBox, FUListBoxMap, ARRAYNUMBER(FUListBoxMap))

FUListBox::FUListBox(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector selector, FX::FXuint options,
                     FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft,
                     FX::FXint padRight, FX::FXint padTop, FX::FXint padBottom)
  : FX::FXListBox(parent, target, selector, options, x, y, width, height, padLeft, padRight, padTop, padBottom)
{
  // The arrow button offers its presses to its target first, so onMenuButton runs before the
  // button acts on them.
  button->setTarget(this);
  button->setSelector(ID_ARROW);
  savedIndex_ = getCurrentItem();
}

FX::FXint FUListBox::getDefaultWidth()
{
  FX::FXint widest = 0;
  for (FX::FXint i = 0; i < getNumItems(); ++i)
    widest = std::max(widest, getFont()->getTextWidth(getItemText(i)));
  // With a widest text of 80, paddings of 2 and 2, a border of 2 and a button 15 wide, this gives
  // 80 + 4 + 4 + 15 = 103.
  const FX::FXint needed =
    widest + field->getPadLeft() + field->getPadRight() + 2 * getBorderWidth() + button->getDefaultWidth();
  return std::max(FX::FXListBox::getDefaultWidth(), needed);
}

bool FUListBox::hasFocus() const
{
  return FX::FXListBox::hasFocus() || field->hasFocus() || pane->hasFocus() || button->hasFocus() || list->hasFocus();
}

void FUListBox::trackOriginalIndex_()
{
  // A visible pane means this press is about to close it. If item 2 was saved at opening and the
  // user has moved to item 4, item 2 comes back. A saved index that no longer fits the list is
  // replaced by the current one instead.
  if (pane->shown() && savedIndex_ >= 0 && savedIndex_ < getNumItems())
  {
    setCurrentItem(savedIndex_, FALSE);
    // The FALSE above keeps setCurrentItem silent, so the target is told here, with the restored
    // index as the message data.
    if (target)
      target->tryHandle(this, FXSEL(FX::SEL_CHANGED, message), reinterpret_cast<void*>(static_cast<FX::FXival>(getCurrentItem())));
  }
  else
    savedIndex_ = getCurrentItem();
}

long FUListBox::onFieldButton(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  trackOriginalIndex_();
  return FX::FXListBox::onFieldButton(sender, selector, data);
}

long FUListBox::onMenuButton(FX::FXObject*, FX::FXSelector, void*)
{
  trackOriginalIndex_();
  // Zero leaves the press unhandled, so the button goes on to open or close the pane itself.
  return 0;
}

long FUListBox::forwardToTarget_(FX::FXuint type, void* data)
{
  if (!target)
    return 0;
  return target->tryHandle(this, FXSEL(type, message), data) ? 1 : 0;
}

long FUListBox::onRightButtonPress(FX::FXObject*, FX::FXSelector, void* data)
{
  return forwardToTarget_(FX::SEL_RIGHTBUTTONPRESS, data);
}

long FUListBox::onRightButtonRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  return forwardToTarget_(FX::SEL_RIGHTBUTTONRELEASE, data);
}
