#pragma once

// The types that cross the host side of the legacy plug-in API: the records,
// enumerations and call-back classes of the plug-in client library, and the
// host's record of a loaded plug-in.

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "core/time/TimeFormatter.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/FileDelegates.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDialogBox.h"
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/PILintraOptions.h"
#include "pluginapi/PILintraPlotPairs.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/PIList.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANEShader.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANEValueTypes.h"
#include "pluginapi/PIObject.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/PIPoint.h"
#include "pluginapi/PIRFPropSlotData.h"
#include "pluginapi/PITabWidget.h"
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/ZADezuriServerStatus.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/TableColumnIterator.h"
#include "utils/units/Units.h"
#include "utils/records/VariableType.h"

/// The plug-in server's record of one loaded plug-in; its address names the caller of every call.
class PluginClientData;
