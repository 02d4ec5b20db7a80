#include "pluginapi/PIGUIFunctionWrapper.h"

std::vector<FunctorTwoParams__*> g_FunctorList;
PI_VISUAL_OPTIONS g_DefaultOpts;
std::map<PIClientFunctions_t, PIClientFuncAndData_t> g_ClientMessageMap;
