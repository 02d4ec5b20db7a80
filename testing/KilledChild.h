#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/Eventually.h"

namespace kelTest
{

/// Where a child's work waits for its kill, with whatever it opened still open: it is handed whether the work did
/// what it was to do.
using HoldUntilKilled = std::function<void(bool worked)>;

/// How a child that worked and was then killed ended.
struct KilledChild
{
  /// Whether the child reached its hold before the test took it as hung (kelTest::HUNG).
  bool held = false;
  /// What the work told at its hold.
  bool worked = false;
  /// The child's wait status.
  int status = 0;
};

/**
 * Runs `work` in a child process and kills the child (SIGKILL, as a crash or a power cut ends a program) once the work
 * reaches its hold, while it still holds everything it opened: what a killed writer leaves behind is then what the
 * test reads. A child that ends without reaching its hold, or does not reach it in time, is killed all the same and
 * told as not held.
 */
inline KilledChild killedAtItsHold(const std::function<void(const HoldUntilKilled&)>& work)
{
  int told[2];
  int kept[2];
  KilledChild killed;
  if (pipe(told) != 0)
    return killed;
  if (pipe(kept) != 0)
  {
    close(told[0]);
    close(told[1]);
    return killed;
  }
  const pid_t child = fork();
  if (child == 0)
  {
    close(told[0]);
    close(kept[1]);
    work([&](bool worked) {
      const char outcome = worked ? 1 : 0;
      // The child waits until it is killed, or until the test's end closes the pipe.
      if (write(told[1], &outcome, 1) == 1)
      {
        char ignored;
        while (read(kept[0], &ignored, 1) > 0)
        {
        }
      }
    });
    std::_Exit(0);
  }
  close(told[1]);
  close(kept[0]);
  if (child > 0)
  {
    pollfd ready{told[0], POLLIN, 0};
    const int milliseconds = static_cast<int>(std::chrono::milliseconds(HUNG).count());
    char outcome = 0;
    killed.held = poll(&ready, 1, milliseconds) == 1 && read(told[0], &outcome, 1) == 1;
    killed.worked = outcome == 1;
    kill(child, SIGKILL);
    waitpid(child, &killed.status, 0);
  }
  close(told[0]);
  close(kept[1]);
  return killed;
}

}
