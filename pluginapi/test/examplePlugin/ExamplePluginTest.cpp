#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// The example plug-in opened as the plug-in server opens plug-ins, closed again at the end.
class ExamplePluginTest : public PITest::LoadedPluginTest
{
protected:
  ExamplePluginTest() : LoadedPluginTest(EXAMPLE_PLUGIN_PATH) {}
};

TEST_F(ExamplePluginTest, ExportsTheNineEntryPointsAndNothingOfItsLibraries)
{
  for (const char* name : {"XPI_InitializeFunctionMap", "XPI_PluginDispatchFunction", "XPI_CleanUpPlugin",
                           "XPI_VersionInfo", "XPI_VersionInfoEx", "XPI_MinimumVersion", "XPI_GetCompilerVersion",
                           "XPI_GetBitWidth", "XPI_IsDebugMode"})
  {
    // Each entry point is the plug-in's own, not one of a library it links.
    Dl_info where{};
    ASSERT_NE(0, dladdr(dlsym(library_, name), &where)) << name;
    EXPECT_STREQ(EXAMPLE_PLUGIN_PATH, where.dli_fname) << name;
  }

  // The plug-in's own function, the transport's globals and the transport
  // itself stay private to the plug-in's copy.
  for (const char* name : {"_Z17examplePluginNamev", "g_FunctionMap", "g_This", "g_ClientMessageMap",
                           "_Z6handle19PIServerFunctions_tPv"})
    EXPECT_EQ(nullptr, dlsym(library_, name)) << name;
}

TEST_F(ExamplePluginTest, ReportsTheApiVersionThroughItsVersionEntryPoints)
{
  EXPECT_NEAR(1.9029, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  EXPECT_EQ(0, versionInfoEx(2));
  EXPECT_EQ(29, versionInfoEx(1));
  EXPECT_EQ(1, versionInfoEx(0));
  EXPECT_EQ(1, versionInfoEx(7));
  EXPECT_EQ(12700, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(ExamplePluginTest, AnswersHostCallsThroughItsDispatchFunction)
{
  initialize();
  // Its application object is a proxy: it asked the host, with its own
  // context, to keep it in the clean-up list.
  const PITest::RecordedRequest garbage = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_GUI_OBJECTGARBAGE, garbage.code);
  EXPECT_EQ(pluginContext(), garbage.context);
  EXPECT_EQ((std::vector<int32_t>{0, 1}), garbage.ints);

  PIFunctionParams_t params;
  EXPECT_EQ(nullptr, dispatch(PI_CLIENTFUNC_NAME, params));
  EXPECT_EQ("Example Plug-in", params.strMap[PI_PARAMNAME_RETURNVALUE]);

  params.clear();
  dispatch(PI_CLIENTFUNC_DESCRIPTION, params);
  EXPECT_EQ("Keeps a greeting from the host's registry", params.strMap[PI_PARAMNAME_RETURNVALUE]);

  params.clear();
  dispatch(PI_CLIENTFUNC_LOADINORVANE10, params);
  EXPECT_EQ(1u, params.intMap[PI_PARAMNAME_RETURNVALUE]);
  params.clear();
  dispatch(PI_CLIENTFUNC_LOADINLINTRA10, params);
  EXPECT_EQ(0u, params.intMap[PI_PARAMNAME_RETURNVALUE]);

  // Unloaded as the host unloads a plug-in, so that it frees what it made.
  params.clear();
  dispatch(PI_CLIENTFUNC_QUIT, params);
  entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
}

TEST_F(ExamplePluginTest, MakesClientCallsWithItsContextFromStartUpToCleanUp)
{
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, [](PI_DATA_POINTER_AND_STRING& r) {
    r.text = "hello";
    return &r;
  });
  initialize();
  host_.clearRequests();

  PIFunctionParams_t params;
  dispatch(PI_CLIENTFUNC_INITIALIZE, params);
  EXPECT_EQ(0u, params.intMap[PI_PARAMNAME_RETURNVALUE]);
  const std::vector<PITest::RecordedRequest> calls = host_.calls();
  ASSERT_EQ(2u, calls.size());
  EXPECT_EQ(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, calls[0].code);
  EXPECT_EQ("greeting", calls[0].text);
  EXPECT_EQ(PI_SERVERFUNC_GUI_MOUSE, calls[1].code);
  for (const PITest::RecordedRequest& call : calls)
    EXPECT_EQ(pluginContext(), call.context);

  std::vector<std::string> tagDataPairs;
  params.clear();
  params.ptrMap[PI_PARAMNAME_TAGDATAPAIRS] = &tagDataPairs;
  dispatch(PI_CLIENTFUNC_SAVECONFIG, params);
  EXPECT_EQ((std::vector<std::string>{"greeting", "hello"}), tagDataPairs);

  PIGUI::PIMouseEvent press{};
  params.clear();
  params.intMap[PI_PARAMNAME_EVENTTYPE] = PIGUI::PI_MOUSEEVENT_LEFTPRESS;
  params.ptrMap[PI_PARAMNAME_EVENTDATA] = &press;
  dispatch(PI_CLIENTFUNC_HANDLEMOUSEEVENT, params);
  EXPECT_EQ(1u, params.intMap[PI_PARAMNAME_RETURNVALUE]);

  // Quit deletes the application object, which leaves the host's list; the
  // codes it served answer nothing afterwards.
  host_.clearRequests();
  params.clear();
  dispatch(PI_CLIENTFUNC_QUIT, params);
  EXPECT_EQ(PI_SERVERFUNC_GUI_OBJECTGARBAGE, host_.lastCall().code);
  EXPECT_EQ((std::vector<int32_t>{1, 1}), host_.lastCall().ints);
  params.clear();
  EXPECT_EQ(nullptr, dispatch(PI_CLIENTFUNC_NAME, params));
  EXPECT_EQ(0u, params.size());

  entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
}

}
