/*
 * Checks, by crashing forked child processes, that a plug-in which brings the program down is
 * recorded on disk and refused by a server made afterwards. Each test makes a scratch home, lets a
 * child build a server and die with SIGABRT, then builds a server in its own process from what the
 * child left. The home must exist before the fork, and its files are the link between the two
 * runs, since memory changed in the child does not reach the parent.
 */
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include "pluginserver/server/test/ServerTestSupport.h"

namespace
{

using PIServerTest::RecordingRegistration;
using PIServerTest::ScratchHome;
using PIServerTest::TestServer;
using Strings = std::vector<std::string>;

const ZADezuri::PIApplicationHost_t ORVANE10 = ZADezuri::PI_APPLICATIONHOST_ORVANE10;

/// Runs the work in a child process, as one run of the program; the signal that ended it, or 0.
int runInChild(const std::function<void()>& work)
{
  const pid_t child = fork();
  if (child == 0)
  {
    work();
    // _exit ends the child without returning into the test and without running the exit handlers
    // inherited from the parent. A child that gets here did not crash.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // WTERMSIG has a meaning only if WIFSIGNALED holds. An aborted child gives SIGABRT; a normal
  // exit gives 0 whatever its exit code, and the SIGABRT assertions then fail.
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST(CrashRecordTest, PluginThatCrashedWhileOpenedIsRefusedAtTheNextStart)
{
  ScratchHome home;
  const int signal = runInChild([] {
    TestServer server(ORVANE10, Strings());
    server.createHandle_(CRASHING_PLUGIN, true);
  });
  ASSERT_EQ(SIGABRT, signal);
  // Read before the second server is made, so the checks see what the crashed child left. The
  // newlines on both sides of the last two texts make them match whole lines.
  const std::string record = PIServerTest::readFile(home.file("faultyPlugins.orvane10.ini"));
  EXPECT_EQ(0u, record.find("[PluginLoadErrors]\n")) << record;
  EXPECT_NE(std::string::npos, record.find("\nLastLoadFilename=" + std::string(CRASHING_PLUGIN) + "\n")) << record;
  EXPECT_NE(std::string::npos, record.find("\n" + std::string(CRASHING_PLUGIN) + "=1\n")) << record;

  TestServer server(ORVANE10, Strings());
  EXPECT_FALSE(server.pluginLoadErrors_()->isSafe(CRASHING_PLUGIN));
  EXPECT_EQ(CRASHING_PLUGIN, server.pluginLoadErrors_()->lastFaultyPlugin());
  EXPECT_EQ(nullptr, server.createHandle_(CRASHING_PLUGIN, true));
  EXPECT_EQ(12900, server.isRightOptimization_(CRASHING_PLUGIN, true));
}

TEST(CrashRecordTest, StartUpCollectionSkipsTheCrashedPluginAndKeepsItRecorded)
{
  ScratchHome home;
  ASSERT_EQ(0, symlink(CRASHING_PLUGIN, home.file("plugins/crashing.so").c_str()));
  ASSERT_EQ(0, symlink(GOOD_PLUGIN, home.file("plugins/good.so").c_str()));
  home.directory.write("plugins.orvane10.ini", "[Reg_Plugins]\ncrashing.so=1\ngood.so=1\n\n");
  // The record is checked under the path of the link in the home, not the path of the fixture it
  // points to.
  const std::string crashing = home.file("plugins/crashing.so");

  // The first run crashes while it collects the options.
  ASSERT_EQ(SIGABRT, runInChild([] {
              TestServer server(ORVANE10, Strings());
              RecordingRegistration registration;
              server.preconfigureCommandLines(registration);
            }));

  // The next run collects the others' options; the crashed file is still recorded for the real server.
  {
    TestServer collecting(ORVANE10, Strings());
    RecordingRegistration registration;
    collecting.preconfigureCommandLines(registration);
    // The whole list is compared in order, so a missing, extra or moved option fails. good.so
    // stands after the crashing file in the ini, and its options must still arrive.
    EXPECT_EQ((Strings{"parameter GoodFixture:quality", "flag GoodFixture:verbose", "vector GoodFixture:layer"}),
              registration.options);
    collecting.restoreFaultyPlugin();
  }
  TestServer server(ORVANE10, Strings());
  EXPECT_FALSE(server.pluginLoadErrors_()->isSafe(crashing));
  EXPECT_EQ(crashing, server.pluginLoadErrors_()->lastFaultyPlugin());
}

}

TEST(CrashRecordTest, PluginThatCrashedWhileRegisteringItsOptionsIsRefusedAtTheNextStart)
{
  ScratchHome home;
  ASSERT_EQ(0, symlink(CRASHING_REGISTRATION_PLUGIN, home.file("plugins/registering.so").c_str()));
  ASSERT_EQ(0, symlink(GOOD_PLUGIN, home.file("plugins/good.so").c_str()));
  home.directory.write("plugins.orvane10.ini", "[Reg_Plugins]\ngood.so=1\nregistering.so=1\n\n");
  const std::string registering = home.file("plugins/registering.so");

  ASSERT_EQ(SIGABRT, runInChild([] {
              TestServer server(ORVANE10, Strings());
              RecordingRegistration registration;
              server.preconfigureCommandLines(registration);
            }));
  const std::string record = PIServerTest::readFile(home.file("faultyPlugins.orvane10.ini"));
  // The value expected here is 2, against 1 for the plug-in that crashed while being opened in the
  // first test.
  EXPECT_NE(std::string::npos, record.find("\n" + registering + "=2\n")) << record;

  // The next collection skips it and still asks the others.
  TestServer collecting(ORVANE10, Strings());
  RecordingRegistration registration;
  collecting.preconfigureCommandLines(registration);
  EXPECT_EQ((Strings{"parameter GoodFixture:quality", "flag GoodFixture:verbose", "vector GoodFixture:layer"}),
            registration.options);
  EXPECT_FALSE(collecting.pluginLoadErrors_()->isSafe(registering));
}
