/*
 * Checks that enableReplay sends its flag as the last int and its two texts in argument order, and
 * returns what ints[1] holds after the call.
 */
#include <gtest/gtest.h>
#include "pluginapi/PIORVANEReplay.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

// True sends {0, 1, 1} and false {0, 1, 0}; the middle 1 is the unanswered result.
const CatchAllCase REPLAY_CALLS[] = {
  {"enableReplay", resultOf([] { return enableReplay(true, "Recorder", "Finished"); }), PI_SERVERFUNC_ORVANE_REPLAY,
   {0, 1, 1}, {}, {"Recorder", "Finished"}, {}, writesInt(1, 0), "1", "0"},
  {"disableReplay", resultOf([] { return enableReplay(false, "Recorder", "Recording"); }),
   PI_SERVERFUNC_ORVANE_REPLAY, {0, 1, 0}, {}, {"Recorder", "Recording"}, {}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEReplay, CatchAllCall, testing::ValuesIn(REPLAY_CALLS), rowName<CatchAllCase>);

}
