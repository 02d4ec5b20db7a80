/*
 * Holds a whole scenario: its entities, the settings shared by them and the format used for
 * saving. Adding a platform moves it into the scenario's maps and then pulls its beams, gates and
 * line-of-bearing groups after it, so each kind is owned here by id while hosts keep plain
 * pointers to their children. Once everything is added, makeRefLinks ties references together and
 * works out the time span, which also sets the save window. Deletion runs the other way, children
 * first, and takes along headers, generic data and data tables. The functions at the end let the
 * data tables translate between owner ids and names.
 */
#include "plugins/filereader/scenario/ScenarioUD.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <unistd.h>
#include "core/geodesy/Vec3.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LaserStoreUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiTextChecks.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableList.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "utils/files/FileHelpers.h"
#include "utils/qt/DatumConvert.h"

namespace
{

constexpr int HIGHEST_VERSION = 24;

template <typename Entity>
Entity* findById(const std::map<uint64_t, std::unique_ptr<Entity>>& map, uint64_t id)
{
  auto entry = map.find(id);
  return entry == map.end() ? nullptr : entry->second.get();
}

/// The first entity (ascending id) whose description is the name exactly.
template <typename Entity>
Entity* findByName(const std::map<uint64_t, std::unique_ptr<Entity>>& map, const std::string& name)
{
  // Names need not be unique. This is a linear walk in id order, so of two entities with the same
  // name the one with the lower id is found.
  for (const auto& entry : map)
    if (entry.second->Desc() == name)
      return entry.second.get();
  return nullptr;
}

/// The registration every kind of entity shares: the entity goes into its map under its unique id,
/// the header it holds into the header map (replacing a header left under that id), the generic
/// data it holds into the scenario's; null, taking nothing, when the map already holds the id.
template <typename Entity, typename Header>
Entity* registerEntity(ScenarioUD& scenario, std::map<uint64_t, std::unique_ptr<Entity>>& entities,
  std::map<uint64_t, std::unique_ptr<Header>>& headers, std::unique_ptr<Entity>& entity)
{
  // The duplicate check comes before anything is taken: on a null result the caller's pointer
  // still owns the complete entity and can unlink it from its host.
  const uint64_t id = entity->UniqueID();
  if (entities.count(id))
    return nullptr;
  headers[id] = entity->takeHeader();
  Entity* registered = entity.get();
  entities[id] = std::move(entity);
  scenario.registerGenericData(id, registered->takeGenericData());
  // Keeping the highest id up to date lets addLaser take the next number as a new id.
  if (id > scenario.highestId)
    scenario.highestId = id;
  return registered;
}

/// A refused entity leaves the list of its host (when it has one) before it is destroyed.
template <typename Host, typename Entity>
void leaveHost(Host* host, void (Host::*remove)(Entity*), Entity* entity)
{
  if (host)
    (host->*remove)(entity);
}

/// Lowers the start and raises the end by a time span of which only non-negative ends count.
void widen(double& start, double& end, double spanStart, double spanEnd)
{
  // A bound of -1 changes nothing. With a span of 10 to 50, a child of 5 to -1 gives 5 to 50.
  if (spanStart >= 0.0 && spanStart < start)
    start = spanStart;
  if (spanEnd >= 0.0 && spanEnd > end)
    end = spanEnd;
}

/// The time of the table's first row at 0 or later, past the rows at -1 that hold for all time; -1
/// when it has none.
double firstTimedRow(const DataTable& table)
{
  class FirstRow : public PerDataTableRowFunctor
  {
  public:
    bool operator()(const DataTableRowT& row) override
    {
      time = row.time;
      return false;
    }
    double time = -1.0;
  };
  FirstRow first;
  // Starting at 0 leaves out the rows at -1. The visitor returns false on its first row, which
  // stops the walk there; if no row is visited, its time stays -1.
  table.forEachRow(0.0, -1.0, &first);
  return first.time;
}

/// The registered check and header stage of a deletion: true when the entity is registered under
/// its id and the header registered there, if any, is its own; that header is then deleted.
template <typename Entities, typename Headers, typename Entity>
bool releaseHeader(const Entities& entities, Headers& headers, Entity* entity)
{
  const uint64_t id = entity->UniqueID();
  auto registered = entities.find(id);
  // Comparing the pointer as well as the id refuses an entity that merely has the same id, such as
  // its counterpart in a copied scenario.
  if (registered == entities.end() || registered->second.get() != entity)
    return false;
  auto header = headers.find(id);
  if (header == headers.end())
    return true;
  // A header that is not the entity's own stops the deletion before anything has been removed.
  if (header->second.get() != entity->header())
    return false;
  headers.erase(header);
  return true;
}

}

// The laser store is given this scenario as its owner. The origin is forced so that both the
// scenario and its save format receive it, whatever they held before.
ScenarioUD::ScenarioUD()
  : datumConvert(std::make_unique<UTILS::DatumConvert>()), laserStore_(std::make_unique<LaserStoreUD>(this))
{
  registerTableNames_();
  setReferenceYear(kelCore::currentYear());
  setLatLonAlt(0.0, 0.0, 0.0, true);
}

// The copy gets a datum converter, a laser store and a table name mapping of its own, bound to
// this object; the assignment then fills in the contents.
ScenarioUD::ScenarioUD(const ScenarioUD& other)
  : datumConvert(std::make_unique<UTILS::DatumConvert>()), laserStore_(std::make_unique<LaserStoreUD>(this))
{
  registerTableNames_();
  *this = other;
}

ScenarioUD& ScenarioUD::operator=(const ScenarioUD& other)
{
  // Self-assignment has to stop here, because clearing the entities below would destroy the source
  // before it is copied.
  if (this == &other)
    return *this;
  startTime = other.startTime;
  endTime = other.endTime;
  holdsTimedData_ = other.holdsTimedData_;
  windAngle = other.windAngle;
  windSpeed = other.windSpeed;
  referenceDate = other.referenceDate;
  version = other.version;
  coordSystem = other.coordSystem;
  classificationColor = other.classificationColor;
  classification = other.classification;
  desc = other.desc;
  filename = other.filename;
  filePath = other.filePath;
  valid = other.valid;
  highestId = other.highestId;
  dataFormat = other.dataFormat;
  copyExternalFiles_(other);
  clearEntities_();
  for (const auto& entry : other.platforms)
  {
    // The copies belong to this scenario, not to the one they were copied from.
    auto copy = std::make_unique<PlatformUD>(*entry.second);
    copy->setScenario(this);
    for (BeamUD* beam : copy->beams())
    {
      beam->setScenario(this);
      for (GateUD* gate : beam->gates())
        gate->setScenario(this);
    }
    for (LOBGroupUD* group : copy->lobGroups())
      group->setScenario(this);
    // The normal registration rebuilds the id maps from the copied platform and the children it
    // carries, so those maps are not copied one by one.
    addPlatform(std::move(copy));
  }
  refOrigin = other.refOrigin;
  copyStores_(other);
  return *this;
}

ScenarioUD::~ScenarioUD()
{
  // An explicit clear fixes the order of destruction, children before hosts, independently of the
  // order in which the members are declared.
  clearEntities_();
}

void ScenarioUD::registerTableNames_()
{
  // The owner is handed over as an untyped pointer to this scenario, which the two callbacks cast
  // back. It must therefore be set anew for each object and not be taken from a copied one.
  dataTableManager.setOwnerIdNameMapping(this, udIdToName, udNameToId);
}

void ScenarioUD::clearEntities_()
{
  // Children go before their hosts, each kind before its headers.
  gates.clear();
  gateHeaders.clear();
  beams.clear();
  beamHeaders.clear();
  lobGroups.clear();
  lobGroupHeaders.clear();
  customRenderings.clear();
  customRenderingHeaders.clear();
  platforms.clear();
  platformHeaders.clear();
  clearGenericData_();
  antennaPatterns.clear();
}

ErrorCodesUD ScenarioUD::setDesc(const std::string& text)
{
  desc = text;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setFilename(const std::string& path)
{
  // An empty path is refused and leaves both the earlier file name and directory in place.
  if (path.empty())
    return UD_BAD_SCEN_FILENAME;
  filename = path;
  // A bare file name has no directory part.
  filePath = path.find_first_of("/\\") == std::string::npos ? std::string() : UTILS::filePath(path);
  // A bare name such as "run.asi" gets the working directory, while "/data/run.asi" keeps the
  // directory part of its path. If the working directory cannot be read, the value found so far
  // stays.
  if (filePath.empty() || filePath == ".")
  {
    char directory[512];
    if (getcwd(directory, sizeof(directory)))
      filePath = directory;
  }
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setVersion(double number)
{
  std::ostringstream text = udMessageStream();
  // A version below 2 is an error and leaves the stored one unchanged; one above the highest is
  // only reported.
  if (number < 2.0)
  {
    text << "\n\nUnsupported version number (" << number << ") for input file (" << filename
         << ").\nOnly versions 2.0 through " << HIGHEST_VERSION << " file formats are supported!\n\n";
    writeErrorStreamUD(text.str());
    return UD_BAD_VERSION;
  }
  if (number > HIGHEST_VERSION)
  {
    text << "\n\nVersion number " << number << " for input file (" << filename
         << ") higher than supported version of " << HIGHEST_VERSION << " . Will read as version "
         << HIGHEST_VERSION << "\n\n";
    writeErrorStreamUD(text.str());
  }
  version = number;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setTimeFormat(kelCore::TimeFormat format)
{
  if (format < kelCore::TIMEFORMAT_SECONDS || format > kelCore::TIMEFORMAT_DTG)
  {
    std::ostringstream text = udMessageStream();
    text << "\n\nUnsupported time format (" << static_cast<int>(format) << ").\nRange is " << 1 << " to " << 6
         << "\n\n";
    writeErrorStreamUD(text.str());
    return UD_BAD_TIME_FORMAT;
  }
  dataFormat.timeFormat = format;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setSaveBgn(double time)
{
  // The value is clamped to the scenario span. For a span of 10 to 100, both -1 and 5 give 10, 50
  // stays 50, and 150 gives 100 together with an error code.
  if (time < 0.0 || time < startTime)
    dataFormat.saveBgn = startTime;
  else if (time > endTime)
  {
    writeErrorStreamUD("\n\nERROR!  Save begin time beyond Scenario end time, value not set!\n\n");
    dataFormat.saveBgn = endTime;
    return UD_BAD_SAVE_WINDOW;
  }
  else
    dataFormat.saveBgn = time;
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::setSaveEnd(double time)
{
  // The mirror image of the begin time: for a span of 10 to 100, both -1 and 150 quietly give 100,
  // while 5 gives 10 and an error code.
  if (time < 0.0 || time > endTime)
    dataFormat.saveEnd = endTime;
  else if (time < startTime)
  {
    writeErrorStreamUD("\n\nERROR!  Save end time less than Scenario start time, value not set!\n\n");
    dataFormat.saveEnd = startTime;
    return UD_BAD_SAVE_WINDOW;
  }
  else
    dataFormat.saveEnd = time;
  return UD_NO_ERROR;
}

void ScenarioUD::setReferenceYear(int year)
{
  if (year <= 1900)
  {
    writeErrorStreamUD("\nWarning:  The reference year value must be > 1900.  This value is being ignored, the "
                       "current year is used instead\n");
    year = kelCore::currentYear();
  }
  // The cleared structure leaves the month at 0, so the date is 1 January. The year is counted
  // from 1900: 2020 is stored as 120, but the save format gets the full 2020.
  referenceDate = std::tm{};
  referenceDate.tm_mday = 1;
  referenceDate.tm_year = year - 1900;
  referenceDate.tm_wday = kelCore::getWeekDay(year - 1900, 0);
  dataFormat.referenceYear = year;
}

void ScenarioUD::setLatLonAlt(double latitude, double longitude, double altitude, bool forced)
{
  // An unchanged origin is skipped by exact comparison. The save format is not compared, so a
  // caller that must be sure it is set as well passes `forced`.
  if (!forced && refOrigin.hasReferenceOrigin() && refOrigin.referenceLat() == latitude &&
    refOrigin.referenceLon() == longitude && refOrigin.referenceAlt() == altitude)
    return;
  // The scenario and its save format each hold an origin; both are set together so that positions
  // are saved against the origin they belong to.
  refOrigin.setReferenceOrigin(latitude, longitude, altitude);
  dataFormat.coordSystem = coordSystem;
  dataFormat.refOrigin.setReferenceOrigin(latitude, longitude, altitude);
}

void ScenarioUD::setLatLonAlt(const kelCore::CoordinateConverter* converter)
{
  // A converter without an origin is ignored, so an origin already set is not lost.
  if (!converter || !converter->hasReferenceOrigin())
    return;
  refOrigin = *converter;
  dataFormat.refOrigin = *converter;
  dataFormat.coordSystem = coordSystem;
}

void ScenarioUD::setTangentPlaneOffsets(double x, double y, double rotation)
{
  refOrigin.setTangentPlaneOffsets(x, y, rotation);
  dataFormat.refOrigin.setTangentPlaneOffsets(x, y, rotation);
}

void ScenarioUD::setCoordSystem(UTILS::ECoordSystemType system)
{
  coordSystem = system;
  dataFormat.coordSystem = system;
}

void ScenarioUD::setCoordSystem(const std::string& text)
{
  setCoordSystem(sdkAdapter::toCoordinateSystem(checkCoordSystem(text)));
}

void ScenarioUD::setClassification(const std::string& text)
{
  classification = text;
}

void ScenarioUD::setClassification(const std::string& text, uint32_t color)
{
  classification = text;
  classificationColor = color;
}

void ScenarioUD::setClassification(int code)
{
  struct Level
  {
    const char* text;
    uint32_t color;
  };
  static const Level LEVELS[] = {{"FOR OFFICIAL USE ONLY", 0x80ffffff}, {"CONFIDENTIAL", 0x80ffff00},
    {"SECRET", 0x800000ff}, {"SECRET - WN", 0x800000ff}, {"SECRET - NF", 0x800000ff}, {"SECRET - NC", 0x800000ff},
    {"SECRET - OC", 0x800000ff}, {"SECRET - PR", 0x800000ff}, {"TOP SECRET", 0x800080ff}};
  // Codes start at 2 in the table: code 2 takes entry 0 and code 10 takes entry 8. Every other
  // code, including 0 and negative ones, is unclassified.
  if (code >= 2 && code <= 10)
    setClassification(LEVELS[code - 2].text, LEVELS[code - 2].color);
  else
    setClassification("UNCLASSIFIED", 0x8000ff00);
}

void ScenarioUD::setVerticalDatum(kelCore::VerticalDatum datum, double value)
{
  dataFormat.verticalDatum = datum;
  dataFormat.verticalDatumValue = value;
}

void ScenarioUD::setMagneticVariance(kelCore::MagneticVariance variance, double value)
{
  dataFormat.magneticVariance = variance;
  dataFormat.magneticVarianceValue = value;
}

PlatformUD* ScenarioUD::findPlatform(uint64_t id) const
{
  return findById(platforms, id);
}

PlatformUD* ScenarioUD::findPlatform(const std::string& name) const
{
  // An empty name gives null without a search, even if some platform has an empty description.
  return name.empty() ? nullptr : findByName(platforms, name);
}

BeamUD* ScenarioUD::findBeam(uint64_t id) const
{
  return findById(beams, id);
}

BeamUD* ScenarioUD::findBeam(const std::string& name) const
{
  return findByName(beams, name);
}

LOBGroupUD* ScenarioUD::findLOBGroup(uint64_t id) const
{
  return findById(lobGroups, id);
}

LOBGroupUD* ScenarioUD::findLOBGroup(const std::string& name) const
{
  return findByName(lobGroups, name);
}

CustomRenderingUD* ScenarioUD::findCustomRendering(uint64_t id) const
{
  return findById(customRenderings, id);
}

AntennaPatternUD* ScenarioUD::findAntennaPattern(uint64_t id) const
{
  return findById(antennaPatterns, id);
}

CustomRenderingUD* ScenarioUD::findPlatformHostedCustomRendering(uint64_t id) const
{
  // Asks each platform in turn for a rendering it hosts, in ascending platform id, instead of
  // looking in the scenario's own map.
  for (const auto& entry : platforms)
    if (CustomRenderingUD* rendering = entry.second->FindCustomRendering(id))
      return rendering;
  return nullptr;
}

GateUD* ScenarioUD::findGate(uint64_t id) const
{
  return findById(gates, id);
}

GateUD* ScenarioUD::findGate(const std::string& name) const
{
  return findByName(gates, name);
}

LaserUD* ScenarioUD::findLaser(uint64_t id) const
{
  Laser* laser = nullptr;
  // The store hands out its base type, so the cast gives null both for an unknown id and for a
  // laser of another class.
  return laserStore_->findLaser(id, &laser) ? dynamic_cast<LaserUD*>(laser) : nullptr;
}

LaserUD* ScenarioUD::findLaser(const std::string& name) const
{
  Laser* laser = nullptr;
  return laserStore_->findLaser(name, &laser) ? dynamic_cast<LaserUD*>(laser) : nullptr;
}

bool ScenarioUD::AddLaser(const std::string& name, const uint64_t& id, Laser** laser)
{
  // When the store refuses the laser, nothing has been registered yet and the highest id is
  // unchanged.
  if (!laserStore_->createAndAddLaser_(name, id, laser))
    return false;
  auto* created = dynamic_cast<LaserUD*>(*laser);
  if (!created)
    return false;
  registerGenericData(id, created->takeGenericData());
  if (id > highestId)
    highestId = id;
  return true;
}

void ScenarioUD::addLaser(PlatformUD* platform)
{
  if (!platform)
    return;
  // The id is used up even when creation fails. With a highest id of 41 the laser gets id 42 and
  // the name "New_Laser_42".
  const uint64_t id = ++highestId;
  Laser* laser = nullptr;
  if (!AddLaser("New_Laser_" + std::to_string(id), id, &laser))
    return;
  // The host is recorded by name as well as in the platform's list, because makeRefLinks looks up
  // the name first and then lets the list decide.
  laser->setHostName(platform->Desc());
  // The static cast holds because AddLaser returns true only after its own dynamic cast to this
  // type has succeeded.
  platform->AddLaser(static_cast<LaserUD*>(laser));
}

void ScenarioUD::deleteLaser(LaserUD* laser)
{
  if (!laser)
    return;
  // The laser's data, tables and host link are all reached through the laser, so the store deletes
  // it last.
  deleteGenericData(laser->genericData(), true);
  dataTableManager.deleteOwnersTables(laser->getLaserID());
  if (laser->hostPlatform())
    laser->hostPlatform()->RemoveLaser(laser);
  laserStore_->deleteAndRemoveLaser_(laser);
}

ObjectUD* ScenarioUD::findObject(uint64_t id) const
{
  // The kinds are searched in a fixed order and the first hit wins. Renderings found only through
  // their platforms come last, as that search walks all platforms.
  if (ObjectUD* platform = findPlatform(id))
    return platform;
  if (ObjectUD* beam = findBeam(id))
    return beam;
  if (ObjectUD* group = findLOBGroup(id))
    return group;
  if (ObjectUD* gate = findGate(id))
    return gate;
  if (ObjectUD* laser = findLaser(id))
    return laser;
  if (ObjectUD* rendering = findCustomRendering(id))
    return rendering;
  return findPlatformHostedCustomRendering(id);
}

ObjectUD* ScenarioUD::findObject(const std::string& name) const
{
  // A name shared by several kinds goes to the first in this order, so a platform hides a beam of
  // the same name. Custom renderings are not searched by name.
  if (ObjectUD* platform = findPlatform(name))
    return platform;
  if (ObjectUD* beam = findBeam(name))
    return beam;
  if (ObjectUD* group = findLOBGroup(name))
    return group;
  if (ObjectUD* gate = findGate(name))
    return gate;
  return findLaser(name);
}

// Run this after the entities have been added. Platforms are linked first, then generic data, then
// lasers, and the time span comes last. The returned code is that of the generic data step alone,
// and a failure there does not stop the later steps.
ErrorCodesUD ScenarioUD::makeRefLinks()
{
  for (const auto& entry : platforms)
    entry.second->MakeRefLinks(this);
  const ErrorCodesUD result = linkGenericData_();
  for (const auto& entry : laserStore_->lasers())
    if (auto* laser = dynamic_cast<LaserUD*>(entry.second.get()))
      laser->setHostPlatform(findPlatform(laser->getHostName()));
  // Call signs need not be unique: a laser that a platform lists keeps that platform, the host its
  // "Laser" line named, and the name decides only for a laser that no platform lists.
  for (const auto& entry : platforms)
    for (LaserUD* laser : entry.second->lasers())
      laser->setHostPlatform(entry.second.get());
  setStartEndTimes();
  return result;
}

ErrorCodesUD ScenarioUD::setStartEndTimes()
{
  // Starting from an inverted, infinite span lets the first real time replace both ends. It also
  // makes a scenario without times recognisable at the end.
  startTime = std::numeric_limits<double>::infinity();
  endTime = -std::numeric_limits<double>::infinity();
  includeGenericDataTimes_();
  for (const auto& entry : platforms)
  {
    const PlatformUD& platform = *entry.second;
    const double start = platform.StartTime();
    const double end = platform.EndTime();
    // Static platforms, and those with -987654321 as start or end, have no say in the span; one
    // missing end leaves out the whole platform.
    if (platform.isStatic() || start == -987654321.0 || end == -987654321.0)
      continue;
    startTime = std::min(startTime, start);
    endTime = std::max(endTime, end);
  }
  for (const auto& entry : beams)
    if (entry.second)
      widen(startTime, endTime, entry.second->StartTime(), entry.second->EndTime());
  for (const auto& entry : gates)
    if (entry.second)
      widen(startTime, endTime, entry.second->StartTime(), entry.second->EndTime());
  // A table's rows at -1 hold for all time and go with every window: its timed rows widen the span.
  const auto widenByTable = [this](const DataTable* table) {
    // The two ends are widened separately, with -1 standing in for the end not meant. A table with
    // rows at -1, 20 and 30 contributes 20 and 30; one with rows only at -1 contributes nothing.
    double greatest = -1.0;
    if (table)
      widen(startTime, endTime, firstTimedRow(*table), -1.0);
    if (table && table->getGreatestTime(greatest) == 0)
      widen(startTime, endTime, -1.0, greatest);
  };
  for (const auto& entry : laserStore_->lasers())
    widenByTable(entry.second ? entry.second->dataTable() : nullptr);
  // The save writes the data tables of the entities and the scenario and the colour commands of the
  // custom renderings within the span, so they widen it too: none of their times falls outside.
  for (const auto& list : dataTableManager.tableLists())
    if (list.second)
      for (const auto& table : list.second->tables())
        widenByTable(table.second);
  for (const auto& entry : customRenderings)
  {
    const std::map<double, ColorCmd>* colors = entry.second ? &entry.second->colorCmds() : nullptr;
    if (colors && !colors->empty())
      widen(startTime, endTime, colors->begin()->first, colors->rbegin()->first);
  }
  for (const auto& entry : lobGroups)
    if (entry.second)
      widen(startTime, endTime, entry.second->startTime(), entry.second->endTime());
  // If nothing widened the span, the start is still above the end. Both then become 0, and the
  // flag tells this case from data that really lies at time 0.
  holdsTimedData_ = startTime <= endTime;
  if (!holdsTimedData_)
  {
    startTime = 0.0;
    endTime = 0.0;
  }
  // The save window is reset to the full span, so a narrower window has to be set after this call.
  // Both ends must be final first, because the setters clamp against them.
  setSaveBgn(startTime);
  return setSaveEnd(endTime);
}

bool ScenarioUD::isValid()
{
  valid = false;
  // Only a negative start or end triggers a new calculation; times that are already set are taken
  // as they are.
  if (startTime < 0.0 || endTime < 0.0)
    setStartEndTimes();
  // Just the first problem found is reported. The unsigned cast turns a negative coordinate system
  // into a very large number, so one comparison with 9 refuses values on both sides of the range.
  const char* problem = nullptr;
  if (startTime < 0.0)
    problem = "\n\nERROR  Scenario Start time has not been set.\n\n";
  else if (endTime < 0.0)
    problem = "\n\nERROR  Scenario End time has not been set.\n\n";
  else if (!refOrigin.hasReferenceOrigin())
    problem = "\n\nERROR  Scenario Reference origin has not been set.\n\n";
  else if (static_cast<uint32_t>(coordSystem) > 9)
    problem = "\n\nERROR  Scenario has invalid coordinate system.\n\n";
  if (problem)
  {
    writeErrorStreamUD(problem);
    return false;
  }
  valid = true;
  return true;
}

void ScenarioUD::update(double time, bool skipChildren) const
{
  for (const auto& entry : platforms)
    entry.second->Update(time, skipChildren);
}

bool ScenarioUD::cull(float toleranceDegrees)
{
  bool culled = false;
  // The call stands left of the "or" on purpose: the other way round, the first platform that
  // culled something would keep the rest from being culled.
  for (const auto& entry : platforms)
    culled = entry.second->cull(toleranceDegrees) || culled;
  return culled;
}

void ScenarioUD::deletePlatform(PlatformUD* platform)
{
  if (!platform)
    return;
  // Beams of other platforms may point at this one as their target, so every beam in the scenario
  // is told, not just the hosted ones.
  for (const auto& entry : beams)
    entry.second->forgetTarget(platform);
  if (!releaseHeader(platforms, platformHeaders, platform))
    return;
  // The children are told not to leave the host's list, since the host itself is about to go.
  const std::vector<BeamUD*> hosted = platform->beams();
  for (BeamUD* beam : hosted)
    deleteBeam(beam, false);
  // The platform's groups go with it: none may stay linked to a deleted host.
  const std::vector<LOBGroupUD*> groups = platform->lobGroups();
  for (LOBGroupUD* group : groups)
    deleteLOBGroup(group, false);
  const std::vector<CustomRenderingUD*> renderings = platform->customRenderings();
  for (CustomRenderingUD* rendering : renderings)
    deleteCustomRendering(rendering, false);
  // The copy is needed here: deleteLaser takes each laser out of its host's list, which would
  // change that list during the walk.
  const std::vector<LaserUD*> carried = platform->lasers();
  for (LaserUD* laser : carried)
    deleteLaser(laser);
  // The id is saved because the erase at the end destroys the platform, after its generic data and
  // tables are gone.
  const uint64_t id = platform->UniqueID();
  deleteGenericData(platform->genericData(), false);
  dataTableManager.deleteOwnersTables(id);
  platforms.erase(id);
}

void ScenarioUD::deleteBeam(BeamUD* beam, bool removeFromHost)
{
  if (!beam || !releaseHeader(beams, beamHeaders, beam))
    return;
  const std::vector<GateUD*> hosted = beam->gates();
  for (GateUD* gate : hosted)
    deleteGate(gate, false);
  // Unlinking is for deleting a beam on its own; deletePlatform passes false and drops the whole
  // list with the platform.
  if (removeFromHost && beam->hostPlatform())
    beam->hostPlatform()->RemoveBeam(beam);
  const uint64_t id = beam->UniqueID();
  deleteGenericData(beam->genericData(), false);
  dataTableManager.deleteOwnersTables(id);
  beams.erase(id);
}

void ScenarioUD::deleteGate(GateUD* gate, bool removeFromBeam)
{
  if (!gate || !releaseHeader(gates, gateHeaders, gate))
    return;
  if (removeFromBeam && gate->hostBeam())
    gate->hostBeam()->RemoveGate(gate);
  const uint64_t id = gate->UniqueID();
  // The gate's data is looked up by id in the scenario, which took it over at registration.
  deleteGenericData(getGenericData(id), false);
  dataTableManager.deleteOwnersTables(id);
  gates.erase(id);
}

void ScenarioUD::deleteCustomRendering(CustomRenderingUD* rendering, bool removeFromHost)
{
  if (!rendering || !releaseHeader(customRenderings, customRenderingHeaders, rendering))
    return;
  deleteGenericData(rendering->genericData(), false);
  if (removeFromHost && rendering->hostPlatform())
    rendering->hostPlatform()->RemoveCustomRendering(rendering);
  const uint64_t id = rendering->UniqueID();
  dataTableManager.deleteOwnersTables(id);
  customRenderings.erase(id);
}

void ScenarioUD::deleteLOBGroup(LOBGroupUD* group, bool removeFromHost)
{
  if (!group)
    return;
  // The registration check is made here instead of through releaseHeader, so the header under this
  // id is erased without comparing it with the group's own.
  const uint64_t id = group->UniqueID();
  auto registered = lobGroups.find(id);
  if (registered == lobGroups.end() || registered->second.get() != group)
    return;
  lobGroupHeaders.erase(id);
  deleteGenericData(group->genericData(), false);
  if (removeFromHost && group->host())
    group->host()->RemoveLOBGroup(group);
  dataTableManager.deleteOwnersTables(id);
  lobGroups.erase(id);
}

ErrorCodesUD ScenarioUD::addPlatform(std::unique_ptr<PlatformUD> platform)
{
  // Registration moves the platform out of the argument, so later steps use the returned pointer.
  // A duplicate id is refused before any child is taken over.
  PlatformUD* registered = registerEntity(*this, platforms, platformHeaders, platform);
  if (!registered)
    return UD_PLAT_DUPLICATE_ID;
  // The results for the children are not passed on: a beam or group with a duplicate id is
  // dropped, while the platform stays registered and the call succeeds.
  for (std::unique_ptr<BeamUD>& beam : registered->takeBeams())
    addBeam(std::move(beam));
  for (std::unique_ptr<LOBGroupUD>& group : registered->takeLOBGroups())
    addLOBGroup(std::move(group));
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::addBeam(std::unique_ptr<BeamUD> beam)
{
  BeamUD* registered = registerEntity(*this, beams, beamHeaders, beam);
  if (!registered)
  {
    // The refused beam is still owned by the argument and is destroyed on return, so the host must
    // drop its pointer now.
    leaveHost(beam->hostPlatform(), &PlatformUD::RemoveBeam, beam.get());
    return UD_BEAM_DUPLICATE_ID;
  }
  for (std::unique_ptr<GateUD>& gate : registered->takeGates())
    addGate(std::move(gate));
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::addGate(std::unique_ptr<GateUD> gate)
{
  if (registerEntity(*this, gates, gateHeaders, gate))
    return UD_NO_ERROR;
  leaveHost(gate->hostBeam(), &BeamUD::RemoveGate, gate.get());
  return UD_GATE_DUPLICATE_ID;
}

ErrorCodesUD ScenarioUD::addLOBGroup(std::unique_ptr<LOBGroupUD> group)
{
  if (registerEntity(*this, lobGroups, lobGroupHeaders, group))
    return UD_NO_ERROR;
  leaveHost(group->host(), &PlatformUD::RemoveLOBGroup, group.get());
  return UD_LOB_DUPLICATE_ID;
}

ErrorCodesUD ScenarioUD::addCustomRendering(std::unique_ptr<CustomRenderingUD> rendering)
{
  if (registerEntity(*this, customRenderings, customRenderingHeaders, rendering))
    return UD_NO_ERROR;
  leaveHost(rendering->hostPlatform(), &PlatformUD::RemoveCustomRendering, rendering.get());
  return UD_CUSTOM_RENDERING_DUPLICATE_ID;
}

int ScenarioUD::setRadarCrossSection(const std::string& fileName, PlatformUD* platform, bool deferred)
{
  if (!platform)
    return 1;
  RadarCrossSectionUD* table =
    fileName.empty() ? nullptr : rcsManager.addRadarCrossSection(fileName, filePath, platform->UniqueID(), deferred);
  // A null table is set too, so an empty name or an unreadable file takes away the table the
  // platform had before.
  platform->setRadarCrossSection(table);
  if (table)
    return 0;
  rcsManager.clearRadarCrossSection(platform->UniqueID());
  // An empty name is a request for no table and counts as success; a named file that gives no
  // table returns 1.
  return fileName.empty() ? 0 : 1;
}

void ScenarioUD::registerGenericData(uint64_t id, std::unique_ptr<GenericDataUD> data)
{
  // The entity's own data replaces what was kept under its id.
  if (data)
    genericDataMap[id] = std::move(data);
}

double ScenarioUD::convertVerticalDatum(double p1, double p2, double p3, double time, int referenceYear,
  UTILS::ECoordSystemType system, kelCore::VerticalDatum from, kelCore::VerticalDatum to, double value)
{
  // With equal datums the third coordinate comes back unchanged and no converter is involved.
  if (from == to)
    return p3;
  // A negative time stands for data without a time of its own, so the scenario start is used: with
  // a start of 30, a time of -1 is converted as 30 seconds into the reference year.
  const kelCore::TimeStamp stamp(referenceYear, kelCore::Seconds(time < 0.0 ? startTime : time));
  return datumConvert->convertVerticalDatum(kelCore::Vec3(p1, p2, p3), stamp, sdkAdapter::toCoordinateSystem(system),
    from, to, value);
}

double ScenarioUD::convertMagneticDatum(double p1, double p2, double p3, double time, int referenceYear,
  double angle, UTILS::ECoordSystemType system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
  double value) const
{
  // Angles in the two earth-centred systems, ECEF and ECI, are returned as given, whatever the
  // variances are.
  if (from == to || system == UTILS::CS_ECEF || system == UTILS::CS_ECI)
    return angle;
  const kelCore::TimeStamp stamp(referenceYear, kelCore::Seconds(time < 0.0 ? startTime : time));
  return datumConvert->convertMagneticDatum(kelCore::Vec3(p1, p2, p3), stamp, angle,
    sdkAdapter::toCoordinateSystem(system), from, to, value);
}

bool udIdToName(void* owner, uint64_t id, std::string& name)
{
  if (!owner)
  {
    name.clear();
    return false;
  }
  // Id 0 belongs to the scenario itself and is answered before any entity is searched. On failure
  // the name is cleared, so no earlier text is left in it.
  if (id == 0)
  {
    name = "scenario";
    return true;
  }
  const ObjectUD* entity = static_cast<const ScenarioUD*>(owner)->findObject(id);
  if (!entity)
  {
    name.clear();
    return false;
  }
  name = entity->Desc();
  return true;
}

bool udNameToId(void* owner, const std::string& name, uint64_t& id)
{
  if (!owner || name == "scenario")
    return false;
  // The first entity with the name is taken, so with duplicate names, turning an id into a name
  // and back can yield a different id. The output id is written only on success.
  const ObjectUD* entity = static_cast<const ScenarioUD*>(owner)->findObject(name);
  if (!entity)
    return false;
  id = entity->UniqueID();
  return true;
}
