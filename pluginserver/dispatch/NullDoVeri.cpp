#include "pluginserver/dispatch/NullDoVeri.h"

namespace PIServer
{

#include "pluginserver/dispatch/operations/DoVeriApi.nullDefinitions.inc"

}
