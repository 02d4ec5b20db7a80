/*
 * Checks creating and removing time-outs. Creation sends the delay and the callback and gets its
 * handle back through pointers[1]; removal sends the handle by address and gives null whatever
 * happens. The tests after the table check the handle behind that address and the removal of a
 * null handle.
 */
#include <gtest/gtest.h>
#include "pluginapi/ZADezuriTimeouts.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

NullCallback g_timeoutCallback;

// The host's time-out handles are pool slots from 61 upward, never null.
ZADezuri::PITimeout_t const SLOT_61 = reinterpret_cast<ZADezuri::PITimeout_t>(61);

// Without an answer, creation gives a null handle. A delay of 0 is sent like any other.
const CatchAllCase TIMEOUT_CALLS[] = {
  {"createTimeout", resultOf([] { return ZADezuri::createTimeout(250, &g_timeoutCallback); }), PI_SERVERFUNC_COMMON_TIMEOUT,
   {0, 250}, {}, {}, {&g_timeoutCallback, stubAddress()}, writesThrough(1, SLOT_61), shown<void*>(nullptr), shown(SLOT_61)},
  {"createTimeoutOfNoDelay", resultOf([] { return ZADezuri::createTimeout(0, &g_timeoutCallback); }),
   PI_SERVERFUNC_COMMON_TIMEOUT, {0, 0}, {}, {}, {&g_timeoutCallback, stubAddress()}, writesThrough(1, SLOT_61),
   shown<void*>(nullptr), shown(SLOT_61)},
  {"removeTimeoutAlwaysAnswersNull", resultOf([] { return ZADezuri::removeTimeout(SLOT_61); }),
   PI_SERVERFUNC_COMMON_TIMEOUT, {1}, {}, {}, {stubAddress()}, writesNothing(), shown<void*>(nullptr),
   shown<void*>(nullptr)},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriTimeouts, CatchAllCall, testing::ValuesIn(TIMEOUT_CALLS), rowName<CatchAllCase>);

TEST(ZADezuriTimeouts, RemoveSendsTheHandleThroughItsAddress)
{
  RecordingHost host;
  // Starts as null, which differs from SLOT_61, so the check fails if the handler never runs.
  ZADezuri::PITimeout_t seen = nullptr;
  host.answer(PI_SERVERFUNC_COMMON_TIMEOUT, 1, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<ZADezuri::PITimeout_t*>(record.pointers[0]);
    return nullptr;
  });
  ZADezuri::removeTimeout(SLOT_61);
  EXPECT_EQ(SLOT_61, seen);
}

// Removing a null handle ends in the client and never reaches the host, so callers need no check
// of their own.
TEST(ZADezuriTimeouts, RemovingNoTimeoutSendsNoRequest)
{
  RecordingHost host;
  EXPECT_EQ(nullptr, ZADezuri::removeTimeout(nullptr));
  EXPECT_TRUE(host.requests().empty());
}

}
