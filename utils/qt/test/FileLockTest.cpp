/*
 * Tests a lock on a file path against real competing processes instead of simulated ones. For this
 * a test starts its own executable again with two environment variables set; that run executes a
 * single disabled test, which takes the lock, prints "locked" and then either waits for its input
 * to close or exits abruptly. The parent has to see that word before it tries the lock itself,
 * since otherwise either process could win. What lock() reports is read through NotifyCapture,
 * what removeLock() prints through captured standard error. The tests of a full disk and of closed
 * folders skip what the machine cannot provide.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sys/stat.h>
#include "testing/FullFileSystem.h"
#include "testing/QtTestApplication.h"
#include "testing/NotifyCapture.h"
#include "testing/SkippedModeRows.h"
#include "utils/qt/FileLock.h"

using UTILS::FileLock;

namespace
{

/// The variables that turn a run of this test program into the child that holds a lock.
const char CHILD_PATH_VARIABLE[] = "KELUTILSQT_FILELOCK_CHILD_PATH";
const char CHILD_MODE_VARIABLE[] = "KELUTILSQT_FILELOCK_CHILD_MODE";
const char HOLD_MODE[] = "hold";
const char ABANDON_MODE[] = "abandon";

/// Another process of this test program that takes the lock of a path with the suffix ".lock" and prints
/// "locked". In the hold mode it keeps the lock until its standard input closes; in the abandon mode it
/// ends at once without releasing, as a crashed program would.
class LockingChild
{
public:
  // The two variables are added to a copy of the parent's environment and are how the child learns
  // its path and mode. Standard error is forwarded so that a failure in the child shows in the
  // parent's output, while standard output stays a pipe for waitUntilLocked() to read.
  LockingChild(const QString& path, const char* mode)
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(CHILD_PATH_VARIABLE, path);
    environment.insert(CHILD_MODE_VARIABLE, mode);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // On Linux this link names the running executable, so the child is the same build whatever the
    // working directory. The filter alone would select the disabled test without running it; the
    // first flag makes it run.
    process_.start(QFile::symLinkTarget("/proc/self/exe"),
      {"--gtest_also_run_disabled_tests", "--gtest_filter=FileLockChildProcess.DISABLED_TakesTheLockItIsGiven"});
  }

  // Closing the pipe ends the input loop of a holding child, which then leaves its test normally
  // and releases the lock. Only a child still running after ten seconds is killed.
  ~LockingChild()
  {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000))
      process_.kill();
  }

  /// Waits until the child holds the lock; false when it did not get there.
  bool waitUntilLocked()
  {
    while (process_.waitForReadyRead(10000))
    {
      // The output can arrive in pieces and also carries the test framework's own lines, so it is
      // collected and searched instead of compared. The ten seconds count for each wait, not for
      // the whole loop.
      output_ += process_.readAll();
      if (output_.contains("locked\n"))
        return true;
    }
    return false;
  }

  /// Waits until the child has ended.
  bool waitUntilFinished()
  {
    // A holding child reads its input until the end, so without this the wait could only time out.
    process_.closeWriteChannel();
    return process_.waitForFinished(10000);
  }

private:
  QProcess process_;
  QByteArray output_;
};

/// The text written to standard error while the function runs.
template <class Function>
std::string standardError(Function function)
{
  // The capture covers the whole process and cannot be nested, so the function must not call
  // standardError() itself. Failed expectations inside it are printed to standard output and do
  // not mix into the returned text.
  testing::internal::CaptureStderr();
  function();
  return testing::internal::GetCapturedStderr();
}

}

// Not a test of its own: the body of the child process of the tests below, which starts it by name.
// Disabled, so that no ordinary run counts it.
TEST(FileLockChildProcess, DISABLED_TakesTheLockItIsGiven)
{
  const char* path = std::getenv(CHILD_PATH_VARIABLE);
  const char* mode = std::getenv(CHILD_MODE_VARIABLE);
  ASSERT_TRUE(path && mode) << "runs only as the child process of the file lock tests";
  FileLock lock(".lock");
  // The time-out is zero because the tests hand over a path nobody has locked. If this fails, the
  // test returns before printing, and waitUntilLocked() gives false in the parent.
  ASSERT_EQ(lock.lock(QString::fromUtf8(path), 0), 0);
  // The flush matters: output to a pipe is buffered, and the child would block on its input with
  // the word still unsent.
  std::cout << "locked" << std::endl;
  // _Exit() runs no destructors, so the lock object never releases and its file stays on disk.
  if (std::string(mode) == ABANDON_MODE)
    std::_Exit(0);
  std::string ignored;
  while (std::getline(std::cin, ignored))
    ;
}

class FileLockTest : public testing::Test
{
protected:
  QString path(const QString& name) const { return directory_.filePath(name); }

  // Made anew for each test and deleted with it, so a lock file left behind in one test cannot
  // disturb the next.
  QTemporaryDir directory_;
};

TEST_F(FileLockTest, HoldsTheLockFileOfThePathAndSuffixUntilUnlocked)
{
  FileLock lock(".lock");
  // unlock() gives 0 when it released a lock and 1 when there was none to release, hence 1 both
  // before locking and on the second call at the end.
  EXPECT_EQ(lock.unlock(), 1);
  ASSERT_EQ(lock.lock(path("settings.ini"), 100), 0);
  EXPECT_TRUE(QFile::exists(path("settings.ini.lock")));
  EXPECT_EQ(lock.unlock(), 0);
  EXPECT_FALSE(QFile::exists(path("settings.ini.lock")));
  EXPECT_EQ(lock.unlock(), 1);
}

TEST_F(FileLockTest, AnEmptyPathFailsAndKeepsTheHeldLock)
{
  FileLock lock(".shutdown.lock");
  ASSERT_EQ(lock.lock(path("settings.ini"), 0), 0);
  // An empty path is refused before the held lock is given up, unlike a real path that turns out
  // to be busy, which costs the former lock.
  EXPECT_EQ(lock.lock("", 0), 1);
  EXPECT_TRUE(QFile::exists(path("settings.ini.shutdown.lock")));
}

TEST_F(FileLockTest, DestructionReleasesTheLock)
{
  {
    FileLock lock(".lock");
    ASSERT_EQ(lock.lock(path("settings.ini"), 0), 0);
  }
  EXPECT_FALSE(QFile::exists(path("settings.ini.lock")));
}

TEST_F(FileLockTest, ASecondLockReleasesTheFirstEvenWhenItFails)
{
  // The other process holds "busy", so that the third lock() below fails while "second" is held.
  LockingChild child(path("busy"), HOLD_MODE);
  ASSERT_TRUE(child.waitUntilLocked());
  FileLock lock(".lock");
  ASSERT_EQ(lock.lock(path("first"), 0), 0);
  ASSERT_EQ(lock.lock(path("second"), 0), 0);
  EXPECT_FALSE(QFile::exists(path("first.lock")));
  EXPECT_TRUE(QFile::exists(path("second.lock")));

  kelTest::NotifyCapture capture;
  EXPECT_EQ(lock.lock(path("busy"), 0), 1);
  EXPECT_FALSE(QFile::exists(path("second.lock")));
  // With 1 here nothing is held any more: "second" was released before "busy" was tried, and the
  // failure did not bring it back.
  EXPECT_EQ(lock.unlock(), 1);
}

TEST_F(FileLockTest, ALiveOwnerKeepsItsLockPastTheTimeOut)
{
  LockingChild child(path("settings.ini"), HOLD_MODE);
  ASSERT_TRUE(child.waitUntilLocked());
  const std::string name = path("settings.ini.lock").toStdString();

  kelTest::NotifyCapture capture;
  FileLock lock(".lock");
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_EQ(lock.lock(path("settings.ini"), 300), 1);
  // The bound lies 50 ms below the time-out of 300, which tolerates a coarse timer but still fails
  // if lock() gives up without waiting.
  EXPECT_GE(elapsed.elapsed(), 250);
  // First the warning as the wait begins, then the error when it has run out. The size is asserted
  // because the lines below index into the list.
  ASSERT_EQ(capture.messages().size(), 2u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "Waiting on locking file " + name + " ...");
  EXPECT_EQ(capture.messages()[1].severity, kelNotify::NOTIFY_ERROR);
  EXPECT_EQ(capture.messages()[1].text, "Unable to acquire file lock " + name + ": another process holds it.");
  EXPECT_EQ(lock.unlock(), 1);
  // The owner's lock file is left alone.
  EXPECT_TRUE(QFile::exists(path("settings.ini.lock")));

  // The lock is free once the owner has released it.
  ASSERT_TRUE(child.waitUntilFinished());
  // Time-out zero is enough, as the child is known to have ended. The same object can lock again
  // after its failed attempt.
  EXPECT_EQ(lock.lock(path("settings.ini"), 0), 0);
}

TEST_F(FileLockTest, ATimeOutOfZeroMakesBothAttemptsImmediate)
{
  LockingChild child(path("settings.ini"), HOLD_MODE);
  ASSERT_TRUE(child.waitUntilLocked());
  kelTest::NotifyCapture capture;
  FileLock lock(".lock");
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_EQ(lock.lock(path("settings.ini"), 0), 1);
  // The helper only keeps the printed text out of the test output here; its result is dropped.
  // Both attempts together must stay under the one second checked below.
  standardError([this] { EXPECT_EQ(FileLock::removeLock(path("settings.ini.lock"), 0), 1); });
  EXPECT_LT(elapsed.elapsed(), 1000);
}

TEST_F(FileLockTest, TakesOverTheLockOfAnOwnerThatDiedAtTheFirstTry)
{
  {
    // The child has to be gone before the lock is tried, since a live owner would keep it.
    LockingChild child(path("settings.ini"), ABANDON_MODE);
    ASSERT_TRUE(child.waitUntilLocked());
    ASSERT_TRUE(child.waitUntilFinished());
  }
  // Makes sure that the file outlived its owner; without it, the test could pass by simply locking
  // a free path.
  ASSERT_TRUE(QFile::exists(path("settings.ini.lock")));
  kelTest::NotifyCapture capture;
  FileLock lock(".lock");
  EXPECT_EQ(lock.lock(path("settings.ini"), 0), 0);
  // Silence shows that no wait took place, which would have left a "Waiting" warning.
  EXPECT_TRUE(capture.messages().empty());
}

TEST_F(FileLockTest, RemoveLockWithoutALockFileTakesAndReleasesTheLock)
{
  kelTest::NotifyCapture capture;
  EXPECT_EQ(standardError([this] { EXPECT_EQ(FileLock::removeLock(path("settings.ini.lock"), 0), 0); }), "");
  EXPECT_FALSE(QFile::exists(path("settings.ini.lock")));
  EXPECT_TRUE(capture.messages().empty());
}

TEST_F(FileLockTest, RemoveLockRemovesALockFileWhoseContentsCannotBeRead)
{
  // Opening for writing and closing at once leaves an empty file, which names no owner.
  QFile damaged(path("settings.ini.lock"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.close();
  kelTest::NotifyCapture capture;
  EXPECT_EQ(FileLock::removeLock(path("settings.ini.lock"), 0), 0);
  EXPECT_FALSE(QFile::exists(path("settings.ini.lock")));
  // This warning goes through the notify system, whereas the waiting and failure lines of
  // removeLock() go to standard error.
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "Removed invalid lock file " + path("settings.ini.lock").toStdString());
}

TEST_F(FileLockTest, RemoveLockWaitsForALiveOwnerAndLeavesItsLock)
{
  LockingChild child(path("settings.ini"), HOLD_MODE);
  ASSERT_TRUE(child.waitUntilLocked());
  const std::string name = path("settings.ini.lock").toStdString();
  kelTest::NotifyCapture capture;
  EXPECT_EQ(standardError([this] { EXPECT_EQ(FileLock::removeLock(path("settings.ini.lock"), 200), 1); }),
    "Waiting on lock file " + name + " ...\nUnable to acquire settings file lock " + name +
    ": another process holds it.\n");
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_TRUE(QFile::exists(path("settings.ini.lock")));
}

TEST_F(FileLockTest, ALockFileOnAFullDiskIsNamedWithTheSystemsReason)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string name = disk.file("ORVANE.ini.shutdown.lock");
  // The disk is filled before either call, so that making the lock file is what fails.
  disk.fillCompletely();
  kelTest::NotifyCapture capture;
  std::string why;
  FileLock lock(".shutdown.lock");
  EXPECT_EQ(1, lock.lock(QString::fromStdString(disk.file("ORVANE.ini")), 1000));
  const std::string standardErrorText = standardError([&] {
    EXPECT_EQ(1, FileLock::removeLock(QString::fromStdString(name), 1000, &why));
  });
  EXPECT_EQ("it cannot be made: No space left on device", why);
  // A single message means that the failure came at once: a wait would have put a warning before
  // the error.
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ("Unable to acquire file lock " + name + ": " + why + ".", capture.messages()[0].text);
  EXPECT_EQ("Unable to acquire settings file lock " + name + ": " + why + ".\n", standardErrorText);
}

TEST_F(FileLockTest, ALockFileThatCannotBeMadeIsNamedWithTheReasonAtOnce)
{
  // The lock files lie in "settings" below a folder of the given mode; the folder "settings" is there or missing.
  const std::string closed = path("closed").toStdString();
  const std::string folder = closed + "/settings";
  const std::string name = folder + "/settings.ini.lock";
  const struct
  {
    const char* what;
    bool folderExists;
    mode_t mode;  ///< the mode of the folder that holds "settings", or of "settings" itself when it exists
    std::string reason;  ///< empty: the lock is taken
  } cases[] = {
    {"a missing folder that can be made", false, 0700, ""},
    {"a folder that cannot be made", false, 0500, "its folder " + folder + " cannot be made: Permission denied"},
    {"a folder that may not be written", true, 0500, "its folder " + folder + " may not be written: Permission denied"},
  };
  kelTest::SkippedModeRows skipped("writes");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Mode 0500 takes away the right to write, which does not stop a user such as root. Rows that
    // depend on it can therefore be skipped, but not the row with 0700.
    if (skipped.skips(c.what, c.mode != 0700))
      continue;
    // Each row starts without the folder. Removing it relies on the mode having been set back to
    // 0700 at the end of the row before.
    QDir(QString::fromStdString(closed)).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(c.folderExists ? folder : closed)));
    ::chmod(c.folderExists ? folder.c_str() : closed.c_str(), c.mode);
    kelTest::NotifyCapture capture;
    std::string why;
    FileLock lock(".lock");
    // A wait would show as a "Waiting" line.
    const int taken = lock.lock(QString::fromStdString(folder + "/settings.ini"), 1000);
    // In the row that succeeds the lock is held at this point, and removeLock() would find it
    // taken. In the other rows this call does nothing.
    lock.unlock();
    const std::string standardErrorText = standardError([&] {
      EXPECT_EQ(c.reason.empty() ? 0 : 1, FileLock::removeLock(QString::fromStdString(name), 1000, &why));
    });
    ::chmod(c.folderExists ? folder.c_str() : closed.c_str(), 0700);
    // The results are compared only after the mode is back to 0700, because a failing ASSERT
    // leaves the test and the temporary directory could not be cleared while a folder is
    // read-only.
    EXPECT_EQ(c.reason.empty() ? 0 : 1, taken);
    EXPECT_EQ(c.reason, why);
    if (c.reason.empty())
    {
      EXPECT_TRUE(capture.messages().empty());
      EXPECT_EQ("", standardErrorText);
      EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
      continue;
    }
    ASSERT_EQ(1u, capture.messages().size());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
    EXPECT_EQ("Unable to acquire file lock " + name + ": " + c.reason + ".", capture.messages()[0].text);
    EXPECT_EQ("Unable to acquire settings file lock " + name + ": " + c.reason + ".\n", standardErrorText);
  }
  QDir(QString::fromStdString(closed)).removeRecursively();
  // Reported last, so that the rows that can run are checked even when others are skipped.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}
