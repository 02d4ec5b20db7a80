#pragma once

#include <sstream>
#include <string>
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraScripts.h"

// The plotting-program calls that Python reaches through a form of its own.
namespace PyPlotBridges
{

/// The column's value at the time, read with the retrieval method in the unit: the call's result,
/// with the value the host writes into value. Python calls it with three, four or five arguments;
/// the three forms are overloads of their own, so that any other count lists them all.
inline double getDataFromColumn(DOVeri::UniqueID_t dataObject, PILintra::PIPlotColumn_t columnNum, double time,
                                double* value, int method, int unitType)
{
  return PILintra::getDataFromColumn(dataObject, columnNum, time, static_cast<DOVeri::DOVeriRetrievalMethod_t>(method),
                                     static_cast<UTILS::UnitType_t>(unitType), value);
}
inline double getDataFromColumn(DOVeri::UniqueID_t dataObject, PILintra::PIPlotColumn_t columnNum, double time,
                                double* value, int method)
{
  return getDataFromColumn(dataObject, columnNum, time, value, method, 0);
}
inline double getDataFromColumn(DOVeri::UniqueID_t dataObject, PILintra::PIPlotColumn_t columnNum, double time,
                                double* value)
{
  return getDataFromColumn(dataObject, columnNum, time, value, 0, 0);
}

/// Loads the PML script held in the text, under the file name.
inline int loadPMLScriptStream(const std::string& stringData, const std::string& filename)
{
  std::istringstream stream(stringData, std::ios::in);
  return PILintra::loadPMLScriptStream(stream, filename);
}

}
