#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/PILintraCallFrame.h"
#include "utils/units/Units.h"

/**
 * The plotting program's plots: creating, finding, listing and deleting them,
 * their kind, which plot or plot pair lies under the mouse cursor or at a
 * point of the main window, main-window positions in plot terms, column
 * widths, and the plot pairs that scroll with a plot's axes. Every call is a
 * request of code 507.
 */
namespace PILintra
{

/// A plot of the plotting program; -1 names no plot.
typedef int32_t PlotID_t;
/// Handle of a plot pair, issued by the plotting program; null names no pair. Never dereferenced by the plug-in.
typedef struct PIPlotPair__* PIPlotPair_t;

/// The kind of a plot. The values 12 to 39 name no kind.
enum PIPlotType_t : int32_t
{
  PI_PLOTTYPE_SCATTER = 0,
  PI_PLOTTYPE_GEOGRAPHIC = 1,
  PI_PLOTTYPE_ASCOPE = 2,
  PI_PLOTTYPE_RTI = 3,
  PI_PLOTTYPE_TEXT = 4,
  PI_PLOTTYPE_BAR = 5,
  PI_PLOTTYPE_LIGHT = 6,
  PI_PLOTTYPE_DIAL = 7,
  PI_PLOTTYPE_ATTITUDE = 8,
  PI_PLOTTYPE_TRACKSTATUS = 9,
  PI_PLOTTYPE_POLAR = 10,
  PI_PLOTTYPE_RANGEDOPPLER = 11,
  PI_PLOTTYPE_BUTTON = 40,
  PI_PLOTTYPE_TEXTFIELD = 41,
  PI_PLOTTYPE_LEGEND = 42,
  PI_PLOTTYPE_LABEL = 43,
  PI_PLOTTYPE_GRADIENT = 44,
  PI_PLOTTYPE_SLIDER = 45
};

/// The plot of that name; -1 when unanswered.
PlotID_t findPlot(const std::string& lintraName);
/// The plot's kind; PI_PLOTTYPE_SCATTER (0) when unanswered.
PIPlotType_t getPlotType(PlotID_t plotId);
/// Creates a plot; its id, -1 when unanswered.
PlotID_t createPlot(const std::string& lintraName, PIPlotType_t plotType);
/// Deletes the plot; the host's status, 1 when unanswered.
int deletePlot(PlotID_t plotId);
/// Lets the host fill plots with the plot ids; the number of ids plots then holds.
int retrievePlotList(std::vector<PlotID_t>* plots);
/// The plot under the mouse cursor; -1 when unanswered.
PlotID_t getPlotUnderCursor();
/// The plot at the main-window position; -1 when unanswered.
PlotID_t getPlotAtXY(int mainWindow_x, int mainWindow_y);
/// Lets the host write the main-window position in the plot's terms; the host's status, -1 when unanswered.
int translateMouseXYToLintra(PlotID_t plotId, int mainWindow_x, int mainWindow_y, double* x, double* y,
                             UTILS::UnitType_t* unitsX, UTILS::UnitType_t* unitsY);
/// Lets the host write the mouse cursor's position in the plot's terms; the host's status, -1 when unanswered.
int getMouseCursorXY(PlotID_t plotId, double* x, double* y, UTILS::UnitType_t* unitsX, UTILS::UnitType_t* unitsY);
/// The plot pair under the mouse cursor in the plot; null when unanswered.
PIPlotPair_t getPairUnderCursor(PlotID_t plotId);
/// Lets the host fill pairs with the pairs that scroll with the plot's x axis; the host's status, 1 when unanswered.
int retrieveScrollXPlotPairs(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs);
/// Lets the host fill pairs with the pairs that scroll with the plot's y axis; the host's status, 1 when unanswered.
int retrieveScrollYPlotPairs(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs);
/// Sets the pairs that scroll with the plot's x axis; the host only reads pairVec. The status, 1 when unanswered.
int setScrollXPlotPairs(PlotID_t plotId, const std::vector<PIPlotPair_t>* pairVec);
/// Sets the pairs that scroll with the plot's y axis; the host only reads pairVec. The status, 1 when unanswered.
int setScrollYPlotPairs(PlotID_t plotId, const std::vector<PIPlotPair_t>* pairVec);
/// Sets a column's width, as a percentage unless isPct is false.
void setColumnWidth(PlotID_t plotId, int column, double value, bool isPct = true);
/// A column's width; 100.0 when unanswered.
double getColumnWidth(PlotID_t plotId, int column);

}
