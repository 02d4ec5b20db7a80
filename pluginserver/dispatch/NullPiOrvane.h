#pragma once

#include "pluginserver/dispatch/PiOrvaneApi.h"

namespace PIServer
{

/**
 * The application's calls while none are installed: does nothing and
 * answers 0, false, an empty string or a null handle, except the calls that
 * answer 1 (failure) below, geodeticToScreenXY (GTSXY_INVALID_INPUT, outputs
 * unchanged) and getPreference (1 for a null output, else the output emptied
 * and 0).
 */
class NullPiOrvane : public PiOrvaneApi
{
public:
#include "pluginserver/dispatch/operations/PiOrvaneApi.nullDeclarations.inc"
};

}
