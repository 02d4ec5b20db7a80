#pragma once

#include <QtGlobal>
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace Extensions {

// The options of MapSerialization::saveMap and the mark of temporary map layers belong to the
// earth-file text of the toolkit's map data.
using kelQt::OPT_RELATIVETO;
using kelQt::OPT_REWRITE_ABSOLUTE_PATHS;
using kelQt::OPT_SAVE_TEMPORARY_LAYERS;
using kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY;
using kelQt::MAP_TEMPORARY_LAYER_CONFIG_VALUE;

/// Command-line flag that asks for a stereo view.
inline constexpr char STEREO_COMMANDLINE_FLAG[] = "stereo";
/// Setting: create the OpenGL context with stereo capabilities.
inline constexpr char STEREOCONTEXT_SETTING[] = "Main Window/Display/Stereo Compatible GL Context";
inline const kelQt::Settings::MetaData STEREOCONTEXT_METADATA = kelQt::Settings::MetaData::makeBoolean(false,
  QStringLiteral("Create context with stereo capabilities. Requires restart to take effect."),
  kelQt::Settings::ADVANCED);
/// Setting: the main view's dock can be tabbed with other docks.
inline constexpr char DISPLAY_MAINVIEW_TABBABLE[] = "Main Window/Main View Tabbable";
/// Name of the main viewer.
inline constexpr char DISPLAY_MAIN_VIEWER[] = "MainViewer";
/// Title of the main view's dock, translated where it is shown.
inline constexpr char DISPLAY_DOCK_WIDGET[] = QT_TRANSLATE_NOOP("QObject", "Main View");

} }
