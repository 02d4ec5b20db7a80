#include "testing/HeldPiece.h"

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

/// Keeps the calling thread running, never asleep, for the time given: a caller held up on a busy machine.
void runFor(std::chrono::milliseconds time)
{
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until)
    continue;
}

// A call that joins the thread of the held piece cannot pass while the piece is held; one that returns at once
// passes while it is held, and the piece says so, also where the caller is held up running for longer than a
// sound call would wait, or sleeps for a time of its own instead of waiting for the piece. A second run of the
// piece is not held.
TEST(HeldPieceTest, TellsACallThatWaitedForThePieceFromOneThatDidNot)
{
  const struct
  {
    const char* what;
    bool waits;
    std::chrono::milliseconds heldUp;
    std::chrono::milliseconds sleeps;
  } rows[] = {
    {"a call that waits", true, std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
    {"a call that returns at once", false, std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
    {"a call that returns at once and is held up running", false, std::chrono::milliseconds(1500),
      std::chrono::milliseconds(0)},
    {"a call that sleeps for a time instead of waiting", false, std::chrono::milliseconds(0),
      std::chrono::milliseconds(300)},
  };
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.what);
    kelTest::HeldPiece held;
    std::thread helper([&held] {
      held.hold();
      held.hold();
    });
    ASSERT_TRUE(held.waitUntilHeld());
    if (row.waits)
      helper.join();
    runFor(row.heldUp);
    std::this_thread::sleep_for(row.sleeps);
    held.pass();
    EXPECT_EQ(held.passedWhileHeld(), !row.waits);
    if (!row.waits)
      helper.join();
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
