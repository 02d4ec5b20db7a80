#pragma once

#include <exception>
#include <string>
#include "pluginapi/PIBase.h"
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIFunctionParams.h"

class PluginClientData;
namespace UTILS
{
class AbstractConsole;
}

namespace PIServer
{

/**
 * One opened plug-in library, seen through its entry points. The calls named
 * after an entry point call it, or answer its default when the library does
 * not export it; the checks tell whether the plug-in can run in this host.
 */
class PluginHandle
{
public:
  virtual ~PluginHandle() = default;

  /// Whether the library exports the dispatch and function-map entry points, without which it is unusable.
  virtual bool hasMinimumRequiredSymbols() const = 0;
  /// True when the plug-in cannot be used in this host; the reason goes to the console as an error, when one is given.
  virtual bool isBadVersion(UTILS::AbstractConsole* console) const = 0;
  /// Whether the plug-in can be changed while the program runs.
  virtual bool editableAtRuntime() const = 0;
  /// Lets the plug-in release its objects.
  virtual void XPI_CleanUpPlugin() = 0;
  /// The compiler identification the plug-in reports.
  virtual int XPI_GetCompilerVersion() const = 0;
  /// Non-zero for a debugging build of the plug-in.
  virtual int XPI_IsDebugMode() const = 0;
  /// Hands the plug-in the host's function map and its context.
  virtual void XPI_InitializeFunctionMap(Functor__* functionMap, void* context) = 0;
  /// Calls the plug-in with a function code and a parameter record.
  virtual int XPI_PluginDispatchFunction(PIClientFunctions_t code, PIFunctionParams_t* params) = 0;
  /// The effective minimum host build: the plug-in's own minimum, never above its API version.
  virtual int XPI_MinimumVersion() const = 0;
  /// The API version the plug-in was built against, as a build number.
  virtual int actualApiVersion() const = 0;
  /// Reports a standard exception raised during a call of the plug-in (of the record, or of none) on the standard error stream.
  virtual void handleStdException(const PluginClientData* plugin, const std::string& context,
                                  const std::exception& exception) = 0;
};

}
