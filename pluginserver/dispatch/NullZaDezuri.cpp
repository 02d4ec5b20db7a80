#include "pluginserver/dispatch/NullZaDezuri.h"

namespace PIServer
{

#include "pluginserver/dispatch/operations/ZaDezuriApi.nullDefinitions.inc"

}
