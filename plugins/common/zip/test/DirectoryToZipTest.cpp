/*
 * Packs small scratch trees with writeDirectoryToZip and reads the archives back with
 * listFilesInZip and saveFileFromZip, so that member names, order and bytes are checked besides
 * the returned 0 or 1. The fixture's one walker is handed to every call. Standard output is
 * captured where files get added, because a line is printed for each.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdint>
#include <sstream>
#include <string>
#include "plugins/common/zip/ZipFileUtils.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScopedWorkingDirectory.h"
#include "utils/files/FUDirectoryRecurse.h"

using namespace UTILS;

namespace
{

class DirectoryToZipTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    root_ = scratch_.file("run7");
    mkdir(root_.c_str(), 0700);
    mkdir((root_ + "/media").c_str(), 0700);
    // Names with a leading dot, the folder's as well as the file's, must stay out of the archive
    // even under the pattern "*".
    mkdir((root_ + "/.hidden").c_str(), 0700);
    scratch_.write("run7/a.asi", "Version 24\n");
    scratch_.write("run7/.dot.asi", "x");
    scratch_.write("run7/media/b.wav", "RIFF");
    scratch_.write("run7/.hidden/c.asi", "y");
  }
  kelTest::ScratchDirectory scratch_;
  std::string root_;
  FUDirectoryRecurse walker_;
};

TEST_F(DirectoryToZipTest, PacksEveryFileBelowAFolderNamedLikeTheDirectory)
{
  const std::string archive = scratch_.file("out.zip");
  testing::internal::CaptureStdout();
  // The blank before the directory and the slash and line feed after it are dropped: the members
  // still start with run7/.
  EXPECT_EQ(0, writeDirectoryToZip(&walker_, archive, " " + root_ + "/\n", "*"));
  EXPECT_EQ("Adding <run7/a.asi> to zip.\nAdding <run7/media/b.wav> to zip.\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ((std::vector<std::string>{"run7/a.asi", "run7/media/b.wav"}), listFilesInZip(archive));
  std::ostringstream wav;
  EXPECT_EQ(0, saveFileFromZip(archive, "run7/media/b.wav", wav));
  EXPECT_EQ("RIFF", wav.str());
}

// A file is packed in pieces of a mebibyte: one of two pieces and a bit, of bytes that differ from piece to piece,
// is packed whole.
TEST_F(DirectoryToZipTest, AFileOfSeveralPiecesIsPackedWhole)
{
  std::string video;
  // Ends at 2097252 bytes or just above, so at least 100 bytes follow two full pieces. The product
  // wraps at 32 bits: 1 gives 2654435761, 2 gives 1013904226.
  for (uint32_t i = 0; video.size() < 2 * 1048576 + 100; ++i)
    video += std::to_string(i * 2654435761u) + (i % 3 == 0 ? "\n" : " ");
  scratch_.write("run7/media/clip.mp4", video);
  const std::string archive = scratch_.file("out.zip");
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, writeDirectoryToZip(&walker_, archive, root_, "*.mp4"));
  testing::internal::GetCapturedStdout();
  std::ostringstream packed;
  EXPECT_EQ(0, saveFileFromZip(archive, "run7/media/clip.mp4", packed));
  // Compared as a bool, so a mismatch prints two sizes and not megabytes of text.
  EXPECT_TRUE(video == packed.str()) << packed.str().size() << " bytes of " << video.size();
}

TEST_F(DirectoryToZipTest, ADirectoryNamedWithoutItsParentIsReadFromTheWorkingDirectory)
{
  int result = 0;
  std::vector<std::string> members;
  {
    const kelTest::ScopedWorkingDirectory inScratch(scratch_.path());
    testing::internal::CaptureStdout();
    result = writeDirectoryToZip(&walker_, "out.zip", "run7", "*.asi");
    testing::internal::GetCapturedStdout();
    members = listFilesInZip("out.zip");
  }
  EXPECT_EQ(0, result);
  EXPECT_EQ(std::vector<std::string>{"run7/a.asi"}, members);
}

TEST_F(DirectoryToZipTest, ABlankDirectoryNoFileOrAClosedArchiveIsAFailure)
{
  const std::string archive = scratch_.file("out.zip");
  EXPECT_EQ(1, writeDirectoryToZip(&walker_, archive, "", "*"));
  EXPECT_EQ(1, writeDirectoryToZip(&walker_, archive, " \t", "*"));
  EXPECT_EQ(1, writeDirectoryToZip(&walker_, archive, root_, "*.none"));
  EXPECT_EQ(1, writeDirectoryToZip(&walker_, scratch_.file("missing/out.zip"), root_, "*"));
}

TEST_F(DirectoryToZipTest, AnArchiveThatCannotBeFinishedOnAFullDiskIsAFailure)
{
  testing::internal::CaptureStdout();
  // /dev/full can be opened, but data written to it is refused for lack of space, so the failure
  // comes only after the archive was opened.
  const int result = writeDirectoryToZip(&walker_, "/dev/full", root_, "*");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(1, result);
}

}
