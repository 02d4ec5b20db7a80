#pragma once

#include "pluginapi/PIApplication.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIClientFunctions.h"
#include "pluginapi/PIFunctionParams.h"

/**
 * The nine C entry points of a legacy plug-in. A plug-in defines them with
 * XPI_DEFINE_ENTRY_POINTS(ApplicationClass) in one of its sources; they are
 * the only symbols the plug-in exports. The host looks them up by name and
 * calls them through the pointer types below.
 */

typedef void (*XPI_InitializeFunctionMap_t)(Functor__* functionMap, void* context);
typedef void* (*XPI_PluginDispatchFunction_t)(PIClientFunctions_t code, PIFunctionParams_t* params);
typedef void (*XPI_CleanUpPlugin_t)();
typedef double (*XPI_VersionInfo_t)();
typedef int (*XPI_VersionInfoEx_t)(int selector);
typedef int (*XPI_MinimumVersion_t)();
typedef int (*XPI_GetCompilerVersion_t)();
typedef int (*XPI_GetBitWidth_t)();
typedef bool (*XPI_IsDebugMode_t)();

namespace XPI
{

/// Binds the library to the host, builds the application object and binds every client function code to it.
template <typename Application>
void initializeFunctionMap(Functor__* functionMap, void* context)
{
  PIBase::bindFunctionMap(functionMap, context);
  PIApp::registerClientFunctions(new Application);
}

/// The plug-in API version a plug-in was written against and the oldest host build number it accepts.
struct DeclaredVersion
{
  int major;
  int minor;
  int revision;
  int minimumBuild;
};

/// This copy of the client library's version, 1.29.0, accepting hosts from build 12700 on.
DeclaredVersion libraryVersion();

/// Calls the adaptor bound to the code with its object; null when no adaptor is bound.
void* dispatch(PIClientFunctions_t code, PIFunctionParams_t* params);
/// Deletes the plug-in's collector with the proxies it holds, then every call-back functor.
void cleanUpPlugin();
/// The single-number API version.
double versionInfo(const DeclaredVersion& version = libraryVersion());
/// The revision for selector 2, the minor version for 1, the major version for any other.
int versionInfoEx(int selector, const DeclaredVersion& version = libraryVersion());
/// The oldest host build number the plug-in accepts.
int minimumVersion(const DeclaredVersion& version = libraryVersion());
/// The compiler identification: 831.
int compilerVersion();
/// The width of a pointer in bits: 64.
int bitWidth();
/// Whether the plug-in is a debugging build: false.
bool isDebugMode();

}

#define XPI_ENTRY_POINT extern "C" __attribute__((visibility("default")))

/// Defines the nine entry points of a plug-in whose application class is ApplicationClass, written
/// against this copy of the client library's API version.
#define XPI_DEFINE_ENTRY_POINTS(ApplicationClass) \
  XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(ApplicationClass, XPI::libraryVersion())

/// Defines the nine entry points of a plug-in whose application class is ApplicationClass and that
/// declares the XPI::DeclaredVersion `declaredVersion` to the host.
#define XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(ApplicationClass, declaredVersion)                      \
  XPI_ENTRY_POINT void XPI_InitializeFunctionMap(Functor__* functionMap, void* context)             \
  {                                                                                                 \
    XPI::initializeFunctionMap<ApplicationClass>(functionMap, context);                             \
  }                                                                                                 \
  XPI_ENTRY_POINT void* XPI_PluginDispatchFunction(PIClientFunctions_t code, PIFunctionParams_t* params) \
  {                                                                                                 \
    return XPI::dispatch(code, params);                                                             \
  }                                                                                                 \
  XPI_ENTRY_POINT void XPI_CleanUpPlugin() { XPI::cleanUpPlugin(); }                                \
  XPI_ENTRY_POINT double XPI_VersionInfo() { return XPI::versionInfo(declaredVersion); }            \
  XPI_ENTRY_POINT int XPI_VersionInfoEx(int selector) { return XPI::versionInfoEx(selector, declaredVersion); } \
  XPI_ENTRY_POINT int XPI_MinimumVersion() { return XPI::minimumVersion(declaredVersion); }         \
  XPI_ENTRY_POINT int XPI_GetCompilerVersion() { return XPI::compilerVersion(); }                   \
  XPI_ENTRY_POINT int XPI_GetBitWidth() { return XPI::bitWidth(); }                                 \
  XPI_ENTRY_POINT bool XPI_IsDebugMode() { return XPI::isDebugMode(); }
