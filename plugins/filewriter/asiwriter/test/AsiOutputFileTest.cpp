// The ASI writer's output: plain files and single-member zip archives, the refusals while an output is
// attached, unwritable places, and a full disk reported when the output closes, for a save and a live log
// alike; a live log writing its file as it goes, and a save replacing its file whole or not at all.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/common/zip/izipfile.h"
#include "plugins/filewriter/asiwriter/AsiOutputFile.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/FilesIn.h"
#include "testing/FullFileSystem.h"
#include "testing/KilledChild.h"
#include "testing/PluginDataHost.h"
#include "testing/RecordedNotices.h"
#include "testing/RefusedRenames.h"
#include "testing/ScratchDirectory.h"
#include "testing/SkippedModeRows.h"

using FileWriterLib::AsiOutputFile;
using Writing = FileWriterLib::AsiOutputFile::Writing;

namespace
{

const std::string MODE_LINE = "# -*- Mode: sh -*-\n\n";
const std::string PERMISSIONS = "Unable to save file, check file permissions.\n";
const std::string PREVIOUS = "Unable to save file, did not finish saving previous file.\n";
const std::string INCOMPLETE = "Unable to save file, the file could not be written completely.\n";

const Writing WRITINGS[] = {Writing::SAVE, Writing::LIVE_LOG};

const char* nameOf(Writing writing)
{
  return writing == Writing::SAVE ? "save" : "live log";
}

class AsiOutputFileTest : public ::testing::Test
{
protected:
  AsiOutputFileTest()
  {
    host_.answer(PI_SERVERFUNC_COMMON_DEBUGPRINT, [this](void* text) -> void* {
      messages_.push_back(static_cast<const char*>(text));
      return nullptr;
    });
  }

  static std::string contentOf(const std::string& path)
  {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  /// The member's content, or "<missing>".
  static std::string memberOf(const std::string& archivePath, const std::string& member)
  {
    zip::izipfile archive(archivePath);
    if (!archive.openInZip(member))
      return "<missing>";
    std::string content;
    char buffer[256];
    int count = 0;
    while ((count = archive.read(buffer, sizeof buffer)) > 0)
      content.append(buffer, static_cast<size_t>(count));
    EXPECT_TRUE(archive.closeInZip());
    return content;
  }

  PITest::RecordingHost host_;
  std::vector<std::string> messages_;
  kelTest::ScratchDirectory scratch_;
};

TEST_F(AsiOutputFileTest, APlainFileStartsWithTheModeLineAndStaysIntactAgainstASecondOpen)
{
  for (const Writing writing : WRITINGS)
  {
    SCOPED_TRACE(nameOf(writing));
    messages_.clear();
    const std::string path = scratch_.file("run.asi");
    const std::string other = scratch_.file("other.asi");
    std::ofstream(path) << "an older scenario that is replaced";
    std::filesystem::remove(other);
    AsiOutputFile output(writing);
    ASSERT_EQ(0, output.open(path));
    EXPECT_EQ(scratch_.path(), output.directory());
    output.stream() << "Version 21\n";
    EXPECT_EQ(-1, output.open(other));
    output.stream() << "ReferenceYear 2026\n";
    EXPECT_EQ(0, output.close());
    EXPECT_FALSE(output.isAttached());
    EXPECT_EQ(-1, output.close());

    EXPECT_EQ(MODE_LINE + "Version 21\nReferenceYear 2026\n", contentOf(path));
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ((std::vector<std::string>{PREVIOUS, "Unable to close file, no file opened.\n"}), messages_);
  }
}

TEST_F(AsiOutputFileTest, ZipNamesGiveOneMemberNamedAfterTheArchive)
{
  const struct
  {
    const char* name;
    const char* member;
  } cases[] = {{"run.zip", "run.asi"}, {"Upper.ZIP", "Upper.asi"}, {"sub\\dir\\win.zip", "win.asi"}};
  for (const Writing writing : WRITINGS)
    for (const auto& c : cases)
    {
      SCOPED_TRACE(std::string(nameOf(writing)) + " " + c.name);
      const std::string path = scratch_.file(c.name);
      AsiOutputFile output(writing);
      ASSERT_EQ(0, output.open(path));
      output.stream() << "Version 24\n";
      ASSERT_EQ(0, output.close());
      EXPECT_EQ(MODE_LINE + "Version 24\n", memberOf(path, c.member));
    }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AsiOutputFileTest, AnUnwritablePlaceFailsAndStaysAttachedUntilClosed)
{
  scratch_.write("plain.txt", "a regular file\n");
  const std::string closed = scratch_.file("closed");
  std::filesystem::create_directory(closed);
  std::filesystem::permissions(closed, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The first line asks to check the permissions only where the system refused for them.
  const struct
  {
    const char* folder;
    std::string first;
    const char* cause;
    bool needsModeRefusal;
  } places[] = {
    {"missing", "Unable to save file.\n", "No such file or directory", false},
    {"plain.txt", "Unable to save file.\n", "Not a directory", false},
    {"closed", PERMISSIONS, "Permission denied", true},
  };
  kelTest::SkippedModeRows skipped("writes");
  for (const auto& place : places)
    for (const Writing writing : WRITINGS)
      for (const char* leaf : {"run.asi", "run.zip"})
      {
        const std::string name = std::string(place.folder) + "/" + leaf;
        SCOPED_TRACE(std::string(nameOf(writing)) + " " + name);
        if (skipped.skips(name, place.needsModeRefusal))
          continue;
        messages_.clear();
        host_.clearRequests();
        AsiOutputFile output(writing);
        EXPECT_EQ(-2, output.open(scratch_.file(name)));
        EXPECT_TRUE(output.isAttached());
        EXPECT_EQ(-1, output.open(scratch_.file("run.asi")));
        EXPECT_EQ(-2, output.close());
        // The failure names the file and the cause, as an error of a save and a debug line of a live log;
        // closing the output that never opened adds nothing.
        const std::vector<std::string> failure = {place.first,
          "Could not write " + scratch_.file(name) + ": " + place.cause + "\n"};
        const bool save = writing == Writing::SAVE;
        EXPECT_EQ(save ? failure : std::vector<std::string>(), host_.notices(ZADezuri::NOTIFY_ERROR));
        std::vector<std::string> debug = save ? std::vector<std::string>() : failure;
        debug.push_back(PREVIOUS);
        EXPECT_EQ(debug, messages_);
        EXPECT_EQ(0, output.open(scratch_.file("run.asi")));
      }
  std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(AsiOutputFileTest, AFullDiskIsReportedWhenTheOutputCloses)
{
  // An archive name that leads to the device on which every write finds the disk full.
  const std::string archive = scratch_.file("full.zip");
  std::filesystem::create_symlink("/dev/full", archive);
  // The cause is told both where the output still holds every line when it closes and where writes failed before.
  for (const Writing writing : WRITINGS)
    for (const std::string& name : {std::string("/dev/full"), archive})
      for (const int lines : {100, 20000})
      {
        SCOPED_TRACE(std::string(nameOf(writing)) + " " + name + " " + std::to_string(lines));
        messages_.clear();
        host_.clearRequests();
        AsiOutputFile output(writing);
        ASSERT_EQ(0, output.open(name));
        for (int i = 0; i < lines; ++i)
          output.stream() << "PlatformData 1 \"" << i << ".\" 0.1 0.2 3.\n";
        EXPECT_EQ(-2, output.close());
        const std::vector<std::string> incomplete = {
          INCOMPLETE, "Could not write " + name + ": No space left on device\n"};
        const bool save = writing == Writing::SAVE;
        EXPECT_EQ(save ? incomplete : std::vector<std::string>(), host_.notices(ZADezuri::NOTIFY_ERROR));
        EXPECT_EQ(save ? std::vector<std::string>() : incomplete, messages_);
        EXPECT_TRUE(std::filesystem::is_symlink(archive));
      }
}

TEST_F(AsiOutputFileTest, ALiveLogWritesIntoItsFileAsItGoesWhereASaveKeepsTheOldFileUntilItCloses)
{
  const std::string old = "an older scenario\n";
  const std::string points(20000, '.');
  for (const Writing writing : WRITINGS)
  {
    SCOPED_TRACE(nameOf(writing));
    const std::string path = scratch_.write("run.asi", old);
    AsiOutputFile output(writing);
    ASSERT_EQ(0, output.open(path));
    output.stream() << points;
    output.stream().flush();
    EXPECT_EQ(writing == Writing::LIVE_LOG ? MODE_LINE + points : old, contentOf(path));
    EXPECT_EQ(0, output.close());
    EXPECT_EQ(MODE_LINE + points, contentOf(path));
  }
  EXPECT_TRUE(messages_.empty());
}


// A process killed while it saves over a file leaves the file as it was and beside it what the save wrote, under a
// name that says it is unfinished. The next save into the folder tells of it, and of every other such file no save
// holds (not of one being written, nor of a live HDF5 log's, which that log tells), and leaves them as they are.
TEST_F(AsiOutputFileTest, ASaveKilledPartWayLeavesAnUnfinishedFileThatTheNextSaveIntoTheFolderTells)
{
  const std::string old = "an older scenario\n";
  const std::string path = scratch_.write("run.asi", old);
  const std::string written = "PlatformData 7 \"1.\" 0.25 -0.5 12.\n";
  // The mark of a complete file whose name was free again says nothing of a new file of that name.
  scratch_.write("run.asi.unfinished.complete", "");
  const kelTest::KilledChild saver = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled& holdUntilKilled) {
    AsiOutputFile output(Writing::SAVE);
    const bool opened = output.open(path) == 0;
    output.stream() << written;
    output.stream().flush();
    holdUntilKilled(opened);
    return 0;
  });
  ASSERT_TRUE(saver.held);
  ASSERT_TRUE(saver.worked);
  ASSERT_TRUE(WIFSIGNALED(saver.status));
  EXPECT_EQ((std::vector<std::string>{"run.asi", "run.asi.unfinished"}), kelTest::namesIn(scratch_.path()));
  EXPECT_EQ(old, contentOf(path));
  EXPECT_EQ(MODE_LINE + written, contentOf(path + ".unfinished"));

  const std::string other = scratch_.write("other.zip.unfinished-3", "cut short");
  scratch_.write("log.HDF5.unfinished", "a live log's");
  scratch_.write("notes.unfinished-x", "mine");
  AsiOutputFile busy(Writing::SAVE);
  ASSERT_EQ(0, busy.open(scratch_.file("busy.asi")));
  const size_t toldBefore = host_.notices(ZADezuri::NOTIFY_WARN).size();
  AsiOutputFile next(Writing::SAVE);
  ASSERT_EQ(0, next.open(path));
  const std::vector<std::string> notices = host_.notices(ZADezuri::NOTIFY_WARN);
  EXPECT_EQ((std::vector<std::string>{
              "A save of " + scratch_.file("other.zip") + " ended before it was complete; what it wrote, cut short, "
                "is kept in " + other + ".",
              "A save of " + path + " ended before it was complete; what it wrote, cut short, is kept in " + path +
                ".unfinished."}),
    std::vector<std::string>(notices.begin() + static_cast<std::ptrdiff_t>(toldBefore), notices.end()));
  EXPECT_EQ(0, next.close());
  EXPECT_EQ(0, busy.close());
  EXPECT_EQ(MODE_LINE, contentOf(path));
  EXPECT_EQ(MODE_LINE + written, contentOf(path + ".unfinished"));
  EXPECT_EQ((std::vector<std::string>{"busy.asi", "log.HDF5.unfinished", "notes.unfinished-x",
              "other.zip.unfinished-3", "run.asi", "run.asi.unfinished"}),
    kelTest::namesIn(scratch_.path()));
}

// In a fresh home, a File > Export of a large scenario (three ships of 2000 fixes with velocities) over an older file is
// killed (by the signal of a bound on the size of files) at moments of its write drawn at random (fixed seeds), and
// at its last byte, where it ends: killed, it leaves the older file whole and beside it "<name>.unfinished", what it
// wrote up to the kill, which the next export into the name tells and keeps; ended, the file is the new one whole and
// nothing is left beside it.
TEST(AsiOutputFileExportTest, AnExportKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWholeAndTheNextExportTellsWhatIsLeft)
{
  kelTest::PluginDataHost host;
  kelTest::DataSettings freshHome(true);
  host.api.setSettings(&freshHome);
  kelTest::NoticeRecorder notices(host.context);
  DOVeri::initializeScenario("large.asi");
  std::vector<uint64_t> ships;
  for (int ship = 0; ship < 3; ++ship)
  {
    const DOVeri::PIPlatformHeader header("ship " + std::to_string(ship), 0, "ship.ive");
    for (int fix = 0; fix < 2000; ++fix)
    {
      const DOVeri::PIPlatformPoint point(fix, DOVeri::PIPoint(0.75 + 1e-6 * fix, 0.1 * ship, 0.0),
        DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(5.0, 2.0 * ship, 0.0), DOVeri::PI_INVALID_POINT,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
      if (fix == 0)
        ships.push_back(DOVeri::createPlatform(&header, &point));
      else
        ASSERT_EQ(0, DOVeri::addDataPoint(ships.back(), &point));
    }
  }
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("run.asi");
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(path);
  options.setSelectedPlatforms(ships);
  options.setStartTime(0.0);
  options.setEndTime(2000.0);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  const auto exportScenario = [&options] { return FileWriterLib::AsiWriter().write(options); };
  ASSERT_EQ(0, exportScenario());
  const std::string whole = kelTest::readFile(path);
  ASSERT_GT(whole.size(), 100000u);

  std::vector<size_t> cuts;
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u})
  {
    std::mt19937 draw(seed);
    cuts.push_back(std::uniform_int_distribution<size_t>(1, whole.size() - 1)(draw));
  }
  cuts.push_back(whole.size());
  const std::string old = "an older scenario\n";
  const std::string left = path + ".unfinished";
  for (const size_t cut : cuts)
  {
    SCOPED_TRACE("killed past byte " + std::to_string(cut) + " of " + std::to_string(whole.size()));
    std::filesystem::remove(left);
    scratch.write("run.asi", old);
    notices.take();
    const kelTest::KilledChild exporter = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled&) {
      kelTest::endAtFileSize(static_cast<rlim_t>(cut));
      return exportScenario();
    });
    const bool killed = cut < whole.size();
    if (!killed)
    {
      ASSERT_TRUE(WIFEXITED(exporter.status) && WEXITSTATUS(exporter.status) == 0)
        << kelTest::childEnd(exporter.status);
      EXPECT_TRUE(whole == kelTest::readFile(path)) << "the new file is whole";
      EXPECT_EQ(std::vector<std::string>{"run.asi"}, kelTest::namesIn(scratch.path()));
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(exporter.status) && WTERMSIG(exporter.status) == SIGXFSZ)
      << kelTest::childEnd(exporter.status);
    EXPECT_EQ(old, kelTest::readFile(path));
    EXPECT_EQ((std::vector<std::string>{"run.asi", "run.asi.unfinished"}), kelTest::namesIn(scratch.path()));
    const std::string cutShort = kelTest::readFile(left);
    EXPECT_TRUE(cutShort.size() <= cut && whole.compare(0, cutShort.size(), cutShort) == 0)
      << "what the export wrote up to the kill";

    ASSERT_EQ(0, exportScenario());
    EXPECT_EQ((std::vector<kelTest::Notice>{{ZADezuri::NOTIFY_WARN, "A save of " + path + " ended before it was "
                "complete; what it wrote, cut short, is kept in " + left + "."}}),
      notices.take());
    EXPECT_TRUE(whole == kelTest::readFile(path)) << "the next export writes the file whole";
    EXPECT_TRUE(cutShort == kelTest::readFile(left)) << "and keeps what the killed one left";
  }
}

/// The lines of a scenario that a save writes, numbered from `first`.
std::string scenarioLines(int first, int count)
{
  std::string lines;
  for (int i = first; i < first + count; ++i)
    lines += "PlatformData 7 \"" + std::to_string(i) + ".\" 0.25 -0.5 12.\n";
  return lines;
}

// A save over a file that cannot be replaced by a new file (one mounted over another) writes the complete new file
// into it in place. Where that write fails part-way (here at a bound on the size of files, as on a disk that fills
// where the room cannot be taken ahead), or the program is killed during it (by that bound's signal), the file is cut
// short and the new file beside it, "<name>.unfinished", is its one complete copy: the next save into the folder
// tells each so, and keeps it. Until the file has the new contents, no look for files left takes the new file for
// one. That save writes the file whole, and the save after it tells the one left as an older copy, and keeps it.
TEST_F(AsiOutputFileTest, ASaveCutShortWhileWritingInPlaceLeavesTheCompleteFileThatTheNextSaveTellsAsComplete)
{
  const std::string old = scenarioLines(0, 3000);
  const std::string saved = MODE_LINE + scenarioLines(5000, 3000);
  const rlim_t cutAt = static_cast<rlim_t>(saved.size() / 2);
  for (const bool killed : {false, true})
  {
    SCOPED_TRACE(killed ? "killed while it writes in place" : "failing while it writes in place");
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("run.asi", old);
    const std::string kept = path + ".unfinished";
    std::vector<std::string> leftAtTheRename = {"<no rename>"};
    // Only the save's own output writes while the files are bound; a child killed by the bound's signal dumps no core.
    const auto saveCutShort = [&] {
      const kelTest::RefusedRenames busy({path}, EBUSY, [&] {
        leftAtTheRename.clear();
        for (const auto& left :
          kelCore::AtomicFileWriter::Replacement::leftBeside(path, kelCore::AtomicFileWriter::UNFINISHED))
          leftAtTheRename.push_back(left.kept);
      });
      AsiOutputFile output(Writing::SAVE);
      const bool opened = output.open(path) == 0;
      output.stream() << scenarioLines(5000, 3000);
      output.stream().flush();
      const rlimit noCore = {0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      rlimit bound = {};
      ::getrlimit(RLIMIT_FSIZE, &bound);
      const rlimit unbound = bound;
      bound.rlim_cur = cutAt;
      ::setrlimit(RLIMIT_FSIZE, &bound);
      const int closed = output.close();
      ::setrlimit(RLIMIT_FSIZE, &unbound);
      return opened && closed == -2;
    };
    if (killed)
    {
      const kelTest::KilledChild saver = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled&) {
        std::signal(SIGXFSZ, SIG_DFL);
        return saveCutShort() ? 0 : 1;
      });
      ASSERT_TRUE(WIFSIGNALED(saver.status)) << kelTest::childEnd(saver.status);
      EXPECT_EQ(SIGXFSZ, WTERMSIG(saver.status));
    }
    else
    {
      const auto previous = std::signal(SIGXFSZ, SIG_IGN);
      const bool failed = saveCutShort();
      std::signal(SIGXFSZ, previous);
      ASSERT_TRUE(failed);
      EXPECT_EQ(std::vector<std::string>{}, leftAtTheRename) << "the new file is held while it is put in place";
      EXPECT_EQ((std::vector<std::string>{
                  "Could not write " + path + ": File too large. The complete new file is kept as " + kept + "\n",
                  INCOMPLETE}),
        host_.notices(ZADezuri::NOTIFY_ERROR));
    }
    EXPECT_TRUE(saved == contentOf(kept)) << "the new file is whole";
    const std::string cutShort = contentOf(path);
    EXPECT_TRUE(cutShort.compare(0, cutAt, saved, 0, cutAt) == 0 && cutShort != saved) << "the file is cut short";

    const size_t toldBefore = host_.notices(ZADezuri::NOTIFY_WARN).size();
    {
      const kelTest::RefusedRenames busy({path}, EBUSY);
      AsiOutputFile next(Writing::SAVE);
      ASSERT_EQ(0, next.open(path));
      const std::vector<std::string> notices = host_.notices(ZADezuri::NOTIFY_WARN);
      EXPECT_EQ((std::vector<std::string>{"A save of " + path + " did not finish writing the complete new file into "
                  "it in place, as " + path + " cannot be replaced by a new file: " + path + " may be cut short, and " +
                  kept + " holds the complete new file."}),
        std::vector<std::string>(notices.begin() + static_cast<std::ptrdiff_t>(toldBefore), notices.end()));
      EXPECT_EQ(0, next.close());
    }
    EXPECT_EQ(MODE_LINE, contentOf(path));
    EXPECT_TRUE(saved == contentOf(kept)) << "the complete file is kept";
    EXPECT_EQ((std::vector<std::string>{"run.asi", "run.asi.unfinished", "run.asi.unfinished.older"}),
      kelTest::namesIn(scratch.path()))
      << "the next save's own new file and its mark went, and the complete file is marked as the older copy";

    const size_t warnedBeforeLater = host_.notices(ZADezuri::NOTIFY_WARN).size();
    const size_t toldBeforeLater = host_.notices(ZADezuri::NOTIFY_INFO).size();
    {
      const kelTest::RefusedRenames busy({path}, EBUSY);
      AsiOutputFile later(Writing::SAVE);
      ASSERT_EQ(0, later.open(path));
      EXPECT_EQ(warnedBeforeLater, host_.notices(ZADezuri::NOTIFY_WARN).size()) << "nothing said to be cut short";
      const std::vector<std::string> told = host_.notices(ZADezuri::NOTIFY_INFO);
      EXPECT_EQ((std::vector<std::string>{kept + " holds an older copy of " + path +
                  ", which a later save has written since."}),
        std::vector<std::string>(told.begin() + static_cast<std::ptrdiff_t>(toldBeforeLater), told.end()));
      later.stream() << "PlatformData 7 \"9.\" 0.25 -0.5 12.\n";
      EXPECT_EQ(0, later.close());
    }
    EXPECT_EQ(MODE_LINE + "PlatformData 7 \"9.\" 0.25 -0.5 12.\n", contentOf(path));
    EXPECT_TRUE(saved == contentOf(kept)) << "the older copy is kept";
  }
}

// Two programs save (or export, into an archive) one name that has no file yet, or one whose file each is to replace:
// the first to close makes the file or replaces the one there, and the second's close never replaces the first's: it
// fails, keeps its complete file beside under a name of its own and says both names on the console.
TEST_F(AsiOutputFileTest, ASaveNeverReplacesAFileThatAnotherSaveMadeAtItsNameMeanwhile)
{
  const struct
  {
    const char* name;
    bool fileAtTheStart;
  } cases[] = {{"same.asi", false}, {"same.zip", false}, {"same.asi", true}, {"same.zip", true}};
  for (const auto& [name, fileAtTheStart] : cases)
  {
    SCOPED_TRACE(std::string(name) + (fileAtTheStart ? ", a file at the start" : ", no file at the start"));
    kelTest::ScratchDirectory scratch;
    const std::string path =
      fileAtTheStart ? scratch.write(name, "the file both are to replace\n") : scratch.file(name);
    const std::filesystem::path named(name);
    const std::string own = scratch.file(named.stem().string() + "-2" + named.extension().string());
    AsiOutputFile first(Writing::SAVE);
    AsiOutputFile second(Writing::SAVE);
    ASSERT_EQ(0, first.open(path));
    ASSERT_EQ(0, second.open(path));
    first.stream() << "PlatformData 1 \"1.\" 0.25 -0.5 12.\n";
    second.stream() << "PlatformData 2 \"2.\" 0.25 -0.5 12.\n";
    const size_t errorsBefore = host_.notices(ZADezuri::NOTIFY_ERROR).size();
    EXPECT_EQ(0, first.close());
    EXPECT_EQ(-2, second.close());
    const std::vector<std::string> errors = host_.notices(ZADezuri::NOTIFY_ERROR);
    EXPECT_EQ((std::vector<std::string>{"Could not write " + path + ": another file of that name came into being while "
                "it was written, and is left as it is. The complete new file is kept as " + own + "\n"}),
      std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()))
      << "nothing said to be written incompletely";
    const bool archive = named.extension() == ".zip";
    const auto platformOf = [&](const std::string& file) {
      return archive ? memberOf(file, "same.asi") : contentOf(file);
    };
    EXPECT_EQ(MODE_LINE + "PlatformData 1 \"1.\" 0.25 -0.5 12.\n", platformOf(path));
    EXPECT_EQ(MODE_LINE + "PlatformData 2 \"2.\" 0.25 -0.5 12.\n", platformOf(own));
    EXPECT_EQ((std::vector<std::string>{std::filesystem::path(own).filename().string(), name}),
      kelTest::namesIn(scratch.path()));
  }
}

// A save (or an export into an archive) into the name whose file a live log writes, plain or an archive, never
// replaces the log's file, which is not yet whole: the save's close fails, keeps its complete file beside under a name
// of its own and says both names on the console, and the log goes on into its file and closes it whole. The log's hold
// is the system's lock of its own open file, which a second program's save meets as this one's does.
TEST_F(AsiOutputFileTest, ASaveNeverReplacesTheFileThatALiveLogWrites)
{
  for (const char* name : {"same.asi", "same.zip"})
  {
    SCOPED_TRACE(name);
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.file(name);
    const std::filesystem::path named(name);
    const std::string own = scratch.file(named.stem().string() + "-2" + named.extension().string());
    const bool archive = named.extension() == ".zip";
    const auto platformOf = [&](const std::string& file) {
      return archive ? memberOf(file, "same.asi") : contentOf(file);
    };
    AsiOutputFile log(Writing::LIVE_LOG);
    ASSERT_EQ(0, log.open(path));
    log.stream() << "PlatformData 1 \"1.\" 0.25 -0.5 12.\n";
    log.stream().flush();
    AsiOutputFile save(Writing::SAVE);
    ASSERT_EQ(0, save.open(path));
    save.stream() << "PlatformData 2 \"2.\" 0.25 -0.5 12.\n";
    const size_t errorsBefore = host_.notices(ZADezuri::NOTIFY_ERROR).size();
    EXPECT_EQ(-2, save.close());
    const std::vector<std::string> errors = host_.notices(ZADezuri::NOTIFY_ERROR);
    EXPECT_EQ((std::vector<std::string>{"Could not write " + path + ": another writer holds that file while it writes "
                "it, and it is left as it is. The complete new file is kept as " + own + "\n"}),
      std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()));
    log.stream() << "PlatformData 1 \"3.\" 0.25 -0.5 12.\n";
    EXPECT_EQ(0, log.close());
    EXPECT_EQ(MODE_LINE + "PlatformData 1 \"1.\" 0.25 -0.5 12.\nPlatformData 1 \"3.\" 0.25 -0.5 12.\n",
      platformOf(path));
    EXPECT_EQ(MODE_LINE + "PlatformData 2 \"2.\" 0.25 -0.5 12.\n", platformOf(own));
    EXPECT_EQ((std::vector<std::string>{std::filesystem::path(own).filename().string(), name}),
      kelTest::namesIn(scratch.path()));
  }
}

// A live log holds its file while it writes it: a second log's open of that file, a plain file or an archive, fails
// and leaves it as it is, saying why on the debug output, and the first log's close makes it whole. Once the first has
// closed, a log opens the file again.
TEST_F(AsiOutputFileTest, ALiveLogsFileIsNotOpenedByASecondLogWhileTheFirstWritesIt)
{
  for (const char* name : {"same.asi", "same.zip"})
  {
    SCOPED_TRACE(name);
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.file(name);
    const bool archive = std::filesystem::path(name).extension() == ".zip";
    const auto platformOf = [&](const std::string& file) {
      return archive ? memberOf(file, "same.asi") : contentOf(file);
    };
    AsiOutputFile first(Writing::LIVE_LOG);
    ASSERT_EQ(0, first.open(path));
    first.stream() << "PlatformData 1 \"1.\" 0.25 -0.5 12.\n";
    first.stream().flush();
    const std::string before = contentOf(path);
    messages_.clear();
    {
      AsiOutputFile second(Writing::LIVE_LOG);
      EXPECT_EQ(-2, second.open(path));
      EXPECT_EQ(-2, second.close());
    }
    EXPECT_EQ((std::vector<std::string>{"Unable to save file.\n", "Could not write " + path + ": " +
                std::strerror(EWOULDBLOCK) + "\n"}),
      messages_);
    EXPECT_TRUE(before == contentOf(path)) << "the second log wrote nothing into the file";
    EXPECT_EQ(0, first.close());
    EXPECT_EQ(MODE_LINE + "PlatformData 1 \"1.\" 0.25 -0.5 12.\n", platformOf(path));
    AsiOutputFile later(Writing::LIVE_LOG);
    EXPECT_EQ(0, later.open(path));
    EXPECT_EQ(0, later.close());
    EXPECT_EQ(MODE_LINE, platformOf(path));
  }
}

/// A save of a scenario of many lines through the output; whether it reported success.
bool save(const std::string& path)
{
  AsiOutputFile output(Writing::SAVE);
  if (output.open(path) != 0)
    return false;
  for (int i = 0; i < 2000; ++i)
    output.stream() << "PlatformData 7 \"" << i << ".\" 0.25 -0.5 12.\n";
  return output.close() == 0;
}

TEST_F(AsiOutputFileTest, ASaveFailingPartWayLeavesTheOldFileOrArchive)
{
  for (const char* name : {"run.asi", "run.zip"})
  {
    SCOPED_TRACE(name);
    kelTest::expectSaveFailingPartWayKeepsTheOldFile(name, save);
  }
}

TEST_F(AsiOutputFileTest, ASaveIntoAFolderThatTakesNoNewFileLeavesTheOldFileOrArchive)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  for (const char* name : {"run.asi", "run.zip"})
  {
    SCOPED_TRACE(name);
    kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile(name, save);
  }
}

TEST_F(AsiOutputFileTest, ASavedFileTakesTheCreationMaskOrKeepsTheReplacedFilesPermissions)
{
  for (const char* name : {"run.asi", "run.zip"})
  {
    SCOPED_TRACE(name);
    kelTest::expectSavedFilePermissions(name, save);
  }
}

}
