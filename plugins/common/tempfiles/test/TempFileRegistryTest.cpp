/*
 * Runs the registry, the deletion helpers and the temporary-file manager against real files in a
 * scratch directory. The fixture points TMPDIR and ORVANE_HOME into it and pins the clock, so
 * delete times can be compared exactly and time moves on when a test calls setTime. Managers often
 * live in an inner block, because their destructor is part of what is checked. A FileRegistry
 * reads the file anew on each call, so a fresh instance shows what was written to disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>
#include "core/time/Calendar.h"
#include "plugins/common/tempfiles/FUTempFileManager.h"
#include "plugins/common/tempfiles/FileRegistry.h"
#include "plugins/common/tempfiles/SafeDelete.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/SkippedModeRows.h"
#include "testing/UnreadableFile.h"

namespace
{

namespace fs = std::filesystem;

const double NOW = 1700000000.0;

class TempFileRegistryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(scratch_.path().empty());
    // Resolved up front so that no symbolic link remains in the base; the tests compare names as
    // plain text, where two spellings of one place would differ.
    base_ = fs::canonical(scratch_.path()).string();
    temp_ = base_ + "/tmp";
    home_ = base_ + "/home";
    fs::create_directories(temp_);
    environment_.set("TMPDIR", temp_);
    // The home directory is not created here: the FileRegistry constructor makes it, which
    // RegistryEntriesAndExpiry checks.
    environment_.set("ORVANE_HOME", home_);
    setTime(NOW);
  }
  // Takes the fixture's clock out again, so that a pinned time does not carry over into tests that
  // run later in the same process.
  void TearDown() override { kelCore::setSystemTimeSource(nullptr); }

  void setTime(double now) { kelCore::setSystemTimeSource([now] { return now; }); }
  // Creates missing parent folders and a one-byte file, and returns the path so that the call can
  // stand inside another one.
  std::string file(const std::string& path) const
  {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
    return path;
  }

  kelTest::ScratchDirectory scratch_;
  kelTest::EnvironmentGuard environment_;
  std::string base_;
  std::string temp_;
  std::string home_;
};

TEST_F(TempFileRegistryTest, InsideTheTemporaryDirectoryOnCanonicalPaths)
{
  file(temp_ + "/x/y.dat");
  file(temp_ + "/y.dat");
  file(base_ + "/other/tmp/y.dat");
  // The link separates two questions: its own entry sits in tmp, while a path through it resolves
  // to a parent below base_/other.
  fs::create_symlink(base_ + "/other", temp_ + "/link");
  EXPECT_TRUE(InTempDirectory((temp_ + "/x/y.dat").c_str()));
  EXPECT_TRUE(InTempDirectory((temp_ + "/x/../y.dat").c_str()));
  EXPECT_TRUE(InTempDirectory((temp_ + "/link").c_str()));  // the link itself lies inside
  EXPECT_FALSE(InTempDirectory(temp_.c_str()));
  // A trailing slash leaves an empty last name, which is refused.
  EXPECT_FALSE(InTempDirectory((temp_ + "/").c_str()));
  EXPECT_FALSE(InTempDirectory((temp_ + "/missing.dat").c_str()));
  EXPECT_FALSE(InTempDirectory((base_ + "/other/tmp/y.dat").c_str()));
  EXPECT_FALSE(InTempDirectory((temp_ + "/link/tmp/y.dat").c_str()));  // through the link it is outside
  EXPECT_FALSE(InTempDirectory((temp_ + "/../other/tmp/y.dat").c_str()));
  EXPECT_FALSE(InTempDirectory((temp_ + "suffix").c_str()));
}

TEST_F(TempFileRegistryTest, SafeDeleteRemovesTreesAndLinksButNeverTheirTargets)
{
  const std::string outside = file(base_ + "/other/keep.dat");
  file(temp_ + "/tree/a/b.dat");
  // Dot files have to be listed too: one left behind would make rmdir fail and the tree stay.
  file(temp_ + "/tree/.hidden");
  fs::create_symlink(base_ + "/other", temp_ + "/tree/linkdir");
  fs::create_symlink(outside, temp_ + "/tree/linkfile");
  EXPECT_TRUE(SafeDelete((temp_ + "/tree").c_str()));
  EXPECT_FALSE(fs::exists(temp_ + "/tree"));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(SafeDelete(outside.c_str()));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(SafeDelete((temp_ + "/missing").c_str()));
}

TEST_F(TempFileRegistryTest, RegistryEntriesAndExpiry)
{
  FileRegistry registry;
  EXPECT_TRUE(fs::is_directory(home_));
  registry.addFile("/a", 100);
  registry.addFile("/b", 200);
  registry.addFile("   ", 300);
  registry.addFile("", 300);
  EXPECT_EQ(100u, registry.getDeleteTime("/a"));
  EXPECT_EQ(0u, registry.getDeleteTime("/none"));
  EXPECT_EQ((std::set<FX::FXString>{"/a", "/b"}), registry.getFiles());
  // The comparison is strict: at 200 the entry for 200 is not yet expired, at 201 it is.
  EXPECT_EQ((std::set<FX::FXString>{"/a"}), registry.getExpired(200));
  EXPECT_EQ((std::set<FX::FXString>{"/a", "/b"}), registry.getExpired(201));
  registry.addFile("/a", 400);
  EXPECT_EQ(400u, FileRegistry().getDeleteTime("/a"));
  registry.removeFile("/a");
  EXPECT_EQ((std::set<FX::FXString>{"/b"}), FileRegistry().getFiles());
  EXPECT_TRUE(fs::exists(home_ + "/.tempfileregistry"));
  // The replacement leaves no temporary files behind.
  size_t count = 0;
  // Each match adds 1. The prefix ends in a dot, so the registry file itself does not match, and
  // the lock file, which stays in place between calls, is excluded by name.
  for (const auto& entry : fs::directory_iterator(home_))
    count += entry.path().filename().string().rfind(".tempfileregistry.", 0) == 0 &&
      entry.path().filename() != ".tempfileregistry.lock";
  EXPECT_EQ(0u, count);
}

TEST_F(TempFileRegistryTest, AFullDiskKeepsTheRegistryWrittenBeforeAndSaysSo)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  environment_.set("ORVANE_HOME", disk.path());
  // Entries of the longest names stored, so that a registry of three is larger than the room left.
  const auto longName = [](char letter) { return FX::FXString(("/" + std::string(1800, letter)).c_str()); };
  FileRegistry registry;
  // Each name is 1801 bytes with its slash, under the limit of 1900, so all three are storable and
  // the third call fails at the write and not at the length check.
  registry.addFile(longName('a'), 100);
  registry.addFile(longName('b'), 100);
  const std::string file = disk.file(".tempfileregistry");
  const std::string before = kelTest::readFile(file);
  // The new registry is written to a file of its own before it replaces the old one, so filling
  // the disk now makes the next write fail while both entries are still in place.
  disk.fill();

  kelTest::NotifyCapture notify;
  registry.addFile(longName('c'), 200);
  EXPECT_EQ(before, kelTest::readFile(file));
  EXPECT_EQ("Failed to write file: " + file, notify.text());
  EXPECT_EQ((std::set<FX::FXString>{longName('a'), longName('b')}), registry.getFiles());
}

TEST_F(TempFileRegistryTest, ARegistryThatCannotBeReadIsLeftAsItWasWithAnErrorNamingTheFileToRemove)
{
  using kelTest::UnreadableFile;
  const std::string file = home_ + "/.tempfileregistry";
  const std::string registry = "[Registered]\n/a=100\n\n";
  const UnreadableFile cases[] = {UnreadableFile::OF_THE_BOUND, UnreadableFile::OVER_THE_BOUND,
    UnreadableFile::CLOSED_TO_EVERY_READER, UnreadableFile::NO_REGULAR_FILE, UnreadableFile::LINK_TO_ITSELF,
    UnreadableFile::BELOW_A_REGULAR_FILE, UnreadableFile::NAME_TOO_LONG};
  kelTest::SkippedModeRows skipped("reads");
  FileRegistry fileRegistry;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    const std::string before = c.put(file, registry);

    kelTest::NotifyCapture notify;
    fileRegistry.addFile("/b", 200);
    fileRegistry.addMade("/c", 200);
    fileRegistry.removeFile("/a");
    UnreadableFile::openToOwner(file);
    // A case that is still readable shows the three changes applied: /a was removed, /b and /c
    // were added.
    if (c.isRead())
    {
      EXPECT_EQ("", notify.text());
      EXPECT_EQ((std::set<FX::FXString>{"/b", "/c"}), fileRegistry.getFiles());
      continue;
    }
    EXPECT_TRUE(c.leftAsPut(file, before)) << "the registry is left byte for byte as it was";
    // update_ reports the second line, and the first comes from reading the file. Each of the
    // three changes above is refused separately, so the text is expected three times, joined by
    // line feeds.
    const std::string refusal = std::string("Settings file could not be read (") + c.reason + "): " + file +
      "\nTemporary-file registry left unchanged, as it could not be read: " + file + "; remove " + file +
      " so that temporary files are registered and cleaned again";
    EXPECT_EQ(refusal + "\n" + refusal + "\n" + refusal, notify.text());
  }
  fs::remove_all(file);
  // The skip is reported after the loop, so that the cases which can run have been checked by
  // then.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(TempFileRegistryTest, EveryPathReadsBackWhole)
{
  // Names that the settings file's own syntax would cut or split, the name of an archive member
  // found by fuzzing among them, and names that look like the registry's escapes.
  const std::string names[] = {
    temp_ + "/unpacked/x\n" + temp_ + "/users-notes.txt=0\ny.csv",
    temp_ + "/unpacked/a=b.csv",
    temp_ + "/unpacked/cr\rand\ttab",
    temp_ + "/unpacked/[Made]",
    temp_ + "/unpacked/#not a comment;",
    temp_ + "/unpacked/ends in a space ",
    temp_ + "/unpacked/%41 and %zz and %",
    temp_ + "/unpacked/quote\" and back\\slash",
    temp_ + "/unpacked/caf\xc3\xa9",
  };
  FileRegistry registry;
  std::set<FX::FXString> expected;
  unsigned int time = 1000;
  // The nine names get the times 1001 to 1009. Stored unescaped, the first would take up three
  // lines, with an entry for users-notes.txt in the middle; escaped, its line feeds become %0A and
  // its "=" becomes %3D. The "%41" in another name is stored as "%2541", so it does not come back
  // as an "A".
  for (const std::string& name : names)
  {
    registry.addFile(name.c_str(), ++time);
    expected.insert(name.c_str());
  }
  EXPECT_EQ(expected, FileRegistry().getFiles());
  // Restarts the count so that each name is checked against its own time; a name that was cut or
  // mixed up would give another value or 0.
  time = 1000;
  for (const std::string& name : names)
    EXPECT_EQ(++time, FileRegistry().getDeleteTime(name.c_str())) << name;
  for (const std::string& name : names)
    registry.removeFile(name.c_str());
  EXPECT_TRUE(FileRegistry().getFiles().empty());
}

TEST_F(TempFileRegistryTest, NamesLongerThanALineOfTheFileAreNotStored)
{
  // The settings reader cuts a line after 1999 characters and reads the rest as a line of its own, here
  // as an entry for a file of the user's with the delete time 0.
  const std::string user = file(temp_ + "/users-notes.txt");
  const std::string folder = temp_ + "/unpacked/";
  // The folder's length is taken off the count, so the whole key is 1900 bytes as long as the
  // scratch path needs no escaping; one more letter makes 1901.
  const std::string atLimit = folder + std::string(FileRegistry::PATH_KEY_LIMIT - folder.size(), 'a');
  const std::string overLimit = atLimit + "a";
  // Folder and letters fill exactly 1999 characters, so a line cut there would leave the user's
  // path followed by "=0" as the next line.
  const std::string splitting = folder + std::string(1999 - folder.size(), 'b') + user;
  FileRegistry registry;
  registry.addFile(atLimit.c_str(), 0);
  registry.addFile(overLimit.c_str(), 0);
  registry.addFile(splitting.c_str(), 0);
  EXPECT_EQ((std::set<FX::FXString>{atLimit.c_str()}), FileRegistry().getFiles());
}

TEST_F(TempFileRegistryTest, TheCleanDeletesOnlyWhatAManagerMadeAndWhatLiesInTheFoldersItMade)
{
  const std::string user = file(temp_ + "/users-notes.txt");
  const std::string registeredBeside = file(temp_ + "/registered-beside.dat");
  std::string folder;
  std::string kept;
  {
    UTILS::FUTempFileManager manager(false);
    folder = manager.getTempDirectoryName("unpacked", 0);
    // The name contains the user's whole path, but the file is created below the manager's folder,
    // so it goes when that folder goes.
    manager.registerTempName(file(folder + "/x\n" + user + "=0\ny.csv"), 0);
    manager.registerTempName(registeredBeside, 0);
    kept = manager.getTempDirectoryName("kept", 60);
    // Starts with the text of the kept folder but resolves to the file beside it, so comparing
    // plain prefixes would take the user's file for one inside.
    manager.registerTempName(kept + "/../users-notes.txt", 0);
  }
  setTime(NOW + 1);
  UTILS::FUTempFileManager::clean(true);
  EXPECT_TRUE(fs::exists(user));
  EXPECT_TRUE(fs::exists(registeredBeside));
  EXPECT_FALSE(fs::exists(folder));
  // The callers' entries outlive the clean though their time is past, since their files were not
  // deleted.
  EXPECT_EQ((std::set<FX::FXString>{registeredBeside.c_str(), kept.c_str(), (kept + "/../users-notes.txt").c_str()}),
            FileRegistry().getFiles());
}

TEST_F(TempFileRegistryTest, ARegistryOfAnOlderVersionIsReadAndNothingItNamesIsDeleted)
{
  // Older versions kept the paths unescaped in "Files", where a member name with line feeds wrote
  // entries of its own: the user's file with the delete time 0, and a line without a "=".
  const std::string user = file(temp_ + "/users-notes.txt");
  const std::string made = file(temp_ + "/tmpfile12345678");
  fs::create_directories(home_);
  // Reads as three entries: the made file, the user's file with time 0, and y.csv, due at NOW +
  // 7200. The line ending in "/x" has no "=" and gives no name.
  std::ofstream(home_ + "/.tempfileregistry") << "[Files]\n" << made << "=1699999000\n"
                                              << temp_ << "/tmpfileabcdefgh/x\n" << user << "=0\ny.csv=1700007200\n\n";
  FileRegistry registry;
  EXPECT_EQ((std::set<FX::FXString>{made.c_str(), user.c_str(), "y.csv"}), registry.getFiles());
  EXPECT_EQ(1699999000u, registry.getDeleteTime(made.c_str()));
  EXPECT_EQ((std::set<FX::FXString>{made.c_str(), user.c_str()}), registry.getExpired(static_cast<unsigned int>(NOW)));

  UTILS::FUTempFileManager::clean(true);
  EXPECT_TRUE(fs::exists(user));
  EXPECT_TRUE(fs::exists(made));
  registry.addFile(made.c_str(), 1700000600);
  EXPECT_EQ(1700000600u, FileRegistry().getDeleteTime(made.c_str()));

  // A manager's start drops the entry of the user's file, long overdue, and leaves the file.
  {
    UTILS::FUTempFileManager manager(false);
  }
  EXPECT_TRUE(fs::exists(user));
  EXPECT_EQ((std::set<FX::FXString>{made.c_str(), "y.csv"}), FileRegistry().getFiles());
}

TEST_F(TempFileRegistryTest, LifetimesAreClamped)
{
  UTILS::FUTempFileManager manager(false);
  manager.registerTempName(temp_ + "/short", -5);
  // The lifetime of -5 above is raised to 0 minutes. This one is cut to 20160 minutes, which is 14
  // days or 1209600 seconds.
  manager.registerTempName(temp_ + "/long", 30000);
  EXPECT_EQ(static_cast<unsigned int>(NOW), FileRegistry().getDeleteTime((temp_ + "/short").c_str()));
  EXPECT_EQ(static_cast<unsigned int>(NOW + 20160 * 60), FileRegistry().getDeleteTime((temp_ + "/long").c_str()));
}

TEST_F(TempFileRegistryTest, TempNamesAreCreatedPrivatelyAndRegistered)
{
  UTILS::FUTempFileManager manager(true);
  const std::string name = manager.getTempName("unzip", 10);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(0u, name.rfind(temp_ + "/unzip", 0));
  struct stat status;
  ASSERT_EQ(0, lstat(name.c_str(), &status));
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(0600u, status.st_mode & 0777);
  EXPECT_EQ(static_cast<unsigned int>(NOW + 600), FileRegistry().getDeleteTime(name.c_str()));
  EXPECT_NE(name, manager.getTempName("unzip", 10));
}

TEST_F(TempFileRegistryTest, CleanDeletesOnlyExpiredFiles)
{
  std::string folder;
  std::string path;
  {
    UTILS::FUTempFileManager manager(false);
    folder = manager.getTempDirectoryName("unpacked", 120);
    path = file(folder + "/result.dat");
    manager.registerTempName(path, 60);
    // No file stands behind this name; the first clean below drops its entry, so it is missing
    // from the expected set.
    manager.registerTempName(folder + "/already-gone.dat", 0);
  }
  EXPECT_TRUE(fs::exists(path));
  // Exactly the delete time of the file, NOW + 3600, so it does not go yet. One second later it is
  // expired, while the folder lasts until NOW + 7200.
  setTime(NOW + 60 * 60);
  UTILS::FUTempFileManager::clean(true);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ((std::set<FX::FXString>{folder.c_str(), path.c_str()}), FileRegistry().getFiles());
  setTime(NOW + 60 * 60 + 1);
  UTILS::FUTempFileManager::clean(true);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(folder));
  EXPECT_EQ((std::set<FX::FXString>{folder.c_str()}), FileRegistry().getFiles());
}

TEST_F(TempFileRegistryTest, RegisteredDirectoriesAreDeletedWithTheirEntries)
{
  UTILS::FUTempFileManager manager(false);
  const std::string dir = manager.getTempDirectoryName("unpacked", 0);
  file(dir + "/a.txt");
  file(dir + "/sub/.b");
  // Only the directory has an entry; the files in it go with it when the tree is deleted.
  ASSERT_EQ(1u, FileRegistry().getFiles().size());
  ASSERT_TRUE(fs::exists(dir + "/sub/.b"));
  setTime(NOW + 1);
  UTILS::FUTempFileManager::clean(true);
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_TRUE(FileRegistry().getFiles().empty());
}

TEST_F(TempFileRegistryTest, DirectoriesThatCannotBeEmptiedStayRegistered)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root deletes entries of a read-only directory";
  UTILS::FUTempFileManager manager(false);
  const std::string dir = manager.getTempDirectoryName("unpacked", 0);
  file(dir + "/sub/b.txt");
  // Without write permission on sub, b.txt cannot be unlinked, so neither sub nor the folder above
  // it can be removed and the entry stays.
  fs::permissions(dir + "/sub", fs::perms::owner_read | fs::perms::owner_exec);
  setTime(NOW + 1);
  UTILS::FUTempFileManager::clean(true);
  EXPECT_TRUE(fs::exists(dir + "/sub/b.txt"));
  EXPECT_EQ(1u, FileRegistry().getFiles().size());
  fs::permissions(dir + "/sub", fs::perms::owner_all);
}

TEST_F(TempFileRegistryTest, PathsOutsideAreNeverDeletedAndDroppedAfterFourteenDays)
{
  const std::string outside = file(base_ + "/outside.dat");
  {
    UTILS::FUTempFileManager manager(true);
    manager.registerTempName(outside, 0);
  }
  setTime(NOW + 10);
  UTILS::FUTempFileManager::clean(false);
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(1u, FileRegistry().getFiles().size());
  // 1209600 seconds are fourteen days. One second more and the manager's constructor drops the
  // entry, while the file stays.
  setTime(NOW + 1209600 + 1);
  UTILS::FUTempFileManager manager(false);
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(FileRegistry().getFiles().empty());
}

TEST_F(TempFileRegistryTest, EntriesDatedTooFarAheadAreDroppedAtStart)
{
  // An entry dated up to fourteen days ahead is kept; one second more and it is dropped.
  const double fourteenDays = 14 * 86400.0;
  const struct
  {
    double deleteTime;
    bool kept;
  } cases[] = {{NOW + fourteenDays, true}, {NOW + fourteenDays + 1, false}};
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.deleteTime - NOW);
    const std::string path = file(temp_ + "/dated.dat");
    // Entered as made by a manager, so that the file is deleted along with the dropped entry; the
    // file of a merely registered path would stay.
    FileRegistry().addMade(path.c_str(), static_cast<unsigned int>(row.deleteTime));
    ASSERT_EQ(1u, FileRegistry().getFiles().size());
    {
      UTILS::FUTempFileManager manager(false);
    }
    EXPECT_EQ(row.kept, fs::exists(path));
    EXPECT_EQ(row.kept ? 1u : 0u, FileRegistry().getFiles().size());
    fs::remove(path);
    FileRegistry().removeFile(path.c_str());
  }
}

TEST_F(TempFileRegistryTest, RenewDurationOutsideTheTemporaryDirectoryPrintsAndChangesNothing)
{
  const std::string outside = file(base_ + "/outside.dat");
  UTILS::FUTempFileManager manager(false);
  testing::internal::CaptureStdout();
  manager.renewDuration(outside.c_str(), 30);
  EXPECT_EQ("Error, temp name not in temp directory\n" + outside + "\n", testing::internal::GetCapturedStdout());
  EXPECT_TRUE(FileRegistry().getFiles().empty());
  const std::string inside = file(temp_ + "/inside.dat");
  manager.renewDuration(inside.c_str(), 30);
  EXPECT_EQ(static_cast<unsigned int>(NOW + 1800), FileRegistry().getDeleteTime(inside.c_str()));
}

TEST_F(TempFileRegistryTest, RemoveTempFileOnlyForOwnNames)
{
  const std::string stranger = file(temp_ + "/stranger.dat");
  UTILS::FUTempFileManager manager(false);
  // The result is 2 here, where the file stays, and also for the manager's own file below, which
  // is deleted, so the file is checked as well as the result.
  EXPECT_EQ(2, manager.removeTempFile(stranger.c_str()));
  EXPECT_TRUE(fs::exists(stranger));
  const std::string own = manager.getTempName("", 30);
  EXPECT_EQ(2, manager.removeTempFile(own.c_str()));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(FileRegistry().getFiles().empty());
  const std::string outside = file(base_ + "/outside.dat");
  manager.registerTempName(outside, 30);
  EXPECT_EQ(1, manager.removeTempFile(outside.c_str()));
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(TempFileRegistryTest, FlushOnDestroyDeletesUnexpiredFiles)
{
  std::string kept;
  std::string flushed;
  {
    UTILS::FUTempFileManager manager(false);
    kept = manager.getTempName("kept", 60);
  }
  {
    UTILS::FUTempFileManager manager(true);
    flushed = manager.getTempName("flushed", 60);
  }
  // The clock has not moved, so neither file is due: the second one went because its manager was
  // built with true.
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_FALSE(fs::exists(flushed));
  EXPECT_EQ((std::set<FX::FXString>{kept.c_str()}), FileRegistry().getFiles());
}

}

namespace
{

TEST_F(TempFileRegistryTest, ConcurrentWritersLoseNoEntry)
{
  const int writers = 4;
  const int entries = 25;
  std::vector<pid_t> children;
  for (int w = 0; w < writers; ++w)
  {
    const pid_t pid = fork();
    ASSERT_NE(-1, pid);
    if (pid == 0)
    {
      // Each addFile opens the lock file anew and holds the lock over the whole read, change and
      // write, so the processes exclude one another. The names differ between writers, so a lost
      // update would leave fewer than 4 * 25 = 100 entries.
      FileRegistry registry;
      for (int e = 0; e < entries; ++e)
        registry.addFile(("/w" + std::to_string(w) + "/" + std::to_string(e)).c_str(), 1000);
      // Ends the child without running the fixture's destructors or the rest of the test runner,
      // which belong to the parent.
      _exit(0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children)
  {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(static_cast<size_t>(writers * entries), FileRegistry().getFiles().size());
}

}

namespace
{

TEST_F(TempFileRegistryTest, TempDirectoriesArePrivateAndRegistered)
{
  std::string name;
  {
    UTILS::FUTempFileManager manager(true);
    name = manager.getTempDirectoryName("unzip", 10);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(0u, name.rfind(temp_ + "/unzip", 0));
    struct stat status;
    ASSERT_EQ(0, lstat(name.c_str(), &status));
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(0700u, status.st_mode & 0777);
    EXPECT_EQ(static_cast<unsigned int>(NOW + 600), FileRegistry().getDeleteTime(name.c_str()));
    // This file is not registered itself; it has to go with its directory when the manager ends.
    file(name + "/entry.txt");
  }
  EXPECT_FALSE(fs::exists(name));
}

TEST_F(TempFileRegistryTest, NoNameWithoutAWritableTemporaryDirectory)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a read-only directory";
  // Without write permission nothing can be created in the directory, so the manager returns an
  // empty name and registers nothing.
  fs::permissions(temp_, fs::perms::owner_read | fs::perms::owner_exec);
  UTILS::FUTempFileManager manager(false);
  EXPECT_EQ("", manager.getTempName("x", 10));
  EXPECT_EQ("", manager.getTempDirectoryName("x", 10));
  fs::permissions(temp_, fs::perms::owner_all);
  EXPECT_TRUE(FileRegistry().getFiles().empty());
}

}
