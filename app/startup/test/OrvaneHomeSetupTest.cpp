/*
 * Runs the set-up of the user's home directory against a scratch HOME and installation, and checks
 * the directories, copied defaults, permissions, messages and ORVANE_HOME it leaves. Tests place
 * defaults with installDefault, call initialize and read the copies through homeFile. A default
 * that cannot be copied is reported on standard error, whereas a home that cannot be made is read
 * from homeFailure. Environment and file-creation mask belong to the whole process, so the fixture
 * sets both before each test and restores them afterwards.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include "app/startup/OrvaneHomeSetup.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/FileModes.h"
#include "testing/SkippedModeRows.h"
#include "testing/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace
{

/// A temporary HOME and installation (ORVANE_DIR); the environment and the file-creation mask are restored afterwards.
class OrvaneHomeSetupTest : public testing::Test
{
protected:
  // umask sets the new mask and returns the old one in a single call. With 002, new directories
  // get 0775 and new files 0664, whatever mask the tests were started with.
  OrvaneHomeSetupTest()
    : previousMask_(umask(002))
  {
    setenv("HOME", (root_.path() + "/user").c_str(), 1);
    setenv("ORVANE_DIR", (root_.path() + "/ORVANE").c_str(), 1);
    // A stale value that the set-up has to replace; the tests would see it if it were kept.
    setenv("ORVANE_HOME", "/previous/home", 1);
    fs::create_directories(root_.path() + "/user");
    fs::create_directories(installConfig());
  }
  ~OrvaneHomeSetupTest() override { umask(previousMask_); }

  std::string installConfig() const { return root_.path() + "/ORVANE/config/ORVANE"; }
  std::string expectedHome() const { return root_.path() + "/user/.config/Tarnwick/home"; }
  void installDefault(const std::string& name, const std::string& content) const
  {
    startupTest::writeFile(installConfig() + "/" + name, content);
  }
  std::string homeFile(const std::string& name) const { return startupTest::readFile(expectedHome() + "/" + name); }

  /// Runs the set-up and returns what it wrote to standard error.
  std::string initialize() const
  {
    testing::internal::CaptureStderr();
    // A new object for each call stands for a new start of the program. The failure text is read
    // through the class, so it outlives this temporary object.
    UserHome::OrvaneHomeSetup().initialize(true);
    return testing::internal::GetCapturedStderr();
  }

  static std::string orvaneHome()
  {
    const char* value = getenv("ORVANE_HOME");
    return value ? value : "<unset>";
  }

  static unsigned mode(const std::string& path)
  {
    struct stat status{};
    // 010000 lies outside the mask 07777, so a missing path cannot be mistaken for one with some
    // permissions.
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 010000;
  }

  startupTest::ScopedEnvironment environment_;
  kelTest::ScratchDirectory root_;
  mode_t previousMask_;
};

}

TEST_F(OrvaneHomeSetupTest, FirstStartCreatesTheHomeAndCopiesTheDefaults)
{
  installDefault("CustomToolbar.xml", "<toolbar/>\n");
  // The length keeps the embedded zero byte and takes in the literal's own terminator: 6 + 1 + 7 +
  // 1 + 1 = 16. A copy made as text would stop after "binary".
  installDefault("orvane.rul", std::string("binary\0content\xff", 16));
  installDefault("tmpl.myorvane.prefs", "template prefs\n");
  installDefault("unlisted.txt", "not a default\n");

  EXPECT_EQ("", initialize());
  EXPECT_EQ(expectedHome(), orvaneHome());
  for (const char* directory : {"/user/.config", "/user/.config/Tarnwick", "/user/.config/Tarnwick/home"})
    EXPECT_EQ(0775u, mode(root_.path() + directory)) << directory;
  EXPECT_EQ("<toolbar/>\n", homeFile("CustomToolbar.xml"));
  EXPECT_EQ(std::string("binary\0content\xff", 16), homeFile("orvane.rul"));
  EXPECT_EQ(0664u, mode(expectedHome() + "/orvane.rul"));
  // Only the template exists in the installation: it is installed under the real name.
  EXPECT_EQ("template prefs\n", homeFile("myorvane.prefs"));
  EXPECT_FALSE(fs::exists(expectedHome() + "/tmpl.myorvane.prefs"));
  EXPECT_FALSE(fs::exists(expectedHome() + "/unlisted.txt"));

  // Nothing but the copied files is left behind by the writability test.
  size_t entries = 0;
  // Anything other than a regular file counts 100, so the total of 3 proves three files and no
  // directory beside them.
  for (const auto& entry : fs::directory_iterator(expectedHome()))
    entries += entry.is_regular_file() ? 1 : 100;
  EXPECT_EQ(3u, entries);
}

TEST_F(OrvaneHomeSetupTest, CredentialsFileIsCopiedForTheUserAlone)
{
  installDefault(".cred.kel", "secret\n");
  // With an empty mask nothing is taken away from the mode, so the 0600 below must come from the
  // set-up itself.
  umask(0);
  EXPECT_EQ("", initialize());
  EXPECT_EQ("secret\n", homeFile(".cred.kel"));
  EXPECT_EQ(0600u, mode(expectedHome() + "/.cred.kel"));
}

TEST_F(OrvaneHomeSetupTest, FileInTheHomeIsNeverReplaced)
{
  installDefault("orvane.rul", "default rules\n");
  installDefault("vraq.prefs", "default prefs\n");
  EXPECT_EQ("", initialize());

  // An empty file still counts as the user's own and stays empty, while the removed one is copied
  // again.
  startupTest::writeFile(expectedHome() + "/orvane.rul", "");
  fs::remove(expectedHome() + "/vraq.prefs");
  EXPECT_EQ("", initialize());
  EXPECT_EQ("", homeFile("orvane.rul"));
  EXPECT_EQ("default prefs\n", homeFile("vraq.prefs"));
}

TEST_F(OrvaneHomeSetupTest, RealFileWinsOverItsTemplate)
{
  // With both forms installed the real file is taken; the third default has just its template and
  // falls back to that.
  installDefault("myorvane.prefs", "real prefs\n");
  installDefault("tmpl.myorvane.prefs", "template prefs\n");
  installDefault("tmpl.mylintra.prefs", "lintra template\n");
  EXPECT_EQ("", initialize());
  EXPECT_EQ("real prefs\n", homeFile("myorvane.prefs"));
  EXPECT_EQ("lintra template\n", homeFile("mylintra.prefs"));
}

TEST_F(OrvaneHomeSetupTest, DefaultThatCannotBeWrittenIsReportedAndTheOthersAreCopied)
{
  installDefault("orvane.rul", "rules\n");
  installDefault("orvane.py", "print()\n");
  fs::create_directories(expectedHome());
  // A dangling link in the home cannot be opened for writing: its target's directory does not exist.
  fs::create_symlink(root_.path() + "/missing/directory/orvane.rul", expectedHome() + "/orvane.rul");
  // The message names the file relative to ORVANE_HOME, and one failure does not stop the
  // remaining defaults.
  EXPECT_EQ("Unable to configure file: orvane.rul -> ORVANE_HOME/orvane.rul\n", initialize());
  EXPECT_EQ("print()\n", homeFile("orvane.py"));
}

TEST_F(OrvaneHomeSetupTest, DefaultThatFailsToCopyLeavesNoPartialFile)
{
  // The memory file of the process opens like a file but fails to be read at its start.
  fs::create_symlink("/proc/self/mem", installConfig() + "/orvane.rul");
  EXPECT_EQ("Unable to configure file: orvane.rul -> ORVANE_HOME/orvane.rul\n", initialize());
  // A partial file would be taken for the user's own at the next start and would then not be
  // replaced.
  EXPECT_FALSE(fs::exists(expectedHome() + "/orvane.rul"));
}

TEST_F(OrvaneHomeSetupTest, UnreadableDefaultIsReported)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root reads every file, whatever its permissions";
  installDefault("tmpl.mylintra.prefs", "template\n");
  chmod((installConfig() + "/tmpl.mylintra.prefs").c_str(), 0);
  // The source is the template's name, the target the real one.
  EXPECT_EQ("Unable to configure file: tmpl.mylintra.prefs -> ORVANE_HOME/mylintra.prefs\n", initialize());
  EXPECT_FALSE(fs::exists(expectedHome() + "/mylintra.prefs"));
}

TEST_F(OrvaneHomeSetupTest, ReadOnlyHomeIsUsedWithoutDefaults)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into every directory, whatever its permissions";
  installDefault("orvane.rul", "rules\n");
  fs::create_directories(expectedHome());
  // No one may write here, so no default can be copied. Unlike a single failing default, this is
  // not reported.
  chmod(expectedHome().c_str(), 0555);
  EXPECT_EQ("", initialize());
  EXPECT_EQ(expectedHome(), orvaneHome());
  EXPECT_EQ("", UserHome::OrvaneHomeSetup::homeFailure()) << "a home that exists is used";
  EXPECT_FALSE(fs::exists(expectedHome() + "/orvane.rul"));
}

TEST_F(OrvaneHomeSetupTest, HomeThatCannotBeMadeIsNamedWithTheReasonAndNothingGoesIntoTheInstallation)
{
  const std::string config = root_.path() + "/user/.config";
  const struct
  {
    std::string what;
    // True where the row depends on permissions being enforced, which does not hold for root.
    bool needsModeRefusal;
    /// Makes the home impossible to make.
    std::function<void()> block;
    // The first path that could not be made, then the system's reason. In the second row .config
    // exists, so the failure is one level further down, at Tarnwick.
    std::string failure;
  } rows[] = {
    // A file where the configuration directory should be: nothing can be created below it, also by root.
    {"a name below a regular file", false, [&] { startupTest::writeFile(config, ""); }, config + ": File exists"},
    {"a parent closed to new names", true, [&] {
       fs::create_directories(config);
       chmod(config.c_str(), 0555);
     }, config + "/Tarnwick: Permission denied"},
  };
  kelTest::SkippedModeRows skipped("writes");
  installDefault("orvane.rul", "rules\n");
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.what);
    // Leaves out just this row; the others are still checked.
    if (skipped.skips(row.what, row.needsModeRefusal))
      continue;
    // Clears what the previous row or the fixture left, so that block starts from nothing.
    fs::remove_all(config);
    row.block();
    EXPECT_EQ("", initialize());
    EXPECT_EQ(expectedHome(), orvaneHome()) << "the home is still named, never the installation";
    EXPECT_EQ(row.failure, UserHome::OrvaneHomeSetup::homeFailure());
    EXPECT_EQ("rules\n", startupTest::readFile(installConfig() + "/orvane.rul"));
    // The one entry is orvane.rul, installed above.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(installConfig()), fs::directory_iterator()))
      << "nothing is added to the installation";
    // Once the home can be made, the next start makes it and says nothing of the last one.
    chmod(config.c_str(), 0755);
    fs::remove_all(config);
    EXPECT_EQ("", initialize());
    // The earlier failure text must be cleared by a successful start.
    EXPECT_EQ("", UserHome::OrvaneHomeSetup::homeFailure());
    EXPECT_EQ("rules\n", homeFile("orvane.rul"));
  }
  // Marked as skipped after the loop, so the rows that could run have been checked by then.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(OrvaneHomeSetupTest, WithoutHomeNothingIsCreatedUnderTheRoot)
{
  // An existing directory would make the last check meaningless.
  if (fs::exists("/.config"))
    GTEST_SKIP() << "/.config exists on this machine";
  installDefault("orvane.rul", "rules\n");
  unsetenv("HOME");
  EXPECT_EQ("", initialize());
  // A missing HOME counts as empty text, so the path starts at the root.
  EXPECT_EQ("/.config/Tarnwick/home", orvaneHome());
  // The reason is a rule of the set-up and not a refusal by the system, so it does not depend on
  // who runs the test.
  EXPECT_EQ("/.config: no folder is made at the top of the file system", UserHome::OrvaneHomeSetup::homeFailure());
  EXPECT_FALSE(fs::exists("/.config"));
}

TEST_F(OrvaneHomeSetupTest, MissingInstallationCopiesNothing)
{
  // The home is made all the same; it just stays empty.
  fs::remove_all(root_.path() + "/ORVANE");
  EXPECT_EQ("", initialize());
  EXPECT_EQ(expectedHome(), orvaneHome());
  EXPECT_TRUE(fs::is_empty(expectedHome()));
}

TEST_F(OrvaneHomeSetupTest, BackSlashesInHomeBecomeSlashes)
{
  // The back slash is part of the value itself; left unconverted, it would name a different
  // directory beside the scratch one.
  setenv("HOME", (root_.path() + "\\user").c_str(), 1);
  EXPECT_EQ("", initialize());
  EXPECT_EQ(expectedHome(), orvaneHome());
  EXPECT_TRUE(fs::is_directory(expectedHome()));
}
