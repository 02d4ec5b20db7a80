#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/XPIOpenFlags.h"
#include "pluginapi/test/RecordingHost.h"

namespace PITest
{

/**
 * A plug-in opened as the plug-in server opens plug-ins, driven through its
 * entry points over a recording host, and closed again at the end of the test.
 */
class LoadedPluginTest : public ::testing::Test
{
protected:
  explicit LoadedPluginTest(const char* path) : path_(path) {}

  void SetUp() override
  {
    library_ = dlopen(path_, XPI::pluginOpenFlags());
    ASSERT_NE(nullptr, library_) << dlerror();
  }

  void TearDown() override
  {
    if (library_)
      dlclose(library_);
  }

  template <typename Function>
  Function entryPoint(const char* name) const
  {
    return reinterpret_cast<Function>(dlsym(library_, name));
  }

  /// Loads the plug-in into the host: binds it and builds its application object.
  void initialize()
  {
    auto initializeFunctionMap = entryPoint<XPI_InitializeFunctionMap_t>("XPI_InitializeFunctionMap");
    ASSERT_NE(nullptr, initializeFunctionMap);
    initializeFunctionMap(&host_, pluginContext());
  }

  void* dispatch(PIClientFunctions_t code, PIFunctionParams_t& params) const
  {
    return entryPoint<XPI_PluginDispatchFunction_t>("XPI_PluginDispatchFunction")(code, &params);
  }

  /// The context the host gives the plug-in.
  static void* pluginContext()
  {
    static char context;
    return &context;
  }

  RecordingHost host_;
  void* library_ = nullptr;

private:
  const char* path_;
};

}
