// The nine entry points of the media timing plug-in, the only symbols it exports. It is written
// against API version 1.20.0 and accepts hosts from build 12000 on.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/mediatiming/window/QuorraPlugin.h"

XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(Quorra::Plugin, (XPI::DeclaredVersion{1, 20, 0, 12000}))
