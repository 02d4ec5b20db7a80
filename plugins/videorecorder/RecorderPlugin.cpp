// The nine entry points of the video recorder plug-in, the only symbols it exports. The recorder is
// written against API version 1.20.0 and accepts hosts from build 12000 on.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/videorecorder/VidLoader.h"

XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(VidLoader, (XPI::DeclaredVersion{1, 20, 0, 12000}))
