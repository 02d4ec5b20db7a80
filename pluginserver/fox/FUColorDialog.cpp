/*
 * Wraps the colour selector in a resizable dialog and passes its messages on. The selector sends
 * its changes to the dialog under ID_COLORSELECTOR, and the dialog forwards them to its own target
 * under its own message id. Colour and opaque-only calls go straight to the selector, which holds
 * that state.
 */
#include "pluginserver/fox/FUColorDialog.h"

#include "pluginserver/fox/FUColorSelector.h"

FXDEFMAP(FUColorDialog) FUColorDialogMap[] = {
  FXMAPFUNC(FX::SEL_CHANGED, FUColorDialog::ID_COLORSELECTOR, FUColorDialog::onChgColor),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorDialog::ID_COLORSELECTOR, FUColorDialog::onCmdColor),
};

FXIMPLEMENT(FUColorDialog, FX::FXDialogBox, FUColorDialogMap, ARRAYNUMBER(FUColorDialogMap))

FUColorDialog::FUColorDialog(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options,
                             FX::FXObject* target, FX::FXSelector selector, FX::FXint x, FX::FXint y,
                             FX::FXint width, FX::FXint height)
  : FX::FXDialogBox(owner, title, options | FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_RESIZE, x, y, width,
                    height, 0, 0, 0, 0, 4, 4)
{
  setTarget(target);
  setSelector(selector);
  colorbox_ = new FUColorSelector(this, this, ID_COLORSELECTOR, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  // The selector creates its buttons without a target, so they do nothing until they are bound to
  // the dialog's accept and cancel ids here.
  colorbox_->acceptButton()->setTarget(this);
  colorbox_->acceptButton()->setSelector(FX::FXDialogBox::ID_ACCEPT);
  colorbox_->cancelButton()->setTarget(this);
  colorbox_->cancelButton()->setSelector(FX::FXDialogBox::ID_CANCEL);
  // Page 1 is the red, green and blue page; FALSE keeps the switch from sending a message.
  colorbox_->pages()->setCurrent(1, FALSE);
}

void FUColorDialog::save(FX::FXStream& store) const
{
  FX::FXDialogBox::save(store);
  // load() has to read in this same order: the base class first, then the selector.
  store << colorbox_;
}

void FUColorDialog::load(FX::FXStream& store)
{
  FX::FXDialogBox::load(store);
  store >> colorbox_;
}

void FUColorDialog::setRGBA(FX::FXColor colour)
{
  colorbox_->setRGBA(colour);
}

FX::FXColor FUColorDialog::getRGBA() const
{
  return colorbox_->getRGBA();
}

void FUColorDialog::setOpaqueOnly(FX::FXbool on)
{
  colorbox_->setOpaqueOnly(on);
}

FX::FXbool FUColorDialog::isOpaqueOnly() const
{
  return colorbox_->isOpaqueOnly();
}

long FUColorDialog::onChgColor(FX::FXObject*, FX::FXSelector, void* data)
{
  // The data is the colour itself packed into the pointer, so it is handed on unchanged and never
  // dereferenced.
  if (target)
    target->tryHandle(this, FXSEL(FX::SEL_CHANGED, message), data);
  return 1;
}

long FUColorDialog::onCmdColor(FX::FXObject*, FX::FXSelector, void* data)
{
  if (target)
    target->tryHandle(this, FXSEL(FX::SEL_COMMAND, message), data);
  return 1;
}
