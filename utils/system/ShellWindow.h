#pragma once

namespace UTILS
{

/// Control of the console window the program was started from. Only Windows gives
/// a program such a window to control: on this platform nothing is done.
class ShellWindow
{
public:
  /// Whether the program was started from a shell: always true on this platform.
  static bool wasRunFromShell();
  /// Shows or hides the console window; does nothing on this platform.
  static void setVisible(bool visible);
};

}
