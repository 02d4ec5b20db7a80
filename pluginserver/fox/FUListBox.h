#pragma once

#include <fx.h>

/**
 * A drop-down list box that puts back the item that was current when its
 * pop-up was opened if the user closes the pop-up by pressing the list box
 * again (telling its target with SEL_CHANGED), reports right-button presses
 * and releases to its target, and is wide enough for its longest item.
 */
class FUListBox : public FX::FXListBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUListBox)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_ARROW = FX::FXListBox::ID_LAST,
    ID_LAST
  };

  FUListBox(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector selector = 0,
            FX::FXuint options = FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LISTBOX_NORMAL, FX::FXint x = 0,
            FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0, FX::FXint padLeft = FX::DEFAULT_PAD,
            FX::FXint padRight = FX::DEFAULT_PAD, FX::FXint padTop = FX::DEFAULT_PAD,
            FX::FXint padBottom = FX::DEFAULT_PAD);

  /// At least the widest item's text with the field's paddings, the borders and the arrow button.
  FX::FXint getDefaultWidth() override;
  /// Whether the list box or one of its parts has the keyboard focus.
  bool hasFocus() const;

  long onFieldButton(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onMenuButton(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onRightButtonPress(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onRightButtonRelease(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FUListBox() = default;

private:
  /// Puts the saved item back when the press closes the pop-up, else saves the current item.
  void trackOriginalIndex_();
  /// Hands a right-button message to the target; 1 when it handled it.
  long forwardToTarget_(FX::FXuint type, void* data);

  FX::FXint savedIndex_ = -1;
};
