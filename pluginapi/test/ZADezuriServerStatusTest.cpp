/*
 * Checks the server status calls, which pass the status and the colour by address in both
 * directions. The table covers the request shape and the values the getters return, while the test
 * below reads what the setters put behind the pointer.
 */
#include <gtest/gtest.h>
#include "pluginapi/ZADezuriServerStatus.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

// The getters return what pointers[0] leads to after the call: unanswered, the status stays "3"
// and the colour "0".
const CatchAllCase STATUS_CALLS[] = {
  {"setServerStatus", effectOf([] { ZADezuri::setServerStatus(ZADezuri::PI_SERVERSTATUS_GOOD); }),
   PI_SERVERFUNC_COMMON_SERVERSTATUS, {0}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getServerStatus", resultOf([] { return ZADezuri::getServerStatus(); }), PI_SERVERFUNC_COMMON_SERVERSTATUS, {1}, {},
   {}, {stubAddress()}, writesThrough<int32_t>(0, ZADezuri::PI_SERVERSTATUS_GOOD), "3", "2"},
  {"setServerStatusColor", effectOf([] { ZADezuri::setServerStatusColor(0x00FF00FF); }),
   PI_SERVERFUNC_COMMON_SERVERSTATUS, {2}, {}, {}, {stubAddress()}, writesNothing(), "", ""},
  {"getServerStatusColor", resultOf([] { return ZADezuri::getServerStatusColor(); }),
   PI_SERVERFUNC_COMMON_SERVERSTATUS, {3}, {}, {}, {stubAddress()}, writesThrough<uint32_t>(0, 0x808080FF), "0",
   shown(0x808080FFu)},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriServerStatus, CatchAllCall, testing::ValuesIn(STATUS_CALLS), rowName<CatchAllCase>);

TEST(ZADezuriServerStatus, SettersSendTheirValueThroughItsAddress)
{
  RecordingHost host;
  uint32_t seen = 0;
  // Copies the value while the request is being served, so the test does not rely on the address
  // staying valid after the setter returns.
  const auto recordsTheValue = [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<uint32_t*>(record.pointers[0]);
    return nullptr;
  };
  // The third argument matches the first integer of the request: 0 sets the status, 2 the colour.
  host.answer(PI_SERVERFUNC_COMMON_SERVERSTATUS, 0, recordsTheValue);
  host.answer(PI_SERVERFUNC_COMMON_SERVERSTATUS, 2, recordsTheValue);

  ZADezuri::setServerStatus(ZADezuri::PIServerStatus_t(7));
  EXPECT_EQ(7u, seen);
  ZADezuri::setServerStatusColor(0x00FF00FF);
  EXPECT_EQ(0x00FF00FFu, seen);
}

}
