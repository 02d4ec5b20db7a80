#pragma once

namespace Orvane::Plugin::SettingsKeys {

/// Settings keys of the screen overlay and units that plug-ins read and change.
inline constexpr const char* STATUS_MODE = "HUD/Status Mode";
inline constexpr const char* SHOW_WIND_VANE = "HUD/Show Wind Vane";
inline constexpr const char* SHOW_COMPASS = "HUD/Show Compass";
inline constexpr const char* SHOW_LOGOS = "HUD/Show Logos";
inline constexpr const char* SHOW_GENERIC_DATA = "HUD/Show Scenario Generic Data";
inline constexpr const char* SHOW_CLASSIFICATION = "HUD/Show Classification";
inline constexpr const char* MAGNETIC_VARIANCE = "Units/Global/Magnetic Variance";

}
