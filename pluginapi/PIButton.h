#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

class PIIcon;

/**
 * A push button. Its text is cut at TAB characters: caption, tool tip and
 * status-bar text. The host calls the call-back when the user clicks it.
 */
class PIButton : public PIWindow
{
public:
  /// Makes the button in parent and names it to the host; a null parent makes nothing.
  PIButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc = nullptr,
           int flags = PI_FRAME_THICK, int width = 0, int height = 0, int pl = PI_DEFAULT_PAD,
           int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);
  /// A proxy without a host object whose layout holds the arguments (spacings 2).
  PIButton(int flags, int width, int height, int pl, int pr, int pt, int pb);

  /// Whether the button is checked; true also when not answered.
  bool isChecked() const;
  /// Shows the icon on the button (none for null).
  void setIcon(PIIcon* icon);
  /// Deprecated direct access; null in this system.
  FX::FXButton* getFoxButton();

protected:
  /// Makes a button of the kind of the create code in parent and names it to the host.
  PIButton(PIServerFunctions_t code, PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc,
           int flags, int width, int height, int pl, int pr, int pt, int pb);
};

/// A check box with the texts of its text; the call-back fires when the user clicks it.
class PICheckButton : public PIButton
{
public:
  /// A proxy without a host object.
  PICheckButton();
  /// Makes the check box in parent and names it to the host; a null parent makes nothing.
  PICheckButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc = nullptr,
                int flags = PI_ALL_NORMAL, int width = 0, int height = 0, int pl = PI_DEFAULT_PAD,
                int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);

  /// Always null.
  virtual FX::FXButton* getFoxButton();
  /// Deprecated direct access; null in this system.
  FX::FXCheckButton* getFoxCheckButton();
};

/// A radio button with the texts of its text; the call-back fires when the user clicks it.
class PIRadioButton : public PIButton
{
public:
  /// A proxy without a host object.
  PIRadioButton();
  /// Makes the radio button in parent and names it to the host; a null parent makes nothing.
  PIRadioButton(PICanvas* parent, const std::string& text, FunctorTwoParams__* callbackFunc = nullptr,
                int flags = PI_ALL_NORMAL, int width = 0, int height = 0, int pl = PI_DEFAULT_PAD,
                int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);

  /// Always null.
  FX::FXButton* getFoxButton();
  /// Deprecated direct access; null in this system.
  FX::FXRadioButton* getFoxRadioButton();
};

}
