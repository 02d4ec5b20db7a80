/*
 * Holds the texts under which settings are looked up, and three tool tips. A group constant such
 * as SKY or TRITON stands above the keys that append a suffix to it and must stay there, or they
 * do not compile. The text identifies a setting, not the constant's name: after a change of text,
 * a value stored under the former one is no longer found, and a change to a group's text does this
 * to the keys built on it.
 */
#pragma once

#include <QString>

// Settings keys that the application's windows share. Each source file that
// includes this header has its own copies, built in order at start-up, so a
// key made of a group and a suffix is ready when it is read.

namespace UTILS
{

// Heads-up display.
static const QString HUD_STATUS_MODE = "HUD/Status Mode";
// A separate entry from HUD_STATUS_MODE, so writing one leaves the other as it was. The HUD keys
// spell out their group, with no constant for it, so a new group name has to be put into each.
static const QString HUD_LAST_STATUS_MODE = "HUD/Last Status Mode";
static const QString HUD_CLASSIFICATION_CHECK = "HUD/Show Classification";
static const QString HUD_CLASSIFICATION_FONT_NAME = "HUD/Classification Font";
static const QString HUD_CLASSIFICATION_FONT_SIZE = "HUD/Classification Font Size";
static const QString HUD_COMPASS_SHOW_SETTING = "HUD/Show Compass";
static const QString HUD_GENERIC_DATA_SHOW_SETTING = "HUD/Show Scenario Generic Data";
// The stored text speaks of the wind vane alone; the compass is only in the constant's name.
static const QString HUD_COMPASS_SHOW_WINDVANE_SETTING = "HUD/Show Wind Vane";
static const QString HUD_COMPASS_FILENAME_SETTING = "HUD/Compass Filename";
static const QString HUD_SHOW_LOGOS = "HUD/Show Logos";
static const QString HUD_SHOW_MAP_SCALE = "HUD/Show Map Scale";
static const QString HUD_FRAME_RATE = "HUD/Frame Rate";

// Units, scenario and datums.
static const QString GLOBAL_MAGNETIC_VARIANCE = "Units/Global/Magnetic Variance";
static const QString SCENARIO_EXPIRATION_METHOD = "Scenario/Expiration Method";
// In a group of its own, not below the "Units/Global/Magnetic Variance" entry.
static const QString MAGNETIC_VAR_USER_VALUE = "Magnetic Variance/User Value";
static const QString VERTICAL_DATUM_USER_VALUE = "Vertical Datum/User Value";

// Main window.
static const QString MAIN_WINDOW = "Main Window";
// Gives "Main Window/Initial View": the suffix brings the separator, the group has none.
static const QString INITIAL_EYE_POSITION = MAIN_WINDOW + "/Initial View";
static const QString MOUSE_DYNAMIC_DISTANCE = MAIN_WINDOW + "/Mouse/Dynamic Selection Distance";

// Sky.
static const QString SKY = "Sky Model";
// A group, not an entry: STAR_DENSITY_SIMPLE_SKY, for one, becomes "Sky Model/Simple/Star
// Density".
static const QString SIMPLE_SKY = SKY + "/Simple";
// The group of the keys that end in _SL, as in "Sky Model/SilverLining/Rain".
static const QString SILVERLINING = SKY + "/SilverLining";
static const QString SKYNODE_HOURS_OFFSET = SKY + "/Hours Offset";
// "Sky Model/Model", not to be confused with MODEL_SL, which is "Sky Model/SilverLining/Model".
static const QString SKY_MODEL = SKY + "/Model";
// This key and those down to ATMOSPHERE_VISIBLE sit directly under SKY, outside the groups of the
// two skies.
static const QString AMBIENT_LIGHT = SKY + "/Ambient Light";
static const QString LIGHTING_ENABLED = SKY + "/Lighting Enabled";
static const QString SUN_VISIBLE = SKY + "/Sun Visible";
static const QString MOON_VISIBLE = SKY + "/Moon Visible";
static const QString STARS_VISIBLE = SKY + "/Stars Visible";
static const QString ATMOSPHERE_VISIBLE = SKY + "/Atmosphere Visible";

// Simple sky.
static const QString USE_ATMOSPHERIC_LIGHTING_SIMPLE_SKY = SIMPLE_SKY + "/Use Atmospheric Lighting";
static const QString EXPOSURE_FACTOR_SIMPLE_SKY = SIMPLE_SKY + "/Exposure Factor";
static const QString STAR_DENSITY_SIMPLE_SKY = SIMPLE_SKY + "/Star Density";
static const QString CUSTOM_MIN_STAR_MAGNITUDE_SIMPLE_SKY = SIMPLE_SKY + "/Custom Min Star Magnitude";
static const QString MOON_SCALE_SIMPLE_SKY = SIMPLE_SKY + "/Moon Scale";
static const QString MOON_IMAGE_SIMPLE_SKY = SIMPLE_SKY + "/Moon Image";

// SilverLining sky.
static const QString CLOUD_CEILING_SL = SILVERLINING + "/Cloud Ceiling";
static const QString ANIMATION_SL = SILVERLINING + "/Animation";
static const QString CLOUD_COVER_SL = SILVERLINING + "/Cloud Cover";
static const QString LENS_FLARE_SL = SILVERLINING + "/Lens Flare";
static const QString GAMMA_SL = SILVERLINING + "/Gamma";
static const QString INFRARED_SL = SILVERLINING + "/Infrared";
static const QString MODEL_SL = SILVERLINING + "/Model";
static const QString VISIBILITY_SL = SILVERLINING + "/Visibility";
static const QString TURBIDITY_SL = SILVERLINING + "/Turbidity";
static const QString LIGHT_POLLUTION_SL = SILVERLINING + "/Light Pollution";
static const QString RAIN_SL = SILVERLINING + "/Rain";
static const QString SLEET_SL = SILVERLINING + "/Sleet";
static const QString SNOW_SL = SILVERLINING + "/Snow";
static const QString WET_SNOW_SL = SILVERLINING + "/Wet Snow";

// Ocean.
static const QString OCEAN = "Ocean Model";
// The suffix is that of SIMPLE_SKY; the group in front keeps "Ocean Model/Simple" apart from "Sky
// Model/Simple".
static const QString SIMPLE_OCEAN = OCEAN + "/Simple";
// Max Altitude occurs both here and under SIMPLE_OCEAN, as two entries: a value set for one ocean
// does not reach the other.
static const QString TRITON = OCEAN + "/Triton";
static const QString OCEAN_MODEL = OCEAN + "/Model";
static const QString OCEAN_OPACITY = OCEAN + "/Opacity";
static const QString BATHYMETRY_OFFSET = OCEAN + "/Bathymetry Offset";

// Simple ocean.
static const QString MAX_ALTITUDE_SIMPLE = SIMPLE_OCEAN + "/Max Altitude";
static const QString SEA_LEVEL_SIMPLE = SIMPLE_OCEAN + "/Sea Level";
static const QString BASE_COLOR_SIMPLE = SIMPLE_OCEAN + "/Base Color";

// Triton ocean.
static const QString MAX_ALTITUDE_TRITON = TRITON + "/Max Altitude";
static const QString SEA_STATE_TRITON = TRITON + "/Sea State";
static const QString CHOPPINESS_TRITON = TRITON + "/Choppiness";
static const QString QUALITY_TRITON = TRITON + "/Quality";
static const QString SUN_INTENSITY_TRITON = TRITON + "/Sun Intensity";
static const QString SPRAY_TRITON = TRITON + "/Spray";
static const QString GOD_RAYS_TRITON = TRITON + "/God Rays";
// A sibling of "God Rays", not an entry below it.
static const QString GOD_RAYS_FADE_TRITON = TRITON + "/God Rays Fade";
static const QString WIREFRAME_TRITON = TRITON + "/Wireframe";

// Environment.
static const QString ENVIRONMENT_SETTINGS = "Environment Settings";
static const QString USE_SCENARIO_WIND = ENVIRONMENT_SETTINGS + "/Use Scenario Wind";
// By the tool tips below, this direction and the speed count only while USE_SCENARIO_WIND is off.
static const QString WIND_DIRECTION = ENVIRONMENT_SETTINGS + "/User Wind Direction";
static const QString WIND_SPEED = ENVIRONMENT_SETTINGS + "/User Wind Speed";
// Text to show, like the two that follow, and not a key to look up.
static const QString USE_SCENARIO_WIND_TOOLTIP =
  "Triton and/or SilverLining wind direction driven by scenario data instead of user value.";
// A from direction names where the wind comes from: 90 degrees is wind out of the east, blowing
// west.
static const QString WIND_DIRECTION_TOOLTIP =
  "From direction for Triton and/or SilverLining wind direction, in degrees; only if Use Scenario Wind disabled.";
// In metres per second: 10 here is 36 km/h, or about 19.4 knots.
static const QString WIND_SPEED_TOOLTIP =
  "Speed for Triton and/or SilverLining wind, in m/s; only if Use Scenario Wind disabled.";

// Data browser and filters.
static const QString ENTITY_FILTER_SETTING = "Data Browser/Private/EntityFilterSetting";
/// Begins with "/".
static const QString ACTIVE_INACTIVE_FILTER = "/Scenario/Entity State Filter";

// Start-up graphics check: false once the user asked not to see its warning again.
static const QString SHOW_REQUIREMENTS_GUI = "Private/ShowRequirementsTestGui";

// Console log clean-up, read by QtUtils::cleanLoggerWithSettings.
static const QString CONSOLE_ENABLE_MAXLOGDAYS = "Console/Enable Limiting by Maximum Log Age Days";
// The number has its own entry beside its enable switch, so it can be kept while the limit is off.
static const QString CONSOLE_MAXLOGDAYS = "Console/Maximum Log Age Days";
static const QString CONSOLE_ENABLE_MAXLOGSIZE = "Console/Enable Limiting by Maximum Log Size";
// Applies to the log files' total size, not to the size of a single file.
static const QString CONSOLE_MAXLOGSIZE = "Console/Maximum Log Size";
static const QString CONSOLE_ENABLE_MAXNUM = "Console/Enable Limiting by Maximum Number";
// Counts log files, not lines in a log.
static const QString CONSOLE_MAXNUM = "Console/Maximum Log Number";

}
