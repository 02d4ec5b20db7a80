#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "kelData/ObjectType.h"
#include "kelData/VisitableDataSlice.h"
#include "kelData/kelData.pb.h"

namespace kelData {

class CategoryDataSlice;
class CategoryNameManager;
class DataTableManager;
class GenericDataSlice;
class Interpolator;

/// The store of a scenario: its properties, its entities (platforms and the
/// beams, gates, lasers, projectors, line-of-bearing groups and custom
/// renderings they host) with their properties and preferences, and each
/// entity's time-ordered updates, commands, generic data and category data.
///
/// Every read or write of a record runs under a Transaction made empty on the
/// caller's stack. Writes are staged in the transaction and become visible all
/// at once at commit(), which then tells the listeners; a transaction ended
/// without a commit leaves the store as it was. Records are protobuf messages.
///
/// The per-frame time update, update(time), moves every entity to that time:
/// its current update (interpolated when interpolation is on), the commands
/// up to that time applied onto its preferences, its current category values
/// and generic data; then it limits the stored data while data limiting is on
/// and tells the listeners onTimeChange, then onChange.
///
/// Record accessors return null when the id is not of the accessor's kind, so
/// callers use them as a type test. All calls come from one thread.
class DataStore
{
public:
  typedef std::vector<ObjectId> IdList;

  typedef VisitableDataSlice<PlatformUpdate> PlatformUpdateSlice;
  typedef VisitableDataSlice<BeamUpdate> BeamUpdateSlice;
  typedef VisitableDataSlice<GateUpdate> GateUpdateSlice;
  typedef VisitableDataSlice<LaserUpdate> LaserUpdateSlice;
  typedef VisitableDataSlice<ProjectorUpdate> ProjectorUpdateSlice;
  typedef VisitableDataSlice<LobGroupUpdate> LobGroupUpdateSlice;
  typedef VisitableDataSlice<PlatformCommand> PlatformCommandSlice;
  typedef VisitableDataSlice<BeamCommand> BeamCommandSlice;
  typedef VisitableDataSlice<GateCommand> GateCommandSlice;
  typedef VisitableDataSlice<LaserCommand> LaserCommandSlice;
  typedef VisitableDataSlice<ProjectorCommand> ProjectorCommandSlice;
  typedef VisitableDataSlice<LobGroupCommand> LobGroupCommandSlice;
  typedef VisitableDataSlice<CustomRenderingCommand> CustomRenderingCommandSlice;

  /// A set of staged edits. Made empty on the stack and passed to the record
  /// accessors; records handed out by the mutable_ and add accessors belong to
  /// the transaction and stay valid until commit() or release().
  class Transaction
  {
  public:
    /// The staged edits of one store; implemented by each store.
    class Impl
    {
    public:
      virtual ~Impl() = default;
      /// Publishes the staged edits and tells the listeners; leaves nothing staged.
      virtual void commit() = 0;
      /// The store whose edits these are.
      virtual const DataStore* store() const = 0;
    };

    Transaction() = default;
    /// Drops whatever is still staged.
    ~Transaction() = default;
    Transaction(Transaction&&) = default;
    Transaction& operator=(Transaction&&) = default;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Applies the staged edits and tells the listeners; the transaction may be used again.
    void commit();
    /// Ends the transaction: edits staged since the last commit are dropped.
    void release();
    /// Whether edits are staged.
    bool isActive() const { return impl_ != nullptr; }

    /// For store implementations: the staged edits, or null.
    Impl* impl() const { return impl_.get(); }
    /// For store implementations: starts staging edits.
    void setImpl(std::unique_ptr<Impl> impl) { impl_ = std::move(impl); }

  private:
    std::unique_ptr<Impl> impl_;
  };

  /// Hears of changes of a store. Registered as a shared pointer; it may add or
  /// remove listeners and read the store from inside a notification.
  class Listener
  {
  public:
    virtual ~Listener() = default;
    /// An entity was added (committed).
    virtual void onAddEntity(DataStore* source, ObjectId newId, ObjectType ot) = 0;
    /// An entity is being removed; it can still be read.
    virtual void onRemoveEntity(DataStore* source, ObjectId removedId, ObjectType ot) = 0;
    /// An entity was removed; it can no longer be read.
    virtual void onPostRemoveEntity(DataStore* source, ObjectId removedId, ObjectType ot) = 0;
    /// The preferences of an entity changed.
    virtual void onPrefsChange(DataStore* source, ObjectId id) = 0;
    /// The time update moved the store to a new time.
    virtual void onTimeChange(DataStore* source) = 0;
    /// Follows every time update; the store's updateTime() is the new time.
    virtual void onChange(DataStore* source) = 0;
    /// The category data of an entity changed.
    virtual void onCategoryDataChange(DataStore* source, ObjectId changedId, ObjectType ot) = 0;
    /// The name or alias of an entity changed.
    virtual void onNameChange(DataStore* source, ObjectId changeId) = 0;
    /// Data of an entity were flushed; 0 means the whole scenario.
    virtual void onFlush(DataStore* source, ObjectId flushedId) = 0;
    /// The scenario's entities and data were all deleted.
    virtual void onScenarioDelete(DataStore* source) = 0;
  };

  /// A listener whose notifications all do nothing; override the ones needed.
  class DefaultListener : public Listener
  {
  public:
    void onAddEntity(DataStore*, ObjectId, ObjectType) override {}
    void onRemoveEntity(DataStore*, ObjectId, ObjectType) override {}
    void onPostRemoveEntity(DataStore*, ObjectId, ObjectType) override {}
    void onPrefsChange(DataStore*, ObjectId) override {}
    void onTimeChange(DataStore*) override {}
    void onChange(DataStore*) override {}
    void onCategoryDataChange(DataStore*, ObjectId, ObjectType) override {}
    void onNameChange(DataStore*, ObjectId) override {}
    void onFlush(DataStore*, ObjectId) override {}
    void onScenarioDelete(DataStore*) override {}
  };

  /// Hears of committed changes of the scenario properties.
  class ScenarioListener
  {
  public:
    virtual ~ScenarioListener() = default;
    /// The scenario properties changed.
    virtual void onScenarioPropertiesChange(DataStore* source) = 0;
  };

  typedef std::shared_ptr<Listener> ListenerPtr;
  typedef std::shared_ptr<ScenarioListener> ScenarioListenerPtr;

  /// What flushEntity removes.
  enum FlushCode : int
  {
    FLUSH_NONRECURSIVE = 1,  ///< the entity's own updates, commands, generic and category data
    FLUSH_RECURSIVE = 2,     ///< the same for the entity and every entity it hosts
    FLUSH_TSPI = 3,          ///< only the entity's updates (its time-space positions)
    FLUSH_DATA = 4           ///< the entity's updates and commands; its generic and category data stay
  };

  virtual ~DataStore() = default;

  // --- Queries

  /// The year that scenario seconds count from.
  virtual int referenceYear() const = 0;
  /// The kind of an id; NONE when unknown (and for the scenario, id 0).
  virtual ObjectType objectType(ObjectId id) const = 0;
  /// The same as objectType().
  ObjectType objectTypeOf(ObjectId id) const { return objectType(id); }
  /// First and last data time of an entity, or of the whole scenario for id 0;
  /// (DBL_MAX, -DBL_MAX) when there are no data. The scenario's first time leaves out
  /// the data before 0, which hold for all time, unless it has no other data.
  virtual std::pair<double, double> timeBounds(ObjectId id) const = 0;
  /// Fills `ids` with the ids of the kinds in `mask`, in ascending id order.
  virtual void idList(IdList* ids, int mask = ALL) const = 0;
  /// Fills `ids` with the entities of the kinds in `mask` whose name is `name`.
  virtual void idListByName(const std::string& name, IdList* ids, int mask = ALL) const = 0;
  /// Fills `ids` with the entities of the kinds in `mask` whose original id is `originalId`.
  virtual void idListByOriginalId(IdList* ids, uint64_t originalId, int mask = ALL) const = 0;
  /// Fills `ids` with the beams that `host` hosts.
  void beamIdListForHost(ObjectId host, IdList* ids) const { idListForHost(BEAM, host, ids); }
  /// Fills `ids` with the gates that `host` hosts.
  void gateIdListForHost(ObjectId host, IdList* ids) const { idListForHost(GATE, host, ids); }
  /// Fills `ids` with the lasers that `host` hosts.
  void laserIdListForHost(ObjectId host, IdList* ids) const { idListForHost(LASER, host, ids); }
  /// Fills `ids` with the projectors that `host` hosts.
  void projectorIdListForHost(ObjectId host, IdList* ids) const { idListForHost(PROJECTOR, host, ids); }
  /// Fills `ids` with the line-of-bearing groups that `host` hosts.
  void lobGroupIdListForHost(ObjectId host, IdList* ids) const { idListForHost(LOB_GROUP, host, ids); }
  /// Fills `ids` with the custom renderings that `host` hosts.
  void customRenderingIdListForHost(ObjectId host, IdList* ids) const { idListForHost(CUSTOM_RENDERING, host, ids); }
  /// Fills `ids` with the entities of the kinds in `mask` that `host` hosts directly.
  virtual void idListForHost(int mask, ObjectId host, IdList* ids) const = 0;
  /// The entity that hosts `id`; 0 for platforms, the scenario and unknown ids.
  virtual ObjectId entityHostId(ObjectId id) const = 0;
  /// The time of the last time update.
  virtual double updateTime() const = 0;

  // --- Records, under a transaction

  /// The scenario properties.
  const ScenarioProperties* scenarioProperties(Transaction* txn) const;
  /// Writable scenario properties.
  ScenarioProperties* mutable_scenarioProperties(Transaction* txn);

  /// Properties of a platform, or null.
  const PlatformProperties* platformProperties(ObjectId id, Transaction* txn) const { return record_<PlatformProperties>(PROPERTIES, PLATFORM, id, txn); }
  /// Properties of a beam, or null.
  const BeamProperties* beamProperties(ObjectId id, Transaction* txn) const { return record_<BeamProperties>(PROPERTIES, BEAM, id, txn); }
  /// Properties of a gate, or null.
  const GateProperties* gateProperties(ObjectId id, Transaction* txn) const { return record_<GateProperties>(PROPERTIES, GATE, id, txn); }
  /// Properties of a laser, or null.
  const LaserProperties* laserProperties(ObjectId id, Transaction* txn) const { return record_<LaserProperties>(PROPERTIES, LASER, id, txn); }
  /// Properties of a projector, or null.
  const ProjectorProperties* projectorProperties(ObjectId id, Transaction* txn) const { return record_<ProjectorProperties>(PROPERTIES, PROJECTOR, id, txn); }
  /// Properties of a line-of-bearing group, or null.
  const LobGroupProperties* lobGroupProperties(ObjectId id, Transaction* txn) const { return record_<LobGroupProperties>(PROPERTIES, LOB_GROUP, id, txn); }
  /// Properties of a custom rendering, or null.
  const CustomRenderingProperties* customRenderingProperties(ObjectId id, Transaction* txn) const { return record_<CustomRenderingProperties>(PROPERTIES, CUSTOM_RENDERING, id, txn); }

  /// Writable properties of a platform, or null.
  PlatformProperties* mutable_platformProperties(ObjectId id, Transaction* txn) { return mutableRecord_<PlatformProperties>(PROPERTIES, PLATFORM, id, txn); }
  /// Writable properties of a beam, or null.
  BeamProperties* mutable_beamProperties(ObjectId id, Transaction* txn) { return mutableRecord_<BeamProperties>(PROPERTIES, BEAM, id, txn); }
  /// Writable properties of a gate, or null.
  GateProperties* mutable_gateProperties(ObjectId id, Transaction* txn) { return mutableRecord_<GateProperties>(PROPERTIES, GATE, id, txn); }
  /// Writable properties of a laser, or null.
  LaserProperties* mutable_laserProperties(ObjectId id, Transaction* txn) { return mutableRecord_<LaserProperties>(PROPERTIES, LASER, id, txn); }
  /// Writable properties of a projector, or null.
  ProjectorProperties* mutable_projectorProperties(ObjectId id, Transaction* txn) { return mutableRecord_<ProjectorProperties>(PROPERTIES, PROJECTOR, id, txn); }
  /// Writable properties of a line-of-bearing group, or null.
  LobGroupProperties* mutable_lobGroupProperties(ObjectId id, Transaction* txn) { return mutableRecord_<LobGroupProperties>(PROPERTIES, LOB_GROUP, id, txn); }
  /// Writable properties of a custom rendering, or null.
  CustomRenderingProperties* mutable_customRenderingProperties(ObjectId id, Transaction* txn) { return mutableRecord_<CustomRenderingProperties>(PROPERTIES, CUSTOM_RENDERING, id, txn); }

  /// Effective preferences of a platform (its own, with the commands up to the update time applied), or null.
  const PlatformPrefs* platformPrefs(ObjectId id, Transaction* txn) const { return record_<PlatformPrefs>(PREFS, PLATFORM, id, txn); }
  /// Effective preferences of a beam, or null.
  const BeamPrefs* beamPrefs(ObjectId id, Transaction* txn) const { return record_<BeamPrefs>(PREFS, BEAM, id, txn); }
  /// Effective preferences of a gate, or null.
  const GatePrefs* gatePrefs(ObjectId id, Transaction* txn) const { return record_<GatePrefs>(PREFS, GATE, id, txn); }
  /// Effective preferences of a laser, or null.
  const LaserPrefs* laserPrefs(ObjectId id, Transaction* txn) const { return record_<LaserPrefs>(PREFS, LASER, id, txn); }
  /// Effective preferences of a projector, or null.
  const ProjectorPrefs* projectorPrefs(ObjectId id, Transaction* txn) const { return record_<ProjectorPrefs>(PREFS, PROJECTOR, id, txn); }
  /// Effective preferences of a line-of-bearing group, or null.
  const LobGroupPrefs* lobGroupPrefs(ObjectId id, Transaction* txn) const { return record_<LobGroupPrefs>(PREFS, LOB_GROUP, id, txn); }
  /// Effective preferences of a custom rendering, or null.
  const CustomRenderingPrefs* customRenderingPrefs(ObjectId id, Transaction* txn) const { return record_<CustomRenderingPrefs>(PREFS, CUSTOM_RENDERING, id, txn); }

  /// Writable preferences of a platform, or null. What the caller changes
  /// becomes the entity's own preferences; commands still apply on top.
  PlatformPrefs* mutable_platformPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<PlatformPrefs>(PREFS, PLATFORM, id, txn); }
  /// Writable preferences of a beam, or null.
  BeamPrefs* mutable_beamPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<BeamPrefs>(PREFS, BEAM, id, txn); }
  /// Writable preferences of a gate, or null.
  GatePrefs* mutable_gatePrefs(ObjectId id, Transaction* txn) { return mutableRecord_<GatePrefs>(PREFS, GATE, id, txn); }
  /// Writable preferences of a laser, or null.
  LaserPrefs* mutable_laserPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<LaserPrefs>(PREFS, LASER, id, txn); }
  /// Writable preferences of a projector, or null.
  ProjectorPrefs* mutable_projectorPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<ProjectorPrefs>(PREFS, PROJECTOR, id, txn); }
  /// Writable preferences of a line-of-bearing group, or null.
  LobGroupPrefs* mutable_lobGroupPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<LobGroupPrefs>(PREFS, LOB_GROUP, id, txn); }
  /// Writable preferences of a custom rendering, or null.
  CustomRenderingPrefs* mutable_customRenderingPrefs(ObjectId id, Transaction* txn) { return mutableRecord_<CustomRenderingPrefs>(PREFS, CUSTOM_RENDERING, id, txn); }

  /// The common preferences inside an entity's effective preferences, or null.
  const CommonPrefs* commonPrefs(ObjectId id, Transaction* txn) const;
  /// Writable common preferences of an entity, or null.
  CommonPrefs* mutable_commonPrefs(ObjectId id, Transaction* txn);
  /// Effective preferences of an entity of any kind, or null.
  const google::protobuf::Message* prefsForId(ObjectId id, Transaction* txn) const { return record(PREFS, NONE, id, txn); }
  /// Writable preferences of an entity of any kind, or null.
  google::protobuf::Message* mutable_prefsForId(ObjectId id, Transaction* txn) { return mutableRecord(PREFS, NONE, id, txn); }

  // --- Creation: the store assigns the id; the entity exists from commit on

  /// A new platform; its properties carry the new id.
  PlatformProperties* addPlatform(Transaction* txn) { return static_cast<PlatformProperties*>(addEntity(PLATFORM, txn)); }
  /// A new beam; set its hostId before the commit.
  BeamProperties* addBeam(Transaction* txn) { return static_cast<BeamProperties*>(addEntity(BEAM, txn)); }
  /// A new gate; set its hostId before the commit.
  GateProperties* addGate(Transaction* txn) { return static_cast<GateProperties*>(addEntity(GATE, txn)); }
  /// A new laser; set its hostId before the commit.
  LaserProperties* addLaser(Transaction* txn) { return static_cast<LaserProperties*>(addEntity(LASER, txn)); }
  /// A new projector; set its hostId before the commit.
  ProjectorProperties* addProjector(Transaction* txn) { return static_cast<ProjectorProperties*>(addEntity(PROJECTOR, txn)); }
  /// A new line-of-bearing group; set its hostId before the commit.
  LobGroupProperties* addLobGroup(Transaction* txn) { return static_cast<LobGroupProperties*>(addEntity(LOB_GROUP, txn)); }
  /// A new custom rendering; set its hostId before the commit.
  CustomRenderingProperties* addCustomRendering(Transaction* txn) { return static_cast<CustomRenderingProperties*>(addEntity(CUSTOM_RENDERING, txn)); }

  /// A new update of a platform, stored at commit in time order; null when `id` is no platform.
  PlatformUpdate* addPlatformUpdate(ObjectId id, Transaction* txn) { return addData_<PlatformUpdate>(UPDATE, PLATFORM, id, txn); }
  /// A new update of a beam, or null.
  BeamUpdate* addBeamUpdate(ObjectId id, Transaction* txn) { return addData_<BeamUpdate>(UPDATE, BEAM, id, txn); }
  /// A new update of a gate, or null.
  GateUpdate* addGateUpdate(ObjectId id, Transaction* txn) { return addData_<GateUpdate>(UPDATE, GATE, id, txn); }
  /// A new update of a laser, or null.
  LaserUpdate* addLaserUpdate(ObjectId id, Transaction* txn) { return addData_<LaserUpdate>(UPDATE, LASER, id, txn); }
  /// A new update of a projector, or null.
  ProjectorUpdate* addProjectorUpdate(ObjectId id, Transaction* txn) { return addData_<ProjectorUpdate>(UPDATE, PROJECTOR, id, txn); }
  /// A new update of a line-of-bearing group, or null.
  LobGroupUpdate* addLobGroupUpdate(ObjectId id, Transaction* txn) { return addData_<LobGroupUpdate>(UPDATE, LOB_GROUP, id, txn); }

  /// A new command of a platform, applied from its time on; null when `id` is no platform.
  PlatformCommand* addPlatformCommand(ObjectId id, Transaction* txn) { return addData_<PlatformCommand>(COMMAND, PLATFORM, id, txn); }
  /// A new command of a beam, or null.
  BeamCommand* addBeamCommand(ObjectId id, Transaction* txn) { return addData_<BeamCommand>(COMMAND, BEAM, id, txn); }
  /// A new command of a gate, or null.
  GateCommand* addGateCommand(ObjectId id, Transaction* txn) { return addData_<GateCommand>(COMMAND, GATE, id, txn); }
  /// A new command of a laser, or null.
  LaserCommand* addLaserCommand(ObjectId id, Transaction* txn) { return addData_<LaserCommand>(COMMAND, LASER, id, txn); }
  /// A new command of a projector, or null.
  ProjectorCommand* addProjectorCommand(ObjectId id, Transaction* txn) { return addData_<ProjectorCommand>(COMMAND, PROJECTOR, id, txn); }
  /// A new command of a line-of-bearing group, or null.
  LobGroupCommand* addLobGroupCommand(ObjectId id, Transaction* txn) { return addData_<LobGroupCommand>(COMMAND, LOB_GROUP, id, txn); }
  /// A new command of a custom rendering, or null.
  CustomRenderingCommand* addCustomRenderingCommand(ObjectId id, Transaction* txn) { return addData_<CustomRenderingCommand>(COMMAND, CUSTOM_RENDERING, id, txn); }

  /// New generic data of an entity or of the scenario (id 0), or null.
  GenericData* addGenericData(ObjectId id, Transaction* txn) { return addData_<GenericData>(GENERIC, NONE, id, txn); }
  /// New category data of an entity or of the scenario (id 0), or null.
  CategoryData* addCategoryData(ObjectId id, Transaction* txn) { return addData_<CategoryData>(CATEGORY, NONE, id, txn); }

  // --- Slices: an entity's committed records in time order; null when `id` is not of the kind

  virtual const PlatformUpdateSlice* platformUpdateSlice(ObjectId id) const = 0;
  virtual const BeamUpdateSlice* beamUpdateSlice(ObjectId id) const = 0;
  virtual const GateUpdateSlice* gateUpdateSlice(ObjectId id) const = 0;
  virtual const LaserUpdateSlice* laserUpdateSlice(ObjectId id) const = 0;
  virtual const ProjectorUpdateSlice* projectorUpdateSlice(ObjectId id) const = 0;
  virtual const LobGroupUpdateSlice* lobGroupUpdateSlice(ObjectId id) const = 0;
  virtual const PlatformCommandSlice* platformCommandSlice(ObjectId id) const = 0;
  virtual const BeamCommandSlice* beamCommandSlice(ObjectId id) const = 0;
  virtual const GateCommandSlice* gateCommandSlice(ObjectId id) const = 0;
  virtual const LaserCommandSlice* laserCommandSlice(ObjectId id) const = 0;
  virtual const ProjectorCommandSlice* projectorCommandSlice(ObjectId id) const = 0;
  virtual const LobGroupCommandSlice* lobGroupCommandSlice(ObjectId id) const = 0;
  virtual const CustomRenderingCommandSlice* customRenderingCommandSlice(ObjectId id) const = 0;
  /// Generic data of an entity or of the scenario (id 0), or null.
  virtual const GenericDataSlice* genericDataSlice(ObjectId id) const = 0;
  /// Category data of an entity or of the scenario (id 0), or null.
  virtual const CategoryDataSlice* categoryDataSlice(ObjectId id) const = 0;

  /// Runs `modifier` over every stored update of a platform, in time order; updates it reports as
  /// empty (-1) are removed. The platform's current update follows at the next time update.
  virtual void modifyPlatformUpdateSlice(ObjectId id, PlatformUpdateSlice::Modifier* modifier) = 0;
  /// Runs `modifier` over every stored command of a platform; commands it
  /// reports as empty (-1) are removed. The preferences follow at the next time update.
  virtual void modifyPlatformCommandSlice(ObjectId id, PlatformCommandSlice::Modifier* modifier) = 0;
  /// Runs `modifier` over every stored command of a custom rendering, as above.
  virtual void modifyCustomRenderingCommandSlice(ObjectId id, CustomRenderingCommandSlice::Modifier* modifier) = 0;

  // --- Changes

  /// Removes an entity with every entity it hosts and all their data:
  /// onRemoveEntity for each, then the removal, then onPostRemoveEntity for each.
  virtual void removeEntity(ObjectId id) = 0;
  /// Removes data of an entity (0: of every entity and the scenario) as `flushCode`
  /// (a FlushCode) says, then tells onFlush.
  virtual void flushEntity(ObjectId id, int flushCode) = 0;
  /// Removes an entity's category data entries of that name and value at time `time`;
  /// 0 when something was removed, 1 otherwise.
  virtual int removeCategoryDataPoint(ObjectId id, int nameInt, int valueInt, double time) = 0;
  /// Removes every generic-data entry with key `tag` from an entity; 0 when something
  /// was removed, 1 otherwise.
  virtual int removeGenericDataTag(ObjectId id, const std::string& tag) = 0;

  /// Removes every entity and all data, keeps the scenario properties, then tells onScenarioDelete.
  virtual void clear() = 0;

  // --- Time

  /// The per-frame time update: moves every entity to `time` (see the class comment).
  virtual void update(double time) = 0;
  /// Whether an update at `time` would find the store as the last update left it: that update was at
  /// `time` and nothing in the store changed since.
  virtual bool isCurrentAt(double time) const = 0;
  /// Moves the store to `time` and announces the data at that time again, even when unchanged.
  void setCurrentTime(double time) { update(time); }

  // --- Store set-up

  /// The preferences a new entity of that kind starts with.
  const PlatformPrefs& defaultPlatformPrefs() const { return defaultPrefs_<PlatformPrefs>(PLATFORM); }
  const BeamPrefs& defaultBeamPrefs() const { return defaultPrefs_<BeamPrefs>(BEAM); }
  const GatePrefs& defaultGatePrefs() const { return defaultPrefs_<GatePrefs>(GATE); }
  const LaserPrefs& defaultLaserPrefs() const { return defaultPrefs_<LaserPrefs>(LASER); }
  const ProjectorPrefs& defaultProjectorPrefs() const { return defaultPrefs_<ProjectorPrefs>(PROJECTOR); }
  const LobGroupPrefs& defaultLobGroupPrefs() const { return defaultPrefs_<LobGroupPrefs>(LOB_GROUP); }
  const CustomRenderingPrefs& defaultCustomRenderingPrefs() const { return defaultPrefs_<CustomRenderingPrefs>(CUSTOM_RENDERING); }
  /// Sets the preferences new entities of the message's kind start with; existing entities keep theirs.
  virtual void setDefaultPrefs(const google::protobuf::Message& prefs) = 0;
  /// Sets the default preferences of six kinds at once.
  void setDefaultPrefs(const PlatformPrefs& platformPrefs, const BeamPrefs& beamPrefs, const GatePrefs& gatePrefs,
    const LaserPrefs& laserPrefs, const LobGroupPrefs& lobGroupPrefs, const ProjectorPrefs& projectorPrefs);
  /// The preferences new entities of kind `type` start with; null for a kind that is not one entity kind.
  virtual const google::protobuf::Message* defaultPrefs(ObjectType type) const = 0;

  /// Whether stored data are limited (see setDataLimiting).
  virtual bool dataLimiting() const = 0;
  /// Switches data limiting on or off; switching it on limits at once, then each
  /// time update does. An entity's updates keep the newest dataLimitPoints
  /// (0: all) and those within dataLimitTime seconds of the newest (negative:
  /// all) of its common preferences; generic data keep as many by the scenario
  /// properties' limits; and with the scenario's ignoreDuplicateGenericData new
  /// generic data that repeat the values in force are not stored. Commands and
  /// category data are kept, so that preferences and category values stay right.
  virtual void setDataLimiting(bool limiting) = 0;
  /// Whether updates are interpolated to the update time.
  virtual bool isInterpolationEnabled() const = 0;
  /// Switches interpolation on or off; it needs an interpolator to take effect.
  virtual void enableInterpolation(bool enabled) = 0;
  /// The interpolator used for updates; null when none.
  virtual Interpolator* interpolator() const = 0;
  /// Installs the interpolator (not owned; it must outlive its use here).
  virtual void setInterpolator(Interpolator* interpolator) = 0;

  // --- Listeners and managers

  /// Adds a listener; one already registered is not added again.
  virtual void addListener(ListenerPtr listener) = 0;
  /// Removes a listener; a notification already under way may still reach it.
  virtual void removeListener(ListenerPtr listener) = 0;
  /// Adds a scenario listener; one already registered is not added again.
  virtual void addScenarioListener(ScenarioListenerPtr listener) = 0;
  /// Removes a scenario listener.
  virtual void removeScenarioListener(ScenarioListenerPtr listener) = 0;
  /// The codes of the category names and values of this store.
  virtual CategoryNameManager& categoryNameManager() const = 0;
  /// The data tables of this store.
  virtual DataTableManager& dataTableManager() const = 0;

  /// Which record of an entity an accessor reads.
  enum RecordKind { PROPERTIES, PREFS };
  /// Which time-tagged data an accessor adds.
  enum DataKind { UPDATE, COMMAND, GENERIC, CATEGORY };

  /// A record of an entity of kind `type` (NONE: of any kind), or null; for
  /// PROPERTIES with id 0 and type NONE, the scenario properties.
  virtual const google::protobuf::Message* record(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) const = 0;
  /// A writable record, staged in `txn`, or null.
  virtual google::protobuf::Message* mutableRecord(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) = 0;
  /// A new entity of kind `type`, staged in `txn`; its properties, or null.
  virtual google::protobuf::Message* addEntity(ObjectType type, Transaction* txn) = 0;
  /// A new time-tagged record of an entity of kind `type` (NONE: any kind, or the scenario), or null.
  virtual google::protobuf::Message* addData(DataKind which, ObjectType type, ObjectId id, Transaction* txn) = 0;

private:
  template <class T>
  const T* record_(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) const { return static_cast<const T*>(record(which, type, id, txn)); }
  template <class T>
  T* mutableRecord_(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) { return static_cast<T*>(mutableRecord(which, type, id, txn)); }
  template <class T>
  T* addData_(DataKind which, ObjectType type, ObjectId id, Transaction* txn) { return static_cast<T*>(addData(which, type, id, txn)); }
  template <class T>
  const T& defaultPrefs_(ObjectType type) const { return *static_cast<const T*>(defaultPrefs(type)); }
};

}
