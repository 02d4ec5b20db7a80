#pragma once

#include <climits>
#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

/// A one-line text entry; the call-back fires when editing finishes.
class PITextField : public PIWindow
{
public:
  /// A proxy without a host object.
  PITextField();
  /// Makes the field, at least 3 x textWidth pixels wide, in parent and names it; a null parent makes nothing.
  explicit PITextField(PICanvas* parent, int textWidth = 15, FunctorTwoParams__* callbackFunc = nullptr,
                       int flags = PI_FRAME_THICK, int width = 0, int height = 0, int pl = PI_DEFAULT_PAD,
                       int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);
  /// A proxy without a host object whose layout holds the arguments (spacings 2).
  PITextField(int flags, int width, int height, int pl, int pr, int pt, int pb);

  /// Sets the text shown while the field is empty.
  void setPlaceholderText(const std::string& text);
  /// Deprecated direct access; null in this system.
  FX::FXTextField* getFoxTextField();
};

/// An integer spin box; the call-back fires when its value changes.
class PISpinner : public PITextField
{
public:
  /// A proxy without a host object.
  PISpinner();
  /// Makes the spin box in parent, names it and sends its range; a null parent makes nothing.
  explicit PISpinner(PICanvas* parent, int textWidth = 15, int minValue = -INT_MAX, int maxValue = INT_MAX,
                     FunctorTwoParams__* callbackFunc = nullptr, int flags = PI_FRAME_THICK | PI_FRAME_SUNKEN,
                     int width = 0, int height = 0, int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD,
                     int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD);

  /// Sets the range; a value outside it is moved into it without a call-back.
  void setRange(int minValue, int maxValue);
  /// Always null.
  virtual FX::FXTextField* getFoxTextField();
  /// Deprecated direct access; null in this system.
  FX::FXSpinner* getFoxSpinner();
};

}
