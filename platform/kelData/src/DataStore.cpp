#include "kelData/DataStore.h"

#include <type_traits>

namespace kelData {

void DataStore::Transaction::commit()
{
  // Take the edits out first: a listener told by the commit may start
  // staging again in this same transaction.
  std::unique_ptr<Impl> edits = std::move(impl_);
  if (edits)
    edits->commit();
}

void DataStore::Transaction::release()
{
  impl_.reset();
}

const ScenarioProperties* DataStore::scenarioProperties(Transaction* txn) const
{
  return record_<ScenarioProperties>(PROPERTIES, NONE, 0, txn);
}

ScenarioProperties* DataStore::mutable_scenarioProperties(Transaction* txn)
{
  return mutableRecord_<ScenarioProperties>(PROPERTIES, NONE, 0, txn);
}

namespace {

/// The common preferences of an entity kind's preference message, for reading (`M` const) or writing;
/// null for a message of no kind. Found through the message's class: names read on every look-up of
/// an entity by name, where finding the field through reflection cost more than the read.
template <class M, class Prefs, class... Others>
std::conditional_t<std::is_const_v<M>, const CommonPrefs, CommonPrefs>* commonPrefsOf(M& prefs)
{
  using Typed = std::conditional_t<std::is_const_v<M>, const Prefs, Prefs>;
  if (Typed* typed = dynamic_cast<Typed*>(&prefs))
  {
    if constexpr (std::is_const_v<M>)
      return &typed->commonprefs();
    else
      return typed->mutable_commonprefs();
  }
  if constexpr (sizeof...(Others) > 0)
    return commonPrefsOf<M, Others...>(prefs);
  else
    return nullptr;
}

}

const CommonPrefs* DataStore::commonPrefs(ObjectId id, Transaction* txn) const
{
  const google::protobuf::Message* prefs = prefsForId(id, txn);
  if (prefs == nullptr)
    return nullptr;
  return commonPrefsOf<const google::protobuf::Message, PlatformPrefs, BeamPrefs, GatePrefs, LaserPrefs, ProjectorPrefs,
    LobGroupPrefs, CustomRenderingPrefs>(*prefs);
}

CommonPrefs* DataStore::mutable_commonPrefs(ObjectId id, Transaction* txn)
{
  google::protobuf::Message* prefs = mutable_prefsForId(id, txn);
  if (prefs == nullptr)
    return nullptr;
  return commonPrefsOf<google::protobuf::Message, PlatformPrefs, BeamPrefs, GatePrefs, LaserPrefs, ProjectorPrefs,
    LobGroupPrefs, CustomRenderingPrefs>(*prefs);
}

void DataStore::setDefaultPrefs(const PlatformPrefs& platformPrefs, const BeamPrefs& beamPrefs, const GatePrefs& gatePrefs,
  const LaserPrefs& laserPrefs, const LobGroupPrefs& lobGroupPrefs, const ProjectorPrefs& projectorPrefs)
{
  for (const google::protobuf::Message* prefs : std::initializer_list<const google::protobuf::Message*>{
         &platformPrefs, &beamPrefs, &gatePrefs, &laserPrefs, &lobGroupPrefs, &projectorPrefs })
    setDefaultPrefs(*prefs);
}

}
