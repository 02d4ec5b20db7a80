#include <gtest/gtest.h>
#include "pluginserver/server/PluginArgumentsContainer.h"

namespace
{

TEST(PluginArgumentsContainerTest, OptionsAreKeptUnderTheirDisplayNames)
{
  PIServer::PluginArgumentsContainer container;
  EXPECT_EQ(0, container.registerParameter("quality", "first"));
  EXPECT_EQ(0, container.registerParameter("quality", "Image quality"));
  EXPECT_EQ(0, container.registerVector("layer", "Layers"));
  EXPECT_EQ(0, container.registerFlag("Verbose", "Verbose output"));
  EXPECT_EQ(0, container.registerFlag("-bad name", ""));
  EXPECT_EQ((std::map<std::string, std::string>{{"-bad name", ""},
                                                {"Verbose", "Verbose output"},
                                                {"layer <arg>", "Layers"},
                                                {"quality <arg>", "Image quality"}}),
            container.allParameters());
}

TEST(PluginArgumentsContainerTest, FlagsAreFoundInAnyLetterCase)
{
  PIServer::PluginArgumentsContainer container;
  container.registerFlag("Verbose", "");
  container.registerParameter("quality", "");
  EXPECT_TRUE(container.isFlagArgument("VERBOSE"));
  EXPECT_TRUE(container.isFlagArgument("verbose"));
  EXPECT_FALSE(container.isFlagArgument("quality"));
}

}
