/*
 * Checks the record that lets the server refuse a plug-in which crashed the program. Before a
 * risky step the path is written to an ini file, and it is taken out again once the step has
 * returned, so an entry found at start-up names a library that did not come back. A test plays
 * several runs by building one server after another over the same scratch home. A server reads the
 * files when it is created, so prepared files and environment changes have to come before
 * nextRun(). The later tests cover refused writes, damaged content and files that cannot be read.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <sys/stat.h>
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/test/ServerTestSupport.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/SkippedModeRows.h"
#include "testing/UnreadableFile.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::fileExists;
using PIServerTest::readFile;
using PIServerTest::RecordingConsole;
using PIServerTest::ScratchHome;
using PIServerTest::TestServer;
using LoadErrors = PIServer::MinimalPluginServer::PluginLoadErrors;
using PIServerTest::ORVANE10;

class PluginLoadErrorsTest : public ::testing::Test
{
protected:
  std::string recordFile() const { return home_.file("faultyPlugins.orvane10.ini"); }
  /// A new server, which reads the files as the next run of the program would.
  std::unique_ptr<TestServer> nextRun() const
  {
    // No arguments are passed, so what the server knows comes from the files in the scratch home.
    return std::make_unique<TestServer>(ORVANE10, std::vector<std::string>());
  }

  // Created before the body of a test and destroyed after it, so the folder outlives the servers
  // that the test keeps as locals.
  ScratchHome home_;
};

TEST_F(PluginLoadErrorsTest, RiskyStepThatReturnedLeavesNoFile)
{
  auto server = nextRun();
  LoadErrors& errors = *server->pluginLoadErrors_();
  errors.prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  // The file is complete before the risky step begins, since nothing can be written after a crash.
  // The value tells the step: 1 for LOADING here, 2 for INITIALIZING in the next test.
  EXPECT_EQ("[PluginLoadErrors]\nLastLoadFilename=/p/a.so\n/p/a.so=1\n\n", readFile(recordFile()));
  // The path counts as unsafe at once and not just from the next run on.
  EXPECT_FALSE(errors.isSafe("/p/a.so"));
  EXPECT_TRUE(errors.isSafe("/p/b.so"));
  errors.markSafe("/p/a.so");
  // With the last entry gone the file itself is deleted, rather than left behind with an empty
  // section.
  EXPECT_FALSE(fileExists(recordFile()));
  EXPECT_TRUE(errors.isSafe("/p/a.so"));
}

TEST_F(PluginLoadErrorsTest, SecondRiskyPluginKeepsItsEntryWhenTheFirstIsSafe)
{
  auto server = nextRun();
  LoadErrors& errors = *server->pluginLoadErrors_();
  errors.prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  errors.prepareForCriticalError("/p/b.so", LoadErrors::INITIALIZING);
  errors.markSafe("/p/a.so");
  // Marking a.so safe also clears LastLoadFilename, although b.so was the last to set it. The
  // entry of b.so remains and is enough to refuse it.
  EXPECT_EQ("[PluginLoadErrors]\n/p/b.so=2\n\n", readFile(recordFile()));
  EXPECT_FALSE(errors.isSafe("/p/b.so"));
}

TEST_F(PluginLoadErrorsTest, PathLeftByACrashIsRefusedAtTheNextStart)
{
  // The state a crash would leave behind: the library's own entry and the note that it was the
  // last one being loaded.
  home_.directory.write("faultyPlugins.orvane10.ini", "[PluginLoadErrors]\n/p/a.so=1\nLastLoadFilename=/p/a.so\n\n");
  auto server = nextRun();
  EXPECT_FALSE(server->pluginLoadErrors_()->isSafe("/p/a.so"));
  EXPECT_EQ("/p/a.so", server->pluginLoadErrors_()->lastFaultyPlugin());
  // Later changes do not change what was read.
  server->pluginLoadErrors_()->markSafe("/p/a.so");
  EXPECT_EQ("/p/a.so", server->pluginLoadErrors_()->lastFaultyPlugin());
}

TEST_F(PluginLoadErrorsTest, IgnoringCrashSafetyMakesEveryPathSafe)
{
  home_.directory.write("faultyPlugins.orvane10.ini", "[PluginLoadErrors]\n/p/a.so=1\nLastLoadFilename=/p/a.so\n\n");
  // The switch is read from the settings file and not from the crash record, so both files must
  // exist before the server starts.
  home_.directory.write("plugins.orvane10.ini", "[SETTINGS]\nIgnoreCrashSafety=true\n\n");
  auto server = nextRun();
  EXPECT_TRUE(server->pluginLoadErrors_()->isSafe("/p/a.so"));
  // The setting also hides the last faulty plug-in, although the record on disk still names one.
  EXPECT_EQ("", server->pluginLoadErrors_()->lastFaultyPlugin());
}

TEST_F(PluginLoadErrorsTest, RestoredFaultyPluginIsStillRefusedByTheNextServer)
{
  home_.directory.write("faultyPlugins.orvane10.ini", "[PluginLoadErrors]\n/p/a.so=1\nLastLoadFilename=/p/a.so\n\n");
  {
    // The start-up collection's successful opens clear the last-library entry; the restore writes it back.
    auto collecting = nextRun();
    // Overwrites LastLoadFilename with good.so, and markSafe() then removes it. Without the
    // restore the next server would still refuse a.so but could not name it as the last faulty
    // plug-in.
    collecting->pluginLoadErrors_()->prepareForCriticalError("/p/good.so", LoadErrors::LOADING);
    collecting->pluginLoadErrors_()->markSafe("/p/good.so");
    collecting->restoreFaultyPlugin();
  }
  // The collecting server has been destroyed by now, so this one sees what was really written to
  // disk.
  auto server = nextRun();
  EXPECT_FALSE(server->pluginLoadErrors_()->isSafe("/p/a.so"));
  EXPECT_EQ("/p/a.so", server->pluginLoadErrors_()->lastFaultyPlugin());
}

TEST_F(PluginLoadErrorsTest, PersistentFaultyPluginIsClearedWithoutWriting)
{
  auto server = nextRun();
  LoadErrors& errors = *server->pluginLoadErrors_();
  errors.prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  errors.clearPersistentFaultyPlugin();
  // The call leaves the file as it was, LastLoadFilename included.
  EXPECT_EQ("[PluginLoadErrors]\nLastLoadFilename=/p/a.so\n/p/a.so=1\n\n", readFile(recordFile()));
  errors.prepareForCriticalError("/p/b.so", LoadErrors::LOADING);
  errors.markSafe("/p/b.so");
  // The entry of a.so survives a complete round of another plug-in. It goes away when a.so itself
  // is marked safe.
  EXPECT_EQ("[PluginLoadErrors]\n/p/a.so=1\n\n", readFile(recordFile()));
}

TEST_F(PluginLoadErrorsTest, FailedWritesGoToTheConsole)
{
  // Points the home at a folder that does not exist. This must happen before the server is
  // created, so that its record path lies below that folder.
  home_.environment.set("ORVANE_HOME", home_.file("missing"));
  auto server = nextRun();
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  // The entries are shared with the console, so the test can read them without keeping hold of the
  // console object.
  server->setConsole(new RecordingConsole(entries));
  server->pluginLoadErrors_()->prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  const std::string file = home_.file("missing") + "/faultyPlugins.orvane10.ini";
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file: " + file + ": No such file or directory\n"}}),
    *entries);
  // The content stays in memory.
  EXPECT_FALSE(server->pluginLoadErrors_()->isSafe("/p/a.so"));
}

TEST_F(PluginLoadErrorsTest, FailedRemovalGoesToTheConsole)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "runs as root, for whom a read-only directory does not stop a removal";
  auto server = nextRun();
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  server->setConsole(new RecordingConsole(entries));
  server->pluginLoadErrors_()->prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  // Removing a file needs write permission on its folder and not on the file, so the folder is
  // closed after the record has been written.
  chmod(home_.directory.path().c_str(), 0555);
  server->pluginLoadErrors_()->markSafe("/p/a.so");
  // Opened again before the check, so that the scratch home can be cleaned up whatever the result.
  chmod(home_.directory.path().c_str(), 0755);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to remove file: " + recordFile() + "\n"}}), *entries);
}

TEST_F(PluginLoadErrorsTest, AWriteThatTheFolderRefusesSaysWhy)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "runs as root, for whom a read-only directory does not stop a write";
  auto server = nextRun();
  auto entries = std::make_shared<std::vector<ConsoleEntry>>();
  server->setConsole(new RecordingConsole(entries));
  // The record does not exist yet, so it is its creation that is refused here.
  chmod(home_.directory.path().c_str(), 0555);
  server->pluginLoadErrors_()->prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  chmod(home_.directory.path().c_str(), 0755);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "Failed to write file: " + recordFile() + ": Permission denied\n"}}),
    *entries);
  EXPECT_FALSE(PIServerTest::fileExists(recordFile()));
}

TEST_F(PluginLoadErrorsTest, FailedWriteWithoutConsoleIsNotified)
{
  home_.environment.set("ORVANE_HOME", home_.file("missing"));
  auto server = nextRun();
  kelTest::NotifyCapture notifications;
  server->pluginLoadErrors_()->prepareForCriticalError("/p/a.so", LoadErrors::LOADING);
  // The same text as on the console, but without the closing line break.
  EXPECT_EQ("Failed to write file: " + home_.file("missing") + "/faultyPlugins.orvane10.ini: No such file or directory",
    notifications.text());
}

TEST_F(PluginLoadErrorsTest, DamagedFilesReadAsWhatCanBeRead)
{
  const struct
  {
    const char* what;
    // A std::string rather than a C string, because the binary row contains null bytes. That row
    // passes its length of 9 explicitly, as the text would otherwise end at the first null byte.
    std::string content;
    bool aSafe;
    const char* lastFaulty;
  } cases[] = {
    {"empty", "", true, ""},
    {"truncated in a key", "[PluginLoadErrors]\n/p/a.so=1\nLastLoad", false, ""},
    {"truncated in a value", "[PluginLoadErrors]\n/p/a.so=1\nLastLoadFilename=\"/p/a", false, "/p/a"},
    {"no section", "/p/a.so=1\n", true, ""},
    {"unterminated section", "[PluginLoadErrors\n/p/a.so=1\n", true, ""},
    {"binary", std::string("\0\xff\x01[\n=\n\0\0", 9), true, ""},
    {"long line", "[PluginLoadErrors]\n" + std::string(100000, 'x') + "=1\n", true, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    home_.directory.write("faultyPlugins.orvane10.ini", c.content);
    testing::internal::CaptureStderr(); // the settings reader's own complaints
    auto server = nextRun();
    testing::internal::GetCapturedStderr();
    // Complete lines before the damage still count. In the row cut off inside a value, a.so=1
    // makes the path unsafe, and the unclosed quote still yields "/p/a" as the last faulty
    // plug-in.
    EXPECT_EQ(c.aSafe, server->pluginLoadErrors_()->isSafe("/p/a.so"));
    EXPECT_EQ(c.lastFaulty, server->pluginLoadErrors_()->lastFaultyPlugin());
  }
}

TEST_F(PluginLoadErrorsTest, EmptyPathIsNeverRecorded)
{
  // The settings class ends the process on an empty key.
  auto server = nextRun();
  LoadErrors& errors = *server->pluginLoadErrors_();
  errors.prepareForCriticalError("", LoadErrors::LOADING);
  EXPECT_TRUE(errors.isSafe(""));
  errors.markSafe("");
  EXPECT_FALSE(fileExists(recordFile()));
  // The loader refuses an empty path as well and answers null.
  EXPECT_EQ(nullptr, server->createHandle_("", true));
}

// A record that cannot be read may still list faulty plug-ins. Writing a new one over it would
// lose them, so the server must leave it alone and say so.
TEST_F(PluginLoadErrorsTest, ARecordThatCannotBeReadIsLeftAsItWasAndNamed)
{
  using kelTest::UnreadableFile;
  const std::string file = recordFile();
  const std::string record = "[PluginLoadErrors]\n/p/a.so=1\n";
  const UnreadableFile cases[] = {UnreadableFile::OVER_THE_BOUND, UnreadableFile::CLOSED_TO_EVERY_READER,
    UnreadableFile::OPEN_ONLY_FOR_WRITING, UnreadableFile::NO_REGULAR_FILE,
    UnreadableFile::LINK_TO_ITSELF, UnreadableFile::BELOW_A_REGULAR_FILE, UnreadableFile::NAME_TOO_LONG};
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Some rows rely on file modes to refuse the reader, which does not work for every user. They
    // are noted and passed over, while the others still run.
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    const std::string before = c.put(file, record);
    kelTest::NotifyCapture notifications;
    {
      auto server = nextRun();
      // The content lists a.so as faulty, yet the path counts as safe: an unreadable record is
      // treated like an empty one.
      EXPECT_TRUE(server->pluginLoadErrors_()->isSafe("/p/a.so"));
      // This and the next call would both change the record. Together they yield a single notice
      // that it was left unchanged.
      server->pluginLoadErrors_()->markSafe("/p/b.so");
      server->pluginLoadErrors_()->prepareForCriticalError("/p/c.so", LoadErrors::LOADING);
    }
    // Access is restored after the server is gone, so that the comparison below can read the file.
    UnreadableFile::openToOwner(file);
    EXPECT_EQ(std::string("Settings file could not be read (") + c.reason + "): " + file +
      "\nPlug-in crash record left unchanged, as it could not be read: " + file, notifications.text());
    EXPECT_TRUE(c.leftAsPut(file, before)) << "the record is left byte for byte as it was";
  }
  std::filesystem::remove_all(file);
  // GTEST_SKIP() leaves the test, so it has to wait until all rows have been tried.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

}
