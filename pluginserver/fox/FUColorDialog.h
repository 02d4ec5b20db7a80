#pragma once

#include <fx.h>

class FUColorSelector;

/**
 * The modal dialog around a colour selector: its Accept and Cancel buttons
 * end the run, and the selector's change and command messages reach the
 * dialog's target with the dialog's message id and the colour.
 */
class FUColorDialog : public FX::FXDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUColorDialog)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_COLORSELECTOR = FX::FXDialogBox::ID_LAST,
    ID_LAST
  };

  FUColorDialog(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options = 0,
                FX::FXObject* target = nullptr, FX::FXSelector selector = 0, FX::FXint x = 0, FX::FXint y = 0,
                FX::FXint width = 0, FX::FXint height = 0);
  void save(FX::FXStream& store) const override;
  void load(FX::FXStream& store) override;

  void setRGBA(FX::FXColor colour);
  FX::FXColor getRGBA() const;
  void setOpaqueOnly(FX::FXbool on);
  FX::FXbool isOpaqueOnly() const;
  /// The selector.
  FUColorSelector* selector() const { return colorbox_; }

  long onChgColor(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdColor(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FUColorDialog() = default;

private:
  FUColorSelector* colorbox_ = nullptr;
};
