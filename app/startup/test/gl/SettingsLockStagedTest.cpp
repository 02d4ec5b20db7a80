// The staged program started while another program holds the lock of its settings file: the saves that the lock
// refuses, the start's removal of obsolete keys before the console is shown and those of the close after which it is
// gone, are each told on standard error, where the user who started the program sees them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "core/text/LockFile.h"

using startupTest::StagedProgram;

namespace {

/// How often the text holds the line.
size_t countOf(const std::string& text, const std::string& line)
{
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
    ++count;
  return count;
}

TEST(SettingsLockStagedTest, TheSavesThatAnotherProgramsLockRefusesAreToldOnStandardErrorAtTheStartAndTheClose)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  std::filesystem::create_directories(program.home().path() + "/.config/Tarnwick");
  // An obsolete key, which the start removes.
  const std::string settings = program.home().write(".config/Tarnwick/ORVANE.ini", "[Mini%20Map]\nX=12\n");
  // This process is the other program: alive, on this host, it holds the lock for as long as the test runs.
  const kelCore::LockFile held(settings, 0);
  ASSERT_TRUE(held.held()) << held.error();
  auto& process = program.start({});
  ASSERT_NE(None, program.mainWindow()) << "no main window; standard error:\n" << process.standardError();
  const std::string refused =
    "Could not write settings file " + settings + ": another process holds its lock file " + settings + ".lock\n";
  // What the program writes on standard error is read while it runs: the start's line is waited for.
  startupTest::waitUntil(process, std::chrono::steady_clock::now() + startupTest::PROGRAM_TIMEOUT,
    [&process, &refused] { return countOf(process.standardError(), refused) > 0; });
  const size_t atStart = countOf(process.standardError(), refused);
  EXPECT_GE(atStart, 1u) << "the start's removal of the obsolete key; standard error:\n" << process.standardError();

  EXPECT_TRUE(program.close());
  EXPECT_GT(countOf(process.standardError(), refused), atStart)
    << "the saves of the close; standard error:\n" << process.standardError();
  EXPECT_EQ("[Mini%20Map]\nX=12\n", startupTest::fileContents(settings)) << "the file stays as it was";
}

}
