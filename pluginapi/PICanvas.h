#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PIWindow.h"

namespace PIGUI
{

/// The base of every proxy that can be the parent of other widgets.
class PICanvas : public PIWindow
{
public:
  /// A proxy without a host object whose layout block holds the arguments.
  PICanvas(int flags, int width, int height, int pl, int pr, int pt, int pb, int hs, int vs);

  /// Replaces the container's call-back; null switches it off.
  void mapFunction(FunctorTwoParams__* callbackFunc = nullptr) override;

protected:
  /// A proxy without a host object: no flags, no size, pads and spacings 2.
  PICanvas();
};

/// A frame whose children stand in one column.
class PIVerticalFrame : public PICanvas
{
public:
  /// A proxy without a host object (the pages of a tab widget are built this way).
  PIVerticalFrame();
  /// Makes the frame in parent; a null parent makes nothing.
  explicit PIVerticalFrame(PICanvas* parent, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
                           int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                           int pb = PI_DEFAULT_PAD, int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);
  /// Deprecated direct access; null in this system.
  FX::FXVerticalFrame* getFoxVerticalFrame();
};

/// A frame whose children stand in one row.
class PIHorizontalFrame : public PICanvas
{
public:
  /// A proxy without a host object.
  PIHorizontalFrame();
  /// Makes the frame in parent; a null parent makes nothing.
  explicit PIHorizontalFrame(PICanvas* parent, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
                             int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                             int pb = PI_DEFAULT_PAD, int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);
  /// Deprecated direct access; null in this system.
  FX::FXHorizontalFrame* getFoxHorizontalFrame();
};

/// A grid of numRows rows, filled column by column.
class PIVerticalMatrix : public PICanvas
{
public:
  /// A proxy without a host object.
  PIVerticalMatrix();
  /// Makes the grid in parent; a null parent makes nothing.
  PIVerticalMatrix(PICanvas* parent, int numRows, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
                   int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD, int pb = PI_DEFAULT_PAD,
                   int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);
  /// Deprecated direct access; null in this system.
  FX::FXMatrix* getFoxMatrix();
};

/// A grid of numCols columns, filled row by row.
class PIHorizontalMatrix : public PICanvas
{
public:
  /// A proxy without a host object.
  PIHorizontalMatrix();
  /// Makes the grid in parent; a null parent makes nothing.
  PIHorizontalMatrix(PICanvas* parent, int numCols, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
                     int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                     int pb = PI_DEFAULT_PAD, int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);
  /// Deprecated direct access; null in this system.
  FX::FXMatrix* getFoxMatrix();
};

/// A titled group box whose children stand in one column.
class PIGroupBox : public PICanvas
{
public:
  /// A proxy without a host object.
  PIGroupBox();
  /// Makes the group box in parent, titled title (none for null); a null parent makes nothing.
  explicit PIGroupBox(PICanvas* parent, const char* title = nullptr, int flags = PI_FRAME_THICK, int width = 0,
                      int height = 0, int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                      int pb = PI_DEFAULT_PAD, int hs = PI_DEFAULT_SPACING, int vs = PI_DEFAULT_SPACING);
  /// Deprecated direct access; null in this system.
  FX::FXGroupBox* getFoxGroupBox();
};

/// A frame that shows one of its children at a time.
class PISwitcher : public PICanvas
{
public:
  /// A proxy without a host object.
  PISwitcher();
  /// Makes the switcher in parent (spacings always 2); a null parent makes nothing.
  explicit PISwitcher(PICanvas* parent, int flags = PI_ALL_NORMAL, int width = 0, int height = 0,
                      int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                      int pb = PI_DEFAULT_PAD);
  /// Shows the child with the index (from 0, in creation order); the index shown afterwards, -1 when not answered.
  int setCurrent(int whichFrame);
  /// Deprecated direct access; null in this system.
  FX::FXSwitcher* getFoxSwitcher();
};

}
