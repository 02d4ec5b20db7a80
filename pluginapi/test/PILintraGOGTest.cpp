#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraGOG.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t GOG = PI_SERVERFUNC_LINTRA_GOG;
const PlotID_t PLOT = 4;

char g_overlayTag;
const PIGOGObject_t OVERLAY = reinterpret_cast<PIGOGObject_t>(&g_overlayTag);

std::vector<PIGOGObject_t> g_overlays;

const CatchAllCase GOG_CALLS[] = {
  {"loadGOGFileOfAnAbsoluteName", resultOf([] { return static_cast<void*>(loadGOGFile(PLOT, "/data/ring.gog")); }),
   GOG, {0, PLOT, 0}, {}, {"/data/ring.gog"}, {nullptr}, writesPointer(0, OVERLAY), shown<void*>(nullptr),
   shown(OVERLAY)},
  {"loadGOGFileOfARelativeName", resultOf([] { return static_cast<void*>(loadGOGFile(PLOT, "ring.gog", true)); }),
   GOG, {0, PLOT, 1}, {}, {"ring.gog"}, {nullptr}, writesPointer(0, OVERLAY), shown<void*>(nullptr), shown(OVERLAY)},
  {"unloadGOGFile", resultOf([] { return unloadGOGFile(PLOT, OVERLAY); }), GOG, {1, PLOT, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"showGOGFileShowsByDefault", resultOf([] { return showGOGFile(OVERLAY); }), GOG, {2, 1, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"showGOGFileHides", resultOf([] { return showGOGFile(OVERLAY, false); }), GOG, {2, 0, 1}, {}, {}, {OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"isGOGShown", resultOf([] { return isGOGShown(OVERLAY); }), GOG, {3, 0}, {}, {}, {OVERLAY}, writesInt(1, 5),
   "false", "true"},
  {"getGOGFilename", resultOf([] { return getGOGFilename(OVERLAY); }), GOG, {4}, {}, {""}, {OVERLAY},
   writesString(0, "ring.gog"), "", "ring.gog"},
  {"retrieveGOGListCountsTheListAfterTheCall", resultOf([] {
     g_overlays.assign(3, OVERLAY);
     return retrieveGOGList(PLOT, &g_overlays);
   }),
   GOG, {5, PLOT}, {}, {}, {&g_overlays},
   [](PI_DATA_CATCHALL& record) { static_cast<std::vector<PIGOGObject_t>*>(record.pointers[0])->assign(1, OVERLAY); },
   "3", "1"},
  {"getGOGOverrideColorReadsTheBitsAsUnsigned", resultOf([] { return getGOGOverrideColor(OVERLAY); }), GOG, {6, 0},
   {}, {}, {OVERLAY}, writesInt(1, int32_t(0xFF7300FFu)), "0", "4285726975"},
  {"setGOGOverrideColor", resultOf([] { return setGOGOverrideColor(OVERLAY, 0xFF7300FFu); }), GOG,
   {7, int32_t(0xFF7300FFu), 1}, {}, {}, {OVERLAY}, writesInt(2, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraGOG, CatchAllCall, testing::ValuesIn(GOG_CALLS), rowName<CatchAllCase>);

}
