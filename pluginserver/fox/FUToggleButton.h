#pragma once

#include <fx.h>

/**
 * A button that keeps the size given at construction (a width or height
 * below 1 sizes itself as a plain button does) and reports a click on every
 * release over it, also while it is engaged: an engaged button keeps its
 * look, so that a plug-in can drive toggle buttons whose state it sets
 * itself.
 */
class FUToggleButton : public FX::FXButton
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUToggleButton)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  FUToggleButton(FX::FXComposite* parent, const FX::FXString& text, FX::FXIcon* icon = nullptr,
                 FX::FXObject* target = nullptr, FX::FXSelector selector = 0, FX::FXuint options = FX::BUTTON_NORMAL,
                 FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0,
                 FX::FXint padLeft = FX::DEFAULT_PAD, FX::FXint padRight = FX::DEFAULT_PAD,
                 FX::FXint padTop = FX::DEFAULT_PAD, FX::FXint padBottom = FX::DEFAULT_PAD);

  /// The width given at construction when it is 1 or more, else the label's own.
  FX::FXint getDefaultWidth() override;
  /// The height given at construction when it is 1 or more, else the label's own.
  FX::FXint getDefaultHeight() override;

  long onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FUToggleButton() = default;

private:
  FX::FXint defaultWidth_ = 0;
  FX::FXint defaultHeight_ = 0;
};
