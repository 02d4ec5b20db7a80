#pragma once

#include "pluginapi/PIFunctionParams.h"

/// The plug-in-side handler of a client function code: takes the application object and the
/// parameter record.
typedef void* PIPluginFunction_t(void* object, PIFunctionParams_t* params);

namespace PyBinding
{

/// A client function code's handler and the object it is called with, as a record with named fields
/// for scripts; the client library keeps the two as a pair, whose members have no such names.
struct ClientFuncAndData
{
  ClientFuncAndData(PIPluginFunction_t* func = nullptr, void* cData = nullptr) : funcPointer(func), clientData(cData) {}

  PIPluginFunction_t* funcPointer;
  void* clientData;
};

}
