/*
 * Checks how entity calculation and track style calls pack their arguments, and that the host can
 * fill the caller's vector. The table covers the request layout; the test reads the entity and
 * writes the results through the recorded pointers.
 */
#include <gtest/gtest.h>
#include <vector>
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

std::vector<double> values;

// The status slot differs by call: ints[1] in {0, 1, 9}, where CALC_COURSE follows as 9, but
// ints[2] in {0, 3, 1}, behind the style.
const CatchAllCase ENTITY_CALLS[] = {
  {"calculateEntityValue", resultOf([] { return calculateEntityValue(CALC_COURSE, 7, 30.5, values); }),
   PI_SERVERFUNC_ORVANE_ENTITYCALCULATION, {0, 1, 9}, {30.5}, {}, {stubAddress(), &values}, writesInt(1, 0), "1",
   "0"},
  {"setPlatformTrackDrawModeAnswersBehindTheStyle",
   resultOf([] { return setPlatformTrackDrawMode(7, DOVeri::PI_TRACKSTYLE_RIBBON); }),
   PI_SERVERFUNC_ORVANE_TRACKSTYLE, {0, 3, 1}, {}, {}, {stubAddress()}, writesInt(2, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEEntityCalculation, CatchAllCall, testing::ValuesIn(ENTITY_CALLS),
                         rowName<CatchAllCase>);

TEST(EntityCalculation, HostFillsTheValuesOfTheEntityItReadsWhole)
{
  RecordingHost host;
  DOVeri::UniqueID_t seen = 0;
  host.answer(PI_SERVERFUNC_ORVANE_ENTITYCALCULATION, 0, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<const DOVeri::UniqueID_t*>(record.pointers[0]);
    *static_cast<std::vector<double>*>(record.pointers[1]) = {0.25, 0.5};
    record.ints[1] = 0;
    return nullptr;
  });
  std::vector<double> result;
  EXPECT_EQ(0, calculateEntityValue(CALC_SUN_POSITION, 0x600000002ull, 1.0, result));
  // The identifier needs more than 32 bits; cut to 32 it would arrive as 2.
  EXPECT_EQ(0x600000002ull, seen);
  EXPECT_EQ((std::vector<double>{0.25, 0.5}), result);
}

}
