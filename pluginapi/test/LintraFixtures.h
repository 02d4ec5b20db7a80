#pragma once

#include <cstdint>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PILintraPlots.h"

// The plot, plot pair, data object and colour that the tests of the plotting
// calls send.

namespace PITest
{

/// The plot the calls address.
inline const PILintra::PlotID_t PLOT = 4;

/// The tag whose address is the plot pair handle PAIR.
inline char g_pairTag;
/// A plot pair handle.
inline const PILintra::PIPlotPair_t PAIR = reinterpret_cast<PILintra::PIPlotPair_t>(&g_pairTag);

/// A data object whose identifier is above 2^32: it travels whole only by address.
inline const DOVeri::UniqueID_t OBJECT = 0x100000002ull;

/// Orange as the int that the colour arguments travel as.
inline const int32_t ORANGE = int32_t(0xFF7300FFu);

}
