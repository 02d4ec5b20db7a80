#include "core/text/LockFile.h"

#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/FullFileSystem.h"
#include "testing/ScopedSystemTime.h"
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

/// The first line of a file, without its line feed.
std::string firstLineOf(const std::string& path)
{
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string thisMachine()
{
  return firstLineOf("/etc/machine-id");
}

std::string thisBoot()
{
  return firstLineOf("/proc/sys/kernel/random/boot_id");
}

/// When this process started, in clock ticks after the machine's start: the twentieth field after the program's name.
std::string thisStart()
{
  const std::string status = firstLineOf("/proc/self/stat");
  std::istringstream fields(status.substr(status.rfind(')') + 1));
  std::string field;
  for (int n = 0; n < 20; ++n)
    fields >> field;
  return field;
}

/// A lock file's lines: the owner's id, program and host, and then the machine, its start and the owner's start.
std::string ownerLines(const std::string& process, const std::string& program, const std::string& host,
  const std::string& machine, const std::string& boot, const std::string& start)
{
  return process + "\n" + program + "\n" + host + "\n" + machine + "\n" + boot + "\n" + start + "\n";
}

/// The lines of a lock file that this process made.
std::string thisOwner()
{
  return ownerLines(std::to_string(::getpid()), thisProgram(), thisHost(), thisMachine(), thisBoot(), thisStart());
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

/// Sets the file's times `seconds` from `now`, back where negative.
void dateBy(const std::string& path, double now, double seconds)
{
  const double at = now + seconds;
  const double whole = std::floor(at);
  const timeval then{static_cast<time_t>(whole), static_cast<suseconds_t>(std::lround((at - whole) * 1e6))};
  const timeval times[2] = {then, then};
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
    ASSERT_FALSE(thisStart().empty());
    EXPECT_EQ(thisOwner(), kelTest::readFile(lock.fileName()));
  }
  EXPECT_FALSE(fs::exists(path + ".lock"));
  EXPECT_EQ("settings\n", kelTest::readFile(path));
}

TEST(LockFileTest, ALockThatIsHeldIsNotTakenAndAStaleOneIsTakenOver)
{
  const std::string self = std::to_string(::getpid());
  const std::string program = thisProgram();
  const std::string host = thisHost();
  const std::string machine = thisMachine();
  const std::string boot = thisBoot();
  const std::string start = thisStart();
  const std::string ended = std::to_string(endedProcess());
  const struct
  {
    const char* what;
    std::string contents;  ///< of the lock file found; empty for one held by a lock of this test
    double dated;          ///< the lock file's time, in seconds from now
    bool taken;
  } cases[] = {
    {"held by a lock of this process", "", 0, false},
    {"written by this process", ownerLines(self, program, host, machine, boot, start), -60, false},
    {"written by this process without its start, as earlier", self + "\n" + program + "\n" + host + "\n", -60, false},
    {"written by this process as Qt's lock files", self + "\n" + program + "\n" + host + "\n" + machine + "\n" + boot +
     "\n", -60, false},
    {"of this process's id and program, started at another time",
     ownerLines(self, program, host, machine, boot, start + "1"), 0, true},
    {"of this process's id and program before the machine started again",
     ownerLines(self, program, host, machine, boot + "x", start), 0, true},
    {"left by a process that ended", ownerLines(ended, program, host, machine, boot, ""), 0, true},
    {"left by a process that ended, as earlier", ended + "\n" + program + "\n" + host + "\n", 0, true},
    {"of a process id that now runs another program", self + "\nanother-program\n" + host + "\n", 0, true},
    {"of another host, just made", self + "\nother\nanother-host\n", 0, false},
    {"of another host, just as old as the bound", self + "\nother\nanother-host\n", -30, false},
    {"of another host, just older than the bound", self + "\nother\nanother-host\n", -30.25, true},
    {"of another host, dated just as far ahead as the bound", self + "\nother\nanother-host\n", 30, false},
    {"of another host, a minute old", self + "\nother\nanother-host\n", -60, true},
    {"of another host, dated a minute ahead", self + "\nother\nanother-host\n", 60, true},
    {"of another machine of this host's name, just made", ownerLines(self, program, host, machine + "x", boot, start),
     0, false},
    {"of another machine of this host's name, a minute old",
     ownerLines(self, program, host, machine + "x", boot, start), -60, true},
    {"unreadable and new, as one being written", "12", 0, false},
    {"of an id too long for a process's, new", "9999999999\n" + program + "\n" + host + "\n", 0, false},
    {"unreadable and a minute old", "12", -60, true},
  };
  // The age of a lock file is read against a clock held still, so that a row on the bound stays on it.
  const double now = 1700000000.5;
  const kelTest::ScopedSystemTime clock(now);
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
    dateBy(path + ".lock", now, c.dated);
    const LockFile lock(path, 30);
    EXPECT_EQ(c.taken, lock.held()) << lock.error();
    EXPECT_EQ(!c.taken, lock.busy());
    if (c.taken)
      EXPECT_EQ(thisOwner(), kelTest::readFile(path + ".lock"));
    else
      EXPECT_EQ("another process holds its lock file " + path + ".lock", lock.error());
    EXPECT_FALSE(fs::exists(path + ".lock.rmlock")) << "the removal's lock is released";
  }
}

// A stale lock file is removed only under the lock of its removal: while another process removes it, the lock waits
// for that process's own lock; a removal's lock whose owner ended is itself stale.
TEST(LockFileTest, AStaleLockFileIsRemovedUnderTheLockOfItsRemoval)
{
  const std::string ended = std::to_string(endedProcess());
  const struct
  {
    const char* what;
    std::string removal;  ///< the lock file of the removal found
    bool taken;
  } cases[] = {
    {"held by a live process", std::to_string(::getpid()) + "\n" + thisProgram() + "\n" + thisHost() + "\n", false},
    {"left by a process that ended", ended + "\n" + thisProgram() + "\n" + thisHost() + "\n", true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("ORVANE.ini", "settings\n");
    scratch.write("ORVANE.ini.lock", ended + "\n" + thisProgram() + "\n" + thisHost() + "\n");
    scratch.write("ORVANE.ini.lock.rmlock", c.removal);
    const LockFile lock(path, 30);
    EXPECT_EQ(c.taken, lock.held()) << lock.error();
    EXPECT_EQ(c.taken, kelTest::readFile(path + ".lock") == thisOwner());
    EXPECT_EQ(!c.taken, fs::exists(path + ".lock.rmlock"));
  }
}

TEST(LockFileTest, ALockFileThatCannotBeMadeGivesTheSystemsReason)
{
  kelTest::ScratchDirectory scratch;
  const LockFile missing(scratch.file("missing/ORVANE.ini"), 0);
  EXPECT_FALSE(missing.held());
  EXPECT_FALSE(missing.busy()) << "no other process holds it";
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
