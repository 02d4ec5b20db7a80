/*
 * Turns typed calls on data objects into host requests. A call picks one of two request codes,
 * puts its selector in ints[0], adds its arguments as integer, double, string and pointer entries,
 * and sends them. Results come back through an entry preset with a fallback, or through a variable
 * or container whose address was sent. No state is kept between calls, so callers hold on to ids
 * and column numbers themselves.
 */
#include "pluginapi/PILintraDataObjects.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;
using PIORVANE::fromInt;
using PIORVANE::toInt;

namespace PILintra
{

namespace
{

// The number goes out as ints[0] under code 502 and tells the operations apart, so changing one on
// this side alone would request a different operation.
enum PlotDataSelector : int32_t
{
  CREATE_DATA_OBJECT = 0,
  CREATE_COLUMN = 1,
  GET_COLUMN_NAME = 2,
  ADD_DATA_TO_COLUMN = 3,
  GET_DATA_FROM_COLUMN = 4,
  SET_DATA_OBJECT_NAME = 5,
  GET_DATA_OBJECT_NAME = 6,
  GET_DATA_OBJECT_LIST = 7,
  FORCE_DATA_COLLECTION = 8,
  GET_COLUMN_FOR_DATA_TABLE_CELL = 9,
  GET_DATA_RANGE_FROM_COLUMN = 10,
  GET_NUM_COLUMNS = 11,
  GET_NUM_ARRAYS = 12,
  GET_COLUMN_UNIT_TYPE = 13
};

// Numbered separately from the selectors of code 502: 0 means create there and set the colour
// here, so a selector must go with its own request builder.
enum DataObjectPropertySelector : int32_t
{
  SET_DATA_OBJECT_COLOR = 0,
  GET_DATA_OBJECT_COLOR = 1,
  SET_DATA_OBJECT_ICON = 2,
  GET_DATA_OBJECT_ICON = 3
};

/// A request of code 502.
CatchAllRequest plotData()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PLOTDATA);
}

/// A request of code 510.
CatchAllRequest dataObjectProperty()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_DATAOBJECTPROPERTY);
}

}

DOVeri::UniqueID_t createDataObject(const std::string& objectName)
{
  DOVeri::UniqueID_t id = 0;
  plotData().ints({CREATE_DATA_OBJECT}).strings({objectName}).pointers({&id}).send();
  return id;
}

void setDataObjectName(DOVeri::UniqueID_t id, const std::string& newName)
{
  plotData().ints({SET_DATA_OBJECT_NAME}).strings({newName}).pointers({&id}).send();
}

std::string getDataObjectName(DOVeri::UniqueID_t id)
{
  return plotData().ints({GET_DATA_OBJECT_NAME}).strings({""}).pointers({&id}).send().strings[0];
}

int getDataObjectList(std::vector<DOVeri::UniqueID_t>* dataObjects)
{
  // Entry 1 is the reply slot. The vector is not cleared here, so earlier entries stay unless the
  // host removes them.
  return plotData().ints({GET_DATA_OBJECT_LIST, 0}).pointers({dataObjects}).send().ints[1];
}

PIPlotColumn_t createColumn(DOVeri::UniqueID_t dataObject, const std::string& columnName, UTILS::UnitType_t unitType)
{
  PIPlotColumn_t column = -1;
  plotData().ints({CREATE_COLUMN, unitType}).strings({columnName}).pointers({&dataObject, &column}).send();
  return column;
}

std::string getColumnName(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum)
{
  return plotData().ints({GET_COLUMN_NAME}).strings({""}).pointers({&dataObject, &columnNum}).send().strings[0];
}

void addDataToColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double time, double val,
                     UTILS::UnitType_t unitType)
{
  // Both values are doubles, so swapping time and val would still compile; the order in the list
  // is what distinguishes them.
  plotData().ints({ADD_DATA_TO_COLUMN, unitType}).doubles({time, val}).pointers({&dataObject, &columnNum}).send();
}

double getDataFromColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double time,
                         DOVeri::DOVeriRetrievalMethod_t method, UTILS::UnitType_t unitType, double* value)
{
  // Two results are possible: doubles[1], preset so that a missing answer is not mistaken for a
  // real 0.0, and whatever the host writes through value. This function neither presets nor reads
  // *value.
  return plotData()
    .ints({GET_DATA_FROM_COLUMN, method, unitType})
    .doubles({time, DOVeri::PI_INVALID_DOUBLE})
    .pointers({&dataObject, &columnNum, value})
    .send()
    .doubles[1];
}

int forceDataCollection(DOVeri::UniqueID_t id, PIPlotColumn_t column)
{
  // A result of 1 can mean either that the host answered 1 or that nothing answered.
  return plotData().ints({FORCE_DATA_COLLECTION, 1}).pointers({&id, &column}).send().ints[1];
}

PIPlotColumn_t getColumnForDataTableCell(DataTableId_t tableId, DataColumnId_t columnId)
{
  PIPlotColumn_t column = -1;
  // Here the output pointer comes first, ahead of the ids; in createColumn it comes last.
  plotData().ints({GET_COLUMN_FOR_DATA_TABLE_CELL}).pointers({&column, &tableId, &columnId}).send();
  return column;
}

int getDataRangeFromColumn(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, double startTime,
                           double endTime, std::vector<std::pair<double, double>>* range)
{
  // The span goes out as given: the two times are neither compared nor reordered here.
  return plotData()
    .ints({GET_DATA_RANGE_FROM_COLUMN, 1})
    .doubles({startTime, endTime})
    .pointers({&dataObject, &columnNum, range})
    .send()
    .ints[1];
}

int getNumColumns(DOVeri::UniqueID_t dataObject)
{
  return plotData().ints({GET_NUM_COLUMNS, 0}).pointers({&dataObject}).send().ints[1];
}

int getNumArrays(DOVeri::UniqueID_t dataObject)
{
  return plotData().ints({GET_NUM_ARRAYS, 0}).pointers({&dataObject}).send().ints[1];
}

int getColumnUnitType(DOVeri::UniqueID_t dataObject, PIPlotColumn_t columnNum, UTILS::UnitType_t* unitType)
{
  // The unit arrives through the pointer and the return value is a separate answer; without a
  // reply, *unitType keeps what the caller put there.
  return plotData().ints({GET_COLUMN_UNIT_TYPE, 1}).pointers({&dataObject, &columnNum, unitType}).send().ints[1];
}

int setDataObjectColor(DOVeri::UniqueID_t id, PIColor_t col)
{
  // The colour occupies entry 1, so the reply slot moves to entry 2; reading ints[1] would look at
  // the colour's own entry.
  return dataObjectProperty().ints({SET_DATA_OBJECT_COLOR, toInt(col), 1}).pointers({&id}).send().ints[2];
}

PIColor_t getDataObjectColor(DOVeri::UniqueID_t id)
{
  return fromInt(dataObjectProperty().ints({GET_DATA_OBJECT_COLOR, 0}).pointers({&id}).send().ints[1]);
}

int setDataObjectIcon(DOVeri::UniqueID_t id, const std::string& iconName)
{
  // The icon name travels among the strings, so the reply slot is entry 1 here, not entry 2 as for
  // the colour.
  return dataObjectProperty().ints({SET_DATA_OBJECT_ICON, 1}).strings({iconName}).pointers({&id}).send().ints[1];
}

std::string getDataObjectIcon(DOVeri::UniqueID_t id)
{
  return dataObjectProperty().ints({GET_DATA_OBJECT_ICON}).strings({""}).pointers({&id}).send().strings[0];
}

}
