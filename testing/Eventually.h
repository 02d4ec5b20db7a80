#pragma once

#include <chrono>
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

}
