// The staged program ended by a signal while a box of its start is open: the box ends, the start goes no
// further (the next command-line file is not opened) and the program ends within seconds with the status a shell gives a process ended by the signal,
// as after the start. A box of the older toolkit ended so is not the user's answer: the new plug-ins it
// asked about are not recorded as ignored.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;

namespace {

/// The home's data folder and its plug-in list.
const char* const HOME_DATA = ".config/Tarnwick/home";
const std::string PLUGIN_LIST = std::string(HOME_DATA) + "/plugins.orvane10.ini";
/// The program's settings, which keep the files opened last.
const char* const SETTINGS = ".config/Tarnwick/ORVANE.ini";

TEST(SignalDuringStartStagedTest, ASignalWhileABoxOfTheStartIsOpenEndsTheProgram)
{
  const struct
  {
    const char* box;
    /// Whether the box is of the older toolkit, found by its plain window name.
    bool older;
    /// Prepares the home and gives the arguments.
    std::function<std::vector<std::string>(StagedProgram&)> prepare;
    /// Checks the home once the program ended.
    std::function<void(StagedProgram&)> check;
  } rows[] = {
    {"New Plug-ins Found", true,
      [](StagedProgram& program) {
        // A list that knows no plug-in and asks about new ones.
        std::filesystem::create_directories(program.home().path() + "/" + HOME_DATA);
        program.home().write(PLUGIN_LIST, "[SETTINGS]\nDefaultPluginAction=0\n\n[Reg_Plugins]\n");
        return std::vector<std::string>{};
      },
      [](StagedProgram& program) {
        const std::string list = startupTest::fileContents(program.home().path() + "/" + PLUGIN_LIST);
        EXPECT_EQ(std::string::npos, list.find(".so=")) << "no plug-in is recorded:\n" << list;
      }},
    {"Problem Loading File", false,
      [](StagedProgram& program) {
        return std::vector<std::string>{program.home().write("empty.asi", ""), SAMPLES_DIR "/coastal-watch.asi"};
      },
      [](StagedProgram& program) {
        const std::string settings = startupTest::fileContents(program.home().path() + "/" + SETTINGS);
        EXPECT_NE(std::string::npos, settings.find("Most%20Recently%20Used=" + program.home().path() + "/empty.asi"))
          << "the settings keep the file opened:\n" << settings;
        EXPECT_EQ(std::string::npos, settings.find("coastal-watch.asi")) << "the next file is not opened:\n"
                                                                         << settings;
      }},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.box);
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    auto& process = program.start(row.prepare(program));
    const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
    const auto boxShows = [&] {
      return row.older ? program.x().findNamedWindow(row.box) != None
                       : program.x().findWindow(process.pid(), row.box, true) != None;
    };
    ASSERT_TRUE(startupTest::waitUntil(process, deadline, boxShows)) << process.standardError();
    ASSERT_EQ(0, kill(process.pid(), SIGTERM));
    // A signal held until someone closes the box leaves the program running for good.
    ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the signal";
    EXPECT_EQ(128 + SIGTERM, process.exitStatus()) << process.standardError();
    row.check(program);
  }
}

}
