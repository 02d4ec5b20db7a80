// The binding frame that every Python module of the plug-in API shares. Each module includes
// it first: it binds the module's own copy of the client library to the host of the process at
// import, offers the debug-ignore mode for scripts run outside a host, and carries the colour
// functions, the common records and the common constants.

%include <stdint.i>
%include <std_string.i>
%include <std_vector.i>
%include <std_map.i>
%include <std_pair.i>
%include <exception.i>
%include "common/PyOutputs.i"

%{
#include <iostream>
#include <memory>
#include <string>
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginapi/PITerrainRasterSet.h"
#include "python/common/ClientFuncAndData.h"

namespace
{

/// The function map of debug-ignore mode: answers every request with null and changes nothing.
class IgnoreFunctor : public Functor__
{
public:
  void* operator()(void* context, PIServerFunctions_t code, void* record) override
  {
    return Call(context, code, record);
  }
  void* Call(void*, PIServerFunctions_t, void*) override { return nullptr; }
};

/// Binds this module's copy of the client library to the host of the process, when there is one.
void _initializePluginFunctionMap()
{
  if (!g_FunctionMap)
    PIBase::bindToHostProcess();
}

}

/// Switches a module that is not bound to a host to debug-ignore mode: from then on every client
/// call answers 0 silently. Unless quiet, says so on standard output.
void __setDebugIgnore(bool quiet = false)
{
  if (g_FunctionMap)
    return;
  static const std::unique_ptr<IgnoreFunctor> ignore = std::make_unique<IgnoreFunctor>();
  g_FunctionMap = ignore.get();
  if (quiet)
    return;
  std::cout << "Turning on debug/ignore mode.  Plug-in API effectively disabled.\n"
            << "This is typically done for testing Python scripts and should be avoided\n"
            << "in real applications.  When used for testing, any compile errors below\n"
            << "this line are likely a problem.\n"
            << std::string(72, '-') << "\n"
            << std::flush;
}
%}

%init %{
  _initializePluginFunctionMap();
%}

%feature("autodoc", "2");
// A function with default arguments is one entry with optional arguments, not one overload per default.
%feature("compactdefaultargs");
%feature("compactdefaultargs", "0") __setDebugIgnore;


void __setDebugIgnore(bool quiet = false);

typedef uint32_t PIColor_t;
PIColor_t PIRGB(int red, int green, int blue);
PIColor_t PIRGBA(int red, int green, int blue, int alpha);
int PIREDVAL(PIColor_t color);
int PIGREENVAL(PIColor_t color);
int PIBLUEVAL(PIColor_t color);
int PIALPHAVAL(PIColor_t color);

%ignore PI_CLIENTFUNC_COUNT;
%include "pluginapi/PIClientFunctions.h"
%include "pluginapi/PIApplicationEvents.h"

%include "pluginapi/PIFunctionParams.h"
%include "pluginapi/PITerrainRasterSet.h"

// A client function code's handler and its object, under the record name and fields scripts know.
%rename(PIClientFuncAndData_t) PyBinding::ClientFuncAndData;
%include "python/common/ClientFuncAndData.h"

// Registering a Python handler with the host keeps a reference to it until its matching removal,
// so that the host never calls a handler that Python has freed. A handler is kept under the handle
// of its registration (two handles are the same when they hold the same address), or under a name.
%pythoncode %{
_registeredHandlers = {}


def _handlerKey(registration):
    return registration if isinstance(registration, tuple) else int(registration)


def _keepHandler(registration, handler):
    if registration is not None:
        _registeredHandlers[_handlerKey(registration)] = handler


def _releaseHandler(registration):
    if registration is not None:
        _registeredHandlers.pop(_handlerKey(registration), None)
%}
