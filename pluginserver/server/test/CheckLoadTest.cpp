/*
 * Checks what createHandle_ and isRightOptimization_ make of a plug-in file: the first gives a
 * handle or null, the second a version number, with 0 for an unusable file. The early tests open
 * fixture files through the real factory. Later ones put in a ScriptedFactory that hands out a
 * ScriptedHandle, whose fields set the plug-in's answers and whose counters show what the server
 * did with it. Covered are the disabled server, the crash record, plug-ins already listed, the
 * checks, the load question and exceptions on the way.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include "pluginserver/server/DllPluginHandleFactory.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/NotifyCapture.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::RecordingConsole;
using PIServerTest::ScratchHome;
using PIServerTest::ScriptedFactory;
using PIServerTest::ScriptedHandle;
using PIServerTest::TestServer;

using Stage = PIServer::MinimalPluginServer::PluginLoadErrors::Stage;

/// A server for this program in a scratch home.
class CheckLoadTest : public ::testing::Test
{
protected:
  // Declared before the server, so it is constructed first and destroyed last.
  ScratchHome home_;
  TestServer server_{ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>()};
};

TEST_F(CheckLoadTest, GoodPluginIsOpenedCheckedAndGivenTheFunctionMap)
{
  PIServer::PluginHandle* handle = server_.createHandle_(GOOD_PLUGIN, true);
  ASSERT_NE(nullptr, handle);
  EXPECT_FALSE(handle->isBadVersion(nullptr));
  // The crash record is empty again after the open.
  EXPECT_FALSE(PIServerTest::fileExists(home_.file("faultyPlugins.orvane10.ini")));
  // 12700 lies below the 12900 the host supports, so the version check passes.
  EXPECT_EQ(12700, server_.isRightOptimization_(GOOD_PLUGIN, true));
}

TEST_F(CheckLoadTest, UnusableFilesAreRefusedWithoutMessage)
{
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  // The console shares the list, so the test can read the entries after handing the console over.
  server_.setConsole(new RecordingConsole(entries));
  for (const char* path : {NEWER_API_PLUGIN, MISSING_ENTRY_POINT_PLUGIN, REFUSING_PLUGIN, PLAIN_LIBRARY, NOT_A_LIBRARY,
                           "/no/such/plugin.so"})
  {
    EXPECT_EQ(nullptr, server_.createHandle_(path, true)) << path;
    EXPECT_EQ(0, server_.isRightOptimization_(path, true)) << path;
    // A refused file must not stay in the crash record, or the next attempt would not even open
    // it.
    EXPECT_TRUE(server_.pluginLoadErrors_()->isSafe(path)) << path;
  }
  // Some of these fixtures do give a reason when isBadVersion gets a console, as the next test
  // shows; the calls above stay silent.
  EXPECT_TRUE(entries->empty());
}

TEST_F(CheckLoadTest, VersionChecksOfTheFixturesNameTheirReasons)
{
  // Goes to the factory directly, because the server returns null for refused files and leaves no
  // handle to ask.
  PIServer::DllPluginHandleFactory factory;
  // REFUSING_PLUGIN has no problem here: the server turns it down for something other than this
  // check.
  const struct
  {
    const char* path;
    const char* problem;
  } cases[] = {
    {GOOD_PLUGIN, nullptr},
    {REFUSING_PLUGIN, nullptr},
    {NEWER_API_PLUGIN, "Plug-in requires minimum API version 13000; Application only supports up to version 12900\n"},
    {MISSING_ENTRY_POINT_PLUGIN,
     "Plug-in is missing critical exported methods.  Likely cause is not using PI_DECLARE_APPLICATION_V2 macro.\n"},
    {PLAIN_LIBRARY,
     "Plug-in is missing critical exported methods.  Likely cause is not using PI_DECLARE_APPLICATION_V2 macro.\n"},
  };
  for (const auto& c : cases)
  {
    auto entries = std::make_shared<std::vector<ConsoleEntry>>();
    RecordingConsole console(entries);
    PIServer::PluginHandle* handle = factory.dlOpen(c.path);
    ASSERT_NE(nullptr, handle) << c.path;
    EXPECT_EQ(c.problem != nullptr, handle->isBadVersion(&console)) << c.path;
    if (c.problem)
    {
      EXPECT_EQ((std::vector<ConsoleEntry>{{"error", c.problem}}), *entries) << c.path;
    }
  }
}

TEST_F(CheckLoadTest, DisabledServerOpensNothing)
{
  server_.disable_();
  EXPECT_TRUE(server_.getDisablePluginsFlag());
  EXPECT_EQ(nullptr, server_.createHandle_(GOOD_PLUGIN, true));
  EXPECT_EQ(0, server_.isRightOptimization_(GOOD_PLUGIN, true));
}

TEST_F(CheckLoadTest, FileOfTheCrashRecordIsNotOpened)
{
  ScriptedHandle handle;
  auto* factory = new ScriptedFactory(&handle);
  server_.setHandleFactory(factory);
  // Leaves the file marked as being loaded, as a crash in the middle of loading would.
  server_.pluginLoadErrors_()->prepareForCriticalError("/p/crashed.so", Stage::LOADING);
  EXPECT_EQ(nullptr, server_.createHandle_("/p/crashed.so", true));
  // A file in the crash record yields the host's own supported version instead of 0, without being
  // opened.
  EXPECT_EQ(12900, server_.isRightOptimization_("/p/crashed.so", true));
  EXPECT_TRUE(factory->opened.empty());
}

TEST_F(CheckLoadTest, ChecksRefuseDebugBuildsMissingEntryPointsAndTooNewPlugins)
{
  // Each refused row fails one check only: the debug build and the one without entry points have
  // version 12700, which would pass. 12900 and 12901 mark the limit, the equal version being
  // accepted.
  const struct
  {
    const char* what;
    int debugMode;
    bool requiredSymbols;
    int minimumVersion;
    bool accepted;
  } cases[] = {
    {"release build", 0, true, 12900, true},
    {"debug build", 1, true, 12700, false},
    {"missing entry points", 0, false, 12700, false},
    {"newer than the host", 0, true, 12901, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A fresh handle for each row, so that its counters and recorded codes start anew.
    ScriptedHandle handle;
    handle.debugMode = c.debugMode;
    handle.requiredSymbols = c.requiredSymbols;
    handle.minimumVersion = c.minimumVersion;
    auto* factory = new ScriptedFactory(&handle);
    server_.setHandleFactory(factory);
    EXPECT_EQ(c.accepted ? &handle : nullptr, server_.createHandle_("/p/a.so", true));
    // A refused plug-in is cleaned up and closed; an accepted one has the function map without a context.
    EXPECT_EQ(c.accepted ? 0 : 1, handle.cleanUps);
    EXPECT_EQ(c.accepted ? 0 : 1, factory->closes);
    EXPECT_EQ(c.accepted ? 1 : 0, handle.functionMapInstalls);
    if (c.accepted)
    {
      EXPECT_EQ(server_.executeApiFunctor(), handle.functionMap);
      EXPECT_EQ(nullptr, handle.functionMapContext);
      // The load question is the only call the plug-in has received by now.
      EXPECT_EQ(std::vector<PIClientFunctions_t>{PI_CLIENTFUNC_LOADINORVANE10}, handle.codes);
    }
  }
}

TEST_F(CheckLoadTest, PluginIsAskedWhetherItLoadsInThisHost)
{
  // Among these answers only a 0 under PI_PARAMNAME_RETURNVALUE refuses. No answer, or a 0 under
  // another key, counts as consent.
  const struct
  {
    const char* what;
    std::function<void(PIClientFunctions_t, PIFunctionParams_t&)> answer;
    bool accepted;
  } cases[] = {
    {"answers 0", [](PIClientFunctions_t, PIFunctionParams_t& p) { p.intMap[PI_PARAMNAME_RETURNVALUE] = 0; }, false},
    {"answers 1", [](PIClientFunctions_t, PIFunctionParams_t& p) { p.intMap[PI_PARAMNAME_RETURNVALUE] = 1; }, true},
    {"answers nothing", nullptr, true},
    {"answers under another key", [](PIClientFunctions_t, PIFunctionParams_t& p) { p.intMap[PI_PARAMNAME_ID] = 0; },
     true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    ScriptedHandle handle;
    handle.dispatch = c.answer;
    server_.setHandleFactory(new ScriptedFactory(&handle));
    EXPECT_EQ(c.accepted ? &handle : nullptr, server_.createHandle_("/p/a.so", false));
  }
}

TEST_F(CheckLoadTest, LoadInQuestionFollowsTheHost)
{
  // Hosts 0 and 9 have no question of their own, so the plug-in is accepted without being asked.
  const struct
  {
    int host;
    std::vector<PIClientFunctions_t> codes;
  } cases[] = {
    {1, {PI_CLIENTFUNC_LOADINORVANE}},   {2, {PI_CLIENTFUNC_LOADINLINTRA}},
    {3, {PI_CLIENTFUNC_LOADINKESTRO}},   {4, {PI_CLIENTFUNC_LOADINPELLAM}},
    {5, {PI_CLIENTFUNC_LOADINORVANE10}}, {6, {PI_CLIENTFUNC_LOADINLINTRA10}},
    {0, {}},                             {9, {}},
  };
  for (const auto& c : cases)
  {
    // The host is given to the constructor, so each row builds its own server instead of using the
    // fixture's.
    TestServer server(static_cast<ZADezuri::PIApplicationHost_t>(c.host), std::vector<std::string>());
    ScriptedHandle handle;
    server.setHandleFactory(new ScriptedFactory(&handle));
    EXPECT_EQ(&handle, server.createHandle_("/p/a.so", false)) << c.host;
    EXPECT_EQ(c.codes, handle.codes) << c.host;
  }
}

TEST_F(CheckLoadTest, HandleOfAListedPluginIsReturnedAndNeverCleanedUp)
{
  ScriptedHandle handle;
  handle.minimumVersion = 99999; // a check would refuse it
  auto* factory = new ScriptedFactory(&handle);
  server_.setHandleFactory(factory);
  PluginClientData running("/p/a.so");
  running.setHandle(&handle);
  server_.addPlugin(&running);
  EXPECT_EQ(&handle, server_.createHandle_("/p/a.so", true));
  // The number comes from the listed handle unchecked, hence 99999 and not 0.
  EXPECT_EQ(99999, server_.isRightOptimization_("/p/a.so", true));
  // The handle belongs to a listed plug-in, so cleaning it up or closing it here would take the
  // library away from its user.
  EXPECT_EQ(0, handle.cleanUps);
  EXPECT_EQ(0, factory->closes);
  EXPECT_EQ(0, handle.functionMapInstalls);
}

TEST_F(CheckLoadTest, ExceptionsDuringTheCheckAreReportedWithTheirStage)
{
  {
    ScriptedHandle handle;
    auto* factory = new ScriptedFactory(&handle);
    factory->openThrows = true;
    server_.setHandleFactory(factory);
    // The report is read from stderr. GoogleTest allows one capture at a time, so each block ends
    // its own before the next starts.
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, server_.createHandle_("/p/a.so", true));
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, text.find(" during opening of library file:\n\t cannot open\n")) << text;
    // The open returned (by an exception), so the crash record is clear again.
    EXPECT_TRUE(server_.pluginLoadErrors_()->isSafe("/p/a.so"));
  }
  {
    ScriptedHandle handle;
    // Here the open succeeds and the check throws, so unlike above there is a handle to clean up
    // and close, once each.
    handle.minimumVersionThrows = true;
    auto* factory = new ScriptedFactory(&handle);
    server_.setHandleFactory(factory);
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, server_.createHandle_("/p/a.so", true));
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, text.find(" during Optimization Check:\n\t minimum version failed\n")) << text;
    EXPECT_EQ(1, handle.cleanUps);
    EXPECT_EQ(1, factory->closes);
  }
  {
    ScriptedHandle handle;
    // An exception from the load question counts as no answer: it is reported, yet the plug-in is
    // accepted.
    handle.dispatch = [](PIClientFunctions_t, PIFunctionParams_t&) { throw std::runtime_error("no answer"); };
    server_.setHandleFactory(new ScriptedFactory(&handle));
    testing::internal::CaptureStderr();
    EXPECT_EQ(&handle, server_.createHandle_("/p/a.so", true));
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, text.find(" during loadInORVANE10() dispatch:\n\t no answer\n")) << text;
  }
}

}
