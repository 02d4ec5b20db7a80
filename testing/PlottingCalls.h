#pragma once

// Plotting-program calls answered for tests of code that makes them through the client library.
// Header-only; the program links pluginServerDispatch.

#include <string>
#include <vector>
#include "pluginserver/dispatch/NullPiLintra.h"

namespace kelTest
{

/// A few plotting-program calls that the tests answer, each writing values that tell its outputs
/// apart and follow what it was given: a column's value is ten times its column at the given time,
/// units are those of seconds and degrees, descriptions name the array, the tabs are fixed and the
/// cursor of a plot lies at the plot's number.
class PlottingCalls : public PIServer::NullPiLintra
{
public:
  double getDataFromColumn(unsigned long, int column, double time, DOVeri::DOVeriRetrievalMethod_t,
    UTILS::UnitType_t, double* valueTime) override
  {
    *valueTime = time;
    return column * 10.0;
  }
  int getColumnUnitType(unsigned long, int, UTILS::UnitType_t* unit) override
  {
    *unit = UTILS::CU_SECONDS;
    return 0;
  }
  int get3DArrayUnitDescription(unsigned long, int array, std::string* x, std::string* y) override
  {
    *x = "x of " + std::to_string(array);
    *y = "y of " + std::to_string(array);
    return 0;
  }
  int getTabNames(std::vector<std::string>* names) override
  {
    *names = {"Range", "Speed"};
    return 0;
  }
  int getMouseCursorXY(int plot, double* x, double* y, UTILS::UnitType_t* xUnit, UTILS::UnitType_t* yUnit) override
  {
    *x = plot;
    *y = -plot;
    *xUnit = UTILS::CU_SECONDS;
    *yUnit = UTILS::CU_DEGREES;
    return 0;
  }
};

}
