#pragma once

#include <cstdint>
#include <memory>
#include "kelData/DataStore.h"
#include "kelData/ObjectType.h"

namespace google::protobuf { class Message; }

namespace Orvane::PrefsTool
{

/// Where in the store the preference message of an entity lives; stateless.
class PrefsForIdProvider
{
public:
  virtual ~PrefsForIdProvider();
  /// The entity's message for reading, or null when the store has none of the provider's kind.
  virtual const google::protobuf::Message* prefsForId(kelData::DataStore& dataStore, uint64_t id,
    kelData::DataStore::Transaction* txn) const = 0;
  /// The same message for writing, published by the transaction's commit; or null.
  virtual google::protobuf::Message* mutable_prefsForId(kelData::DataStore& dataStore, uint64_t id,
    kelData::DataStore::Transaction* txn) const = 0;
};

/// A provider over one pair of the store's preference accessors.
template <class Prefs, const Prefs* (kelData::DataStore::*Read)(kelData::ObjectId, kelData::DataStore::Transaction*) const,
  Prefs* (kelData::DataStore::*Write)(kelData::ObjectId, kelData::DataStore::Transaction*)>
class PrefsForIdProviderT : public PrefsForIdProvider
{
public:
  const google::protobuf::Message* prefsForId(kelData::DataStore& dataStore, uint64_t id,
    kelData::DataStore::Transaction* txn) const override
  {
    return (dataStore.*Read)(id, txn);
  }

  google::protobuf::Message* mutable_prefsForId(kelData::DataStore& dataStore, uint64_t id,
    kelData::DataStore::Transaction* txn) const override
  {
    return (dataStore.*Write)(id, txn);
  }
};

using CommonPrefsForIdProvider =
  PrefsForIdProviderT<kelData::CommonPrefs, &kelData::DataStore::commonPrefs, &kelData::DataStore::mutable_commonPrefs>;
using PlatformPrefsForIdProvider =
  PrefsForIdProviderT<kelData::PlatformPrefs, &kelData::DataStore::platformPrefs, &kelData::DataStore::mutable_platformPrefs>;
using BeamPrefsForIdProvider =
  PrefsForIdProviderT<kelData::BeamPrefs, &kelData::DataStore::beamPrefs, &kelData::DataStore::mutable_beamPrefs>;
using GatePrefsForIdProvider =
  PrefsForIdProviderT<kelData::GatePrefs, &kelData::DataStore::gatePrefs, &kelData::DataStore::mutable_gatePrefs>;
using LaserPrefsForIdProvider =
  PrefsForIdProviderT<kelData::LaserPrefs, &kelData::DataStore::laserPrefs, &kelData::DataStore::mutable_laserPrefs>;
using LobGroupPrefsForIdProvider =
  PrefsForIdProviderT<kelData::LobGroupPrefs, &kelData::DataStore::lobGroupPrefs, &kelData::DataStore::mutable_lobGroupPrefs>;
using ProjectorPrefsForIdProvider =
  PrefsForIdProviderT<kelData::ProjectorPrefs, &kelData::DataStore::projectorPrefs, &kelData::DataStore::mutable_projectorPrefs>;
using CustomRenderingPrefsForIdProvider = PrefsForIdProviderT<kelData::CustomRenderingPrefs,
  &kelData::DataStore::customRenderingPrefs, &kelData::DataStore::mutable_customRenderingPrefs>;

/// The provider of an entity type's preferences (127: the common ones); null for any other value.
std::shared_ptr<PrefsForIdProvider> prefsProviderFor(kelData::ObjectType type);

}
