#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PILintraCallFrame.h"
#include "utils/units/Units.h"

/**
 * Data objects of the plotting program: named containers of time-tagged data
 * with numbered columns (and the arrays of PILintraArrays.h). A plug-in
 * creates objects and columns, appends points, reads values at a time or over
 * a time span, lists, counts and names objects, sets their colour and icon,
 * and finds the column that stands for a column of a scenario data table.
 * Code 502 carries the object and column calls, code 510 an object's colour
 * and icon. Object ids and column numbers travel as the addresses of the
 * stub's own copies.
 */
namespace PILintra
{

/// A column's number within its data object; -1 names no column.
typedef int32_t PIPlotColumn_t;

/// Creates a data object; its id, 0 when unanswered.
DOVeri::UniqueID_t createDataObject(const std::string& objectName);
/// Renames the data object.
void setDataObjectName(DOVeri::UniqueID_t id, const std::string& newName);
/// The data object's name; empty when unanswered.
std::string getDataObjectName(DOVeri::UniqueID_t id);
/// Lets the host fill dataObjects with the ids of the data objects; the host's answer, 0 when unanswered.
int getDataObjectList(std::vector<DOVeri::UniqueID_t>* dataObjects);
/// Creates a column in the data object; its number, -1 when unanswered.
PIPlotColumn_t createColumn(DOVeri::UniqueID_t dataObject, const std::string& columnName, UTILS::UnitType_t unitType);
/// The column's name; empty when unanswered.
std::string getColumnName(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum);
/// Appends one point to the column.
void addDataToColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double time, double val,
                     UTILS::UnitType_t unitType = UTILS::CU_UNKNOWN);
/// The column's value at the time; DOVeri::PI_INVALID_DOUBLE when unanswered. The host may also write value.
double getDataFromColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double time,
                         DOVeri::DOVeriRetrievalMethod_t method, UTILS::UnitType_t unitType, double* value);
/// Asks the plotting program to collect the column's data now; the host's answer, 1 when unanswered.
int forceDataCollection(DOVeri::UniqueID_t id, PIPlotColumn_t column);
/// The column that stands for a column of a scenario data table; -1 when unanswered.
PIPlotColumn_t getColumnForDataTableCell(DataTableId_t tableId, DataColumnId_t columnId);
/// Lets the host fill range with the column's data between the times; the host's answer, 1 when unanswered.
int getDataRangeFromColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double startTime,
                           double endTime, std::vector<std::pair<double, double>>* range);
/// The number of the data object's columns; 0 when unanswered.
int getNumColumns(DOVeri::UniqueID_t dataObject);
/// The number of the data object's arrays; 0 when unanswered.
int getNumArrays(DOVeri::UniqueID_t dataObject);
/// Lets the host write the column's unit into unitType; the host's answer, 1 when unanswered.
int getColumnUnitType(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, UTILS::UnitType_t* unitType);

/// Sets the data object's colour; the host's answer, 1 when unanswered.
int setDataObjectColor(DOVeri::UniqueID_t id, PIColor_t col);
/// The data object's colour; 0 when unanswered.
PIColor_t getDataObjectColor(DOVeri::UniqueID_t id);
/// Sets the data object's icon by name; the host's answer, 1 when unanswered.
int setDataObjectIcon(DOVeri::UniqueID_t id, const std::string& iconName);
/// The name of the data object's icon; empty when unanswered.
std::string getDataObjectIcon(DOVeri::UniqueID_t id);

}
