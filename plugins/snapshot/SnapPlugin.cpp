// The nine entry points of the snapshot plug-in, the only symbols it exports. The snapshot tool is
// written against API version 1.20.0 and accepts hosts from build 12000 on.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/snapshot/PixLoader.h"

XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(PixLoader, (XPI::DeclaredVersion{1, 20, 0, 12000}))
