/*
 * Offers paths to GetAllFiles::processFile, by hand and through FUDirectoryRecurse, and compares
 * what files() returns. Directories are dropped, also when reached through a link, while other
 * paths are kept exactly as offered, with no demand that they exist and no removal of duplicates.
 * A dropped path is still answered with 0, so it does not stop a walk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <unistd.h>
#include <string>
#include <vector>
#include "plugins/common/zip/GetAllFiles.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/FUDirectoryRecurse.h"

namespace
{

using Paths = std::vector<std::string>;

/// A scratch tree: a file, a directory, links to each, and a path that names nothing.
class GetAllFilesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    file_ = scratch_.write("track.asi", "Version 24\n");
    directory_ = scratch_.file("media");
    mkdir(directory_.c_str(), 0700);
    fileLink_ = scratch_.file("track-link.asi");
    // Without the link this path would name nothing, and such a path is kept as well, so the row
    // for a linked file would pass without testing a link.
    ASSERT_EQ(0, symlink(file_.c_str(), fileLink_.c_str()));
    directoryLink_ = scratch_.file("media-link");
    ASSERT_EQ(0, symlink(directory_.c_str(), directoryLink_.c_str()));
  }

  /// Offers the paths in order; every answer must tell the walk to go on.
  Paths collect(const Paths& offered)
  {
    GetAllFiles files;
    for (const std::string& path : offered)
      EXPECT_EQ(0, files.processFile(path)) << path;
    return files.files();
  }

  kelTest::ScratchDirectory scratch_;
  std::string file_;
  std::string directory_;
  std::string fileLink_;
  std::string directoryLink_;
};

TEST_F(GetAllFilesTest, KeepsEveryPathButDirectoriesInTheOrderOffered)
{
  const std::string missing = scratch_.file("gone/run 7.asi");
  const struct
  {
    const char* what;
    Paths offered;
    Paths kept;
  } cases[] = {
    {"a file", {file_}, {file_}},
    {"a directory", {directory_}, {}},
    {"a directory with its slash", {directory_ + "/"}, {}},
    {"a link to a directory", {directoryLink_}, {}},
    {"a link to a file", {fileLink_}, {fileLink_}},
    {"a path that names nothing, as given", {missing}, {missing}},
    {"the empty path", {""}, {""}},
    {"the same file twice", {file_, file_}, {file_, file_}},
    {"order kept around a directory", {missing, directory_, file_}, {missing, file_}},
  };
  // collect starts a new GetAllFiles for each row, so nothing carries over.
  for (const auto& row : cases)
    EXPECT_EQ(row.kept, collect(row.offered)) << row.what;
}

TEST_F(GetAllFilesTest, AWalkGathersTheFilesOfTheTreeAndNoneOfAnEmptyDirectory)
{
  FUDirectoryRecurse walker;
  GetAllFiles empty;
  // An empty directory is no error: the walk returns 0 and nothing is gathered.
  EXPECT_EQ(0, walker.recurse(directory_, "*", &empty));
  EXPECT_TRUE(empty.files().empty());

  scratch_.write("media/b.wav", "RIFF");
  mkdir(scratch_.file("media/deeper").c_str(), 0700);
  scratch_.write("media/deeper/c.asi", "x");
  GetAllFiles tree;
  EXPECT_EQ(0, walker.recurse(directory_, "*", &tree));
  Paths found = tree.files();
  // The order of the walk is not part of the check, so the paths are sorted first. The folder
  // "deeper" itself must not be among them.
  std::sort(found.begin(), found.end());
  EXPECT_EQ((Paths{directory_ + "/b.wav", directory_ + "/deeper/c.asi"}), found);
}

}
