#pragma once

#include <string>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Switching the host's replay on or off (code 447). The host keys the
 * switches by source: disabling records the source with its reason, and
 * enabling with the same source withdraws that entry. Unanswered, it returns 1.
 */
namespace PIORVANE
{

/// Switches replay on or off for the source, giving the reason.
int enableReplay(bool enable, const std::string& source, const std::string& reason);

}
