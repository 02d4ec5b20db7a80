/*
 * Carries the plug-in's requests to the host through one function map, together with the context
 * they are made for. Binding must come first; without a map, requests print an error and are
 * dropped. handle asks the host for an override context before each request and otherwise uses
 * g_This.
 */
#include "pluginapi/PIBase.h"

#include <dlfcn.h>
#include <iostream>
#include "pluginapi/PIDataRecords.h"

Functor__* g_FunctionMap = nullptr;
void* g_This = nullptr;

namespace
{

enum ThisPointerSelector
{
  THIS_POINTER_GET = 0,
  THIS_POINTER_PUSH = 1,
  THIS_POINTER_POP = 2
};

void reportNoFunctionMap()
{
  std::cerr << "Invalid Plug-in API Support Function Map.  Plug-in API calls are being made outside of the context "
               "of a loaded plug-in.\n"
            << "API service request has not been processed." << std::endl;
}

/// Sends an override stack request straight to the host: always with a null
/// context, and never through handle, which would ask for the override again.
void sendThisPointerRequest(PI_DATA_CATCHALL& record)
{
  if (g_FunctionMap)
    g_FunctionMap->Call(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &record);
  else
    reportNoFunctionMap();
}

}

void* handle(PIServerFunctions_t code, void* record)
{
  void* context = PIBase::getOverriddenThisPointer();
  if (!context)
    context = g_This;
  if (g_FunctionMap)
    return g_FunctionMap->Call(context, code, record);
  reportNoFunctionMap();
  return nullptr;
}

namespace PIBase
{

void bindFunctionMap(Functor__* functionMap, void* context)
{
  g_FunctionMap = functionMap;
  g_This = context;
}

bool bindFunctionMapFrom(XPI_GetFunctionMap_t getFunctionMap)
{
  Functor__* functionMap = getFunctionMap ? getFunctionMap() : nullptr;
  if (!functionMap)
    return false;
  // The map must be set before the override is asked for, because that question travels through
  // it. A context that is already bound is kept.
  g_FunctionMap = functionMap;
  if (!g_This)
    g_This = getOverriddenThisPointer();
  return true;
}

bool bindToHostProcess()
{
  // A symbol that is not found gives null, which is reported as false.
  return bindFunctionMapFrom(reinterpret_cast<XPI_GetFunctionMap_t>(dlsym(RTLD_DEFAULT, "XPI_GetFunctionMap")));
}

void* getOverriddenThisPointer()
{
  PI_DATA_CATCHALL record;
  record.ints = {THIS_POINTER_GET};
  // Null stays the result when no map is bound.
  record.pointers = {nullptr};
  sendThisPointerRequest(record);
  return record.pointers[0];
}

int pushOverrideThisPointer(void* context)
{
  PI_DATA_CATCHALL record;
  // The second int is preset to 1 and is returned unchanged if the request is not sent.
  record.ints = {THIS_POINTER_PUSH, 1};
  record.pointers = {context};
  sendThisPointerRequest(record);
  return record.ints[1];
}

int popOverrideThisPointer()
{
  PI_DATA_CATCHALL record;
  record.ints = {THIS_POINTER_POP, 1};
  sendThisPointerRequest(record);
  return record.ints[1];
}

}
