#include "core/text/AtomicFileWriter.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/LockFile.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/FilesIn.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ProcessesAtOneSignal.h"
#include "testing/RefusedRenames.h"
#include "testing/ScratchDirectory.h"

namespace {

using kelCore::AtomicFileWriter;
namespace fs = std::filesystem;

TEST(AtomicFileWriterTest, ReplacesTheFileAndKeepsItsPermissions)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("settings.ini", "old text\n");
  ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
  std::string error;
  ASSERT_TRUE(AtomicFileWriter().write(path, "new text\n", error)) << error;
  EXPECT_EQ("new text\n", kelTest::readFile(path));
  struct stat status;
  ASSERT_EQ(0, ::stat(path.c_str(), &status));
  EXPECT_EQ(0640u, status.st_mode & 07777);
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
}

TEST(AtomicFileWriterTest, ALinkKeepsPointingAtTheReplacedFile)
{
  const struct
  {
    const char* what;
    /// Whether the file the link leads to exists before the write.
    bool exists;
    /// Whether the link names its target from the link's folder rather than from the root.
    bool relative;
    /// Whether a second link leads to the first.
    bool chained;
  } cases[] = {
    {"a link to a file", true, false, false},
    {"a link to no file yet", false, false, false},
    {"a relative link to no file yet", false, true, false},
    {"a chain of links to no file yet", false, false, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    kelTest::ScratchDirectory scratch;
    fs::create_directory(scratch.file("data"));
    const std::string target = scratch.file("data/real.prefs");
    if (c.exists)
      scratch.write("data/real.prefs", "old");
    const std::string link = scratch.file("link.prefs");
    fs::create_symlink(c.relative ? "data/real.prefs" : target, link);
    const std::string written = c.chained ? scratch.file("second.prefs") : link;
    if (c.chained)
      fs::create_symlink(link, written);
    std::string error;
    ASSERT_TRUE(AtomicFileWriter().write(written, "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays";
    EXPECT_TRUE(fs::is_symlink(written)) << "the link stays";
    EXPECT_EQ("new", kelTest::readFile(target)) << "the file is written where the link leads";
  }
}

TEST(AtomicFileWriterTest, AFullDiskLeavesTheOldFileAsItWas)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("GeoFilter.prefs", "the old contents\n");
  disk.fill();
  std::string error;
  EXPECT_FALSE(AtomicFileWriter().write(path, kelTest::FullFileSystem::tooLarge(), error));
  EXPECT_EQ("the old contents\n", kelTest::readFile(path));
  EXPECT_NE(std::string::npos, error.find(path)) << error;
  EXPECT_NE(std::string::npos, error.find("No space left on device")) << error;
  // Only the old file and the filler remain: the partial new file is gone.
  EXPECT_EQ(2, std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()));
}

TEST(AtomicFileWriterTest, TheReasonAFileCannotBeWrittenBesideAnotherIsTheSystemsAndLeavesNoFile)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("ORVANE.ini", "the old contents\n");
  disk.fill();
  const struct
  {
    const char* what;
    std::string path;
    size_t bytes;
    std::string reason;
  } cases[] = {
    {"a file that fits the room left", path, 100, ""},
    {"a file larger than the room left", path, kelTest::FullFileSystem::tooLarge().size(), "No space left on device"},
    {"beside a name whose folder is missing", disk.file("missing/ORVANE.ini"), 100, "No such file or directory"},
    {"beside a name below a regular file", path + "/ORVANE.ini", 100, "Not a directory"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.reason, AtomicFileWriter::whyNotWritableBeside(c.path, c.bytes));
    EXPECT_EQ("the old contents\n", kelTest::readFile(path));
    EXPECT_EQ(2, std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator())) << "the old file and "
      "the filler";
  }
}

/// In a child process whose files may grow to a little over three blocks of the trial's writes: exits with 0 when a
/// trial of three blocks passes and one of five is refused with the system's reason, after its fourth block.
void trialUnderFileSizeLimit(const std::string& path)
{
  constexpr size_t BLOCK = 64 * 1024;
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{3 * BLOCK + BLOCK / 2, 3 * BLOCK + BLOCK / 2};
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool threeFit = AtomicFileWriter::whyNotWritableBeside(path, 3 * BLOCK).empty();
  const bool fiveRefused = AtomicFileWriter::whyNotWritableBeside(path, 5 * BLOCK) == "File too large";
  std::_Exit(threeFit && fiveRefused ? 0 : 1);
}

TEST(AtomicFileWriterTest, TheTrialOfAFileOfManyBlocksWritesEveryBlock)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "the old contents\n");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(trialUnderFileSizeLimit(path), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()))
    << "the trials leave no file";
}

TEST(AtomicFileWriterTest, TheTrialRemovesTheTrialFilesLeftBesideTheFileAndNoOther)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "the old contents\n");
  const std::string left = scratch.write("ORVANE.ini.writable-trial.a1B2c3", "");
  const std::string others[] = {
    scratch.write("ORVANE.ini.writable-trial.a1B2", "a shorter name"),
    scratch.write("layout.ini.writable-trial.a1B2c3", "beside another file"),
    scratch.write("ORVANE.ini.a1B2c3", "a replacement's name"),
    scratch.write("ORVANE.ini.writable-trial.a1B2c~", "six characters, one no letter of a new name"),
    scratch.write("ORVANE.ini.writable-trial.a1.2c3", "six characters, one a dot"),
  };
  EXPECT_EQ("", AtomicFileWriter::whyNotWritableBeside(path, 100));
  EXPECT_FALSE(fs::exists(left)) << "a trial file left by an earlier trial is removed";
  for (const std::string& other : others)
    EXPECT_TRUE(fs::exists(other)) << other;
  EXPECT_EQ(6, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()))
    << "the trial leaves no file of its own";
}

TEST(AtomicFileWriterTest, AMissingFolderIsReportedWithTheFileName)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("missing/hotkeys.ini");
  std::string error;
  EXPECT_FALSE(AtomicFileWriter().write(path, "text", error));
  EXPECT_EQ("Could not write " + path + ": No such file or directory", error);
}

}

namespace {

TEST(AtomicFileWriterTest, ADeviceIsWrittenInPlaceAndItsFailureReported)
{
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full on this machine";
  kelTest::ScratchDirectory scratch;
  const std::string link = scratch.file("Environment.ini");
  std::filesystem::create_symlink("/dev/full", link);
  std::string error;
  EXPECT_FALSE(kelCore::AtomicFileWriter().write(link, "text", error));
  EXPECT_EQ("Could not write " + link + ": No space left on device", error);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  std::string ignored;
  EXPECT_TRUE(kelCore::AtomicFileWriter().write("/dev/null", "text", ignored)) << ignored;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}

namespace {

using Output = kelCore::AtomicFileWriter::Output;

TEST(AtomicFileWriterTest, StreamedPiecesArriveWholeAndInOrder)
{
  // Short pieces that fill the buffer many times, and one piece longer than the buffer.
  std::string expected;
  const auto produce = [&expected](Output& out) {
    for (int i = 0; i < 50000; ++i)
    {
      const std::string line = "line " + std::to_string(i) + "\n";
      if (i == 20000)
      {
        const std::string block(300000, 'x');
        out.append(block);
        expected += block;
      }
      out.append(line);
      expected += line;
    }
  };
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("list.toc", "old text\n");
  std::string error;
  ASSERT_TRUE(AtomicFileWriter().write(path, produce, error)) << error;
  EXPECT_EQ(expected, kelTest::readFile(path));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
}

TEST(AtomicFileWriterTest, AProducerThatThrowsLeavesTheOldFileAndNoNewOne)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("list.toc", "old text\n");
  std::string error;
  EXPECT_THROW(AtomicFileWriter().write(path,
                 [](Output& out) {
                   out.append(std::string(200000, 'x'));
                   throw std::runtime_error("no more");
                 },
                 error),
    std::runtime_error);
  EXPECT_EQ("old text\n", kelTest::readFile(path));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
}

TEST(AtomicFileWriterTest, ADiskThatFillsWhileStreamingLeavesTheOldFile)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("list.toc", "the old contents\n");
  disk.fill();
  const std::string text = kelTest::FullFileSystem::tooLarge();
  size_t offered = 0;
  std::string error;
  EXPECT_FALSE(AtomicFileWriter().write(path,
    [&text, &offered](Output& out) {
      for (; offered < text.size(); offered += 100)
        out.append(std::string_view(text).substr(offered, 100));
    },
    error));
  EXPECT_EQ("the old contents\n", kelTest::readFile(path));
  EXPECT_EQ("Could not write " + path + ": No space left on device", error);
  EXPECT_GE(offered, text.size());
  EXPECT_EQ(2, std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()));
}

/// The bytes the output gathers before it writes them: 64 KiB.
constexpr size_t OUTPUT_BLOCK = 64 * 1024;

// A disk with room for two of the output's blocks: contents of more than one block and less than the room are
// written whole, and contents of three blocks fail on the third, whether they come in one piece or in short ones.
TEST(AtomicFileWriterTest, ADiskWithRoomForMoreThanABlockTakesWhatFitsWholeAndRefusesMore)
{
  kelTest::FullFileSystem disk(1024 * 1024, 2 * OUTPUT_BLOCK);
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("list.toc", "the old contents\n");
  disk.fill();
  std::string fits;
  for (int i = 0; fits.size() < OUTPUT_BLOCK * 3 / 2; ++i)
    fits += "line " + std::to_string(i) + "\n";
  std::string tooLarge;
  for (int i = 0; tooLarge.size() < OUTPUT_BLOCK * 3; ++i)
    tooLarge += "line " + std::to_string(i) + "\n";
  const auto whole = [](const std::string& text) { return [&text](Output& out) { out.append(text); }; };
  const auto inPieces = [](const std::string& text) {
    return [&text](Output& out) {
      for (size_t offered = 0; offered < text.size(); offered += 100)
        out.append(std::string_view(text).substr(offered, 100));
    };
  };
  const struct
  {
    const char* what;
    const std::string& text;
    std::function<void(Output&)> produce;
    bool written;
  } cases[] = {
    {"a block and a half in one piece", fits, whole(fits), true},
    {"a block and a half in short pieces", fits, inPieces(fits), true},
    {"three blocks in one piece", tooLarge, whole(tooLarge), false},
    {"three blocks in short pieces", tooLarge, inPieces(tooLarge), false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string old = kelTest::readFile(path);
    std::string error;
    ASSERT_EQ(c.written, AtomicFileWriter().write(path, c.produce, error)) << error;
    if (c.written)
    {
      EXPECT_EQ(c.text, kelTest::readFile(path));
      // The next row has the room of the old contents back.
      ASSERT_TRUE(AtomicFileWriter().write(path, "the old contents\n", error)) << error;
    }
    else
    {
      EXPECT_EQ(old, kelTest::readFile(path));
      EXPECT_EQ("Could not write " + path + ": No space left on device", error);
    }
    EXPECT_EQ(2, std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()));
  }
}

TEST(AtomicFileWriterTest, AFileThatCannotBeOpenedStillLetsTheProducerRun)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("missing/list.toc");
  bool ran = false;
  std::string error;
  EXPECT_FALSE(AtomicFileWriter().write(path,
    [&ran](Output& out) {
      out.append(std::string(100000, 'x')).append("end\n");
      ran = true;
    },
    error));
  EXPECT_TRUE(ran);
  EXPECT_EQ("Could not write " + path + ": No such file or directory", error);
}

}

namespace {

bool saveText(const std::string& path)
{
  std::string error;
  return kelCore::AtomicFileWriter().write(path, "the new contents, longer than the limit of a failed save\n", error);
}

TEST(AtomicFileWriterTest, ANewFileTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("settings.ini", saveText);
}

TEST(AtomicFileWriterTest, AReplacedPrivateFileIsNeverOpenToOthersWhileSaved)
{
  kelTest::expectReplacedPrivateFileNeverOpenToOthers("settings.ini", saveText);
}

TEST(AtomicFileWriterTest, AWriteFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("settings.ini", saveText);
}

TEST(AtomicFileWriterTest, AFolderThatTakesNoNewFileLeavesTheOldFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("settings.ini", saveText);
}

}

namespace {

TEST(AtomicFileWriterTest, TheStreamOverTheOutputWritesWhatItIsGiven)
{
  // Numbers and texts of many lines, more than the output's buffer holds, as a standard stream formats them.
  const auto lines = [](std::ostream& out) {
    for (int i = 0; i < 20000; ++i)
      out << "point " << i << ' ' << i * 0.25 << " " << std::string(i % 7, '-') << '\n';
  };
  std::ostringstream expected;
  lines(expected);
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("track.asi", "old text\n");
  std::string error;
  ASSERT_TRUE(AtomicFileWriter().write(path,
    [&lines](Output& out) {
      AtomicFileWriter::Stream stream(out);
      lines(stream);
      EXPECT_TRUE(stream.good());
    },
    error))
    << error;
  EXPECT_EQ(expected.str(), kelTest::readFile(path));
}

}

namespace {

using Replacement = kelCore::AtomicFileWriter::Replacement;

TEST(AtomicFileWriterTest, AReplacementWrittenByNameKeepsTheOldFileUntilItCommits)
{
  const std::string written = std::string(100000, 'x') + "end\n";
  for (const bool committed : {true, false})
  {
    SCOPED_TRACE(committed ? "committed" : "not committed");
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("run.asi", "old text\n");
    {
      Replacement replacement(path);
      EXPECT_EQ(scratch.path(), fs::path(replacement.fileName()).parent_path().string());
      EXPECT_NE(path, replacement.fileName());
      std::ofstream file(replacement.fileName(), std::ios::binary | std::ios::trunc);
      file << written;
      file.close();
      ASSERT_TRUE(file.good());
      EXPECT_EQ("old text\n", kelTest::readFile(path));
      std::string error;
      if (committed)
      {
        ASSERT_TRUE(replacement.commit(error)) << error;
      }
    }
    EXPECT_EQ(committed ? written : "old text\n", kelTest::readFile(path));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
  }
}

TEST(AtomicFileWriterTest, AReplacementKeptUncommittedLeavesTheOldFileAndWhatWasWrittenBesideIt)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("run.hdf5", "old contents\n");
  std::string kept;
  {
    Replacement replacement(path);
    std::ofstream(replacement.fileName(), std::ios::binary | std::ios::trunc) << "what was written";
    kept = replacement.keep();
    EXPECT_EQ(replacement.fileName(), kept);
    // Kept once: a second keep has no new file to leave.
    EXPECT_EQ(std::string(), replacement.keep());
  }
  EXPECT_EQ("old contents\n", kelTest::readFile(path));
  EXPECT_EQ("what was written", kelTest::readFile(kept));
  EXPECT_EQ(2, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));

  // A committed replacement has no new file left to keep.
  Replacement committed(path);
  std::string error;
  ASSERT_TRUE(committed.commit(error)) << error;
  EXPECT_EQ(std::string(), committed.keep());
}

// A writer that keeps what it wrote when it fails keeps it also where the commit itself fails.
TEST(AtomicFileWriterTest, AReplacementWhoseRenameIsRefusedLeavesTheNewFileToKeepOrRemoveOnDestruction)
{
  for (const bool keep : {true, false})
  {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("run.hdf5", "old contents\n");
    std::string kept;
    {
      const kelTest::RefusedRenames refused({path}, EACCES);
      Replacement replacement(path);
      std::ofstream(replacement.fileName(), std::ios::binary | std::ios::trunc) << "what was written";
      std::string error;
      EXPECT_FALSE(replacement.commit(error));
      EXPECT_EQ("Could not write " + path + ": Permission denied", error);
      EXPECT_EQ(1, refused.refused());
      if (keep)
      {
        kept = replacement.keep();
        EXPECT_EQ(replacement.fileName(), kept);
      }
    }
    EXPECT_EQ("old contents\n", kelTest::readFile(path));
    EXPECT_EQ(keep ? 2 : 1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
    if (keep)
    {
      EXPECT_EQ("what was written", kelTest::readFile(kept));
    }
  }
}

TEST(AtomicFileWriterTest, AReplacementThatCannotOpenItsFileNamesNoneAndFailsItsCommit)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("missing/run.asi");
  Replacement replacement(path);
  EXPECT_EQ(std::string(), replacement.fileName());
  std::string error;
  EXPECT_FALSE(replacement.commit(error));
  EXPECT_EQ("Could not write " + path + ": No such file or directory", error);
}

TEST(AtomicFileWriterTest, AReplacementOfAFolderOpensNoFileAndSaysWhyAtOnce)
{
  kelTest::ScratchDirectory scratch;
  const std::string folder = scratch.file("run.hdf5");
  ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
  Replacement replacement(folder);
  EXPECT_EQ(std::string(), replacement.fileName());
  EXPECT_EQ("Could not write " + folder + ": Is a directory", replacement.openFailure());
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator())) << "no new file";
}


// Two writers begin at one name, while it has no file or while it has one: the first to commit makes the file or
// replaces the one there, and the second never replaces the first's but fails, keeps its complete file beside it
// under a name of its own and says both names; a writer that has a later file replaced (a log with Force Overwrite)
// replaces it. A writer alone replaces the file that was there from its start. Each form of writer goes this one road:
// a replacement of a numbered name, of new letters, and the producer form; and each does so also on a file system that
// cannot make a rename depend on the new name being free, where the writer looks at the name first.
TEST(AtomicFileWriterTest, AWriterNeverReplacesAFileThatCameAtItsNameAfterItBeganUnlessItIsToldTo)
{
  enum class Writer
  {
    NUMBERED,
    NEW_LETTERS,
    PRODUCER
  };
  const struct
  {
    const char* what;
    Writer writer;
    AtomicFileWriter::LaterFile laterFile;
    bool fileAtTheStart;
    bool firstWriter;  ///< whether another writer begins after it and commits first
    bool replaces;
  } cases[] = {
    {"numbered, no file at the start", Writer::NUMBERED, AtomicFileWriter::LaterFile::KEPT, false, true, false},
    {"new letters, no file at the start", Writer::NEW_LETTERS, AtomicFileWriter::LaterFile::KEPT, false, true, false},
    {"producer, no file at the start", Writer::PRODUCER, AtomicFileWriter::LaterFile::KEPT, false, true, false},
    {"numbered, a later file replaced", Writer::NUMBERED, AtomicFileWriter::LaterFile::REPLACED, false, true, true},
    {"numbered, a file at the start replaced meanwhile", Writer::NUMBERED, AtomicFileWriter::LaterFile::KEPT, true,
      true, false},
    {"new letters, a file at the start replaced meanwhile", Writer::NEW_LETTERS, AtomicFileWriter::LaterFile::KEPT,
      true, true, false},
    {"producer, a file at the start replaced meanwhile", Writer::PRODUCER, AtomicFileWriter::LaterFile::KEPT, true,
      true, false},
    {"numbered, a file at the start replaced meanwhile and a later file replaced", Writer::NUMBERED,
      AtomicFileWriter::LaterFile::REPLACED, true, true, true},
    {"numbered, the file of the start still there", Writer::NUMBERED, AtomicFileWriter::LaterFile::KEPT, true, false,
      true},
    {"producer, the file of the start still there", Writer::PRODUCER, AtomicFileWriter::LaterFile::KEPT, true, false,
      true},
  };
  for (const bool looksFirst : {false, true})
    for (const auto& c : cases)
    {
      SCOPED_TRACE(std::string(c.what) + (looksFirst ? ", looking at the name before the rename" : ""));
      kelTest::ScratchDirectory scratch;
      const std::string path = c.fileAtTheStart ? scratch.write("same.hdf5", "there at the start\n")
                                                : scratch.file("same.hdf5");
      // A name of its own that is taken already is passed over.
      scratch.write("same-2.hdf5", "a file of its own\n");
      std::optional<kelTest::RefusedRenames> onlyPlainRenames;
      if (looksFirst)
        onlyPlainRenames.emplace(
          std::vector<std::string>{path, scratch.file("same-2.hdf5"), scratch.file("same-3.hdf5")}, EINVAL);
      const std::string suffix = c.writer == Writer::NUMBERED ? AtomicFileWriter::UNFINISHED : "";
      const auto firstCommits = [&] {
        if (!c.firstWriter)
          return;
        Replacement first(path, AtomicFileWriter::UNFINISHED);
        std::ofstream(first.fileName(), std::ios::binary | std::ios::trunc) << "the first writer's\n";
        std::string error;
        EXPECT_TRUE(first.commit(error)) << error;
      };
      std::string error;
      bool committed = false;
      std::string kept;
      if (c.writer == Writer::PRODUCER)
        committed = AtomicFileWriter().write(path, [&](AtomicFileWriter::Output& out) {
          out.append("the second writer's\n");
          firstCommits();
        }, error);
      else
      {
        Replacement second(path, suffix, c.laterFile);
        std::ofstream(second.fileName(), std::ios::binary | std::ios::trunc) << "the second writer's\n";
        firstCommits();
        committed = second.commit(error);
        kept = second.keep();
      }
      const std::string own = scratch.file("same-3.hdf5");
      if (c.replaces)
      {
        EXPECT_TRUE(committed) << error;
        EXPECT_EQ("the second writer's\n", kelTest::readFile(path));
        EXPECT_EQ((std::vector<std::string>{"same-2.hdf5", "same.hdf5"}), kelTest::namesIn(scratch.path()));
        continue;
      }
      EXPECT_FALSE(committed);
      EXPECT_EQ("Could not write " + path + ": another file of that name came into being while it was written, and "
        "is left as it is. The complete new file is kept as " + own, error);
      EXPECT_EQ("the first writer's\n", kelTest::readFile(path));
      EXPECT_EQ("the second writer's\n", kelTest::readFile(own));
      EXPECT_EQ("a file of its own\n", kelTest::readFile(scratch.file("same-2.hdf5")));
      if (c.writer != Writer::PRODUCER)
      {
        EXPECT_EQ(own, kept);
      }
      EXPECT_EQ((std::vector<std::string>{"same-2.hdf5", "same-3.hdf5", "same.hdf5"}),
        kelTest::namesIn(scratch.path()));
    }
}

/// A save that writes the new file by its name, as an archive library does, and commits only what it wrote whole.
bool saveByName(const std::string& path)
{
  Replacement replacement(path);
  std::ofstream file(replacement.fileName(), std::ios::binary | std::ios::trunc);
  file << "the new contents, written by name, longer than the limit of a failed save\n";
  file.close();
  std::string error;
  return file.good() && replacement.commit(error);
}

// A commit marks as an older copy the complete new file left beside its own target, which it has just replaced with a
// newer file, and no other: the one left beside another file of the folder stays that file's one complete copy.
TEST(AtomicFileWriterTest, ACommitMarksOlderOnlyTheCompleteCopyLeftBesideItsOwnTarget)
{
  const struct
  {
    const char* leftBeside;
    bool superseded;
  } cases[] = {{"run.hdf5", true}, {"other.hdf5", false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.leftBeside);
    kelTest::ScratchDirectory scratch;
    const std::string target = scratch.write(c.leftBeside, "cut short\n");
    const std::string left = scratch.write(std::string(c.leftBeside) + AtomicFileWriter::UNFINISHED, "whole\n");
    scratch.write(left.substr(left.rfind('/') + 1) + AtomicFileWriter::COMPLETE, "");
    {
      Replacement replacement(scratch.file("run.hdf5"), AtomicFileWriter::UNFINISHED);
      std::ofstream(replacement.fileName(), std::ios::binary | std::ios::trunc) << "newer\n";
      std::string error;
      ASSERT_TRUE(replacement.commit(error)) << error;
    }
    const std::vector<Replacement::Left> found = Replacement::leftBeside(target, AtomicFileWriter::UNFINISHED);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(left, found[0].kept);
    EXPECT_EQ(!c.superseded, found[0].writtenInPlace);
    EXPECT_EQ(c.superseded, found[0].superseded);
  }
}

TEST(AtomicFileWriterTest, AFileWrittenByItsNameTakesTheCreationMaskOrKeepsTheReplacedFilesPermissions)
{
  kelTest::expectSavedFilePermissions("run.zip", saveByName);
}

TEST(AtomicFileWriterTest, AFileWrittenByItsNameThatFailsPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("run.zip", saveByName);
}

TEST(AtomicFileWriterTest, AFileWrittenByItsNameIntoAFolderThatTakesNoNewFileLeavesTheOldFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("run.zip", saveByName);
}

}

namespace {

/// A text of several of the writer's blocks, each line numbered, so that a part of it is told from the whole.
std::string longText(int lines)
{
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "line " + std::to_string(i) + " of the new contents\n";
  return text;
}

/// The file's inode number, which a replaced file changes and a file written in place keeps.
ino_t inodeOf(const std::string& path)
{
  struct stat status{};
  ::stat(path.c_str(), &status);
  return status.st_ino;
}

/// The file's permission bits.
mode_t modeOf(const std::string& path)
{
  struct stat status{};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

/// The notice of the first write of `path` in place.
std::string writtenInPlaceNotice(const std::string& path)
{
  return "The file " + path + " cannot be replaced by a new file (Device or resource busy), as a file mounted over "
    "another cannot: it is written in place, where a write that fails part-way leaves it incomplete.";
}

TEST(AtomicFileWriterTest, AFileThatRefusesToBeReplacedAsBusyIsWrittenWholeInPlaceAndSaidSoOnce)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", longText(9000));
  ::chmod(path.c_str(), 0640);
  const ino_t inode = inodeOf(path);
  const kelTest::RefusedRenames busy({path}, EBUSY);
  kelTest::NotifyCapture notices;
  // Shorter than the old file, then longer, then one piece more than a block: each is the whole file after its write.
  const std::string texts[] = {longText(40), longText(12000), std::string(200000, 'x') + "end\n"};
  for (const std::string& text : texts)
  {
    SCOPED_TRACE(text.size());
    std::string error;
    ASSERT_TRUE(AtomicFileWriter().write(path, text, error)) << error;
    EXPECT_TRUE(text == kelTest::readFile(path));
    EXPECT_EQ(inode, inodeOf(path)) << "written in place";
    EXPECT_EQ(0640u, modeOf(path));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator())) << "no new file left";
  }
  EXPECT_EQ(3, busy.refused());
  ASSERT_EQ(1u, notices.messages().size()) << notices.text();
  EXPECT_EQ(kelNotify::NOTIFY_WARN, notices.messages()[0].severity);
  EXPECT_EQ(writtenInPlaceNotice(path), notices.messages()[0].text);

  // Another such file is said on its own first write.
  const std::string other = scratch.write("plugins.orvane10.ini", "old\n");
  const kelTest::RefusedRenames otherBusy({other}, EBUSY);
  std::string error;
  ASSERT_TRUE(AtomicFileWriter().write(other, "new\n", error)) << error;
  EXPECT_EQ("new\n", kelTest::readFile(other));
  ASSERT_EQ(2u, notices.messages().size()) << notices.text();
  EXPECT_EQ(writtenInPlaceNotice(other), notices.messages()[1].text);
}

TEST(AtomicFileWriterTest, AReplacementWrittenByNameIntoAFileThatRefusesToBeReplacedIsCopiedInPlace)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("run.asi", longText(5000));
  const ino_t inode = inodeOf(path);
  const kelTest::RefusedRenames busy({path}, EBUSY);
  kelTest::NotifyCapture notices;
  const std::string written = longText(30);
  {
    Replacement replacement(path);
    std::ofstream file(replacement.fileName(), std::ios::binary | std::ios::trunc);
    file << written;
    file.close();
    std::string error;
    ASSERT_TRUE(replacement.commit(error)) << error;
  }
  EXPECT_TRUE(written == kelTest::readFile(path));
  EXPECT_EQ(inode, inodeOf(path));
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
  EXPECT_EQ(1u, notices.messages().size()) << notices.text();
}

TEST(AtomicFileWriterTest, ARenameRefusedForAnotherCauseStillFailsAndKeepsTheOldFile)
{
  const int causes[] = {EXDEV, EACCES, EROFS};
  for (const int cause : causes)
  {
    SCOPED_TRACE(std::strerror(cause));
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("hotkeys.ini", "the old contents\n");
    const kelTest::RefusedRenames refused({path}, cause);
    kelTest::NotifyCapture notices;
    std::string error;
    EXPECT_FALSE(AtomicFileWriter().write(path, longText(100), error));
    EXPECT_EQ("Could not write " + path + ": " + std::strerror(cause), error);
    EXPECT_EQ("the old contents\n", kelTest::readFile(path));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator())) << "no new file left";
    EXPECT_EQ(1, refused.refused());
    EXPECT_TRUE(notices.messages().empty()) << notices.text();
  }
}

// The in-place write takes the room for the new contents before it writes a byte: where the new file beside the old
// one took the room, the old contents stay whole, and nothing is left beside them, neither the new file nor, of a
// new file of a numbered name, the mark that it is complete.
TEST(AtomicFileWriterTest, AFileWrittenInPlaceWithoutRoomForItsNewContentsKeepsItsOldOnes)
{
  constexpr size_t PAGE = kelTest::FullFileSystem::PAGE;
  for (const bool numbered : {false, true})
  {
    SCOPED_TRACE(numbered ? "a new file of a numbered name" : "a new file of new letters");
    kelTest::FullFileSystem disk(64 * PAGE, 4 * PAGE);
    if (!disk.mounted())
      GTEST_SKIP() << disk.reason();
    const std::string old(PAGE, 'o');
    const std::string path = disk.write("ORVANE.ini", old);
    disk.fill();
    const kelTest::RefusedRenames busy({path}, EBUSY);
    const std::string text(3 * PAGE, 'n');
    std::string error;
    if (numbered)
    {
      Replacement replacement(path, AtomicFileWriter::UNFINISHED);
      std::ofstream(replacement.fileName(), std::ios::binary | std::ios::trunc) << text;
      EXPECT_FALSE(replacement.commit(error));
    }
    else
      EXPECT_FALSE(AtomicFileWriter().write(path, text, error));
    EXPECT_EQ("Could not write " + path + ": No space left on device", error);
    EXPECT_TRUE(old == kelTest::readFile(path));
    EXPECT_EQ(2, std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator())) << "the old file and "
      "the filler";
  }
}

TEST(AtomicFileWriterTest, AFileMountedOverAnotherIsWrittenInPlace)
{
  kelTest::ScratchDirectory scratch;
  const std::string kept = scratch.write("kept-elsewhere.ini", "the old contents\n");
  const std::string path = scratch.write("ORVANE.ini", "");
  if (::mount(kept.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "a file cannot be mounted over another here: " << std::strerror(errno);
  kelTest::NotifyCapture notices;
  std::string error;
  const bool written = AtomicFileWriter().write(path, longText(3000), error);
  const std::string after = kelTest::readFile(path);
  EXPECT_EQ(0, ::umount(path.c_str()));
  ASSERT_TRUE(written) << error;
  EXPECT_TRUE(longText(3000) == after);
  EXPECT_TRUE(longText(3000) == kelTest::readFile(kept)) << "the mounted file holds the new contents";
  ASSERT_EQ(1u, notices.messages().size()) << notices.text();
  EXPECT_EQ(writtenInPlaceNotice(path), notices.messages()[0].text);
  EXPECT_EQ(2, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()));
}

}

namespace {

/// How long the writers of one round may take: each waits two seconds at most for the lock, so a writer still
/// running after this is hung.
constexpr std::chrono::seconds WRITERS_HUNG(60);

/// Writes each text into `path` from a process of its own, all at one signal, waits for them all, and adds to `failed`
/// the number whose write failed; a writer still running once it is taken as hung is killed, and fails the test.
void writeAtOnce(const std::string& path, const std::vector<std::string>& texts, int& failed)
{
  std::vector<std::function<int()>> writers;
  for (const std::string& text : texts)
    writers.push_back([&path, text] {
      std::string error;
      return AtomicFileWriter().write(path, text, error) ? 0 : 1;
    });
  const kelTest::ProcessesOutcome outcome = kelTest::runAtOneSignal(writers, WRITERS_HUNG);
  failed += outcome.failed;
  ASSERT_EQ(0, outcome.hung) << "writers still running after " << WRITERS_HUNG.count() << " s, killed";
}

// Two processes that write one file that refuses to be replaced (one file of a home mounted from elsewhere) each
// write it whole in its turn: the file holds one of the two texts, never the start of one and the end of another.
TEST(AtomicFileWriterTest, TwoProcessesWritingAFileInPlaceAtOnceLeaveOneWholeText)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "old\n");
  const kelTest::RefusedRenames busy({path}, EBUSY);
  kelTest::NotifyCapture notices;
  // A long text of several copy blocks and a short one: the short one's write lands inside the long one's copy.
  const std::vector<std::string> texts = {longText(10000), longText(30)};
  int mixed = 0;
  int failed = 0;
  bool seen[2] = {false, false};
  for (int round = 0; round < 1000; ++round)
  {
    ASSERT_NO_FATAL_FAILURE(writeAtOnce(path, texts, failed));
    const std::string result = kelTest::readFile(path);
    const bool first = result == texts[0];
    const bool second = result == texts[1];
    seen[0] = seen[0] || first;
    seen[1] = seen[1] || second;
    mixed += first || second ? 0 : 1;
  }
  EXPECT_EQ(0, mixed) << "rounds that left a mixed file";
  EXPECT_EQ(0, failed) << "writes that failed";
  EXPECT_TRUE(seen[0] && seen[1]) << "each writer's text is left in some round";
  EXPECT_EQ(1, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()))
    << "no new file and no lock file left";
}

// Four processes that write one file in place at once, beside the lock file of a process that ended, take the lock in
// turn: of those that find the lock file stale, one removes it, and none removes the lock file another made since.
TEST(AtomicFileWriterTest, FourProcessesWritingAFileInPlaceBesideAStaleLockFileEachWriteItWhole)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "old\n");
  const kelTest::RefusedRenames busy({path}, EBUSY);
  kelTest::NotifyCapture notices;
  const pid_t ended = ::fork();
  if (ended == 0)
    ::_exit(0);
  int endedStatus = 0;
  ASSERT_EQ(ended, ::waitpid(ended, &endedStatus, 0));
  char host[HOST_NAME_MAX + 1] = {};
  ::gethostname(host, sizeof(host) - 1);
  const std::string staleLock =
    std::to_string(ended) + "\n" + fs::read_symlink("/proc/self/exe").filename().string() + "\n" + host + "\n";
  const std::vector<std::string> texts = {longText(3000), longText(30), longText(700), longText(100)};
  int mixed = 0;
  int failed = 0;
  int left = 0;
  for (int round = 0; round < 50; ++round)
  {
    scratch.write("ORVANE.ini.lock", staleLock);
    ASSERT_NO_FATAL_FAILURE(writeAtOnce(path, texts, failed));
    const std::string result = kelTest::readFile(path);
    mixed += std::find(texts.begin(), texts.end(), result) == texts.end() ? 1 : 0;
    left += static_cast<int>(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator())) - 1;
  }
  EXPECT_EQ(0, failed) << "writes that failed";
  EXPECT_EQ(0, mixed) << "rounds that left a mixed file";
  EXPECT_EQ(0, left) << "files left beside the written one: kept copies and lock files";
}

// A save runs on the window's thread: it waits for a held lock a short while only, and then fails with the reason and
// leaves the file as it was.
TEST(AtomicFileWriterTest, AFileWrittenInPlaceWhoseLockStaysHeldIsLeftAsItWasWithTheReason)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("ORVANE.ini", "the old contents\n");
  const kelTest::RefusedRenames busy({path}, EBUSY);
  kelTest::NotifyCapture notices;
  const kelCore::LockFile holder(path, 0);
  ASSERT_TRUE(holder.held()) << holder.error();
  std::string error;
  EXPECT_FALSE(AtomicFileWriter().write(path, longText(100), error));
  EXPECT_EQ("Could not write " + path + ": another process holds its lock file " + path + ".lock", error);
  EXPECT_EQ("the old contents\n", kelTest::readFile(path));
  EXPECT_EQ(2, std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator())) << "the file and the "
    "held lock file";
}

}
