#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/csv/CSVUniqueId.h"

class CSVFile;
class GenericDataUD;
class PlatformUD;
class ScenarioUD;

/// The affinity code of a range legend line.
enum E_IFF : int32_t
{
  IFF_FRIENDLY = 1,
  IFF_HOSTILE = 2,
  IFF_NEUTRAL = 3,
  IFF_UNKNOWN = 4
};

/// The icon file name of a legend's vehicle type name; the platform type code goes to `platformType`.
std::string GetVehicleType(const std::string& vehicleType, int* platformType);
/// The "Affinity" category value of an affinity code ("Unknown" for any code outside 1 to 4).
std::string GetAffinityString(E_IFF affinity);
/// "IFF" for the source text "RER", every other text unchanged.
std::string convertCSVName2OrvaneName(const std::string& source);

/**
 * The legend and position parser of a range CSV file. Every legend line (LEG) becomes a platform
 * of the scenario with its icon, call sign, category data and original id, filed under its track
 * identifier; every position line (POS) becomes a state of the platform of its track, in radians,
 * metres and metres per second. A SCORE position without a legend gets a default legend. The
 * scenario owns the platforms; the parser only refers to them.
 *
 * Lines are read leniently (numbers without a valid prefix read as 0), but a position line whose latitude or
 * longitude (X or Y, where positions are read in the tangent plane) is empty or blank is told on the standard error
 * stream, with the file and the line, and skipped. Times are counted from the
 * file's reference year (CSVFile::recordDates). A line whose date is not in the calendar, or lies
 * before the reference year, throws CSVRecordDates::Refused and changes nothing.
 */
class CSVPos
{
public:
  /// The entity ids of a track: the platform's id, two ids this reader leaves 0, and the id its
  /// generic data were created under (0 until the first SCORE legend line).
  struct Ids
  {
    uint64_t entityId = 0;
    uint64_t reserved1 = 0;
    uint64_t reserved2 = 0;
    uint64_t genericDataId = 0;
  };

  /// One track: its ids and its platform (owned by the scenario).
  struct Legend
  {
    Ids ids;
    PlatformUD* platform = nullptr;
  };

  CSVPos(ScenarioUD* scenario, CSVFile* csvFile);
  CSVPos(const CSVPos&) = delete;
  CSVPos& operator=(const CSVPos&) = delete;
  /// Deletes the legend records, not the platforms.
  ~CSVPos();

  /// Reads a legend line of the data format (1 SCORE, 2 PMRF, 0 unknown). The generic data are not used.
  void AddLEG(std::vector<std::string> tokens, GenericDataUD* genericData, int dataFormat);
  /// Reads a position line of the data format (1 SCORE, 2 PMRF).
  void AddPOS(std::vector<std::string> tokens, int dataFormat);

  /// The legend of the track, or null.
  const Legend* legend(const UniqueID& id) const;
  /// Number of tracks.
  size_t legendCount() const { return legends_.size(); }

private:
  /// The track's legend; when it has none and `create` is 1, a new default legend with the icon
  /// ("UnknownV_U.png" for none), call sign (squawk, TID and source number for none) and type.
  Legend* createFakeLegend_(UniqueID id, int create, const std::string& icon, const std::string& callsign,
    int platformType);
  /// A new platform in the scenario with the header's icon, call sign and the scenario's origin,
  /// its "Platform Type" and "Affinity"; null when the scenario refuses it.
  PlatformUD* createPlatform_(const std::string& icon, const std::string& callsign, int platformType, E_IFF affinity);
  /// Records a category value of the platform at time -1.
  void addCategory_(PlatformUD* platform, const std::string& name, const std::string& value, bool replace);
  /// The platform's original id from its source text and TID.
  void setOriginalId_(PlatformUD* platform, const UniqueID& id);
  /// Writes that a line is too short for its data format and skipped.
  void reportShortLine_(const char* word, size_t count, size_t minimum) const;

  ScenarioUD* scenario_;
  CSVFile* csvFile_;
  std::map<UniqueID, std::unique_ptr<Legend>> legends_;
};
