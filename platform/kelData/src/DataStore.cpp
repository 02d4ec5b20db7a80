#include "kelData/DataStore.h"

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

/// The common preferences (field 1 of every entity preference message).
const google::protobuf::FieldDescriptor* commonPrefsField(const google::protobuf::Message& prefs)
{
  const google::protobuf::FieldDescriptor* field = prefs.GetDescriptor()->FindFieldByNumber(1);
  if (field == nullptr || field->message_type() != CommonPrefs::descriptor())
    return nullptr;
  return field;
}

}

const CommonPrefs* DataStore::commonPrefs(ObjectId id, Transaction* txn) const
{
  const google::protobuf::Message* prefs = prefsForId(id, txn);
  if (prefs == nullptr)
    return nullptr;
  const google::protobuf::FieldDescriptor* field = commonPrefsField(*prefs);
  if (field == nullptr)
    return nullptr;
  return static_cast<const CommonPrefs*>(&prefs->GetReflection()->GetMessage(*prefs, field));
}

CommonPrefs* DataStore::mutable_commonPrefs(ObjectId id, Transaction* txn)
{
  google::protobuf::Message* prefs = mutable_prefsForId(id, txn);
  if (prefs == nullptr)
    return nullptr;
  const google::protobuf::FieldDescriptor* field = commonPrefsField(*prefs);
  if (field == nullptr)
    return nullptr;
  return static_cast<CommonPrefs*>(prefs->GetReflection()->MutableMessage(prefs, field));
}

void DataStore::setDefaultPrefs(const PlatformPrefs& platformPrefs, const BeamPrefs& beamPrefs, const GatePrefs& gatePrefs,
  const LaserPrefs& laserPrefs, const LobGroupPrefs& lobGroupPrefs, const ProjectorPrefs& projectorPrefs)
{
  for (const google::protobuf::Message* prefs : std::initializer_list<const google::protobuf::Message*>{
         &platformPrefs, &beamPrefs, &gatePrefs, &laserPrefs, &lobGroupPrefs, &projectorPrefs })
    setDefaultPrefs(*prefs);
}

}
