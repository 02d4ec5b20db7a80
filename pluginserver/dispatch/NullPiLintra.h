#pragma once

#include "pluginserver/dispatch/PiLintraApi.h"

namespace PIServer
{

/**
 * The plotting program's calls in this host, which has no plotting program:
 * nothing happens; ids and counts of plots, columns and arrays answer -1,
 * most status calls 1, getColumnWidth 100.0 and getDataFromColumn
 * -999999999.0 with its output unchanged.
 */
class NullPiLintra : public PiLintraApi
{
public:
#include "pluginserver/dispatch/operations/PiLintraApi.nullDeclarations.inc"
};

}
