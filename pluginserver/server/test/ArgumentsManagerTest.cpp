/*
 * Checks how command-line arguments are split into the server's own options and those of plug-ins.
 * The first test runs a table of argument lists, each through a fresh manager; the second follows
 * options addressed by library into one shared PluginArguments object.
 */
#include <gtest/gtest.h>
#include "pluginserver/server/ArgumentsManager.h"
#include "pluginserver/server/PluginArguments.h"

namespace
{

using PIServer::ArgumentsManager;
using Strings = std::vector<std::string>;

TEST(ArgumentsManagerTest, ServerOptionsAreReadWithAnyDashesAndCase)
{
  // "-plugin" takes the next argument whatever it is, so "-noplugins" after it becomes a plug-in
  // name and switches nothing off; as the last argument it is ignored. A repeated ini option keeps
  // the last value, while plug-ins add up.
  const struct
  {
    Strings arguments;
    bool noPlugins;
    const char* iniFile;
    Strings plugins;
  } cases[] = {
    {{}, false, "", {}},
    {{"file.asi", "noplugins"}, true, "", {}},
    {{"---NoPlugins"}, true, "", {}},
    {{"-plugin"}, false, "", {}},
    {{"-pluginsini", "a.ini", "--PLUGINSINI", "b.ini"}, false, "b.ini", {}},
    {{"-pluginsini"}, false, "", {}},
    {{"-PLUGIN", "x", "-plugin", "y"}, false, "", {"x", "y"}},
    {{"plugin", "-noplugins"}, false, "", {"-noplugins"}},
    {{"-", "--", "plugins", "-pluginx"}, false, "", {}},
    {{"-plugin", "x", "-plugin"}, false, "", {"x"}},
  };
  for (const auto& c : cases)
  {
    const ArgumentsManager manager(c.arguments);
    EXPECT_EQ(c.noPlugins, manager.noPlugins());
    EXPECT_EQ(c.iniFile, manager.pluginsIniFile());
    EXPECT_EQ(c.plugins, manager.commandLinePlugins());
  }
}

TEST(ArgumentsManagerTest, PluginsOfTheSameNameShareTheirOptions)
{
  ArgumentsManager manager({"-libB:q", "1", "-libA:q", "2"});
  PIServer::PluginArguments& first = manager.findOrCreate("Tracker", "libA");
  PIServer::PluginArguments& second = manager.findOrCreate("Tracker", "libB");
  EXPECT_EQ(&first, &second);
  // Plug-in names, unlike the server's options, are compared with case.
  EXPECT_NE(&first, &manager.findOrCreate("tracker", "libA"));
  first.registerParameter("q", "");
  first.reparseCommandLine();
  // The library prefixes are gone here, and the options for libB and libA both arrive, in
  // command-line order.
  EXPECT_EQ((Strings{"-q", "1", "-q", "2"}), first.compatibilityParams());
  EXPECT_EQ((Strings{"-libB:q", "1", "-libA:q", "2"}), first.commandLine());
}

}
