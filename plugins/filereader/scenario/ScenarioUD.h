#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/datatables/DataTableManager.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"

namespace kelCore
{
class DatumConvert;
}
class BeamHeaderUD;
class BeamUD;
class CustomRenderingHeaderUD;
class CustomRenderingUD;
class FUFileFinder;
class GateHeaderUD;
class GateUD;
class GenericDataUD;
class LOBGroupHeaderUD;
class LOBGroupUD;
class ObjectUD;
class PlatformHeaderUD;
class PlatformUD;

/**
 * The in-memory model of one scenario on the older import road: the scenario header
 * (description, classification, version, reference year and origin, coordinate system, wind,
 * datums), the settings for reading and writing states, and every entity in maps by ascending
 * unique id, which own what they hold. Filled by the legacy ASI loader or by a legacy-format
 * reader through the setters and the entities' AddToScenario, then read back by the import.
 * The container takes no locks: one thread at a time changes it.
 */
class ScenarioUD
{
public:
  /// Receives the loader's progress on the reading thread.
  class PercentCallback
  {
  public:
    virtual ~PercentCallback() = default;
    /// The percentage of the file read so far (0 to 100); a non-zero answer cancels the load.
    virtual int updateProgress(int percent) = 0;
  };

  /// An empty scenario: the current year as reference year and the origin (0, 0, 0).
  ScenarioUD();
  /// The header fields and copies of the other's platforms (see operator=).
  ScenarioUD(const ScenarioUD& other);
  /// Takes the other's header fields and data format, and copies of its platforms with their headers.
  ScenarioUD& operator=(const ScenarioUD& other);
  virtual ~ScenarioUD();

  ErrorCodesUD setDesc(const std::string& text);
  /// 83 for an empty path; the scenario directory becomes its directory part, or the working directory.
  ErrorCodesUD setFilename(const std::string& path);
  /// 81, with a message, below 2; above 24 a warning, and the number is kept.
  ErrorCodesUD setVersion(double version);
  /// 80, with a message, outside 1 to 6.
  ErrorCodesUD setTimeFormat(kelCore::TimeFormat format);
  /// The start of the save window, kept within the scenario's span (79 beyond its end).
  ErrorCodesUD setSaveBgn(double time);
  /// The end of the save window, kept within the scenario's span (79 before its start).
  ErrorCodesUD setSaveEnd(double time);
  /// A year of 1900 or less is replaced, with a warning, by the current year.
  void setReferenceYear(int year);
  /// Sets the reference origin of both converters, unless (without force) it already is that origin.
  void setLatLonAlt(double latitude, double longitude, double altitude, bool forced);
  /// Both converters become copies of one that has a reference origin.
  void setLatLonAlt(const kelCore::CoordinateConverter* converter);
  void setTangentPlaneOffsets(double x, double y, double rotation);
  void setCoordSystem(UTILS::ECoordSystemType system);
  /// The system a word names (LLA for an empty text, NED for an unknown word).
  void setCoordSystem(const std::string& text);
  void setClassification(const std::string& text);
  void setClassification(const std::string& text, uint32_t color);
  /// Text and colour of a legacy classification code (2 to 10; anything else is unclassified).
  void setClassification(int code);
  void setVerticalDatum(kelCore::VerticalDatum datum, double value);
  void setMagneticVariance(kelCore::MagneticVariance variance, double value);

  /// The platform registered under the id, or null.
  PlatformUD* findPlatform(uint64_t id) const;
  /// The first platform (ascending id) whose call sign is the name exactly; null for an empty name.
  PlatformUD* findPlatform(const std::string& name) const;
  BeamUD* findBeam(uint64_t id) const;
  /// The first beam (ascending id) whose description is the name exactly.
  BeamUD* findBeam(const std::string& name) const;
  LOBGroupUD* findLOBGroup(uint64_t id) const;
  /// The first line-of-bearing group (ascending id) whose description is the name exactly.
  LOBGroupUD* findLOBGroup(const std::string& name) const;
  GateUD* findGate(uint64_t id) const;
  /// The first gate (ascending id) whose description is the name exactly.
  GateUD* findGate(const std::string& name) const;
  CustomRenderingUD* findCustomRendering(uint64_t id) const;
  /// The first custom rendering with the id in the platforms' lists (ascending platform id).
  CustomRenderingUD* findPlatformHostedCustomRendering(uint64_t id) const;
  /// The entity registered under the id (platform, beam, line-of-bearing group, gate, custom
  /// rendering, hosted custom rendering, in that order), or null.
  ObjectUD* findObject(uint64_t id) const;
  /// The first entity whose description is the name exactly, or null.
  ObjectUD* findObject(const std::string& name) const;

  /// Links the entities after a load and computes the time span; 0 or the first problem's code.
  ErrorCodesUD makeRefLinks();
  /// Recomputes the start and end times from the entities and sets the save window to them.
  ErrorCodesUD setStartEndTimes();
  /// True, and remembered, when start and end time, origin and coordinate system are set;
  /// otherwise false with a message naming the first problem.
  bool isValid();
  /// Brings every platform to the time.
  void update(double time, bool skipChildren) const;
  /// Culls every platform's track; true when any state went.
  bool cull(float toleranceDegrees);
  /// Deletes a registered platform with its header, beams and data tables, after clearing every
  /// beam target aimed at it; nothing more for an unregistered one.
  void deletePlatform(PlatformUD* platform);
  /// Deletes a registered beam with its header, gates and data tables, optionally taking it out
  /// of its host's list.
  void deleteBeam(BeamUD* beam, bool removeFromHost);
  /// Deletes a registered gate with its header and data tables, optionally taking it out of its
  /// beam's list.
  void deleteGate(GateUD* gate, bool removeFromBeam);
  /// Deletes a registered custom rendering with its header and data tables, optionally taking it
  /// out of its host's list.
  void deleteCustomRendering(CustomRenderingUD* rendering, bool removeFromHost);
  /// Deletes a registered line-of-bearing group with whatever header is registered under its id,
  /// optionally taking it out of its host's list.
  void deleteLOBGroup(LOBGroupUD* group, bool removeFromHost);

  /// The generic data of the entity (0: the scenario's own), created and registered when missing; a
  /// registered entity is linked to it. Never null.
  GenericDataUD* createGenericData(uint64_t entityId);
  /// The generic data of the entity (0: the scenario's own), or null.
  GenericDataUD* getGenericData(uint64_t entityId) const;
  /// Adds a generic-data state for the entity: 39 for a duplicate, 41 for an empty tag or a
  /// negative time.
  ErrorCodesUD addGenericData(uint64_t entityId, const std::string& tag, const std::string& value, double time,
    double expiry);
  /// Deletes registered generic data, optionally clearing its entity's link.
  void deleteGenericData(GenericDataUD* data, bool clearOwnerLink);
  /// Registers an entity's generic data under its id; nothing when it has none, so data that
  /// waits for its entity stays.
  void registerGenericData(uint64_t id, GenericDataUD* data);

  /// Adds a table with the columns to the entity (0: the scenario) and links the entity to its
  /// table list; false for an unknown entity, unequal name and type counts or a refused table
  /// (with a message). A refused column is reported and skipped.
  bool AddDataTable(uint64_t ownerId, const std::string& tableName, const std::vector<std::string>& columnNames,
    const std::vector<UTILS::VariableType_t>& columnTypes, DataTable** table);
  /// Deletes the table; false, with a message, when the store refuses.
  bool RemoveDataTable(int64_t tableId);

  /// The altitude converted between vertical datums (the start time stands in for a negative time).
  double convertVerticalDatum(double p1, double p2, double p3, double time, int referenceYear,
    UTILS::ECoordSystemType system, kelCore::VerticalDatum from, kelCore::VerticalDatum to, double value);
  /// The angle converted between north references; unchanged for earth-centred systems.
  double convertMagneticDatum(double p1, double p2, double p3, double time, int referenceYear, double angle,
    UTILS::ECoordSystemType system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
    double value) const;

  double startTime = -987654321.0;
  double endTime = -987654321.0;
  double windAngle = 0.0;
  double windSpeed = 0.0;
  /// 00:00:00 on 1 January of the reference year; its year field is the year minus 1900.
  std::tm referenceDate{};
  double version = 24.0;
  UTILS::ECoordSystemType coordSystem = UTILS::CS_LLA;
  uint32_t classificationColor = 0x8000ff00;
  std::string classification = "UNCLASSIFIED";
  std::string desc = "New Scenario";
  std::string filename;
  /// The scenario directory.
  std::string filePath;
  bool valid = false;
  /// The largest unique id registered so far.
  uint64_t highestId = 0;
  std::map<uint64_t, PlatformHeaderUD*> platformHeaders;
  std::map<uint64_t, PlatformUD*> platforms;
  std::map<uint64_t, BeamHeaderUD*> beamHeaders;
  std::map<uint64_t, BeamUD*> beams;
  std::map<uint64_t, CustomRenderingHeaderUD*> customRenderingHeaders;
  std::map<uint64_t, CustomRenderingUD*> customRenderings;
  std::map<uint64_t, LOBGroupHeaderUD*> lobGroupHeaders;
  std::map<uint64_t, LOBGroupUD*> lobGroups;
  std::map<uint64_t, GateHeaderUD*> gateHeaders;
  std::map<uint64_t, GateUD*> gates;
  /// Generic data by the id of its entity; id 0 is the scenario's own.
  std::map<uint64_t, GenericDataUD*> genericDataMap;
  /// The scenario's own generic data, also held in genericDataMap under 0.
  GenericDataUD* scenarioGenericData = nullptr;
  kelCore::CoordinateConverter refOrigin;
  DataFormatUD dataFormat;
  std::unique_ptr<kelCore::DatumConvert> datumConvert;
  /// The file look-up handed in by the loader (not owned); may be null.
  FUFileFinder* fileFinder = nullptr;
  DataTableManager dataTableManager;
  /// The table list of the scenario itself (owned by the data-table manager).
  DataTableList* scenarioTables = nullptr;

private:
  void registerTableNames_();
  void clearEntities_();
};

/// The description of the entity with the id for the data tables ("scenario" for 0); false when unknown.
bool udIdToName(void* owner, uint64_t id, std::string& name);
/// The id of the entity with the description; false for "scenario" and unknown names.
bool udNameToId(void* owner, const std::string& name, uint64_t& id);
