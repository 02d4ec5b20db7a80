#pragma once

#include "app/genericdata/WindCommand.h"

namespace Orvane::Plugin {

/// "ORVANE_WindDirection": the scenario's wind angle over time, given in degrees.
class CommandWindDirection : public WindCommand
{
public:
  explicit CommandWindDirection(kelData::DataStore& store) : WindCommand(store, "wind direction") {}

private:
  /// Degrees to radians in [0, 2 pi).
  double convert_(double number) const override;
  void apply_(kelData::ScenarioProperties& properties, double value) const override { properties.set_windangle(value); }
};

}
