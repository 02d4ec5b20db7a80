/*
 * Opens the built plug-in as a shared library and checks it only through its exported functions.
 * The first test looks up symbols and compares version numbers without starting anything. The
 * second calls initialize() before it dispatches a code, then goes through identity questions,
 * start and quit in that order. What the plug-in asked of its host is read back from the requests
 * recorded in host_.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/test/LoadedPluginTest.h"

namespace
{

/// The plug-in opened as the plug-in server opens plug-ins, driven through its entry points.
class ReaderPluginLoadingTest : public PITest::LoadedPluginTest
{
protected:
  ReaderPluginLoadingTest() : LoadedPluginTest(READER_PLUGIN_PATH) {}
};

TEST_F(ReaderPluginLoadingTest, ExportsTheNineEntryPointsAndReportsItsVersions)
{
  for (const char* name : {"XPI_InitializeFunctionMap", "XPI_PluginDispatchFunction", "XPI_CleanUpPlugin",
                           "XPI_VersionInfo", "XPI_VersionInfoEx", "XPI_MinimumVersion", "XPI_GetCompilerVersion",
                           "XPI_GetBitWidth", "XPI_IsDebugMode"})
    EXPECT_NE(nullptr, dlsym(library_, name)) << name;
  // An exported global could be bound to one of the same name in another loaded library, so the
  // lookup has to come back null.
  EXPECT_EQ(nullptr, dlsym(library_, "g_ClientMessageMap"));
  // The version is a double, so it is compared within a tolerance.
  EXPECT_NEAR(1.9029, entryPoint<XPI_VersionInfo_t>("XPI_VersionInfo")(), 1e-12);
  const auto versionInfoEx = entryPoint<XPI_VersionInfoEx_t>("XPI_VersionInfoEx");
  // Selectors other than 1 and 2 share the answer 1, tried here with zero, a larger number and a
  // negative one.
  for (int which : {0, 7, -1})
    EXPECT_EQ(1, versionInfoEx(which));
  EXPECT_EQ(29, versionInfoEx(1));
  EXPECT_EQ(0, versionInfoEx(2));
  EXPECT_EQ(12700, entryPoint<XPI_MinimumVersion_t>("XPI_MinimumVersion")());
  EXPECT_EQ(831, entryPoint<XPI_GetCompilerVersion_t>("XPI_GetCompilerVersion")());
  EXPECT_EQ(64, entryPoint<XPI_GetBitWidth_t>("XPI_GetBitWidth")());
  EXPECT_FALSE(entryPoint<XPI_IsDebugMode_t>("XPI_IsDebugMode")());
}

TEST_F(ReaderPluginLoadingTest, AnswersTheHostsQuestionsAndStartsWithItsActions)
{
  initialize();
  PIFunctionParams_t params;
  for (PIClientFunctions_t code : {PIClientFunctions_t(31), PIClientFunctions_t(-1)})
  {
    // The same parameters serve each code; cleared first, an entry found afterwards can only come
    // from this dispatch.
    params.clear();
    EXPECT_EQ(nullptr, dispatch(code, params));
    EXPECT_EQ(0u, params.size());
  }
  expectIdentity({{PI_CLIENTFUNC_NAME, "File_Reader_Plugin"},
                  {PI_CLIENTFUNC_DESCRIPTION, "ORVANE/Lintra Plug-in for reading the ASI format."},
                  {PI_CLIENTFUNC_AUTHOR, "ORVANE Developers"},
                  {PI_CLIENTFUNC_URL, "https://orvane.example"},
                  {PI_CLIENTFUNC_CONTACTINFO, "support@orvane.example"}},
                 {{PI_CLIENTFUNC_LOADINORVANE, 1}, {PI_CLIENTFUNC_LOADINLINTRA, 1}, {PI_CLIENTFUNC_LOADINKESTRO, 0},
                  {PI_CLIENTFUNC_LOADINPELLAM, 0}, {PI_CLIENTFUNC_LOADINORVANE10, 1}, {PI_CLIENTFUNC_LOADINLINTRA10, 1}});

  // Drops what was recorded up to here, so that the actions and file handlers below stem from the
  // start alone.
  host_.clearRequests();
  params.clear();
  dispatch(PI_CLIENTFUNC_INITIALIZE, params);
  EXPECT_EQ(0u, params.intMap[PI_PARAMNAME_RETURNVALUE]);
  std::vector<std::string> actions;
  for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, 2))
    actions.push_back(call.strings.at(0) + "/" + call.strings.at(1));
  EXPECT_EQ((std::vector<std::string>{"File Reader/Show ASI Import", "File Reader/Show ASI Append"}), actions);
  std::vector<std::string> handlers;
  for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER))
    handlers.push_back(call.filePatterns + "/" + call.description);
  // Whole vectors are compared, so the order and number of registrations count too: a new format
  // needs its entry at the place where it is registered.
  EXPECT_EQ((std::vector<std::string>{"*.asi/ASCII Scenario Input File", "*.csv/SCORE & PMRF Comma Separated Value",
              "*.gpx/GPS Exchange Format", "*.kp/Kepler Propagation Format", "*.otg/OTG Format", "*.pet/PET Format",
              "*.tle/NORAD Two-Line Element", "*.wam/WAM Format", "*.zip/ZIP Archive Of Supported Formats"}),
            handlers);
  // Covers the requests of the start, as the record was cleared just before it.
  for (const PITest::RecordedRequest& call : host_.calls())
    EXPECT_EQ(pluginContext(), call.context);

  params.clear();
  // Quit is dispatched while the plug-in is still set up; the clean-up entry point comes last.
  dispatch(PI_CLIENTFUNC_QUIT, params);
  entryPoint<XPI_CleanUpPlugin_t>("XPI_CleanUpPlugin")();
}

}
