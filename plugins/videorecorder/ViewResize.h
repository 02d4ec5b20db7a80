#pragma once

namespace VideoPlugin {

/// Asks the host to give its 3-D view, now `viewWidth` × `viewHeight`, the size `width` × `height`:
/// in the 10-series programs through the resolution action of that size, or else the custom
/// resolution with the size in the plug-in registry (nothing when neither exists); in older hosts
/// by resizing the main window by the difference. True when the host was asked through its
/// actions, which take effect in one go; false when the window manager may grant less.
bool requestViewSize(int viewWidth, int viewHeight, int width, int height);

}
