// The staged main program under an X display of the test's own: a plug-in chooses "Plug-in Manager..." in the
// Plug-ins menu, and the toolkit window "Plug-in Manager" shows, a window of the application kept above the
// program's window, listing the plug-in among those loaded by hand; closed, it opens again.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(PluginManagerMenuTest, ThePluginsMenuOpensThePluginManager)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/plugin-manager.txt";
  program.setEnvironment("ORVANE_PLUGIN_MANAGER_REPORT", report);
  auto& process = program.start({"--plugin", PLUGIN_MANAGER_REPORT_PLUGIN});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  for (const char* line : {"menu entry: Plug-in Manager...\n", "window: Plug-in Manager\n", "owner: none\n",
         "list item: PluginManagerReport\n"})
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "in\n" << shown;
  EXPECT_TRUE(program.close());
}

// Opened a second time after the user closed it, the manager shows again with the same list.
TEST(PluginManagerMenuTest, ThePluginManagerOpensAgainAfterItWasClosed)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/plugin-manager.txt";
  program.setEnvironment("ORVANE_PLUGIN_MANAGER_REPORT", report);
  program.setEnvironment("ORVANE_PLUGIN_MANAGER_TWICE", "1");
  auto& process = program.start({"--plugin", PLUGIN_MANAGER_REPORT_PLUGIN});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  for (const char* line :
    {"menu entry: Plug-in Manager...\n", "window: Plug-in Manager\n", "list item: PluginManagerReport\n"})
  {
    const size_t first = shown.find(line);
    ASSERT_NE(std::string::npos, first) << line << "in\n" << shown;
    EXPECT_NE(std::string::npos, shown.find(line, first + 1)) << line << "shown once only in\n" << shown;
  }
  EXPECT_TRUE(program.close());
}
