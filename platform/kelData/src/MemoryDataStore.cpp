#include "kelData/MemoryDataStore.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <type_traits>
#include <vector>
#include "kelNotify/Notify.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataTableManager.h"
#include "kelData/GenericDataSlice.h"
#include "kelData/MemoryDataSlice.h"
#include "kelData/PrefsMerge.h"

namespace kelData {

using google::protobuf::Message;

namespace {

/// What one flush removes of an entity: its updates, its commands, and its generic and category data.
struct FlushShare
{
  bool updates = true;
  bool commands = true;
  bool attachedData = true;
};

/// Marks an entity kind without updates (custom renderings).
struct NoUpdate
{
};

/// The record types of one entity kind.
template <ObjectType TYPE, class PropertiesT, class PrefsT, class UpdateT, class CommandT>
struct Kind
{
  static constexpr ObjectType type = TYPE;
  static constexpr bool hasUpdates = !std::is_same<UpdateT, NoUpdate>::value;
  typedef PropertiesT Properties;
  typedef PrefsT Prefs;
  typedef UpdateT Update;
  typedef CommandT Command;
};

typedef Kind<PLATFORM, PlatformProperties, PlatformPrefs, PlatformUpdate, PlatformCommand> PlatformKind;
typedef Kind<BEAM, BeamProperties, BeamPrefs, BeamUpdate, BeamCommand> BeamKind;
typedef Kind<GATE, GateProperties, GatePrefs, GateUpdate, GateCommand> GateKind;
typedef Kind<LASER, LaserProperties, LaserPrefs, LaserUpdate, LaserCommand> LaserKind;
typedef Kind<PROJECTOR, ProjectorProperties, ProjectorPrefs, ProjectorUpdate, ProjectorCommand> ProjectorKind;
typedef Kind<LOB_GROUP, LobGroupProperties, LobGroupPrefs, LobGroupUpdate, LobGroupCommand> LobGroupKind;
typedef Kind<CUSTOM_RENDERING, CustomRenderingProperties, CustomRenderingPrefs, NoUpdate, CustomRenderingCommand> CustomRenderingKind;

/// The entity kinds in ascending order of their bit; per-kind tables follow this order.
constexpr ObjectType KINDS[] = { PLATFORM, BEAM, GATE, LASER, PROJECTOR, LOB_GROUP, CUSTOM_RENDERING };

/// Position of a single kind in KINDS; -1 for anything else.
int kindIndex(ObjectType type)
{
  for (size_t i = 0; i < std::size(KINDS); ++i)
  {
    if (KINDS[i] == type)
      return static_cast<int>(i);
  }
  return -1;
}

/// What of an entity's common preferences names it to users.
struct DisplayName
{
  explicit DisplayName(const CommonPrefs& prefs) : name(prefs.name()), alias(prefs.alias()), useAlias(prefs.usealias()) {}
  bool operator==(const DisplayName& other) const
  {
    return name == other.name && alias == other.alias && useAlias == other.useAlias;
  }
  bool operator!=(const DisplayName& other) const { return !(*this == other); }

  std::string name;
  std::string alias;
  bool useAlias;
};

/// Widens [first, last] to take in the slice's times, the first time from `from` on.
template <class Slice>
void widenBounds(const Slice& slice, double* first, double* last, double from)
{
  if (slice.numItems() == 0)
    return;
  if (const auto* record = slice.lower_bound(from).peekNext())
    *first = std::min(*first, record->time());
  *last = std::max(*last, slice.lastTime());
}

}

// ---------------------------------------------------------------------------
// Entities

/// One entity, or the scenario's own data (kind NONE, id 0): the generic and
/// category data that every entity has; the kinds add their records.
class MemoryDataStore::Entity
{
public:
  Entity(ObjectType type, ObjectId id) : type_(type), id_(id) {}
  virtual ~Entity() = default;

  ObjectType type() const { return type_; }
  ObjectId id() const { return id_; }

  /// Properties; null for the scenario's data.
  virtual Message* properties() { return nullptr; }
  /// Effective preferences (own ones with the commands up to the update time); null for the scenario's data.
  virtual Message* prefs() { return nullptr; }
  /// The entity's own preferences, as callers set them; null for the scenario's data.
  virtual Message* ownPrefs() { return nullptr; }
  /// Common part of the effective preferences; null for the scenario's data.
  virtual const CommonPrefs* commonPrefs() const { return nullptr; }
  /// Id of the hosting entity; 0 when none.
  virtual ObjectId hostId() const { return 0; }
  /// The original id of the properties.
  virtual uint64_t originalId() const { return 0; }

  /// Stores committed updates in time order, merged in one pass (kinds with updates only).
  virtual void insertUpdates(std::vector<std::unique_ptr<Message>>) {}
  /// Stores a committed command in time order (entity kinds only).
  virtual void insertCommand(std::unique_ptr<Message>) {}

  /// What a time update changed of the effective preferences.
  enum PrefsChange
  {
    PREFS_KEPT = 0,
    PREFS_CHANGED = 1,
    NAME_CHANGED = 2,  ///< with PREFS_CHANGED: the name, alias or their choice changed too
    CATEGORIES_CHANGED = 4  ///< the category values in force changed
  };

  /// Moves the entity's data to `time`; PrefsChange bits.
  virtual int update(double time, Interpolator*)
  {
    genericData.update(time);
    return categoryData.update(time) ? CATEGORIES_CHANGED : PREFS_KEPT;
  }
  /// Removes the entity's share of data that the flush names.
  virtual void flush(const FlushShare& share)
  {
    if (share.attachedData)
    {
      genericData.flush();
      categoryData.flush();
    }
  }
  /// Applies the entity's own point and time limits to its updates.
  virtual void limitUpdates() {}
  /// Widens [first, last] to take in the entity's update and command times, the first time from `from` on.
  virtual void widenTimeBounds(double*, double*, double) const {}
  /// Applies an edit made under a transaction to the own and to the effective preferences.
  void editPrefs(const Message& before, const Message& after)
  {
    applyPrefsEdit(*ownPrefs(), *prefs(), before, after);
  }

private:
  // Read at every look-up by id, next to the virtual table that every time update reads.
  ObjectType type_;
  ObjectId id_;

public:
  GenericDataSlice genericData;
  CategoryDataSlice categoryData;
};

namespace {

/// An entity of kind K.
template <class K>
class EntityOf : public MemoryDataStore::Entity
{
public:
  typedef typename K::Update Update;
  typedef typename K::Command Command;

  EntityOf(ObjectId id, const Message& properties, const Message& defaultPrefs)
    : Entity(K::type, id)
  {
    properties_.CopyFrom(properties);
    ownPrefs_.CopyFrom(defaultPrefs);
    prefs_.CopyFrom(defaultPrefs);
  }

  Message* properties() override { return &properties_; }
  Message* prefs() override { return &prefs_; }
  Message* ownPrefs() override { return &ownPrefs_; }
  const CommonPrefs* commonPrefs() const override { return &prefs_.commonprefs(); }
  uint64_t originalId() const override { return properties_.originalid(); }
  ObjectId hostId() const override
  {
    if constexpr (K::type == PLATFORM)
      return 0;
    else
      return properties_.hostid();
  }

  void insertUpdates(std::vector<std::unique_ptr<Message>> updates) override
  {
    if constexpr (K::hasUpdates)
    {
      std::vector<std::unique_ptr<Update>> typed;
      typed.reserve(updates.size());
      for (std::unique_ptr<Message>& update : updates)
        typed.emplace_back(static_cast<Update*>(update.release()));
      updates_.insert(std::move(typed));
    }
  }

  void insertCommand(std::unique_ptr<Message> command) override
  {
    Command* typed = static_cast<Command*>(command.release());
    // A command at or before the last one applied changes the replay.
    if (typed->time() <= appliedTime_)
      replayFromStart_ = true;
    commands_.insert(typed);
  }

  int update(double time, Interpolator* interpolator) override
  {
    const int changed = Entity::update(time, interpolator) | replayCommands_(time);
    if constexpr (K::hasUpdates)
      updates_.update(time, interpolates_() ? interpolator : nullptr);
    return changed;
  }

  void flush(const FlushShare& share) override
  {
    Entity::flush(share);
    if constexpr (K::hasUpdates)
    {
      if (share.updates)
        updates_.flush();
    }
    if (share.commands)
    {
      commands_.flush();
      replayFromStart_ = true;
    }
  }

  void limitUpdates() override
  {
    if constexpr (K::hasUpdates)
    {
      const CommonPrefs& common = prefs_.commonprefs();
      if (common.datalimitpoints() > 0)
        updates_.limitByPoints(common.datalimitpoints());
      if (common.datalimittime() >= 0.0)
        updates_.limitByTime(common.datalimittime());
    }
  }

  void widenTimeBounds(double* first, double* last, double from) const override
  {
    if constexpr (K::hasUpdates)
      widenBounds(updates_, first, last, from);
    widenBounds(commands_, first, last, from);
  }

  /// Runs `modifier` over every update; those it reports empty are dropped.
  void modifyUpdates(typename VisitableDataSlice<Update>::Modifier* modifier)
  {
    if constexpr (K::hasUpdates)
      updates_.modify(modifier);
  }

  /// Runs `modifier` over every command; those it reports empty are dropped.
  void modifyCommands(typename VisitableDataSlice<Command>::Modifier* modifier)
  {
    commands_.modify(modifier);
    replayFromStart_ = true;
  }

  const MemoryDataSlice<Update>* updates() const
  {
    if constexpr (K::hasUpdates)
      return &updates_;
    else
      return nullptr;
  }
  const MemoryDataSlice<Command>* commands() const { return &commands_; }

private:
  /// Whether the effective preferences let updates be interpolated.
  bool interpolates_() const
  {
    if constexpr (K::type == PLATFORM)
      return prefs_.interpolatepos();
    else if constexpr (K::type == BEAM)
      return prefs_.interpolatebeampos();
    else if constexpr (K::type == GATE)
      return prefs_.interpolategatepos();
    else if constexpr (K::type == PROJECTOR)
      return prefs_.interpolateprojectorfov();
    else
      return true;
  }

  /// Applies the commands up to `time` onto the effective preferences: onward
  /// from the last one applied while time moves forward, from the own
  /// preferences again when it moved back before a command already applied.
  /// Returns PrefsChange bits.
  int replayCommands_(double time)
  {
    const bool rebuild = replayFromStart_ || time < appliedTime_;
    typename MemoryDataSlice<Command>::Iterator it = commands_.upper_bound(rebuild ? -DBL_MAX : appliedTime_);
    const bool applies = it.hasNext() && it.peekNext()->time() <= time;
    if (!rebuild && !applies)
      return PREFS_KEPT;

    const DisplayName before(prefs_.commonprefs());
    bool changed = false;
    if (rebuild)
    {
      changed = appliedTime_ != -DBL_MAX;
      prefs_.CopyFrom(ownPrefs_);
      appliedTime_ = -DBL_MAX;
      replayFromStart_ = false;
    }
    while (it.hasNext() && it.peekNext()->time() <= time)
    {
      const Command* command = it.next();
      applyPrefsUpdate(prefs_, command->updateprefs(), command->isclearcommand());
      appliedTime_ = command->time();
      changed = true;
    }
    if (!changed)
      return PREFS_KEPT;
    return before == DisplayName(prefs_.commonprefs()) ? PREFS_CHANGED : (PREFS_CHANGED | NAME_CHANGED);
  }

  // What every time update reads comes first, after the data every entity has; the records
  // read only when they change come last.
  std::conditional_t<K::hasUpdates, MemoryDataSlice<Update>, NoUpdate> updates_;
  MemoryDataSlice<Command> commands_;
  /// Time of the last command applied onto prefs_; -DBL_MAX when none is.
  double appliedTime_ = -DBL_MAX;
  /// Whether prefs_ must be rebuilt from the own preferences before the next replay.
  bool replayFromStart_ = false;
  typename K::Prefs prefs_;
  typename K::Properties properties_;
  typename K::Prefs ownPrefs_;
};

/// How the store makes the records and the entity of one kind.
struct KindFactory
{
  std::unique_ptr<Message> (*newProperties)();
  std::unique_ptr<Message> (*newUpdate)();
  std::unique_ptr<Message> (*newCommand)();
  std::unique_ptr<MemoryDataStore::Entity> (*newEntity)(ObjectId id, const Message& properties, const Message& prefs);
};

template <class K>
constexpr KindFactory factoryOf()
{
  return {
    []() -> std::unique_ptr<Message> { return std::make_unique<typename K::Properties>(); },
    []() -> std::unique_ptr<Message> {
      if constexpr (K::hasUpdates)
        return std::make_unique<typename K::Update>();
      else
        return nullptr;
    },
    []() -> std::unique_ptr<Message> { return std::make_unique<typename K::Command>(); },
    [](ObjectId id, const Message& properties, const Message& prefs) -> std::unique_ptr<MemoryDataStore::Entity> {
      return std::make_unique<EntityOf<K>>(id, properties, prefs);
    },
  };
}

/// The factory of one kind, in the order of KINDS; null for anything but one kind.
const KindFactory* factory(ObjectType type)
{
  static const KindFactory FACTORIES[] = {
    factoryOf<PlatformKind>(), factoryOf<BeamKind>(), factoryOf<GateKind>(), factoryOf<LaserKind>(),
    factoryOf<ProjectorKind>(), factoryOf<LobGroupKind>(), factoryOf<CustomRenderingKind>(),
  };
  const int index = kindIndex(type);
  return index < 0 ? nullptr : &FACTORIES[index];
}

/// The typed entity of kind K behind `entity`, or null.
template <class K>
EntityOf<K>* as(MemoryDataStore::Entity* entity)
{
  return (entity && entity->type() == K::type) ? static_cast<EntityOf<K>*>(entity) : nullptr;
}

/// Sets the id field (1) of a properties message.
void setPropertiesId(Message& properties, ObjectId id)
{
  const google::protobuf::FieldDescriptor* field = properties.GetDescriptor()->FindFieldByNumber(1);
  properties.GetReflection()->SetUInt64(&properties, field, id);
}

}

// ---------------------------------------------------------------------------
// Transactions

/// What one transaction staged on a MemoryDataStore.
class MemoryDataStore::StagedEdits : public DataStore::Transaction::Impl
{
public:
  /// A new entity; its properties carry its id.
  struct NewEntity
  {
    ObjectType type;
    ObjectId id;
    std::unique_ptr<Message> properties;
  };
  /// A writable copy of a record. For preferences, `before` is the effective
  /// preferences when the copy was made, so that commit carries only the changes.
  struct RecordEdit
  {
    RecordKind which;
    ObjectId id;
    std::unique_ptr<Message> before;
    std::unique_ptr<Message> after;
  };
  /// A new time-tagged record.
  struct NewData
  {
    DataKind which;
    ObjectId id;
    std::unique_ptr<Message> record;
  };

  StagedEdits(MemoryDataStore& store, std::weak_ptr<void> storeAlive)
    : store_(store),
      storeAlive_(std::move(storeAlive))
  {
  }

  void commit() override
  {
    if (storeAlive_.expired())
    {
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Transaction committed after its data store was deleted; edits dropped " << __LINE__ << std::endl;
      return;
    }
    store_.commit_(*this);
  }

  const DataStore* store() const override { return &store_; }

  NewEntity* newEntity(ObjectId id)
  {
    for (NewEntity& entity : newEntities)
    {
      if (entity.id == id)
        return &entity;
    }
    return nullptr;
  }

  RecordEdit* recordEdit(RecordKind which, ObjectId id)
  {
    for (RecordEdit& edit : records)
    {
      if (edit.which == which && edit.id == id)
        return &edit;
    }
    return nullptr;
  }

  std::vector<NewEntity> newEntities;
  std::vector<RecordEdit> records;
  std::vector<NewData> data;

private:
  MemoryDataStore& store_;
  std::weak_ptr<void> storeAlive_;
};

/// Runs the time update whenever the bound clock's time changes.
class MemoryDataStore::ClockFollower : public kelCore::Clock::TimeObserver
{
public:
  explicit ClockFollower(MemoryDataStore& store) : store_(store) {}

  void onSetTime(const kelCore::TimeStamp& time, bool) override
  {
    store_.update(time.secondsSinceRefYear(store_.referenceYear()).toDouble());
  }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  MemoryDataStore& store_;
};

// ---------------------------------------------------------------------------
// The store

MemoryDataStore::MemoryDataStore()
  : MemoryDataStore(ScenarioProperties())
{
}

MemoryDataStore::MemoryDataStore(const ScenarioProperties& properties)
  : scenario_(properties),
    scenarioData_(std::make_unique<Entity>(NONE, 0)),
    alive_(std::make_shared<int>(0)),
    categoryNames_(std::make_unique<CategoryNameManager>()),
    tables_(std::make_unique<DataTableManager>())
{
  for (size_t i = 0; i < std::size(KINDS); ++i)
    defaultPrefs_[i] = DataStoreHelpers::makeMessage(KINDS[i]);
}

MemoryDataStore::~MemoryDataStore()
{
  bindToClock(nullptr);
}

void MemoryDataStore::bindToClock(kelCore::Clock* clock)
{
  if (clock_ && clockFollower_)
    clock_->removeTimeCallback(clockFollower_);
  clock_ = clock;
  if (clock_ == nullptr)
    return;
  if (!clockFollower_)
    clockFollower_ = std::make_shared<ClockFollower>(*this);
  clock_->registerTimeCallback(clockFollower_);
}

MemoryDataStore::Entity* MemoryDataStore::entity_(ObjectId id, int mask) const
{
  if (id >= entities_.size() || !entities_[id] || (entities_[id]->type() & mask) == 0)
    return nullptr;
  return entities_[id].get();
}

MemoryDataStore::Entity* MemoryDataStore::dataHolder_(ObjectId id) const
{
  return id == 0 ? scenarioData_.get() : entity_(id);
}

MemoryDataStore::StagedEdits* MemoryDataStore::findStaged_(Transaction* txn) const
{
  if (txn == nullptr || txn->impl() == nullptr || txn->impl()->store() != this)
    return nullptr;
  return static_cast<StagedEdits*>(txn->impl());
}

MemoryDataStore::StagedEdits* MemoryDataStore::staged_(Transaction* txn)
{
  if (txn == nullptr)
    return nullptr;
  if (txn->impl() == nullptr)
    txn->setImpl(std::make_unique<StagedEdits>(*this, alive_));
  return findStaged_(txn);
}

// --- Queries

int MemoryDataStore::referenceYear() const
{
  return static_cast<int>(scenario_.referenceyear());
}

ObjectType MemoryDataStore::objectType(ObjectId id) const
{
  const Entity* entity = entity_(id);
  return entity ? entity->type() : NONE;
}

std::pair<double, double> MemoryDataStore::timeBounds(ObjectId id) const
{
  double first = DBL_MAX;
  double last = -DBL_MAX;
  if (id == 0)
  {
    // The scenario starts at its first timed record: a record before 0, such as a static platform's
    // point at -1, holds for all time and starts the scenario only when no record has a time.
    const auto widen = [&](double from) {
      forEachEntity_([&](const Entity& entity) { entity.widenTimeBounds(&first, &last, from); });
    };
    widen(0.0);
    if (first == DBL_MAX)
      widen(-DBL_MAX);
  }
  else if (const Entity* entity = entity_(id))
    entity->widenTimeBounds(&first, &last, -DBL_MAX);
  return { first, last };
}

void MemoryDataStore::idList(IdList* ids, int mask) const
{
  if (ids == nullptr)
    return;
  forEachEntity_([&](const Entity& entity) {
    if (entity.type() & mask)
      ids->push_back(entity.id());
  });
}

void MemoryDataStore::idListByName(const std::string& name, IdList* ids, int mask) const
{
  if (ids == nullptr)
    return;
  forEachEntity_([&](const Entity& entity) {
    if ((entity.type() & mask) && entity.commonPrefs()->name() == name)
      ids->push_back(entity.id());
  });
}

void MemoryDataStore::idListByOriginalId(IdList* ids, uint64_t originalId, int mask) const
{
  if (ids == nullptr)
    return;
  forEachEntity_([&](const Entity& entity) {
    if ((entity.type() & mask) && entity.originalId() == originalId)
      ids->push_back(entity.id());
  });
}

void MemoryDataStore::idListForHost(int mask, ObjectId host, IdList* ids) const
{
  if (ids == nullptr || host == 0)
    return;
  forEachEntity_([&](const Entity& entity) {
    if ((entity.type() & mask) && entity.hostId() == host)
      ids->push_back(entity.id());
  });
}

ObjectId MemoryDataStore::entityHostId(ObjectId id) const
{
  const Entity* entity = entity_(id);
  return entity ? entity->hostId() : 0;
}

double MemoryDataStore::updateTime() const
{
  return updateTime_;
}

// --- Records

const Message* MemoryDataStore::record(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) const
{
  StagedEdits* edits = findStaged_(txn);
  const StagedEdits::NewEntity* added = edits ? edits->newEntity(id) : nullptr;
  Entity* entity = (id == 0 || added) ? nullptr : entity_(id);
  if (id == 0)
  {
    if (which != PROPERTIES || type != NONE)
      return nullptr;
  }
  else
  {
    const ObjectType actual = added ? added->type : (entity ? entity->type() : NONE);
    if (actual == NONE || (type != NONE && type != actual))
      return nullptr;
  }
  // Reads see what this transaction staged.
  if (edits)
  {
    if (StagedEdits::RecordEdit* edit = edits->recordEdit(which, id))
      return edit->after.get();
  }
  if (id == 0)
    return &scenario_;
  if (added)
    return which == PROPERTIES ? added->properties.get() : defaultPrefs(added->type);
  return which == PROPERTIES ? entity->properties() : entity->prefs();
}

Message* MemoryDataStore::mutableRecord(RecordKind which, ObjectType type, ObjectId id, Transaction* txn)
{
  const Message* current = record(which, type, id, txn);
  StagedEdits* edits = current ? staged_(txn) : nullptr;
  if (edits == nullptr)
    return nullptr;
  if (StagedEdits::RecordEdit* edit = edits->recordEdit(which, id))
    return edit->after.get();
  // The properties of an entity added in this transaction are edited in place.
  if (which == PROPERTIES && id != 0)
  {
    if (StagedEdits::NewEntity* added = edits->newEntity(id))
      return added->properties.get();
  }
  // Merged into new messages rather than copied: a copy through the base class first searches the
  // source for the target, which costs as much as the copy itself in every edit.
  StagedEdits::RecordEdit edit{ which, id, nullptr, std::unique_ptr<Message>(current->New()) };
  edit.after->MergeFrom(*current);
  if (which == PREFS)
  {
    edit.before.reset(current->New());
    edit.before->MergeFrom(*current);
  }
  edits->records.push_back(std::move(edit));
  return edits->records.back().after.get();
}

Message* MemoryDataStore::addEntity(ObjectType type, Transaction* txn)
{
  const KindFactory* kind = factory(type);
  StagedEdits* edits = kind ? staged_(txn) : nullptr;
  if (edits == nullptr)
    return nullptr;
  const ObjectId id = nextId_++;
  std::unique_ptr<Message> properties = kind->newProperties();
  setPropertiesId(*properties, id);
  edits->newEntities.push_back({ type, id, std::move(properties) });
  return edits->newEntities.back().properties.get();
}

Message* MemoryDataStore::addData(DataKind which, ObjectType type, ObjectId id, Transaction* txn)
{
  StagedEdits* edits = staged_(txn);
  if (edits == nullptr)
    return nullptr;
  // The kind of the target: committed, or added in this transaction.
  ObjectType actual = objectType(id);
  if (actual == NONE)
  {
    if (const StagedEdits::NewEntity* added = edits->newEntity(id))
      actual = added->type;
  }
  std::unique_ptr<Message> record;
  if (which == GENERIC || which == CATEGORY)
  {
    if (id == 0 || actual != NONE)
      record = which == GENERIC ? std::unique_ptr<Message>(std::make_unique<GenericData>()) : std::make_unique<CategoryData>();
  }
  else if (actual != NONE && (type == NONE || type == actual))
    record = which == UPDATE ? factory(actual)->newUpdate() : factory(actual)->newCommand();
  if (!record)
    return nullptr;
  edits->data.push_back({ which, id, std::move(record) });
  return edits->data.back().record.get();
}

void MemoryDataStore::commit_(StagedEdits& edits)
{
  changedSinceUpdate_ = true;
  IdList added;
  IdList prefsChanged;
  IdList namesChanged;
  IdList categoriesChanged;
  bool scenarioChanged = false;

  for (StagedEdits::NewEntity& entry : edits.newEntities)
  {
    setPropertiesId(*entry.properties, entry.id);
    if (entities_.size() <= entry.id)
      entities_.resize(entry.id + 1);
    entities_[entry.id] = factory(entry.type)->newEntity(entry.id, *entry.properties, *defaultPrefs(entry.type));
    added.push_back(entry.id);
  }

  for (StagedEdits::RecordEdit& edit : edits.records)
  {
    if (edit.which == PROPERTIES && edit.id == 0)
    {
      scenario_.CopyFrom(*edit.after);
      scenarioChanged = true;
      continue;
    }
    Entity* entity = entity_(edit.id);
    if (entity == nullptr)
      continue;  // removed since the edit began
    if (edit.which == PROPERTIES)
    {
      setPropertiesId(*edit.after, edit.id);
      entity->properties()->CopyFrom(*edit.after);
      continue;
    }
    const DisplayName before(*entity->commonPrefs());
    entity->editPrefs(*edit.before, *edit.after);
    if (std::find(added.begin(), added.end(), edit.id) != added.end())
      continue;  // onAddEntity covers it
    prefsChanged.push_back(edit.id);
    if (before != DisplayName(*entity->commonPrefs()))
      namesChanged.push_back(edit.id);
  }

  for (auto next = edits.data.begin(); next != edits.data.end();)
  {
    StagedEdits::NewData& entry = *next++;
    Entity* holder = dataHolder_(entry.id);
    if (holder == nullptr)
      continue;  // removed since the record was added
    switch (entry.which)
    {
    case UPDATE:
    {
      // The entity's updates staged in a row go in as one batch.
      std::vector<std::unique_ptr<Message>> updates;
      updates.push_back(std::move(entry.record));
      for (; next != edits.data.end() && next->which == UPDATE && next->id == entry.id; ++next)
        updates.push_back(std::move(next->record));
      holder->insertUpdates(std::move(updates));
      break;
    }
    case COMMAND:
      holder->insertCommand(std::move(entry.record));
      break;
    case GENERIC:
      if (!isDuplicate_(*holder, static_cast<const GenericData&>(*entry.record)))
        holder->genericData.insert(static_cast<GenericData*>(entry.record.release()));
      break;
    case CATEGORY:
      for (const CategoryData::Entry& category : static_cast<const CategoryData&>(*entry.record).entry())
        categoryNames_->addCategoryValue(categoryNames_->addCategoryName(category.key()), category.value());
      holder->categoryData.insert(static_cast<CategoryData*>(entry.record.release()));
      if (std::find(categoriesChanged.begin(), categoriesChanged.end(), entry.id) == categoriesChanged.end())
        categoriesChanged.push_back(entry.id);
      break;
    }
  }

  // Everything is in place before anyone hears of it.
  for (ObjectId id : added)
  {
    const ObjectType type = objectType(id);
    listeners_.forEach([&](Listener& l) { l.onAddEntity(this, id, type); });
  }
  for (ObjectId id : prefsChanged)
    listeners_.forEach([&](Listener& l) { l.onPrefsChange(this, id); });
  for (ObjectId id : namesChanged)
    listeners_.forEach([&](Listener& l) { l.onNameChange(this, id); });
  for (ObjectId id : categoriesChanged)
  {
    const ObjectType type = objectType(id);
    listeners_.forEach([&](Listener& l) { l.onCategoryDataChange(this, id, type); });
  }
  if (scenarioChanged)
    scenarioListeners_.forEach([&](ScenarioListener& l) { l.onScenarioPropertiesChange(this); });
}

// --- Slices

namespace {

template <class K>
auto updatesOf(MemoryDataStore::Entity* entity) -> decltype(as<K>(entity)->updates())
{
  EntityOf<K>* typed = as<K>(entity);
  return typed ? typed->updates() : nullptr;
}

template <class K>
auto commandsOf(MemoryDataStore::Entity* entity) -> decltype(as<K>(entity)->commands())
{
  EntityOf<K>* typed = as<K>(entity);
  return typed ? typed->commands() : nullptr;
}

}

const DataStore::PlatformUpdateSlice* MemoryDataStore::platformUpdateSlice(ObjectId id) const { return updatesOf<PlatformKind>(entity_(id)); }
const DataStore::BeamUpdateSlice* MemoryDataStore::beamUpdateSlice(ObjectId id) const { return updatesOf<BeamKind>(entity_(id)); }
const DataStore::GateUpdateSlice* MemoryDataStore::gateUpdateSlice(ObjectId id) const { return updatesOf<GateKind>(entity_(id)); }
const DataStore::LaserUpdateSlice* MemoryDataStore::laserUpdateSlice(ObjectId id) const { return updatesOf<LaserKind>(entity_(id)); }
const DataStore::ProjectorUpdateSlice* MemoryDataStore::projectorUpdateSlice(ObjectId id) const { return updatesOf<ProjectorKind>(entity_(id)); }
const DataStore::LobGroupUpdateSlice* MemoryDataStore::lobGroupUpdateSlice(ObjectId id) const { return updatesOf<LobGroupKind>(entity_(id)); }
const DataStore::PlatformCommandSlice* MemoryDataStore::platformCommandSlice(ObjectId id) const { return commandsOf<PlatformKind>(entity_(id)); }
const DataStore::BeamCommandSlice* MemoryDataStore::beamCommandSlice(ObjectId id) const { return commandsOf<BeamKind>(entity_(id)); }
const DataStore::GateCommandSlice* MemoryDataStore::gateCommandSlice(ObjectId id) const { return commandsOf<GateKind>(entity_(id)); }
const DataStore::LaserCommandSlice* MemoryDataStore::laserCommandSlice(ObjectId id) const { return commandsOf<LaserKind>(entity_(id)); }
const DataStore::ProjectorCommandSlice* MemoryDataStore::projectorCommandSlice(ObjectId id) const { return commandsOf<ProjectorKind>(entity_(id)); }
const DataStore::LobGroupCommandSlice* MemoryDataStore::lobGroupCommandSlice(ObjectId id) const { return commandsOf<LobGroupKind>(entity_(id)); }
const DataStore::CustomRenderingCommandSlice* MemoryDataStore::customRenderingCommandSlice(ObjectId id) const { return commandsOf<CustomRenderingKind>(entity_(id)); }

const GenericDataSlice* MemoryDataStore::genericDataSlice(ObjectId id) const
{
  const Entity* holder = dataHolder_(id);
  return holder ? &holder->genericData : nullptr;
}

const CategoryDataSlice* MemoryDataStore::categoryDataSlice(ObjectId id) const
{
  const Entity* holder = dataHolder_(id);
  return holder ? &holder->categoryData : nullptr;
}

void MemoryDataStore::modifyPlatformUpdateSlice(ObjectId id, PlatformUpdateSlice::Modifier* modifier)
{
  changedSinceUpdate_ = true;
  if (EntityOf<PlatformKind>* entity = as<PlatformKind>(entity_(id)))
    entity->modifyUpdates(modifier);
}

void MemoryDataStore::modifyPlatformCommandSlice(ObjectId id, PlatformCommandSlice::Modifier* modifier)
{
  changedSinceUpdate_ = true;
  if (EntityOf<PlatformKind>* entity = as<PlatformKind>(entity_(id)))
    entity->modifyCommands(modifier);
}

void MemoryDataStore::modifyCustomRenderingCommandSlice(ObjectId id, CustomRenderingCommandSlice::Modifier* modifier)
{
  changedSinceUpdate_ = true;
  if (EntityOf<CustomRenderingKind>* entity = as<CustomRenderingKind>(entity_(id)))
    entity->modifyCommands(modifier);
}

// --- Changes

void MemoryDataStore::collectFamily_(ObjectId id, IdList* family) const
{
  family->push_back(id);
  // Breadth first: each entity comes after its host.
  for (size_t next = 0; next < family->size(); ++next)
  {
    const ObjectId host = (*family)[next];
    forEachEntity_([&](const Entity& entity) {
      if (entity.hostId() == host && std::find(family->begin(), family->end(), entity.id()) == family->end())
        family->push_back(entity.id());
    });
  }
}

void MemoryDataStore::removeEntity(ObjectId id)
{
  changedSinceUpdate_ = true;
  if (entity_(id) == nullptr)
    return;
  IdList family;
  collectFamily_(id, &family);
  std::vector<std::pair<ObjectId, ObjectType>> members;
  for (ObjectId member : family)
    members.emplace_back(member, objectType(member));

  // A listener may remove some of them itself while it hears of the removal;
  // each is announced and removed once.
  for (const auto& member : members)
  {
    if (entity_(member.first))
      listeners_.forEach([&](Listener& l) { l.onRemoveEntity(this, member.first, member.second); });
  }
  std::vector<std::pair<ObjectId, ObjectType>> removed;
  for (const auto& member : members)
  {
    if (entity_(member.first) == nullptr)
      continue;
    tables_->deleteTablesForOwner(member.first);
    entities_[member.first].reset();
    removed.push_back(member);
  }
  for (const auto& member : removed)
    listeners_.forEach([&](Listener& l) { l.onPostRemoveEntity(this, member.first, member.second); });
}

void MemoryDataStore::flushEntity(ObjectId id, int flushCode)
{
  FlushShare share;
  switch (flushCode)
  {
  case FLUSH_NONRECURSIVE:
  case FLUSH_RECURSIVE:
    break;
  case FLUSH_TSPI:
    share = {true, false, false};
    break;
  case FLUSH_DATA:
    share = {true, true, false};
    break;
  default:
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "flushEntity: unknown flush code " << flushCode << " " << __LINE__ << std::endl;
    return;
  }
  changedSinceUpdate_ = true;
  IdList targets;
  if (id == 0)
  {
    scenarioData_->flush(share);
    idList(&targets);
  }
  else if (entity_(id) == nullptr)
    return;
  else if (flushCode == FLUSH_RECURSIVE)
    collectFamily_(id, &targets);
  else
    targets.push_back(id);
  for (ObjectId target : targets)
    entity_(target)->flush(share);
  listeners_.forEach([&](Listener& l) { l.onFlush(this, id); });
}

int MemoryDataStore::removeCategoryDataPoint(ObjectId id, int nameInt, int valueInt, double time)
{
  changedSinceUpdate_ = true;
  Entity* holder = dataHolder_(id);
  if (holder == nullptr || holder->categoryData.removePoint(time, nameInt, valueInt, *categoryNames_) != 0)
    return 1;
  const ObjectType type = objectType(id);
  listeners_.forEach([&](Listener& l) { l.onCategoryDataChange(this, id, type); });
  return 0;
}

int MemoryDataStore::removeGenericDataTag(ObjectId id, const std::string& tag)
{
  changedSinceUpdate_ = true;
  Entity* holder = dataHolder_(id);
  return holder ? holder->genericData.removeTag(tag) : 1;
}

void MemoryDataStore::clear()
{
  changedSinceUpdate_ = true;
  for (std::unique_ptr<Entity>& entity : entities_)
    entity.reset();
  scenarioData_ = std::make_unique<Entity>(NONE, 0);
  tables_->clear();
  categoryNames_->clear();
  listeners_.forEach([&](Listener& l) { l.onScenarioDelete(this); });
}

// --- Time

void MemoryDataStore::update(double time)
{
  updateTime_ = time;
  // What listeners change while they hear of this update is for the next one.
  changedSinceUpdate_ = false;
  Interpolator* interpolator = interpolationEnabled_ ? interpolator_ : nullptr;
  IdList prefsChanged;
  IdList namesChanged;
  IdList categoriesChanged;
  const auto update = [&](Entity& entity) {
    const int change = entity.update(time, interpolator);
    if (change & Entity::PREFS_CHANGED)
      prefsChanged.push_back(entity.id());
    if (change & Entity::NAME_CHANGED)
      namesChanged.push_back(entity.id());
    if (change & Entity::CATEGORIES_CHANGED)
      categoriesChanged.push_back(entity.id());
  };
  forEachEntity_(update);
  update(*scenarioData_);
  if (dataLimiting_)
    limitData_();
  for (ObjectId id : prefsChanged)
    listeners_.forEach([&](Listener& l) { l.onPrefsChange(this, id); });
  for (ObjectId id : namesChanged)
    listeners_.forEach([&](Listener& l) { l.onNameChange(this, id); });
  for (ObjectId id : categoriesChanged)
  {
    const ObjectType type = objectType(id);
    listeners_.forEach([&](Listener& l) { l.onCategoryDataChange(this, id, type); });
  }
  listeners_.forEach([&](Listener& l) { l.onTimeChange(this); });
  listeners_.forEach([&](Listener& l) { l.onChange(this); });
}

bool MemoryDataStore::isCurrentAt(double time) const
{
  return !changedSinceUpdate_ && time == updateTime_;
}

void MemoryDataStore::limitData_()
{
  const uint32_t points = scenario_.datalimitpoints();
  const double seconds = scenario_.datalimittime();
  const auto limitGeneric = [&](Entity& holder) {
    if (points > 0)
      holder.genericData.limitByPoints(points);
    if (seconds >= 0.0)
      holder.genericData.limitByTime(seconds);
  };
  forEachEntity_([&](Entity& entity) {
    entity.limitUpdates();
    limitGeneric(entity);
  });
  limitGeneric(*scenarioData_);
}

bool MemoryDataStore::isDuplicate_(const Entity& holder, const GenericData& data) const
{
  if (!dataLimiting_ || !scenario_.ignoreduplicategenericdata() || data.entry_size() == 0)
    return false;
  const GenericData* inForce = holder.genericData.current();
  if (inForce == nullptr)
    return false;
  for (const GenericData::Entry& entry : data.entry())
  {
    const auto same = std::find_if(inForce->entry().begin(), inForce->entry().end(), [&](const GenericData::Entry& held) {
      return held.key() == entry.key() && held.value() == entry.value();
    });
    if (same == inForce->entry().end())
      return false;
  }
  return true;
}

// --- Set-up

void MemoryDataStore::setDefaultPrefs(const Message& prefs)
{
  for (std::unique_ptr<Message>& defaults : defaultPrefs_)
  {
    if (defaults->GetDescriptor() == prefs.GetDescriptor())
    {
      defaults->CopyFrom(prefs);
      return;
    }
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "setDefaultPrefs: " << prefs.GetTypeName() << " is not an entity preference message " << __LINE__ << std::endl;
}

const Message* MemoryDataStore::defaultPrefs(ObjectType type) const
{
  const int index = kindIndex(type);
  return index < 0 ? nullptr : defaultPrefs_[index].get();
}

bool MemoryDataStore::dataLimiting() const
{
  return dataLimiting_;
}

void MemoryDataStore::setDataLimiting(bool limiting)
{
  changedSinceUpdate_ = true;
  dataLimiting_ = limiting;
  if (dataLimiting_)
    limitData_();
}

bool MemoryDataStore::isInterpolationEnabled() const
{
  return interpolationEnabled_;
}

void MemoryDataStore::enableInterpolation(bool enabled)
{
  changedSinceUpdate_ = true;
  interpolationEnabled_ = enabled;
}

Interpolator* MemoryDataStore::interpolator() const
{
  return interpolator_;
}

void MemoryDataStore::setInterpolator(Interpolator* interpolator)
{
  changedSinceUpdate_ = true;
  interpolator_ = interpolator;
}

// --- Listeners and managers

void MemoryDataStore::addListener(ListenerPtr listener) { listeners_.add(listener); }
void MemoryDataStore::removeListener(ListenerPtr listener) { listeners_.remove(listener); }
void MemoryDataStore::addScenarioListener(ScenarioListenerPtr listener) { scenarioListeners_.add(listener); }
void MemoryDataStore::removeScenarioListener(ScenarioListenerPtr listener) { scenarioListeners_.remove(listener); }
CategoryNameManager& MemoryDataStore::categoryNameManager() const { return *categoryNames_; }
DataTableManager& MemoryDataStore::dataTableManager() const { return *tables_; }

}
