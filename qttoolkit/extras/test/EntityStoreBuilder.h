#pragma once

// Fills a memory data store with the entities that the entity list tests show.

#include <string>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "kelData/MemoryDataStore.h"

namespace kelQtTest {

class EntityStoreBuilder
{
public:
  explicit EntityStoreBuilder(kelData::DataStore& store) : store_(store) {}

  /// A new entity of the kind, hosted by `host` (0: none), with the name and the original id.
  kelData::ObjectId add(kelData::ObjectType type, const std::string& name, kelData::ObjectId host = 0,
    uint64_t originalId = 0)
  {
    kelData::DataStore::Transaction txn;
    google::protobuf::Message* properties = store_.addEntity(type, &txn);
    const google::protobuf::Reflection* reflection = properties->GetReflection();
    const google::protobuf::Descriptor* descriptor = properties->GetDescriptor();
    if (host != 0)
      reflection->SetUInt64(properties, descriptor->FindFieldByName("hostId"), host);
    if (originalId != 0)
      reflection->SetUInt64(properties, descriptor->FindFieldByName("originalId"), originalId);
    const kelData::ObjectId id = reflection->GetUInt64(*properties, descriptor->FindFieldByName("id"));
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  /// Sets the alias and whether the entity uses it.
  void setAlias(kelData::ObjectId id, const std::string& alias, bool useAlias)
  {
    kelData::DataStore::Transaction txn;
    kelData::CommonPrefs* prefs = store_.mutable_commonPrefs(id, &txn);
    prefs->set_alias(alias);
    prefs->set_usealias(useAlias);
    txn.commit();
  }

  /// Renames the entity.
  void rename(kelData::ObjectId id, const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  /// Sets the platform's model name.
  void setModel(kelData::ObjectId id, const std::string& model)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_platformPrefs(id, &txn)->set_icon(model);
    txn.commit();
  }

  /// An update of the platform at `time` (static for -1), at the earth's centre offset along x.
  void addPlatformUpdate(kelData::ObjectId id, double time)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(6378137.0);
    txn.commit();
  }

private:
  kelData::DataStore& store_;
};

}
