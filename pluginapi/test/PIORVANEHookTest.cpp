/*
 * Checks the calls that list, set and query hooked entities and that register hook observers. The
 * table fixes the request layout and results; the test lets a simulated host fill the list and
 * confirms that an identifier wider than 32 bits survives the call.
 */
#include <gtest/gtest.h>
#include <vector>
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t HOOK = PI_SERVERFUNC_ORVANE_HOOK;

class NullHookObserver : public HookObserver
{
public:
  void hooked(DOVeri::UniqueID_t) override {}
  void unhooked(DOVeri::UniqueID_t) override {}
};

NullHookObserver observer;
std::vector<DOVeri::UniqueID_t> hooks;

// Selector 0 has neither a status nor a result slot, since the list is the only output. In the
// query row, -3 must read as true: any nonzero answer counts, not just 1. Unhooking everything
// sends no pointers because no entity is named.
const CatchAllCase HOOK_CALLS[] = {
  {"getEntityHooks", effectOf([] { getEntityHooks(hooks); }), HOOK, {0}, {}, {}, {&hooks}, writesNothing(), "", ""},
  {"setEntityHooked", resultOf([] { return setEntityHooked(7, true); }), HOOK, {1, 1, 1}, {}, {}, {stubAddress()},
   writesInt(1, 0), "1", "0"},
  {"isEntityHookedTakesAnyNonZeroAnswerAsTrue", resultOf([] { return isEntityHooked(7); }), HOOK, {2, 0}, {}, {},
   {stubAddress()}, writesInt(1, -3), "false", "true"},
  {"unhookAllEntities", resultOf([] { return unhookAllEntities(); }), HOOK, {3, 1}, {}, {}, {}, writesInt(1, 0), "1",
   "0"},
  {"registerHookObserver", resultOf([] { return registerHookObserver(&observer); }), HOOK, {4, 1}, {}, {},
   {static_cast<HookObserver*>(&observer)}, writesInt(1, 0), "1", "0"},
  {"removeHookObserver", resultOf([] { return removeHookObserver(&observer); }), HOOK, {5, 1}, {}, {},
   {static_cast<HookObserver*>(&observer)}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEHook, CatchAllCall, testing::ValuesIn(HOOK_CALLS), rowName<CatchAllCase>);

TEST(EntityHooks, AreFilledByTheHostAndTheIdTravelsWhole)
{
  RecordingHost host;
  DOVeri::UniqueID_t seen = 0;
  // Writing the vector is enough here, as this request has no integer slot for a status.
  host.answer(HOOK, 0, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<std::vector<DOVeri::UniqueID_t>*>(record.pointers[0]) = {0x500000001ull};
    return nullptr;
  });
  host.answer(HOOK, 2, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<const DOVeri::UniqueID_t*>(record.pointers[0]);
    return nullptr;
  });
  std::vector<DOVeri::UniqueID_t> found;
  getEntityHooks(found);
  EXPECT_EQ(std::vector<DOVeri::UniqueID_t>{0x500000001ull}, found);
  isEntityHooked(0x500000001ull);
  // Cut to 32 bits, the identifier would arrive as 1. The query's own return value is ignored.
  EXPECT_EQ(0x500000001ull, seen);
}

}
