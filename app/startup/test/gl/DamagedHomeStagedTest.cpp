// The staged program started over a home whose settings files are damaged: the plug-in list, the
// layout, the hot keys and the settings. The start names each in one box with the name it is kept
// under, the plug-in list gives way to the installation's, so that the file reader is loaded and File >
// Open reads a sample, and after the program ends each kept file still holds the damaged file whole, with
// its mode, and the console's log names each. A plug-in list that cannot be read gives way to the
// installation's for the session in the same way, without a question about new plug-ins, and is left as
// it is; where the installation's (a copy's, so that the staged one stays as built) cannot be read either, the
// box says that only the plug-ins the command line names are loaded in the session, and none of the list's is:
// the driver named by the command line runs, and no loader takes the sample.
// A home folder that cannot be made ends the start with a box that names the folder and the reason,
// and the installation, whose defaults every new home starts from, is left as the build made it. On a full disk
// the box that ends the start for the settings lock also says where the damaged settings were kept.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/ScratchInstallation.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/FullFileSystem.h"
#include "testing/SkippedModeRows.h"
#include "testing/StagedInstallation.h"
#include "testing/UnreadableFile.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::ScratchInstallation;
using startupTest::StagedProgram;

namespace {

/// How many message boxes the file-menu driver reported.
int boxCount(const std::string& report)
{
  int count = 0;
  for (size_t at = report.find("box "); at != std::string::npos; at = report.find("box ", at + 1))
    if (at == 0 || report[at - 1] == '\n')
      ++count;
  return count;
}

TEST(DamagedHomeStagedTest, DamagedSettingsFilesAreNamedAtStartAndKeptUnderFreeNames)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string config = program.home().path() + "/.config/Tarnwick";
  std::filesystem::create_directories(config + "/home");
  // Bytes of no text, among which the settings readers would find keys and values.
  static const char garbage[] = "\x7f" "ELF\x02\x01\x01\x00\x00\x00key=\x01\x00\n[Reg_Plugins]\nreaderplug.so=2\n";
  const std::string noText(garbage, sizeof garbage - 1);
  const struct
  {
    std::string file;
    std::string content;
  } damaged[] = {
    {config + "/home/plugins.orvane10.ini", noText},
    {config + "/home/ORVANELayout.ini", noText},
    {config + "/home/orvane10.qhotkey", noText},
    {config + "/home/orvane10.hotKey.ini", noText},
    {config + "/ORVANE.ini", "[General]\nkept=1\n" + noText},
  };
  for (const auto& row : damaged)
  {
    program.home().write(row.file.substr(program.home().path().size() + 1), row.content);
    ::chmod(row.file.c_str(), 0600);
  }
  const std::string report = program.home().path() + "/file-menu.txt";
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/coastal-watch.asi");
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});

  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  const size_t box = text.find("box Damaged Settings Files: ");
  ASSERT_NE(std::string::npos, box) << text;
  for (const auto& row : damaged)
    EXPECT_NE(std::string::npos, text.find("The settings file " + row.file + " is damaged: it holds bytes that are not "
      "text. It is kept as " + row.file + ".damaged.", box)) << row.file << "\n" << text;
  EXPECT_EQ(std::string::npos, text.find("box ", box + 1)) << "one box names them all\n" << text;
  EXPECT_NE(std::string::npos, text.find("The installation's default ")) << text;
  // The installation's list loads the file reader, which reads the sample.
  EXPECT_NE(std::string::npos, text.find("opened platforms 5 ")) << text;
  EXPECT_TRUE(program.close());

  // The console's log holds the lines too.
  std::string log;
  for (const auto& entry : std::filesystem::directory_iterator(config + "/logs"))
    if (entry.path().filename().string().rfind("orvane", 0) == 0)
      log += startupTest::fileContents(entry.path().string());
  for (const auto& row : damaged)
    EXPECT_NE(std::string::npos, log.find("The settings file " + row.file + " is damaged: it holds bytes that are not "
      "text. It is kept as " + row.file + ".damaged.")) << row.file << "\n" << log;
  for (const auto& row : damaged)
  {
    EXPECT_EQ(row.content, startupTest::fileContents(row.file + ".damaged")) << row.file;
    struct stat status{};
    EXPECT_EQ(0, ::stat((row.file + ".damaged").c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777) << row.file << ".damaged keeps its mode";
    EXPECT_NE(row.content, startupTest::fileContents(row.file)) << row.file << " is written afresh";
  }
}

TEST(DamagedHomeStagedTest, APluginListThatCannotBeReadGivesWayToTheInstallationsForTheSession)
{
  using kelTest::UnreadableFile;
  const UnreadableFile cases[] = {UnreadableFile::OVER_THE_BOUND, UnreadableFile::CLOSED_TO_EVERY_READER};
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string list = program.home().path() + "/.config/Tarnwick/home/plugins.orvane10.ini";
    // A list that ignores the file reader: were it read, no scenario would open.
    const std::string bytes = c.put(list, "[SETTINGS]\nDefaultPluginAction=2\n\n[Reg_Plugins]\nreaderplug.so=2\n");
    const std::string report = program.home().path() + "/file-menu.txt";
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/coastal-watch.asi");
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});

    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    EXPECT_NE(std::string::npos, text.find("done\n")) << "no question about new plug-ins holds the start\n" << text
                                                      << "\nstandard error:\n" << process.standardError();
    const std::string line = "The settings file " + list + " could not be read (" + c.reason + "). The "
      "installation's default " + ORVANE_BUILD_DIR "/ORVANE/config/ORVANE/plugins.orvane10.ini is read in its place "
      "for this session, and the file is left as it is.";
    const size_t box = text.find("box Damaged Settings Files: " + line + "\n");
    EXPECT_NE(std::string::npos, box) << text;
    EXPECT_EQ(box, text.find("box ")) << "the first box names the list\n" << text;
    EXPECT_NE(std::string::npos, text.find("opened platforms 5 ")) << "the installation's list loads the file reader\n"
                                                                   << text;
    EXPECT_TRUE(program.close());
    UnreadableFile::openToOwner(list);
    EXPECT_TRUE(bytes == startupTest::fileContents(list)) << "the list is left as it is";
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST(DamagedHomeStagedTest, APluginListWhoseInstallationsDefaultCannotBeReadEitherLoadsOnlyTheCommandLinesPlugIns)
{
  using kelTest::UnreadableFile;
  const struct
  {
    const UnreadableFile& list;
    const UnreadableFile& installed;
  } rows[] = {
    {UnreadableFile::OVER_THE_BOUND, UnreadableFile::NO_REGULAR_FILE},
    {UnreadableFile::CLOSED_TO_EVERY_READER, UnreadableFile::CLOSED_TO_EVERY_READER},
  };
  std::vector<std::string> extensions;
  for (const auto& entry : std::filesystem::directory_iterator(ORVANE_BUILD_DIR "/ORVANE/lib/amd64-linux/extensions"))
    extensions.push_back(entry.path().filename().string());
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& row : rows)
  {
    SCOPED_TRACE(std::string("list ") + row.list.what + ", installation's default " + row.installed.what);
    if (skipped.skips(std::string(row.list.what) + " over " + row.installed.what,
      row.list.needsModeRefusal() || row.installed.needsModeRefusal()))
      continue;
    // The staged installation stays as built: the default that cannot be read is a mirror's.
    ScratchInstallation installation(extensions);
    const std::string installed = installation.ownDefault("plugins.orvane10.ini");
    // Lists that load the file reader: were either read, the sample would open.
    const std::string loadsTheReader = "[SETTINGS]\nDefaultPluginAction=1\n\n[Reg_Plugins]\nreaderplug.so=1\n";
    const std::string installedBytes = row.installed.put(installed, loadsTheReader);
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    program.setEnvironment("ORVANE_EXECUTABLE", installation.executable());
    const std::string list = program.home().path() + "/.config/Tarnwick/home/plugins.orvane10.ini";
    const std::string bytes = row.list.put(list, loadsTheReader);
    const std::string report = program.home().path() + "/file-menu.txt";
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/coastal-watch.asi");
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});

    const std::string opened = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    EXPECT_NE(std::string::npos, opened.find("done\n")) << "no question about new plug-ins holds the start\n"
                                                        << opened << "\nstandard error:\n" << process.standardError();
    // With no loader the open ends at once, so the start may show its box after the driver's last step.
    program.waitForReport(report, "box Damaged Settings Files: ");
    EXPECT_TRUE(program.close());
    const std::string text = startupTest::fileContents(report);
    const std::string line = "The settings file " + list + " could not be read (" + row.list.reason + "). The "
      "installation's default " + installed + " could not be read either (" + row.installed.reason + "), so nothing "
      "is read in its place, and the file is left as it is. As no plug-in list is read, only the plug-ins the command "
      "line names are loaded in this session.";
    EXPECT_NE(std::string::npos, text.find("box Damaged Settings Files: " + line + "\n")) << text;
    // Without the file reader no loader takes the sample.
    const std::string refusal = "box Problem Loading File: Error while attempting to load file: " SAMPLES_DIR
      "/coastal-watch.asi. No suitable file loaders found\n";
    EXPECT_NE(std::string::npos, text.find(refusal)) << text;
    EXPECT_NE(std::string::npos, text.find("opened platforms 0 ")) << text;
    EXPECT_EQ(2, boxCount(text)) << "no other box, nor a question about new plug-ins\n" << text;
    UnreadableFile::openToOwner(list);
    EXPECT_TRUE(bytes == startupTest::fileContents(list)) << "the list is left as it is";
    UnreadableFile::openToOwner(installed);
    EXPECT_TRUE(row.installed.leftAsPut(installed, installedBytes)) << "the installation's default is left as it is";
    EXPECT_TRUE(kelTest::stagedInstallationAsBuilt());
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST(DamagedHomeStagedTest, AHomeThatCannotBeMadeEndsTheStartAndLeavesTheInstallationAsBuilt)
{
  const struct
  {
    std::string what;
    bool needsModeRefusal;
    /// Mode of the configuration folder, made as a folder; 0 makes it a regular file.
    mode_t mode;
    /// The folder that cannot be made, below the home, and the system's reason.
    std::string failure;
  } rows[] = {
    {"a name below a regular file", false, 0, "/.config: File exists"},
    {"a parent closed to new names", true, 0555, "/.config/Tarnwick: Permission denied"},
  };
  kelTest::SkippedModeRows skipped("writes into folders");
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.what);
    if (skipped.skips(row.what, row.needsModeRefusal))
      continue;
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string config = program.home().path() + "/.config";
    if (row.mode == 0)
      program.home().write(".config", "");
    else
    {
      std::filesystem::create_directories(config);
      ::chmod(config.c_str(), row.mode);
    }
    auto& process = program.start({});
    const auto boxShows = [&] {
      return program.x().findWindow(process.pid(), "ORVANE Fatal Error Encountered", true) != None;
    };
    const bool shown = startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT, boxShows);
    if (std::filesystem::is_directory(config))
      ::chmod(config.c_str(), 0755);
    ASSERT_TRUE(shown) << process.standardError();
    EXPECT_NE(std::string::npos, process.standardError().find("Unable to make the home folder.  Unable to continue."
      "\n\nFolder: " + config + "/Tarnwick/home\nReason: " + program.home().path() + row.failure + "\n"))
      << process.standardError();
    program.x().requestClose(program.x().findWindow(process.pid(), "ORVANE Fatal Error Encountered", true));
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the box";
    EXPECT_EQ(1, process.exitStatus()) << process.standardError();
    EXPECT_TRUE(kelTest::stagedInstallationAsBuilt());
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST(DamagedHomeStagedTest, TheLocksBoxOnAFullDiskSaysWhereTheDamagedSettingsAreKept)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // The program's configuration folder lies on the full disk.
  std::filesystem::create_directories(program.home().path() + "/.config");
  std::filesystem::create_symlink(disk.path(), program.home().path() + "/.config/Tarnwick");
  std::filesystem::create_directories(disk.file("home"));
  disk.write("ORVANE.ini", "[General]\nkept=1\n\x7f" "ELF\x02\x01");
  disk.fillCompletely();
  auto& process = program.start({});
  const auto boxShows = [&] {
    return program.x().findWindow(process.pid(), "ORVANE Fatal Error Encountered", true) != None;
  };
  ASSERT_TRUE(startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT, boxShows))
    << process.standardError();
  const std::string shown = program.home().path() + "/.config/Tarnwick/ORVANE.ini";
  const size_t lock = process.standardError().find("Unable to successfully acquire settings file lock.");
  ASSERT_NE(std::string::npos, lock) << process.standardError();
  EXPECT_NE(std::string::npos, process.standardError().find("\n\nThe settings file " + shown + " is damaged: it holds "
    "bytes that are not text. It is kept as " + shown + ".damaged.", lock)) << process.standardError();
  program.x().requestClose(program.x().findWindow(process.pid(), "ORVANE Fatal Error Encountered", true));
  ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the box";
  EXPECT_EQ(1, process.exitStatus()) << process.standardError();
}

}
