#pragma once

#include "pluginapi/ZADezuriApplication.h"

/// Widgets of the older toolkit that the deprecated direct-access accessors name; never defined here.
namespace FX
{
class FXSwitcher;
class FXMatrix;
class FXVerticalFrame;
class FXHorizontalFrame;
class FXGroupBox;
class FXDialogBox;
class FXMenuCascade;
class FXMenuCommand;
class FXMenuSeparator;
class FXButton;
class FXCheckButton;
class FXRadioButton;
class FXLabel;
class FXTextField;
class FXSpinner;
class FXColorWell;
class FXList;
class FXIcon;
class FXTabBook;
}

namespace PIGUI
{

/// The warning that goes with the deprecated accessors of the older toolkit's widgets.
extern const char* const GETFOX_DEPRECATED_MSG;

/// The handle as the older toolkit's widget when the host grants direct access (it never does: null).
template <typename Widget>
Widget* foxWidget(void* objectHandle)
{
  return ZADezuri::verifyFoxVersionDirectAccess() ? static_cast<Widget*>(objectHandle) : nullptr;
}

}

namespace PIGUI
{

/// Asks for direct access as every accessor does, but answers null whatever the host says.
template <typename Widget>
Widget* foxWidgetNever()
{
  ZADezuri::verifyFoxVersionDirectAccess();
  return nullptr;
}

}
