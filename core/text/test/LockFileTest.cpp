#include "core/text/LockFile.h"

#include <climits>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/FullFileSystem.h"
#include "testing/ScratchDirectory.h"

namespace {

using kelCore::LockFile;
namespace fs = std::filesystem;

/// The file name of the program this test runs in, as a lock file names its owner.
std::string thisProgram()
{
  return fs::read_symlink("/proc/self/exe").filename().string();
}

std::string thisHost()
{
  char name[HOST_NAME_MAX + 1] = {};
  ::gethostname(name, sizeof(name) - 1);
  return name;
}

/// The process id of a child that has ended and been reaped: no process runs under it for a while.
pid_t endedProcess()
{
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

/// Sets the file's times a minute back.
void ageByAMinute(const std::string& path)
{
  const timeval aMinuteAgo{std::time(nullptr) - 60, 0};
  const timeval times[2] = {aMinuteAgo, aMinuteAgo};
  ASSERT_EQ(0, ::utimes(path.c_str(), times)) << path;
}

TEST(LockFileTest, TheLockFileNamesItsOwnerAndGoesWhenTheLockIsReleased)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "settings\n");
  {
    const LockFile lock(path, 0);
    ASSERT_TRUE(lock.held()) << lock.error();
    EXPECT_EQ(path + ".lock", lock.fileName());
    EXPECT_EQ(std::to_string(::getpid()) + "\n" + thisProgram() + "\n" + thisHost() + "\n",
      kelTest::readFile(lock.fileName()));
  }
  EXPECT_FALSE(fs::exists(path + ".lock"));
  EXPECT_EQ("settings\n", kelTest::readFile(path));
}

TEST(LockFileTest, ALockThatIsHeldIsNotTakenAndAStaleOneIsTakenOver)
{
  const std::string self = std::to_string(::getpid());
  const struct
  {
    const char* what;
    std::string contents;  ///< of the lock file found; empty for one held by a lock of this test
    bool aged;             ///< whether the lock file found is a minute old
    bool taken;
  } cases[] = {
    {"held by a lock of this process", "", false, false},
    {"written by this process's program", self + "\n" + thisProgram() + "\n" + thisHost() + "\n", true, false},
    {"written by this process on another host", self + "\nother\nanother-host\n", true, false},
    {"left by a process that ended", std::to_string(endedProcess()) + "\n" + thisProgram() + "\n" + thisHost() + "\n",
     false, true},
    {"of a process id that now runs another program", self + "\nanother-program\n" + thisHost() + "\n", false, true},
    {"unreadable and new, as one being written", "12", false, false},
    {"unreadable and a minute old", "12", true, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("ORVANE.ini", "settings\n");
    std::unique_ptr<LockFile> holder;
    if (c.contents.empty())
      holder = std::make_unique<LockFile>(path, 0);
    else
      scratch.write("ORVANE.ini.lock", c.contents);
    if (c.aged)
      ageByAMinute(path + ".lock");
    const LockFile lock(path, 30);
    EXPECT_EQ(c.taken, lock.held()) << lock.error();
    if (c.taken)
      EXPECT_EQ(std::to_string(::getpid()) + "\n" + thisProgram() + "\n" + thisHost() + "\n",
        kelTest::readFile(path + ".lock"));
    else
      EXPECT_EQ("another process holds its lock file " + path + ".lock", lock.error());
  }
}

TEST(LockFileTest, ALockFileThatCannotBeMadeGivesTheSystemsReason)
{
  kelTest::ScratchDirectory scratch;
  const LockFile missing(scratch.file("missing/ORVANE.ini"), 0);
  EXPECT_FALSE(missing.held());
  EXPECT_EQ("No such file or directory", missing.error());

  const kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("ORVANE.ini", "settings\n");
  disk.fillCompletely();
  const LockFile full(path, 0);
  EXPECT_FALSE(full.held());
  EXPECT_EQ("No space left on device", full.error());
  EXPECT_FALSE(fs::exists(path + ".lock")) << "a lock file that could not be written is removed";
}

}
