/*
 * Runs the archive extractor on small archives in a scratch home, with a recording host that keeps
 * the notices and the progress dialog requests for the checks. The tests follow an archive from
 * the listing of its wanted members through extraction on the worker thread to the record that
 * allows its reuse. They also cover what ends that path early or removes its files: refused
 * archives, members left out, a cancel, a changed archive, clear() and the end of the extractor.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>
#include <cstdio>
#include <sstream>
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/zip/Unzip.h"
#include "plugins/common/tempfiles/FUTempFileManager.h"
#include "plugins/common/tempfiles/FileRegistry.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/HeldPiece.h"
#include "testing/ScratchHome.h"
#include "utils/files/FileHelpers.h"

using PUUnzip::Unzip;

namespace
{

// Lower-case and with the dot, the form that getSupportedFile looks up.
const std::set<std::string> ASI{".asi"};
/// The progress dialog's request that asks whether the user cancelled.
constexpr int PROGRESS_IS_CANCELED = 4;

// Gives each test its own scratch home and host. The archive's path is only named here; a test
// writes the file itself. The scratch home is declared before the host and so outlives it.
class UnzipTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    archive_ = scratch_.file("a.zip");
  }

  /// The error messages sent to the host's console, in order.
  std::vector<std::string> notices() const { return host_.notices(ZADezuri::NOTIFY_ERROR); }

  /// The progress dialog requests with the selector.
  std::vector<PITest::RecordedRequest> dialogCalls(int selector) const
  {
    // The selector is also the first integer of the recorded request: a progress value of 1 is
    // recorded as {8, 1}.
    return host_.callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, selector);
  }

  kelTest::ScratchHome scratch_;
  PITest::RecordingHost host_;
  std::string archive_;
};

TEST_F(UnzipTest, ListsTheWantedMembersWithoutExtracting)
{
  // The extension is lower-cased for the comparison only, so ".ASI" is found and the name comes
  // back as the archive spells it.
  ZipTest::writeZip(archive_, {{"b.txt", "x"}, {"dir/One.ASI", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> names;
  EXPECT_EQ(0, unzip.getSupportedFile(archive_, ASI, names));
  EXPECT_EQ(std::vector<std::string>{"dir/One.ASI"}, names);
  ZipTest::writeZip(archive_, {{"a.csv", "x"}, {"b.tle", "y"}});
  // getSupportedFile appends to the list, so it has to be emptied between calls.
  names.clear();
  EXPECT_EQ(1, unzip.getSupportedFile(archive_, {".csv", ".tle"}, names));
  names.clear();
  EXPECT_EQ(-1, unzip.getSupportedFile(archive_, ASI, names));
  // A file that is no zip archive gives the same -1 as an archive without wanted members, and
  // neither is reported.
  EXPECT_EQ(-1, unzip.getSupportedFile(scratch_.write("text.zip", "x"), ASI, names));
  EXPECT_TRUE(notices().empty());
}

TEST_F(UnzipTest, ExtractsTheWholeArchiveIntoAPrivateFolderAndReturnsTheWantedMembers)
{
  ZipTest::writeZip(archive_, {{"notes.txt", "x"}, {"dir/One.ASI", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_EQ(1u, paths.size());
  // Cutting the member's name off the returned path leaves the extraction folder.
  const std::string folder = paths[0].substr(0, paths[0].size() - std::string("/dir/One.ASI").size());
  // The folder lies directly in the scratch home and is named "tmpfile" with eight more
  // characters, which differ from one extraction to the next.
  EXPECT_EQ(scratch_.path() + "/tmpfile", folder.substr(0, folder.size() - 8));
  struct stat status;
  ASSERT_EQ(0, stat(folder.c_str(), &status));
  // Only the owner may list, enter or change the folder.
  EXPECT_EQ(0700u, status.st_mode & 0777u);
  // The wanted set selects what is returned, not what is extracted.
  EXPECT_TRUE(UTILS::fileIsFile(folder + "/notes.txt"));
  EXPECT_EQ(archive_, unzip.lastZipFilename());
  EXPECT_EQ(paths, unzip.lastFilenames());
  EXPECT_TRUE(unzip.hasCurrentExtraction(archive_));

  const auto created = dialogCalls(0);
  ASSERT_EQ(1u, created.size());
  // The selector 0, then the constructor's last two arguments: true as 1, and the range of 100.
  EXPECT_EQ((std::vector<int32_t>{0, 1, 100}), created[0].ints);
  EXPECT_EQ((std::vector<std::string>{"Unzipping File", "Unzipping file a.zip.  Please wait..."}), created[0].strings);
  EXPECT_EQ(1u, dialogCalls(1).size());
}

TEST_F(UnzipTest, ReportsArchivesItCannotUse)
{
  Unzip unzip;
  std::vector<std::string> paths;
  EXPECT_EQ(-1, unzip.unzipFile(scratch_.write("text.zip", "x"), ASI, paths));
  ZipTest::writeZip(archive_, {{"a.csv", "x"}, {"b.tle", "y"}});
  // Both extensions are wanted and present, so getSupportedFile returns 1. unzipFile refuses any
  // result but 0, a mixture as well as no match.
  EXPECT_EQ(-1, unzip.unzipFile(archive_, {".csv", ".tle"}, paths));
  // After this refusal the list holds member names from the archive, not paths of extracted files,
  // so a caller must look at the result first.
  EXPECT_EQ((std::vector<std::string>{"a.csv", "b.tle"}), paths);
  EXPECT_EQ((std::vector<std::string>{"Zip file \"" + scratch_.file("text.zip") + "\" not valid\n",
                                      "Zip file \"" + archive_ + "\" contains no supported formats\n"}),
            notices());
  EXPECT_EQ("", unzip.lastZipFilename());
  // Both refusals come before the dialog is made.
  EXPECT_TRUE(dialogCalls(0).empty());
}

TEST_F(UnzipTest, AWantedMemberWithAParentDirectoryComponentIsLeftOut)
{
  ZipTest::writeZip(archive_, {{"../up.asi", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> paths;
  // The extraction itself succeeds, so the result is 0 with an empty list; a caller has to check
  // both. Without a wanted path no record is kept either.
  EXPECT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  EXPECT_TRUE(paths.empty());
  EXPECT_EQ("", unzip.lastZipFilename());
  // The extraction folder lies directly in the scratch home, so this is where "../up.asi" would
  // have landed.
  EXPECT_FALSE(UTILS::fileIsFile(scratch_.file("up.asi")));
  // With no wanted member left, that is why the archive does not load: an error, which a box may quote.
  EXPECT_EQ(std::vector<std::string>{"Zip file \"" + archive_ +
                                     "\" has supported members that were left out, as their names lead outside the "
                                     "extraction folder or hold a control character: 1\n"},
            notices());
}

TEST_F(UnzipTest, TellsHowManyWantedMembersWereLeftOut)
{
  // Two wanted members are left out, one for its ".." and one for its line feed. "../notes.txt" is
  // not written either, but it is not wanted and so not counted.
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}, {"../up.asi", "Version 24\n"}, {"x\ny.asi", "Version 24\n"},
                               {"../notes.txt", "x"}});
  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_EQ(1u, paths.size());
  EXPECT_EQ("/a.asi", paths[0].substr(paths[0].size() - 6));
  // One wanted member remains, so the notice is a warning; with none left it would be an error.
  EXPECT_EQ(std::vector<std::string>{"Zip file \"" + archive_ +
                                     "\" has supported members that were left out, as their names lead outside the "
                                     "extraction folder or hold a control character: 2\n"},
            host_.notices(ZADezuri::NOTIFY_WARN));
  EXPECT_TRUE(notices().empty());
}

TEST_F(UnzipTest, AMemberNamedWithALineFeedIsLeftOutAndTheCleanDeletesOnlyWhatTheExtractionWrote)
{
  // The members of an archive found by fuzzing: one whose name holds line feeds and "=" so that, written
  // down as a key of the registry, it would register the user's file "users-notes.txt" of the temporary
  // folder with a delete time of 0; and "a=b.csv". The name is pointed at this test's temporary folder.
  const std::string found = ZIP_TEST_DATA "/member-names-with-line-feed-and-equals-sign.zip";
  ZipTest::Members members;
  for (const std::string& name : UTILS::listFilesInZip(found))
  {
    std::ostringstream content;
    ASSERT_EQ(0, UTILS::saveFileFromZip(found, name, content));
    std::string pointed = name;
    const size_t tmp = pointed.find("/tmp/");
    // The name without "/tmp/", "a=b.csv", is taken over as it is.
    if (tmp != std::string::npos)
      pointed.replace(tmp, 5, scratch_.path() + "/");
    members.emplace_back(pointed, content.str());
  }
  ASSERT_EQ(2u, members.size());
  // Pins the premise of the test: after the line feed, the name reads like a registry line for the
  // user's file with the time 0.
  ASSERT_EQ("x\n" + scratch_.path() + "/users-notes.txt=0\ny.csv", members[0].first);
  ZipTest::writeZip(archive_, members);
  const std::string notes = scratch_.write("users-notes.txt", "the user's own notes\n");

  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, {".csv"}, paths));
  ASSERT_EQ(1u, paths.size());
  const std::string folder = paths[0].substr(0, paths[0].size() - std::string("/a=b.csv").size());
  EXPECT_EQ(folder + "/a=b.csv", paths[0]);
  EXPECT_TRUE(UTILS::fileIsFile(paths[0]));
  // Split at its slashes, the left-out name would begin with a folder "x", line feed, inside the
  // extraction folder; not even that may have been made.
  EXPECT_FALSE(UTILS::fileIsDirectory(folder + "/x\n" + scratch_.path()));
  // The folder is the one entry: neither member name has become a key.
  EXPECT_EQ(std::set<FX::FXString>{folder.c_str()}, FileRegistry().getFiles());

  // Called with false, the clean also deletes the folder, whose 120 minutes have not run out;
  // clear() passes true, which leaves such a folder alone.
  UTILS::FUTempFileManager::clean(false);
  EXPECT_TRUE(UTILS::fileIsFile(notes));
  EXPECT_FALSE(UTILS::fileIsDirectory(folder));
  EXPECT_TRUE(FileRegistry().getFiles().empty());
}

TEST_F(UnzipTest, AnArchiveOfManyMembersLeavesOneRegistryEntryForItsFolder)
{
  ZipTest::Members members;
  // With one registration per member the registry would hold 3000 entries instead of one.
  for (int i = 0; i < 3000; ++i)
    members.emplace_back("m" + std::to_string(i) + ".asi", "Version 24\n");
  ZipTest::writeZip(archive_, members);
  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_EQ(members.size(), paths.size());
  const std::string folder = paths[0].substr(0, paths[0].size() - std::string("/m0.asi").size());
  EXPECT_EQ(std::set<FX::FXString>{folder.c_str()}, FileRegistry().getFiles());
  UTILS::FUTempFileManager::clean(false);
  EXPECT_FALSE(UTILS::fileIsDirectory(folder));
}

TEST_F(UnzipTest, AMemberThatCannotBeExtractedFailsTheExtraction)
{
  // The long name has 304 characters. It is listed as wanted, but its extraction fails, and that
  // fails the whole call: a.asi is not returned either.
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}, {std::string(300, 'n') + ".asi", "x"}});
  Unzip unzip;
  std::vector<std::string> paths;
  EXPECT_EQ(-1, unzip.unzipFile(archive_, ASI, paths));
  EXPECT_TRUE(paths.empty());
  ASSERT_EQ(1u, notices().size());
  // The text comes from the worker thread's error(); a position of 0 means that the message starts
  // with it.
  EXPECT_EQ(0u, notices()[0].find("Could not extract \"nnn"));
  EXPECT_EQ("", unzip.lastZipFilename());
}

// A cancelled extraction returns only once its worker has ended, and keeps no record: the extraction is held on the
// worker while the user cancels, and goes on with the cancel asked for once it is let go.
TEST_F(UnzipTest, ACancelledExtractionReturnsOnlyOnceItsWorkerHasEnded)
{
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}});
  // Made before the extractor, so that a worker that a faulty extraction left running still finds it.
  kelTest::HeldPiece held;
  // The calling thread asks this from its polling loop. The answer waits for the worker to be
  // held, so the cancel always meets an extraction under way, not one that has ended or not begun.
  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, PROGRESS_IS_CANCELED, [&held](PI_DATA_CATCHALL& request) -> void* {
    request.ints.at(1) = held.waitUntilHeld() ? 1 : 0;
    return nullptr;
  });
  Unzip unzip([&held](const UTILS::Unzipper& unzipper, const std::string& archive, std::vector<std::string>& written,
                const std::atomic<bool>* cancel, std::string* error) {
    // Holds the worker before the real extraction, which then runs with the same cancel flag and
    // finds the cancel already requested.
    held.hold();
    return UTILS::UnzipperThread::unzipAll(unzipper, archive, written, cancel, error);
  });
  std::vector<std::string> paths;
  EXPECT_EQ(1, unzip.unzipFile(archive_, ASI, paths));
  // Reached only after unzipFile has returned. Had it returned without joining the thread, the
  // worker could still be held at this point.
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the extraction returned while its worker was extracting";
  EXPECT_EQ("", unzip.lastZipFilename());
  // A cancel is the user's own choice: it returns 1 and reports nothing.
  EXPECT_TRUE(notices().empty());
}

TEST_F(UnzipTest, EveryExtractionUsesANewFolderAndReplacesTheRecord)
{
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> first;
  std::vector<std::string> second;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, first));
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, second));
  // The member is the same both times, so the paths can differ only in their folder.
  EXPECT_NE(first, second);
  EXPECT_EQ(second, unzip.lastFilenames());
}

TEST_F(UnzipTest, ARecordIsReusedOnlyWhileTheArchiveAndItsFilesAreUnchanged)
{
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}, {"b.asi", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  EXPECT_TRUE(unzip.hasCurrentExtraction(archive_));
  // The path is compared as text, so another spelling of the same file does not match the record.
  EXPECT_FALSE(unzip.hasCurrentExtraction(scratch_.path() + "/./a.zip"));

  // Changes the modification time alone; the size still matches the record.
  struct utimbuf older{1000000000, 1000000000};
  ASSERT_EQ(0, utime(archive_.c_str(), &older));
  EXPECT_FALSE(unzip.hasCurrentExtraction(archive_));

  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  // One missing file out of two is enough to make the record unusable.
  std::remove(paths[1].c_str());
  EXPECT_FALSE(unzip.hasCurrentExtraction(archive_));

  // Rewritten to another size under the time of the extracted one; then touched within its second
  // (where the file system keeps nanoseconds), and a second later.
  const auto setModified = [this](time_t seconds, long nanoseconds) {
    // utimensat takes the access time first and the modification time second; only the second is
    // compared with the record.
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, archive_.c_str(), times, 0));
  };
  setModified(1000000000, 500);
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_TRUE(unzip.hasCurrentExtraction(archive_));
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}, {"b.asi", "Version 24\n# a longer file\n"}});
  // The rewrite has changed the time, so it is set back to the recorded one. That leaves the size
  // as the only difference.
  setModified(1000000000, 500);
  EXPECT_FALSE(unzip.hasCurrentExtraction(archive_)) << "another size";
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_TRUE(unzip.hasCurrentExtraction(archive_));
  setModified(1000000000, 600);
  struct stat status;
  ASSERT_EQ(0, stat(archive_.c_str(), &status));
  // Where the file system keeps coarser times, 500 and 600 nanoseconds may be stored alike and
  // there would be no change to detect.
  if (status.st_mtim.tv_nsec == 600)
  {
    EXPECT_FALSE(unzip.hasCurrentExtraction(archive_)) << "another nanosecond of the same second";
  }
  // Extracts again to record the present time, so that the next step differs from it in the
  // seconds alone.
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  ASSERT_TRUE(unzip.hasCurrentExtraction(archive_));
  setModified(1000000001, 600);
  EXPECT_FALSE(unzip.hasCurrentExtraction(archive_)) << "another second";
}

TEST_F(UnzipTest, ClearForgetsTheRecordButKeepsTheFiles)
{
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}});
  Unzip unzip;
  std::vector<std::string> paths;
  ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
  // Cleans expired files only, and the folder has just been made with 120 minutes to live.
  unzip.clear();
  EXPECT_EQ("", unzip.lastZipFilename());
  EXPECT_TRUE(unzip.lastFilenames().empty());
  EXPECT_FALSE(unzip.hasCurrentExtraction(archive_));
  EXPECT_TRUE(UTILS::fileIsFile(paths[0]));
}

TEST_F(UnzipTest, TheExtractedFilesGoWithTheExtractor)
{
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}});
  std::vector<std::string> paths;
  {
    // The inner scope ends the extractor, whose temporary-file manager deletes the folder, while
    // the list of paths lives on for the last check.
    Unzip unzip;
    ASSERT_EQ(0, unzip.unzipFile(archive_, ASI, paths));
    EXPECT_TRUE(UTILS::fileIsFile(paths[0]));
  }
  EXPECT_FALSE(UTILS::fileIsFile(paths[0]));
}

TEST_F(UnzipTest, CancellingTheDialogStopsTheExtraction)
{
  // The dialog is looked at once at least, however soon the extraction ends.
  ZipTest::writeZip(archive_, {{"a.asi", "Version 24\n"}, {"b.bin", "x"}});
  // Answers the first question with yes. The worker may have finished by then, as the loop waits
  // 100 milliseconds before it looks, but the cancel still decides the result.
  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) {
    record.ints[1] = 1;
    return &record;
  });
  Unzip unzip;
  std::vector<std::string> paths;
  EXPECT_EQ(1, unzip.unzipFile(archive_, ASI, paths));
  // The cancel returns before the names are replaced by full paths, so the list still holds what
  // getSupportedFile found; b.bin was not wanted.
  EXPECT_EQ(std::vector<std::string>{"a.asi"}, paths);
  EXPECT_EQ("", unzip.lastZipFilename());
  const auto values = dialogCalls(8);
  ASSERT_EQ(1u, values.size());
  // The counter goes from 0 to 1 before it is first shown, and the cancel leaves the loop in that
  // same round, so 1 is the only value sent.
  EXPECT_EQ((std::vector<int32_t>{8, 1}), values[0].ints);
}

}
