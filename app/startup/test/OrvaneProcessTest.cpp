// The report of what a child's threads wait on, which a wait for the program's end that runs long writes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/startup/test/OrvaneProcess.h"

TEST(OrvaneProcessTest, TheThreadsReportTellsEachThreadsNameStateAndSystemCallAndNothingOnceTheProcessIsGone)
{
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    // A name with a closing parenthesis and a space, as the stat line's own end has.
    prctl(PR_SET_NAME, "held (in) read");
    char byte;
    _exit(read(held[0], &byte, 1) == 1 ? 0 : 1);
  }
  // The child's one thread is told, once it sleeps in its read, by its name, its state and its call.
  const std::string sleeping = std::to_string(child) + " \"held (in) read\": state S, in ";
  const std::string reading = ", system call " + std::to_string(SYS_read) + " 0x";
  const auto told = [&](const std::string& report) {
    return report.rfind(sleeping, 0) == 0 && report.find(reading) != std::string::npos;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string report;
  while (!told(report = startupTest::threadsReport(child)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(told(report)) << report;

  ASSERT_EQ(write(held[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(startupTest::threadsReport(child), "");
  close(held[0]);
  close(held[1]);
}
