#include "pluginapi/PILintraArrays.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;
using PIORVANE::toInt;

namespace PILintra
{

namespace
{

enum ArraySelector : int32_t
{
  CREATE_ARRAY = 0,
  GET_ARRAY_NAME = 1,
  ADD_ARRAY_DATA_1_5 = 2,
  ADD_ARRAY_GATE = 3,
  ADD_ARRAY_DATA = 4,
  GET_ARRAY_DATA = 5,
  GET_ARRAY_UNIT_TYPES = 6,
  GET_3D_ARRAY_UNIT_TYPES = 7,
  CREATE_3D_ARRAY = 8,
  ADD_3D_ARRAY_DATA = 9,
  ADD_3D_ARRAY_GATE = 10,
  GET_3D_ADDITIONAL_INFO = 11,
  GET_3D_ARRAY_UNIT_DESCRIPTION = 12,
  GET_3D_ARRAY_GATE = 13
};

/// A request of code 503.
CatchAllRequest arrayData()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PLOTARRAYDATA);
}

/// A data vector that the host only reads, as a pointer entry.
void* readOnly(const std::vector<double>* dataVec)
{
  return const_cast<std::vector<double>*>(dataVec);
}

}

PIPlotArrayColumn_t createArray(DOVeri::UniqueID_t dataObject, const std::string& arrayName,
                                UTILS::UnitType_t xUnitType, UTILS::UnitType_t valueUnitType,
                                const std::string& xDescription, const std::string& yDescription)
{
  PIPlotArrayColumn_t array = -1;
  arrayData()
    .ints({CREATE_ARRAY, xUnitType, valueUnitType})
    .strings({arrayName, xDescription, yDescription})
    .pointers({&dataObject, &array})
    .send();
  return array;
}

PIPlotArrayColumn_t create3DArray(DOVeri::UniqueID_t dataObject, const std::string& arrayName,
                                  UTILS::UnitType_t xUnitType, UTILS::UnitType_t yUnitType,
                                  UTILS::UnitType_t valueUnitType, const std::string& xDescription,
                                  const std::string& yDescription)
{
  PIPlotArrayColumn_t array = -1;
  arrayData()
    .ints({CREATE_3D_ARRAY, xUnitType, yUnitType, valueUnitType})
    .strings({arrayName, xDescription, yDescription})
    .pointers({&dataObject, &array})
    .send();
  return array;
}

std::string getArrayName(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum)
{
  return arrayData().ints({GET_ARRAY_NAME}).strings({""}).pointers({&dataObject, &arrayNum}).send().strings[0];
}

void addArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time, double startX,
                  double stepX, const std::vector<double>* dataVec)
{
  arrayData()
    .ints({ADD_ARRAY_DATA})
    .doubles({time, startX, stepX})
    .pointers({&dataObject, &arrayNum, readOnly(dataVec)})
    .send();
}

void addArrayData_1_5(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                      const std::vector<double>* dataVec)
{
  arrayData().ints({ADD_ARRAY_DATA_1_5}).doubles({time}).pointers({&dataObject, &arrayNum, readOnly(dataVec)}).send();
}

void add3DArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time, double startX,
                    double stepX, double startY, double stepY, int numColumns, const std::vector<double>* dataVec)
{
  arrayData()
    .ints({ADD_3D_ARRAY_DATA, numColumns})
    .doubles({time, startX, stepX, startY, stepY})
    .pointers({&dataObject, &arrayNum, readOnly(dataVec)})
    .send();
}

void addArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                  const std::string& description, double start, double end, double center, PIColor_t color,
                  bool drawSolid)
{
  arrayData()
    .ints({ADD_ARRAY_GATE, toInt(color), drawSolid})
    .doubles({time, start, end, center})
    .strings({description})
    .pointers({&dataObject, &arrayNum})
    .send();
}

void add3DArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                    const std::string& description, double startX, double endX, double centerX, double startY,
                    double endY, double centerY, PIColor_t color, bool drawSolid)
{
  arrayData()
    .ints({ADD_3D_ARRAY_GATE, toInt(color), drawSolid})
    .doubles({time, startX, endX, centerX, startY, endY, centerY})
    .strings({description})
    .pointers({&dataObject, &arrayNum})
    .send();
}

int getArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                 DOVeri::DOVeriRetrievalMethod_t method, double* firstValue, double* secondValue,
                 std::vector<double>* dataVec, double* lastValue)
{
  return arrayData()
    .ints({GET_ARRAY_DATA, method, 1})
    .doubles({time})
    .pointers({&dataObject, &arrayNum, firstValue, secondValue, dataVec, lastValue})
    .send()
    .ints[2];
}

int getArrayUnitTypes(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, UTILS::UnitType_t* xUnitType,
                      UTILS::UnitType_t* valueUnitType)
{
  return arrayData()
    .ints({GET_ARRAY_UNIT_TYPES, 1})
    .pointers({&dataObject, &arrayNum, xUnitType, valueUnitType})
    .send()
    .ints[1];
}

int get3DArrayUnitTypes(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, UTILS::UnitType_t* xUnitType,
                        UTILS::UnitType_t* yUnitType, UTILS::UnitType_t* valueUnitType)
{
  return arrayData()
    .ints({GET_3D_ARRAY_UNIT_TYPES, 1})
    .pointers({&dataObject, &arrayNum, xUnitType, yUnitType, valueUnitType})
    .send()
    .ints[1];
}

int get3DArrayUnitDescription(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum,
                              std::string* xDescription, std::string* yDescription)
{
  return arrayData()
    .ints({GET_3D_ARRAY_UNIT_DESCRIPTION, 1})
    .pointers({&dataObject, &arrayNum, xDescription, yDescription})
    .send()
    .ints[1];
}

void get3DAdditionalInfo(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                         DOVeri::DOVeriRetrievalMethod_t method, int* intValue, double* firstValue,
                         double* secondValue)
{
  arrayData()
    .ints({GET_3D_ADDITIONAL_INFO, method})
    .doubles({time})
    .pointers({&dataObject, &arrayNum, intValue, firstValue, secondValue})
    .send();
}

int get3DArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                   DOVeri::DOVeriRetrievalMethod_t method, std::vector<PIPlotGatePoint>* gates, double* value)
{
  // The result slot comes before the method: ints[1] is the answer, ints[2] the method.
  return arrayData()
    .ints({GET_3D_ARRAY_GATE, 1, method})
    .doubles({time})
    .pointers({&dataObject, &arrayNum, gates, value})
    .send()
    .ints[1];
}

}
