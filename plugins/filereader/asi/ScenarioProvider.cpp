/*
 * Keeps what the commands of one read share and decides when held commands may run. Entities,
 * tables and projectors are registered under ids; a command whose target is not in the host yet
 * waits in a queue for that id, and the queue is transmitted in arrival order when it is released.
 * File id 0 is the scenario's own: flushScenarioCommands opens its queue once the coordinate
 * system and the origin are known. didComplete belongs at the end of the read, since it releases
 * what the scenario still holds and then judges unfinished entities and leftover queues.
 */
#include "plugins/filereader/asi/ScenarioProvider.h"

#include <limits>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/TimeStamp.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/asi/BeamEntity.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/Table.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/MessageManager.h"

namespace AsiInterface
{

namespace
{
using Lock = std::lock_guard<std::mutex>;

/// Platform type words and the category texts they stand for; a row number selects a row too.
const std::pair<const char*, const char*> PLATFORM_TYPES[] = {
  {"unknown", "Unknown"},     {"ship", "Surface Ship"},        {"submarine", "Submarine"},  {"aircraft", "Aircraft"},
  {"satellite", "Satellite"}, {"helicopter", "Helicopter"},    {"missile", "Missile"},      {"decoy", "Decoy"},
  {"buoy", "Buoy"},           {"reference", "Reference Site"}, {"vehicle", "Land Vehicle"}, {"landsite", "Land Site"},
  {"torpedo", "Torpedo"},     {"contact", "Contact"}};

/// The entity of the id when it is of the kind, else null.
template <typename Kind>
Kind* entityOfKind(ScenarioProvider& scenario, uint64_t id)
{
  return entityAs<Kind>(scenario.getEntity(id));
}

/// The host's scenario frame at the start of a read: ECEF without origin (altitude 0), WGS-84, true north.
DOVeri::PICoordReferenceFrame initialFrame()
{
  DOVeri::PICoordReferenceFrame frame;
  // The invalid latitude and longitude are what flushScenarioCommands tests to tell that no origin
  // was given.
  frame.originLLA.set(DOVeri::PI_INVALID_DOUBLE, DOVeri::PI_INVALID_DOUBLE, 0.0);
  return frame;
}
}

ScenarioProvider::ScenarioProvider(int version, ZADezuri::PIApplicationHost_t host, bool independentEntityRequired)
  : frame_(initialFrame()),
    version_(version),
    host_(host),
    independentRequired_(independentEntityRequired)
{
}

ScenarioProvider::~ScenarioProvider() { clear(); }

bool ScenarioProvider::addEntity(uint64_t id, Entity* entity)
{
  // Ownership is taken before the duplicate test, so the early return deletes the entity; after a
  // true result the caller must not touch the pointer.
  std::unique_ptr<Entity> owned(entity);
  {
    Lock lock(mapsMutex_);
    if (entities_.count(id) != 0)
      return true;
    index_.add(id, entity);
    entities_[id] = std::move(owned);
  }
  entity->setAsiId(id);
  entity->setOriginalId(id);
  return false;
}

Entity* ScenarioProvider::getEntity(uint64_t id)
{
  // Every data line looks its entity up, on either thread: without the lock.
  return index_.find(id);
}

bool ScenarioProvider::addTable(uint64_t id, Table* table)
{
  Lock lock(mapsMutex_);
  // Here the test comes before ownership passes, unlike addEntity: after true the table is still
  // the caller's to delete.
  if (tables_.count(id) != 0)
    return true;
  tables_[id].reset(table);
  return false;
}

Table* ScenarioProvider::getTable(uint64_t id)
{
  Lock lock(mapsMutex_);
  auto found = tables_.find(id);
  // The pointer outlives the lock. It stays valid until clear(), the one place that removes
  // tables.
  return found == tables_.end() ? nullptr : found->second.get();
}

bool ScenarioProvider::addProjector(uint64_t id, Projector* projector)
{
  Lock lock(mapsMutex_);
  if (projectors_.count(id) != 0)
    return true;
  projectors_[id].reset(projector);
  return false;
}

Projector* ScenarioProvider::getProjector(uint64_t id)
{
  Lock lock(mapsMutex_);
  auto found = projectors_.find(id);
  return found == projectors_.end() ? nullptr : found->second.get();
}

bool ScenarioProvider::addEvent(uint64_t key, uint64_t value)
{
  Lock lock(mapsMutex_);
  // emplace leaves a present key alone: adding 7 with value 1 and then 7 with value 2 returns true
  // the second time, and getEvent still gives 1.
  return !events_.emplace(key, value).second;
}

bool ScenarioProvider::getEvent(uint64_t key, uint64_t& value)
{
  Lock lock(mapsMutex_);
  auto found = events_.find(key);
  // On a miss the caller's value is left untouched.
  if (found == events_.end())
    return true;
  value = found->second;
  return false;
}

bool ScenarioProvider::addGenericDeprecated(uint64_t key, uint64_t value)
{
  Lock lock(mapsMutex_);
  return !genericDeprecated_.emplace(key, value).second;
}

bool ScenarioProvider::getGenericDeprecated(uint64_t key, uint64_t& value)
{
  Lock lock(mapsMutex_);
  auto found = genericDeprecated_.find(key);
  if (found == genericDeprecated_.end())
    return true;
  value = found->second;
  return false;
}

bool ScenarioProvider::isAppending() const
{
  Lock lock(stateMutex_);
  return appending_;
}

void ScenarioProvider::setAppending(bool value)
{
  Lock lock(stateMutex_);
  appending_ = value;
  // Works one way: a later setAppending(false) does not bring the requirement back.
  if (value)
    independentRequired_ = false;
}

bool ScenarioProvider::runningInORVANE9or10() const
{
  return host_ == ZADezuri::PI_APPLICATIONHOST_ORVANE || host_ == ZADezuri::PI_APPLICATIONHOST_ORVANE10;
}

bool ScenarioProvider::runninginLintra() const { return host_ == ZADezuri::PI_APPLICATIONHOST_LINTRA; }

void ScenarioProvider::setCoordSystem(DOVeri::PICoordSystem_t system)
{
  Lock lock(stateMutex_);
  frame_.coordSystem = system;
  // The frame holds some coordinate system from the start, so its value can't show whether the
  // file gave one; flushScenarioCommands asks this flag instead.
  coordSystemGiven_ = true;
}

void ScenarioProvider::referenceFrame(DOVeri::PICoordReferenceFrame& frame) const
{
  Lock lock(stateMutex_);
  frame = frame_;
}

void ScenarioProvider::setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  Lock lock(stateMutex_);
  frame_ = frame;
}

void ScenarioProvider::setReferenceYear(int year) { referenceYear_ = year; }

void ScenarioProvider::setScenarioReferenceYear(int year) { scenarioReferenceYear_ = year; }

void ScenarioProvider::setIsDegrees(bool value) { degrees_ = value; }

void ScenarioProvider::setHaveNonStaticIndependent()
{
  Lock lock(stateMutex_);
  nonStaticIndependent_ = true;
}

bool ScenarioProvider::hasNonStaticIndependent() const
{
  Lock lock(stateMutex_);
  return nonStaticIndependent_;
}

PlatformEntity* ScenarioProvider::getPlatformEntity(uint64_t id) { return entityOfKind<PlatformEntity>(*this, id); }

BeamEntity* ScenarioProvider::getBeamEntity(uint64_t id) { return entityOfKind<BeamEntity>(*this, id); }

GateEntity* ScenarioProvider::getGateEntity(uint64_t id) { return entityOfKind<GateEntity>(*this, id); }

LobEntity* ScenarioProvider::getLobEntity(uint64_t id) { return entityOfKind<LobEntity>(*this, id); }

LaserEntity* ScenarioProvider::getLaserEntity(uint64_t id) { return entityOfKind<LaserEntity>(*this, id); }

CustomRenderingEntity* ScenarioProvider::getCustomRenderingEntity(uint64_t id)
{
  return entityOfKind<CustomRenderingEntity>(*this, id);
}

bool ScenarioProvider::getPlatformAsiId(const std::string& name, uint64_t& id)
{
  // The entities are kept by hash: the lowest matching file id is searched.
  bool found = false;
  Lock lock(mapsMutex_);
  for (const auto& entry : entities_)
  {
    // id is compared only after a first match, so the caller may pass it uninitialized. With
    // platforms of the same name at 12 and 5, the result is 5 in whichever order the hash map
    // yields them.
    if ((!found || entry.first < id) && dynamic_cast<PlatformEntity*>(entry.second.get()) != nullptr &&
        entry.second->name() == name)
    {
      id = entry.first;
      found = true;
    }
  }
  return !found;
}

void ScenarioProvider::getCustomRenderings(std::vector<uint64_t>& ids)
{
  // File id to host id, in ascending file id.
  std::map<uint64_t, uint64_t> renderings;
  {
    Lock lock(mapsMutex_);
    for (const auto& entry : entities_)
    {
      if (entry.second->doesExist() && entry.second->typeName() == "CustomRendering")
        renderings[entry.first] = entry.second->uniqueId();
    }
  }
  for (const auto& entry : renderings)
    ids.push_back(entry.second);
}

bool ScenarioProvider::platformType(const std::string& text, DOVeri::PICategoryDataPoint& point) const
{
  const size_t rows = sizeof(PLATFORM_TYPES) / sizeof(PLATFORM_TYPES[0]);
  uint32_t row = 0;
  // Text that parses as a number is settled here and never compared with the words: "1" gives
  // "Surface Ship", "13" gives "Contact", and "14" is past the last row and fails with the point
  // unchanged.
  if (kelCore::isValidNumber(text, row, true))
  {
    if (row >= rows)
      return true;
    point.value = PLATFORM_TYPES[row].second;
    return false;
  }
  for (const auto& type : PLATFORM_TYPES)
  {
    if (kelCore::caseCompare(text, type.first) == 0)
    {
      point.value = type.second;
      return false;
    }
  }
  return true;
}

double ScenarioProvider::moveToYear_(double time, int from, int to)
{
  // Goes through an absolute time: 86400 from 2000 to 1999 is 365 + 1 days, 31622400 seconds. A
  // time before the new year's start becomes the lowest double, so no moved time can come out as
  // -1, which normalizeTime passes through unchanged.
  const double result = kelCore::TimeStamp(from, kelCore::Seconds(time)).secondsSinceRefYear(to).toDouble();
  return result < 0.0 ? std::numeric_limits<double>::lowest() : result;
}

void ScenarioProvider::addCommand(uint64_t id, FileReaderPlugin::CommandParser* command)
{
  // The lookup inserts a null entry for a new id; it must be filled at once, because
  // transmitQueue_ and the end-of-file reports dereference the queue without a test.
  std::unique_ptr<CommandQueue>& queue = pending_[id];
  if (!queue)
    queue = std::make_unique<CommandQueue>();
  queue->emplace_back(command);
}

bool ScenarioProvider::transmitCommands(uint64_t id) { return transmitQueue_(pending_, id); }

void ScenarioProvider::addProjectorCommand(uint64_t id, FileReaderPlugin::CommandParser* command)
{
  std::unique_ptr<CommandQueue>& queue = pendingProjectors_[id];
  if (!queue)
    queue = std::make_unique<CommandQueue>();
  queue->emplace_back(command);
}

bool ScenarioProvider::transmitProjectorCommands(uint64_t id) { return transmitQueue_(pendingProjectors_, id); }

bool ScenarioProvider::transmitQueue_(PendingMap& pending, uint64_t id)
{
  auto found = pending.find(id);
  if (found == pending.end())
    return false;
  // Taken out first: a transmitted command may hold further commands for this id.
  std::unique_ptr<CommandQueue> queue = std::move(found->second);
  // With the entry gone, a command added for this id during the loop starts a new queue, which
  // this call does not transmit.
  pending.erase(found);
  for (std::unique_ptr<FileReaderPlugin::CommandParser>& command : *queue)
  {
    command->transmit();
    // The commands after the failed one are destroyed with the local queue; they are not put back
    // for another try.
    if (command->hasError())
      return true;
    command.reset();
  }
  return false;
}

bool ScenarioProvider::flushScenarioCommands(std::string& error)
{
  DOVeri::PICoordReferenceFrame frame;
  bool coordinatesGiven = false;
  {
    // The lock must end with this block: isAppending below takes the same mutex, and a std::mutex
    // can't be locked twice by one thread.
    Lock lock(stateMutex_);
    frame = frame_;
    coordinatesGiven = coordSystemGiven_;
  }
  if (!coordinatesGiven)
  {
    error = "Must specify coordinate system via CoordSystem command";
    return true;
  }
  // Altitude is not tested, as it starts at 0 and not as invalid. Either angle missing is enough
  // to refuse.
  if (frame.originLLA.x == DOVeri::PI_INVALID_DOUBLE || frame.originLLA.y == DOVeri::PI_INVALID_DOUBLE)
  {
    error = version_ >= 15 ? "Must specify reference origin via the RefLLA command"
                           : "Must specify reference origin via the RefLat and RefLon commands";
    return true;
  }
  if (flushed_)
    return false;
  if (!isAppending())
    transmitScenarioReference();
  // Set before the held commands run, so that one of them asking hasScenarioFlushed, or flushing
  // again, finds the reference already dealt with.
  flushed_ = true;
  transmitCommands(0);
  return false;
}

bool ScenarioProvider::doneOnce(uint64_t id, const std::string& key) const
{
  Lock lock(stateMutex_);
  return doneOnce_.count({id, key}) != 0;
}

void ScenarioProvider::setDoneOnce(uint64_t id, const std::string& key)
{
  Lock lock(stateMutex_);
  doneOnce_.insert({id, key});
}

bool ScenarioProvider::checkAndSetDoneOnce(uint64_t id, BaseParser& command, const std::string& suffix)
{
  const std::string key = command.name() + suffix;
  bool inserted = false;
  {
    Lock lock(stateMutex_);
    // Test and record are one step under the lock, so of two threads with the same key just one is
    // first. Calling doneOnce and then setDoneOnce would leave a gap between them.
    inserted = doneOnce_.insert({id, key}).second;
  }
  if (inserted)
    return false;
  command.setMessage(ZADezuri::NOTIFY_WARN, suffix.empty() ? "Can only specified the command once"
                                                           : "Can only specified the command once per file type");
  return true;
}

template <typename Named>
bool ScenarioProvider::reportUndefined_(const PendingMap& pending, Named names, bool& headerGiven,
                                        FileReaderPlugin::MessageManager& messages)
{
  bool reported = false;
  for (const auto& entry : pending)
  {
    if (names(entry.first))
      continue;
    // The flag belongs to the caller and is passed on to the next map, so entities and projectors
    // share one heading.
    if (!headerGiven)
    {
      messages.addMessage(ZADezuri::NOTIFY_ERROR, "Reference(s) to undefined entities were detected : ", 0);
      headerGiven = true;
    }
    std::string text = "Unique ID " + std::to_string(entry.first) + " at line(s): ";
    for (const auto& command : *entry.second)
      text += std::to_string(command->lineNumber()) + " ";
    messages.addMessage(ZADezuri::NOTIFY_ERROR, text, 0);
    reported = true;
  }
  return reported;
}

template <typename Lookup>
bool ScenarioProvider::reportStranded_(const PendingMap& pending, Lookup find, bool& headerGiven,
                                       FileReaderPlugin::MessageManager& messages)
{
  bool reported = false;
  for (const auto& entry : pending)
  {
    const Entity* entity = find(entry.first);
    // Ids that name nothing are left to reportUndefined_, and ignored entities are expected to
    // keep their commands. Any other queue still in the map was never released, since
    // transmitQueue_ removes the ones it runs.
    if (entity == nullptr || entity->ignore())
      continue;
    if (!headerGiven)
    {
      messages.addMessage(ZADezuri::NOTIFY_ERROR,
                          "An internal error prevented all commands to execute for the following entities: ", 0);
      headerGiven = true;
    }
    messages.addMessage(ZADezuri::NOTIFY_ERROR, entity->name() + " " + std::to_string(entry.first), 0);
    reported = true;
  }
  return reported;
}

bool ScenarioProvider::lacksRequiredIndependent() const
{
  Lock lock(stateMutex_);
  return independentRequired_ && !nonStaticIndependent_;
}

int ScenarioProvider::didComplete(FileReaderPlugin::MessageManager& messages)
{
  if (lacksRequiredIndependent())
  {
    messages.addMessage(ZADezuri::NOTIFY_ERROR, "Must define at least one non-static independent entity", 0);
    return -1;
  }
  // Set before the last release, so the commands it transmits already see hasLoadedAllEntities as
  // true.
  allEntitiesLoaded_ = true;
  // After an earlier flush only commands held for id 0 since then are left to send; otherwise the
  // flush does the checks, the reference and the release.
  if (flushed_)
    transmitCommands(0);
  else
  {
    std::string error;
    if (flushScenarioCommands(error))
    {
      if (!error.empty())
        messages.addMessage(ZADezuri::NOTIFY_ERROR, error, 0);
      return -1;
    }
  }

  // The ordered copy gives messages in ascending file id and lets the entities be questioned
  // without the lock. The pointers are borrowed from entities_.
  std::map<uint64_t, Entity*> entities;
  {
    Lock lock(mapsMutex_);
    for (const auto& entry : entities_)
      entities[entry.first] = entry.second.get();
  }
  bool incomplete = false;
  for (const auto& entry : entities)
  {
    if (entry.second->doesExist() || entry.second->ignore())
      continue;
    messages.addMessage(ZADezuri::NOTIFY_ERROR,
                        "Incomplete definition for " + entry.second->typeName() + " " + std::to_string(entry.first), 0);
    incomplete = true;
  }
  // Stops before the queues are examined: commands waiting for an unfinished entity would
  // otherwise be reported again as an internal error.
  if (incomplete)
    return 1;

  // Held ids that name nothing; files of version 23 and above may refer to entities they never define.
  bool undefined = false;
  if (version_ < 23)
  {
    bool headerGiven = false;
    undefined = reportUndefined_(
      pending_, [this](uint64_t id) { return getEntity(id) != nullptr; }, headerGiven, messages);
    // The call stands left of the || so that projectors are reported even when entities already
    // were; the other way round it would be skipped.
    undefined =
      reportUndefined_(
        pendingProjectors_, [this](uint64_t id) { return getProjector(id) != nullptr; }, headerGiven, messages) ||
      undefined;
  }
  // A fresh flag, because this report has a heading of its own.
  bool headerGiven = false;
  bool stranded = reportStranded_(
    pending_, [this](uint64_t id) -> const Entity* { return getEntity(id); }, headerGiven, messages);
  stranded =
    reportStranded_(
      pendingProjectors_, [this](uint64_t id) -> const Entity* { return getProjector(id); }, headerGiven, messages) ||
    stranded;
  // A stranded command outranks an undefined reference: with both present the result is -1, not 1.
  if (stranded)
    return -1;
  return undefined ? 1 : 0;
}

// Commands go first and entities last, with the index emptied before the entities it points to are
// deleted. The event and generic-id maps, the once-only records and the flags stay as they are.
// The lock is held throughout, so a destructor run from here must not call a method that takes
// mapsMutex_.
void ScenarioProvider::clear()
{
  Lock lock(mapsMutex_);
  pending_.clear();
  pendingProjectors_.clear();
  projectors_.clear();
  tables_.clear();
  index_.clear();
  entities_.clear();
}

}
