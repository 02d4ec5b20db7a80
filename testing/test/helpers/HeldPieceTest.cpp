#include "testing/HeldPiece.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

/// Keeps the calling thread running, never asleep, for the time given: a caller held up on a busy machine.
void runFor(std::chrono::milliseconds time)
{
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until)
    continue;
}

/// Waits until the thread sleeps on the lock, as its system call file says (ten seconds at most); whether it does.
bool waitUntilAsleepOn(pid_t thread, const std::mutex& lock)
{
  const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < hung)
  {
    std::string call;
    std::getline(std::ifstream("/proc/self/task/" + std::to_string(thread) + "/syscall"), call);
    char* address = nullptr;
    if (std::strtol(call.c_str(), &address, 10) == SYS_futex &&
        std::strtoull(address, nullptr, 16) == reinterpret_cast<std::uintptr_t>(&lock))
      return true;
  }
  return false;
}

// A call that joins the thread of the held piece cannot pass while the piece is held; one that returns at once
// passes while it is held, and the piece says so, also where the caller is held up running for longer than a
// sound call would wait, sleeps for a time of its own instead of waiting for the piece, or sleeps on a lock that
// a third thread holds as it runs, until that thread lets it go. A second run of the piece is not held.
TEST(HeldPieceTest, TellsACallThatWaitedForThePieceFromOneThatDidNot)
{
  const struct
  {
    const char* what;
    bool waits;
    std::chrono::milliseconds heldUp;
    std::chrono::milliseconds sleeps;
    bool lockHeld;
  } rows[] = {
    {"a call that waits", true, std::chrono::milliseconds(0), std::chrono::milliseconds(0), false},
    {"a call that returns at once", false, std::chrono::milliseconds(0), std::chrono::milliseconds(0), false},
    {"a call that returns at once and is held up running", false, std::chrono::milliseconds(1500),
      std::chrono::milliseconds(0), false},
    {"a call that sleeps for a time instead of waiting", false, std::chrono::milliseconds(0),
      std::chrono::milliseconds(300), false},
    {"a call that sleeps on a lock held by a thread that runs", false, std::chrono::milliseconds(0),
      std::chrono::milliseconds(0), true},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.what);
    kelTest::HeldPiece held;
    // The lock is taken before the piece is held, and let go a while after the caller sleeps on it.
    std::mutex lock;
    std::thread locker;
    if (row.lockHeld)
    {
      std::promise<void> locked;
      locker = std::thread([&lock, &locked, caller = ::gettid()] {
        const std::lock_guard<std::mutex> holding(lock);
        locked.set_value();
        EXPECT_TRUE(waitUntilAsleepOn(caller, lock)) << "the caller did not come to the lock";
        runFor(std::chrono::milliseconds(300));
      });
      locked.get_future().wait();
    }
    std::thread helper([&held] {
      held.hold();
      held.hold();
    });
    ASSERT_TRUE(held.waitUntilHeld());
    if (row.waits)
      helper.join();
    runFor(row.heldUp);
    std::this_thread::sleep_for(row.sleeps);
    if (locker.joinable())
    {
      lock.lock();
      lock.unlock();
    }
    held.pass();
    EXPECT_EQ(held.passedWhileHeld(), !row.waits);
    if (!row.waits)
      helper.join();
    if (locker.joinable())
      locker.join();
  }
}

// Where the call is made on another thread than the one that made the piece, that thread says it is the caller:
// the piece is held on the thread that made it until the caller waits or passes.
TEST(HeldPieceTest, TheCallersThreadMayBeAnotherThanTheOneThatMadeThePiece)
{
  for (const bool waits : {true, false})
  {
    SCOPED_TRACE(waits ? "a call that waits" : "a call that returns at once");
    kelTest::HeldPiece held;
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread caller([&] {
      held.callerIsThisThread();
      if (waits)
        finished.wait();
      held.pass();
    });
    held.hold();
    done.set_value();
    EXPECT_EQ(held.passedWhileHeld(), !waits);
    caller.join();
  }
}

}
