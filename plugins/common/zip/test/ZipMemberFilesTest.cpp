// The archive writer and reader: their results when no member is open, one member at a time, the byte-exact
// round trip, the checksum check on closing a member read to its end, and the transfer of an open archive.

#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "plugins/common/zip/izipfile.h"
#include "plugins/common/zip/ozipfile.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/ScratchDirectory.h"

namespace
{

/// The whole open member of the reader.
std::string readMember(zip::izipfile& archive)
{
  std::string content;
  // Shorter than most contents read here, so a member takes several reads: the ten bytes of "still
  // open" come as 7, then 3, then 0.
  char buffer[7];
  int count = 0;
  while ((count = archive.read(buffer, sizeof buffer)) > 0)
    content.append(buffer, static_cast<size_t>(count));
  // The loop ends on 0 and on a negative result alike; only 0 means the end of the member.
  EXPECT_EQ(0, count);
  return content;
}

TEST(ZipMemberFilesTest, WriterRefusesWithoutAnOpenMemberAndOpensOneAtATime)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("out.zip");
  zip::ozipfile archive(path);
  ASSERT_TRUE(archive.isOk());
  EXPECT_FALSE(archive.write("x", 1));
  EXPECT_FALSE(archive.closeInZip());
  ASSERT_TRUE(archive.openInZip("first.txt"));
  // The refused open must leave the first member as it is, so the write after it still succeeds.
  EXPECT_FALSE(archive.openInZip("second.txt"));
  EXPECT_TRUE(archive.write("still open", 10));
  EXPECT_TRUE(archive.closeInZip());
  EXPECT_FALSE(archive.closeInZip());
  EXPECT_TRUE(archive.close());
  // The first close set the handle to null, so a second one, like the destructor's later, does
  // nothing.
  EXPECT_FALSE(archive.close());
  EXPECT_FALSE(archive.isOk());
  EXPECT_FALSE(archive.openInZip("late.txt"));

  zip::izipfile in(path);
  ASSERT_TRUE(in.openInZip("first.txt"));
  EXPECT_EQ("still open", readMember(in));
  in.closeInZip();
  // The name refused while another member was open left no entry in the archive.
  EXPECT_FALSE(in.openInZip("second.txt"));
}

TEST(ZipMemberFilesTest, MembersReadBackByteForByteUnderTheirExactName)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("round.zip");
  std::string binary;
  for (int i = 0; i < 5000; ++i)
    binary += static_cast<char>((i * 37) % 256);
  ZipTest::writeZip(path, {{"Data/Run.bin", binary}});

  zip::izipfile archive(path);
  EXPECT_FALSE(archive.fileInZipIsOpen());
  EXPECT_FALSE(archive.closeInZip());
  // Names are matched with their case, and a failed search does not keep the right name from being
  // found next.
  EXPECT_FALSE(archive.openInZip("data/run.bin"));
  ASSERT_TRUE(archive.openInZip("Data/Run.bin"));
  EXPECT_TRUE(archive.fileInZipIsOpen());
  EXPECT_EQ(binary, readMember(archive));
  EXPECT_TRUE(archive.closeInZip());
  EXPECT_FALSE(archive.fileInZipIsOpen());
  char buffer[4];
  // Reading with no open member gives -1, not the 0 that marks a member's end.
  EXPECT_EQ(-1, archive.read(buffer, sizeof buffer));
  EXPECT_TRUE(archive.close());
  EXPECT_FALSE(archive.close());
  EXPECT_FALSE(archive.isOk());
}

TEST(ZipMemberFilesTest, ClosingAMemberWhoseChecksumDiffersFails)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("bad.zip");
  ZipTest::writeZip(path, {{"a.txt", "checked content"}});
  ASSERT_EQ(2, ZipTest::alterChecksum(path, "a.txt"));

  zip::izipfile archive(path);
  ASSERT_TRUE(archive.openInZip("a.txt"));
  // The bytes come through unhindered; the mismatch shows only when the member is closed after
  // reading to its end.
  EXPECT_EQ("checked content", readMember(archive));
  EXPECT_FALSE(archive.closeInZip());
  // A failed close still counts as closed, so the member can be opened again.
  EXPECT_FALSE(archive.fileInZipIsOpen());
  EXPECT_TRUE(archive.openInZip("a.txt"));
}

TEST(ZipMemberFilesTest, TransferHandsTheOpenArchiveOverAndOnlyTheTargetClosesIt)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("moved.zip");
  {
    zip::ozipfile source(path);
    ASSERT_TRUE(source.openInZip("m.txt"));
    ASSERT_TRUE(source.write("one ", 4));
    // The move takes the open member along with the handle, so the target continues the text where
    // the source stopped.
    zip::ozipfile target(std::move(source));
    EXPECT_FALSE(source.isOk());
    EXPECT_FALSE(source.write("lost", 4));
    EXPECT_TRUE(target.write("two", 3));
    zip::ozipfile assigned(scratch.file("other.zip"));
    // The assigned writer has an archive of its own, which has to be closed before it takes the
    // other handle.
    assigned = std::move(target);
    EXPECT_FALSE(target.isOk());
    // At the end of the block three writers are destroyed, but only this one still holds a handle.
    // Its destructor ends the member and writes the directory.
    EXPECT_TRUE(assigned.write(" three", 6));
  }

  zip::izipfile source(path);
  ASSERT_TRUE(source.openInZip("m.txt"));
  zip::izipfile target(std::move(source));
  EXPECT_FALSE(source.isOk());
  EXPECT_FALSE(source.fileInZipIsOpen());
  EXPECT_TRUE(target.fileInZipIsOpen());
  ZipTest::writeZip(scratch.file("other.zip"), {{"x.txt", "x"}});
  zip::izipfile assigned(scratch.file("other.zip"));
  // With a member open on both sides, the assignment has to drop this one and keep the state of
  // the other.
  ASSERT_TRUE(assigned.openInZip("x.txt"));
  assigned = std::move(target);
  // "one ", "two" and " three" were written through three different objects and form one member.
  EXPECT_EQ("one two three", readMember(assigned));
  EXPECT_TRUE(assigned.closeInZip());
}

TEST(ArchiveReaderTest, RefusesReadsWithoutAnOpenMemberAndASecondOpen)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("a.zip");
  ZipTest::writeZip(path, {{"a", "1"}, {"b", "2"}});
  zip::izipfile file(path);
  char buffer[4];
  EXPECT_EQ(-1, file.read(buffer, sizeof buffer));
  EXPECT_TRUE(file.openInZip("a"));
  EXPECT_FALSE(file.openInZip("b"));
  EXPECT_FALSE(file.openCurrentInZip());
  // The refused opens did not disturb "a": its one byte is still there, followed by 0 for the end.
  EXPECT_EQ(1, file.read(buffer, sizeof buffer));
  EXPECT_EQ(0, file.read(buffer, sizeof buffer));
  // The member after "a" in a walk of the handle.
  EXPECT_TRUE(file.closeInZip());
  // Moves the position in the handle from "a" to "b"; openCurrentInZip then opens the member at
  // that position without a search by name.
  ASSERT_EQ(UNZ_OK, unzGoToNextFile(file.handle()));
  ASSERT_TRUE(file.openCurrentInZip());
  EXPECT_EQ("2", readMember(file));
  zip::izipfile missing(scratch.file("none.zip"));
  // A reader whose archive could not be opened can still be called; its opens just return false.
  EXPECT_FALSE(missing.isOk());
  EXPECT_FALSE(missing.openInZip("a"));
  EXPECT_FALSE(missing.openCurrentInZip());
}

}
