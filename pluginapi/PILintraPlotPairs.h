#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/ZADezuriApplication.h"

/**
 * Plot pairs: the curves of a plot, each an x column and a y column drawn
 * against each other. A plug-in creates a pair from two column descriptions
 * or from data-object and column names, removes pairs, lists a plot's pairs
 * and reads back the description of a pair's columns. Every call is a
 * request of code 509.
 */
namespace PILintra
{

/// The kind of a plot pair's column.
enum PIPlotColumnType_t : int32_t
{
  PI_PLOTCOL_TIME = 0,
  PI_PLOTCOL_COLUMN = 1,
  PI_PLOTCOL_RANGE = 2,
  PI_PLOTCOL_ARRAYDATA = 3,
  PI_PLOTCOL_TEXT = 4
};

/**
 * The description of one column of a plot pair. It crosses to the host by
 * address only, so plug-in and host share its layout. A value-initialised
 * record (PlotDataColumn_t{}) describes a time column with every id and
 * number 0 and an empty text.
 */
struct PlotDataColumn_t
{
  PIPlotColumnType_t columnType;
  DOVeri::UniqueID_t id; ///< a data object, or a scenario entity
  PIPlotColumn_t columnNum;
  PIPlotArrayColumn_t arrayColumn;
  DOVeri::UniqueID_t rangeDestination; ///< the entity at the far end of a range column
  ZADezuri::PIRangeCalculationType_t calcType;
  std::string displayText;
};

/// Creates a pair on the plot from column descriptions that the host only reads (yColumn may be null); null when
/// unanswered.
PIPlotPair_t createPlotPair(PlotID_t plotId, const PlotDataColumn_t* xColumn,
                            const PlotDataColumn_t* yColumn = nullptr);
/// Creates a pair on the plot from data-object and column names; null when unanswered.
PIPlotPair_t createPlotPair(PlotID_t plotId, const std::string& xObject, const std::string& xColumn,
                            const std::string& yObject = "", const std::string& yColumn = "");
/// Removes the pair from the plot; the host's status, 1 when unanswered.
int removePlotPair(PlotID_t plotId, PIPlotPair_t plotPair);
/// Lets the host fill pairs with the plot's pairs; the number of handles pairs then holds.
int retrievePlotPairList(PlotID_t plotId, std::vector<PIPlotPair_t>* pairs);
/// Lets the host fill xColumn with the pair's x column; the host's status, 1 when unanswered.
int getPlotColumnX(PIPlotPair_t plotPair, PlotDataColumn_t* xColumn);
/// Lets the host fill yColumn with the pair's y column; the host's status, 1 when unanswered.
int getPlotColumnY(PIPlotPair_t plotPair, PlotDataColumn_t* yColumn);

}
