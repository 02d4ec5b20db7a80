#include "pluginapi/PILintraPlots.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

enum PlotSpaceSelector : int32_t
{
  FIND_PLOT = 0,
  GET_PLOT_TYPE = 1,
  CREATE_PLOT = 2,
  DELETE_PLOT = 3,
  RETRIEVE_PLOT_LIST = 4,
  GET_PLOT_UNDER_CURSOR = 5,
  GET_PLOT_AT_XY = 6,
  TRANSLATE_MOUSE_XY_TO_LINTRA = 7,
  GET_MOUSE_CURSOR_XY = 8,
  GET_PAIR_UNDER_CURSOR = 9,
  RETRIEVE_SCROLL_X_PLOT_PAIRS = 10,
  RETRIEVE_SCROLL_Y_PLOT_PAIRS = 11,
  SET_SCROLL_X_PLOT_PAIRS = 12,
  SET_SCROLL_Y_PLOT_PAIRS = 13,
  SET_COLUMN_WIDTH = 14,
  GET_COLUMN_WIDTH = 15
};

/// A request of code 507.
CatchAllRequest plotSpace()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PLOTSPACE);
}

/// A scroll call: the plot id by address, then the caller's vector; the host's status, 1 when unanswered.
int scrollPairs(PlotSpaceSelector selector, PlotID_t plotId, const std::vector<PIPlotPair_t>* pairs)
{
  // The setters' host only reads the vector; the record's pointers are untyped.
  void* pairList = const_cast<std::vector<PIPlotPair_t>*>(pairs);
  return plotSpace().ints({selector, 1}).pointers({&plotId, pairList}).send().ints[1];
}

}

PlotID_t findPlot(const std::string& lintraName)
{
  return plotSpace().ints({FIND_PLOT, -1}).strings({lintraName}).send().ints[1];
}

PIPlotType_t getPlotType(PlotID_t plotId)
{
  return PIPlotType_t(plotSpace().ints({GET_PLOT_TYPE, plotId, 0}).send().ints[2]);
}

PlotID_t createPlot(const std::string& lintraName, PIPlotType_t plotType)
{
  return plotSpace().ints({CREATE_PLOT, plotType, -1}).strings({lintraName}).send().ints[2];
}

int deletePlot(PlotID_t plotId)
{
  return plotSpace().ints({DELETE_PLOT, plotId, 1}).send().ints[2];
}

int retrievePlotList(std::vector<PlotID_t>* plots)
{
  plotSpace().ints({RETRIEVE_PLOT_LIST}).pointers({plots}).send();
  return int(plots->size());
}

PlotID_t getPlotUnderCursor()
{
  return plotSpace().ints({GET_PLOT_UNDER_CURSOR, -1}).send().ints[1];
}

PlotID_t getPlotAtXY(int mainWindow_x, int mainWindow_y)
{
  return plotSpace().ints({GET_PLOT_AT_XY, -1, mainWindow_x, mainWindow_y}).send().ints[1];
}

int translateMouseXYToLintra(PlotID_t plotId, int mainWindow_x, int mainWindow_y, double* x, double* y,
                             UTILS::UnitType_t* unitsX, UTILS::UnitType_t* unitsY)
{
  return plotSpace()
    .ints({TRANSLATE_MOUSE_XY_TO_LINTRA, -1, plotId, mainWindow_x, mainWindow_y})
    .pointers({x, y, unitsX, unitsY})
    .send()
    .ints[1];
}

int getMouseCursorXY(PlotID_t plotId, double* x, double* y, UTILS::UnitType_t* unitsX, UTILS::UnitType_t* unitsY)
{
  return plotSpace().ints({GET_MOUSE_CURSOR_XY, -1, plotId}).pointers({x, y, unitsX, unitsY}).send().ints[1];
}

PIPlotPair_t getPairUnderCursor(PlotID_t plotId)
{
  return static_cast<PIPlotPair_t>(
    plotSpace().ints({GET_PAIR_UNDER_CURSOR}).pointers({nullptr, &plotId}).send().pointers[0]);
}

int retrieveScrollXPlotPairs(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs)
{
  return scrollPairs(RETRIEVE_SCROLL_X_PLOT_PAIRS, plotId, pairs);
}

int retrieveScrollYPlotPairs(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs)
{
  return scrollPairs(RETRIEVE_SCROLL_Y_PLOT_PAIRS, plotId, pairs);
}

int setScrollXPlotPairs(PlotID_t plotId, const std::vector<PIPlotPair_t>* pairVec)
{
  return scrollPairs(SET_SCROLL_X_PLOT_PAIRS, plotId, pairVec);
}

int setScrollYPlotPairs(PlotID_t plotId, const std::vector<PIPlotPair_t>* pairVec)
{
  return scrollPairs(SET_SCROLL_Y_PLOT_PAIRS, plotId, pairVec);
}

void setColumnWidth(PlotID_t plotId, int column, double value, bool isPct)
{
  plotSpace().ints({SET_COLUMN_WIDTH, plotId, column, isPct}).doubles({value}).send();
}

double getColumnWidth(PlotID_t plotId, int column)
{
  return plotSpace().ints({GET_COLUMN_WIDTH, plotId, column}).doubles({100.0}).send().doubles[0];
}

}
