// The data API for Python: scenario data, data records, data tables and the clock.
%module(directors="1") DOVeri

%include "common/PyBinding.i"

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
%rename(handle) PerDataTableRowFunctor::operator();

%include "pyrecords/DataTableRow.i"
%include "pyrecords/Outputs.i"


%include "pluginapi/DOVeriTypes.h"
%include "pluginapi/PIPoint.h"
%include "pluginapi/PICoordReferenceFrame.h"
%include "pluginapi/PIPlatformPoint.h"
%include "pluginapi/DOVeriDataPoints.h"
%include "pluginapi/DOVeriHeaders.h"
%include "pluginapi/DOVeriCategoryData.h"
%include "pluginapi/DOVeriClock.h"
%include "pluginapi/DOVeriCoordSystem.h"
%include "pluginapi/DOVeriDataTables.h"
%include "pluginapi/DOVeriEntities.h"
%include "pluginapi/DOVeriScenario.h"
%include "pluginapi/DOVeriTimeSeries.h"
%include "pluginapi/DOVeriValueChecks.h"
%include "python/pyrecords/PICBFunc.h"
%include "utils/datatables/PerDataTableRowFunctor.h"
