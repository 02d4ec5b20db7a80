#pragma once

#include <memory>
#include "core/time/ObserverList.h"
#include "kelData/DataStore.h"

namespace kelData {

/// A data store that forwards every operation to a store it owns, so that the
/// store behind it can be swapped while callers keep one store object and their
/// listeners stay registered. Listeners registered here hear the notifications
/// of the store behind, with the proxy as their source.
class DataStoreProxy : public DataStore
{
public:
  /// A proxy for `store`, which it takes over; must not be null.
  explicit DataStoreProxy(DataStore* store);
  ~DataStoreProxy() override;

  DataStoreProxy(const DataStoreProxy&) = delete;
  DataStoreProxy& operator=(const DataStoreProxy&) = delete;

  /// Replaces the store behind with `store` (taken over; the old one is deleted).
  /// The listeners stay registered and hear onScenarioDelete once the new store
  /// is in place. What was registered with the old store's managers moves to the new
  /// one's: the observers of the data tables, and the listeners of the category codes,
  /// which hear the old codes cleared: onClear with the old store still behind, doneClearing
  /// with the new one in place. A null store is refused with an error; the current one stays.
  void reset(DataStore* store);
  /// The store behind.
  DataStore* dataStore() const { return store_.get(); }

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

private:
  class Relay;

  /// Hooks the relay into the store behind.
  void attach_();
  /// Unhooks the relay from the store behind.
  void detach_();

  std::unique_ptr<DataStore> store_;
  kelCore::ObserverList<Listener> listeners_;
  kelCore::ObserverList<ScenarioListener> scenarioListeners_;
  std::shared_ptr<Relay> relay_;
};

}
