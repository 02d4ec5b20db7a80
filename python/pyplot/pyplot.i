// The plotting-program API for Python: tabs, plots, data objects, graphics and scripts.
%module(directors="1") PILintra

%include "common/PyBinding.i"

%{
#include "utils/units/Units.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraArrays.h"
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/PILintraGOG.h"
#include "pluginapi/PILintraGraphics.h"
#include "pluginapi/PILintraOptions.h"
#include "pluginapi/PILintraPlotPairs.h"
#include "pluginapi/PILintraScripts.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PILintraTrackStatus.h"
%}

// Entity ids and the data enumerations as the data module has them; unit and storage-type codes are ints,
// a range column's calculation bits an unsigned 64-bit int and data-table and column ids signed 64-bit ints.
%include "pluginapi/DOVeriTypes.h"
namespace ZADezuri
{
typedef uint64_t PIRangeCalculationType_t;
}
typedef int64_t DataTableId_t;
typedef int64_t DataColumnId_t;
%apply int { UTILS::UnitType_t, UTILS::VariableType_t };
%apply const int& { const UTILS::UnitType_t&, const UTILS::VariableType_t& };

// getDataFromColumn and loadPMLScriptStream reach Python through forms of their own.
%{
#include "python/pyplot/PyPlotBridges.h"
%}
%ignore PILintra::getDataFromColumn;
%ignore PILintra::loadPMLScriptStream;
%include "common/LimitPrecision.i"

// The handle types are pointers to structures that only the host defines. Python sees them as
// opaque pointers of one kind, so that a handle passes wherever one is taken and a list of them
// is a PointerVector.
namespace PILintra
{
struct PIGOGObject__;
struct PlotGraphic__;
struct PIPlotPair__;
struct TrackStatusEvent__;
}
%apply void* { PILintra::PIGOGObject_t, PILintra::PlotGraphic_t, PILintra::PIPlotPair_t,
               PILintra::TrackStatusEvent_t };

// The containers of the plotting calls.
%template(StringVector) std::vector<std::string>;
%template(IntVector) std::vector<int>;
%template(DoubleVector) std::vector<double>;
%template(UniqueIDVector) std::vector<DOVeri::UniqueID_t>;
%template(PointerVector) std::vector<void*>;
%template(DoublePair) std::pair<double, double>;
%template(DoublePairVector) std::vector<std::pair<double, double>>;

// The plot pairs that scroll with a plot's axes are given as a PointerVector of pair handles.
%typemap(in) const std::vector<PILintra::PIPlotPair_t>* pairVec (std::vector<PILintra::PIPlotPair_t> pairs) {
  std::vector<void*>* handles = nullptr;
  const int converted = SWIG_ConvertPtr($input, reinterpret_cast<void**>(&handles), $descriptor(std::vector<void*>*), 0);
  if (!SWIG_IsOK(converted))
    %argument_fail(converted, "std::vector< void * > const *", $symname, $argnum);
  if (!handles)
    %argument_nullref("std::vector< void * > const *", $symname, $argnum);
  for (void* handle : *handles)
    pairs.push_back(static_cast<PILintra::PIPlotPair_t>(handle));
  $1 = &pairs;
}

// The outputs of the plotting calls: a pointer that the call fills is not passed from Python; the
// entry answers [result, outputs...] in declaration order, or the outputs alone when the call
// answers nothing.
PY_OUTPUT_TEXTS(tabNames)
PY_OUTPUT_INTEGERS(DOVeri::UniqueID_t, dataObjects, PyLong_FromUnsignedLongLong)
PY_OUTPUT_INTEGERS(PILintra::PlotID_t, plots, PyLong_FromLong)
PY_OUTPUT_INTEGERS(double, dataVec, PyFloat_FromDouble)
PY_OUTPUT_HANDLES(PILintra::PIGOGObject_t, gogList)
PY_OUTPUT_HANDLES(PILintra::PIPlotPair_t, pairs)
PY_OUTPUT_HANDLES(PILintra::TrackStatusEvent_t, eventList)
PY_OUTPUT_RECORDS(PILintra::PIPlotGatePoint, gates)
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, double>>), range)
PY_OUTPUT_SCALAR(double, value, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, firstValue, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, secondValue, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, lastValue, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, x, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, y, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(int, intValue, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, unitType, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, xUnitType, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, yUnitType, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, valueUnitType, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, unitsX, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, unitsY, PyLong_FromLong)
PY_OUTPUT_TEXT(xDescription)
PY_OUTPUT_TEXT(yDescription)

// The column descriptions of a pair are filled into a PlotDataColumn_t that the caller passes.
%rename(wrap_getPlotColumnX) PILintra::getPlotColumnX;
%rename(wrap_getPlotColumnY) PILintra::getPlotColumnY;

%include "pluginapi/PILintraCallFrame.h"
%include "pluginapi/PILintraArrays.h"
%template(PIPlotGatePointVector) std::vector<PILintra::PIPlotGatePoint>;
%include "pluginapi/PILintraDataObjects.h"
%include "pluginapi/PILintraPlots.h"
%include "pluginapi/PILintraGOG.h"
%include "pluginapi/PILintraGraphics.h"
%include "pluginapi/PILintraOptions.h"
%include "pluginapi/PILintraPlotPairs.h"
%include "pluginapi/PILintraScripts.h"
%include "pluginapi/PILintraTabs.h"
%include "pluginapi/PILintraTrackStatus.h"
%include "python/pyplot/PyPlotBridges.h"

// The units and angle formats in which plot columns are read and shown.
%include "common/EnumerationsOnly.i"
%include "utils/units/Units.h"
%include "common/AngleFormats.i"
