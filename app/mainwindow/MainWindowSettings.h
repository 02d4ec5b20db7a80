#pragma once

#include <algorithm>
#include <QColor>
#include <QString>
#include "kelUtil/DbConfigurationFile.h"
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace Gui {

/// Settings keys of the main window. Saved settings files and layouts depend on these exact spellings.
namespace MainWindowSettings {

const QString MAIN_WINDOW = "Main Window";
const QString PRIVATE_MAIN_WINDOW = "Private/" + MAIN_WINDOW;

const QString FRAME_RATE = MAIN_WINDOW + "/Display/Frame Rate";
const QString PLUGIN_CALLBACK_RATE = MAIN_WINDOW + "/Display/Plugin Callback Rate";
const QString TRANSITION_HOP = MAIN_WINDOW + "/Mouse/Transition Hop";
const QString TERRAIN_AVOIDANCE = MAIN_WINDOW + "/Mouse/Terrain Avoidance";
const QString TERRAIN_AVOIDANCE_DISTANCE = MAIN_WINDOW + "/Mouse/Terrain Avoidance Distance";
const QString HIGHLIGHT = MAIN_WINDOW + "/Mouse/Highlight";
const QString DYNAMIC_SELECTION_DISTANCE = MAIN_WINDOW + "/Mouse/Dynamic Selection Distance";
const QString PICKING_ALGORITHM = MAIN_WINDOW + "/Mouse/Picking Algorithm";
const QString ALTITUDE_QUERY_RESOLUTION = MAIN_WINDOW + "/Mouse/Altitude Query Resolution";
const QString DATABASE_PAGER_THREADS = MAIN_WINDOW + "/Database Pager Threads";
const QString MULTI_SAMPLING = MAIN_WINDOW + "/Display/Multi-Sampling";
const QString STEREO_COMPATIBLE_GL_CONTEXT = "Main Window/Display/Stereo Compatible GL Context";
const QString INITIAL_VIEW = MAIN_WINDOW + "/Initial View" + "/";
const QString CACHE_PATH = QString("Imagery") + "/Cache Path";
const QString USE_CACHE = QString("Imagery") + "/Use Cache";
const QString HTTP_CLIENT = QString("Imagery") + "/HTTP Client";

const QString GEOMETRY = PRIVATE_MAIN_WINDOW + "/Geometry";
const QString SCREEN_NUMBER = PRIVATE_MAIN_WINDOW + "/ScreenNumber";
const QString FULLSCREEN = PRIVATE_MAIN_WINDOW + "/Fullscreen";
const QString MAXIMIZED = PRIVATE_MAIN_WINDOW + "/Maximized";
const QString STATE = PRIVATE_MAIN_WINDOW + "/State";
const QString VISIBLE_DOCK_WIDGET = PRIVATE_MAIN_WINDOW + "/VisibleDockWidget";
const QString SAVED_LAYOUT = PRIVATE_MAIN_WINDOW + "/Display/SavedLayout_";
const QString FLOATING = PRIVATE_MAIN_WINDOW + "/Display/Floating_";
/// No slash after "Main Window", unlike its siblings: layouts saved so far use this key.
const QString DISPLAY_SCREEN_NUMBER = PRIVATE_MAIN_WINDOW + "Display/ScreenNumber_";
const QString CURRENT_TABS = PRIVATE_MAIN_WINDOW + "/CurrentTabs";
const QString SHOW_MENU_BAR = MAIN_WINDOW + "/Display/Show Menu Bar";
const QString SHOW_TOOL_BAR = MAIN_WINDOW + "/Display/Show Tool Bar";
const QString SHOW_STATUS_BAR = MAIN_WINDOW + "/Display/Show Status Bar";
const QString DOCK_TOP_TABS = MAIN_WINDOW + "/Docks Widgets Use Top Tabs";
/// The recent files, most recent first.
const QString MOST_RECENTLY_USED = PRIVATE_MAIN_WINDOW + "/Most Recently Used";

const QString MAGNETIC_VARIANCE_USER_VALUE = "Magnetic Variance/User Value";
const QString VERTICAL_DATUM_USER_VALUE = "Vertical Datum/User Value";
const QString USE_MAX_ELEVATION_PRECISION = "Scenario/Use Max Elevation Precision";
const QString EXIT_CONFIRMATION = "Main Window/Exit Confirmation";
const QString TRACK_HISTORY_MODE = MAIN_WINDOW + "/Track History Mode";
const QString PLATFORM_DYNAMIC_SCALING = MAIN_WINDOW + "/Platform Dynamic Scaling";
const QString FLUSH_CONFIRMATION = "Main Window/Flush Confirmation";
const QString SKY_HOURS_OFFSET = QString("Sky Model") + "/Hours Offset";
const QString TIME_SLIDER_INVERTED = MAIN_WINDOW + "/Time Slider Inverted";
const QString TIME_SLIDER_POSITION = MAIN_WINDOW + "/Time Slider Position";

/// The map configuration value that means no map.
const QString EMPTY_MAP_STRING = "0";
/// The map configuration file loaded when no other can be.
const QString DEFAULT_MAP_FILE = "orvaneDefault.earth";
/// The map configuration file in use, under the key the map's configuration code reads.
const QString TERRAIN_CONFIG_FILE = QString::fromStdString(kelUtil::DbConfigurationFile::TERRAIN_CONFIG_FILE_SETTING);

/// The redraw interval in ms for a frame rate of FRAME_RATE: 1000 / rate, the rate clamped to 1 to 1000.
inline int redrawInterval(int frameRate)
{
  return 1000 / std::clamp(frameRate, 1, 1000);
}

/// The plug-in callback interval in ms for a rate of PLUGIN_CALLBACK_RATE, clamped to 10 to 1000.
inline int pluginCallbackInterval(int callbackRate)
{
  return std::clamp(callbackRate, 10, 1000);
}

}

/// The product name that starts the window title.
const QString KEL_VERSION = "ORVANE";

/// The help documents, with the installation directory still to be expanded.
const QString ORVANE_USER_MANUAL_PDF = "$(ORVANE_DIR)/doc/ORVANE/ORVANE10_Manual.pdf";
const QString ORVANE_QUICK_START_PDF = "$(ORVANE_DIR)/doc/ORVANE/ORVANE_Quick_Start_Guide.pdf";
/// The product's web site and the web page of its help desk.
const QString URL_WEBSITE = "https://orvane.tarnwick.com/";
const QString URL_HELPDESK = "https://orvane.tarnwick.com/helpdesk/";

/// Whether the main view dock floats; the dock keeps it across sessions.
const QString DISPLAY_MAINVIEW_FLOATING = "Main Window/Main View Floating";

/// The metadata of the saved window state; a loaded file holding a key of this type is a window layout.
inline const kelQt::Settings::MetaData WINDOWS_LAYOUT_KEY_META_DATA = kelQt::Settings::MetaData(
  kelQt::Settings::WINDOW_LAYOUT, QVariant(), QString(), kelQt::Settings::PRIVATE);

/// Border of inset views without focus: colour ("Main Window/Display/Border Color").
inline const kelQt::Settings::MetaData BORDERCOLOR_METADATA = kelQt::Settings::MetaData::makeColor(
  QColor(Qt::white), "Adjusts the color of inset views without focus.", kelQt::Settings::ADVANCED);
/// Border of inset views without focus: width ("Main Window/Display/Border Thickness").
inline const kelQt::Settings::MetaData BORDERTHICKNESS_METADATA = kelQt::Settings::MetaData::makeInteger(
  2, "Width of the border of inset views without focus.", kelQt::Settings::ADVANCED, 0, 12);
/// Border of the inset view with focus: colour ("Main Window/Display/Focused Border Color").
inline const kelQt::Settings::MetaData FOCUSCOLOR_METADATA = kelQt::Settings::MetaData::makeColor(
  QColor(Qt::yellow), "Adjusts the color of inset views with focus.", kelQt::Settings::ADVANCED);
/// Border of the inset view with focus: width ("Main Window/Display/Focused Border Thickness").
inline const kelQt::Settings::MetaData FOCUSTHICKNESS_METADATA = kelQt::Settings::MetaData::makeInteger(
  3, "Width of the border of inset views with focus.", kelQt::Settings::ADVANCED, 0, 12);

} }
