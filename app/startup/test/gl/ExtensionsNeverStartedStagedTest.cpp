// The staged program over an installation whose extensions' folder holds the bookmark-events
// extension without the preferences tool and the file search that provide two of the names it
// requires: the extension never starts, and at shutdown the program reports it with the names it
// still lacks, at warning severity, in its console log. Over the whole staged tree every
// extension starts and none is reported. A signal that asks the program to end runs the same shutdown,
// whose lines reach the console log.

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <string>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/ScratchInstallation.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::ScratchInstallation;
using startupTest::StagedProgram;

namespace {

TEST(ExtensionsNeverStartedStagedTest, AnExtensionLackingProvidedNamesIsReportedAtShutdown)
{
  const ScratchInstallation installation({"bookmarkext.so"});
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  program.setEnvironment("ORVANE_EXECUTABLE", installation.executable());
  program.start({});
  ASSERT_TRUE(program.close());

  const std::string log = startupTest::consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, log.find("\t[WARN]\t[Notifications]\tExtension [Bookmark Events] was never started due to "
                                        "unmet dependencies: orvaneid.ORVANE10.FileSearch, "
                                        "orvaneid.ORVANE10.PrefRulesManager\n"))
    << log;
}

TEST(ExtensionsNeverStartedStagedTest, ASignalToEndTheProgramRunsTheShutdownWhoseLinesReachTheLog)
{
  const ScratchInstallation installation({"bookmarkext.so"});
  for (const int signalNumber : {SIGTERM, SIGINT})
  {
    SCOPED_TRACE(signalNumber);
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    program.setEnvironment("ORVANE_EXECUTABLE", installation.executable());
    auto& process = program.start({});
    ASSERT_NE(static_cast<Window>(None), program.mainWindow()) << process.standardError();
    ASSERT_EQ(0, kill(process.pid(), signalNumber));
    ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
    EXPECT_EQ(128 + signalNumber, process.exitStatus()) << process.standardError();

    const std::string log = startupTest::consoleLogs(program.home().path());
    EXPECT_NE(std::string::npos, log.find("Extension [Bookmark Events] was never started")) << log;
  }
}

TEST(ExtensionsNeverStartedStagedTest, TheStagedExtensionsAllStart)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  program.start({});
  ASSERT_TRUE(program.close());

  const std::string log = startupTest::consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, log.find("\t[Notifications]\t")) << "no console log";
  EXPECT_EQ(std::string::npos, log.find("was never started")) << log;
}

}
