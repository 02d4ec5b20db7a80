#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kelTest
{

/// How long a test waits for a hand-over from another thread before it takes that thread as hung.
constexpr std::chrono::seconds HUNG(10);

/// Waits until the condition holds, looking every millisecond; whether it holds before the test takes the other
/// thread as hung.
template <typename Condition>
bool eventually(Condition condition)
{
  const auto hung = std::chrono::steady_clock::now() + HUNG;
  while (!condition())
  {
    if (std::chrono::steady_clock::now() >= hung)
      return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// Ends the test program with `reason` unless the other thread's wait `ended`: called once the test has taken the
/// thread as hung and ended its wait by the program's own means, where a join or a get would wait for good and a test
/// that hangs tells nothing of why. The reason goes where the test's failures are told, on the standard output, as a
/// test may hold the standard error to compare it.
inline void endIfHung(bool ended, const char* reason)
{
  if (ended)
    return;
  std::printf("The test program ends, as a thread it waits for is hung: %s\n", reason);
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

}
