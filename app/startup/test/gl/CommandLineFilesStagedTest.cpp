// The staged program started with settings and command-line files that it cannot use: the start names each
// with its reason in one box once the main window stands, and the console's log keeps the lines; a start that
// ends before, whose console is never shown, names them on standard error.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "core/text/LineReader.h"

using startupTest::StagedProgram;

namespace {

TEST(CommandLineFilesStagedTest, SettingsAndCommandLineFilesThatCannotBeUsedAreNamedInABoxAndTheLog)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string settings = program.home().write("zeros.ini", std::string(4096, '\0'));
  const std::string commandLine = program.home().write("long.scl", std::string(kelCore::MAX_LINE_LENGTH + 1, 'x'));
  const std::string lines[] = {
    "--scl failed to load file: " + commandLine +
      ": Line 1 is longer than 1048576 bytes; the rest of the file is not read",
    "Unable to load settings file " + settings + ": it is not a settings file: it holds bytes that are not text",
  };
  const std::string report = program.home().path() + "/file-menu.txt";
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/coastal-watch.asi");
  auto& process =
    program.start({"--scl", commandLine, "--settings", settings, "--plugin", FILE_MENU_DRIVER_PLUGIN});

  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, text.find("box Files Not Loaded: " + lines[0] + " | " + lines[1] + "\n")) << text;
  EXPECT_TRUE(program.close());

  std::string log;
  for (const auto& entry : std::filesystem::directory_iterator(program.home().path() + "/.config/Tarnwick/logs"))
    log += startupTest::fileContents(entry.path().string());
  for (const std::string& line : lines)
    EXPECT_NE(std::string::npos, log.find("[ERROR]\t[Notifications]\t" + line)) << line << "\n" << log;
}

TEST(CommandLineFilesStagedTest, FilesThatCannotBeUsedAreNamedOnStandardErrorWhereTheStartEndsBeforeTheMainWindow)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string settings = program.home().write("zeros.ini", std::string(4096, '\0'));
  const std::string missing = program.home().path() + "/missing.scl";
  const std::string commandLineLine = "Cannot read file " + missing + ": No such file or directory.\n";
  const std::string settingsLine =
    "Unable to load settings file " + settings + ": it is not a settings file: it holds bytes that are not text\n";
  const struct
  {
    const char* end;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> lines;
  } rows[] = {
    // The map option needs a value: the parse of the command line ends the start.
    {"parse error", {"--scl", missing, "--map"}, 1, {commandLineLine}},
    // The capabilities report ends it after the settings files are read.
    {"capabilities", {"--scl", missing, "--settings", settings, "--caps"}, 0, {commandLineLine, settingsLine}},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.end);
    auto& process = program.start(row.arguments);
    ASSERT_TRUE(process.wait(std::chrono::seconds(120))) << "the program did not end";
    EXPECT_EQ(row.status, process.exitStatus()) << process.standardError();
    for (const std::string& line : row.lines)
      EXPECT_NE(std::string::npos, process.standardError().find(line)) << line << "\n" << process.standardError();
  }
}

}
