// The plotting-program API for Python: tabs, plots, data objects, graphics and scripts.
%module(directors="1") PILintra

%include "common/PyBinding.i"

%{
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
