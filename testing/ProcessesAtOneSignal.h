#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace kelTest
{

/// How the processes of runAtOneSignal ended.
struct ProcessesOutcome
{
  /// The sum of what their works returned, each a count of its failures, and one for each process that did not end
  /// with a status of its own.
  int failed = 0;
  /// How many had not ended within the bound, and were killed.
  int hung = 0;
};

/**
 * Runs each work in a process of its own, all starting at one signal, as several programs that save one file at the
 * same moment; waits for them all, `bound` at most, and tells how they ended. A work returns its count of failures,
 * which its process ends with. A process still running once the bound has passed is killed.
 */
inline ProcessesOutcome runAtOneSignal(const std::vector<std::function<int()>>& works, std::chrono::seconds bound)
{
  ProcessesOutcome outcome;
  int start[2];
  if (::pipe(start) != 0)
  {
    outcome.failed = static_cast<int>(works.size());
    return outcome;
  }
  std::vector<pid_t> processes;
  for (const std::function<int()>& work : works)
  {
    const pid_t child = ::fork();
    if (child == 0)
    {
      ::close(start[1]);
      char signal;
      // The parent closes its end, which ends the read of every process at once.
      while (::read(start[0], &signal, 1) < 0 && errno == EINTR)
        continue;
      std::_Exit(work());
    }
    if (child > 0)
      processes.push_back(child);
    else
      ++outcome.failed;
  }
  ::close(start[0]);
  ::close(start[1]);
  const auto hung = std::chrono::steady_clock::now() + bound;
  for (const pid_t process : processes)
  {
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(process, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < hung)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended != process)
    {
      ::kill(process, SIGKILL);
      ::waitpid(process, &status, 0);
      ++outcome.hung;
    }
    outcome.failed += WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  return outcome;
}

}
