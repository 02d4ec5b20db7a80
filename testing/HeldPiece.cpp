#include "testing/HeldPiece.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelTest {

namespace {

/// How often the held piece looks at the caller's thread: only how soon a sound call goes on, never the verdict.
constexpr std::chrono::milliseconds LOOK_INTERVAL(1);
/// How long a piece, or a wait for it, stays held before the test is taken as hung.
constexpr std::chrono::seconds HUNG(10);
/// The system calls in which a thread sleeps for a time of its own rather than until another thread lets it go: a
/// call asleep in one of them has not waited for the piece.
constexpr long TIMED_SLEEPS[] = {SYS_nanosleep, SYS_clock_nanosleep, SYS_pause};

/// A file of a thread of this process under /proc/self/task.
std::ifstream taskFile(pid_t thread, const char* file)
{
  return std::ifstream("/proc/self/task/" + std::to_string(thread) + "/" + file);
}

}

class HeldPiece::CallerInPiece
{
public:
  explicit CallerInPiece(HeldPiece& piece) : piece_(piece), isCaller_(::gettid() == piece.caller_.load())
  {
    if (isCaller_)
      ++piece_.callerInPiece_;
  }
  ~CallerInPiece()
  {
    if (isCaller_)
      --piece_.callerInPiece_;
  }
  CallerInPiece(const CallerInPiece&) = delete;
  CallerInPiece& operator=(const CallerInPiece&) = delete;

private:
  HeldPiece& piece_;
  const bool isCaller_;
};

HeldPiece::HeldPiece() : caller_(::gettid()) {}

void HeldPiece::callerIsThisThread()
{
  const std::lock_guard<std::mutex> lock(mutex_);
  caller_ = ::gettid();
  changed_.notify_all();
}

void HeldPiece::hold()
{
  std::unique_lock<std::mutex> lock(mutex_);
  if (held_)
    return;
  held_ = true;
  changed_.notify_all();
  const pid_t holder = ::gettid();
  const auto hung = std::chrono::steady_clock::now() + HUNG;
  bool asleep = false;
  while (!passed_ && !asleep && std::chrono::steady_clock::now() < hung)
  {
    changed_.wait_for(lock, LOOK_INTERVAL, [this] { return passed_.load(); });
    if (caller_ == holder)
      continue;
    lock.unlock();
    asleep = callerWaits_();
    lock.lock();
  }
  // Read after the caller was seen asleep: a caller that passed before it slept has set the flag by then.
  passedWhileHeld_ = passed_ || !asleep;
  released_ = true;
  changed_.notify_all();
}

bool HeldPiece::waitUntilHeld()
{
  const CallerInPiece inPiece(*this);
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, HUNG, [this] { return held_; });
}

void HeldPiece::pass()
{
  passed_ = true;
  const std::lock_guard<std::mutex> lock(mutex_);
  changed_.notify_all();
}

bool HeldPiece::passedWhileHeld()
{
  const CallerInPiece inPiece(*this);
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, HUNG, [this] { return released_; });
  return !released_ || passedWhileHeld_;
}

bool HeldPiece::callerWaits_() const
{
  // Looked at before the thread's state: a caller seen outside the piece's waits and then asleep sleeps elsewhere.
  if (callerInPiece_ > 0)
    return false;
  const pid_t caller = caller_.load();
  // The system call the thread is in, read before and after its state: the same one both times, it slept in that
  // call when the state was read. The file says "running" for a thread that is in none.
  const auto systemCall = [caller] {
    long long call = -1;
    taskFile(caller, "syscall") >> call;
    return call;
  };
  const long long callBefore = systemCall();
  // The state is the field after the command name, which is in parentheses and may itself hold them.
  std::ifstream stat = taskFile(caller, "stat");
  std::string line;
  std::getline(stat, line, '\n');
  const std::string::size_type end = line.rfind(')');
  if (end == std::string::npos || end + 2 >= line.size() || line[end + 2] != 'S')
    return false;
  const long long call = systemCall();
  return call >= 0 && call == callBefore &&
         std::find(std::begin(TIMED_SLEEPS), std::end(TIMED_SLEEPS), call) == std::end(TIMED_SLEEPS) &&
         callerInPiece_ == 0;
}

}
