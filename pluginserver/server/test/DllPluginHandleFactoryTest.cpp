#include <gtest/gtest.h>
#include "pluginserver/server/DllPluginHandleFactory.h"

namespace
{

TEST(DllPluginHandleFactoryTest, OpeningTheSameLibraryTwiceGivesTheSameHandle)
{
  PIServer::DllPluginHandleFactory factory;
  PIServer::PluginHandle* first = factory.dlOpen(GOOD_PLUGIN);
  ASSERT_NE(nullptr, first);
  factory.dlClose(first, true);
  EXPECT_EQ(first, factory.dlOpen(GOOD_PLUGIN));
  auto* handle = static_cast<PIServer::DllPluginHandle*>(first);
  EXPECT_NE(nullptr, handle->rawHandle());
  EXPECT_TRUE(handle->hasMinimumRequiredSymbols());
  EXPECT_EQ(12900, handle->actualApiVersion());
  EXPECT_EQ(12700, handle->XPI_MinimumVersion());
  EXPECT_FALSE(handle->isBadVersion(nullptr));
}

TEST(DllPluginHandleFactoryTest, FilesThatAreNoLibraryGiveNoHandle)
{
  PIServer::DllPluginHandleFactory factory;
  EXPECT_EQ(nullptr, factory.dlOpen(NOT_A_LIBRARY));
  EXPECT_EQ(nullptr, factory.dlOpen("/no/such/plugin.so"));
}

TEST(DllPluginHandleFactoryTest, PlainLibraryOpensButIsUnusable)
{
  PIServer::DllPluginHandleFactory factory;
  PIServer::PluginHandle* handle = factory.dlOpen(PLAIN_LIBRARY);
  ASSERT_NE(nullptr, handle);
  EXPECT_FALSE(handle->hasMinimumRequiredSymbols());
  EXPECT_TRUE(handle->isBadVersion(nullptr));
}

TEST(DllPluginHandleFactoryTest, NamesSharedLibraryFiles)
{
  PIServer::DllPluginHandleFactory factory;
  EXPECT_EQ("*.so", factory.rawFileExtensions());
  EXPECT_EQ("Plug-in Executable (*.so)", factory.extensionsWithDescriptions());
}

}
