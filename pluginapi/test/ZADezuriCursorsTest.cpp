#include <gtest/gtest.h>
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

const CatchAllCase CURSOR_CALLS[] = {
  {"beginWaitCursor", effectOf([] { ZADezuri::beginWaitCursor(); }), PI_SERVERFUNC_COMMON_WAITCURSOR, {0}, {}, {}, {},
   writesNothing(), "", ""},
  {"endWaitCursor", effectOf([] { ZADezuri::endWaitCursor(); }), PI_SERVERFUNC_COMMON_WAITCURSOR, {1}, {}, {}, {},
   writesNothing(), "", ""},
  {"beginCursorOverride", effectOf([] { ZADezuri::beginCursorOverride(ZADezuri::PI_CURSOR_HAND_OPEN); }),
   PI_SERVERFUNC_COMMON_WAITCURSOR, {2, 17}, {}, {}, {}, writesNothing(), "", ""},
  {"endCursorOverride", effectOf([] { ZADezuri::endCursorOverride(); }), PI_SERVERFUNC_COMMON_WAITCURSOR, {3}, {}, {},
   {}, writesNothing(), "", ""},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriCursors, CatchAllCall, testing::ValuesIn(CURSOR_CALLS), rowName<CatchAllCase>);

}
