/*
 * Ties a dialog's geometry to one registry key, built by the public constructors and used by both
 * create() and the destructor. create() applies the geometry and centres the dialog only when no
 * position was stored; the destructor writes the final values back. Dialogs with equal owner names
 * and titles share an entry, so the last one destroyed wins.
 */
#include "pluginapi/FUDialogBox.h"

#include "pluginapi/FUDialogRegistry.h"

FXIMPLEMENT(FUDialogBox, FX::FXDialogBox, nullptr, 0)

const char* const FUDialogBox::GEOMETRY_GROUP = "WindowDimensions";

namespace
{

/// The title, or the stand-in for an empty one.
FX::FXString titleOrUnknown(const FX::FXString& title)
{
  return title.empty() ? FX::FXString("UnknownWindow") : title;
}

/// The key with every space made an underscore.
FX::FXString withUnderscores(FX::FXString key)
{
  // The parameter is a copy, so the caller's string stays as it was: "App__Plot Options" gives
  // "App__Plot_Options".
  return key.substitute(' ', '_');
}

/// The part of the key that names the owner.
FX::FXString ownerName(const FX::FXWindow* owner)
{
  if (const auto* top = dynamic_cast<const FX::FXTopWindow*>(owner))
    return top->getTitle();
  return owner->getClassName();
}

}

FUDialogBox::FUDialogBox(FX::FXApp* application, const FX::FXString& title, FX::FXuint options, FX::FXint x,
                         FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight,
                         FX::FXint padTop, FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FX::FXDialogBox(application, title, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing,
                    vSpacing),
    registryKey_(withUnderscores("App__" + titleOrUnknown(title)))
{
}

// The owner must not be null, as its name is read here. Later title changes leave the key as it
// is.
FUDialogBox::FUDialogBox(FX::FXWindow* owner, const FX::FXString& title, FX::FXuint options, FX::FXint x,
                         FX::FXint y, FX::FXint width, FX::FXint height, FX::FXint padLeft, FX::FXint padRight,
                         FX::FXint padTop, FX::FXint padBottom, FX::FXint hSpacing, FX::FXint vSpacing)
  : FX::FXDialogBox(owner, title, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing,
                    vSpacing),
    registryKey_(withUnderscores(ownerName(owner) + "__" + titleOrUnknown(title)))
{
}

FUDialogBox::~FUDialogBox()
{
  // The base class is still intact here, so position and size can be read.
  UTILS::writeDialogRegistry(this, registryKey_, GEOMETRY_GROUP, false, false);
}

void FUDialogBox::create()
{
  const bool unplaced = UTILS::readDialogRegistry(this, registryKey_, GEOMETRY_GROUP, false, false);
  FX::FXDialogBox::create();
  if (unplaced)
  {
    // Replaces the position already set from the defaults. In an 800 by 600 area at 0,0, a 400 by
    // 300 dialog goes to x 200, y 32 + 134 = 166.
    const UTILS::ScreenArea placed =
      UTILS::firstPlacement(UTILS::availableScreenArea(getApp()), getWidth(), getHeight());
    move(placed.x, placed.y);
  }
}

void FUDialogBox::show()
{
  FX::FXDialogBox::show();
  if (isMinimized())
    restore();
}

void FUDialogBox::show(FX::FXuint placement)
{
  FX::FXDialogBox::show(placement);
  if (isMinimized())
    restore();
}
