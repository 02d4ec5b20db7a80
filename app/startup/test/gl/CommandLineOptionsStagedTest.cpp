// Every option that the staged program's help lists, run once in a fresh home: an option that answers ends
// within seconds with the status its help implies and its text, any other shows the main window, which a
// termination signal then ends with the status a shell gives a process ended by it. The options are read
// from the help itself, and each must have its row here, so that an option added later is run too.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup/test/HelpOptions.h"
#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// How long an option that answers may take to end.
constexpr std::chrono::seconds ANSWER_TIMEOUT(30 * startupTest::SANITIZER_SLOWDOWN);
/// How many runs go side by side, each its own program on the shared display.
constexpr size_t RUNS_AT_ONCE = 6;

/// What a run of one option does.
struct OptionRow
{
  const char* name;
  /// The option's value, made in the run's home where it names a file; none for a flag.
  std::string (*value)(kelTest::ScratchDirectory& home);
  /// Whether the option answers and ends the program; else it shows the main window.
  bool answers;
  /// The text that an answer starts with, or holds, on standard output.
  const char* answer;
};

/// The values of the options that take one: a file made in the run's home where the option names a file. A file
/// that the program cannot read is named in a box, and a plug-in list that knows none of the plug-ins asks about
/// them, either of which holds the start; the missing files here are named only in the console.
using OptionHome = kelTest::ScratchDirectory;
constexpr auto SAMPLE = [](OptionHome&) -> std::string { return SAMPLES_DIR "/coastal-watch.asi"; };
constexpr auto RULE_FILE = [](OptionHome&) -> std::string { return SAMPLES_DIR "/coastal-watch.rul"; };
constexpr auto SETTINGS_FILE = [](OptionHome& home) { return home.write("loaded.ini", "[General]\nkey=1\n"); };
constexpr auto BLANK_GLOBE = [](OptionHome&) -> std::string { return "0"; };
constexpr auto MISSING_FILE = [](OptionHome& home) { return home.file("missing.txt"); };
constexpr auto STYLE = [](OptionHome&) -> std::string { return "Fusion"; };
constexpr auto YES = [](OptionHome&) -> std::string { return "true"; };
constexpr auto PLUGIN = [](OptionHome&) -> std::string { return SCENARIO_REPORT_PLUGIN; };
constexpr auto PLUGIN_LIST = [](OptionHome& home) {
  return home.write("plugins.session.ini", "[SETTINGS]\nDefaultPluginAction=1\n\n[Reg_Plugins]\nreaderplug.so=1\n");
};
constexpr auto COMMAND_LINE_FILE = [](OptionHome& home) { return home.write("options.scl", "--nosplash\n"); };

const OptionRow OPTION_ROWS[] = {
  {"--file", SAMPLE, false, ""},
  {"--settings", SETTINGS_FILE, false, ""},
  {"--clearSettings", nullptr, false, ""},
  {"--map", BLANK_GLOBE, false, ""},
  {"--geoFilters", MISSING_FILE, false, ""},
  {"--bookmarkquit", nullptr, false, ""},
  {"--clearFileCache", nullptr, false, ""},
  {"--execute", nullptr, false, ""},
  {"--rule", RULE_FILE, false, ""},
  {"--style", STYLE, false, ""},
  {"--nolayout", nullptr, false, ""},
  {"--docking", YES, false, ""},
  {"--fullscreen", nullptr, false, ""},
  {"--bars", YES, false, ""},
  {"--showConsole", nullptr, false, ""},
  {"--layout", MISSING_FILE, false, ""},
  {"--plugin", PLUGIN, false, ""},
  {"--pluginsIni", PLUGIN_LIST, false, ""},
  {"--version", nullptr, true, "\nORVANE 10 Application\n"},
  {"--caps", nullptr, true, "Detected hardware capabilities:\n"},
  {"--noextensions", nullptr, false, ""},
  {"--noplugins", nullptr, false, ""},
  {"--nosplash", nullptr, false, ""},
  {"--noredirect", nullptr, false, ""},
  {"--help", nullptr, true, "Usage: orvane10 [OPTION]... [FILE]...\n"},
  {"--scl", COMMAND_LINE_FILE, false, ""},
};

/// One option's run: the program in a home of its own.
struct OptionRun
{
  const OptionRow& row;
  kelTest::ScratchDirectory home;
  std::unique_ptr<OrvaneProcess> process;
};

TEST(CommandLineOptionsStagedTest, EveryOptionThatHelpListsEndsWithItsStatusOrShowsTheMainWindow)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected());

  kelTest::ScratchDirectory helpHome;
  OrvaneProcess help({"--help"}, helpHome.path());
  ASSERT_TRUE(help.wait(ANSWER_TIMEOUT));
  const std::set<std::string> listed = startupTest::helpOptionNames(help.standardOutput());
  std::set<std::string> rowNames;
  for (const OptionRow& row : OPTION_ROWS)
    rowNames.insert(row.name);
  ASSERT_EQ(listed, rowNames) << "each option that the help lists has its row, and each row an option it lists:\n"
                              << help.standardOutput();

  for (size_t first = 0; first < std::size(OPTION_ROWS); first += RUNS_AT_ONCE)
  {
    std::vector<std::unique_ptr<OptionRun>> runs;
    for (size_t i = first; i < std::min(first + RUNS_AT_ONCE, std::size(OPTION_ROWS)); ++i)
    {
      auto run = std::unique_ptr<OptionRun>(new OptionRun{OPTION_ROWS[i], {}, nullptr});
      std::vector<std::string> arguments{run->row.name};
      if (run->row.value)
        arguments.push_back(run->row.value(run->home));
      run->process = std::make_unique<OrvaneProcess>(arguments, run->home.path());
      runs.push_back(std::move(run));
    }
    for (const auto& run : runs)
    {
      SCOPED_TRACE(run->row.name);
      OrvaneProcess& process = *run->process;
      if (run->row.answers)
      {
        ASSERT_TRUE(process.wait(ANSWER_TIMEOUT)) << "the program did not end after its answer:\n"
                                                  << process.standardOutput() << process.standardError();
        EXPECT_EQ(0, process.exitStatus()) << process.standardError();
        EXPECT_NE(std::string::npos, process.standardOutput().find(run->row.answer)) << process.standardOutput();
        continue;
      }
      const auto deadline = std::chrono::steady_clock::now() + startupTest::PROGRAM_TIMEOUT;
      ASSERT_TRUE(startupTest::waitUntil(process, deadline, [&] { return x.findWindow(process.pid(), "ORVANE") != None; }))
        << "no main window; exit status " << process.exitStatus() << "; standard error:\n" << process.standardError();
      ASSERT_EQ(0, kill(process.pid(), SIGTERM));
      ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
      EXPECT_EQ(128 + SIGTERM, process.exitStatus()) << process.standardError();
    }
  }
}

}
