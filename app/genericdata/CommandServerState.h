/*
 * Declares the command that feeds the scenario's server status from timed values.
 */
#pragma once

#include <cstdint>
#include <map>
#include "app/genericdata/TimedCommand.h"

namespace Orvane::Plugin {

class GenericDataScenario;

/// "ORVANE_ServerState": the scenario's server status over time: -1 dead, 0 problem, else good.
class CommandServerState : public TimedCommand
{
public:
  explicit CommandServerState(GenericDataScenario& scenario);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  // The states belong to the scenario, not to a platform.
  void remove(uint64_t) override {}
  void update(double time) override;
  void clearStorage() override { states_.clear(); }

private:
  // Held by reference, so the scenario must outlive this command.
  GenericDataScenario& scenario_;
  std::map<double, int8_t> states_;
};

}
