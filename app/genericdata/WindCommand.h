#pragma once

#include <map>
#include <string>
#include "app/genericdata/TimedCommand.h"

namespace Orvane::Plugin {

/// The wind commands: a number over time, written into the scenario properties while in force.
class WindCommand : public TimedCommand
{
public:
  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t) override {}
  void update(double time) override;
  void clearStorage() override { values_.clear(); }

protected:
  /// `what` names the value in the parse warning ("wind speed").
  WindCommand(kelData::DataStore& store, const char* what);
  /// The value stored for the number read.
  virtual double convert_(double number) const = 0;
  /// Writes the value into the scenario properties.
  virtual void apply_(kelData::ScenarioProperties& properties, double value) const = 0;

private:
  kelData::DataStore& store_;
  const char* what_;
  std::map<double, double> values_;
};

}
