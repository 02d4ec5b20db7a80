#pragma once

#include <map>
#include <string>
#include <vector>
#include "plugins/filereader/wam/WAMPrefs.h"

class ScenarioUD;
namespace WAMLib
{
class WAMLibrary;
}

/// Model names by unit type or track source, exact keys.
using WAMModelMap = std::map<std::string, std::string>;

/**
 * Fills the scenario from a parsed WAM library: one platform per track that keeps a point, one
 * state per point that passes the screening (implausible positions, repeated times and
 * positions, speeds above the limit), and the actions' labelled values as the scenario's own
 * generic data. Tracks take the ids after the scenario's highest, in library order, a track
 * without a platform too. The scenario's reference origin becomes the first accepted point at
 * altitude 0, unless the scenario already holds platforms.
 * With a message list, a summary line per track that lost points (or per track, when the
 * settings ask for every track). 0 when any point became a state, 1 when none did.
 */
int convertWAMFile(ScenarioUD* scenario, const WAMLib::WAMLibrary& library, const WAMModelMap& modelMap,
  std::vector<std::string>* messages, const WAMPrefs& prefs);
