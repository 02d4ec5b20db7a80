/*
 * Answers questions about the entities of a DataStore, such as their names, kinds, hosts and
 * activity, and keeps no state of its own. The record look-ups open a local transaction, read
 * through it and hand back copies, so no result depends on the transaction afterwards. Conversions
 * between kinds and text share one table, while answers that depend on the host climb the host
 * links towards a platform. The helpers for data tables and columns search first and create only
 * when nothing is found.
 */
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataStore.h"
#include "kelData/DataTableManager.h"
#include "core/geodesy/Standing.h"

namespace kelData {

namespace {

/// One row per entity kind: its code letter (frozen: rule files hold it) and its full name.
struct KindName
{
  ObjectType type;
  char code;
  const char* fullName;
};

// The order of the rows shows in typeToString, which appends letters as it walks them: a mask of
// BEAM and PLATFORM gives "PB", whichever was set first.
constexpr KindName KIND_NAMES[] = {
  { PLATFORM, 'P', "Platform" },
  { BEAM, 'B', "Beam" },
  { GATE, 'G', "Gate" },
  { LASER, 'L', "Laser" },
  { PROJECTOR, 'J', "Projector" },
  { LOB_GROUP, 'O', "LOB Group" },
  { CUSTOM_RENDERING, 'C', "Custom Rendering" },
};

/// Whether the slice holds a record in force at `time`: one at or before it, or a static one.
template <class T>
bool hasDataAt(const DataSlice<T>* slice, double time)
{
  if (slice == nullptr || slice->numItems() == 0)
    return false;
  const double first = slice->firstTime();
  // With a first record at 10, time 5 gives false while 10 and 25 give true. A first time of -1.0
  // marks static data, which counts at any time, even one before -1.
  return first <= time || first == -1.0;
}

}

std::string DataStoreHelpers::nameFromId(ObjectId id, const DataStore* store)
{
  // Declared before the record pointer and alive until the returned string has been built, so the
  // name is copied while the transaction still exists.
  DataStore::Transaction txn;
  const CommonPrefs* prefs = store ? store->commonPrefs(id, &txn) : nullptr;
  return prefs ? prefs->name() : std::string();
}

std::string DataStoreHelpers::nameOrAliasFromId(ObjectId id, const DataStore* store, bool allowBlankAlias)
{
  DataStore::Transaction txn;
  const CommonPrefs* prefs = store ? store->commonPrefs(id, &txn) : nullptr;
  if (prefs == nullptr)
    return std::string();
  // The alias needs its flag set, and an empty one gives way to the name unless the caller allows
  // blanks. With the flag set, name "Alpha" and alias "", the answer is "Alpha", or "" with
  // allowBlankAlias.
  if (prefs->usealias() && (allowBlankAlias || !prefs->alias().empty()))
    return prefs->alias();
  return prefs->name();
}

std::string DataStoreHelpers::aliasFromId(ObjectId id, const DataStore* store)
{
  DataStore::Transaction txn;
  const CommonPrefs* prefs = store ? store->commonPrefs(id, &txn) : nullptr;
  return prefs ? prefs->alias() : std::string();
}

uint64_t DataStoreHelpers::originalIdFromId(ObjectId id, const DataStore* store)
{
  if (store == nullptr)
    return 0;
  // Read through each kind's own properties: a look-up of the field by name costs more than the read.
  const auto originalId = [](const auto* properties) -> uint64_t { return properties ? properties->originalid() : 0; };
  DataStore::Transaction txn;
  // Zero covers several cases alike: no store, an id of no kind, no properties record, or a stored
  // original id of 0.
  switch (store->objectType(id))
  {
  case PLATFORM: return originalId(store->platformProperties(id, &txn));
  case BEAM: return originalId(store->beamProperties(id, &txn));
  case GATE: return originalId(store->gateProperties(id, &txn));
  case LASER: return originalId(store->laserProperties(id, &txn));
  case PROJECTOR: return originalId(store->projectorProperties(id, &txn));
  case LOB_GROUP: return originalId(store->lobGroupProperties(id, &txn));
  case CUSTOM_RENDERING: return originalId(store->customRenderingProperties(id, &txn));
  default: return 0;
  }
}

std::string DataStoreHelpers::typeFromId(ObjectId id, const DataStore* store)
{
  return store ? typeToString(store->objectType(id)) : std::string();
}

std::string DataStoreHelpers::fullTypeFromId(ObjectId id, const DataStore* store)
{
  // Tested before the store, so id 0 is the scenario even when the store is null. Any other id
  // without a store falls through as NONE and gives "Unknown".
  if (id == 0)
    return "Scenario";
  return fullTypeToString(store ? store->objectType(id) : NONE);
}

std::string DataStoreHelpers::fullTypeToString(ObjectType type)
{
  for (const KindName& kind : KIND_NAMES)
  {
    // Compared for equality, so this takes exactly one kind; typeToString tests bits instead and
    // accepts a mask.
    if (kind.type == type)
      return kind.fullName;
  }
  return "Unknown";
}

std::string DataStoreHelpers::typeToString(ObjectType type)
{
  std::string codes;
  for (const KindName& kind : KIND_NAMES)
  {
    if (type & kind.type)
      codes += kind.code;
  }
  return codes;
}

ObjectType DataStoreHelpers::typeFromChar(char code)
{
  for (const KindName& kind : KIND_NAMES)
  {
    // The match is case-sensitive: 'B' gives BEAM, 'b' gives NONE.
    if (kind.code == code)
      return kind.type;
  }
  return NONE;
}

ObjectId DataStoreHelpers::idByName(const std::string& name, const DataStore* store)
{
  if (store == nullptr)
    return 0;
  DataStore::IdList ids;
  store->idListByName(name, &ids);
  // Names need not be unique; the first id in the order the store lists them wins, and 0 means no
  // match.
  return ids.empty() ? 0 : ids.front();
}

bool DataStoreHelpers::isEntityActive(const DataStore& store, ObjectId id, double time)
{
  DataStore::Transaction txn;
  bool ownData = false;
  // A platform is judged by its own updates alone. Other kinds need data of their own and an
  // active host, checked by recursion: a gate with data from 5, on a platform whose first update
  // is at 10, is inactive at 7.
  switch (store.objectType(id))
  {
  case PLATFORM:
    return hasDataAt(store.platformUpdateSlice(id), time);
  case BEAM:
  {
    const BeamProperties* properties = store.beamProperties(id, &txn);
    // A target beam needs no updates of its own, so its activity follows from its host.
    ownData = properties->type() == BeamProperties::TARGET || hasDataAt(store.beamUpdateSlice(id), time);
    break;
  }
  case GATE:
    ownData = hasDataAt(store.gateUpdateSlice(id), time);
    break;
  case LASER:
    ownData = hasDataAt(store.laserUpdateSlice(id), time);
    break;
  case PROJECTOR:
    ownData = hasDataAt(store.projectorUpdateSlice(id), time);
    break;
  case LOB_GROUP:
    ownData = hasDataAt(store.lobGroupUpdateSlice(id), time);
    break;
  case CUSTOM_RENDERING:
    // Nothing of its own is checked here, which leaves the host to decide.
    ownData = true;
    break;
  default:
    return false;
  }
  const ObjectId host = store.entityHostId(id);
  // The host is climbed to only when the entity's own data passed, and a host id of 0 ends the
  // climb as inactive.
  return ownData && host != 0 && isEntityActive(store, host, time);
}

ObjectId DataStoreHelpers::getPlatformHostId(ObjectId id, const DataStore* store)
{
  if (store == nullptr)
    return 0;
  // Hosts form a tree rooted at platforms; the bound guards against a cycle
  // written into the properties by hand.
  for (size_t depth = 0; depth < 16 && id != 0; ++depth)
  {
    const ObjectType type = store->objectType(id);
    // A platform is its own host, so passing a platform's id returns that id. Up to 16 entities
    // are examined, the starting one included.
    if (type == PLATFORM)
      return id;
    if (type == NONE)
      return 0;
    id = store->entityHostId(id);
  }
  return 0;
}

double DataStoreHelpers::getUserVerticalDatum(const DataStore* store, ObjectId id)
{
  if (store == nullptr)
    return 0.0;
  DataStore::Transaction txn;
  const PlatformProperties* platform = store->platformProperties(getPlatformHostId(id, store), &txn);
  // The platform's own coordinate frame takes precedence; without one, or without a platform, the
  // scenario's value applies.
  if (platform && platform->has_coordinateframe())
    return platform->coordinateframe().verticaldatumuservalue();
  return store->scenarioProperties(&txn)->coordinateframe().verticaldatumuservalue();
}

std::unique_ptr<google::protobuf::Message> DataStoreHelpers::makeMessage(ObjectType type)
{
  // The caller owns the new message, which has its fields at their defaults. NONE or a mask of
  // several kinds gives null.
  switch (type)
  {
  case PLATFORM: return std::make_unique<PlatformPrefs>();
  case BEAM: return std::make_unique<BeamPrefs>();
  case GATE: return std::make_unique<GatePrefs>();
  case LASER: return std::make_unique<LaserPrefs>();
  case PROJECTOR: return std::make_unique<ProjectorPrefs>();
  case LOB_GROUP: return std::make_unique<LobGroupPrefs>();
  case CUSTOM_RENDERING: return std::make_unique<CustomRenderingPrefs>();
  default: return nullptr;
  }
}

DataTable* DataStoreHelpers::getOrCreateDataTable(ObjectId ownerId, const std::string& tableName, DataStore* store)
{
  // A table of an unknown owner would never be deleted with its entity.
  if (store == nullptr || (ownerId != 0 && store->objectType(ownerId) == NONE))
    return nullptr;
  DataTableManager& tables = store->dataTableManager();
  if (DataTable* table = tables.findTable(ownerId, tableName))
    return table;
  DataTable* table = nullptr;
  // addTable writes null through the pointer before it can fail, so a failure comes back as null.
  tables.addTable(ownerId, tableName, &table);
  return table;
}

int DataStoreHelpers::getOrCreateColumn(DataTable* table, const std::string& columnName, VariableType variableType,
  int unitType, DataStore*, ColumnId* columnId)
{
  if (table == nullptr)
    return 1;
  TableColumn* column = table->findColumn(columnName);
  // An existing column is taken with the type and unit it already has; the arguments for these
  // matter only to a new one. On success addColumn fills `column`, so it is set below either way.
  if (column == nullptr && table->addColumn(columnName, variableType, unitType, &column).isError())
    return 1;
  if (columnId)
    *columnId = column->columnId();
  return 0;
}

bool DataStoreHelpers::restsByItsVelocity(const PlatformUpdate& update)
{
  return kelCore::Standing::restsByItsVelocity(!update.velocitycalculated(),
                                               kelCore::Vec3(update.vx(), update.vy(), update.vz()));
}

}
