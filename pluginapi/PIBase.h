#pragma once

#include "pluginapi/PIServerFunctions.h"

/**
 * The host's function map: the object through which every request of this
 * copy of the client library reaches its host. The host owns it and hands it
 * to the plug-in when it loads it. Slot order is part of the binary
 * interface: call operator, Call, destructor.
 */
class Functor__
{
public:
  /// Serves one request; the same contract as Call.
  virtual void* operator()(void* context, PIServerFunctions_t code, void* record) = 0;
  /// Serves one request of the plug-in with the given context; null when it was not processed.
  virtual void* Call(void* context, PIServerFunctions_t code, void* record) = 0;
  virtual ~Functor__() = default;
};

/// The host's function map; null until the host binds this copy of the library.
extern Functor__* g_FunctionMap;
/// The calling plug-in's context as the host gave it; null until then.
extern void* g_This;

/**
 * Forwards one request to the host with the plug-in's context (the top of the
 * host's override stack when it holds one, else g_This) and returns the host
 * handler's result: a new object's handle, non-null for yes, or the address
 * of host-owned text, as the call defines; null when the request was not
 * processed. Without a function map it writes two lines to standard error.
 */
void* handle(PIServerFunctions_t code, void* record);

namespace PIBase
{

/// Binds this copy of the library to its host: stores the function map and the plug-in's context.
void bindFunctionMap(Functor__* functionMap, void* context);

/// The host entry point that hands out the host's function map (null before the host has set it up).
typedef Functor__* (*XPI_GetFunctionMap_t)();

/**
 * Binds a copy of the library that is not loaded as a plug-in (a Python
 * module, for instance) to the host of its process: takes the function map
 * that getFunctionMap answers and, while no context is bound yet, the top of
 * the host's override stack as the context. False when there is no map.
 */
bool bindFunctionMapFrom(XPI_GetFunctionMap_t getFunctionMap);
/// Binds through the XPI_GetFunctionMap that the running process exports; false when it exports none.
bool bindToHostProcess();

/// The context on top of the host's override stack; null when it is empty or the request was not processed.
void* getOverriddenThisPointer();
/// Pushes a context on the host's override stack; 0 when pushed, 1 when not processed.
int pushOverrideThisPointer(void* context);
/// Pops the top of the host's override stack; 0 when one was removed, 1 when it was empty or not processed.
int popOverrideThisPointer();

}
