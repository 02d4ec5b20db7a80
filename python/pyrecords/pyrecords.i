// The data API for Python: scenario data, data records, data tables and the clock.
%module(directors="1") DOVeri

%include "common/PyBinding.i"
%include "common/LimitPrecision.i"

%{
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPoint.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriCoordSystem.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/TableColumnIterator.h"

// Default arguments are written in the headers' own namespace.
using namespace DOVeri;
%}

// The call-backs that Python subclasses.
%{
#include "python/pyrecords/PICBFunc.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
%}
%import "python/common/PyCallbackContext.h"
%include "common/PyDirectors.i"

%feature("director") PICBFuncCategoryDataChange;
%feature("director") PICBFuncPreAuthPlatformData;
%feature("director") PerDataTableRowFunctor;
%ignore cwrap_regCBCategoryDataChange;
%ignore cwrap_regCBPreAuthorizePlatformData;
%ignore DOVeri::regCBCategoryDataChange;
%ignore DOVeri::regCBPreAuthorizePlatformData;
%rename(regCBCategoryDataChange) wrap_regCBCategoryDataChange;
%rename(regCBPreAuthorizePlatformData) wrap_regCBPreAuthorizePlatformData;
%pythonappend wrap_regCBCategoryDataChange %{
    _keepHandler(val, args[1])
%}
%pythonappend wrap_regCBPreAuthorizePlatformData %{
    _keepHandler(val, args[1])
%}
%pythonappend DOVeri::removeCBCategoryDataChange %{
    _releaseHandler(args[0])
%}
%pythonappend DOVeri::removeCBPreAuthorize %{
    _releaseHandler(args[0])
%}
// The overloads that carry a Python name of their own: one per kind of point, one per cell type.
%rename(getDataPoints_GD) DOVeri::getDataPoints(UniqueID_t, std::vector<PIGenericDataPoint>*);
%rename(getDataPoints_GDTime) DOVeri::getDataPoints(UniqueID_t, double, std::vector<PIGenericDataPoint>*);
%rename(getDataPoints_Plat) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PIPlatformPoint>*,
                                                  PICoordReferenceFrame);
%rename(getDataPoints_Beam) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PIBeamPoint>*);
%rename(getDataPoints_Gate) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PIGatePoint>*);
%rename(getDataPoints_Laser) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PILaserPoint>*);
%rename(getDataPoints_Lob) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PILobPoint>*);
%rename(getDataPoints_Proj) DOVeri::getDataPoints(UniqueID_t, double, double, std::vector<PIProjectorPoint>*);
%rename(getDataTableCellValue_UI8) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, unsigned char*);
%rename(getDataTableCellValue_I8) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, signed char*);
%rename(getDataTableCellValue_UI16) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, unsigned short*);
%rename(getDataTableCellValue_I16) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, short*);
%rename(getDataTableCellValue_UI32) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, unsigned int*);
%rename(getDataTableCellValue_I32) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, int*);
%rename(getDataTableCellValue_UI64) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, unsigned long*);
%rename(getDataTableCellValue_I64) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, long*);
%rename(getDataTableCellValue_F) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, float*);
%rename(getDataTableCellValue_D) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, double*);
%rename(getDataTableCellValue_S) DOVeri::getDataTableCellValue(DataTableId_t const, DataColumnId_t const,
  const TableColumnIterator*, std::string*);
%rename(handle) PerDataTableRowFunctor::operator();



// The unit and storage-type codes of the data tables, without the unit library's functions; the
// storage types carry the data API's names (vtSTRING).
%ignore UTILS::convertUtilsTimeFormat;
%ignore UTILS::enumerateCoordinateSystems;
%ignore UTILS::enumerateMagneticVariances;
%ignore UTILS::enumerateTimeFormats;
%ignore UTILS::enumerateUnitsForClass;
%ignore UTILS::enumerateVerticalData;
%ignore UTILS::unitsConvertValue;
%ignore UTILS::unitsGetClass;
%ignore UTILS::unitsGetClassString;
%ignore UTILS::unitsGetConversionFactor;
%ignore UTILS::unitsGetTypeAbbrevString;
%ignore UTILS::unitsGetTypeAbbrevStringNoNull;
%ignore UTILS::unitsGetTypeFromString;
%ignore UTILS::unitsGetTypeString;
%ignore UTILS::unitsGetTypeStringNoNull;
%ignore UTILS::getVariableTypeString;
%ignore UTILS::getVariableType;
%rename(vtUNKNOWN) UTILS::VT_UNKNOWN;
%rename(vtUINT8) UTILS::VT_UINT8;
%rename(vtINT8) UTILS::VT_INT8;
%rename(vtUINT16) UTILS::VT_UINT16;
%rename(vtINT16) UTILS::VT_INT16;
%rename(vtUINT32) UTILS::VT_UINT32;
%rename(vtINT32) UTILS::VT_INT32;
%rename(vtUINT64) UTILS::VT_UINT64;
%rename(vtINT64) UTILS::VT_INT64;
%rename(vtFLOAT32) UTILS::VT_FLOAT32;
%rename(vtFLOAT64) UTILS::VT_FLOAT64;
%rename(vtSTRING) UTILS::VT_STRING;
%rename(vtBLOB) UTILS::VT_BLOB;
%{
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"
%}
%ignore UTILS::allFixedStorageTypes;
%ignore UTILS::storageTypesTheSame;
%include "utils/units/Units.h"
%include "utils/records/VariableType.h"

// The unit and storage-type enumerations are values in their vectors, as they are as arguments
// (the generator gives them the enumerations' int conversions), so that a vector of them can be
// made from a plain list.
%define PY_ENUM_ELEMENT(Type)
%fragment(SWIG_Traits_frag(Type), "header", fragment="StdTraits") {
namespace swig {
template <> struct traits<Type>
{
  typedef value_category category;
  static const char* type_name() { return #Type; }
};
}
}
%enddef
PY_ENUM_ELEMENT(UTILS::UnitType_t)
PY_ENUM_ELEMENT(UTILS::VariableType_t)

// The containers that the data calls take; the entity id's type is known first, so that its
// vector holds plain integers.
%include "pluginapi/DOVeriTypes.h"
%include <std_set.i>
%include <std_multimap.i>
%template(StringVector) std::vector<std::string>;
%template(StringSet) std::set<std::string>;
%template(StringStringMap) std::map<std::string, std::string>;
%template(StringStringSetPtrMap) std::map<std::string, std::set<std::string>*>;
%template(DataTableIdVector) std::vector<int64_t>;
%template(UniqueIDVector) std::vector<DOVeri::UniqueID_t>;
%template(UnitTypeVector) std::vector<UTILS::UnitType_t>;
%template(VariableTypeVector) std::vector<UTILS::VariableType_t>;
// The storage-type functions that take lists, declared after the vector they take, so that a plain
// list passes for it.
%rename(allFixedStorageTypes) UTILS::allFixedStorageTypes;
%rename(storageTypesTheSame) UTILS::storageTypesTheSame;
namespace UTILS
{
bool allFixedStorageTypes(const std::vector<VariableType_t>& types);
bool storageTypesTheSame(const std::vector<VariableType_t>& first, const std::vector<VariableType_t>& second);
}

%include "pluginapi/PIPoint.h"
%include "pluginapi/PICoordReferenceFrame.h"
%include "pluginapi/PIPlatformPoint.h"
%include "pluginapi/DOVeriDataPoints.h"
%template(PIPlatformPointAndID_t) std::pair<DOVeri::UniqueID_t, DOVeri::PIPlatformPoint>;
%template(PIPlatformPointAndIDVector) std::vector<std::pair<DOVeri::UniqueID_t, DOVeri::PIPlatformPoint>>;
%template(PIPlatformIDPointMap_t) std::multimap<DOVeri::UniqueID_t, DOVeri::PIPlatformPoint>;
%template(PIPlatformPointVector) std::vector<DOVeri::PIPlatformPoint>;
%template(PIBeamPointVector) std::vector<DOVeri::PIBeamPoint>;
%template(PIGatePointVector) std::vector<DOVeri::PIGatePoint>;
%template(PILaserPointVector) std::vector<DOVeri::PILaserPoint>;
%template(PILaserOffsetVector) std::vector<DOVeri::PILaserOffset>;
%template(PILobPointVector) std::vector<DOVeri::PILobPoint>;
%template(PILobDrawStyleVector) std::vector<DOVeri::PILobDrawStyle>;
%template(PIProjectorPointVector) std::vector<DOVeri::PIProjectorPoint>;
%template(PICategoryDataPointVector) std::vector<DOVeri::PICategoryDataPoint>;
%template(PIGenericDataPointVector) std::vector<DOVeri::PIGenericDataPoint>;
%template(DoubleBoolPair) std::pair<double, bool>;
%template(DoubleIntPair) std::pair<double, int>;
%template(DoubleDoublePair) std::pair<double, double>;
%template(DoubleColorPair) std::pair<double, PIColor_t>;
%template(DoubleUniqueIDPair) std::pair<double, DOVeri::UniqueID_t>;
%template(DoubleBoolPairVector) std::vector<std::pair<double, bool>>;
%template(DoubleIntPairVector) std::vector<std::pair<double, int>>;
%template(DoubleDoublePairVector) std::vector<std::pair<double, double>>;
%template(DoubleColorPairVector) std::vector<std::pair<double, PIColor_t>>;
%template(DoubleUniqueIDPairVector) std::vector<std::pair<double, DOVeri::UniqueID_t>>;

// What the data calls fill, and the data-table row; after the containers, whose conversions the
// outputs use.
%include "pyrecords/DataTableRow.i"
%include "pyrecords/Outputs.i"
%include "pluginapi/DOVeriHeaders.h"
%include "pluginapi/DOVeriCategoryData.h"
%include "pluginapi/DOVeriClock.h"
%include "pluginapi/DOVeriCoordSystem.h"
%immutable DOVeri::TableColumnIterator::iteratorHandle;
%include "pluginapi/TableColumnIterator.h"
%include "pluginapi/DOVeriDataTables.h"
%include "pluginapi/DOVeriEntities.h"
%include "pluginapi/DOVeriScenario.h"
%include "pluginapi/DOVeriTimeSeries.h"
%include "pluginapi/DOVeriValueChecks.h"
%include "python/pyrecords/PICBFunc.h"
%include "utils/datatables/PerDataTableRowFunctor.h"

// Factories of owned points with every value unset, as the default constructors make them.
%newobject new_pPlatformPoint;
%newobject new_pBeamPoint;
%newobject new_pGatePoint;
%inline %{
DOVeri::PIPlatformPoint* new_pPlatformPoint() { return new DOVeri::PIPlatformPoint(); }
DOVeri::PIBeamPoint* new_pBeamPoint() { return new DOVeri::PIBeamPoint(); }
DOVeri::PIGatePoint* new_pGatePoint() { return new DOVeri::PIGatePoint(); }
%}
%include "common/AngleFormats.i"
