// The staged program over a home whose settings file and plug-in list are files kept elsewhere and mounted
// over the home's own, as a container or a managed home keeps one file: such a file refuses to be replaced by
// a rename. A file opened in a session is in the recent files that the settings keep, the program is closed,
// and the next start shows it in the File menu; each file is written in place, and no write fails. The log
// of each session says once that the settings file is written in place.
// Where the test may not mount a file, the program runs with the renames of the two files refused as a mount
// refuses them.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/mount.h>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/RefusedRenames.h"
#include "testing/ScratchDirectory.h"

using startupTest::StagedProgram;

namespace {

/// How many times `part` stands in `text`.
size_t countOf(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

/// The two runs of the program over the home, and what the second shows in its File menu.
void expectRecentFileKeptAcrossTwoStarts(StagedProgram& program, const std::vector<std::string>& homeFiles,
  const std::vector<std::string>& keptFiles)
{
  const std::string sample = SAMPLES_DIR "/coastal-watch.asi";
  const std::string recent = "menu &1 coastal-watch.asi||enabled\n";
  for (const bool first : {true, false})
  {
    SCOPED_TRACE(first ? "the first start" : "the next start");
    const std::string report = program.home().path() + (first ? "/first-run.txt" : "/next-run.txt");
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", sample);
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
    EXPECT_NE(std::string::npos, text.find("opened platforms 5 ")) << "the list loads the file reader\n" << text;
    EXPECT_EQ(!first, text.find(recent) != std::string::npos) << "the recent file shows after the first start\n"
                                                               << text;
    ASSERT_TRUE(program.close());
    EXPECT_NE(std::string::npos, startupTest::fileContents(keptFiles[0]).find(sample))
      << "the file kept elsewhere holds the recent file\n" << startupTest::fileContents(keptFiles[0]);
  }
  // The session's list registers the plug-ins it found beside the file reader.
  EXPECT_NE(std::string::npos, startupTest::fileContents(keptFiles[1]).find("writerplug.so="))
    << "the list kept elsewhere holds what the sessions wrote\n" << startupTest::fileContents(keptFiles[1]);
  // Each session's log: no write failed, and the settings file written in place is said at most once; the first
  // session writes it, and a session that leaves it as it stands does not.
  const std::vector<std::string> logs =
    startupTest::filesWithExtension(program.home().path() + "/.config/Tarnwick/logs", ".log");
  EXPECT_EQ(2u, logs.size());
  size_t said = 0;
  for (const std::string& log : logs)
  {
    const std::string text = startupTest::fileContents(log);
    for (const std::string& file : homeFiles)
    {
      EXPECT_EQ(std::string::npos, text.find("write file " + file)) << text;
      EXPECT_EQ(std::string::npos, text.find("write settings file " + file)) << text;
    }
    const size_t inLog = countOf(text, "The file " + homeFiles[0] + " cannot be replaced by a new file (Device or "
      "resource busy), as a file mounted over another cannot: it is written in place");
    EXPECT_LE(inLog, 1u) << text;
    said += inLog;
  }
  EXPECT_GE(said, 1u) << "the first session's write is said";
  EXPECT_TRUE(std::filesystem::is_regular_file(homeFiles[1]));
}

/// The two files of the home that the test keeps elsewhere, made empty in the home and filled elsewhere as the
/// installation fills a new home's: the settings and the plug-in list, which loads the file reader.
struct KeptFiles
{
  explicit KeptFiles(StagedProgram& program)
  {
    const std::string config = program.home().path() + "/.config/Tarnwick";
    std::filesystem::create_directories(config + "/home");
    home = {config + "/ORVANE.ini", config + "/home/plugins.orvane10.ini"};
    kept = {elsewhere.write("ORVANE.ini", ""),
      elsewhere.write("plugins.orvane10.ini",
        startupTest::fileContents(ORVANE_BUILD_DIR "/ORVANE/config/ORVANE/plugins.orvane10.ini"))};
    for (const std::string& file : home)
      program.home().write(file.substr(program.home().path().size() + 1), "");
  }

  kelTest::ScratchDirectory elsewhere;
  std::vector<std::string> home;
  std::vector<std::string> kept;
};

TEST(HomeFilesKeptElsewhereStagedTest, SettingsMountedIntoTheHomeAreKeptAcrossTwoStarts)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  KeptFiles files(program);
  for (size_t i = 0; i < files.home.size(); ++i)
  {
    if (::mount(files.kept[i].c_str(), files.home[i].c_str(), nullptr, MS_BIND, nullptr) != 0)
    {
      const int cause = errno;
      for (size_t j = 0; j < i; ++j)
        ::umount(files.home[j].c_str());
      GTEST_SKIP() << "a file cannot be mounted over another here: " << std::strerror(cause);
    }
  }
  expectRecentFileKeptAcrossTwoStarts(program, files.home, files.kept);
  for (const std::string& file : files.home)
    EXPECT_EQ(0, ::umount(file.c_str())) << file;
}

TEST(HomeFilesKeptElsewhereStagedTest, SettingsWhoseRenamesAreRefusedAsBusyAreKeptAcrossTwoStarts)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  KeptFiles files(program);
  // The home's own files stand for the files kept elsewhere.
  files.kept = files.home;
  program.home().write(files.home[1].substr(program.home().path().size() + 1),
    startupTest::fileContents(ORVANE_BUILD_DIR "/ORVANE/config/ORVANE/plugins.orvane10.ini"));
  program.setEnvironment("LD_PRELOAD", kelTest::RefusedRenames::preloadedLibrary());
  // A program built with the address sanitizer wants its runtime first among its libraries, where the preloaded
  // library now stands.
  if (const char* options = std::getenv("ASAN_OPTIONS"))
    program.setEnvironment("ASAN_OPTIONS", std::string(options) + ":verify_asan_link_order=0");
  program.setEnvironment(kelTest::RefusedRenames::ENVIRONMENT_VARIABLE, files.home[0] + ":" + files.home[1]);
  expectRecentFileKeptAcrossTwoStarts(program, files.home, files.kept);
}

}
