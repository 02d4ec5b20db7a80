#include "extensions/prefstool/files/PrefsSerialization.h"

#include <istream>
#include <ostream>
#include <string>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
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

/// Points the entry's member of the stored message's type at the entity's preferences in the store,
/// which it then reads without a copy: the entry lives on an arena, which never frees what it did not
/// make. The store's message is only read through the entry. False when the entity has none of the kind.
bool referToStoredPrefs(OneEntityPrefs& entry, const kelData::DataStore& store, uint64_t id, kelData::ObjectType type,
  kelData::DataStore::Transaction* txn)
{
  const google::protobuf::Message* stored = storedPrefs(store, id, type, txn);
  if (!stored)
    return false;
  const google::protobuf::OneofDescriptor* kinds = OneEntityPrefs::descriptor()->FindOneofByName("prefs");
  for (int i = 0; i < kinds->field_count(); ++i)
  {
    if (kinds->field(i)->message_type() == stored->GetDescriptor())
    {
      entry.GetReflection()->UnsafeArenaSetAllocatedMessage(&entry, const_cast<google::protobuf::Message*>(stored),
        kinds->field(i));
      return true;
    }
  }
  return false;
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

/// Writes the message's encoding to the stream in one piece; 0 when it was all written and flushed.
int write(const google::protobuf::MessageLite& message, std::ostream& out)
{
  std::string bytes;
  if (!message.SerializeToString(&bytes))
    return 1;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.flush() ? 0 : 1;
}

/// Longest preference file read, in bytes: the historic bound of a protobuf message, some hundred thousand
/// entities' preferences. A larger file (zeros, another kind of file) is refused without being taken whole.
constexpr size_t MAX_PREFS_BYTES = size_t(64) << 20;

/// Parses the message from the rest of the stream, read to its end in large blocks; false when the
/// stream had failed, could not be read to its end, held more than MAX_PREFS_BYTES or held no such message.
bool read(std::istream& in, google::protobuf::MessageLite& message)
{
  if (streamFailed(in))
    return false;
  constexpr size_t block = 1 << 16;
  std::string bytes;
  while (in && bytes.size() <= MAX_PREFS_BYTES)
  {
    const size_t size = bytes.size();
    bytes.resize(size + block);
    in.read(bytes.data() + size, block);
    bytes.resize(size + static_cast<size_t>(in.gcount()));
  }
  return in.eof() && !in.bad() && bytes.size() <= MAX_PREFS_BYTES && message.ParseFromString(bytes);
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
  return write(*message, out);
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
  // Nothing changes the store while the entry is written, so it reads the store's message itself.
  return referToStoredPrefs(prefs, dataStore, id, dataStore.objectType(id), &txn) ? 0 : 1;
}

int PrefsSerialization::savePrefs(const kelData::DataStore& dataStore, uint64_t entityId, std::ostream& out)
{
  if (streamFailed(out))
    return 1;
  google::protobuf::Arena arena;
  auto* prefs = google::protobuf::Arena::CreateMessage<OneEntityPrefs>(&arena);
  if (fillEntityPrefs_(dataStore, entityId, *prefs) != 0)
    return 1;
  return write(*prefs, out);
}

int PrefsSerialization::loadPrefs(kelData::DataStore& dataStore, std::istream& in)
{
  google::protobuf::Arena arena;
  auto* message = google::protobuf::Arena::CreateMessage<Orvane::proto::PrefsMessage>(&arena);
  if (!read(in, *message))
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
  if (!read(in, prefs))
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
  kelData::mergePrefs(*mutableStoredPrefs(dataStore, id, type, &txn), *stored);
  txn.commit();
  return 0;
}

}
