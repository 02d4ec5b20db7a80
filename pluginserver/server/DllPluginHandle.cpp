/*
 * Puts a uniform interface over the entry points found in a plug-in library, supplying a default
 * wherever an optional one is absent. Whether the plug-in can be used is decided from its required
 * entry points, its bit width and its version, in that order, and the first problem found is the
 * one reported. The version comes from one of two entry points, and the minimum version builds on
 * that result.
 */
#include "pluginserver/server/DllPluginHandle.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include "pluginapi/PIVersion.h"
#include "pluginserver/server/PluginClientData.h"
#include "core/time/Exception.h"
#include "core/time/Calendar.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

namespace
{

/// The only bit width of plug-ins this host runs.
constexpr int HOST_BIT_WIDTH = 64;
/// Versions up to this one changed the plug-in interface; plug-ins built against them must be recompiled.
constexpr int LAST_INCOMPATIBLE_VERSION = 5600;
/// The compiler identification reported for a plug-in that gives none.
constexpr int DEFAULT_COMPILER_VERSION = 831;
/// The bit width reported for a plug-in that gives none.
constexpr int DEFAULT_BIT_WIDTH = 32;

std::string minimumVersionProblem(int minimum)
{
  return "Plug-in requires minimum API version " + std::to_string(minimum) +
         "; Application only supports up to version " + std::to_string(PIBase::buildNumber()) + "\n";
}

}

DllPluginHandle::DllPluginHandle(std::unique_ptr<PluginDllAccess> access)
  : access_(std::move(access))
{
}

DllPluginHandle::~DllPluginHandle() = default;

bool DllPluginHandle::hasMinimumRequiredSymbols() const
{
  return access_->dispatchFunction && access_->initializeFunctionMap;
}

bool DllPluginHandle::isBadVersion(UTILS::AbstractConsole* console) const
{
  // The verdict is the same with or without a console; a null one merely silences the message. The
  // text is passed as an argument and not as the format, so a percent sign in it is harmless.
  const std::string problem = versionProblem_();
  if (problem.empty())
    return false;
  if (console)
    console->addError("%s", problem.c_str());
  return true;
}

std::string DllPluginHandle::versionProblem_() const
{
  // Comes first because the other checks would blame a default: a library without any of the entry
  // points would be reported as a 32-bit plug-in.
  if (!hasMinimumRequiredSymbols())
    return "Plug-in is missing critical exported methods.  Likely cause is not using PI_DECLARE_APPLICATION_V2 macro.\n";
  if (bitWidth_() != HOST_BIT_WIDTH)
    return "Plug-in compiled for " + std::to_string(bitWidth_()) + " bit architecture; Application only supports " +
           std::to_string(HOST_BIT_WIDTH) + " bit plug-ins.\n";
  const int minimum = XPI_MinimumVersion();
  // A plug-in with a non-zero major part is judged by its minimum alone; the limit on old versions
  // below applies only to the others.
  if (versionPart_(0) != 0)
    return minimum <= PIBase::buildNumber() ? std::string() : minimumVersionProblem(minimum);
  // Reached with 0 when neither version entry point gives a version, since the minimum then falls
  // back to an actual version of 0.
  if (minimum <= 0)
    return "Plug-in does not have an API version\n";
  if (minimum > PIBase::buildNumber())
    return minimumVersionProblem(minimum);
  const int version = actualApiVersion();
  // The limit itself is refused: version 0.56 gives 5600 and must be recompiled, while 0.57 gives
  // 5699 and passes.
  if (version > LAST_INCOMPATIBLE_VERSION)
    return {};
  return "Plug-in builds against API version " + std::to_string(version) + ".\n       Changes between version " +
         std::to_string(version) + " and version " + std::to_string(PIBase::buildNumber()) +
         " require the plug-in to be recompiled.  Plug-in cannot be loaded.\n";
}

bool DllPluginHandle::editableAtRuntime() const
{
  return false;
}

void DllPluginHandle::XPI_CleanUpPlugin()
{
  if (access_->cleanUpPlugin)
    access_->cleanUpPlugin();
}

int DllPluginHandle::XPI_GetCompilerVersion() const
{
  return access_->getCompilerVersion ? access_->getCompilerVersion() : DEFAULT_COMPILER_VERSION;
}

int DllPluginHandle::XPI_IsDebugMode() const
{
  // Whatever non-zero value the plug-in answers becomes 1.
  return access_->isDebugMode && access_->isDebugMode() ? 1 : 0;
}

void DllPluginHandle::XPI_InitializeFunctionMap(Functor__* functionMap, void* context)
{
  if (access_->initializeFunctionMap)
    access_->initializeFunctionMap(functionMap, context);
}

int DllPluginHandle::XPI_PluginDispatchFunction(PIClientFunctions_t code, PIFunctionParams_t* params)
{
  if (!access_->dispatchFunction)
    return 0;
  // The entry point answers a pointer-sized value; callers read it as an int.
  return static_cast<int>(reinterpret_cast<intptr_t>(access_->dispatchFunction(code, params)));
}

int DllPluginHandle::XPI_MinimumVersion() const
{
  const int declared = access_->minimumVersion ? access_->minimumVersion() : 0;
  const int version = actualApiVersion();
  // A declared minimum can lower the result but never raise it above the version the plug-in was
  // built with: declared 230000 with actual 220100 gives 220100. A declared 0 counts as none.
  return declared != 0 ? std::min(declared, version) : version;
}

int DllPluginHandle::actualApiVersion() const
{
  const int major = versionPart_(0);
  const int minor = versionPart_(1);
  const int revision = versionPart_(2);
  // Parts 23, 1 and 2 give 230102. Three zeros mean that the plug-in gives no three-part version,
  // and the single number is read instead.
  if (major != 0 || minor != 0 || revision != 0)
    return major * 10000 + minor * 100 + revision;
  const double version = access_->versionInfo ? access_->versionInfo() : 0.0;
  if (version < 1.0)
    return static_cast<int>(version * 10000);
  // The offset lets the two scales meet: 0.9999 belongs to 9999 and 1.0 gives 1000 + 9000 = 10000,
  // so later versions still compare as greater.
  return static_cast<int>(version * 1000) + 9000;
}

void DllPluginHandle::handleStdException(const PluginClientData* plugin, const std::string& context,
                                         const std::exception& exception)
{
  // Only reports, on the error stream; the plug-in's name follows on its own line when the caller
  // knows the plug-in, and null is allowed.
  std::cerr << "\n< PISERVER STD EXC > The following exception was raised @ "
            << kelCore::Exception::timeStamp(kelCore::getSystemTime()) << " " << context << ":\n\t "
            << exception.what() << std::endl;
  if (plugin)
    std::cerr << plugin->metaData().name << std::endl;
}

void* DllPluginHandle::rawHandle() const
{
  // The handle still belongs to the entry-point object, so it is valid no longer than this one and
  // callers must not close it.
  return access_->library;
}

int DllPluginHandle::bitWidth_() const
{
  return access_->getBitWidth ? access_->getBitWidth() : DEFAULT_BIT_WIDTH;
}

int DllPluginHandle::versionPart_(int part) const
{
  return access_->versionInfoEx ? access_->versionInfoEx(part) : 0;
}

}
