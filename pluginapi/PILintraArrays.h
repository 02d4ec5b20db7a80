#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PILintraCallFrame.h"
#include "utils/units/Units.h"

/**
 * Arrays of the plotting program's data objects: time-tagged vectors of
 * values. A 2-D array places each time's vector along x by a start and a
 * step, a 3-D array along x and y with a number of columns. Arrays also carry
 * gates: intervals with a description, a colour and a fill flag at a time.
 * A plug-in creates both kinds with their units and axis descriptions, names
 * them, appends data and gates, and reads data, units, descriptions, 3-D
 * layout and gates back. Every call is a request of code 503; the data-object
 * id and the array number travel as the addresses of the stub's own copies.
 */
namespace PILintra
{

/// An array's number within its data object; -1 names no array.
typedef int32_t PIPlotArrayColumn_t;

/// One gate of a 3-D array as get3DArrayGate returns it. The host fills a caller's vector of these in place.
struct PIPlotGatePoint
{
  explicit PIPlotGatePoint(double startX = DOVeri::PI_INVALID_DOUBLE, double endX = DOVeri::PI_INVALID_DOUBLE,
                           double centerX = DOVeri::PI_INVALID_DOUBLE, double startY = DOVeri::PI_INVALID_DOUBLE,
                           double endY = DOVeri::PI_INVALID_DOUBLE, double centerY = DOVeri::PI_INVALID_DOUBLE,
                           PIColor_t color = 0, bool drawSolid = false, const std::string& description = "UNKNOWN")
    : description(description), startX(startX), endX(endX), centerX(centerX), startY(startY), endY(endY),
      centerY(centerY), color(color), drawSolid(drawSolid)
  {
  }

  std::string description;
  double startX;
  double endX;
  double centerX;
  double startY;
  double endY;
  double centerY;
  PIColor_t color;
  bool drawSolid;
};

/// Creates a 2-D array in the data object; its number, -1 when unanswered.
PIPlotArrayColumn_t createArray(DOVeri::UniqueID_t dataObject, const std::string& arrayName,
                                UTILS::UnitType_t xUnitType, UTILS::UnitType_t valueUnitType,
                                const std::string& xDescription, const std::string& yDescription);
/// Creates a 3-D array in the data object; its number, -1 when unanswered.
PIPlotArrayColumn_t create3DArray(DOVeri::UniqueID_t dataObject, const std::string& arrayName,
                                  UTILS::UnitType_t xUnitType, UTILS::UnitType_t yUnitType,
                                  UTILS::UnitType_t valueUnitType, const std::string& xDescription,
                                  const std::string& yDescription);
/// The array's name; empty when unanswered.
std::string getArrayName(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum);
/// Appends a 2-D array's values for the time, placed along x by startX and stepX; the host only reads dataVec.
void addArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time, double startX,
                  double stepX, const std::vector<double>* dataVec);
/// Appends a 2-D array's values for the time without a placement along x (the older form).
void addArrayData_1_5(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                      const std::vector<double>* dataVec);
/// Appends a 3-D array's values for the time, placed along x and y, in numColumns columns.
void add3DArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time, double startX,
                    double stepX, double startY, double stepY, int numColumns, const std::vector<double>* dataVec);
/// Adds a gate to a 2-D array at the time.
void addArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                  const std::string& description, double start, double end, double center, PIColor_t color,
                  bool drawSolid);
/// Adds a gate to a 3-D array at the time.
void add3DArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                    const std::string& description, double startX, double endX, double centerX, double startY,
                    double endY, double centerY, PIColor_t color, bool drawSolid);
/// Lets the host write a 2-D array's data at the time into the four outputs; the host's answer, 1 when unanswered.
int getArrayData(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                 DOVeri::DOVeriRetrievalMethod_t method, double* firstValue, double* secondValue,
                 std::vector<double>* dataVec, double* lastValue);
/// Lets the host write a 2-D array's x and value units; the host's answer, 1 when unanswered.
int getArrayUnitTypes(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, UTILS::UnitType_t* xUnitType,
                      UTILS::UnitType_t* valueUnitType);
/// Lets the host write a 3-D array's x, y and value units; the host's answer, 1 when unanswered.
int get3DArrayUnitTypes(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, UTILS::UnitType_t* xUnitType,
                        UTILS::UnitType_t* yUnitType, UTILS::UnitType_t* valueUnitType);
/// Lets the host write a 3-D array's x and y descriptions; the host's answer, 1 when unanswered.
int get3DArrayUnitDescription(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum,
                              std::string* xDescription, std::string* yDescription);
/// Lets the host write a 3-D array's layout at the time into the three outputs.
void get3DAdditionalInfo(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                         DOVeri::DOVeriRetrievalMethod_t method, int* intValue, double* firstValue,
                         double* secondValue);
/// Lets the host fill gates with a 3-D array's gates at the time and write value; the host's answer, 1 when unanswered.
int get3DArrayGate(DOVeri::UniqueID_t dataObject, PIPlotArrayColumn_t arrayNum, double time,
                   DOVeri::DOVeriRetrievalMethod_t method, std::vector<PIPlotGatePoint>* gates, double* value);

}
