#pragma once

#include <memory>
#include <string>
#include "app/genericdata/TimedCommand.h"

namespace kelVis { class ScenarioManager; class VaporTrailStorage; }

namespace Orvane::Plugin {

/// "ORVANE_VaporTrail <id>": a vapour trail behind a platform.
class CommandVaporTrail : public TimedCommand
{
public:
  CommandVaporTrail(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager);
  ~CommandVaporTrail() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  /// Only gives the "si" warning again; the trails stay.
  void clearStorage() override { siWarned_ = false; }

  kelVis::VaporTrailStorage& storage() const { return *storage_; }

private:
  std::unique_ptr<kelVis::VaporTrailStorage> storage_;
  bool siWarned_ = false;
};

}
