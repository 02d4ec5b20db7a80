/*
 * Lets a plug-in hear that its dialog was closed through the window frame. Plug-in code registers
 * observers together with its dialog object; the toolkit's close message then reaches closeEvent,
 * which calls the observers and hides the box. The observers are held as plain pointers and are
 * not deleted here.
 */
#include "pluginserver/fox/CloseDialogBox.h"

#include <algorithm>

FXDEFMAP(CloseDialogBox) CloseDialogBoxMap[] = {
  FXMAPFUNC(FX::SEL_CLOSE, 0, CloseDialogBox::closeEvent),
};

FXIMPLEMENT(CloseDialogBox, FX::FXDialogBox, CloseDialogBoxMap, ARRAYNUMBER(CloseDialogBoxMap))

CloseDialogBox::CloseDialogBox(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options, FX::FXint x,
                               FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight,
                               FX::FXint padTop, FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FX::FXDialogBox(owner, title, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing,
                    vSpacing)
{
}

void CloseDialogBox::addCloseObserver(PIGUI::PIDialogBox::CloseObserver* observer, PIGUI::PIDialogBox* dialog)
{
  observers_.push_back(observer);
  dialog_ = dialog;
}

void CloseDialogBox::removeCloseObserver(PIGUI::PIDialogBox::CloseObserver* observer)
{
  // Registering twice means being told twice, and takes two removals to undo.
  const auto found = std::find(observers_.begin(), observers_.end(), observer);
  if (found != observers_.end())
    observers_.erase(found);
}

// An observer removed by an earlier one is still told in this round, so it has to live until the
// round ends.
long CloseDialogBox::closeEvent(FX::FXObject*, FX::FXSelector, void*)
{
  // A copy, so that an observer may unregister itself or others while it is told.
  const std::vector<PIGUI::PIDialogBox::CloseObserver*> observers = observers_;
  for (PIGUI::PIDialogBox::CloseObserver* observer : observers)
  {
    if (observer)
      observer->onClose(dialog_);
  }
  hide();
  return 0;
}
