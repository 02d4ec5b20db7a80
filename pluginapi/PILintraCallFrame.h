#pragma once

#include <cstdint>
#include <string>

/**
 * The calls through which a plug-in reaches the plotting program Lintra-2D
 * when that program hosts it: data objects with their columns and arrays,
 * plots, plot pairs, tabs, plot and pair options, GOG overlays and graphics on
 * plots, track-status events, PML scripts and Python code (codes 502 to 514).
 *
 * Every call is a stub without state, laid out as the calls of the main
 * program's own functions are (PIORVANECallFrame.h), with these rules of its
 * own:
 * - every code carries a selector in ints[0], code 514 with its single
 *   operation included;
 * - data-object ids, data-table ids, and the column and array numbers of codes
 *   502, 503 and 510 travel as the addresses of the stub's own copies, as do
 *   the plot ids of the calls that say so;
 * - handles of the plotting program's objects (overlays, plot pairs,
 *   graphics, track-status events) travel by value as pointer entries; a
 *   null pointer entry can also be a result slot, in which the host stores
 *   the new handle;
 * - the caller's out-parameters and vectors are passed on untouched: after
 *   the call they hold what the host wrote, or their old content.
 *
 * The main program has no plotting program and answers every such request
 * with fixed values, so plug-in code asks runningInLintra or
 * runningInLintra10 before it relies on these calls.
 */
namespace PILintra
{

/// True when the plotting program (first generation, application id 2) hosts the plug-in.
bool runningInLintra();
/// True when the plotting program (10 series, application id 6) hosts the plug-in.
bool runningInLintra10();

/// Registers a file handler with whichever host loaded the plug-in.
void registerFileHandler(const std::string& extTypes, const std::string& desc, uint32_t priority = 0);
/// Registers a network handler with whichever host loaded the plug-in.
void registerNetworkHandler(const std::string& protocolDesc);

}
