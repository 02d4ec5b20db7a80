#include "core/text/RegularFile.h"

#include <string>

#include <gtest/gtest.h>

#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

namespace {

using kelCore::readRegularFile;

TEST(RegularFileTest, ReadsARegularFileWholeUpToItsBound)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("icon.png", "12345");
  std::string bytes;
  std::string error;
  EXPECT_TRUE(readRegularFile(path, 5, bytes, error)) << error;
  EXPECT_EQ("12345", bytes);
  EXPECT_FALSE(readRegularFile(path, 4, bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Larger than 4 bytes", error);
}

TEST(RegularFileTest, WhatIsNoRegularFileIsRefusedAtOnce)
{
  kelTest::ScratchDirectory scratch;
  const kelTest::HeldFifo fifo(scratch.file("fifo.png"));
  const struct
  {
    std::string path;
    std::string error;
    std::string refusal;
  } cases[] = {
    {scratch.file("fifo.png"), "Not a regular file", scratch.file("fifo.png") + " is not a regular file."},
    {"/dev/zero", "Not a regular file", "/dev/zero is not a regular file."},
    {scratch.path(), "Not a regular file", scratch.path() + " is not a regular file."},
    {scratch.file("missing.png"), "No such file or directory",
      "Cannot read file " + scratch.file("missing.png") + ": No such file or directory."},
  };
  for (const auto& c : cases)
  {
    std::string bytes = "before";
    std::string error;
    EXPECT_FALSE(readRegularFile(c.path, 1 << 20, bytes, error)) << c.path;
    EXPECT_EQ(c.error, error) << c.path;
    EXPECT_EQ("", bytes) << c.path;
    int blocks = 0;
    EXPECT_FALSE(readRegularFile(c.path, [&](const char*, std::size_t) { return ++blocks < 16; }, error)) << c.path;
    EXPECT_EQ(0, blocks) << c.path;
    const kelCore::RegularFileStream stream(c.path);
    EXPECT_FALSE(stream.is_open()) << c.path;
    EXPECT_TRUE(stream.fail()) << c.path;
    EXPECT_EQ(c.error, stream.error()) << c.path;
    EXPECT_EQ(c.refusal, kelCore::cannotRead(c.path, stream.error())) << c.path;
  }
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST(RegularFileTest, AStreamReadsARegularFileLineByLine)
{
  kelTest::ScratchDirectory scratch;
  kelCore::RegularFileStream stream(scratch.write("scenario.asi", "Version 1\nPlatformID 7\n"));
  ASSERT_TRUE(stream.is_open()) << stream.error();
  EXPECT_EQ("", stream.error());
  std::string first, second, third;
  EXPECT_TRUE(std::getline(stream, first) && std::getline(stream, second));
  EXPECT_EQ("Version 1", first);
  EXPECT_EQ("PlatformID 7", second);
  EXPECT_FALSE(std::getline(stream, third));
  EXPECT_TRUE(stream.eof());
}

TEST(RegularFileTest, BlocksAreHandedOnUntilTheTakerStops)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("settings.ini", std::string(200000, 'a'));
  std::size_t read = 0;
  int blocks = 0;
  std::string error;
  EXPECT_TRUE(readRegularFile(path, [&](const char*, std::size_t count) {
    read += count;
    return ++blocks < 2;
  }, error)) << error;
  EXPECT_EQ(2, blocks);
  EXPECT_LT(read, 200000u);
  blocks = 0;
  read = 0;
  EXPECT_TRUE(readRegularFile(path, [&](const char*, std::size_t count) {
    read += count;
    return ++blocks != 0;
  }, error)) << error;
  EXPECT_EQ(200000u, read);
}

}
