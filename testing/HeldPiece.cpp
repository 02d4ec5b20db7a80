#include "testing/HeldPiece.h"

#include <chrono>

namespace kelTest {

void HeldPiece::hold()
{
  std::unique_lock<std::mutex> lock(mutex_);
  if (held_)
    return;
  held_ = true;
  changed_.notify_all();
  changed_.wait_for(lock, std::chrono::milliseconds(500), [this] { return passed_; });
  passedWhileHeld_ = passed_;
  released_ = true;
  changed_.notify_all();
}

bool HeldPiece::waitUntilHeld()
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; });
}

void HeldPiece::pass()
{
  const std::lock_guard<std::mutex> lock(mutex_);
  passed_ = true;
  changed_.notify_all();
}

bool HeldPiece::passedWhileHeld()
{
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
  return !released_ || passedWhileHeld_;
}

}
