#pragma once

#include <string>

class DataTable;
class PlatformUD;

/// A platform made by the PET reader for one object name.
class PETPlatform
{
public:
  virtual ~PETPlatform() = default;

  std::string platformName;            ///< the object name as first seen, or the file path
  PlatformUD* platformRecord = nullptr; ///< belongs to the scenario
  DataTable* extraTable = nullptr;     ///< the "Extra" table, null without one; belongs to the scenario
};
