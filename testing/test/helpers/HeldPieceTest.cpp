#include "testing/HeldPiece.h"

#include <thread>

#include <gtest/gtest.h>

namespace {

// A call that joins the thread of the held piece cannot pass while the piece is held; one that returns at once
// passes while it is held, and the piece says so. A second run of the piece is not held.
TEST(HeldPieceTest, TellsACallThatWaitedForThePieceFromOneThatDidNot)
{
  for (const bool waits : {true, false})
  {
    SCOPED_TRACE(waits ? "a call that waits" : "a call that returns at once");
    kelTest::HeldPiece held;
    std::thread helper([&held] {
      held.hold();
      held.hold();
    });
    ASSERT_TRUE(held.waitUntilHeld());
    if (waits)
      helper.join();
    held.pass();
    EXPECT_EQ(held.passedWhileHeld(), !waits);
    if (!waits)
      helper.join();
  }
}

}
