#include "pluginapi/PILintraPlotPairs.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

enum PlotPairSelector : int32_t
{
  CREATE_PLOT_PAIR_FROM_COLUMNS = 0,
  REMOVE_PLOT_PAIR = 1,
  RETRIEVE_PLOT_PAIR_LIST = 2,
  GET_PLOT_COLUMN_X = 3,
  GET_PLOT_COLUMN_Y = 4,
  CREATE_PLOT_PAIR_FROM_NAMES = 5
};

/// A request of code 509.
CatchAllRequest pairRequest()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PLOTPAIR);
}

/// A column description that the host only reads, as a pointer entry.
void* readOnly(const PlotDataColumn_t* column)
{
  return const_cast<PlotDataColumn_t*>(column);
}

}

PIPlotPair_t createPlotPair(PlotID_t plotId, const PlotDataColumn_t* xColumn, const PlotDataColumn_t* yColumn)
{
  return static_cast<PIPlotPair_t>(pairRequest()
                                     .ints({CREATE_PLOT_PAIR_FROM_COLUMNS, plotId})
                                     .pointers({readOnly(xColumn), readOnly(yColumn), nullptr})
                                     .send()
                                     .pointers[2]);
}

PIPlotPair_t createPlotPair(PlotID_t plotId, const std::string& xObject, const std::string& xColumn,
                            const std::string& yObject, const std::string& yColumn)
{
  return static_cast<PIPlotPair_t>(pairRequest()
                                     .ints({CREATE_PLOT_PAIR_FROM_NAMES, plotId})
                                     .strings({xObject, xColumn, yObject, yColumn})
                                     .pointers({nullptr})
                                     .send()
                                     .pointers[0]);
}

int removePlotPair(PlotID_t plotId, PIPlotPair_t plotPair)
{
  return pairRequest().ints({REMOVE_PLOT_PAIR, plotId, 1}).pointers({plotPair}).send().ints[2];
}

int retrievePlotPairList(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs)
{
  pairRequest().ints({RETRIEVE_PLOT_PAIR_LIST, plotId}).pointers({pairs}).send();
  return int(pairs->size());
}

int getPlotColumnX(PIPlotPair_t plotPair, PlotDataColumn_t* xColumn)
{
  return pairRequest().ints({GET_PLOT_COLUMN_X, 1}).pointers({plotPair, xColumn}).send().ints[1];
}

int getPlotColumnY(PIPlotPair_t plotPair, PlotDataColumn_t* yColumn)
{
  return pairRequest().ints({GET_PLOT_COLUMN_Y, 1}).pointers({plotPair, yColumn}).send().ints[1];
}

}
