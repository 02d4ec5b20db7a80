/*
 * Checks that writeRegistry() stores a toolkit registry in the file named by registryFileName()
 * and clears its modified mark, and that a failed write returns false, keeps the earlier file
 * whole and leaves the mark set. Both tests redirect HOME, since the file's path is built from it.
 */
#include "pluginserver/server/SettingsFile.h"

#include <filesystem>
#include <fx.h>
#include <gtest/gtest.h>
#include "testing/EnvironmentGuard.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace PIServer;

TEST(SettingsFileTest, TheRegistryIsWrittenInTheHomeFolder)
{
  kelTest::ScratchDirectory home;
  kelTest::EnvironmentGuard environment;
  environment.set("HOME", home.path());
  FX::FXRegistry registry("Orvane", "Vendor");
  registry.writeStringEntry("SETTINGS", "key", "value");
  ASSERT_TRUE(writeRegistry(registry));
  EXPECT_EQ(home.path() + "/.foxrc/Vendor/Orvane", registryFileName(registry));
  EXPECT_EQ("[SETTINGS]\nkey=value\n\n", kelTest::readFile(registryFileName(registry)));
  EXPECT_FALSE(registry.isModified());
}

TEST(SettingsFileTest, AFullDiskKeepsTheRegistryWrittenBefore)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  kelTest::EnvironmentGuard environment;
  environment.set("HOME", disk.path());
  const std::string old = "[Plugins]\nold=1\n\n";
  std::filesystem::create_directory(disk.file(".foxrc"));
  const std::string registryFile = disk.write(".foxrc/Orvane", old);
  FX::FXRegistry registry("Orvane", "");
  // Gives about 6.8 kB of entries against the 17 bytes of the old file.
  for (int i = 0; i < 500; ++i)
    registry.writeIntEntry("Plugins", ("plugin" + std::to_string(i)).c_str(), i);
  // Filled last, with the old file already in place, so the new write is what meets the full disk.
  disk.fill();

  kelTest::NotifyCapture notify;
  EXPECT_FALSE(writeRegistry(registry));
  EXPECT_EQ(old, kelTest::readFile(registryFile));
  EXPECT_EQ("Failed to write file " + registryFile, notify.text());
  EXPECT_TRUE(registry.isModified());
}

}
