/*
 * Checks the helpers that recognise, list, search, read and fill archives, mostly on one archive
 * that the fixture writes anew for each test. Helpers that return int use 0 for success and 1 for
 * failure, while copyMemberFromZip and copyOpenMember tell empty, canceled and failed apart. The
 * tests of adding files write to a zip::ozipfile and read the result back through the listing
 * helpers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <sstream>
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/common/zip/izipfile.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using namespace UTILS;

namespace
{

class ZipFileUtilsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    archive_ = scratch_.file("a.zip");
    // One member for each case: a folder entry, a text of 11 bytes, an empty file and a short file
    // at the end. The listing test relies on this order.
    ZipTest::writeZip(archive_, {{"dir/", ""}, {"dir/one.asi", "Version 24\n"}, {"Empty.txt", ""}, {"b.csv", "1,2"}});
  }
  kelTest::ScratchDirectory scratch_;
  std::string archive_;
};

TEST_F(ZipFileUtilsTest, TellsArchivesFromOtherFiles)
{
  EXPECT_TRUE(isZipFile(archive_));
  EXPECT_FALSE(isZipFile(scratch_.write("text.zip", "Version 24\n")));
  EXPECT_FALSE(isZipFile(scratch_.file("missing.zip")));
  EXPECT_FALSE(isZipFile(scratch_.path()));
}

using ZipFileUtilsDeathTest = ZipFileUtilsTest;

// googletest runs suites whose name ends in DeathTest before the others, which is why this test
// uses the alias of the fixture.
TEST_F(ZipFileUtilsDeathTest, AFifoWithoutAWriterIsNoArchiveAndIsNotWaitedOn)
{
  // Opening a FIFO that no process writes waits for a writer: the look runs in a child that an alarm ends.
  const std::string fifo = scratch_.file("fifo.zip");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  // If the child blocks, SIGALRM ends it after five seconds. That is death by a signal and not an
  // exit with code 0, so the test fails instead of hanging.
  EXPECT_EXIT(
    {
      alarm(5);
      std::exit(!isZipFile(fifo) && listFilesInZip(fifo).empty() ? 0 : 1);
    },
    testing::ExitedWithCode(0), "");
}

TEST_F(ZipFileUtilsTest, ListsEveryMemberInArchiveOrder)
{
  EXPECT_EQ((std::vector<std::string>{"dir/", "dir/one.asi", "Empty.txt", "b.csv"}), listFilesInZip(archive_));
  EXPECT_TRUE(listFilesInZip(scratch_.write("text.zip", "x")).empty());
}

TEST_F(ZipFileUtilsTest, FindsMembersByTheirExactName)
{
  EXPECT_TRUE(zipContainsFile(archive_, "dir/one.asi"));
  EXPECT_FALSE(zipContainsFile(archive_, "DIR/one.asi"));
  // "Version 24" has ten characters and the line feed makes eleven.
  EXPECT_EQ(11u, zipGetFileSize(archive_, "dir/one.asi"));
  EXPECT_EQ(0u, zipGetFileSize(archive_, "Empty.txt"));
  // A missing member gives 0 just like an empty one; zipContainsFile tells them apart.
  EXPECT_EQ(0u, zipGetFileSize(archive_, "missing"));
}

TEST_F(ZipFileUtilsTest, NamesOfTwoHundredAndFiftySixCharactersCannotBeLookedUp)
{
  const std::string longName(256, 'n');
  ZipTest::writeZip(archive_, {{longName, "x"}});
  // The name is stored and listed in full; only the lookup by name has the limit.
  EXPECT_EQ(std::vector<std::string>{longName}, listFilesInZip(archive_));
  EXPECT_FALSE(zipContainsFile(archive_, longName));
}

TEST_F(ZipFileUtilsTest, SavesAWholeMemberOnly)
{
  std::ostringstream out;
  EXPECT_EQ(0, saveFileFromZip(archive_, "dir/one.asi", out));
  EXPECT_EQ("Version 24\n", out.str());
  std::ostringstream empty;
  // An empty member counts as a failure here, with the same 1 as a missing one; copyMemberFromZip
  // reports it as EMPTY.
  EXPECT_EQ(1, saveFileFromZip(archive_, "Empty.txt", empty));
  EXPECT_EQ(ZipCopyResult::EMPTY, copyMemberFromZip(archive_, "Empty.txt", empty));
  EXPECT_EQ(1, saveFileFromZip(archive_, "missing", empty));
  EXPECT_EQ(1, saveFileFromZip(scratch_.file("missing.zip"), "b.csv", empty));
  // Set before the call, so a member that does have content is still given up.
  const std::atomic<bool> cancel{true};
  EXPECT_EQ(ZipCopyResult::CANCELED, copyMemberFromZip(archive_, "b.csv", empty, &cancel));
  // The archive's first member, "dir/", is empty, but it is not open.
  zip::izipfile opened(archive_);
  EXPECT_EQ(ZipCopyResult::FAILED, copyOpenMember(opened, empty));
}

TEST_F(ZipFileUtilsTest, AMemberWhoseBytesDoNotMatchItsChecksumIsNotSaved)
{
  ASSERT_EQ(2, ZipTest::alterChecksum(archive_, "b.csv"));
  std::ostringstream out;
  EXPECT_EQ(ZipCopyResult::FAILED, copyMemberFromZip(archive_, "b.csv", out));
  // Only the altered member is affected; others in the same archive can still be saved.
  EXPECT_EQ(0, saveFileFromZip(archive_, "dir/one.asi", out));
}

TEST_F(ZipFileUtilsTest, AddsFilesToAnArchiveUnderTheirRelativeName)
{
  scratch_.write("empty.txt", "");
  scratch_.write("full.txt", "content");
  const std::string written = scratch_.file("written.zip");
  {
    // The block ends the writer's life before the archive is read: its destructor writes the
    // directory, without which nothing can be listed.
    zip::ozipfile out(written);
    EXPECT_EQ(1, writeFileToZip(out, scratch_.path(), ""));
    EXPECT_EQ(1, writeFileToZip(out, scratch_.path(), "missing.txt"));
    // A FIFO is no file to add, though a writer holds it: refused at once, not read until it ends.
    const kelTest::HeldFifo fifo(scratch_.file("fifo.txt"));
    EXPECT_EQ(1, writeFileToZip(out, scratch_.path(), "fifo.txt"));
    EXPECT_FALSE(fifo.deadlinePassed());
    EXPECT_EQ(0, writeFileToZip(out, scratch_.path(), "empty.txt"));
    EXPECT_EQ(0, writeFileToZip(out, scratch_.path(), "full.txt"));
  }
  // The refused names left no member behind, and an empty file is added like any other.
  EXPECT_EQ((std::vector<std::string>{"empty.txt", "full.txt"}), listFilesInZip(written));
  EXPECT_EQ(7u, zipGetFileSize(written, "full.txt"));
  zip::ozipfile closed(scratch_.file("closed.zip"));
  closed.close();
  // The file to add exists; it is the closed archive that makes this fail, as openInZip refuses a
  // null handle.
  EXPECT_EQ(1, writeFileToZip(closed, scratch_.path(), "full.txt"));
}

TEST(ParentDirectoryComponentTest, FindsComponentsOfExactlyTwoDots)
{
  // Both slash and backslash separate components, wherever the two dots stand.
  for (const char* name : {"..", "../a", "a/..", "a/../b", "a\\..\\b", "..\\a"})
    EXPECT_TRUE(hasParentDirectoryComponent(name)) << name;
  // Dots inside a longer name, three dots and a single dot do not lead to a parent directory.
  for (const char* name : {"", "a", "...", "a..b", "..a/b", "a/b..", "/abs/path", ".", "./a"})
    EXPECT_FALSE(hasParentDirectoryComponent(name)) << name;
}

}
