#pragma once

// The plotting-program types that the plotting-program sub-API passes on
// unread: enumerations travel as 32-bit values, records by address.

namespace PILintra
{

enum PIPlotType_t : int;
enum PIPlotSetting_t : int;
enum PIPlotPairSetting_t : int;
struct PIPlotGatePoint;
struct PlotDataColumn_t;

}
