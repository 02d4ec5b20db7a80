#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "utils/datatables/DataTableManager.h"
#include "plugins/filereader/scenario/AntennaPatternUD.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/ExternalFileType.h"
#include "plugins/filereader/scenario/ProjectorManager.h"
#include "plugins/filereader/scenario/RadarCrossSectionManagerUD.h"
#include "utils/category/CategoryData.h"
#include "utils/category/CategoryManager.h"
#include "utils/files/FilePathConversion.h"
#include "utils/records/VariableType.h"

namespace UTILS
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
class ObjectUD;
class GenericDataUD;
class Laser;
class LaserStoreUD;
class LaserUD;
class LOBGroupHeaderUD;
class LOBGroupUD;
class Projector;
class PlatformHeaderUD;
class PlatformUD;

/**
 * The in-memory model of one scenario on the older import road: the scenario header
 * (description, classification, version, reference year and origin, coordinate system, wind,
 * datums), the settings for reading and writing states, and every entity in maps by ascending
 * unique id, which own what they hold. Filled by the legacy ASI loader or by a legacy-format
 * reader through the setters and the add functions, which take the entities over, then read back
 * by the import. The container takes no locks: one thread at a time changes it.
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

  /// Hands the loader's progress to a plain function with its user data; it never cancels a load.
  class PercentCallbackAdapter : public PercentCallback
  {
  public:
    using Function = int (*)(int percent, void* userData);
    PercentCallbackAdapter(Function function, void* userData) : function_(function), userData_(userData) {}
    /// Calls the function (when there is one) and answers 0, whatever the function answers.
    int updateProgress(int percent) override;

  private:
    Function function_;
    void* userData_;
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
  /// The laser with the id, or null.
  LaserUD* findLaser(uint64_t id) const;
  /// The first laser filed under the name, or null.
  LaserUD* findLaser(const std::string& name) const;
  /// Makes and registers a laser (never with the id of another entity or laser); false, with the
  /// store's message, when it cannot.
  bool AddLaser(const std::string& name, const uint64_t& id, Laser** laser);
  /// Gives the platform a new laser "New_Laser_<id>" with the next free id.
  void addLaser(PlatformUD* platform);
  /// Deletes the laser with its generic data and data tables and takes it out of its host's list.
  void deleteLaser(LaserUD* laser);
  /// The scenario's lasers, kept by id.
  const LaserStoreUD& laserStore() const { return *laserStore_; }
  LOBGroupUD* findLOBGroup(uint64_t id) const;
  /// The first line-of-bearing group (ascending id) whose description is the name exactly.
  LOBGroupUD* findLOBGroup(const std::string& name) const;
  GateUD* findGate(uint64_t id) const;
  /// The first gate (ascending id) whose description is the name exactly.
  GateUD* findGate(const std::string& name) const;
  CustomRenderingUD* findCustomRendering(uint64_t id) const;
  /// The first custom rendering with the id in the platforms' lists (ascending platform id).
  CustomRenderingUD* findPlatformHostedCustomRendering(uint64_t id) const;
  /// The antenna pattern registered under the id, or null.
  AntennaPatternUD* findAntennaPattern(uint64_t id) const;
  /// The entity registered under the id (platform, beam, line-of-bearing group, gate, laser, custom
  /// rendering, hosted custom rendering, in that order), or null.
  ObjectUD* findObject(uint64_t id) const;
  /// The first entity whose description is the name exactly, or null.
  ObjectUD* findObject(const std::string& name) const;

  /// Registers the platform with the header, generic data, beams and groups it holds: 10 when the
  /// scenario already holds its id, and the platform is destroyed.
  ErrorCodesUD addPlatform(std::unique_ptr<PlatformUD> platform);
  /// Registers the beam with the header, generic data and gates it holds: 26 when the scenario
  /// already holds its id, and the beam leaves its host's list and is destroyed.
  ErrorCodesUD addBeam(std::unique_ptr<BeamUD> beam);
  /// Registers the gate with the header and generic data it holds: 38 when the scenario already
  /// holds its id, and the gate leaves its beam's list and is destroyed.
  ErrorCodesUD addGate(std::unique_ptr<GateUD> gate);
  /// Registers the group with the header and generic data it holds: 72 when the scenario already
  /// holds its id, and the group leaves its host's list and is destroyed.
  ErrorCodesUD addLOBGroup(std::unique_ptr<LOBGroupUD> group);
  /// Registers the rendering with the header and generic data it holds: 73 when the scenario
  /// already holds its id, and the rendering leaves its host's list and is destroyed.
  ErrorCodesUD addCustomRendering(std::unique_ptr<CustomRenderingUD> rendering);

  /// Links the entities after a load and computes the time span; 0 or the first problem's code.
  ErrorCodesUD makeRefLinks();
  /// Recomputes the start and end times from the entities and sets the save window to them.
  ErrorCodesUD setStartEndTimes();
  /// Whether the span the last setStartEndTimes computed came from timed data; false for a scenario of static
  /// platforms alone (waypoints), whose span is then 0 to 0 and whose reference year dates nothing.
  bool holdsTimedData() const { return holdsTimedData_; }
  /// True, and remembered, when start and end time, origin and coordinate system are set;
  /// otherwise false with a message naming the first problem.
  bool isValid();
  /// Writes the scenario as ASI text, version 24, into the path: 76 for an empty path or an
  /// invalid scenario (nothing written); 77, with a message, when the file cannot be written, and
  /// an existing file then keeps what it held. On success the path becomes the scenario's file.
  ErrorCodesUD save(const std::string& path, UTILS::ECoordSystemType system, bool useScenarioFrame,
    bool skipScenarioData);
  /// Writes the scenario as ASI text, version 24, positions in the system; every platform in the
  /// scenario's frame when asked. The skip flag leaves out generic data, data tables and
  /// projectors. The version becomes 24 and the frame flag stays set; always 0.
  ErrorCodesUD save(std::ostream& stream, UTILS::ECoordSystemType system, bool useScenarioFrame,
    bool skipScenarioData);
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
  std::map<uint64_t, std::unique_ptr<PlatformHeaderUD>> platformHeaders;
  std::map<uint64_t, std::unique_ptr<PlatformUD>> platforms;
  std::map<uint64_t, std::unique_ptr<BeamHeaderUD>> beamHeaders;
  std::map<uint64_t, std::unique_ptr<BeamUD>> beams;
  std::map<uint64_t, std::unique_ptr<CustomRenderingHeaderUD>> customRenderingHeaders;
  std::map<uint64_t, std::unique_ptr<CustomRenderingUD>> customRenderings;
  std::map<uint64_t, std::unique_ptr<LOBGroupHeaderUD>> lobGroupHeaders;
  std::map<uint64_t, std::unique_ptr<LOBGroupUD>> lobGroups;
  std::map<uint64_t, std::unique_ptr<GateHeaderUD>> gateHeaders;
  std::map<uint64_t, std::unique_ptr<GateUD>> gates;
  /// Antenna patterns by id; not copied with the scenario.
  std::map<uint64_t, std::unique_ptr<AntennaPatternUD>> antennaPatterns;
  kelCore::CoordinateConverter refOrigin;
  DataFormatUD dataFormat;
  /// Converts the file's altitudes and bearings: the world magnetic model, and the geoid libraries for
  /// mean sea level (a missing library is reported once and its altitudes pass unchanged).
  std::unique_ptr<UTILS::DatumConvert> datumConvert;
  /// The file look-up handed in by the loader (not owned); may be null.
  FUFileFinder* fileFinder = nullptr;
  DataTableManager dataTableManager;

  // The legacy ASI loader and its keyword handlers: each handler takes one line's tokens (keyword
  // first, quotes removed) and its line number and returns the line's code.

  /// Reads an ASI file into the scenario: 78 for an empty path or a file that cannot be opened,
  /// otherwise as the stream form. The file finder (may be null, not owned) stays in the scenario;
  /// a deferred radar cross section is recorded without being read now.
  ErrorCodesUD load(const std::string& path, FUFileFinder* finder, bool deferRcsLoading, PercentCallback* progress);
  /// Reads from the stream's position to its end (the caller's stream closes the file): 0 when every line
  /// succeeded, else the first line's code; a fatal code or a cancel (95) stops the load.
  ErrorCodesUD load(std::istream& stream, FUFileFinder* finder, bool deferRcsLoading, PercentCallback* progress);

  ErrorCodesUD asiVersion_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiRefLLA_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiRefLat_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiRefLon_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiRefAlt_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiCoordSystem_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiWindAngle_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiWindSpeed_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiScenarioInfo_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiReferenceYear_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiClassification_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiDegreeAngles_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiReferenceTimeECI_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiTangentPlaneOffset_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiVerticalDatum_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiMagneticVariance_(const std::vector<std::string>& tokens, uint64_t lineNumber);

  ErrorCodesUD asiPlatformID_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiPlatformType_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiPlatformFHN_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  /// Registers the file for the platform id; with `deferLoading` only its name, read later.
  ErrorCodesUD asiPlatformRCS_(const std::vector<std::string>& tokens, uint64_t lineNumber, bool deferLoading);
  ErrorCodesUD asiPlatformOther_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiBeamID_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiBeamOther_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiGateID_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiGateOther_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiLOB_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiCustomRendering_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiCustomRenderingOther_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiCategoryData_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiOriginalID_(const std::vector<std::string>& tokens, uint64_t lineNumber);

private:
  /// See holdsTimedData.
  bool holdsTimedData_ = false;
  /// The line of a keyword that names a file last, with the file name resolved, when it has the
  /// count of tokens; otherwise (after the count message) the line as it is.
  std::vector<std::string> resolvedFileLine_(const std::vector<std::string>& tokens, size_t count,
    uint64_t lineNumber) const;

public:
  /// The data-table lines; `tables` names the load's tables by their id in the file.
  ErrorCodesUD asiDataTable_(const std::vector<std::string>& tokens, uint64_t lineNumber,
    std::map<int64_t, DataTable*>& tables);
  /// The projector lines; `projectors` names the load's projectors by their id in the file.
  ErrorCodesUD asiProjector_(const std::vector<std::string>& tokens, uint64_t lineNumber,
    std::map<uint64_t, Projector*>& projectors);
  /// The laser lines; `lasers` names the load's lasers by their id in the file.
  ErrorCodesUD asiLaser_(const std::vector<std::string>& tokens, uint64_t lineNumber,
    std::map<uint64_t, Laser*>& lasers);
  /// Generic data lines of version 7 files and later.
  ErrorCodesUD asiGenericData_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  /// Generic data and event lines of files before version 7, with their reference ids.
  ErrorCodesUD asiGenericDataLegacy_(const std::vector<std::string>& tokens, uint64_t lineNumber);

  /// The entity ids that older files' generic data reference ids stand for.
  std::map<uint64_t, uint64_t> legacyGenericDataIds;

  // End of the legacy ASI loader.

  // Container services: the files a scenario names, and the data tables of its entities.

  /// The scenario's sound file, its name absolute.
  struct SoundFile
  {
    std::string fileName;
    double startTime = 0.0;
    double endTime = 0.0;
  };

  /// The vertical datum of a keyword (WGS84, EGM, EGM96, MSL, USER in any case) or, for a
  /// number, the user datum with that offset in metres; 49 for an empty or unknown text.
  ErrorCodesUD setVerticalDatum(const std::string& text);
  /// The magnetic variance of a keyword (TRUE, WMM, USER in any case) or, for a number, the user
  /// variance of that many degrees; 50 for an empty or unknown text, which changes nothing.
  ErrorCodesUD setMagneticVariance(const std::string& text);

  /// A new sound file record with the name made absolute against the scenario directory;
  /// 1, changing nothing, when the scenario has one already.
  ErrorCodesUD setSoundFile(const std::string& fileName, double startTime, double endTime);
  /// Stores the name, formatted and made absolute against the scenario directory: -1 for an empty
  /// name; 0 when stored (or, for a kind of one name, set); 1 when a list already holds it, it
  /// became empty, or the kind is unknown.
  int addExternalFile(const std::string& fileName, EExternalFileType kind);
  /// Each name in order; the sum of the results (-1 for a null list).
  int addExternalFile(const std::vector<std::string>* fileNames, EExternalFileType kind);
  /// The list of a list kind; for a kind of one name a list of that name (empty without one),
  /// replaced by the next such call; null for an unknown kind.
  const std::vector<std::string>* getExternalFile(EExternalFileType kind) const;
  /// Empties the kind's list or name; the sound file stays.
  void clearExternalFiles(EExternalFileType kind);
  /// Rewrites every file name of the scenario into the path form (relative ones to `directory`).
  void modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory);

  /// Keyword lines that name external files (keyword first, quotes removed).
  ErrorCodesUD asiDEDMap_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiGOGFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiWVSMap_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiImageFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiMediaFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiViewFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiITConfigFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiRuleFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);
  ErrorCodesUD asiSoundFile_(const std::vector<std::string>& tokens, uint64_t lineNumber);

  /// Creates a table of the entity (0: the scenario) with the columns in order; false, without a
  /// message, for an unknown owner or column lists of different lengths, and with one when the
  /// table cannot be made. A refused column is reported and skipped.
  bool AddDataTable(const uint64_t& ownerId, const std::string& tableName, const std::vector<std::string>& columnNames,
    const std::vector<UTILS::VariableType_t>& columnTypes, DataTable** table);
  /// Deletes the table; false, with a message, when the manager refuses.
  bool RemoveDataTable(int64_t tableId);

  /// The generic data of the entity (0: the scenario), created when it has none; never null. Data
  /// for an id no entity has yet waits in the map until makeRefLinks links it.
  GenericDataUD* createGenericData(uint64_t entityId);
  /// The generic data of the entity (0: the scenario), or null.
  GenericDataUD* getGenericData(uint64_t entityId) const;
  /// Adds a value to the entity's generic data (created on first use): 0; 39 for a duplicate;
  /// 41 for another refusal (empty tag, negative time). A negative expiry holds until replaced.
  ErrorCodesUD addGenericData(uint64_t entityId, const std::string& tag, const std::string& value, double time,
    double expiry);
  /// Creates a projector (and the projector manager when there is none).
  bool AddProjector(const std::string& name, Projector** projector);
  /// Deletes a projector; false, with a message on the standard error stream, without a manager.
  bool RemoveProjector(const uint64_t& projectorId);
  /// The projectors, or null before the first.
  ProjectorManager* GetProjectorManager() const { return projectorManager.get(); }

  /// The radar-cross-section table of the platform, or null.
  RadarCrossSectionUD* findRadarCrossSection(uint64_t platformId) const;
  /// Gives the platform the table of the file (recorded by name only when deferred): 1 for a null
  /// platform or a file that gives no table (the platform then has none), else 0; an empty name
  /// clears the platform's table.
  int setRadarCrossSection(const std::string& fileName, PlatformUD* platform, bool deferred);

  /// The id of the category name, registered when new.
  bool addAndGetCategoryName(const std::string& name, int* nameId);
  /// The ids of the category name and value, registered when new.
  bool addAndGetCategoryNameAndValue(const std::string& name, const std::string& value, int* nameId, int* valueId);
  /// Registers name and value and gives the entity that value at the time (-1: before every
  /// state); an existing value at that time stays unless `replace`. False for a null entity.
  bool addCategoryData(ObjectUD* entity, double time, const std::string& name, const std::string& value,
    bool replace);
  /// Adds category data of another registry to the entity, registering its names and values here.
  void copyCategoryData(ObjectUD* entity, const CategoryDataMap* source, const CategoryManager* sourceManager);
  /// Removes a registered category from the registry and from the data of every entity; the ids
  /// above it move down one there as in the registry.
  void removeCategory(const std::string& name);
  /// Removes a registered value of a category likewise.
  void removeCategoryValue(const std::string& name, const std::string& value);
  /// Renames a registered category; false for an unknown name or a name in use.
  bool renameCategory(const std::string& name, const std::string& newName);
  /// Renames a registered value of a category; false when unknown or in use.
  bool renameCategoryValue(const std::string& name, const std::string& value, const std::string& newValue);

  /// Deletes generic data held by the scenario under its entity id, first clearing the entity's
  /// link to it when asked; nothing for null or data the scenario does not hold.
  void deleteGenericData(GenericDataUD* data, bool clearOwnerLink);
  /// Takes the generic data an entity held under its id; nothing for null, so data that waits
  /// for its entity stays.
  void registerGenericData(uint64_t id, std::unique_ptr<GenericDataUD> data);

  std::vector<std::string> dedMapFiles;
  std::vector<std::string> gogFiles;
  std::vector<std::string> wvsMapFiles;
  std::vector<std::string> imageFiles;
  std::vector<std::string> mediaFiles;
  std::vector<std::string> generalFiles;
  std::string itConfigFile;
  std::string ruleFile;
  std::string viewFile;
  std::unique_ptr<SoundFile> soundFile;
  /// Refilled by getExternalFile for the kinds of one name.
  mutable std::vector<std::string> singleFileList;
  /// The data tables of the scenario itself (owned by the data-table manager); null until the first.
  DataTableList* scenarioTables = nullptr;
  /// The scenario's projectors, made on first need.
  std::unique_ptr<ProjectorManager> projectorManager;
  /// The radar-cross-section tables of the scenario's platforms.
  RadarCrossSectionManagerUD rcsManager;
  /// The category names and values of the scenario's entities.
  CategoryManager categoryManager;
  /// Generic data by the id of its entity (0: the scenario's own); owned.
  std::map<uint64_t, std::unique_ptr<GenericDataUD>> genericDataMap;
  /// The scenario's own generic data, also held in the map under 0.
  GenericDataUD* scenarioGenericData = nullptr;

protected:
  /// A new projector manager, unless one exists and is to be kept.
  virtual void createProjectorManager_(const bool& keepExisting);
  virtual void deleteProjectorManager_();

private:
  /// Backslashes made "/" and environment references expanded.
  std::string formatInputFileName_(const std::string& fileName) const;
  std::string resolveFileName_(const std::string& token) const;
  ErrorCodesUD asiFileList_(const std::vector<std::string>& tokens, uint64_t lineNumber, EExternalFileType kind,
    const char* duplicateWarning);
  ErrorCodesUD asiSingleFile_(const std::vector<std::string>& tokens, uint64_t lineNumber, EExternalFileType kind);
  void copyExternalFiles_(const ScenarioUD& other);
  /// Calls the action on every platform, beam, gate, line-of-bearing group, custom rendering and
  /// laser, each kind in ascending id.
  template <typename Action>
  void forEachCategoryHolder_(Action action) const;
  /// Links every generic data of the map to its entity and converts its animated lines; 41 when
  /// an entity is missing, else the first code of a conversion.
  ErrorCodesUD linkGenericData_();
  /// Lowers the start and raises the end time by the generic data's non-negative times.
  void includeGenericDataTimes_();
  /// Deletes every generic data.
  void clearGenericData_();
  /// Copies of the other's category registry and of its own generic data become this scenario's.
  void copyStores_(const ScenarioUD& other);

  // End of the container services.

private:
  void registerTableNames_();
  /// The lasers of the scenario.
  std::unique_ptr<LaserStoreUD> laserStore_;
  void clearEntities_();
};

/// The description of the entity with the id for the data tables ("scenario" for 0); false when unknown.
bool udIdToName(void* owner, uint64_t id, std::string& name);
/// The id of the entity with the description; false for "scenario" and unknown names.
bool udNameToId(void* owner, const std::string& name, uint64_t& id);
