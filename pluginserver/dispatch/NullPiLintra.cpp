#include "pluginserver/dispatch/NullPiLintra.h"

namespace PIServer
{

#include "pluginserver/dispatch/operations/PiLintraApi.nullDefinitions.inc"

}
