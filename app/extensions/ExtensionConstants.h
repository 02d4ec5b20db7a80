#pragma once

#include <QtGlobal>
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace Extensions {

/// Option of MapSerialization::saveMap: the location relative paths are written against.
inline constexpr char OPT_RELATIVETO[] = "RelativeTo";
/// Option of MapSerialization::saveMap: absolute paths are rewritten; only its presence counts.
inline constexpr char OPT_REWRITE_ABSOLUTE_PATHS[] = "RewriteAbsolutePaths";
/// Option of MapSerialization::saveMap: temporary layers are written too; only its presence counts.
inline constexpr char OPT_SAVE_TEMPORARY_LAYERS[] = "SaveTemporaryLayers";
/// Name of the string user value that marks a map layer as made for the current run only.
inline constexpr char MAP_TEMPORARY_LAYER_CONFIG_KEY[] = "KvsTemporaryLayer";
/// Value of that user value on a temporary layer (case-sensitive).
inline constexpr char MAP_TEMPORARY_LAYER_CONFIG_VALUE[] = "TRUE";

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
