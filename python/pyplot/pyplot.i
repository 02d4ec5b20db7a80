// The plotting-program API for Python: tabs, plots, data objects, graphics and scripts.
%module(directors="1") PILintra

%include "common/PyBinding.i"

%{
#include "utils/Units.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/PILintraGOG.h"
#include "pluginapi/PILintraGraphics.h"
#include "pluginapi/PILintraOptions.h"
#include "pluginapi/PILintraPlotPairs.h"
#include "pluginapi/PILintraScripts.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PILintraTrackStatus.h"
%}

// Entity ids and the data enumerations as the data module has them; unit and storage-type codes are ints.
%include "pluginapi/DOVeriTypes.h"
%apply int { UTILS::UnitType_t, UTILS::VariableType_t };
%apply const int& { const UTILS::UnitType_t&, const UTILS::VariableType_t& };

// getDataFromColumn and loadPMLScriptStream reach Python through forms of their own.
%{
#include "python/pyplot/PyPlotBridges.h"
%}
%ignore PILintra::getDataFromColumn;
%ignore PILintra::loadPMLScriptStream;
PY_OUTPUT_SCALAR(double, value, PyFloat_FromDouble)
%include "common/LimitPrecision.i"

// The handle types are pointers to structures that only the host defines.
namespace PILintra
{
struct PIGOGObject__;
struct PlotGraphic__;
struct PIPlotPair__;
struct TrackStatusEvent__;
}

%include "pluginapi/PILintraCallFrame.h"
%include "pluginapi/PILintraArrays.h"
%include "pluginapi/PILintraDataObjects.h"
%include "pluginapi/PILintraPlots.h"
%include "pluginapi/PILintraGOG.h"
%include "pluginapi/PILintraGraphics.h"
%include "pluginapi/PILintraOptions.h"
%include "pluginapi/PILintraPlotPairs.h"
%include "pluginapi/PILintraScripts.h"
%include "pluginapi/PILintraTabs.h"
%include "pluginapi/PILintraTrackStatus.h"
%include "python/pyplot/PyPlotBridges.h"

// The units and angle formats in which plot columns are read and shown.
%include "common/EnumerationsOnly.i"
%include "utils/Units.h"
%include "common/AngleFormats.i"
