#pragma once

#include <map>
#include <utility>
#include <vector>
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginapi/PIVisualOptions.h"

class FunctorTwoParams__;

/// The call-back functors the plug-in made; deleted only by its clean-up entry point.
extern std::vector<FunctorTwoParams__*> g_FunctorList;

/// The default layout block that create requests copy when a proxy has none of its own.
extern PI_VISUAL_OPTIONS g_DefaultOpts;

/// An adaptor of a client function: takes the application object and the parameter record, returns null.
typedef void* (*PIClientFunc_t)(void* object, PIFunctionParams_t* params);
/// An adaptor and the object it is called with.
typedef std::pair<PIClientFunc_t, void*> PIClientFuncAndData_t;

/// The adaptor and application object bound to each client function code.
extern std::map<PIClientFunctions_t, PIClientFuncAndData_t> g_ClientMessageMap;
