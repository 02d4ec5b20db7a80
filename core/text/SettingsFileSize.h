#pragma once

#include <cstddef>

namespace kelCore
{

/// The largest settings file that is read, in the Qt settings format (the main window's settings, its layout,
/// the hot keys) or the FOX one (the FOX windows' registry, the plug-in lists): far more than any settings file
/// grows to. A larger one is left unread, with an error.
inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 4 * 1024 * 1024;

}
