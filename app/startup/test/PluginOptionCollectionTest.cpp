/*
 * Checks that options declared by a real plug-in are known to the command line parser before it
 * parses. Each test first runs collectPluginOptions, which loads the plug-ins named in the
 * arguments and registers their options in a processor. The same arguments are then parsed with
 * that processor, or its registrations are looked at directly. The processor outlives the
 * temporary server, so the options must remain usable after the server is gone.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include "app/startup/CommandLineProcessor.h"
#include "app/startup/PluginArgumentHandler.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using Orvane::Utils::CommandLineProcessor;

namespace
{

/// The start-up's collection of the plug-ins' options: a temporary server over the arguments, the plug-ins asked through the handler, the server gone before the parse.
void collectPluginOptions(const std::vector<std::string>& arguments, CommandLineProcessor& processor)
{
  PIServer::MinimalPluginServer server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, arguments);
  server.setEngineFunctor(std::make_shared<PIServer::PluginServerEngineFunc>(&server));
  PluginArgumentHandler handler(&processor);
  server.preconfigureCommandLines(handler);
  server.restoreFaultyPlugin();
}

/// The input files of a parse of the arguments.
std::vector<std::string> inputFiles(CommandLineProcessor& processor, const std::vector<std::string>& arguments)
{
  // The parser's output on standard error is captured and dropped, to keep it out of the test's
  // own output.
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, processor.processCommandLine(arguments));
  testing::internal::GetCapturedStderr();
  return processor.inputFiles();
}

// The members are destroyed in reverse order, so environment_ goes before home_, while the
// directory that ORVANE_HOME names is still there.
class PluginOptionCollectionTest : public ::testing::Test
{
protected:
  void SetUp() override { environment_.set("ORVANE_HOME", home_.path()); }

  kelTest::ScratchDirectory home_;
  kelTest::EnvironmentGuard environment_;
  const std::vector<std::string> arguments_ = {"-plugin", GOOD_PLUGIN, "--GoodFixture:verbose", "scenario.asi"};
};

TEST_F(PluginOptionCollectionTest, CollectedPluginFlagTakesNoValue)
{
  CommandLineProcessor processor;
  collectPluginOptions(arguments_, processor);
  // "-plugin" takes the plug-in's path and the flag takes nothing, which leaves scenario.asi as
  // the one input file.
  EXPECT_EQ(std::vector<std::string>{"scenario.asi"}, inputFiles(processor, arguments_));

  // Without the collection the parser cannot know that the option is a flag.
  CommandLineProcessor uninformed;
  // Here "--GoodFixture:verbose" swallows scenario.asi as its value, so no input file remains.
  EXPECT_TRUE(inputFiles(uninformed, arguments_).empty());
}

TEST_F(PluginOptionCollectionTest, CollectedOptionsAreListedUnderPlugins)
{
  CommandLineProcessor processor;
  collectPluginOptions(arguments_, processor);
  inputFiles(processor, arguments_);
  std::vector<std::string> listing;
  processor.allOptions(listing);
  const auto plugins = std::find(listing.begin(), listing.end(), "Plug-ins:");
  const auto miscellaneous = std::find(listing.begin(), listing.end(), "Miscellaneous:");
  // Four lines are skipped, the heading and the three built-in entries. The check also keeps the
  // range below from running backwards, which would be undefined.
  ASSERT_LT(plugins + 4, miscellaneous);
  // After the plug-in server's own three entries.
  EXPECT_EQ((std::vector<std::string>{"--GoodFixture:layer arg\tLayers to show",
                                      "--GoodFixture:quality arg\tImage quality",
                                      "--GoodFixture:verbose \tVerbose output", ""}),
            std::vector<std::string>(plugins + 4, miscellaneous));
}

TEST_F(PluginOptionCollectionTest, NoPluginsCollectsNothing)
{
  std::vector<std::string> arguments = arguments_;
  // The switch comes last, after "-plugin" and its path, and still keeps that plug-in's options
  // from being registered.
  arguments.push_back("--noplugins");
  CommandLineProcessor processor;
  collectPluginOptions(arguments, processor);
  EXPECT_FALSE(processor.isArgumentRegistered("GoodFixture:verbose"));
}

}
