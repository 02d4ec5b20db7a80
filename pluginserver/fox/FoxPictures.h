#pragma once

#include <fx.h>

/**
 * The small pictures of the toolkit windows, drawn into new icons of the
 * application: square pictures in any size, the background transparent.
 * Each answer is a new icon that the caller owns and creates.
 */
namespace FoxPictures
{

/// A green chalkboard in a wooden frame with two lines of chalk: the console's picture.
FX::FXIcon* chalkboard(FX::FXApp* application, int size);
/// A grey cog wheel: the picture of plug-ins.
FX::FXIcon* pluginCog(FX::FXApp* application, int size);
/// A green arrow pointing right: the picture of going on.
FX::FXIcon* greenArrow(FX::FXApp* application, int size);
/// The 16-pixel pictures of the colour picker: 0 eyedropper, 1 dial, 2 red-green-blue, 3 hue-saturation-value, 4 cyan-magenta-yellow, 5 names.
FX::FXIcon* colourPage(FX::FXApp* application, int page);

}
