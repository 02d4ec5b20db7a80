#pragma once

#include <fx.h>

/**
 * A colour well that looks blank (white and black) while disabled, reports
 * single and double clicks on every release, and opens the colour dialog on a
 * double click unless it is only a source or its target takes the double
 * click; cancelling the dialog puts the old colour back.
 */
class FUColorWell : public FX::FXColorWell
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUColorWell)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  FUColorWell(FX::FXComposite* parent, FX::FXColor colour = 0, FX::FXObject* target = nullptr,
              FX::FXSelector selector = 0, FX::FXuint options = FX::COLORWELL_NORMAL, FX::FXint x = 0,
              FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0, FX::FXint padLeft = FX::DEFAULT_PAD,
              FX::FXint padRight = FX::DEFAULT_PAD, FX::FXint padTop = FX::DEFAULT_PAD,
              FX::FXint padBottom = FX::DEFAULT_PAD);

  long onPaint(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onDoubleClicked(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FUColorWell() = default;
};
