/*
 * Checks that saving FOX settings replaces the whole file on success and leaves the earlier file
 * untouched when the disk is full.
 */
#include "utils/files/FoxSettingsFile.h"

#include <fx.h>
#include <gtest/gtest.h>
#include "testing/FullFileSystem.h"
#include "testing/ScratchDirectory.h"

namespace
{

TEST(FoxSettingsFileTest, TheMarkedEntriesReplaceTheFile)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("registry", "[Old]\nkey=1\n\n");
  // Separate objects write and read, so the values checked at the end can only have come through
  // the file, including the quotes inside the string.
  FX::FXSettings settings;
  settings.writeStringEntry("Plugins", "one", "needs \"quotes\"");
  settings.writeIntEntry("Plugins", "two", 2);
  ASSERT_TRUE(UTILS::writeSettingsFile(settings, path));
  FX::FXSettings read;
  UTILS::readSettingsFile(read, path);
  EXPECT_STREQ("needs \"quotes\"", read.readStringEntry("Plugins", "one", ""));
  EXPECT_EQ(2, read.readIntEntry("Plugins", "two", 0));
  EXPECT_FALSE(read.existingEntry("Old", "key"));
}

TEST(FoxSettingsFileTest, AFullDiskKeepsTheFileWrittenBefore)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string old = "[Plugins]\nold=1\n\n";
  // The old file has to be written before fill() takes the remaining space; the 500 entries then
  // make a new text far longer than the old one.
  const std::string settingsFile = disk.write("PluginRegistry", old);
  FX::FXSettings settings;
  for (int i = 0; i < 500; ++i)
    settings.writeIntEntry("Plugins", ("plugin" + std::to_string(i)).c_str(), i);
  disk.fill();

  EXPECT_FALSE(UTILS::writeSettingsFile(settings, settingsFile));
  EXPECT_EQ(old, kelTest::readFile(settingsFile));
}

}
