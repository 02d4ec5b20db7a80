#include "extensions/prefstool/files/PrefsSerialization.h"

#include <istream>
#include <ostream>
#include <google/protobuf/arena.h>
#include "PrefsMessage.pb.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/PrefsMerge.h"
#include "kelUtil/DataStoreIdMapper.h"

namespace Orvane::PrefsTool
{

namespace
{

using Orvane::proto::OneEntityPrefs;

/// The entry's message of the entity kind, made when absent; null for a value that is no single kind.
google::protobuf::Message* mutableEntry(OneEntityPrefs& prefs, kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return prefs.mutable_platformprefs();
  case kelData::BEAM: return prefs.mutable_beamprefs();
  case kelData::GATE: return prefs.mutable_gateprefs();
  case kelData::LASER: return prefs.mutable_laserprefs();
  case kelData::LOB_GROUP: return prefs.mutable_lobprefs();
  case kelData::PROJECTOR: return prefs.mutable_projectorprefs();
  case kelData::CUSTOM_RENDERING: return prefs.mutable_customrenderingprefs();
  default: return nullptr;
  }
}

/// The entry's stored message when it holds the entity kind's; else null.
const google::protobuf::Message* entryOf(const OneEntityPrefs& prefs, kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return prefs.has_platformprefs() ? &prefs.platformprefs() : nullptr;
  case kelData::BEAM: return prefs.has_beamprefs() ? &prefs.beamprefs() : nullptr;
  case kelData::GATE: return prefs.has_gateprefs() ? &prefs.gateprefs() : nullptr;
  case kelData::LASER: return prefs.has_laserprefs() ? &prefs.laserprefs() : nullptr;
  case kelData::LOB_GROUP: return prefs.has_lobprefs() ? &prefs.lobprefs() : nullptr;
  case kelData::PROJECTOR: return prefs.has_projectorprefs() ? &prefs.projectorprefs() : nullptr;
  case kelData::CUSTOM_RENDERING: return prefs.has_customrenderingprefs() ? &prefs.customrenderingprefs() : nullptr;
  default: return nullptr;
  }
}

/// The entity's preference message of the kind, for reading or writing.
const google::protobuf::Message* storedPrefs(const kelData::DataStore& store, uint64_t id, kelData::ObjectType type,
  kelData::DataStore::Transaction* txn)
{
  switch (type)
  {
  case kelData::PLATFORM: return store.platformPrefs(id, txn);
  case kelData::BEAM: return store.beamPrefs(id, txn);
  case kelData::GATE: return store.gatePrefs(id, txn);
  case kelData::LASER: return store.laserPrefs(id, txn);
  case kelData::LOB_GROUP: return store.lobGroupPrefs(id, txn);
  case kelData::PROJECTOR: return store.projectorPrefs(id, txn);
  case kelData::CUSTOM_RENDERING: return store.customRenderingPrefs(id, txn);
  default: return nullptr;
  }
}

google::protobuf::Message* mutableStoredPrefs(kelData::DataStore& store, uint64_t id, kelData::ObjectType type,
  kelData::DataStore::Transaction* txn)
{
  switch (type)
  {
  case kelData::PLATFORM: return store.mutable_platformPrefs(id, txn);
  case kelData::BEAM: return store.mutable_beamPrefs(id, txn);
  case kelData::GATE: return store.mutable_gatePrefs(id, txn);
  case kelData::LASER: return store.mutable_laserPrefs(id, txn);
  case kelData::LOB_GROUP: return store.mutable_lobGroupPrefs(id, txn);
  case kelData::PROJECTOR: return store.mutable_projectorPrefs(id, txn);
  case kelData::CUSTOM_RENDERING: return store.mutable_customRenderingPrefs(id, txn);
  default: return nullptr;
  }
}

bool streamFailed(const std::ios& stream)
{
  return stream.fail() || stream.bad();
}

}

int PrefsSerialization::savePrefs(const kelData::DataStore& dataStore, std::ostream& out)
{
  if (streamFailed(out))
    return 1;
  kelData::DataStore::IdList ids;
  dataStore.idList(&ids, kelData::ALL);
  google::protobuf::Arena arena;
  auto* message = google::protobuf::Arena::CreateMessage<Orvane::proto::PrefsMessage>(&arena);
  for (const uint64_t id : ids)
    saveOnePrefs_(dataStore, id, *message);
  return message->SerializeToOstream(&out) && out.flush() ? 0 : 1;
}

int PrefsSerialization::saveOnePrefs_(const kelData::DataStore& dataStore, uint64_t id,
  Orvane::proto::PrefsMessage& message) const
{
  if (fillEntityPrefs_(dataStore, id, *message.add_prefs()) != 0)
  {
    message.mutable_prefs()->RemoveLast();
    return 1;
  }
  Orvane::proto::EntityIdData* identity = message.add_allids();
  identity->set_id(id);
  identity->set_hostplatformid(kelData::DataStoreHelpers::getPlatformHostId(id, &dataStore));
  identity->set_originalid(kelData::DataStoreHelpers::originalIdFromId(id, &dataStore));
  identity->set_entityname(kelData::DataStoreHelpers::nameFromId(id, &dataStore));
  return 0;
}

int PrefsSerialization::fillEntityPrefs_(const kelData::DataStore& dataStore, uint64_t id,
  Orvane::proto::OneEntityPrefs& prefs) const
{
  prefs.set_id(id);
  kelData::DataStore::Transaction txn;
  const kelData::ObjectType type = dataStore.objectType(id);
  const google::protobuf::Message* stored = storedPrefs(dataStore, id, type, &txn);
  if (!stored)
    return 1;
  // Merged into the new entry: a copy through the base class would first search the source for it.
  mutableEntry(prefs, type)->MergeFrom(*stored);
  return 0;
}

int PrefsSerialization::savePrefs(const kelData::DataStore& dataStore, uint64_t entityId, std::ostream& out)
{
  if (streamFailed(out))
    return 1;
  Orvane::proto::OneEntityPrefs prefs;
  if (fillEntityPrefs_(dataStore, entityId, prefs) != 0)
    return 1;
  return prefs.SerializeToOstream(&out) && out.flush() ? 0 : 1;
}

int PrefsSerialization::loadPrefs(kelData::DataStore& dataStore, std::istream& in)
{
  google::protobuf::Arena arena;
  auto* message = google::protobuf::Arena::CreateMessage<Orvane::proto::PrefsMessage>(&arena);
  if (streamFailed(in) || !message->ParseFromIstream(&in))
    return 1;
  if (message->prefs_size() == 0)
    return message->allids_size() == 0 ? 0 : 1;
  kelUtil::DataStoreIdMapper mapper(dataStore);
  for (const Orvane::proto::EntityIdData& identity : message->allids())
    mapper.addMapping(identity.id(), identity.originalid(), identity.entityname(), identity.hostplatformid());
  for (const OneEntityPrefs& prefs : message->prefs())
  {
    const uint64_t id = mapper.map(prefs.id());
    if (id != 0)
      applyPrefs_(dataStore, id, prefs);
  }
  return 0;
}

int PrefsSerialization::loadPrefs(kelData::DataStore& dataStore, uint64_t entityId, std::istream& in)
{
  OneEntityPrefs prefs;
  if (streamFailed(in) || !prefs.ParseFromIstream(&in))
    return 1;
  if (!prefs.has_id() || prefs.prefs_case() == OneEntityPrefs::PREFS_NOT_SET)
    return 1;
  return applyPrefs_(dataStore, entityId, prefs);
}

int PrefsSerialization::applyPrefs_(kelData::DataStore& dataStore, uint64_t id, const OneEntityPrefs& prefs) const
{
  kelData::DataStore::Transaction txn;
  const kelData::ObjectType type = dataStore.objectType(id);
  const google::protobuf::Message* stored = entryOf(prefs, type);
  const google::protobuf::Message* current = stored ? storedPrefs(dataStore, id, type, &txn) : nullptr;
  if (!current)
    return 1;
  // An entity that already holds the file's values is left alone: no copy, no commit, no notice.
  if (!kelData::mergeChangesPrefs(*current, *stored))
    return 0;
  mutableStoredPrefs(dataStore, id, type, &txn)->MergeFrom(*stored);
  txn.commit();
  return 0;
}

}
