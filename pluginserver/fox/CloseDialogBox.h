#pragma once

#include <fx.h>
#include <vector>
#include "pluginapi/PIDialogBox.h"

/**
 * The toolkit dialog box the server makes when a plug-in asks for a dialog.
 * When the user closes it through the window frame it tells the plug-in's
 * close observers (in registration order, each with the plug-in's dialog
 * object) and only hides itself, so that the plug-in can show it again. The
 * observers belong to the plug-in.
 */
class CloseDialogBox : public FX::FXDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(CloseDialogBox)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  CloseDialogBox(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options = FX::DECOR_TITLE | FX::DECOR_BORDER,
                 FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0, FX::FXint padLeft = 10,
                 FX::FXint padRight = 10, FX::FXint padTop = 10, FX::FXint padBottom = 10, FX::FXint hSpacing = 4,
                 FX::FXint vSpacing = 4);

  /// Appends the observer; the dialog object becomes the one every observer is told of.
  void addCloseObserver(PIGUI::PIDialogBox::CloseObserver* observer, PIGUI::PIDialogBox* dialog);
  /// Removes the first registration of the observer; nothing for an absent one.
  void removeCloseObserver(PIGUI::PIDialogBox::CloseObserver* observer);

  /// Tells the observers and hides the dialog; 0, so that the close counts as not handled.
  long closeEvent(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  CloseDialogBox() = default;

private:
  std::vector<PIGUI::PIDialogBox::CloseObserver*> observers_;
  PIGUI::PIDialogBox* dialog_ = nullptr;
};
