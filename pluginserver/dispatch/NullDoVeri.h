#pragma once

#include "pluginserver/dispatch/DoVeriApi.h"

namespace PIServer
{

/**
 * The scenario data while none is installed: does nothing, changes no output
 * argument and answers 0, false or an empty string, except that
 * clockGetTimeFormat answers the seconds format, the time conversions answer
 * -999999999.0, the offset getters an undefined point and findObject 1.
 */
class NullDoVeri : public DoVeriApi
{
public:
#include "pluginserver/dispatch/operations/DoVeriApi.nullDeclarations.inc"
};

}
