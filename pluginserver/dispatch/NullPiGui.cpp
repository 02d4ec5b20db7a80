#include "pluginserver/dispatch/NullPiGui.h"

namespace PIServer
{

#include "pluginserver/dispatch/operations/PiGuiApi.nullDefinitions.inc"

}
