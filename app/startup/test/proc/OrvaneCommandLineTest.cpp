// The staged main program's command line: help, version and a command line it cannot parse end the
// program before any window, with their texts and exit status. Help and version are answered before the
// windowing applications exist, so they are run without a display; the program builds those applications
// before it reports a command line it cannot parse, so those runs need an X display (Xvfb in CI). The user
// manual's table of options holds exactly the options that the help lists, and the version text names the
// version that the project is built as. Help and version change nothing in the home's plug-in list.

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/startup/test/HelpOptions.h"
#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"
#include "utils/system/Version.h"

using startupTest::OrvaneProcess;
using startupTest::helpOptionNames;

namespace {

/// The text of a file of the source tree, which holds the samples folder.
std::string sourceFileText(const std::string& relativePath)
{
  std::ifstream in(std::string(SAMPLES_DIR) + "/../" + relativePath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The option names of the user manual's table of command-line options: the first field of each row.
std::set<std::string> manualOptionNames(const std::string& manual)
{
  const size_t section = manual.find(".NH\nThe command line\n");
  const size_t start = manual.find(".TS\n", section);
  const size_t end = manual.find(".TE\n", start);
  std::set<std::string> names;
  std::istringstream lines(manual.substr(start, end - start));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("--", 0) == 0)
      names.insert(line.substr(0, line.find_first_of(" |")));
  return names;
}

/// Runs of the program to their end, with the environment variables named by the fixture left out.
class CommandLineRun : public ::testing::Test
{
protected:
  explicit CommandLineRun(std::vector<std::string> unsetVariables = {}) : unsetVariables_(std::move(unsetVariables)) {}

  /// Runs the program to its end.
  OrvaneProcess& run(const std::vector<std::string>& arguments)
  {
    process_ = std::make_unique<OrvaneProcess>(arguments, home_.path(), unsetVariables_);
    EXPECT_TRUE(process_->wait(std::chrono::seconds(60))) << "the program did not end";
    return *process_;
  }

  kelTest::ScratchDirectory home_;
  std::unique_ptr<OrvaneProcess> process_;

private:
  std::vector<std::string> unsetVariables_;
};

/// Without any display: no X server, no Wayland and no Qt platform chosen.
class OrvaneInformationTest : public CommandLineRun
{
protected:
  OrvaneInformationTest() : CommandLineRun({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {}
};

/// An environment variable set, or left out where the value is null, for the object's life.
class ScopedVariable
{
public:
  ScopedVariable(const char* name, const char* value) : name_(name)
  {
    if (const char* before = std::getenv(name))
      before_ = before;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable()
  {
    if (before_)
      setenv(name_.c_str(), before_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  std::string name_;
  std::optional<std::string> before_;
};

/// Runs without a display that can be opened, as each row's variables set it.
class OrvaneWithoutDisplayTest : public CommandLineRun
{
protected:
  OrvaneWithoutDisplayTest() : CommandLineRun({"WAYLAND_DISPLAY"}) {}
};

class OrvaneCommandLineTest : public CommandLineRun
{
protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "the program needs an X display: run under xvfb-run";
  }
};

TEST_F(OrvaneInformationTest, HelpPrintsUsageAndEndsWithZero)
{
  OrvaneProcess& process = run({"--help"});
  EXPECT_EQ(0, process.exitStatus());
  EXPECT_EQ(0u, process.standardOutput().find("Usage: orvane10 [OPTION]... [FILE]...\n"
    "ORVANE Visualization and Analysis Tool\n")) << process.standardOutput();
  EXPECT_NE(std::string::npos, process.standardOutput().find("  --scl arg")) << "the command-line file option";
  // The staged extensions' flags, among the options.
  for (const char* flag : {"  --execute         Automatically start bookmark event execution",
         "  --bookmarkquit    Quit ORVANE automatically after a bookmark event playback"})
    EXPECT_NE(std::string::npos, process.standardOutput().find(flag)) << flag;
  EXPECT_NE(std::string::npos, process.standardOutput().find("\nReport bugs to <"));
  EXPECT_NE(std::string::npos, process.standardOutput().find("\nORVANE home page: <"));
}

TEST_F(OrvaneInformationTest, HelpAndVersionLeaveThePluginListAsItWas)
{
  // A damaged list would be replaced by the installation's, and any write would change its bytes.
  const std::string folder = home_.path() + "/.config/Tarnwick/home";
  const std::string list = folder + "/plugins.orvane10.ini";
  static const char garbage[] = "\x7f" "ELF\x02\x01\x01\x00key=\x01\x00\n[Reg_Plugins]\nreaderplug.so=2\n";
  const std::string damaged(garbage, sizeof garbage - 1);
  std::filesystem::create_directories(folder);
  for (const char* option : {"--help", "--version"})
  {
    SCOPED_TRACE(option);
    std::ofstream(list, std::ios::binary | std::ios::trunc) << damaged;
    OrvaneProcess& process = run({option});
    EXPECT_EQ(0, process.exitStatus());
    std::ifstream in(list, std::ios::binary);
    std::ostringstream after;
    after << in.rdbuf();
    EXPECT_TRUE(damaged == after.str()) << "the list is left byte for byte as it was";
    EXPECT_FALSE(std::filesystem::exists(list + ".damaged"));
  }
}

TEST_F(OrvaneInformationTest, TheManualNamesEveryOptionThatHelpListsAndNoOther)
{
  OrvaneProcess& process = run({"--help"});
  const std::set<std::string> listed = helpOptionNames(process.standardOutput());
  // The parser's own options and those of the staged extensions, at least.
  for (const char* name : {"--help", "--version", "--scl", "--map", "--pluginsIni", "--noredirect", "--rule"})
    EXPECT_EQ(1u, listed.count(name)) << name << "\n" << process.standardOutput();
  const std::string manual = sourceFileText("data/doc/user-manual.ms");
  ASSERT_FALSE(manual.empty());
  EXPECT_EQ(listed, manualOptionNames(manual));
}

TEST_F(OrvaneInformationTest, VersionNamesTheProjectsVersion)
{
  std::smatch version;
  const std::string project = sourceFileText("CMakeLists.txt");
  ASSERT_TRUE(std::regex_search(project, version, std::regex(R"(project\(ORVANE VERSION ([0-9]+)\.([0-9]+))")));
  OrvaneProcess& process = run({"--version"});
  EXPECT_NE(std::string::npos, process.standardOutput().find("\nORVANE " + version[1].str() + " Application\n"))
    << process.standardOutput();
  EXPECT_NE(std::string::npos,
    process.standardOutput().find("\nKVS Build ID:\t" + version[1].str() + "." + version[2].str() + "_"))
    << process.standardOutput();
}

TEST_F(OrvaneInformationTest, VersionPrintsTheBuildAndEndsWithZero)
{
  OrvaneProcess& process = run({"--version"});
  EXPECT_EQ(0, process.exitStatus());
  EXPECT_EQ(0u, process.standardOutput().find("\nORVANE 10 Application\n" + std::string(35, '-') + "\nKVS Build ID:\t"))
    << process.standardOutput();
  EXPECT_NE(std::string::npos, process.standardOutput().find("\nKVS Build ID:\t" + KVS::fullSWVersion() + "\n"))
    << "the identification of this build";
  EXPECT_NE(std::string::npos, process.standardOutput().find("\nRevision:\t21755\n"));
  EXPECT_NE(std::string::npos, process.standardOutput().find(" / " + std::to_string(KVS::expectedNextReleaseYear()) +
    " (expected)\n\n"));
}

TEST_F(OrvaneCommandLineTest, CommandLineThatCannotBeParsedEndsWithOne)
{
  // The map option needs a value.
  OrvaneProcess& process = run({"--map"});
  EXPECT_EQ(1, process.exitStatus());
  EXPECT_NE(std::string::npos, process.standardError().find("Critical error while parsing command line arguments:\n  "))
    << process.standardError();
  EXPECT_EQ("", process.standardOutput());
}

TEST_F(OrvaneCommandLineTest, SecondValueOfAOneValueOptionEndsWithOne)
{
  OrvaneProcess& process = run({"--layout", "a.layout", "--layout", "b.layout"});
  EXPECT_EQ(1, process.exitStatus());
  EXPECT_NE(std::string::npos, process.standardError().find("Critical error while parsing command line arguments:\n  "));
}


// Without a display the windowing applications cannot be built: the program says so, names DISPLAY, and ends with
// 1 before them, where they would abort it with their own words about reinstalling.
TEST_F(OrvaneWithoutDisplayTest, AStartWithoutADisplaySaysSoNamesDisplayAndEndsWithOne)
{
  const struct
  {
    const char* display;
    const char* platform;
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
    {nullptr, nullptr, {}, "no display could be opened: DISPLAY is not set"},
    {nullptr, nullptr, {"--caps"}, "no display could be opened: DISPLAY is not set"},
    {nullptr, "xcb", {}, "no display could be opened: DISPLAY is not set"},
    {"", nullptr, {}, "no display could be opened: DISPLAY is set but empty"},
    {":4093", "xcb", {"--caps"}, "the display \":4093\" could not be opened"},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE((row.display ? "\"" + std::string(row.display) + "\"" : std::string("unset")) + " " +
                 (row.platform ? row.platform : "-"));
    const ScopedVariable display("DISPLAY", row.display);
    const ScopedVariable platform("QT_QPA_PLATFORM", row.platform);
    OrvaneProcess& process = run(row.arguments);
    EXPECT_EQ(1, process.exitStatus()) << process.standardError();
    EXPECT_NE(std::string::npos, process.standardError().find(row.reason)) << process.standardError();
    EXPECT_NE(std::string::npos, process.standardError().find("Set DISPLAY to the display")) << process.standardError();
    EXPECT_EQ(std::string::npos, process.standardError().find("Reinstalling")) << process.standardError();
  }
}

}
