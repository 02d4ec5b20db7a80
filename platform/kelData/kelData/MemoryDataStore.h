#pragma once

#include <array>
#include <memory>
#include <vector>
#include "core/time/Clock.h"
#include "core/time/ObserverList.h"
#include "kelData/DataStore.h"

namespace kelData {

/// A data store that keeps everything in memory. Entities get increasing ids
/// from 1 on; ids are never reused. Updates, commands, generic and category
/// data are kept in time order per entity; records of equal time keep the
/// order in which they were committed.
class MemoryDataStore : public DataStore
{
public:
  /// An empty store with default scenario properties.
  MemoryDataStore();
  /// An empty store with the given scenario properties.
  explicit MemoryDataStore(const ScenarioProperties& properties);
  /// Leaves a bound clock.
  ~MemoryDataStore() override;

  MemoryDataStore(const MemoryDataStore&) = delete;
  MemoryDataStore& operator=(const MemoryDataStore&) = delete;

  /// Makes the store follow the clock: each time change runs the time update at
  /// the clock's time. Null unbinds. The clock must outlive the binding.
  void bindToClock(kelCore::Clock* clock);
  /// The bound clock, or null.
  kelCore::Clock* boundClock() const { return clock_; }

  int referenceYear() const override;
  ObjectType objectType(ObjectId id) const override;
  std::pair<double, double> timeBounds(ObjectId id) const override;
  void idList(IdList* ids, int mask = ALL) const override;
  void idListByName(const std::string& name, IdList* ids, int mask = ALL) const override;
  void idListByOriginalId(IdList* ids, uint64_t originalId, int mask = ALL) const override;
  void idListForHost(int mask, ObjectId host, IdList* ids) const override;
  ObjectId entityHostId(ObjectId id) const override;
  double updateTime() const override;

  const PlatformUpdateSlice* platformUpdateSlice(ObjectId id) const override;
  const BeamUpdateSlice* beamUpdateSlice(ObjectId id) const override;
  const GateUpdateSlice* gateUpdateSlice(ObjectId id) const override;
  const LaserUpdateSlice* laserUpdateSlice(ObjectId id) const override;
  const ProjectorUpdateSlice* projectorUpdateSlice(ObjectId id) const override;
  const LobGroupUpdateSlice* lobGroupUpdateSlice(ObjectId id) const override;
  const PlatformCommandSlice* platformCommandSlice(ObjectId id) const override;
  const BeamCommandSlice* beamCommandSlice(ObjectId id) const override;
  const GateCommandSlice* gateCommandSlice(ObjectId id) const override;
  const LaserCommandSlice* laserCommandSlice(ObjectId id) const override;
  const ProjectorCommandSlice* projectorCommandSlice(ObjectId id) const override;
  const LobGroupCommandSlice* lobGroupCommandSlice(ObjectId id) const override;
  const CustomRenderingCommandSlice* customRenderingCommandSlice(ObjectId id) const override;
  const GenericDataSlice* genericDataSlice(ObjectId id) const override;
  const CategoryDataSlice* categoryDataSlice(ObjectId id) const override;
  void modifyPlatformUpdateSlice(ObjectId id, PlatformUpdateSlice::Modifier* modifier) override;
  void modifyPlatformCommandSlice(ObjectId id, PlatformCommandSlice::Modifier* modifier) override;
  void modifyCustomRenderingCommandSlice(ObjectId id, CustomRenderingCommandSlice::Modifier* modifier) override;

  void removeEntity(ObjectId id) override;
  void flushEntity(ObjectId id, int flushCode) override;
  int removeCategoryDataPoint(ObjectId id, int nameInt, int valueInt, double time) override;
  int removeGenericDataTag(ObjectId id, const std::string& tag) override;
  void clear() override;

  void update(double time) override;
  bool isCurrentAt(double time) const override;

  using DataStore::setDefaultPrefs;
  void setDefaultPrefs(const google::protobuf::Message& prefs) override;
  const google::protobuf::Message* defaultPrefs(ObjectType type) const override;
  bool dataLimiting() const override;
  void setDataLimiting(bool limiting) override;
  bool isInterpolationEnabled() const override;
  void enableInterpolation(bool enabled) override;
  Interpolator* interpolator() const override;
  void setInterpolator(Interpolator* interpolator) override;

  void addListener(ListenerPtr listener) override;
  void removeListener(ListenerPtr listener) override;
  void addScenarioListener(ScenarioListenerPtr listener) override;
  void removeScenarioListener(ScenarioListenerPtr listener) override;
  CategoryNameManager& categoryNameManager() const override;
  DataTableManager& dataTableManager() const override;

  const google::protobuf::Message* record(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) const override;
  google::protobuf::Message* mutableRecord(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) override;
  google::protobuf::Message* addEntity(ObjectType type, Transaction* txn) override;
  google::protobuf::Message* addData(DataKind which, ObjectType type, ObjectId id, Transaction* txn) override;

  /// One stored entity with its records and data; defined with the store's work.
  class Entity;

private:
  class StagedEdits;
  class ClockFollower;

  /// The entity of that id and of a kind in `mask`, or null.
  Entity* entity_(ObjectId id, int mask = ALL) const;
  /// The entity, or the scenario's data holder for id 0; null when unknown.
  Entity* dataHolder_(ObjectId id) const;
  /// The edits `txn` stages on this store; null when none or when it stages edits of another store.
  StagedEdits* findStaged_(Transaction* txn) const;
  /// As findStaged_(), starting to stage when `txn` is empty.
  StagedEdits* staged_(Transaction* txn);
  /// The entity and all it hosts, hosts before the entities they host.
  void collectFamily_(ObjectId id, IdList* family) const;
  /// Publishes what a transaction staged and tells the listeners.
  void commit_(StagedEdits& edits);
  /// Applies the data limits of every entity.
  void limitData_();
  /// Whether generic data repeat the values in force and are to be skipped, as the
  /// scenario's duplicate filter asks while data limiting is on.
  bool isDuplicate_(const Entity& holder, const GenericData& data) const;

  /// Calls `function` with every entity, in ascending id order.
  template <class Function>
  void forEachEntity_(Function function) const
  {
    for (const std::unique_ptr<Entity>& entity : entities_)
    {
      if (entity)
        function(*entity);
    }
  }

  ScenarioProperties scenario_;
  /// The entities by id; ids of removed or never committed entities hold null.
  std::vector<std::unique_ptr<Entity>> entities_;
  std::unique_ptr<Entity> scenarioData_;
  ObjectId nextId_ = 1;
  /// Expires with the store, so that a transaction outliving it knows.
  std::shared_ptr<void> alive_;
  std::array<std::unique_ptr<google::protobuf::Message>, 7> defaultPrefs_;
  kelCore::ObserverList<Listener> listeners_;
  kelCore::ObserverList<ScenarioListener> scenarioListeners_;
  double updateTime_ = 0.0;
  /// Whether anything changed since the last update (before the first one, everything has).
  bool changedSinceUpdate_ = true;
  bool dataLimiting_ = false;
  bool interpolationEnabled_ = false;
  Interpolator* interpolator_ = nullptr;
  std::unique_ptr<CategoryNameManager> categoryNames_;
  std::unique_ptr<DataTableManager> tables_;
  kelCore::Clock* clock_ = nullptr;
  std::shared_ptr<ClockFollower> clockFollower_;
};

}
