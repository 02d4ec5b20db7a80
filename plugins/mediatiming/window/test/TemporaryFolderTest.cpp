/*
 * Checks on disk how long a temporary folder lives: without keep() it goes with its object, with
 * keep() it stays until a later folder object finds its minutes used up.
 */
#include "plugins/mediatiming/window/TemporaryFolder.h"

#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "testing/ScopedSystemTime.h"
#include "testing/ScratchHome.h"

namespace
{

bool exists(const std::string& path)
{
  struct stat status;
  // lstat does not follow a symbolic link, so a dangling link would still count as existing.
  return ::lstat(path.c_str(), &status) == 0;
}

TEST(TemporaryFolderTest, AFolderNotKeptGoesWithItsContents)
{
  const kelTest::ScratchHome home;
  std::string path;
  {
    const Quorra::TemporaryFolder folder(60);
    path = folder.path();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(0u, path.rfind(home.path() + "/", 0));
    struct stat status;
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    EXPECT_EQ(0700u, status.st_mode & 0777);
    std::ofstream(path + "/unpacked.mp4") << "x";
  }
  EXPECT_FALSE(exists(path));
}

TEST(TemporaryFolderTest, AKeptFolderStaysForItsMinutesFromWhenItWasKeptAndTheCleanAfterDeletesIt)
{
  const kelTest::ScratchHome home;
  kelTest::ScopedSystemTime clock;
  std::string path;
  {
    Quorra::TemporaryFolder folder(60);
    path = folder.path();
    std::ofstream(path + "/unpacked.mp4") << "x";
    clock.advance(30 * 60);
    folder.keep();
  }
  // Kept at minute 30 for 60 minutes, the folder is exactly at its limit at minute 90 and has to
  // survive; one second more ends it.
  clock.advance(60 * 60);
  {
    const Quorra::TemporaryFolder later(60);
  }
  EXPECT_TRUE(exists(path + "/unpacked.mp4"));
  clock.advance(1);
  {
    const Quorra::TemporaryFolder later(60);
  }
  EXPECT_FALSE(exists(path));
}

}
