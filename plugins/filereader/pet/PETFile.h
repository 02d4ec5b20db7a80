#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "plugins/filereader/pet/PETColumn.h"
#include "plugins/filereader/pet/PETPlatform.h"

class ScenarioUD;

/**
 * Reads a PET track file, comma-separated time-tagged positions of named objects, into a
 * scenario: one platform per object name (letter case ignored) with one state per data line in
 * the WGSLLA geometry, and on request the columns it does not interpret as a data table "Extra"
 * of text columns per platform. Lines starting with "#" are comments. The first other line that
 * holds a field must begin with "STD PET CSV"; the next names the columns, among them the
 * required Lat, Long, Altitude (yards), DVALTIME (seconds), oName and Geometry, and the optional
 * XVELS15, YVELS15 and ZVELS15 velocity. Messages go to the reader's message stream (standard
 * output unless given) as "Error: " lines. A reader owns its column and platform records; a
 * second file read into the same scenario finds the platforms of the first again by name, and
 * their tables take the columns of its header that they lack.
 */
class PETFile
{
public:
  /// A reader that writes its messages to `messages`, which outlives it.
  explicit PETFile(std::ostream& messages = std::cout);
  virtual ~PETFile();
  PETFile(const PETFile&) = delete;
  PETFile& operator=(const PETFile&) = delete;

  /// Reads the whole file; false when it cannot be opened or its version or column header line is refused.
  /// Into another scenario than the last file's, the records of that file's platforms are dropped first.
  /// State and row times are `timeOffset` plus the line's DVALTIME; without `keepOrigin` the first
  /// accepted position becomes the scenario's reference origin (at altitude 0).
  bool ParsePETFile(const std::string& fileName, ScenarioUD* scenario, double timeOffset, bool keepOrigin,
    bool loadExtraColumns);
  /// True when the first field is "STD PET CSV" in any letter case.
  bool ParseVersionLine(const std::vector<std::string>& fields) const;
  /// Builds the column records and positions; false when a required column is missing.
  bool ParseColumnHeaderLine(const std::vector<std::string>& fields);
  /// Stores one data line; false only for an empty field list.
  bool ParseDataLine(const std::vector<std::string>& fields, ScenarioUD* scenario, double timeOffset,
    bool loadExtraColumns);
  /// The platform of the line's object name, made on first sight under the id after the scenario's
  /// highest (with its table when asked).
  PETPlatform* getPlatform(const std::vector<std::string>& fields, ScenarioUD* scenario, bool createTable);
  /// Adds the line's state to the platform when its geometry is WGSLLA; always true.
  bool updatePlatformLocation(const std::vector<std::string>& fields, PETPlatform* platform, ScenarioUD* scenario,
    double timeOffset);
  /// Adds the line's extra fields as a row of the platform's table; always true.
  bool updatePlatformTable(const std::vector<std::string>& fields, PETPlatform* platform, ScenarioUD* scenario,
    double timeOffset);
  /// Deletes every column record.
  void clearColumns();

  std::vector<std::unique_ptr<PETColumn>> columnRecords;
  std::vector<std::unique_ptr<PETPlatform>> platformRecords;
  bool setOriginFromFirstPoint = true;
  bool hasVelocity = false;
  bool warnUnsupportedGeometry = true;
  int64_t latColumn = -1;
  int64_t lonColumn = -1;
  int64_t altColumn = -1;
  int64_t timeColumn = -1;
  int64_t nameColumn = -1;
  int64_t xVelColumn = -1;
  int64_t yVelColumn = -1;
  int64_t zVelColumn = -1;
  int64_t geometryColumn = -1;
  std::string sourcePath;

private:
  /// True when the line has every field the reader takes from it; otherwise reports the line.
  bool hasUsedFields_(const std::vector<std::string>& fields) const;

  /// Gives the platform's "Extra" table the header's extra columns: makes the table when it has none,
  /// adds the columns it lacks to one made for an earlier file's header. Nothing for a refused platform.
  void addExtraColumns_(PETPlatform* record, ScenarioUD* scenario) const;
  /// Writes one message line and flushes it.
  void print_(const std::string& text) const;

  /// The line of the file being read, counting every line.
  uint64_t lineNumber_ = 0;
  /// The scenario that holds the platforms of `platformRecords`.
  const ScenarioUD* recordsScenario_ = nullptr;
  /// The records of earlier files' platforms not yet found again in this file.
  std::set<const PETPlatform*> earlierRecords_;
  std::ostream& messages_;
};
