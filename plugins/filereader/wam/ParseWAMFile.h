#pragma once

#include <string>
#include <vector>

class ScenarioUD;

/**
 * Loads a WAM track file into a scenario: reads the model-mapping file when there is one,
 * parses the WAM file, gives the scenario its header (LLA, angles in degrees, the earliest point
 * year as reference year, the mapping file's classification, the path as description) and
 * converts the tracks. A scenario that already holds platforms keeps its reference year,
 * classification and description. `messages` (may be null) receives the per-track summary lines;
 * `maximumSpeed` is in knots, and a negative value lets the mapping file set the limit. 0 on
 * success; 1, with a message on the standard error stream, when the file cannot be read, holds no
 * track, holds a date that is no calendar date, or no point became a state.
 */
int ParseWAMFile(const std::string& path, ScenarioUD* scenario, std::vector<std::string>* messages,
  bool reportAllTracks, double maximumSpeed);
