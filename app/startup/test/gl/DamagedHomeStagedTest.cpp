// The staged program started over a home whose settings files are damaged: the plug-in list, the
// layout, the hot keys and the settings. The start names each in one box with the copy it keeps,
// the plug-in list gives way to the installation's, so that the file reader is loaded and File >
// Open reads a sample, and after the program ends each copy still holds the damaged file whole and the
// console's log names each.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

TEST(DamagedHomeStagedTest, DamagedSettingsFilesAreNamedAtStartAndSurviveAsCopies)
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
    {config + "/ORVANE.ini", "[General]\nkept=1\n" + noText},
  };
  for (const auto& row : damaged)
    program.home().write(row.file.substr(program.home().path().size() + 1), row.content);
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
      "text. A copy of it is kept as " + row.file + ".damaged.", box)) << row.file << "\n" << text;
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
      "text. A copy of it is kept as " + row.file + ".damaged.")) << row.file << "\n" << log;
  for (const auto& row : damaged)
  {
    EXPECT_EQ(row.content, startupTest::fileContents(row.file + ".damaged")) << row.file;
    EXPECT_NE(row.content, startupTest::fileContents(row.file)) << row.file << " is written afresh";
  }
}

}
