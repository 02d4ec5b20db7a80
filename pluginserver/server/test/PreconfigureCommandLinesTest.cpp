/*
 * Checks how a server built from a list of command line words collects the command line options of
 * plug-ins without a full start. The plug-ins to ask come from a registry file in a scratch home,
 * from "-plugin" words, or from both, and preconfigureCommandLines passes their options to the
 * registration object it is given. Some tests open real fixture libraries, others put a scripted
 * handle behind the server's handle factory to choose the answers or to throw. Registry files and
 * factories have to be in place before the collection starts.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include "pluginserver/server/CommandLinePrinter.h"
#include "pluginserver/server/PluginArgumentsContainer.h"
#include "pluginserver/server/PrefixPluginNameProxy.h"
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace
{

using PIServerTest::RecordingRegistration;
using PIServerTest::ScratchHome;
using PIServerTest::ScriptedFactory;
using PIServerTest::ScriptedHandle;
using PIServerTest::TestServer;
using Strings = std::vector<std::string>;
using PIServerTest::ORVANE10;

/// The good fixture's options as the program's parser receives them.
const Strings GOOD_OPTIONS = {"parameter GoodFixture:quality", "flag GoodFixture:verbose", "vector GoodFixture:layer"};

/// A scratch installation whose plug-in directory holds the good fixture, registered or not.
class PreconfigureCommandLinesTest : public ::testing::Test
{
protected:
  // A fatal failure here keeps the test body from running, so no test goes on without the link.
  void SetUp() override
  {
    ASSERT_EQ(0, symlink(GOOD_PLUGIN, home_.file("plugins/good.so").c_str()));
  }

  // Writes a registry with one entry; status 1 gives "good.so=1". The bare name stands for the
  // link in the plug-in directory.
  void registerGood(int status, const std::string& file = "plugins.orvane10.ini")
  {
    home_.directory.write(file, "[Reg_Plugins]\ngood.so=" + std::to_string(status) + "\n\n");
  }

  ScratchHome home_;
};

TEST_F(PreconfigureCommandLinesTest, RegisteredPluginRegistersItsPrefixedOptions)
{
  registerGood(1);
  TestServer server(ORVANE10, Strings());
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  EXPECT_EQ(GOOD_OPTIONS, registration.options);
  // The open went through the crash record and left it empty.
  EXPECT_FALSE(PIServerTest::fileExists(home_.file("faultyPlugins.orvane10.ini")));
}

TEST_F(PreconfigureCommandLinesTest, OnlyPluginsRegisteredForLoadingAreAsked)
{
  // Status 1 is left out because it is the one that loads. The status goes into the failure text,
  // as the four rounds share one expectation.
  for (int status : {0, 2, 3, 4})
  {
    registerGood(status);
    TestServer server(ORVANE10, Strings());
    RecordingRegistration registration;
    server.preconfigureCommandLines(registration);
    EXPECT_TRUE(registration.options.empty()) << status;
  }
}

TEST_F(PreconfigureCommandLinesTest, PluginRegisteredAndNamedOnTheCommandLineIsAskedTwice)
{
  registerGood(1);
  // Dropping "./" and "x/.." leaves plugins/good.so, the very link the registry entry stands for.
  // This test makes no directory x.
  TestServer server(ORVANE10, Strings{"-plugin", home_.file("plugins/./x/../good.so")});
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  Strings twice = GOOD_OPTIONS;
  twice.insert(twice.end(), GOOD_OPTIONS.begin(), GOOD_OPTIONS.end());
  EXPECT_EQ(twice, registration.options);
  // The first three names are new and answered with 0. The second round offers the same names and
  // gets 1 for each, so repeats are turned down by the registration and not held back by the
  // server.
  EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1}), registration.results);
}

TEST_F(PreconfigureCommandLinesTest, RegistryNamedOnTheCommandLineIsUsed)
{
  // The default registry is not written here, so the options can come from other.ini alone.
  registerGood(1, "other.ini");
  TestServer server(ORVANE10, Strings{"--pluginsini", home_.file("other.ini")});
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  EXPECT_EQ(GOOD_OPTIONS, registration.options);
  EXPECT_EQ(home_.file("other.ini"), server.settings_()->filename());
}

TEST_F(PreconfigureCommandLinesTest, NoPluginsOpensNothingAndKeepsTheRegistry)
{
  // Both registries list the plug-in, so an empty result shows that neither was followed.
  registerGood(1, "other.ini");
  registerGood(1);
  // The word "noplugins" works without a dash and overrules the words on both sides of it: the
  // registry named before it and the plug-in named after it.
  TestServer server(ORVANE10, Strings{"-pluginsini", home_.file("other.ini"), "noplugins", "-plugin", GOOD_PLUGIN});
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  EXPECT_TRUE(registration.options.empty());
  EXPECT_EQ(home_.file("plugins.orvane10.ini"), server.settings_()->filename());
}

TEST_F(PreconfigureCommandLinesTest, FilesThatAreRefusedAreSkipped)
{
  // The good plug-in comes last, so its options appear only if none of the four refusals before it
  // ends the loop.
  TestServer server(ORVANE10, Strings{"-plugin", NOT_A_LIBRARY, "-plugin", NEWER_API_PLUGIN, "-plugin", PLAIN_LIBRARY,
                                      "-plugin", "/no/such.so", "-plugin", GOOD_PLUGIN});
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  EXPECT_EQ(GOOD_OPTIONS, registration.options);
}

TEST_F(PreconfigureCommandLinesTest, CollectedOptionsAreListedInTheHelp)
{
  TestServer server(ORVANE10, Strings{"-plugin", GOOD_PLUGIN});
  PIServer::PluginArgumentsContainer container;
  server.preconfigureCommandLines(container);
  std::ostringstream help;
  PIServer::CommandLinePrinter(help).print(container);
  // The help is ordered by name, not by registration: quality, verbose, layer went in, and layer,
  // quality, verbose come out. A flag takes no value and so has no <arg>.
  EXPECT_EQ(" -GoodFixture:layer <arg>\n        Layers to show\n"
            " -GoodFixture:quality <arg>\n        Image quality\n"
            " -GoodFixture:verbose\n        Verbose output\n",
            help.str());
}

TEST_F(PreconfigureCommandLinesTest, PluginWithoutNameRegistersBehindAnEmptyPrefix)
{
  // The handle is declared before the server so that it outlives it. It sets no name, which leaves
  // the prefix empty but keeps the colon: "v" becomes ":v".
  ScriptedHandle handle;
  handle.dispatch = [](PIClientFunctions_t code, PIFunctionParams_t& params) {
    if (code == PI_CLIENTFUNC_REGISTERCMDLINE)
      static_cast<PIApp::CommandLineRegistration*>(params.ptrMap.at(PI_PARAMNAME_ARGSREGISTER))->registerFlag("v", "");
  };
  TestServer server(ORVANE10, Strings{"-plugin", "/p/nameless.so"});
  // The pointer is kept because the counts are read after the collection, while the server still
  // holds the factory.
  auto* factory = new ScriptedFactory(&handle);
  server.setHandleFactory(factory);
  RecordingRegistration registration;
  server.preconfigureCommandLines(registration);
  EXPECT_EQ(Strings{"flag :v"}, registration.options);
  EXPECT_EQ(Strings{"/p/nameless.so"}, factory->opened);
  // The plug-in is cleaned up and closed after the question.
  EXPECT_EQ(1, handle.cleanUps);
  EXPECT_EQ(1, factory->closes);
}

TEST_F(PreconfigureCommandLinesTest, ExceptionsOfAPluginAreReportedAndTheCollectionGoesOn)
{
  const struct
  {
    PIClientFunctions_t failingCode;
    const char* context;
    bool registered;
  } cases[] = {
    {PI_CLIENTFUNC_NAME, "while retrieving metadata", false},
    {PI_CLIENTFUNC_REGISTERCMDLINE, "during command line registration", false},
  };
  for (const auto& c : cases)
  {
    // The scripted factory serves both paths with this one handle, so the real good library is not
    // opened and the exception is thrown for both. Two clean-ups therefore mean that the second
    // path was reached and that a throwing plug-in is still cleaned up.
    ScriptedHandle handle;
    handle.dispatch = [&c](PIClientFunctions_t code, PIFunctionParams_t&) {
      if (code == c.failingCode)
        throw std::runtime_error("plug-in failed");
    };
    TestServer server(ORVANE10, Strings{"-plugin", "/p/failing.so", "-plugin", GOOD_PLUGIN});
    server.setHandleFactory(new ScriptedFactory(&handle));
    RecordingRegistration registration;
    testing::internal::CaptureStderr();
    server.preconfigureCommandLines(registration);
    const std::string text = testing::internal::GetCapturedStderr();
    // Only the end of the report is compared, for instance " while retrieving metadata:" followed
    // by the exception's text on an indented line.
    EXPECT_NE(std::string::npos, text.find(std::string(" ") + c.context + ":\n\t plug-in failed\n")) << text;
    EXPECT_EQ(2, handle.cleanUps) << c.context;
  }
}

TEST_F(PreconfigureCommandLinesTest, ConfigureCommandLineAnswersTheDispatchResult)
{
  ScriptedHandle handle;
  handle.dispatchResult = 3;
  TestServer server(ORVANE10, Strings());
  RecordingRegistration registration;
  // The value 3 has to come back unchanged. The single recorded code shows that this step does not
  // ask for the plug-in's name itself.
  EXPECT_EQ(3, server.configureCommandLine_(&handle, registration));
  EXPECT_EQ(std::vector<PIClientFunctions_t>{PI_CLIENTFUNC_REGISTERCMDLINE}, handle.codes);
}

TEST(PrefixPluginNameProxyTest, NamesGetThePrefixAndTheTargetsAnswer)
{
  RecordingRegistration target;
  // The proxy puts "P:" before the name as it stands, so "-v" turns into "P:-v" with its dash. It
  // does not look for repeats: the second "w" still reaches the target, whose answer 1 is handed
  // back.
  PIServer::PrefixPluginNameProxy proxy("P", target);
  EXPECT_EQ(0, proxy.registerParameter("q", "d"));
  EXPECT_EQ(0, proxy.registerFlag("-v", "d"));
  EXPECT_EQ(0, proxy.registerVector("w", "d"));
  EXPECT_EQ(1, proxy.registerVector("w", "d"));
  EXPECT_EQ((Strings{"parameter P:q", "flag P:-v", "vector P:w", "vector P:w"}), target.options);
}

}
