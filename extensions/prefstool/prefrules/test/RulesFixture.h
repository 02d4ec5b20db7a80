#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"

/// A memory store with the field dictionary and a rules manager over it, and helpers to make entities of every kind.
class RulesFixture : public ::testing::Test
{
protected:
  using ObjectId = kelData::ObjectId;

  void SetUp() override
  {
    store.update(0.0);
    Orvane::Dictionary::FieldDictionary::create(&store);
    manager = std::make_unique<Orvane::PrefRules::PrefRulesManager>(store);
  }

  void TearDown() override
  {
    manager.reset();
    Orvane::Dictionary::FieldDictionary::destroy();
  }

  /// A new entity of the kind (hosted by `host` unless a platform) named `name`.
  ObjectId addEntity(kelData::ObjectType type, const std::string& name, ObjectId host = 0)
  {
    kelData::DataStore::Transaction txn;
    ObjectId id = 0;
    switch (type)
    {
    case kelData::PLATFORM: id = store.addPlatform(&txn)->id(); break;
    case kelData::BEAM: id = hosted(store.addBeam(&txn), host); break;
    case kelData::GATE: id = hosted(store.addGate(&txn), host); break;
    case kelData::LASER: id = hosted(store.addLaser(&txn), host); break;
    case kelData::PROJECTOR: id = hosted(store.addProjector(&txn), host); break;
    case kelData::LOB_GROUP: id = hosted(store.addLobGroup(&txn), host); break;
    case kelData::CUSTOM_RENDERING: id = hosted(store.addCustomRendering(&txn), host); break;
    default: break;
    }
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  ObjectId addPlatform(const std::string& name) { return addEntity(kelData::PLATFORM, name); }

  /// Gives the entity the category value from the time on and moves the store to that time, making it current.
  void setCategory(ObjectId id, const std::string& name, const std::string& value, double time = 0.0)
  {
    kelData::DataStore::Transaction txn;
    kelData::CategoryData* data = store.addCategoryData(id, &txn);
    data->set_time(time);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key(name);
    entry->set_value(value);
    txn.commit();
    store.update(time);
  }

  void rename(ObjectId id, const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  /// Reads rule-file text into the manager; the number of failed lines.
  int read(const std::string& text)
  {
    std::istringstream in(text);
    return manager->deserializeRules(in);
  }

  /// The manager's rules as rule-file text.
  std::string written() const
  {
    std::ostringstream out;
    manager->serializeRules(out);
    return out.str();
  }

  double trackWidth(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return store.platformPrefs(id, &txn)->trackprefs().linewidth();
  }

  kelData::CommonPrefs common(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return *store.commonPrefs(id, &txn);
  }

  /// A rule line of version 4 with the keyword, value, pattern, type codes and category filter text.
  static std::string line(const std::string& keyword, const std::string& value, const std::string& pattern = ".*",
    const std::string& types = "", const std::string& filter = "")
  {
    return "ruleName=" + keyword + " ruleValue=\"" + value + "\"  nameExpression=\"" + pattern + "\"  entityType=" +
           types + "  categoryFilters=\"" + filter + "\"\n";
  }

  kelData::MemoryDataStore store;
  std::unique_ptr<Orvane::PrefRules::PrefRulesManager> manager;

private:
  template <class Properties>
  static ObjectId hosted(Properties* properties, ObjectId host)
  {
    properties->set_hostid(host);
    return properties->id();
  }
};
