// The staged program ended by a signal while a box of its start is open: the box ends, the start goes no
// further (the next command-line file is not opened) and the program ends within seconds with the status a shell
// gives a process ended by the signal, as after the start. A box of the older toolkit ended so is not the user's
// answer: the new plug-ins it asked about are not recorded as ignored, nor is the plug-in that crashed the last
// run cleared from the crash record. A signal that comes at a stage of the start between its boxes (a --plugin
// file, a command-line file after the first, a settings file, the map) ends the start at that stage: what the
// next stage does (the next plug-in, the next file, the capabilities report, the registered plug-ins) is not
// done.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/SkippedModeRows.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;

namespace {

/// The home's data folder and its plug-in list.
const char* const HOME_DATA = ".config/Tarnwick/home";
const std::string PLUGIN_LIST = std::string(HOME_DATA) + "/plugins.orvane10.ini";
/// The program's settings, which keep the files opened last.
const char* const SETTINGS = ".config/Tarnwick/ORVANE.ini";
/// The record of the plug-in whose load crashed the last run.
const std::string CRASH_RECORD = std::string(HOME_DATA) + "/faultyPlugins.orvane10.ini";
/// Bytes of no text, which make a settings file damaged.
const std::string NO_TEXT("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10);

TEST(SignalDuringStartStagedTest, ASignalWhileABoxOfTheStartIsOpenEndsTheProgram)
{
  const struct
  {
    const char* box;
    /// Whether the box is of the older toolkit, found by its plain window name.
    bool older;
    /// Whether the row needs a folder's mode to refuse the program.
    bool needsModeRefusal;
    /// Prepares the home and gives the arguments.
    std::function<std::vector<std::string>(StagedProgram&)> prepare;
    /// Checks the home once the program ended.
    std::function<void(StagedProgram&)> check;
  } rows[] = {
    {"New Plug-ins Found", true, false,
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
    {"Problem Loading File", false, false,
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
    {"Plug-in Fatal Error", false, false,
      [](StagedProgram& program) {
        std::filesystem::create_directories(program.home().path() + "/" + HOME_DATA);
        program.home().write(CRASH_RECORD, std::string("[PluginLoadErrors]\nLastLoadFilename=" SIGNAL_WITNESS_PLUGIN
          "\n" SIGNAL_WITNESS_PLUGIN "=0\n"));
        return std::vector<std::string>{};
      },
      [](StagedProgram& program) {
        const std::string record = startupTest::fileContents(program.home().path() + "/" + CRASH_RECORD);
        EXPECT_NE(std::string::npos, record.find("LastLoadFilename=" SIGNAL_WITNESS_PLUGIN))
          << "the record is kept for the next run:\n" << record;
      }},
    // A damaged plug-in list in a folder that takes no new name: the list can be neither kept nor replaced.
    {"ORVANE Fatal Error Encountered", false, true,
      [](StagedProgram& program) {
        const std::string data = program.home().path() + "/" + HOME_DATA;
        std::filesystem::create_directories(data);
        program.home().write(PLUGIN_LIST, NO_TEXT);
        chmod(data.c_str(), 0555);
        return std::vector<std::string>{};
      },
      [](StagedProgram& program) {
        const std::string data = program.home().path() + "/" + HOME_DATA;
        chmod(data.c_str(), 0755);
        EXPECT_EQ(NO_TEXT, startupTest::fileContents(program.home().path() + "/" + PLUGIN_LIST));
      }},
  };
  kelTest::SkippedModeRows skipped("writes into folders");
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.box);
    if (skipped.skips(row.box, row.needsModeRefusal))
      continue;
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
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
    EXPECT_EQ(128 + SIGTERM, process.exitStatus()) << process.standardError();
    row.check(program);
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

/// Holds a process's opens of a file until the test lets them go, through a permission watch on the file: a
/// signal sent while the first open waits is taken before that open returns, however slowly the machine runs, so
/// that it comes in at the stage of the start that opens the file.
class HeldOpens
{
public:
  explicit HeldOpens(const std::string& path)
    : watch_(fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC))
  {
    if (watch_ < 0 || fanotify_mark(watch_, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, path.c_str()) != 0)
      failure_ = std::string("the opens of ") + path + " cannot be held: " + std::strerror(errno);
  }
  /// Every open still held goes on.
  ~HeldOpens() { release(); }
  HeldOpens(const HeldOpens&) = delete;
  HeldOpens& operator=(const HeldOpens&) = delete;

  /// Why the opens cannot be held (the watch needs the right to administer the system); empty where they can.
  const std::string& failure() const { return failure_; }

  /// Waits while the program runs until it opens the file, and holds that open; whether it did.
  bool waitForOpen(startupTest::OrvaneProcess& process)
  {
    const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
    while (process.running() && std::chrono::steady_clock::now() < deadline)
    {
      pollfd waited{watch_, POLLIN, 0};
      fanotify_event_metadata event{};
      if (poll(&waited, 1, 100) == 1 && read(watch_, &event, sizeof event) == sizeof event &&
          event.vers == FANOTIFY_METADATA_VERSION)
      {
        held_ = event.fd;
        return true;
      }
    }
    return false;
  }

  /// Lets the held open go on, and every later one.
  void release()
  {
    if (held_ >= 0)
    {
      const fanotify_response allowed{held_, FAN_ALLOW};
      EXPECT_EQ(static_cast<ssize_t>(sizeof allowed), write(watch_, &allowed, sizeof allowed));
      close(held_);
      held_ = -1;
    }
    // Without its watch, every open that waits on it goes on.
    if (watch_ >= 0)
      close(watch_);
    watch_ = -1;
  }

private:
  int watch_;
  int held_ = -1;
  std::string failure_;
};

TEST(SignalDuringStartStagedTest, ASignalAtAStageOfTheStartEndsItThere)
{
  const struct
  {
    const char* stage;
    /// Prepares the home and the environment; the program's arguments.
    std::function<std::vector<std::string>(StagedProgram&)> prepare;
    /// The file whose opening by the program the test answers with the signal; none when a plug-in raises it.
    std::string watched;
    /// Checks the home once the program ended.
    std::function<void(StagedProgram&)> check;
  } rows[] = {
    {"a --plugin file",
      [](StagedProgram& program) {
        program.setEnvironment("ORVANE_SIGNAL_AT", "start");
        return std::vector<std::string>{"--plugin", SIGNAL_RAISING_PLUGIN, "--plugin", SIGNAL_WITNESS_PLUGIN};
      },
      "",
      [](StagedProgram& program) {
        EXPECT_EQ("signalRaisingPlugin started\n", startupTest::fileContents(program.home().file("signal.txt")))
          << "the next plug-in is not loaded";
      }},
    {"a command-line file after the first",
      [](StagedProgram& program) {
        program.setEnvironment("ORVANE_SIGNAL_AT", "load");
        return std::vector<std::string>{"--plugin", SIGNAL_RAISING_PLUGIN, SAMPLES_DIR "/coastal-watch.asi",
          program.home().write("second.asi", "Version 24\n")};
      },
      "",
      [](StagedProgram& program) {
        const std::string settings = startupTest::fileContents(program.home().path() + "/" + SETTINGS);
        EXPECT_NE(std::string::npos, settings.find("coastal-watch.asi")) << "the first file is opened:\n" << settings;
        EXPECT_EQ(std::string::npos, settings.find("second.asi")) << "the next file is not opened:\n" << settings;
      }},
    // The capabilities report, the next step after the settings files, is not given.
    {"a settings file",
      [](StagedProgram& program) {
        return std::vector<std::string>{"--caps", "--settings",
          program.home().write("extra.ini", "[General]\nkept=1\n"), "--plugin", SIGNAL_WITNESS_PLUGIN};
      },
      "extra.ini",
      [](StagedProgram& program) {
        EXPECT_EQ(std::string::npos, program.process().standardOutput().find("Detected hardware capabilities"))
          << program.process().standardOutput();
        EXPECT_FALSE(std::filesystem::exists(program.home().file("signal.txt"))) << "no plug-in is loaded";
        EXPECT_EQ("", startupTest::consoleLogs(program.home().path())) << "the start ended before its log";
      }},
    {"the map",
      [](StagedProgram& program) {
        return std::vector<std::string>{"--map", program.home().write("plain.earth", "<map name=\"plain\"></map>\n"),
          "--plugin", SIGNAL_WITNESS_PLUGIN};
      },
      "plain.earth",
      [](StagedProgram& program) {
        const std::string log = startupTest::consoleLogs(program.home().path());
        EXPECT_NE(std::string::npos, log.find("Loaded terrain configuration: " + program.home().file("plain.earth")))
          << log;
        // The registered plug-ins, the file reader among them, are not started.
        EXPECT_EQ(std::string::npos, log.find("Successfully registered")) << log;
        EXPECT_FALSE(std::filesystem::exists(program.home().file("signal.txt"))) << "no plug-in is loaded";
      }},
  };
  // The rows whose file's opens cannot be held here, and why.
  std::vector<std::string> notHeld;
  std::string reason;
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.stage);
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    program.setEnvironment("ORVANE_SIGNAL_REPORT", program.home().file("signal.txt"));
    program.setEnvironment("ORVANE_SIGNAL_RAISER", "signalRaisingPlugin");
    program.setEnvironment("ORVANE_SIGNAL_NUMBER", std::to_string(SIGTERM));
    const std::vector<std::string> arguments = row.prepare(program);
    std::optional<HeldOpens> held;
    if (!row.watched.empty())
    {
      held.emplace(program.home().file(row.watched));
      if (!held->failure().empty())
      {
        notHeld.push_back(row.stage);
        reason = held->failure();
        continue;
      }
    }
    auto& process = program.start(arguments);
    if (held)
    {
      ASSERT_TRUE(held->waitForOpen(process)) << process.standardError();
      ASSERT_EQ(0, kill(process.pid(), SIGTERM));
      held->release();
    }
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
    EXPECT_EQ(128 + SIGTERM, process.exitStatus()) << process.standardError();
    row.check(program);
  }
  if (!notHeld.empty())
  {
    std::string rows;
    for (const std::string& stage : notHeld)
      rows += (rows.empty() ? "" : ", ") + stage;
    GTEST_SKIP() << "the rows " << rows << " are passed over: " << reason;
  }
}

}
