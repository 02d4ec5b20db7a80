#include "testing/FullFileSystem.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

namespace {

/// Whether the whole of `content` could be written to the new file `path` and closed.
bool writes(const std::string& path, const std::string& content)
{
  std::ofstream out(path, std::ios::binary);
  out << content;
  out.close();
  return bool(out);
}

TEST(FullFileSystemTest, AFilledFileSystemTakesTheFirstBytesOfAFileAndRefusesMore)
{
  const kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  EXPECT_TRUE(writes(disk.file("before.txt"), kelTest::FullFileSystem::tooLarge())) << "room before the fill";
  std::remove(disk.file("before.txt").c_str());
  disk.fill();
  EXPECT_TRUE(writes(disk.file("small.txt"), "a few bytes\n"));
  EXPECT_EQ("a few bytes\n", kelTest::readFile(disk.file("small.txt")));
  EXPECT_FALSE(writes(disk.file("large.txt"), kelTest::FullFileSystem::tooLarge()));
}

}
