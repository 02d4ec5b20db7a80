// The nine entry points of the file-reader plug-in, the only symbols it exports.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/filereader/FileReadPlugin.h"

XPI_DEFINE_ENTRY_POINTS(FileReaderPlugin::FileReadPlugin)
