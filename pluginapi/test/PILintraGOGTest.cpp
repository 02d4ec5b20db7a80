/*
 * Checks the GOG overlay calls of PILintra row by row, comparing the record each one sends and the
 * result it gives without and with a host answer. Overlay handles are opaque pointers that are
 * compared and not dereferenced here, so the address of a char can serve as one. Plot ids travel
 * as ints, while pointers[0] carries the handle in or out, or the caller's list.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraGOG.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t PLOT_GOG = PI_SERVERFUNC_LINTRA_GOG;

char g_plotOverlayTag;
// Non-null, so a loaded overlay can be told from the null that loadGOGFile gives when nothing
// answers.
const PIGOGObject_t PLOT_OVERLAY = reinterpret_cast<PIGOGObject_t>(&g_plotOverlayTag);

std::vector<PIGOGObject_t> g_overlays;

// Override colours cross as signed ints with the same bits, and 0xFF7300FF must read back as
// 4285726975 and not as a negative number. isGOGShown is answered with 5, so that a non-zero int
// other than 1 is seen to count as true.
const CatchAllCase PLOT_GOG_CALLS[] = {
  {"loadGOGFileOfAnAbsoluteName", resultOf([] { return static_cast<void*>(loadGOGFile(PLOT, "/data/ring.gog")); }),
   PLOT_GOG, {0, PLOT, 0}, {}, {"/data/ring.gog"}, {nullptr}, writesPointer(0, PLOT_OVERLAY), shown<void*>(nullptr),
   shown(PLOT_OVERLAY)},
  {"loadGOGFileOfARelativeName", resultOf([] { return static_cast<void*>(loadGOGFile(PLOT, "ring.gog", true)); }),
   PLOT_GOG, {0, PLOT, 1}, {}, {"ring.gog"}, {nullptr}, writesPointer(0, PLOT_OVERLAY), shown<void*>(nullptr), shown(PLOT_OVERLAY)},
  {"unloadGOGFile", resultOf([] { return unloadGOGFile(PLOT, PLOT_OVERLAY); }), PLOT_GOG, {1, PLOT, 1}, {}, {}, {PLOT_OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"showGOGFileShowsByDefault", resultOf([] { return showGOGFile(PLOT_OVERLAY); }), PLOT_GOG, {2, 1, 1}, {}, {}, {PLOT_OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"showGOGFileHides", resultOf([] { return showGOGFile(PLOT_OVERLAY, false); }), PLOT_GOG, {2, 0, 1}, {}, {}, {PLOT_OVERLAY},
   writesInt(2, 0), "1", "0"},
  {"isGOGShown", resultOf([] { return isGOGShown(PLOT_OVERLAY); }), PLOT_GOG, {3, 0}, {}, {}, {PLOT_OVERLAY}, writesInt(1, 5),
   "false", "true"},
  {"getGOGFilename", resultOf([] { return getGOGFilename(PLOT_OVERLAY); }), PLOT_GOG, {4}, {}, {""}, {PLOT_OVERLAY},
   writesString(0, "ring.gog"), "", "ring.gog"},
  {"retrieveGOGListCountsTheListAfterTheCall", resultOf([] {
     // Three entries go in and the answer replaces them with one. The results 3 and 1 show that
     // the count is the size of the list after the call.
     g_overlays.assign(3, PLOT_OVERLAY);
     return retrieveGOGList(PLOT, &g_overlays);
   }),
   PLOT_GOG, {5, PLOT}, {}, {}, {&g_overlays},
   [](PI_DATA_CATCHALL& record) { static_cast<std::vector<PIGOGObject_t>*>(record.pointers[0])->assign(1, PLOT_OVERLAY); },
   "3", "1"},
  {"getGOGOverrideColorReadsTheBitsAsUnsigned", resultOf([] { return getGOGOverrideColor(PLOT_OVERLAY); }), PLOT_GOG, {6, 0},
   {}, {}, {PLOT_OVERLAY}, writesInt(1, int32_t(0xFF7300FFu)), "0", "4285726975"},
  {"setGOGOverrideColor", resultOf([] { return setGOGOverrideColor(PLOT_OVERLAY, 0xFF7300FFu); }), PLOT_GOG,
   {7, int32_t(0xFF7300FFu), 1}, {}, {}, {PLOT_OVERLAY}, writesInt(2, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraGOG, CatchAllCall, testing::ValuesIn(PLOT_GOG_CALLS), rowName<CatchAllCase>);

}
