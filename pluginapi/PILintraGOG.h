#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIColor.h"
#include "pluginapi/PILintraPlots.h"

/**
 * GOG overlay files laid over the plotting program's plots: loading,
 * unloading, showing and hiding them, their file names, the overlays of a
 * plot, and an override colour. Every call is a request of code 508; an
 * overlay is named by the handle its loading returned, which travels by value.
 */
namespace PILintra
{

/// Handle of one GOG file loaded into one plot, issued by the plotting program; null names none.
typedef struct PIGOGObject__* PIGOGObject_t;

/// Loads a GOG file into the plot; the overlay's handle, null when unanswered.
PIGOGObject_t loadGOGFile(PlotID_t plotId, const std::string& gogFilename, bool relativeGOG = false);
/// Unloads the overlay from the plot; the host's answer, 1 when unanswered.
int unloadGOGFile(PlotID_t plotId, PIGOGObject_t gogFile);
/// Shows or hides the overlay; the host's answer, 1 when unanswered.
int showGOGFile(PIGOGObject_t gogFile, bool showIt = true);
/// True when the overlay is shown; false when unanswered.
bool isGOGShown(PIGOGObject_t gogFile);
/// The overlay's file name; empty when unanswered.
std::string getGOGFilename(PIGOGObject_t gogFile);
/// Lets the host fill gogList with the plot's overlays; the number of entries gogList then holds.
int retrieveGOGList(PlotID_t plotId, std::vector<PIGOGObject_t>* gogList);
/// The overlay's override colour; 0 when unanswered.
PIColor_t getGOGOverrideColor(PIGOGObject_t gogFile);
/// Sets the overlay's override colour; the host's answer, 1 when unanswered.
int setGOGOverrideColor(PIGOGObject_t gogFile, PIColor_t col);

}
