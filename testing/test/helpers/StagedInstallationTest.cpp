#include "testing/StagedInstallation.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/ScratchDirectory.h"
#include "testing/SkippedModeRows.h"

namespace {

namespace fs = std::filesystem;

/// A small installation in a scratch folder whose manifest and list of modes the build's own
/// manifest writer writes: a text file, a program and a file in a folder.
class StagedInstallationTest : public ::testing::Test
{
protected:
  /// Puts the installation as built, the earlier one removed.
  void build() const
  {
    fs::remove_all(tree_);
    fs::remove(tree_ + ".modes");
    write("readme.txt", "read me\n", 0644);
    write("bin/run", "#!/bin/sh\n", 0755);
    write("data/terrain.earth", "<map/>\n", 0644);
    writeManifest("");
  }

  /// Runs the manifest writer over the tree, with its further arguments.
  void writeManifest(const std::string& arguments) const
  {
    const std::string command =
      "'" CMAKE_COMMAND "' -DTREE='" + tree_ + "' -P '" WRITE_INSTALL_MANIFEST "' " + arguments;
    ASSERT_EQ(0, std::system(command.c_str())) << command;
  }

  void write(const std::string& name, const std::string& content, mode_t mode) const
  {
    const std::string path = tree_ + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << content;
    ASSERT_EQ(0, ::chmod(path.c_str(), mode)) << path;
  }

  static mode_t modeOf(const std::string& path)
  {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
  }

  kelTest::ScratchDirectory scratch_;
  const std::string tree_ = scratch_.file("ORVANE");
};

TEST_F(StagedInstallationTest, ATreeAsBuiltPasses)
{
  build();
  EXPECT_TRUE(kelTest::installationAsBuilt(tree_));
}

// A build step that staged a file lists that file alone: another file, which another step is linking
// again just then and is missing for the moment, keeps its lines, and its own step brings them up to
// date when it is done.
TEST_F(StagedInstallationTest, AStepListsOnlyTheFilesItStaged)
{
  build();
  write("readme.txt", "staged again\n", 0600);
  const std::string linked = tree_ + "/bin/run";
  fs::rename(linked, linked + ".linking");
  writeManifest("-- '" + tree_ + "/readme.txt'");
  fs::rename(linked + ".linking", linked);
  EXPECT_TRUE(kelTest::installationAsBuilt(tree_));
}

TEST_F(StagedInstallationTest, EachChangeFailsByNameAndIsUndone)
{
  const struct
  {
    const char* what;
    /// What the run did to the tree.
    std::function<void()> change;
    /// The failure's line for it.
    std::string line;
    /// The line of a second check, after the first undid what it could ("" where the tree is then as
    /// built): a changed file is removed, for the next build to stage it again.
    std::string after;
  } cases[] = {
    {"a changed file", [&] { write("readme.txt", "changed\n", 0644); }, "\n  changed readme.txt\n",
      "\n  missing readme.txt\n"},
    {"an added file", [&] { write("data/notes.txt", "", 0644); }, "\n  added data/notes.txt\n", ""},
    {"an added hidden file", [&] { write("bin/.history", "", 0600); }, "\n  added bin/.history\n", ""},
    {"a file in an added hidden folder", [&] { write(".cache/Format.pyc", "", 0644); },
      "\n  added .cache/Format.pyc\n", ""},
    {"an added FIFO", [&] { ASSERT_EQ(0, ::mkfifo((tree_ + "/data/fifo").c_str(), 0600)); }, "\n  added data/fifo\n", ""},
    {"an added dangling link", [&] { ASSERT_EQ(0, ::symlink("gone", (tree_ + "/data/link").c_str())); },
      "\n  added data/link\n", ""},
    {"a mode changed", [&] { ASSERT_EQ(0, ::chmod((tree_ + "/readme.txt").c_str(), 0600)); },
      "\n  mode changed readme.txt (0600, built 0644)\n", ""},
    {"a program that lost its execution", [&] { ASSERT_EQ(0, ::chmod((tree_ + "/bin/run").c_str(), 0644)); },
      "\n  mode changed bin/run (0644, built 0755)\n", ""},
    {"a missing file", [&] { fs::remove(tree_ + "/data/terrain.earth"); }, "\n  missing data/terrain.earth\n",
      "\n  missing data/terrain.earth\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    build();
    c.change();
    const ::testing::AssertionResult verdict = kelTest::installationAsBuilt(tree_);
    ASSERT_FALSE(verdict);
    EXPECT_EQ(0u, std::string(verdict.message()).find("the run changed the installation " + tree_ + ":"))
      << verdict.message();
    EXPECT_NE(std::string::npos, std::string(verdict.message()).find(c.line)) << verdict.message();
    const ::testing::AssertionResult again = kelTest::installationAsBuilt(tree_);
    EXPECT_EQ(c.after.empty(), bool(again)) << again.message();
    EXPECT_NE(std::string::npos, std::string(again.message()).find(c.after)) << again.message();
  }
  EXPECT_EQ(0755u, modeOf(tree_ + "/bin/run"));
}

TEST_F(StagedInstallationTest, ATreeWhoseListsCannotBeReadFails)
{
  const struct
  {
    const char* what;
    std::function<void()> change;
    std::string message;
    bool needsModeRefusal;
  } cases[] = {
    {"no manifest", [&] { fs::remove(tree_ + "/manifest.sha"); }, "the manifest of " + tree_ + " cannot be read", false},
    {"a folder for the manifest",
      [&] {
        fs::remove(tree_ + "/manifest.sha");
        fs::create_directory(tree_ + "/manifest.sha");
      },
      "the manifest of " + tree_ + " cannot be read", false},
    {"a manifest closed to the check", [&] { ::chmod((tree_ + "/manifest.sha").c_str(), 0); },
      "the manifest of " + tree_ + " cannot be read", true},
    {"no list of modes", [&] { fs::remove(tree_ + ".modes"); },
      "the list of the modes of " + tree_ + " (" + tree_ + ".modes) cannot be read", false},
    {"a list of modes that does not parse", [&] { std::ofstream(tree_ + ".modes") << "rw-r--r--  readme.txt\n"; },
      "the list of the modes of " + tree_ + " (" + tree_ + ".modes) cannot be read", false},
  };
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.needsModeRefusal))
      continue;
    build();
    c.change();
    const ::testing::AssertionResult verdict = kelTest::installationAsBuilt(tree_);
    EXPECT_FALSE(verdict);
    EXPECT_EQ(c.message, verdict.message());
    ::chmod((tree_ + "/manifest.sha").c_str(), 0644);
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

}
