#include "pluginserver/dispatch/NullPiOrvane.h"

namespace PIServer
{

#include "pluginserver/dispatch/operations/PiOrvaneApi.nullDefinitions.inc"

}
