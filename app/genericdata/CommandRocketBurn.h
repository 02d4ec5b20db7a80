/*
 * Declares the command that owns the rocket burn storage and feeds it from generic data.
 */
#pragma once

#include <memory>
#include <string>
#include "app/genericdata/TimedCommand.h"
#include "core/geodesy/Vec3.h"

namespace kelVis { class RocketBurnStorage; class ScenarioManager; }

namespace Orvane::Plugin {

/// "ORVANE_RocketBurn <id>": timed rocket burns carried by a platform.
class CommandRocketBurn : public TimedCommand
{
public:
  CommandRocketBurn(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager);
  ~CommandRocketBurn() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  // Leaves storage_ as it is; burns are dropped per platform through remove().
  void clearStorage() override {}

  kelVis::RocketBurnStorage& storage() const { return *storage_; }

private:
  // The parse functions do not fail outwardly: after a warning they give 0, false or a zero
  // vector, so execute() can assign their results unchecked.
  double parseStateStartTime_(const std::string& value) const;
  double parseRadiusNear_(const std::string& value) const;
  double parseRadiusFar_(const std::string& value) const;
  bool parseScaleAlpha_(const std::string& value) const;
  bool parseSpecialCase_(const std::string& value) const;
  // Position and direction come back with the axes rearranged to (-y, x, z), ready for storage.
  kelCore::Vec3 parsePosition_(const std::string& value) const;
  kelCore::Vec3 parseDirection_(const std::string& value) const;

  std::unique_ptr<kelVis::RocketBurnStorage> storage_;
};

}
