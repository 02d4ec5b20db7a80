#include <gtest/gtest.h>
#include <atomic>
#include <regex>
#include <stdexcept>
#include <thread>
#include "pluginserver/server/PluginArguments.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/NotifyCapture.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::RecordingConsole;
using PIServerTest::ScratchHome;
using PIServerTest::ScriptedHandle;
using PIServerTest::TestServer;
using PIServerTest::ORVANE10;

/// A server whose handler throws what the test asks for.
class ThrowingServer : public TestServer
{
public:
  ThrowingServer() : TestServer(ORVANE10, std::vector<std::string>()) {}

  void* handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t, void*) override
  {
    throwIt(plugin);
    return this;
  }

  std::function<void(PluginClientData*)> throwIt = [](PluginClientData*) {};
};

/// The pattern of the time in the server's own exception reports: ordinal, up to five decimals without trailing zeros.
const std::string REPORT_TIME = "\\d{3} \\d{4} \\d{2}:\\d{2}:\\d{2}(\\.\\d{0,4}[1-9])?";

TEST(MinimalPluginServerTest, ServerFromArgcOneHasNoArguments)
{
  ScratchHome home;
  char program[] = "orvane10";
  char* argv[] = {program, nullptr};
  TestServer server(ORVANE10, 1, argv);
  EXPECT_TRUE(server.commandLineArguments_("P", "P").commandLine().empty());

  char flag[] = "-P:v";
  char* argvWithFlag[] = {program, flag, nullptr};
  TestServer serverWithFlag(ORVANE10, 2, argvWithFlag);
  EXPECT_EQ(std::vector<std::string>{"-P:v"}, serverWithFlag.commandLineArguments_("P", "P").commandLine());
}

TEST(MinimalPluginServerTest, ServerKeepsCopiesOfTheArgumentStrings)
{
  ScratchHome home;
  std::vector<std::string> texts = {"orvane10", "-P:q", "5"};
  std::vector<char*> argv;
  for (std::string& text : texts)
    argv.push_back(text.data());
  TestServer server(ORVANE10, static_cast<int>(argv.size()), argv.data());
  // The program frees its copy of argv once the server is built.
  for (std::string& text : texts)
    text.assign(text.size(), 'x');
  EXPECT_EQ((std::vector<std::string>{"-P:q", "5"}), server.commandLineArguments_("P", "P").commandLine());
}

TEST(MinimalPluginServerTest, IniFilesAreNamedAfterTheHost)
{
  const struct
  {
    int host;
    const char* segment;
  } cases[] = {{0, "unknown"}, {1, "orvane"}, {2, "lintra"}, {3, "kestro"}, {4, "pellam"},
               {5, "orvane10"}, {6, "lintra10"}, {9, "unknown"}, {-1, "unknown"}};
  for (const auto& c : cases)
  {
    ScratchHome home;
    TestServer server(static_cast<ZADezuri::PIApplicationHost_t>(c.host), std::vector<std::string>());
    const std::string segment = c.segment;
    EXPECT_EQ(segment, server.makeAppFilenameSegment_());
    EXPECT_EQ(home.file("plugins." + segment + ".ini"), server.makeDefaultRegistryFilename_());
    // The registry is written at once, the crash record only when it holds something.
    EXPECT_TRUE(PIServerTest::fileExists(home.file("plugins." + segment + ".ini"))) << segment;
    server.pluginLoadErrors_()->prepareForCriticalError("/p/a.so", PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
    EXPECT_TRUE(PIServerTest::fileExists(home.file("faultyPlugins." + segment + ".ini"))) << segment;
    EXPECT_EQ(c.host, static_cast<int>(server.getApplicationHost()));
  }
}

TEST(MinimalPluginServerTest, DirectoriesComeFromTheEnvironment)
{
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_DIR", "/opt/orvane");
  environment.set("ORVANE_HOME", "/home/u/.orvane");
  EXPECT_EQ("/opt/orvane/plugins/", PIServer::MinimalPluginServer::getPluginDirectory());
  EXPECT_EQ("/home/u/.orvane", PIServer::MinimalPluginServer::getPluginIniDirectory());
  environment.unset("ORVANE_DIR");
  environment.unset("ORVANE_HOME");
  EXPECT_EQ("/plugins/", PIServer::MinimalPluginServer::getPluginDirectory());
  EXPECT_EQ("", PIServer::MinimalPluginServer::getPluginIniDirectory());
}

TEST(MinimalPluginServerTest, RegistryFileSwitchesOnlyToAnotherName)
{
  ScratchHome home;
  home.environment.set("REGISTRY_DIR", home.directory.path());
  TestServer server(ORVANE10, std::vector<std::string>());
  PIServer::ServerSettings* first = server.settings_();
  EXPECT_EQ(home.file("plugins.orvane10.ini"), first->filename());
  server.setPluginsIniFile(home.file("plugins.orvane10.ini"));
  EXPECT_EQ(first, server.settings_());
  server.setPluginsIniFile("$(NO_SUCH_VARIABLE_OF_THE_TEST)");
  EXPECT_EQ(first, server.settings_());

  server.setPluginsIniFile("$(REGISTRY_DIR)/mine.ini");
  EXPECT_EQ(home.file("mine.ini"), server.settings_()->filename());
  EXPECT_TRUE(PIServerTest::fileExists(home.file("mine.ini")));
}

TEST(MinimalPluginServerTest, DefaultActionAndFilePatternsAreForwarded)
{
  ScratchHome home;
  TestServer server(ORVANE10, std::vector<std::string>());
  EXPECT_EQ(PLUGIN_ACTION_ASK, server.getDefaultAction());
  server.setDefaultAction(PLUGIN_ACTION_IGNORE);
  EXPECT_EQ(PLUGIN_ACTION_IGNORE, server.getDefaultAction());
  EXPECT_EQ("[SETTINGS]\nDefaultPluginAction=2\n\n", PIServerTest::readFile(home.file("plugins.orvane10.ini")));
  EXPECT_EQ("*.so", server.rawFileExtensions());
  EXPECT_EQ("Plug-in Executable (*.so)", server.extensionsWithDescriptions());
}

TEST(MinimalPluginServerTest, OverrideStackIsLastInFirstOut)
{
  ScratchHome home;
  TestServer server(ORVANE10, std::vector<std::string>());
  EXPECT_EQ(1, server.popOverrideThisPointer());
  EXPECT_EQ(nullptr, server.getOverriddenThisPointer());
  int a = 0;
  int b = 0;
  EXPECT_EQ(0, server.pushOverrideThisPointer(&a));
  EXPECT_EQ(0, server.pushOverrideThisPointer(&b));
  EXPECT_EQ(&b, server.getOverriddenThisPointer());
  EXPECT_EQ(0, server.popOverrideThisPointer());
  EXPECT_EQ(&a, server.getOverriddenThisPointer());
  EXPECT_EQ(0, server.popOverrideThisPointer());
  EXPECT_EQ(1, server.popOverrideThisPointer());
}

TEST(MinimalPluginServerTest, OverrideStackIsReadOnAnotherThreadWhilePushedAndPopped)
{
  ScratchHome home;
  TestServer server(ORVANE10, std::vector<std::string>());
  int contexts[2] = {0, 0};
  std::atomic<bool> done{false};
  std::atomic<int> strangeAnswers{0};
  // A plug-in thread asks for the override while the GUI thread pushes and pops.
  std::thread reader([&] {
    while (!done)
    {
      void* top = server.getOverriddenThisPointer();
      if (top && top != &contexts[0] && top != &contexts[1])
        ++strangeAnswers;
    }
  });
  for (int i = 0; i < 20000; ++i)
  {
    server.pushOverrideThisPointer(&contexts[i % 2]);
    server.popOverrideThisPointer();
  }
  done = true;
  reader.join();
  EXPECT_EQ(0, strangeAnswers);
  EXPECT_EQ(nullptr, server.getOverriddenThisPointer());
}

TEST(MinimalPluginServerTest, CoreServerAnswersEveryCallWithNull)
{
  ScratchHome home;
  TestServer server(ORVANE10, std::vector<std::string>());
  PluginClientData record("a.so");
  for (PIServerFunctions_t code : {PI_SERVERFUNC_ENGINE_THISPOINTER, PI_SERVERFUNC_ENGINE_GETAPPLICATION})
  {
    EXPECT_EQ(nullptr, server.respondToPlugin(&record, code, nullptr));
    EXPECT_EQ(nullptr, server.executeApiFunctor()->Call(&record, code, nullptr));
  }
}

TEST(MinimalPluginServerTest, LastServerBuiltPublishesTheFunctionMap)
{
  ScratchHome home;
  EXPECT_EQ(nullptr, XPI_GetFunctionMap());
  Functor__* firstMap = nullptr;
  {
    TestServer first(ORVANE10, std::vector<std::string>());
    firstMap = first.executeApiFunctor();
    EXPECT_EQ(firstMap, XPI_GetFunctionMap());
    {
      TestServer second(ORVANE10, std::vector<std::string>());
      EXPECT_EQ(second.executeApiFunctor(), XPI_GetFunctionMap());
      auto installed = std::make_shared<PIServer::PluginServerEngineFunc>(&second);
      second.setEngineFunctor(installed);
      EXPECT_EQ(installed.get(), XPI_GetFunctionMap());
      EXPECT_EQ(installed.get(), second.executeApiFunctor());
    }
    EXPECT_EQ(nullptr, XPI_GetFunctionMap());
  }
  EXPECT_EQ(nullptr, XPI_GetFunctionMap());
}

TEST(MinimalPluginServerTest, FunctionMapThatOutlivesItsServerAnswersNull)
{
  ScratchHome home;
  std::shared_ptr<PIServer::PluginServerEngineFunc> map;
  {
    TestServer server(ORVANE10, std::vector<std::string>());
    map = std::make_shared<PIServer::PluginServerEngineFunc>(&server);
    server.setEngineFunctor(map);
  }
  EXPECT_EQ(nullptr, map->target());
  EXPECT_EQ(nullptr, map->Call(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr));
}

TEST(MinimalPluginServerTest, StandardExceptionOfACallIsReportedAndAnswersNull)
{
  ScratchHome home;
  ThrowingServer server;
  server.throwIt = [](PluginClientData*) { throw std::runtime_error("bad request"); };
  PluginClientData record("a.so");
  record.metaData().name = "Tracker";
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, server.respondToPlugin(&record, PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr));
  EXPECT_EQ(nullptr, server.respondToPlugin(nullptr, static_cast<PIServerFunctions_t>(-3), nullptr));
  const std::string text = testing::internal::GetCapturedStderr();
  const std::string context = " Plug-in Developer: cross reference with PIBase/PIServerFunctions from Plug-in API";
  EXPECT_TRUE(std::regex_match(
    text, std::regex("\n< PISERVER STD EXC > The following exception was raised @ " + REPORT_TIME +
                     " during respondToPlugin\\(\\) with PIServerFunctions_t 16\\." + context + ":\n\t bad request\n"
                     "Tracker\n"
                     "\n< PISERVER STD EXC > The following exception was raised @ " + REPORT_TIME +
                     " during respondToPlugin\\(\\) with PIServerFunctions_t -3\\." + context + ":\n\t bad request\n")))
    << text;
}

TEST(MinimalPluginServerTest, StandardExceptionOfAPluginWithHandleIsReportedByTheHandle)
{
  ScratchHome home;
  ThrowingServer server;
  server.throwIt = [](PluginClientData*) { throw std::runtime_error("bad request"); };
  ScriptedHandle handle;
  PluginClientData record("a.so");
  record.setHandle(&handle);
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, server.respondToPlugin(&record, PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  ASSERT_EQ(1u, handle.reports.size());
  EXPECT_EQ(0u, handle.reports[0].find("during respondToPlugin() with PIServerFunctions_t 16."));
}

TEST(MinimalPluginServerTest, UnknownExceptionOfACallIsReported)
{
  ScratchHome home;
  ThrowingServer server;
  server.throwIt = [](PluginClientData*) { throw 5; };
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  server.setConsole(new RecordingConsole(entries));
  PluginClientData record("a.so");
  record.metaData().name = "Tracker";
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, server.respondToPlugin(&record, PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr));
  const std::string text = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_match(text, std::regex("\n< PISERVER UNKNOWN EXC > An unexpected exception was raised @ " +
                                                REPORT_TIME + " during respondToPlugin\\(\\) with PIServerFunctions_t 12\\..*"
                                                "from Plug-in API\\.\nTracker\n")))
    << text;
  EXPECT_TRUE(entries->empty());
}

TEST(MinimalPluginServerTest, ToolkitExceptionMarksItsPluginForUnload)
{
  ScratchHome home;
  ThrowingServer server;
  PluginClientData offender("b.so");
  offender.metaData().name = "Offender";
  server.throwIt = [&offender](PluginClientData*) { throw PluginFOXException(&offender); };
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  server.setConsole(new RecordingConsole(entries));
  PluginClientData caller("a.so");
  kelTest::NotifyCapture notifications;
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, server.respondToPlugin(&caller, PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr));
  EXPECT_EQ("\nERROR: Attempting to call FOX code from plug-in detected (Offender), closing plug-in.\n",
            testing::internal::GetCapturedStderr());
  // The exception itself leaves its trace on the notification streams.
  EXPECT_EQ("Invalid FOX version in plug-in, unloading data.", notifications.text());
  EXPECT_EQ((std::vector<ConsoleEntry>{
              {"error", "\nERROR: Attempting to call FOX code from plug-in detected (Offender), closing plug-in.\n"}}),
            *entries);
  EXPECT_TRUE(offender.isUnloading());
  EXPECT_FALSE(caller.isUnloading());
}

TEST(MinimalPluginServerTest, RecordsAreFoundByNormalisedFileNameAndByName)
{
  ScratchHome home;
  home.environment.set("HOME", "/home/tester");
  TestServer server(ORVANE10, std::vector<std::string>());
  PluginClientData simplified("/home/tester/plugins/a.so");
  simplified.metaData().name = "A";
  PluginClientData unsimplified("/home/tester/x/../plugins/b.so");
  unsimplified.metaData().name = "B";
  server.addPlugin(&simplified);
  server.addPlugin(&unsimplified);
  EXPECT_EQ(&simplified, server.getPluginByFilename("~/x/../plugins//./a.so"));
  EXPECT_EQ(nullptr, server.getPluginByFilename("~/x/../plugins/b.so"));
  EXPECT_EQ(&unsimplified, server.getPluginByPluginName("B"));
  EXPECT_EQ(nullptr, server.getPluginByPluginName("b"));
  ScriptedHandle handle;
  unsimplified.setHandle(&handle);
  EXPECT_EQ(&unsimplified, server.getPluginByHandle_(&handle));
  ScriptedHandle otherHandle;
  EXPECT_EQ(nullptr, server.getPluginByHandle_(&otherHandle));
  EXPECT_EQ(2u, server.getPluginVector().size());
}

TEST(MinimalPluginServerTest, ConsoleIsOwnedAndReplaced)
{
  ScratchHome home;
  bool firstDeleted = false;
  bool secondDeleted = false;
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  {
    TestServer server(ORVANE10, std::vector<std::string>());
    EXPECT_EQ(nullptr, server.getConsole());
    auto* first = new RecordingConsole(entries, &firstDeleted);
    server.setConsole(first);
    server.setConsole(first);
    EXPECT_FALSE(firstDeleted);
    server.setConsole(new RecordingConsole(entries, &secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
  }
  EXPECT_TRUE(secondDeleted);
}

TEST(MinimalPluginServerTest, ClearErrorsMarksTheRecordsFileSafe)
{
  ScratchHome home;
  TestServer server(ORVANE10, std::vector<std::string>());
  server.pluginLoadErrors_()->prepareForCriticalError("/p/a.so", PIServer::MinimalPluginServer::PluginLoadErrors::INITIALIZING);
  EXPECT_FALSE(server.pluginLoadErrors_()->isSafe("/p/a.so"));
  PluginClientData record("/p/a.so");
  server.clearErrors(&record);
  EXPECT_TRUE(server.pluginLoadErrors_()->isSafe("/p/a.so"));
  EXPECT_FALSE(PIServerTest::fileExists(home.file("faultyPlugins.orvane10.ini")));
}

}
