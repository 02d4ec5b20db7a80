#include "testing/HeldPiece.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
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
std::ifstream taskFile(pid_t thread, const std::string& file)
{
  return std::ifstream("/proc/self/task/" + std::to_string(thread) + "/" + file);
}

/// A thread of this process as looked at once: its state and the system call it sleeps in, read between two
/// counts of its context switches.
struct ThreadLook
{
  /// The state letter, 'S' for a sleep that another thread or the outside ends.
  char state = 0;
  /// The context switches counted before and after the system call was read.
  long long switchesBefore = -1;
  long long switchesAfter = -1;
  /// The system call line: its number, arguments and stack, or "running" for a thread on a processor.
  std::string call;

  /// Whether the thread was off its processor, asleep in a system call, all through the look.
  bool asleep() const
  {
    return state == 'S' && !call.empty() && call != "running" && switchesBefore >= 0 &&
           switchesBefore == switchesAfter;
  }
  /// Whether the thread sleeps for a time of its own.
  bool sleepsForATime() const
  {
    const long number = std::strtol(call.c_str(), nullptr, 10);
    return std::find(std::begin(TIMED_SLEEPS), std::end(TIMED_SLEEPS), number) != std::end(TIMED_SLEEPS);
  }
};

/// A thread's state letter and its context switches, voluntary and not, from its status file; -1 switches where
/// the file could not be read.
std::pair<char, long long> threadStatus(pid_t thread)
{
  std::ifstream status = taskFile(thread, "status");
  char state = 0;
  long long switches = 0;
  int counts = 0;
  for (std::string line; std::getline(status, line);)
  {
    if (line.rfind("State:", 0) == 0 && line.size() > 7)
      state = line[7];
    else if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
    {
      switches += std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
      ++counts;
    }
  }
  return {state, counts == 2 ? switches : -1};
}

/// Looks at a thread. The kernel gives the system call only of a thread off its processor, as it was all through
/// the read; the counts around it tell that the thread slept on in the same call from the first count to the last.
ThreadLook lookAt(pid_t thread)
{
  ThreadLook look;
  std::tie(look.state, look.switchesBefore) = threadStatus(thread);
  std::getline(taskFile(thread, "syscall"), look.call);
  look.switchesAfter = threadStatus(thread).second;
  return look;
}

/// The threads of this process but the one that looks, each looked at; empty where the list could not be read.
std::map<pid_t, ThreadLook> lookAtOtherThreads()
{
  const pid_t self = ::gettid();
  std::map<pid_t, ThreadLook> looks;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
  {
    const pid_t thread = static_cast<pid_t>(std::strtol(task.path().filename().c_str(), nullptr, 10));
    if (thread != self)
      looks.emplace(thread, lookAt(thread));
  }
  if (error)
    looks.clear();
  return looks;
}

/// Whether a thread looked at twice slept through from the first look to the second, in the same call.
bool sleptThrough(const ThreadLook& first, const ThreadLook& second)
{
  return first.asleep() && second.asleep() && first.call == second.call &&
         first.switchesBefore == second.switchesAfter;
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
  const pid_t caller = caller_.load();
  if (callerInPiece_ > 0 || !lookAt(caller).asleep())
    return false;
  // Two looks at every thread: each one that slept through from the first to the second slept at the moment
  // between them. If all did, only the piece's thread ran then; the caller, asleep in a call that another thread
  // ends while no other thread ran, waits for the piece. A caller that sleeps on a lock another thread holds as it
  // runs is seen again once that thread lets it go.
  const std::map<pid_t, ThreadLook> first = lookAtOtherThreads();
  // Read while every thread slept: the caller was not in one of the piece's own waits.
  const bool outsidePiece = callerInPiece_ == 0;
  const std::map<pid_t, ThreadLook> second = lookAtOtherThreads();
  if (!outsidePiece || first.size() != second.size() || first.count(caller) == 0)
    return false;
  for (const auto& [thread, look] : first)
  {
    const auto again = second.find(thread);
    if (again == second.end() || !sleptThrough(look, again->second))
      return false;
  }
  return !first.at(caller).sleepsForATime();
}

}
