#pragma once

#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <QStringList>
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "qtpropertybrowser/QtPropertyBrowser.h"
#include "testing/QtTestApplication.h"

/// A memory store with the field GUI services and a rules manager over it, as the tool's start-up makes them.
class TabsFixture : public ::testing::Test
{
protected:
  using ObjectId = kelData::ObjectId;

  void SetUp() override
  {
    store.update(0.0);
    Orvane::Dictionary::FieldGuiUtils::buildAllPrefs();
    Orvane::Dictionary::FieldGroupManager::create();
    Orvane::Dictionary::FieldDictionary::create(&store);
    rules = std::make_shared<Orvane::PrefRules::PrefRulesManager>(store);
  }

  void TearDown() override
  {
    rules.reset();
    Orvane::Dictionary::FieldDictionary::destroy();
    Orvane::Dictionary::FieldGroupManager::destroy();
  }

  /// A new platform, or a beam on the host, named `name`.
  ObjectId addEntity(kelData::ObjectType type, const std::string& name, ObjectId host = 0)
  {
    kelData::DataStore::Transaction txn;
    ObjectId id = 0;
    if (type == kelData::BEAM)
    {
      kelData::BeamProperties* beam = store.addBeam(&txn);
      beam->set_hostid(host);
      id = beam->id();
    }
    else
      id = store.addPlatform(&txn)->id();
    store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  kelData::PlatformPrefs platformPrefs(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return *store.platformPrefs(id, &txn);
  }

  kelData::CommonPrefs commonPrefs(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    return *store.commonPrefs(id, &txn);
  }

  kelData::MemoryDataStore store;
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules;
};

/// The sub-properties of the property, depth first, one per line, indented by depth.
inline QStringList outline(const QList<QtProperty*>& properties, const QString& indent = QString())
{
  QStringList names;
  for (QtProperty* property : properties)
  {
    names.append(indent + property->propertyName());
    names.append(outline(property->subProperties(), indent + "  "));
  }
  return names;
}
