/*
 * Wraps overlay operations as single requests to the plotting program. Loading or listing yields
 * handles that the caller passes to the other calls; nothing here stores or checks them.
 */
#include "pluginapi/PILintraGOG.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;
using PIORVANE::fromInt;
using PIORVANE::toInt;

namespace PILintra
{

namespace
{

enum GogSelector : int32_t
{
  LOAD_GOG_FILE = 0,
  UNLOAD_GOG_FILE = 1,
  SHOW_GOG_FILE = 2,
  IS_GOG_SHOWN = 3,
  GET_GOG_FILENAME = 4,
  RETRIEVE_GOG_LIST = 5,
  GET_GOG_OVERRIDE_COLOR = 6,
  SET_GOG_OVERRIDE_COLOR = 7
};

/// A request of code 508.
CatchAllRequest gog()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_GOG);
}

}

PIGOGObject_t loadGOGFile(PlotID_t plotId, const std::string& gogFilename, bool relativeGOG)
{
  // The null pointer entry is the slot for the new handle. The flag crosses as the integer 1 or 0.
  return static_cast<PIGOGObject_t>(
    gog().ints({LOAD_GOG_FILE, plotId, relativeGOG}).strings({gogFilename}).pointers({nullptr}).send().pointers[0]);
}

int unloadGOGFile(PlotID_t plotId, PIGOGObject_t gogFile)
{
  // plotId fills entry 1, which puts the reply slot at entry 2.
  return gog().ints({UNLOAD_GOG_FILE, plotId, 1}).pointers({gogFile}).send().ints[2];
}

int showGOGFile(PIGOGObject_t gogFile, bool showIt)
{
  return gog().ints({SHOW_GOG_FILE, showIt, 1}).pointers({gogFile}).send().ints[2];
}

bool isGOGShown(PIGOGObject_t gogFile)
{
  return gog().ints({IS_GOG_SHOWN, 0}).pointers({gogFile}).send().ints[1] != 0;
}

std::string getGOGFilename(PIGOGObject_t gogFile)
{
  return gog().ints({GET_GOG_FILENAME}).strings({""}).pointers({gogFile}).send().strings[0];
}

int retrieveGOGList(PlotID_t plotId, std::vector<PIGOGObject_t>* gogList)
{
  gog().ints({RETRIEVE_GOG_LIST, plotId}).pointers({gogList}).send();
  // The count comes from the vector itself, so gogList must not be null. Entries the host leaves
  // in place count too: two old ones and no answer give 2.
  return int(gogList->size());
}

PIColor_t getGOGOverrideColor(PIGOGObject_t gogFile)
{
  return fromInt(gog().ints({GET_GOG_OVERRIDE_COLOR, 0}).pointers({gogFile}).send().ints[1]);
}

int setGOGOverrideColor(PIGOGObject_t gogFile, PIColor_t col)
{
  return gog().ints({SET_GOG_OVERRIDE_COLOR, toInt(col), 1}).pointers({gogFile}).send().ints[2];
}

}
