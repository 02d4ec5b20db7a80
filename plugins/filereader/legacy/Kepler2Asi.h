#pragma once

#include <string>

namespace KEPLER2ASI
{

/// Converts the Kepler propagation file `path` (".kp": one state vector at its epoch, a time span and step, a stop
/// rule) into an ASI scenario file: one platform "Rocket" with one earth-fixed data point per propagated step, at
/// the step time plus `timeOffset` (s). Returns the name of the file written, or "" after reporting why nothing
/// could be converted (at error severity, naming the line of the Kepler file where the trouble lies) or why the
/// scenario could not be written. Keeps nothing between calls.
std::string convert(const std::string& path, double timeOffset);

}
