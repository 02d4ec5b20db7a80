#pragma once

#include <memory>
#include "pluginserver/server/PluginDllAccess.h"
#include "pluginserver/server/PluginHandle.h"

namespace PIServer
{

/**
 * The handle of a plug-in library opened with dlopen. Missing optional entry
 * points answer their defaults (version 0.0, parts 0, minimum 0, compiler
 * 831, 32 bits, release build; clean-up and function map do nothing); a
 * library without dispatch or function-map entry point is unusable.
 *
 * The API version is read from the three-part version when the plug-in gives
 * one (major x 10000 + minor x 100 + revision), else from the single-number
 * version v: v x 10000 below 1.0 and v x 1000 + 9000 from 1.0 on, truncated
 * toward zero in double arithmetic (0.57 gives 5699).
 */
class DllPluginHandle : public PluginHandle
{
public:
  /// The handle over the entry points; owns them.
  explicit DllPluginHandle(std::unique_ptr<PluginDllAccess> access);
  ~DllPluginHandle() override;

  bool hasMinimumRequiredSymbols() const override;
  bool isBadVersion(UTILS::AbstractConsole* console) const override;
  /// False: a plug-in library cannot be changed while the program runs.
  bool editableAtRuntime() const override;
  void XPI_CleanUpPlugin() override;
  int XPI_GetCompilerVersion() const override;
  int XPI_IsDebugMode() const override;
  void XPI_InitializeFunctionMap(Functor__* functionMap, void* context) override;
  int XPI_PluginDispatchFunction(PIClientFunctions_t code, PIFunctionParams_t* params) override;
  int XPI_MinimumVersion() const override;
  int actualApiVersion() const override;
  void handleStdException(const PluginClientData* plugin, const std::string& context,
                          const std::exception& exception) override;

  /// The dlopen handle of the library.
  void* rawHandle() const;

private:
  /// The bit width the plug-in reports; 32 without the entry point.
  int bitWidth_() const;
  /// One part of the three-part version (0 major, 1 minor, 2 revision); 0 without the entry point.
  int versionPart_(int part) const;
  /// The reason the plug-in cannot be used, or an empty text.
  std::string versionProblem_() const;

  std::unique_ptr<PluginDllAccess> access_;
};

}
