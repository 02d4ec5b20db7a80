#pragma once

#include <map>

// The toolkit header is not included here: its members clash with Qt's keywords.
namespace FX { class FXApp; class FXTopWindow; }

/**
 * Keeps the FOX dialogs that plug-ins make for the application above the program's main window, as
 * its tool windows. The main window is Qt's and FOX's own main window is a hidden stand-in, so a
 * dialog that no FOX window owns would otherwise go behind the main window when the user clicks it.
 * Every created top-level FOX window that has no owner and is not a main window is made transient
 * for the main window, once for each native window it has. Dialogs owned by a FOX window keep the
 * transient owner FOX gave them. X11, as FOX is here; GUI thread only.
 */
class FoxToolWindows
{
public:
  explicit FoxToolWindows(FX::FXApp& application);

  /// Makes each such window that is not yet so transient for `mainWindow`, a native window of the same
  /// display; nothing while it is 0 (the main window not created yet).
  void keepAbove(unsigned long mainWindow);

private:
  FX::FXApp& application_;
  /// The windows made transient, with the native window each had then.
  std::map<const FX::FXTopWindow*, unsigned long> adopted_;
};
