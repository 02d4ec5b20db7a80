#pragma once

#include "pluginserver/dispatch/PiGuiApi.h"

namespace PIServer
{

/**
 * The widgets while none are installed: makes no widget (null handles), does
 * nothing and answers 0, false or an empty string; tabWidgetCurrent answers -1
 * (no current tab). Nothing is written through output arguments.
 */
class NullPiGui : public PiGuiApi
{
public:
#include "pluginserver/dispatch/operations/PiGuiApi.nullDeclarations.inc"
};

}
