#pragma once

#include <dlfcn.h>
#include <string>
#include <utility>
#include <vector>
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

  /// The plug-in's answer to `code` in the integer return slot.
  unsigned answerOf(PIClientFunctions_t code) const
  {
    PIFunctionParams_t params;
    dispatch(code, params);
    return params.intMap[PI_PARAMNAME_RETURNVALUE];
  }

  /// Expects the plug-in's texts (name, description, author, address, contact) and its answers to the
  /// host's "load in" questions, and a version text of the 10.0 client library.
  void expectIdentity(const std::vector<std::pair<PIClientFunctions_t, std::string>>& texts,
                      const std::vector<std::pair<PIClientFunctions_t, unsigned>>& loads) const
  {
    for (const auto& [code, text] : texts)
    {
      PIFunctionParams_t params;
      dispatch(code, params);
      EXPECT_EQ(text, params.strMap[PI_PARAMNAME_RETURNVALUE]) << code;
    }
    PIFunctionParams_t params;
    dispatch(PI_CLIENTFUNC_VERSION, params);
    EXPECT_EQ(0u, params.strMap[PI_PARAMNAME_RETURNVALUE].find("10.0 "));
    for (const auto& [code, answer] : loads)
      EXPECT_EQ(answer, answerOf(code)) << code;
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
