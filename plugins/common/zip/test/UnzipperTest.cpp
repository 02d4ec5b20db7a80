/*
 * Extracts small archives made by ZipTest::writeZip below a scratch directory and checks the
 * return code, the list of written paths, the files on disk and the progress callbacks. Names that
 * climb out of the directory or hold control characters are skipped without failing the run,
 * whereas a member that cannot be written ends it with -1. The caller's list is replaced on
 * success and left alone on failure, which the tests show by putting an entry such as "kept" in it
 * beforehand. UnzipperThread runs the same extraction on a thread, and its results are read after
 * join.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "plugins/common/zip/Unzipper.h"
#include "plugins/common/zip/UnzipperThread.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/ScratchHome.h"
#include "utils/files/FileHelpers.h"

using UTILS::Unzipper;

namespace
{

// Returns the bytes of a file. A missing file gives an empty string just as an empty one does, so
// tests of empty members also ask fileIsFile.
std::string contentOf(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// Remembers what an extraction told it.
class RecordingCallback : public Unzipper::UnzipProgressCallback
{
public:
  // Kept as text such as "1/7", so one comparison covers the order, the counts and the number of
  // calls.
  void extractionUpdate(int done, int total) override { updates.push_back(std::to_string(done) + "/" + std::to_string(total)); }
  void extractionFinished() override { ++finished; }
  std::vector<std::string> updates;
  // A counter and not a flag, so that a callback told twice is noticed.
  int finished = 0;
};

class UnzipperTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    archive_ = scratch_.file("a.zip");
    // Only named here, not created: a successful extraction has to make both levels, and a refused
    // archive must leave them missing.
    output_ = scratch_.file("out/deeper");
  }
  kelTest::ScratchHome scratch_;
  std::string archive_;
  std::string output_;
};

TEST_F(UnzipperTest, ListsOnlyArchives)
{
  Unzipper unzipper(output_);
  std::vector<std::string> names{"kept"};
  // The file has the extension of an archive but not the content, so the content has to decide.
  EXPECT_EQ(-1, unzipper.getFilenames(scratch_.write("text.zip", "x"), names));
  EXPECT_EQ(std::vector<std::string>{"kept"}, names);
  ZipTest::writeZip(archive_, {{"a", "1"}});
  EXPECT_EQ(0, unzipper.getFilenames(archive_, names));
  EXPECT_EQ(std::vector<std::string>{"a"}, names);
}

TEST_F(UnzipperTest, ExtractsEveryMemberBelowTheOutputDirectory)
{
  // Seven members, of which five are written. The two with a ".." component are skipped, whether
  // the separator is a slash or a backslash.
  ZipTest::writeZip(archive_, {{"sub/dir/file.txt", "text"}, {"folder/", ""}, {"empty.asi", ""}, {"/abs.txt", "abs"},
                               {"../escape.txt", "no"}, {"sub\\..\\escape.txt", "no"}, {"last.csv", "1"}});
  // Longer than the new content "1", so a file that was overwritten without being emptied first
  // would read "1ld content".
  scratch_.write("out/deeper/last.csv", "old content");
  Unzipper unzipper(output_);
  auto callback = std::make_shared<RecordingCallback>();
  unzipper.registerProgressCallback(callback);
  // The second registration of the same object and the null one must have no effect; otherwise the
  // updates below would come twice or the null pointer would be called.
  unzipper.registerProgressCallback(callback);
  unzipper.registerProgressCallback(nullptr);
  std::vector<std::string> written{"replaced"};
  ASSERT_EQ(0, unzipper.unzipAll(archive_, written));
  // The path is the output directory, a slash and the member's name as stored, hence the double
  // slash for "/abs.txt". It names the same file as the single slash used further down.
  EXPECT_EQ((std::vector<std::string>{output_ + "/sub/dir/file.txt", output_ + "/folder/", output_ + "/empty.asi",
                                      output_ + "//abs.txt", output_ + "/last.csv"}),
            written);
  EXPECT_EQ("text", contentOf(output_ + "/sub/dir/file.txt"));
  EXPECT_TRUE(UTILS::fileIsDirectory(output_ + "/folder"));
  EXPECT_TRUE(UTILS::fileIsFile(output_ + "/empty.asi"));
  EXPECT_EQ("", contentOf(output_ + "/empty.asi"));
  EXPECT_EQ("abs", contentOf(output_ + "/abs.txt"));
  EXPECT_EQ("1", contentOf(output_ + "/last.csv"));
  // "../escape.txt" would land here, one level above the output directory; the backslash form, if
  // followed, would land in the output directory itself, which the next check covers.
  EXPECT_FALSE(UTILS::fileIsFile(scratch_.file("out/escape.txt")));
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/escape.txt"));
  // Skipped members count in the progress all the same.
  EXPECT_EQ((std::vector<std::string>{"1/7", "2/7", "3/7", "4/7", "5/7", "6/7", "7/7"}), callback->updates);
  EXPECT_EQ(1, callback->finished);
}

TEST_F(UnzipperTest, AnArchiveWithoutMembersIsRefusedByTheArchiveLibrary)
{
  // The archive library opens no archive that lacks members, so such a file
  // counts as no archive: nothing is created.
  ZipTest::writeZip(archive_, {});
  EXPECT_FALSE(UTILS::isZipFile(archive_));
  Unzipper unzipper(output_);
  std::vector<std::string> written{"kept"};
  EXPECT_EQ(-1, unzipper.unzipAll(archive_, written));
  EXPECT_EQ(std::vector<std::string>{"kept"}, written);
  EXPECT_FALSE(UTILS::fileIsDirectory(output_));
}

TEST_F(UnzipperTest, AMemberThatCannotBeWrittenWholeFailsTheExtractionAndLeavesNoPartialFile)
{
  // File systems in common use on Linux limit a name to 255 bytes, so the archive can hold this
  // name but the file cannot be created.
  const std::string longName(300, 'n');
  ZipTest::writeZip(archive_, {{"first.txt", "1"}, {longName, "content"}, {"after.txt", "2"}});
  Unzipper unzipper(output_);
  auto callback = std::make_shared<RecordingCallback>();
  unzipper.registerProgressCallback(callback);
  std::vector<std::string> written{"kept"};
  std::string error;
  EXPECT_EQ(-1, unzipper.unzipAll(archive_, written, nullptr, &error));
  EXPECT_EQ(std::vector<std::string>{"kept"}, written);
  EXPECT_EQ("Could not extract \"" + longName + "\" of zip file \"" + archive_ + "\" into \"" + output_ + "/" + longName + "\"",
            error);
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/" + longName));
  // Members before the failing one stay on disk although the list does not report them; those
  // after it are not reached.
  EXPECT_TRUE(UTILS::fileIsFile(output_ + "/first.txt"));
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/after.txt"));
  EXPECT_EQ(0, callback->finished);
}

TEST_F(UnzipperTest, AMemberWhoseBytesDoNotMatchItsChecksumFailsTheExtractionAndLeavesNoFile)
{
  ZipTest::writeZip(archive_, {{"first.txt", "1"}, {"damaged.txt", "content"}, {"after.txt", "2"}});
  Unzipper unzipper(output_);
  auto callback = std::make_shared<RecordingCallback>();
  unzipper.registerProgressCallback(callback);
  std::vector<std::string> written;
  // The first run shows that the member extracts while its checksum is right. It also leaves
  // damaged.txt on disk, so the last check proves that the failed run removes the file even where
  // an earlier one had stood.
  ASSERT_EQ(0, unzipper.unzipAll(archive_, written));
  EXPECT_EQ("content", contentOf(output_ + "/damaged.txt"));
  ASSERT_EQ(2, ZipTest::alterChecksum(archive_, "damaged.txt"));
  written = {"kept"};
  callback->updates.clear();
  std::string error;
  EXPECT_EQ(-1, unzipper.unzipAll(archive_, written, nullptr, &error));
  EXPECT_EQ("Could not extract \"damaged.txt\" of zip file \"" + archive_ + "\" into \"" + output_ + "/damaged.txt\"", error);
  EXPECT_EQ(std::vector<std::string>{"kept"}, written);
  // Progress is told after a member succeeded: "first.txt" gives 1/3 and the damaged member gives
  // nothing.
  EXPECT_EQ(std::vector<std::string>{"1/3"}, callback->updates);
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/damaged.txt"));
}

TEST_F(UnzipperTest, AMemberWhoseFolderIsAFileFails)
{
  // "a" is written as a file first, so the folder that "a/b" needs cannot be made.
  ZipTest::writeZip(archive_, {{"a", "1"}, {"a/b", "2"}});
  Unzipper unzipper(output_);
  std::vector<std::string> written;
  EXPECT_EQ(-1, unzipper.unzipAll(archive_, written));
  // "a" did reach the disk, but the list is filled only when the whole extraction succeeds.
  EXPECT_TRUE(written.empty());
}

TEST_F(UnzipperTest, AMemberThatCannotBeOpenedLeavesWhatStandsAtItsPath)
{
  // An empty name stands for the output directory itself, "keep" for a folder already there.
  const struct
  {
    std::string member;
    std::string folder;
  } cases[] = {{"keep", "out/deeper/keep"}, {"", "out/deeper"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE("member \"" + c.member + "\"");
    ZipTest::writeZip(archive_, {{c.member, "content"}});
    // The second row's folder already exists from the first round, so makePath must answer 0 for a
    // folder that is there.
    ASSERT_EQ(0, UTILS::makePath(scratch_.file(c.folder)));
    Unzipper unzipper(output_);
    std::vector<std::string> written;
    EXPECT_EQ(-1, unzipper.unzipAll(archive_, written));
    // Removing a partial file after a failure must not touch what the member did not create;
    // std::remove would delete an empty folder such as "keep".
    EXPECT_TRUE(UTILS::fileIsDirectory(scratch_.file(c.folder)));
  }
}

TEST_F(UnzipperTest, NotAnArchiveCreatesNothing)
{
  Unzipper unzipper(output_);
  std::vector<std::string> written;
  std::string error;
  EXPECT_EQ(-1, unzipper.unzipAll(scratch_.write("text.zip", "x"), written, nullptr, &error));
  // The archive is checked before the output directory is made.
  EXPECT_FALSE(UTILS::fileIsDirectory(output_));
  EXPECT_EQ("Zip file \"" + scratch_.file("text.zip") + "\" not valid", error);
}

TEST_F(UnzipperTest, ReadsTheArchiveThroughTheOneHandleItOpenedFirst)
{
  // The archive is gone once the first member is written; every member still comes from the archive as it was opened.
  class DeletingCallback : public Unzipper::UnzipProgressCallback
  {
  public:
    explicit DeletingCallback(const std::string& archive) : archive_(archive) {}
    // Called after each member. The first call deletes the archive and the later ones find nothing
    // to delete, which is ignored. On POSIX systems an open file stays readable after its name is
    // gone, so only opening the archive again by its path would fail.
    void extractionUpdate(int, int) override { std::remove(archive_.c_str()); }
    void extractionFinished() override {}

  private:
    std::string archive_;
  };
  ZipTest::writeZip(archive_, {{"a.asi", "1"}, {"b.asi", "2"}, {"c.asi", "3"}});
  Unzipper unzipper(output_);
  unzipper.registerProgressCallback(std::make_shared<DeletingCallback>(archive_));
  std::vector<std::string> written;
  ASSERT_EQ(0, unzipper.unzipAll(archive_, written));
  EXPECT_FALSE(UTILS::fileIsFile(archive_));
  EXPECT_EQ((std::vector<std::string>{output_ + "/a.asi", output_ + "/b.asi", output_ + "/c.asi"}), written);
  EXPECT_EQ("2", contentOf(output_ + "/b.asi"));
  EXPECT_EQ("3", contentOf(output_ + "/c.asi"));
}

TEST_F(UnzipperTest, NamesWithAControlCharacterAreNeverWritten)
{
  // Every byte below a space, and 127, is refused; a space, "~" and the bytes of UTF-8 are kept.
  const struct
  {
    // In the rows each hex escape is followed by a dot or another escape, because it would take in
    // any hex digit that came next.
    std::string name;
    bool written;
  } cases[] = {
    {"line\nfeed.csv", false}, {"carriage\rreturn.csv", false}, {"tab\tname.csv", false},
    {std::string("nul\x01.csv"), false}, {"unit\x1f.csv", false}, {"delete\x7f.csv", false},
    {"space name.csv", true}, {"tilde~.csv", true}, {"caf\xc3\xa9.csv", true},
  };
  ZipTest::Members members;
  std::vector<std::string> expected;
  for (const auto& c : cases)
  {
    members.emplace_back(c.name, "1");
    // Refused names are left out of the expected list but do not make unzipAll fail.
    if (c.written)
      expected.push_back(output_ + "/" + c.name);
  }
  ZipTest::writeZip(archive_, members);
  Unzipper unzipper(output_);
  // writes answers for a name alone, before any extraction, and has to agree with what unzipAll
  // then does.
  for (const auto& c : cases)
    EXPECT_EQ(c.written, unzipper.writes(c.name)) << c.name;
  std::vector<std::string> written;
  ASSERT_EQ(0, unzipper.unzipAll(archive_, written));
  EXPECT_EQ(expected, written);
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/line\nfeed.csv"));
}

TEST_F(UnzipperTest, RefusesRootedAndDriveNamesWhenAsked)
{
  // A leading slash, a leading backslash and a drive prefix are refused only on request;
  // "../up.txt" is skipped in both rounds.
  ZipTest::writeZip(archive_, {{"/rooted.txt", "1"}, {"\\back.txt", "2"}, {"c:drive.txt", "3"}, {"sub/kept.txt", "4"},
                               {"../up.txt", "5"}});
  struct Case
  {
    bool refuse;
    std::vector<std::string> members;
  };
  for (const Case& c : {Case{false, {"/rooted.txt", "\\back.txt", "c:drive.txt", "sub/kept.txt"}}, Case{true, {"sub/kept.txt"}}})
  {
    // Each round has its own directory, so files written in the first cannot make the check of the
    // second fail.
    const std::string output = scratch_.file(c.refuse ? "refusing" : "keeping");
    std::vector<std::string> expected;
    for (const std::string& member : c.members)
      expected.push_back(output + "/" + member);
    Unzipper unzipper(output);
    unzipper.setRefuseRootedNames(c.refuse);
    std::vector<std::string> written;
    ASSERT_EQ(0, unzipper.unzipAll(archive_, written));
    EXPECT_EQ(expected, written) << c.refuse;
    EXPECT_EQ(!c.refuse, UTILS::fileIsFile(output + "/rooted.txt")) << c.refuse;
    EXPECT_FALSE(UTILS::fileIsFile(scratch_.file("up.txt")));
  }
}

TEST_F(UnzipperTest, CallbacksCanBeSwitchedOffAndUnregistered)
{
  ZipTest::writeZip(archive_, {{"a", "1"}});
  Unzipper unzipper(output_);
  auto first = std::make_shared<RecordingCallback>();
  auto second = std::make_shared<RecordingCallback>();
  unzipper.registerProgressCallback(first);
  unzipper.registerProgressCallback(second);
  // Unregistering an object that was never registered changes nothing for the others.
  unzipper.unregisterProgressCallback(std::make_shared<RecordingCallback>());
  unzipper.unregisterProgressCallback(first);
  // Registrations survive while callbacks are off: the second extraction tells the callback
  // without registering it again.
  unzipper.setAllowCallbacks(false);
  std::vector<std::string> written;
  unzipper.unzipAll(archive_, written);
  EXPECT_EQ(0, second->finished);
  unzipper.setAllowCallbacks(true);
  unzipper.unzipAll(archive_, written);
  EXPECT_EQ(0, first->finished);
  // One and not two, as the first extraction ran silently.
  EXPECT_EQ(1, second->finished);
}

TEST_F(UnzipperTest, TheThreadRunsWithCallbacksOffAndRestoresThem)
{
  ZipTest::writeZip(archive_, {{"a", "1"}});
  Unzipper unzipper(output_);
  auto callback = std::make_shared<RecordingCallback>();
  unzipper.registerProgressCallback(callback);
  UTILS::UnzipperThread thread(&unzipper, archive_);
  thread.start();
  // The result and the list are read only after the thread has ended.
  thread.join();
  EXPECT_EQ(0, thread.result());
  EXPECT_EQ(std::vector<std::string>{output_ + "/a"}, thread.extractedFiles());
  EXPECT_EQ(0, callback->finished);
  // Callbacks were allowed before the run and must be allowed again after it, or later extractions
  // with this unzipper would stay silent.
  EXPECT_TRUE(unzipper.allowCallbacks());
  // A second run of the same object does nothing.
  thread.run();
  EXPECT_EQ(std::vector<std::string>{output_ + "/a"}, thread.extractedFiles());
}

TEST_F(UnzipperTest, ACancelledRunStopsBeforeItsNextMember)
{
  ZipTest::writeZip(archive_, {{"a", "1"}});
  Unzipper unzipper(output_);
  UTILS::UnzipperThread thread(&unzipper, archive_);
  // Requested before the start, so the outcome does not depend on timing: not even the first
  // member is written.
  thread.requestCancel();
  thread.start();
  thread.join();
  EXPECT_EQ(Unzipper::CANCELED, thread.result());
  EXPECT_TRUE(thread.extractedFiles().empty());
  EXPECT_FALSE(UTILS::fileIsFile(output_ + "/a"));
}

TEST_F(UnzipperTest, AThreadWithoutUnzipperReturnsAtOnce)
{
  // With no unzipper there is nothing to run, and the null pointer must not be followed; join then
  // returns with an empty list.
  UTILS::UnzipperThread thread(nullptr, archive_);
  thread.start();
  thread.join();
  EXPECT_TRUE(thread.extractedFiles().empty());
}

}
