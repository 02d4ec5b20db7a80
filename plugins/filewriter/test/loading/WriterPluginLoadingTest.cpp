/*
 * Drives the built plug-in library through its exported entry points against a host that records
 * its requests and gives prepared answers. The first test looks up the exported names and calls
 * those that state versions and build. The other two initialize the plug-in, send it function
 * codes with a parameter block, compare the answers and recorded requests, and end with
 * closeAndCleanUp.
 */
#include <dlfcn.h>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// A command line without options, as the host hands it to StartUp.
class NoArguments : public PIApp::CommandLineArguments
{
public:
  bool isFlagSet(const std::string&) const override { return false; }
  std::string getParameter(const std::string&) const override { return {}; }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {}; }
  std::vector<std::string> commandLine() const override { return {}; }
};

/// The file-writer plug-in opened as the plug-in server opens plug-ins, driven through its entry points.
class WriterPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  WriterPluginLoadingTest() : LoadedPluginTest(WRITER_PLUGIN_PATH) {}

  /// Starts the plug-in in a host with the application id and returns StartUp's answer.
  unsigned startIn(ZADezuri::PIApplicationHost_t host)
  {
    // The application id is prepared before the start is dispatched, so that it is there when the
    // plug-in asks for it. Requests recorded earlier are then dropped, so a caller finds only
    // those of this start.
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(host));
    host_.clearRequests();
    NoArguments arguments;
    PIFunctionParams_t params;
    // The block carries only a pointer to the local arguments, which live until this method
    // returns.
    params.ptrMap[PI_PARAMNAME_ARGSQUERY] = &arguments;
    dispatch(PI_CLIENTFUNC_INITIALIZE, params);
    return params.intMap[PI_PARAMNAME_RETURNVALUE];
  }

  // Quits the plug-in and only then calls its clean-up entry point. A test that has initialized
  // the plug-in ends with this, and can initialize it again afterwards.
  void closeAndCleanUp()
  {
    answerOf(PI_CLIENTFUNC_QUIT);
    entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
  }
};

TEST_F(WriterPluginLoadingTest, ExportsTheNineEntryPointsAndDeclaresItsApiVersion)
{
  // dlsym finds a function by its exact exported name, so an entry point that lost its C linkage
  // would come back null here just like one that was removed.
  for (const char* name : {"XPI_InitializeFunctionMap", "XPI_PluginDispatchFunction", "XPI_CleanUpPlugin",
                           "XPI_VersionInfo", "XPI_VersionInfoEx", "XPI_MinimumVersion", "XPI_GetCompilerVersion",
                           "XPI_GetBitWidth", "XPI_IsDebugMode"})
    EXPECT_NE(nullptr, dlsym(library_, name)) << name;
  EXPECT_NEAR(1.9029, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  // Each pair is the part number asked for and the answer expected: part 1, for example, must give
  // 29.
  const std::vector<std::pair<int, int>> parts{{0, 1}, {1, 29}, {2, 0}, {3, 1}};
  for (const auto& [part, answer] : parts)
    EXPECT_EQ(answer, versionInfoEx(part)) << part;
  EXPECT_EQ(12700, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(WriterPluginLoadingTest, AnswersTheHostsQuestionsAboutItselfAndNothingForUnknownCodes)
{
  initialize();
  expectIdentity(
    {{PI_CLIENTFUNC_NAME, "File_Writer_Plugin"},
     {PI_CLIENTFUNC_DESCRIPTION, "ORVANE/Lintra Plug-in for exporting to various formats."},
     {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
     {PI_CLIENTFUNC_URL, "https://orvane.example"},
     {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
    {{PI_CLIENTFUNC_LOADINORVANE, 1}, {PI_CLIENTFUNC_LOADINLINTRA, 1}, {PI_CLIENTFUNC_LOADINKESTRO, 0},
     {PI_CLIENTFUNC_LOADINPELLAM, 0}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 1}});
  EXPECT_EQ(0u, answerOf(PI_CLIENTFUNC_CALLBACK));
  // Drops what the identity questions caused, so that the check for no calls below covers the
  // unknown codes alone.
  host_.clearRequests();
  for (PIClientFunctions_t code : {PIClientFunctions_t(31), PIClientFunctions_t(-1)})
  {
    // A fresh block for each code shows that the plug-in wrote no answer into it, not even an
    // empty one.
    PIFunctionParams_t params;
    EXPECT_EQ(nullptr, dispatch(code, params));
    EXPECT_EQ(0u, params.size());
  }
  EXPECT_TRUE(host_.calls().empty());
  closeAndCleanUp();
}

TEST_F(WriterPluginLoadingTest, TheTenSeriesMainProgramGetsLiveLoggingAndEveryOtherHostTheExportMenuItem)
{
  const struct
  {
    ZADezuri::PIApplicationHost_t host;
    std::vector<std::string> items;
  } cases[] = {{ZADezuri::PI_APPLICATIONHOST_ORVANE10, {"Live Logging..."}},
    {ZADezuri::PI_APPLICATIONHOST_LINTRA10, {"File Export..."}}};
  for (const auto& start : cases)
  {
    SCOPED_TRACE(start.host);
    // Each case goes through a full cycle of initialize, start and close in the same loaded
    // library, so menu items or state surviving the first case would show up in the second.
    initialize();
    EXPECT_EQ(0u, startIn(start.host));
    std::vector<std::string> items;
    for (const PITest::RecordedRequest& item : host_.callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM))
    {
      items.push_back(item.text);
      EXPECT_EQ(nullptr, item.pointer) << "the host's plug-in menu";
      EXPECT_NE(nullptr, item.function);
    }
    // Whole lists are compared, so an additional or repeated menu item fails as surely as a
    // missing one.
    EXPECT_EQ(start.items, items);
    closeAndCleanUp();
  }
}

}
