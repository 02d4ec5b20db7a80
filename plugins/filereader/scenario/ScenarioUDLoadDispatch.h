#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"

class DataTable;
class Laser;
class Projector;
class ScenarioUD;

/**
 * Picks the handler of one ASI line by its keyword and applies it to the scenario, keeping the
 * header state of one load: the version line must come first, and the reference origin and the
 * coordinate system must both be given before the platform lines that need them. Also holds the
 * tables that name a load's data tables, projectors and lasers by their ids in the file.
 */
class ScenarioUDLoadDispatch
{
public:
  ScenarioUDLoadDispatch(ScenarioUD& scenario, bool deferRcsLoading);

  /// The line's code: the handler's, 75 for a line before the header it needs, 52 for an unknown
  /// keyword.
  ErrorCodesUD apply(const std::vector<std::string>& tokens, uint64_t lineNumber);

  ScenarioUD& scenario;
  const bool deferRcsLoading;
  bool versionSeen = false;
  bool originComplete = false;
  bool coordSystemSeen = false;
  /// The reference-origin values given so far: latitude 1, longitude 2, altitude 4.
  int originComponents = 0;
  std::map<int64_t, DataTable*> dataTables;
  std::map<uint64_t, Projector*> projectors;
  std::map<uint64_t, Laser*> lasers;
};
