/*
 * Stands in front of a store it owns, forwarding calls to it and passing its events on with the
 * proxy as their source. The listeners are held by the proxy and a single relay is registered with
 * the store, so reset() can swap the store while the listeners stay registered. A swap must detach
 * the relay, move what hangs on the old store's managers, replace and delete the old store, attach
 * again and only then announce the scenario change.
 */
#include "kelData/DataStoreProxy.h"

#include <utility>
#include "kelData/CategoryNameManager.h"
#include "kelData/DataTableManager.h"

#include "kelNotify/Notify.h"

namespace kelData {

/// Hears the store behind and tells the proxy's listeners, with the proxy as source.
class DataStoreProxy::Relay : public DataStore::Listener, public DataStore::ScenarioListener
{
public:
  // Only the reference is stored, so the relay can be built while the proxy is still under
  // construction. The proxy must outlive its registration, which its destructor ends.
  explicit Relay(DataStoreProxy& proxy) : proxy_(proxy) {}

  void onAddEntity(DataStore*, ObjectId id, ObjectType ot) override
  {
    // The store that sent the event is ignored and the proxy named instead, here and in the
    // handlers below. A listener that keeps the source pointer can thus go on using it after
    // reset() has deleted that store.
    proxy_.listeners_.forEach([&](Listener& l) { l.onAddEntity(&proxy_, id, ot); });
  }
  void onRemoveEntity(DataStore*, ObjectId id, ObjectType ot) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onRemoveEntity(&proxy_, id, ot); });
  }
  void onPostRemoveEntity(DataStore*, ObjectId id, ObjectType ot) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onPostRemoveEntity(&proxy_, id, ot); });
  }
  void onPrefsChange(DataStore*, ObjectId id) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onPrefsChange(&proxy_, id); });
  }
  void onTimeChange(DataStore*) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onTimeChange(&proxy_); });
  }
  void onChange(DataStore*) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onChange(&proxy_); });
  }
  void onCategoryDataChange(DataStore*, ObjectId id, ObjectType ot) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onCategoryDataChange(&proxy_, id, ot); });
  }
  void onNameChange(DataStore*, ObjectId id) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onNameChange(&proxy_, id); });
  }
  void onFlush(DataStore*, ObjectId id) override
  {
    proxy_.listeners_.forEach([&](Listener& l) { l.onFlush(&proxy_, id); });
  }
  void onScenarioDelete(DataStore*) override
  {
    // Reached in two ways: from an event of the store, and by a direct call at the end of reset().
    proxy_.listeners_.forEach([&](Listener& l) { l.onScenarioDelete(&proxy_); });
  }
  void onScenarioPropertiesChange(DataStore*) override
  {
    // Scenario listeners are a separate list, so an ordinary listener does not hear this unless it
    // is registered there as well.
    proxy_.scenarioListeners_.forEach([&](ScenarioListener& l) { l.onScenarioPropertiesChange(&proxy_); });
  }

private:
  DataStoreProxy& proxy_;
};

// Takes ownership of the store, which must not be null because attach_() uses it at once.
DataStoreProxy::DataStoreProxy(DataStore* store)
  : store_(store),
    relay_(std::make_shared<Relay>(*this))
{
  attach_();
}

DataStoreProxy::~DataStoreProxy()
{
  // Must run while store_ still exists, that is before the members are destroyed. It also keeps
  // the store's own destruction from calling back into a proxy that is going away.
  detach_();
}

void DataStoreProxy::reset(DataStore* store)
{
  // A null store is refused with an error message, and the proxy keeps working on the current one,
  // so store_ is not left empty by a reset.
  if (store == nullptr)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "DataStoreProxy::reset: no data store given; the current one stays " << __LINE__ << std::endl;
    return;
  }
  // Without this test the same store would end up in both `old` and store_, and old.reset() would
  // delete the store still in use.
  if (store == store_.get())
    return;
  // Detached first, so that nothing the old store sends while it is emptied or deleted reaches the
  // listeners as an event of the proxy.
  detach_();
  // What was registered with the old store's own managers through the proxy follows the store:
  // the observers of the data tables keep hearing of the tables of the scenario that comes next,
  // and the listeners of the category codes hear the old codes dropped, and resolve their names
  // again once the new store is in place, against its codes.
  store_->dataTableManager().moveObserversTo(store->dataTableManager());
  std::unique_ptr<DataStore> old;
  // The swap runs inside the callback, between dropping the old codes and resolving against the
  // new ones, so a listener that asks the proxy then already gets the new store. The old store is
  // only parked in `old`, because its category manager is still executing this call and must
  // survive until it returns.
  store_->categoryNameManager().moveListenersTo(store->categoryNameManager(),
    [this, store, &old] { old = std::exchange(store_, std::unique_ptr<DataStore>(store)); });
  // Deleted once the manager's call has returned, and before the relay listens again.
  old.reset();
  attach_();
  // The relay is called directly because no store raised this event. It comes last, so listeners
  // that query the proxy in response find the new store attached and in place.
  relay_->onScenarioDelete(store_.get());
}

void DataStoreProxy::attach_()
{
  // The relay is registered under both of its interfaces, and detach_() has to undo both. Adding a
  // third kind of listener means extending the two methods together.
  store_->addListener(relay_);
  store_->addScenarioListener(relay_);
}

void DataStoreProxy::detach_()
{
  store_->removeListener(relay_);
  store_->removeScenarioListener(relay_);
}

// The forwarders read store_ anew on each call, so after reset() they answer from the new store
// without further work.
int DataStoreProxy::referenceYear() const { return store_->referenceYear(); }
ObjectType DataStoreProxy::objectType(ObjectId id) const { return store_->objectType(id); }
std::pair<double, double> DataStoreProxy::timeBounds(ObjectId id) const { return store_->timeBounds(id); }
void DataStoreProxy::idList(IdList* ids, int mask) const { store_->idList(ids, mask); }
void DataStoreProxy::idListByName(const std::string& name, IdList* ids, int mask) const { store_->idListByName(name, ids, mask); }
void DataStoreProxy::idListByOriginalId(IdList* ids, uint64_t originalId, int mask) const { store_->idListByOriginalId(ids, originalId, mask); }
void DataStoreProxy::idListForHost(int mask, ObjectId host, IdList* ids) const { store_->idListForHost(mask, host, ids); }
ObjectId DataStoreProxy::entityHostId(ObjectId id) const { return store_->entityHostId(id); }
double DataStoreProxy::updateTime() const { return store_->updateTime(); }

// The slices come straight from the store, not from copies held by the proxy. Fetch them again
// after reset(), as the store that handed them out is deleted there.
const DataStore::PlatformUpdateSlice* DataStoreProxy::platformUpdateSlice(ObjectId id) const { return store_->platformUpdateSlice(id); }
const DataStore::BeamUpdateSlice* DataStoreProxy::beamUpdateSlice(ObjectId id) const { return store_->beamUpdateSlice(id); }
const DataStore::GateUpdateSlice* DataStoreProxy::gateUpdateSlice(ObjectId id) const { return store_->gateUpdateSlice(id); }
const DataStore::LaserUpdateSlice* DataStoreProxy::laserUpdateSlice(ObjectId id) const { return store_->laserUpdateSlice(id); }
const DataStore::ProjectorUpdateSlice* DataStoreProxy::projectorUpdateSlice(ObjectId id) const { return store_->projectorUpdateSlice(id); }
const DataStore::LobGroupUpdateSlice* DataStoreProxy::lobGroupUpdateSlice(ObjectId id) const { return store_->lobGroupUpdateSlice(id); }
const DataStore::PlatformCommandSlice* DataStoreProxy::platformCommandSlice(ObjectId id) const { return store_->platformCommandSlice(id); }
const DataStore::BeamCommandSlice* DataStoreProxy::beamCommandSlice(ObjectId id) const { return store_->beamCommandSlice(id); }
const DataStore::GateCommandSlice* DataStoreProxy::gateCommandSlice(ObjectId id) const { return store_->gateCommandSlice(id); }
const DataStore::LaserCommandSlice* DataStoreProxy::laserCommandSlice(ObjectId id) const { return store_->laserCommandSlice(id); }
const DataStore::ProjectorCommandSlice* DataStoreProxy::projectorCommandSlice(ObjectId id) const { return store_->projectorCommandSlice(id); }
const DataStore::LobGroupCommandSlice* DataStoreProxy::lobGroupCommandSlice(ObjectId id) const { return store_->lobGroupCommandSlice(id); }
const DataStore::CustomRenderingCommandSlice* DataStoreProxy::customRenderingCommandSlice(ObjectId id) const { return store_->customRenderingCommandSlice(id); }
const GenericDataSlice* DataStoreProxy::genericDataSlice(ObjectId id) const { return store_->genericDataSlice(id); }
const CategoryDataSlice* DataStoreProxy::categoryDataSlice(ObjectId id) const { return store_->categoryDataSlice(id); }

void DataStoreProxy::modifyPlatformUpdateSlice(ObjectId id, PlatformUpdateSlice::Modifier* modifier)
{
  store_->modifyPlatformUpdateSlice(id, modifier);
}

void DataStoreProxy::modifyPlatformCommandSlice(ObjectId id, PlatformCommandSlice::Modifier* modifier)
{
  store_->modifyPlatformCommandSlice(id, modifier);
}

void DataStoreProxy::modifyCustomRenderingCommandSlice(ObjectId id, CustomRenderingCommandSlice::Modifier* modifier)
{
  store_->modifyCustomRenderingCommandSlice(id, modifier);
}

// The proxy announces nothing itself for these changes: whatever the store tells its listeners
// comes back through the relay. Calling the proxy's listeners here too would tell them twice.
void DataStoreProxy::removeEntity(ObjectId id) { store_->removeEntity(id); }
void DataStoreProxy::flushEntity(ObjectId id, int flushCode) { store_->flushEntity(id, flushCode); }
int DataStoreProxy::removeCategoryDataPoint(ObjectId id, int nameInt, int valueInt, double time) { return store_->removeCategoryDataPoint(id, nameInt, valueInt, time); }
int DataStoreProxy::removeGenericDataTag(ObjectId id, const std::string& tag) { return store_->removeGenericDataTag(id, tag); }
void DataStoreProxy::clear() { store_->clear(); }
void DataStoreProxy::update(double time) { store_->update(time); }
bool DataStoreProxy::isCurrentAt(double time) const { return store_->isCurrentAt(time); }

// Preferences, data limiting and interpolation are kept by the current store. reset() copies none
// of them, so afterwards the getters report what the new store holds.
void DataStoreProxy::setDefaultPrefs(const google::protobuf::Message& prefs) { store_->setDefaultPrefs(prefs); }
const google::protobuf::Message* DataStoreProxy::defaultPrefs(ObjectType type) const { return store_->defaultPrefs(type); }
bool DataStoreProxy::dataLimiting() const { return store_->dataLimiting(); }
void DataStoreProxy::setDataLimiting(bool limiting) { store_->setDataLimiting(limiting); }
bool DataStoreProxy::isInterpolationEnabled() const { return store_->isInterpolationEnabled(); }
void DataStoreProxy::enableInterpolation(bool enabled) { store_->enableInterpolation(enabled); }
Interpolator* DataStoreProxy::interpolator() const { return store_->interpolator(); }
void DataStoreProxy::setInterpolator(Interpolator* interpolator) { store_->setInterpolator(interpolator); }

// Kept in the proxy's own list instead of being passed to the store, which is why a registration
// survives reset() and its events name the proxy.
void DataStoreProxy::addListener(ListenerPtr listener) { listeners_.add(listener); }
void DataStoreProxy::removeListener(ListenerPtr listener) { listeners_.remove(listener); }
void DataStoreProxy::addScenarioListener(ScenarioListenerPtr listener) { scenarioListeners_.add(listener); }
void DataStoreProxy::removeScenarioListener(ScenarioListenerPtr listener) { scenarioListeners_.remove(listener); }
// Unlike the listeners above, these managers belong to the store. reset() moves their observers
// and listeners across, but a reference taken here still means the old store's manager, so ask
// again after a reset.
CategoryNameManager& DataStoreProxy::categoryNameManager() const { return store_->categoryNameManager(); }
DataTableManager& DataStoreProxy::dataTableManager() const { return store_->dataTableManager(); }

const google::protobuf::Message* DataStoreProxy::record(RecordKind which, ObjectType type, ObjectId id, Transaction* txn) const
{
  // The transaction goes through as given; the proxy stages nothing itself, so edits belong to the
  // store that was current at the time of the call.
  return store_->record(which, type, id, txn);
}

google::protobuf::Message* DataStoreProxy::mutableRecord(RecordKind which, ObjectType type, ObjectId id, Transaction* txn)
{
  return store_->mutableRecord(which, type, id, txn);
}

google::protobuf::Message* DataStoreProxy::addEntity(ObjectType type, Transaction* txn)
{
  return store_->addEntity(type, txn);
}

google::protobuf::Message* DataStoreProxy::addData(DataKind which, ObjectType type, ObjectId id, Transaction* txn)
{
  return store_->addData(which, type, id, txn);
}

}
