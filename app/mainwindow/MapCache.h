#pragma once

class QString;
namespace kelQt { class SettingsModel; }

namespace Orvane { namespace Gui {

/// The map library's cache of imagery and elevation tiles, as the settings "Imagery/Use Cache" and
/// "Imagery/Cache Path" say. GUI thread only.
namespace MapCache {

/// Makes the default cache folder under the home data and gives its path; false when it cannot be made.
bool createDefaultPath(QString& path);

/// Sets the map library's default cache policy and, when the cache is used, its folder. A folder that
/// does not exist is replaced by the default one, which the settings then keep; a folder that cannot
/// be written switches the cache off. Each case is told on the console.
void configure(kelQt::SettingsModel& settings);

}

} }
