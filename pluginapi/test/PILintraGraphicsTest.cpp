/*
 * Checks the calls that create and remove plot graphics: the order of the numbers in a record, the
 * values filled in for omitted arguments, and the handle handed back. Each kind of graphic is
 * created once with defaults and once with all arguments given. The host answers a create through
 * pointers[0]; without an answer the caller gets BAD_GRAPHIC.
 */
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PILintraGraphics.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

// Create records hold the plot in ints[1], but removal sends {3, 1, PLOT}, with the status in
// ints[1] and the plot after it. An answer written to ints[2] would overwrite the plot and leave
// the status at 1.
constexpr PIServerFunctions_t GRAPHICS = PI_SERVERFUNC_LINTRA_GRAPHICS;

char g_graphicTag;
const PlotGraphic_t GRAPHIC = reinterpret_cast<PlotGraphic_t>(&g_graphicTag);

// The record holds colours as signed ints. These two have a clear top bit and fit without a cast.
const int32_t GREEN = 0x00FF10FF;
const int32_t BLUE = 0x0047FFFF;

/// A create call's handle, shown.
template <typename Create>
std::function<std::string()> created(Create create)
{
  // The cast to void* makes a handle show as an address, so it can be compared as text with
  // NO_GRAPHIC and A_GRAPHIC.
  return [create] { return shown(static_cast<void*>(create())); };
}

// These texts must stay above the table, which reads them while the file-level objects are
// initialised in order.
const std::string NO_GRAPHIC = shown<void*>(BAD_GRAPHIC);
const std::string A_GRAPHIC = shown<void*>(GRAPHIC);

// In the full createCircle row the ints are operation 0, the plot, metres (20), knots (42), the
// colour and 1 for the final true. The row with defaults shows what omitted arguments become:
// GREEN and 0 in the ints, then 1.0, 0.0 and -1.0 at the end of the doubles.
const CatchAllCase GRAPHIC_CALLS[] = {
  {"createCircleWithDefaults",
   created([] { return createCircle(PLOT, 1.0, 2.0, 3.0, 4.0, UTILS::CU_METERS, UTILS::CU_KNOTS); }), GRAPHICS,
   {0, PLOT, 20, 42, GREEN, 0}, {1.0, 2.0, 3.0, 4.0, 1.0, 0.0, -1.0}, {}, {nullptr}, writesPointer(0, GRAPHIC),
   NO_GRAPHIC, A_GRAPHIC},
  {"createCircle", created([] {
     return createCircle(PLOT, 1.0, 2.0, 3.0, 4.0, UTILS::CU_METERS, UTILS::CU_KNOTS, 0xFF7300FFu, 2.0, 5.0, 9.0, true);
   }),
   GRAPHICS, {0, PLOT, 20, 42, ORANGE, 1}, {1.0, 2.0, 3.0, 4.0, 2.0, 5.0, 9.0}, {}, {nullptr},
   writesPointer(0, GRAPHIC), NO_GRAPHIC, A_GRAPHIC},
  {"createGeoCircleWithDefaults", created([] { return createGeoCircle(PLOT, 0.5, -1.25, 1000.0); }), GRAPHICS,
   {1, PLOT, GREEN, 0}, {0.5, -1.25, 1000.0, 1.0, 0.0, -1.0}, {}, {nullptr}, writesPointer(0, GRAPHIC), NO_GRAPHIC,
   A_GRAPHIC},
  {"createGeoCircle",
   created([] { return createGeoCircle(PLOT, 0.5, -1.25, 1000.0, 0x0047FFFFu, 3.0, 1.0, 2.0, true); }), GRAPHICS, {1, PLOT, BLUE, 1}, {0.5, -1.25, 1000.0, 3.0, 1.0, 2.0}, {}, {nullptr}, writesPointer(0, GRAPHIC),
   NO_GRAPHIC, A_GRAPHIC},
  {"createAnimatedLineWithDefaults",
   created([] { return createAnimatedLine(PLOT, 1.0, 2.0, 3.0, 4.0, UTILS::CU_METERS, UTILS::CU_KNOTS); }), GRAPHICS,
   {2, PLOT, 20, 42, 0xFF00, 0x00FF, ORANGE, BLUE}, {1.0, 2.0, 3.0, 4.0, 1.0, 0.0, 0.0, -1.0}, {}, {nullptr},
   writesPointer(0, GRAPHIC), NO_GRAPHIC, A_GRAPHIC},
  {"createAnimatedLine", created([] {
     // The two patterns and the two colours differ, so exchanged arguments would change the
     // record. 0xF0F0F0F0 lands in ints[4] with its top bit set, which is why the expected value
     // is cast.
     return createAnimatedLine(PLOT, 1.0, 2.0, 3.0, 4.0, UTILS::CU_METERS, UTILS::CU_KNOTS, 0xF0F0F0F0u, 0x0F0F,
                               0x00FF10FFu, 0xFF7300FFu, 2.0, 4.0, 5.0, 9.0);
   }),
   GRAPHICS, {2, PLOT, 20, 42, int32_t(0xF0F0F0F0u), 0x0F0F, GREEN, ORANGE}, {1.0, 2.0, 3.0, 4.0, 2.0, 4.0, 5.0, 9.0},
   {}, {nullptr}, writesPointer(0, GRAPHIC), NO_GRAPHIC, A_GRAPHIC},
  {"removeGraphicPutsTheResultBeforeThePlot", resultOf([] { return removeGraphic(PLOT, GRAPHIC); }), GRAPHICS,
   {3, 1, PLOT}, {}, {}, {GRAPHIC}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraGraphics, CatchAllCall, testing::ValuesIn(GRAPHIC_CALLS), rowName<CatchAllCase>);

}
