/*
 * The button replaces the base class's handling of the left-button release, so that an engaged
 * button also sends SEL_COMMAND and stays engaged. Its state changes only from the outside, apart
 * from the return to the up state after a press. The size given at construction is remembered and
 * answers later layout queries.
 */
#include "pluginserver/fox/FUToggleButton.h"

FXDEFMAP(FUToggleButton) FUToggleButtonMap[] = {
  FXMAPFUNC(FX::SEL_LEFTBUTTONRELEASE, 0, FUToggleButton::onLeftBtnRelease),
};

FXIMPLEMENT(FUToggleButton, FX::FXButton, FUToggleButtonMap, ARRAYNUMBER(FUToggleButtonMap))

FUToggleButton::FUToggleButton(FX::FXComposite* parent, const FX::FXString& text, FX::FXIcon* icon,
                               FX::FXObject* target, FX::FXSelector selector, FX::FXuint options, FX::FXint x,
                               FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight,
                               FX::FXint padTop, FX::FXint padBottom)
  : FX::FXButton(parent, text, icon, target, selector, options, x, y, width, height, padLeft, padRight, padTop,
                 padBottom),
    defaultWidth_(width),
    defaultHeight_(height)
{
}

FX::FXint FUToggleButton::getDefaultWidth()
{
  // A given width of 24 is returned whatever the text needs; 0 or a negative width falls back to
  // the label's own measure.
  return defaultWidth_ >= 1 ? defaultWidth_ : FX::FXLabel::getDefaultWidth();
}

FX::FXint FUToggleButton::getDefaultHeight()
{
  return defaultHeight_ >= 1 ? defaultHeight_ : FX::FXLabel::getDefaultHeight();
}

long FUToggleButton::onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  const auto* event = static_cast<const FX::FXEvent*>(data);
  const bool pressed = (flags & FLAG_PRESSED) != 0;
  // The click is decided before the flags change and the target runs. A key release counts
  // wherever the mouse cursor is.
  const bool click = pressed && (underCursor() || (event && event->type == FX::SEL_KEYRELEASE));
  if (!isEnabled() || !pressed)
    return 0;
  ungrab();
  // A target that handles the raw release ends the matter here, and no SEL_COMMAND follows.
  if (target && target->tryHandle(this, FXSEL(FX::SEL_LEFTBUTTONRELEASE, message), data))
    return 1;
  flags &= ~FLAG_PRESSED;
  flags |= FLAG_UPDATE;
  if (state != FX::STATE_ENGAGED)
    setState(FX::STATE_UP);
  // A release away from the button still resets its look above but sends no command.
  if (click && target)
    target->tryHandle(this, FXSEL(FX::SEL_COMMAND, message), reinterpret_cast<void*>(1));
  return 1;
}
