#pragma once

// Fills a memory data store with the entities that the entity list tests show.

#include <cfloat>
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

  /// An update of the platform at `time` (static for -1) on the equator at 0 degrees longitude;
  /// without `positioned` an update that holds no position, which the scene shows as inactive.
  void addPlatformUpdate(kelData::ObjectId id, double time, bool positioned = true)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* update = store_.addPlatformUpdate(id, &txn);
    update->set_time(time);
    update->set_x(positioned ? 6378137.0 : DBL_MAX);
    update->set_y(positioned ? 0.0 : DBL_MAX);
    update->set_z(positioned ? 0.0 : DBL_MAX);
    txn.commit();
  }

  /// A command of the custom rendering at `time` that switches its data draw on or off.
  void addDataDrawCommand(kelData::ObjectId id, double time, bool dataDraw)
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingCommand* command = store_.addCustomRenderingCommand(id, &txn);
    command->set_time(time);
    command->mutable_updateprefs()->mutable_commonprefs()->set_datadraw(dataDraw);
    txn.commit();
  }

  /// A command of the custom rendering at `time` that sets only its outline.
  void addOutlineCommand(kelData::ObjectId id, double time)
  {
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingCommand* command = store_.addCustomRenderingCommand(id, &txn);
    command->set_time(time);
    command->mutable_updateprefs()->set_outline(true);
    txn.commit();
  }

  /// Sets whether the entity is drawn.
  void setDraw(kelData::ObjectId id, bool draw)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_draw(draw);
    txn.commit();
  }

private:
  kelData::DataStore& store_;
};

}
