/*
 * Checks that options registered through PluginArgumentHandler end up in the CommandLineProcessor
 * it was built over. The handler is given flags, parameters and vectors, and the processor's
 * option listing then shows them in its plug-in section. Refusals come back as a return value of
 * 1, with 0 for success.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "app/startup/CommandLineProcessor.h"
#include "app/startup/PluginArgumentHandler.h"
#include "testing/NotifyCapture.h"

using Orvane::Utils::CommandLineProcessor;

TEST(PluginArgumentHandlerTest, RegistersEachKindUnderPlugins)
{
  CommandLineProcessor processor;
  PluginArgumentHandler handler(&processor);
  PIApp::CommandLineRegistration& registration = handler;
  EXPECT_EQ(0, registration.registerFlag("MyPlugin:verbose", "Verbose output"));
  EXPECT_EQ(0, registration.registerParameter("MyPlugin:quality", "Quality level"));
  EXPECT_EQ(0, registration.registerVector("MyPlugin:layer", "Layers to show"));
  // A name can be taken only once, even by another kind: it is a flag already, so the parameter is
  // refused, and the listing below still shows the first description.
  EXPECT_EQ(1, registration.registerParameter("MyPlugin:verbose", "Again"));

  testing::internal::CaptureStderr();
  ASSERT_EQ(0, processor.processCommandLine(std::vector<std::string>{}));
  testing::internal::GetCapturedStderr();
  std::vector<std::string> listing;
  processor.allOptions(listing);
  const auto plugins = std::find(listing.begin(), listing.end(), "Plug-ins:");
  const auto miscellaneous = std::find(listing.begin(), listing.end(), "Miscellaneous:");
  ASSERT_NE(listing.end(), plugins);
  // Registered options follow the built-in ones, in name order.
  const std::vector<std::string> expected = {
    "--plugin arg\tSpecify a plug-in to load",
    "--pluginsIni arg\tSpecify configuration file for loading plug-ins",
    "--PluginName:param arg\tPasses the command line parameter \"param\" with value \"arg\" to the plug-in found "
    "with the specified name. e.g. \"orvane10 -MyPlugin:quality 5\"",
    "--MyPlugin:layer arg\tLayers to show",
    "--MyPlugin:quality arg\tQuality level",
    "--MyPlugin:verbose \tVerbose output",
    "",
  };
  // The range starts after the heading and stops before the next one, so the empty string is the
  // blank line between the two sections.
  EXPECT_EQ(expected, std::vector<std::string>(plugins + 1, miscellaneous));
}

TEST(PluginArgumentHandlerTest, MalformedNameIsRefusedWithTheProcessorsMessage)
{
  CommandLineProcessor processor;
  PluginArgumentHandler handler(&processor);
  kelTest::NotifyCapture capture;
  // The dash after the colon is enough for the refusal, which is reported as one error that quotes
  // the full name.
  EXPECT_EQ(1, handler.registerVector("MyPlugin:-layer", "Layers"));
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Parameter name \"MyPlugin:-layer\" was not registered because it includes a dash or whitespace.",
    capture.messages()[0].text);
}
