#pragma once

#include <fx.h>

/**
 * The geometry of toolkit windows kept in the application's registry: per
 * window four integers under a group, "<key>_x", "<key>_y" (the top-left
 * corner in screen coordinates), "<key>_w" and "<key>_h". Reading pulls a
 * stored geometry back onto the screen.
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

}
