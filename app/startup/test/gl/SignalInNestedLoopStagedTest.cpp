// The staged program ended by a signal while a loop nested in its main loop runs: File > Open or File >
// Append reading a large scenario behind its "Reading File" box, the start's own load of one, a plug-in's
// own message box, whose unload would delete the box under its loop, and a plug-in's context menu. Each of SIGTERM, SIGHUP
// and SIGINT cancels the read (the console's log says where it stopped) or the box (the plug-in hears its
// answer), and the program ends with the status a shell gives a process ended by the signal, not by a
// crash, with its settings and its plug-in list written whole, and without unloading a plug-in whose handler
// is still on the stack under the loop.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;

namespace {

/// Position reports enough that their read still runs when the test has seen its box and sent the signal.
constexpr int LARGE_SCENARIO_POINTS = 400000;

const char* const SCENARIO_HEADER =
  "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
  "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n";

/// Writes a scenario of one platform with the number of position reports; its path.
std::string writeScenario(StagedProgram& program, const std::string& name, int points)
{
  const std::string path = program.home().file(name);
  std::ofstream out(path);
  out << SCENARIO_HEADER;
  for (int point = 0; point < points; ++point)
    out << "PlatformData 101 " << point << " 43.8 4.0 0 0 0 0\n";
  return path;
}

/// Whether the file holds settings written whole: groups and keys with their values, and nothing else.
bool isSettingsFile(const std::string& path)
{
  std::istringstream lines(startupTest::fileContents(path));
  std::string line;
  bool any = false;
  while (std::getline(lines, line))
  {
    if (!line.empty() && line.front() != '[' && line.find('=') == std::string::npos)
      return false;
    any = any || !line.empty();
  }
  return any;
}

/// The state in which the signal is sent, and how the test brings the program there.
struct NestedLoop
{
  /// The test's name: File > Open, File > Append, the start's own load, a plug-in's message box or menu.
  const char* name;
  /// Prepares the home and the environment; the program's arguments.
  std::function<std::vector<std::string>(StagedProgram&)> prepare;
  /// Whether the nested loop runs now.
  std::function<bool(StagedProgram&)> running;
  /// Whether the loop is a read's, whose cancel the console's log tells; else a plug-in's box.
  bool reads;
  /// The home's file where the fixture plug-in that runs the loop reports its unload; none without a plug-in.
  const char* pluginReport;
};

/// Whether the read's box shows.
bool readingFileShows(StagedProgram& program)
{
  return program.x().findWindow(program.process().pid(), "Reading File", true) != None;
}

const char* const FILE_MENU_REPORT = "file-menu.txt";
const char* const PLUGIN_BOX_REPORT = "box.txt";

std::string fileMenuReport(StagedProgram& program)
{
  return program.home().file(FILE_MENU_REPORT);
}

const NestedLoop NESTED_LOOPS[] = {
  // The plug-in opens the file once the start has ended, while the main window stands, and its handler that opened
  // it stays on the stack until the program ends every loop: a close under the read, or after a read too short for
  // the signal to come in it, finds the handler there.
  {"FileOpen",
    [](StagedProgram& program) {
      program.setEnvironment("ORVANE_FILE_MENU_REPORT", fileMenuReport(program));
      program.setEnvironment("ORVANE_FILE_MENU_OPEN_HELD", "1");
      program.setEnvironment("ORVANE_FILE_MENU_OPEN", writeScenario(program, "large.asi", LARGE_SCENARIO_POINTS));
      return std::vector<std::string>{"--plugin", FILE_MENU_DRIVER_PLUGIN};
    },
    readingFileShows, true, FILE_MENU_REPORT},
  {"FileAppend",
    [](StagedProgram& program) {
      program.setEnvironment("ORVANE_FILE_MENU_REPORT", fileMenuReport(program));
      program.setEnvironment("ORVANE_FILE_MENU_OPEN", writeScenario(program, "small.asi", 2));
      program.setEnvironment("ORVANE_FILE_MENU_APPEND", writeScenario(program, "large.asi", LARGE_SCENARIO_POINTS));
      return std::vector<std::string>{"--plugin", FILE_MENU_DRIVER_PLUGIN};
    },
    [](StagedProgram& program) {
      return startupTest::fileContents(fileMenuReport(program)).find("opened platforms 1 ") != std::string::npos &&
             readingFileShows(program);
    },
    true, FILE_MENU_REPORT},
  {"StartsOwnLoad",
    [](StagedProgram& program) {
      return std::vector<std::string>{writeScenario(program, "large.asi", LARGE_SCENARIO_POINTS)};
    },
    readingFileShows, true, nullptr},
  {"PluginsMessageBox",
    [](StagedProgram& program) {
      program.setEnvironment("ORVANE_PLUGIN_BOX_REPORT", program.home().file(PLUGIN_BOX_REPORT));
      return std::vector<std::string>{"--plugin", PLUGIN_BOX_PLUGIN};
    },
    [](StagedProgram& program) {
      // The plug-in may ask while the start still shows its splash screen.
      return program.x().findWindow(program.process().pid(), "Plug-in Box", true) != None;
    },
    false, PLUGIN_BOX_REPORT},
  {"PluginsContextMenu",
    [](StagedProgram& program) {
      program.setEnvironment("ORVANE_PLUGIN_BOX_REPORT", program.home().file(PLUGIN_BOX_REPORT));
      program.setEnvironment("ORVANE_PLUGIN_BOX_KIND", "menu");
      return std::vector<std::string>{"--plugin", PLUGIN_BOX_PLUGIN};
    },
    [](StagedProgram& program) {
      return startupTest::fileContents(program.home().file(PLUGIN_BOX_REPORT)).find("asking\n") != std::string::npos;
    },
    false, PLUGIN_BOX_REPORT},
};

void PrintTo(const NestedLoop& loop, std::ostream* out)
{
  *out << loop.name;
}

class SignalInNestedLoopStagedTest : public testing::TestWithParam<NestedLoop>
{
};

TEST_P(SignalInNestedLoopStagedTest, ASignalCancelsTheLoopAndEndsTheProgramFromTheMainLoop)
{
  const NestedLoop& loop = GetParam();
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
  {
    SCOPED_TRACE(strsignal(signalNumber));
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    auto& process = program.start(loop.prepare(program));
    ASSERT_TRUE(startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
      [&] { return loop.running(program); })) << process.standardError();
    ASSERT_EQ(0, kill(process.pid(), signalNumber));
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
    EXPECT_EQ(128 + signalNumber, process.exitStatus()) << process.standardError();

    const std::string log = startupTest::consoleLogs(program.home().path());
    // A plug-in unloaded under its own call hears its later requests refused so.
    EXPECT_EQ(std::string::npos, log.find("whose host object was deleted")) << log;
    if (loop.reads)
      EXPECT_NE(std::string::npos, log.find("Reading of " + program.home().file("large.asi") + " stopped after line "))
        << "the read was cancelled\n" << log;
    else
      EXPECT_NE(std::string::npos, startupTest::fileContents(program.home().file(PLUGIN_BOX_REPORT)).find("answered "))
        << "the box's loop returned to the plug-in";
    // The close waited until the plug-in's handler, under the loop, had returned: whatever the loop's length, the
    // plug-in was not unloaded under it.
    if (loop.pluginReport)
    {
      const std::string report = startupTest::fileContents(program.home().file(loop.pluginReport));
      EXPECT_NE(std::string::npos, report.find("unloaded outside its handlers\n")) << report;
      EXPECT_EQ(std::string::npos, report.find("unloaded inside a handler")) << report;
    }
    const std::string config = program.home().path() + "/.config/Tarnwick";
    for (const std::string& file : {config + "/ORVANE.ini", config + "/home/plugins.orvane10.ini"})
      EXPECT_TRUE(isSettingsFile(file)) << file << ":\n" << startupTest::fileContents(file);
  }
}

INSTANTIATE_TEST_SUITE_P(NestedLoops, SignalInNestedLoopStagedTest, testing::ValuesIn(NESTED_LOOPS),
  [](const testing::TestParamInfo<NestedLoop>& info) { return std::string(info.param.name); });

}
