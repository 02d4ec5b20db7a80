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

namespace {

// A test chooses the file system's size and the room that fill() leaves: a new file of exactly that room is
// taken, one byte more is refused.
TEST(FullFileSystemTest, AFilledFileSystemOfAChosenSizeLeavesTheChosenRoom)
{
  const struct
  {
    size_t size;
    size_t room;
  } cases[] = {
    {256 * 1024, 64 * 1024},
    {2 * 1024 * 1024, 320 * 1024},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.size) + " bytes with room for " + std::to_string(c.room));
    const kelTest::FullFileSystem disk(c.size, c.room);
    if (!disk.mounted())
      GTEST_SKIP() << disk.reason();
    EXPECT_EQ(c.room, disk.room());
    EXPECT_TRUE(writes(disk.file("before.txt"), std::string(c.size - c.room, 'b'))) << "room before the fill";
    std::remove(disk.file("before.txt").c_str());
    disk.fill();
    EXPECT_TRUE(writes(disk.file("room.txt"), std::string(c.room, 'r')));
    EXPECT_EQ(c.room, kelTest::readFile(disk.file("room.txt")).size());
    std::remove(disk.file("room.txt").c_str());
    EXPECT_FALSE(writes(disk.file("more.txt"), std::string(c.room + 1, 'm')));
  }
}

}
