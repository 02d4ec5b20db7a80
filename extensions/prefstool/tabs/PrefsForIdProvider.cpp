/*
 * Maps an entity type to the provider that reads and writes its preference message in the store.
 */
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"

namespace Orvane::PrefsTool
{

PrefsForIdProvider::~PrefsForIdProvider() = default;

// Each call makes a new provider, which holds no state and can serve any number of entities. A
// mask combining several types matches no case and gives null.
std::shared_ptr<PrefsForIdProvider> prefsProviderFor(kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return std::make_shared<PlatformPrefsForIdProvider>();
  case kelData::BEAM: return std::make_shared<BeamPrefsForIdProvider>();
  case kelData::GATE: return std::make_shared<GatePrefsForIdProvider>();
  case kelData::LASER: return std::make_shared<LaserPrefsForIdProvider>();
  case kelData::PROJECTOR: return std::make_shared<ProjectorPrefsForIdProvider>();
  case kelData::LOB_GROUP: return std::make_shared<LobGroupPrefsForIdProvider>();
  case kelData::CUSTOM_RENDERING: return std::make_shared<CustomRenderingPrefsForIdProvider>();
  case kelData::ALL: return std::make_shared<CommonPrefsForIdProvider>();
  default: return nullptr;
  }
}

}
