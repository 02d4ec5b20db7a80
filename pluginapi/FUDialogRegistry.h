#pragma once

#include <fx.h>

/**
 * The geometry of toolkit windows kept in the application's registry: per
 * window four integers under a group, "<key>_x", "<key>_y" (the top-left
 * corner in screen coordinates), "<key>_w" and "<key>_h". Reading pulls a
 * stored geometry back onto the screen. A window with no stored geometry is
 * placed on the part of the screen that the desktop leaves free.
 */
namespace UTILS
{

/**
 * Moves and sizes the window from the registry (unless told to keep its
 * position or size); true when the group held no position for the key, that
 * is, when the window had no stored geometry.
 */
bool readDialogRegistry(FX::FXWindow* window, const FX::FXString& key, const FX::FXString& group, bool keepPosition,
                        bool keepSize);
/// Writes the window's screen position and size (unless told to keep them); always false.
bool writeDialogRegistry(FX::FXWindow* window, const FX::FXString& key, const FX::FXString& group, bool keepPosition,
                         bool keepSize);

/// A rectangle in screen coordinates.
struct ScreenArea
{
  FX::FXint x;
  FX::FXint y;
  FX::FXint width;
  FX::FXint height;
};

/// The room kept above a window for the title bar that the window manager puts on it: the
/// toolkit places a top window's inside, so its frame stands above and to the sides of it.
constexpr FX::FXint TITLE_BAR_ROOM = 32;

/**
 * The part of the screen that windows may take: the work area that the window manager announces
 * on the root window (the screen less its panels and docks) when there is one, else the whole
 * screen; 800 by 600 before the display is open.
 */
ScreenArea availableScreenArea(FX::FXApp* application);

/**
 * Where a window of the given size goes when nothing has placed it: centred in the area with its
 * title bar's room above it, and never left of the area or above that room, so that the title
 * bar stays on the area however large the window is. The size is kept.
 */
ScreenArea firstPlacement(const ScreenArea& area, FX::FXint width, FX::FXint height);

}
