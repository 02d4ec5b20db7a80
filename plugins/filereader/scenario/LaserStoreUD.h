#pragma once

#include "plugins/filereader/scenario/stores/LaserManager.h"

class ScenarioUD;

/// The laser store of one scenario: every laser it makes is a LaserUD of that scenario, and none
/// takes the id of another entity of it.
class LaserStoreUD : public LaserManager
{
public:
  explicit LaserStoreUD(ScenarioUD* scenario) : scenario_(scenario) {}

  using LaserManager::createAndAddLaser_;
  using LaserManager::deleteAndRemoveLaser_;

protected:
  /// A LaserUD of the scenario; null for an id another entity has.
  std::unique_ptr<Laser> newLaser_(const std::string& name, const uint64_t& id) override;

private:
  ScenarioUD* scenario_;
};
