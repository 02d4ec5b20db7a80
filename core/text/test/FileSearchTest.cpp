/*
 * Runs NoSearchFileSearch against a real scratch directory: a readable regular file comes back
 * under the very name that was asked for, and anything else gives empty text. The fixture makes
 * the directory and one file for each test.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/text/FileSearch.h"
#include "testing/FileModes.h"

namespace kelCore
{
namespace
{

/// A scratch directory with one readable file, removed afterwards.
class FileSearchTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp writes the final name over the X characters, so it needs a writable array and not a
    // literal.
    char pattern[] = "/tmp/kelFileSearchTestXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    file_ = dir_ + "/data.txt";
    std::ofstream(file_) << "x\n";
  }

  void TearDown() override
  {
    // Files go first, because rmdir removes only an empty directory. In tests without a locked
    // file the second call gets an empty name and just fails.
    std::remove(file_.c_str());
    std::remove(locked_.c_str());
    rmdir(dir_.c_str());
  }

  std::string dir_;
  std::string file_;
  std::string locked_;
  NoSearchFileSearch search_;
};

TEST_F(FileSearchTest, FindsReadableFileUnderItsOwnName)
{
  // The loop relies on the enumerators from FILE_GOG to FILE_OTHER having consecutive values.
  for (int type = FileSearch::FILE_GOG; type <= FileSearch::FILE_OTHER; ++type)
    EXPECT_EQ(file_, search_.findFile(file_, static_cast<FileSearch::SearchFileType>(type)));
}

TEST_F(FileSearchTest, MissingOrEmptyNameGivesEmptyText)
{
  EXPECT_EQ("", search_.findFile(dir_ + "/missing.txt", FileSearch::FILE_MODEL));
  EXPECT_EQ("", search_.findFile("", FileSearch::FILE_OTHER));
}

TEST_F(FileSearchTest, DirectoryIsNotAFile)
{
  EXPECT_EQ("", search_.findFile(dir_, FileSearch::FILE_TERRAIN));
  EXPECT_EQ("", search_.findFile(dir_ + "/", FileSearch::FILE_OTHER));
  EXPECT_EQ(file_, search_.findFile(file_, FileSearch::FILE_TERRAIN));
}

TEST_F(FileSearchTest, UnreadableFileGivesEmptyText)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root reads files regardless of their permissions";
  // Stored in the fixture so that TearDown deletes the file; that takes write permission on the
  // directory, not on the file.
  locked_ = dir_ + "/locked.txt";
  std::ofstream(locked_) << "x\n";
  ASSERT_EQ(0, chmod(locked_.c_str(), 0));
  EXPECT_EQ("", search_.findFile(locked_, FileSearch::FILE_VIEW));
}

TEST_F(FileSearchTest, RelativeNameIsResolvedInTheWorkingDirectory)
{
  char previous[4096];
  ASSERT_NE(nullptr, getcwd(previous, sizeof(previous)));
  ASSERT_EQ(0, chdir(dir_.c_str()));
  // Results are kept until the old working directory is back, since it belongs to the whole
  // process and later tests would inherit the change.
  const std::string found = search_.findFile("data.txt", FileSearch::FILE_MEDIA);
  const std::string missing = search_.findFile("./missing.txt", FileSearch::FILE_MEDIA);
  ASSERT_EQ(0, chdir(previous));
  EXPECT_EQ("data.txt", found);
  EXPECT_EQ("", missing);
}

}
}
