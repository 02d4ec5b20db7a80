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
%}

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
