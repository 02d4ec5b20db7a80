// The staged program's connection to its X display: on a server with no other client, which resets when its last
// client leaves, as the servers of xvfb-run do, every start connects; and the display that the command line names
// is the display of both windowing applications, whatever DISPLAY names.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/PrivateDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

const std::chrono::seconds RUN_TIMEOUT(120);
const char* const CAPABILITIES = "Detected hardware capabilities:\n";
/// A display that no server holds.
const char* const MISSING_DISPLAY = ":4093";

/// Starts the program with the arguments in a home of its own and waits for it to end.
std::unique_ptr<OrvaneProcess> runToEnd(const std::vector<std::string>& arguments, const kelTest::ScratchDirectory& home)
{
  auto process = std::make_unique<OrvaneProcess>(arguments, home.path());
  EXPECT_TRUE(process->wait(RUN_TIMEOUT)) << "the program did not end";
  return process;
}

// A start that let go of its first connection just before the windowing applications open theirs lets the server
// reset, which they met in some of the starts (2 of 15 under xvfb-run), and Qt aborted the process. A server that
// ends where it would reset shows such a start in every run.
TEST(DisplayConnectionStagedTest, AStartHoldsItsDisplayFromItsFirstConnectionOn)
{
  const startupTest::PrivateDisplay display(startupTest::ServerReset::ENDS_INSTEAD);
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  const kelTest::ScratchDirectory home;
  const auto process = runToEnd({"--caps"}, home);
  EXPECT_EQ(0, process->exitStatus()) << process->standardError();
  EXPECT_NE(std::string::npos, process->standardOutput().find(CAPABILITIES)) << process->standardOutput();
}

TEST(DisplayConnectionStagedTest, EveryStartOnAServerWithNoOtherClientConnects)
{
  kelTest::EnvironmentGuard environment;
  for (int start = 1; start <= 25; ++start)
  {
    SCOPED_TRACE("start " + std::to_string(start));
    // A server of the start's own, as xvfb-run starts one: the program is its first and only client. A server
    // shared by the starts could still be resetting after the start before.
    const startupTest::PrivateDisplay display(startupTest::ServerReset::WHEN_LAST_CLIENT_LEAVES);
    ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
    environment.set("DISPLAY", display.name());
    const kelTest::ScratchDirectory home;
    const auto process = runToEnd({"--caps"}, home);
    ASSERT_EQ(0, process->exitStatus()) << process->standardError();
    EXPECT_NE(std::string::npos, process->standardOutput().find(CAPABILITIES)) << process->standardOutput();
  }
}

TEST(DisplayConnectionStagedTest, TheDisplayThatTheCommandLineNamesIsTheDisplayOfBothApplications)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const struct
  {
    const char* variable;
    std::vector<std::string> arguments;
    int status;
    std::string output;
    std::string error;
  } rows[] = {
    {nullptr, {"-display", display.name(), "--caps"}, 0, CAPABILITIES, ""},
    {MISSING_DISPLAY, {"--display", display.name(), "--caps"}, 0, CAPABILITIES, ""},
    {MISSING_DISPLAY, {"-display", MISSING_DISPLAY, "-display", display.name(), "--caps"}, 0, CAPABILITIES, ""},
    {display.name().c_str(), {"-display", MISSING_DISPLAY, "--caps"}, 1, "",
      "the display \"" + std::string(MISSING_DISPLAY) + "\" could not be opened"},
    // An empty name leaves the display to DISPLAY, as it does for Qt.
    {display.name().c_str(), {"-display", "", "--caps"}, 0, CAPABILITIES, ""},
  };
  for (const auto& row : rows)
  {
    std::string trace = std::string("DISPLAY ") + (row.variable ? row.variable : "unset") + ":";
    for (const std::string& argument : row.arguments)
      trace += " '" + argument + "'";
    SCOPED_TRACE(trace);
    kelTest::EnvironmentGuard environment;
    if (row.variable)
      environment.set("DISPLAY", row.variable);
    else
      environment.unset("DISPLAY");
    const kelTest::ScratchDirectory home;
    const auto process = runToEnd(row.arguments, home);
    EXPECT_EQ(row.status, process->exitStatus()) << process->standardError();
    EXPECT_NE(std::string::npos, process->standardOutput().find(row.output)) << process->standardOutput();
    EXPECT_NE(std::string::npos, process->standardError().find(row.error)) << process->standardError();
  }
}

}
