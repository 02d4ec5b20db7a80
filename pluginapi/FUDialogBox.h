#pragma once

#include <fx.h>

/**
 * A dialog box that comes back where the user left it: its position and
 * size are read from the application's registry (group "WindowDimensions")
 * when its window is created and written when the dialog is destroyed. A
 * dialog with no stored geometry is first placed on the available screen,
 * with its title bar on it. The
 * registry key names the owner and the dialog: "App__<title>" for a dialog of
 * the application, "<owner title or class>__<title>" for one owned by a
 * window ("UnknownWindow" for an empty title), spaces made underscores.
 */
class FUDialogBox : public FX::FXDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUDialogBox)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  /// A dialog of the application.
  FUDialogBox(FX::FXApp* application, const FX::FXString& title, FX::FXuint options = FX::DECOR_TITLE | FX::DECOR_BORDER,
              FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0, FX::FXint padLeft = 10,
              FX::FXint padRight = 10, FX::FXint padTop = 10, FX::FXint padBottom = 10, FX::FXint hSpacing = 4,
              FX::FXint vSpacing = 4);
  /// A dialog owned by a window.
  FUDialogBox(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options = FX::DECOR_TITLE | FX::DECOR_BORDER,
              FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0, FX::FXint padLeft = 10,
              FX::FXint padRight = 10, FX::FXint padTop = 10, FX::FXint padBottom = 10, FX::FXint hSpacing = 4,
              FX::FXint vSpacing = 4);
  /// Saves the geometry.
  ~FUDialogBox() override;

  /// Restores the stored geometry (or makes the first placement), then creates the window.
  void create() override;
  /// Shows the window, restoring it when it is minimised.
  void show() override;
  void show(FX::FXuint placement) override;

  /// The key of the dialog's geometry in the registry.
  const FX::FXString& registryKey() const { return registryKey_; }

  /// The registry group of dialog geometries.
  static const char* const GEOMETRY_GROUP;

protected:
  FUDialogBox() = default;

private:
  FX::FXString registryKey_;
};
