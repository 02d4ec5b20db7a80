// The staged main program's command line: help, version and a command line it cannot parse end the
// program before any window, with their texts and exit status. Help and version are answered before the
// windowing applications exist, so they are run without a display; the program builds those applications
// before it reports a command line it cannot parse, so those runs need an X display (Xvfb in CI).

#include <gtest/gtest.h>
#include <cstdlib>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"
#include "utils/Version.h"

using startupTest::OrvaneProcess;

namespace {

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

}
