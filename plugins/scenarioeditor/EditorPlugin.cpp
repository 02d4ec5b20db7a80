// The nine entry points of the scenario-editor plug-in, the only symbols it exports. The editor is
// written against API version 1.22.0 and accepts hosts from build 12200 on.
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/shell/ViZidudidiDurediPlugin.h"

XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(QtSep::ViZidudidiDurediPlugin, (XPI::DeclaredVersion{1, 22, 0, 12200}))
