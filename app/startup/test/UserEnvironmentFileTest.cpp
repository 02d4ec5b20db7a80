/*
 * Checks reading, applying and rewriting the user's Environment.ini, which holds two variables,
 * ORVANE_USER_DIR and ORVANE_TERRAIN. Each test works in a temporary HOME, and the file is read
 * when a UserEnvironmentFile is constructed, so tests prepare the file first and construct the
 * object afterwards. Applying to the process environment is a separate step,
 * setEnvironmentVariables, while set and unset write the file at once. The last tests put
 * something other than a usual file in its place, or take HOME away.
 */
#include <cstdlib>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "app/startup/UserEnvironmentFile.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using UserHome::UserEnvironmentFile;

namespace
{

/// A temporary HOME, with the whole environment restored afterwards.
class UserEnvironmentFileTest : public testing::Test
{
protected:
  // Both variables are removed so that values inherited from the machine that runs the tests
  // cannot influence a result.
  UserEnvironmentFileTest()
  {
    setenv("HOME", home_.path().c_str(), 1);
    unsetenv("ORVANE_USER_DIR");
    unsetenv("ORVANE_TERRAIN");
  }

  std::string fileName() const { return home_.path() + "/.config/Tarnwick/Environment.ini"; }
  void writeEnvironmentFile(const std::string& content) const { startupTest::writeFile(fileName(), content); }
  std::string environmentFile() const { return startupTest::readFile(fileName()); }

  // Must stay the first member: its copy of the environment is then taken before the constructor's
  // body changes HOME, and it is restored last, after home_ is gone.
  startupTest::ScopedEnvironment environment_;
  kelTest::ScratchDirectory home_;
};

// Tells an unset variable from one set to an empty value, a difference that the tests depend on.
std::string environmentValue(const char* name)
{
  const char* value = getenv(name);
  return value ? value : "<unset>";
}

}

TEST_F(UserEnvironmentFileTest, MissingFileLeavesTheEnvironmentAlone)
{
  setenv("ORVANE_TERRAIN", "/inherited", 1);
  const UserEnvironmentFile file;
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::USER_DIR));
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::TERRAIN));
  EXPECT_EQ("", file.value(UserEnvironmentFile::TERRAIN));
  // Without a file the result is 1 even though overwriting is allowed, and the inherited value
  // stays.
  EXPECT_EQ(1, file.setEnvironmentVariables(true));
  EXPECT_EQ("/inherited", environmentValue("ORVANE_TERRAIN"));
  EXPECT_EQ("<unset>", environmentValue("ORVANE_USER_DIR"));
}

TEST_F(UserEnvironmentFileTest, ReadingRules)
{
  struct Case
  {
    const char* content;
    bool userDirSet;
    const char* userDir;
    bool terrainSet;
    const char* terrain;
  };
  // In order: blanks around name and value are trimmed; an empty value still counts as set; only
  // the first "=" splits, so the value may hold more; CRLF endings are accepted and inner spaces
  // kept; the last of two equal names wins; sections, comments, lower-case names, lines without
  // "=" and unknown names are ignored; the last line needs no line break.
  const Case cases[] = {
    {" \t ORVANE_TERRAIN \t = \t /data/maps \t \n", false, "", true, "/data/maps"},
    {"ORVANE_USER_DIR=\n", true, "", false, ""},
    {"ORVANE_TERRAIN=a=b=c\n", false, "", true, "a=b=c"},
    {"ORVANE_TERRAIN=/in side/dir\r\nORVANE_USER_DIR=/user\r\n", true, "/user", true, "/in side/dir"},
    {"ORVANE_TERRAIN=/first\nORVANE_TERRAIN=/second\n", false, "", true, "/second"},
    {"[General]\n#ORVANE_TERRAIN=/commented\norvane_terrain=/lower\nORVANE_TERRAIN\nOTHER=1\n", false, "", false, ""},
    {"ORVANE_USER_DIR=/no/final/newline", true, "/no/final/newline", false, ""},
  };
  for (const Case& c : cases)
  {
    writeEnvironmentFile(c.content);
    const UserEnvironmentFile file;
    EXPECT_EQ(c.userDirSet, file.isSet(UserEnvironmentFile::USER_DIR)) << c.content;
    EXPECT_EQ(c.userDir, file.value(UserEnvironmentFile::USER_DIR)) << c.content;
    EXPECT_EQ(c.terrainSet, file.isSet(UserEnvironmentFile::TERRAIN)) << c.content;
    EXPECT_EQ(c.terrain, file.value(UserEnvironmentFile::TERRAIN)) << c.content;
  }
}

TEST_F(UserEnvironmentFileTest, SetsThePresentVariablesInTheEnvironment)
{
  writeEnvironmentFile("ORVANE_USER_DIR=\nORVANE_TERRAIN=/data/maps\n");
  setenv("ORVANE_USER_DIR", "/inherited", 1);
  setenv("ORVANE_TERRAIN", "/inherited", 1);
  const UserEnvironmentFile file;
  // With false, variables that exist already keep their values, and the call still succeeds.
  EXPECT_EQ(0, file.setEnvironmentVariables(false));
  EXPECT_EQ("/inherited", environmentValue("ORVANE_USER_DIR"));
  EXPECT_EQ("/inherited", environmentValue("ORVANE_TERRAIN"));
  EXPECT_EQ(0, file.setEnvironmentVariables(true));
  // An empty value in the file replaces the inherited one with an empty string; it does not remove
  // the variable.
  EXPECT_EQ("", environmentValue("ORVANE_USER_DIR"));
  EXPECT_EQ("/data/maps", environmentValue("ORVANE_TERRAIN"));
}

TEST_F(UserEnvironmentFileTest, WritingReplacesTheFileInVariableOrder)
{
  // Section, comment, unknown entry and CRLF endings are all here to show that a rewrite keeps
  // none of them: only the known variables that are set are written, as name=value with plain line
  // feeds.
  writeEnvironmentFile("[General]\r\n# comment\r\nORVANE_TERRAIN = /old \r\nunknown=1\r\n");
  UserEnvironmentFile file;
  EXPECT_EQ(0, file.set(UserEnvironmentFile::TERRAIN, "/data/maps"));
  EXPECT_EQ("ORVANE_TERRAIN=/data/maps\n", environmentFile());
  EXPECT_EQ(0, file.set(UserEnvironmentFile::USER_DIR, "/home/u/orvane"));
  // ORVANE_USER_DIR was set second but stands first, because the order of the variables decides
  // and not the order of the calls.
  EXPECT_EQ("ORVANE_USER_DIR=/home/u/orvane\nORVANE_TERRAIN=/data/maps\n", environmentFile());
  EXPECT_EQ(0, file.unset(UserEnvironmentFile::TERRAIN));
  EXPECT_EQ("ORVANE_USER_DIR=/home/u/orvane\n", environmentFile());

  // A second object reads the file again, which shows that the written form is also a readable
  // one.
  const UserEnvironmentFile reread;
  EXPECT_EQ("/home/u/orvane", reread.value(UserEnvironmentFile::USER_DIR));
  EXPECT_FALSE(reread.isSet(UserEnvironmentFile::TERRAIN));
}

TEST_F(UserEnvironmentFileTest, UnsetOfAnAbsentVariableStillRewritesTheFile)
{
  writeEnvironmentFile("# only a comment\n");
  UserEnvironmentFile file;
  EXPECT_EQ(0, file.unset(UserEnvironmentFile::USER_DIR));
  // No variable is set, so the rewritten file has no lines, and the comment is lost too.
  EXPECT_EQ("", environmentFile());
}

TEST_F(UserEnvironmentFileTest, FirstSaveCreatesTheConfigurationDirectories)
{
  UserEnvironmentFile file;
  EXPECT_EQ(0, file.set(UserEnvironmentFile::USER_DIR, "/u"));
  EXPECT_EQ("ORVANE_USER_DIR=/u\n", environmentFile());
  struct stat status{};
  ASSERT_EQ(0, stat((home_.path() + "/.config").c_str(), &status));
  // The mask leaves the permission bits alone, without the file type: the new directory is open to
  // its owner only.
  EXPECT_EQ(0700u, status.st_mode & 0777);
}

TEST_F(UserEnvironmentFileTest, UnwritableFileFailsAndTheObjectKeepsTheChange)
{
  // A directory in the file's place cannot be opened for writing, also by root.
  std::filesystem::create_directories(fileName());
  UserEnvironmentFile file;
  // The change is made in the object before the write is tried, so a failure returns 1 without
  // taking the value back.
  EXPECT_EQ(1, file.set(UserEnvironmentFile::TERRAIN, "/data/maps"));
  EXPECT_EQ("/data/maps", file.value(UserEnvironmentFile::TERRAIN));
  // Removing a variable writes the file as well and therefore fails in the same way.
  EXPECT_EQ(1, file.unset(UserEnvironmentFile::TERRAIN));
}

TEST_F(UserEnvironmentFileTest, FailedWriteIsReported)
{
  // Every write to the full device fails once it is flushed; reading it gives one endless line, which is not read.
  std::filesystem::create_directories(home_.path() + "/.config/Tarnwick");
  // Unlike a directory, this target can be opened, so the failure shows only in the result of the
  // writing itself, which set must pass on.
  std::filesystem::create_symlink("/dev/full", fileName());
  UserEnvironmentFile file;
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::USER_DIR));
  EXPECT_EQ(1, file.set(UserEnvironmentFile::USER_DIR, "/u"));
}

TEST_F(UserEnvironmentFileTest, ReadingStopsAtAnOverlongLine)
{
  // The second line is the 15 characters of "ORVANE_TERRAIN=" followed by as many bytes as the
  // limit allows, so it is 15 bytes too long.
  writeEnvironmentFile("ORVANE_USER_DIR=/u\nORVANE_TERRAIN=" + std::string(kelCore::MAX_LINE_LENGTH, 'x') +
    "\nORVANE_TERRAIN=/after\n");
  kelTest::NotifyCapture notices;
  const UserEnvironmentFile file;
  EXPECT_EQ("/u", file.value(UserEnvironmentFile::USER_DIR));
  // Neither the overlong line nor the valid one after it is used, while the value read before them
  // is kept.
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::TERRAIN));
  EXPECT_EQ(fileName() + ": Line 2 is longer than 1048576 bytes; the settings after it are not read", notices.text());
}

TEST_F(UserEnvironmentFileTest, AFifoInTheFilesPlaceIsRefusedWithoutWaitingOnIt)
{
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  std::filesystem::create_directories(home_.path() + "/.config/Tarnwick");
  const kelTest::HeldFifo held(fileName());
  kelTest::NotifyCapture notices;
  const UserEnvironmentFile file;
  // Shows that the constructor came back on its own and not because the held writer was let go at
  // the deadline.
  EXPECT_FALSE(held.deadlinePassed());
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::USER_DIR));
  EXPECT_EQ(fileName() + " is not a regular file.", notices.text());
}

TEST_F(UserEnvironmentFileTest, VariableNames)
{
  EXPECT_EQ("ORVANE_USER_DIR", UserEnvironmentFile::variableToString(UserEnvironmentFile::USER_DIR));
  EXPECT_EQ("ORVANE_TERRAIN", UserEnvironmentFile::variableToString(UserEnvironmentFile::TERRAIN));
  // A number that stands for no variable gives an empty name.
  EXPECT_EQ("", UserEnvironmentFile::variableToString(static_cast<UserEnvironmentFile::Variable>(7)));
}

TEST_F(UserEnvironmentFileTest, WithoutHomeTheFileIsLookedForUnderTheRoot)
{
  // The path without HOME starts at the root, outside the temporary directory, so a file that
  // really exists there would decide the result.
  if (startupTest::readFile("/.config/Tarnwick/Environment.ini") != "")
    GTEST_SKIP() << "this machine has a user environment file under /.config";
  // Written while HOME is still set; the file therefore exists, and not finding its value shows
  // that the lookup no longer goes to the old directory.
  writeEnvironmentFile("ORVANE_TERRAIN=/data/maps\n");
  unsetenv("HOME");
  const UserEnvironmentFile file;
  EXPECT_FALSE(file.isSet(UserEnvironmentFile::TERRAIN));
}
