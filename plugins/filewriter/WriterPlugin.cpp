// The nine entry points of the file-writer plug-in, the only symbols it exports.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/filewriter/FileWriterPlugin.h"

XPI_DEFINE_ENTRY_POINTS(FileWriterPlugin)
