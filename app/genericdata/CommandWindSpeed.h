/*
 * Supplies the conversion and the property setter for wind speed values.
 */
#pragma once

#include "app/genericdata/WindCommand.h"

namespace Orvane::Plugin {

/// "ORVANE_WindSpeed": the scenario's wind speed over time.
class CommandWindSpeed : public WindCommand
{
public:
  explicit CommandWindSpeed(kelData::DataStore& store) : WindCommand(store, "wind speed") {}

private:
  // The number passes through unchanged: no unit conversion, no range check.
  double convert_(double number) const override { return number; }
  void apply_(kelData::ScenarioProperties& properties, double value) const override { properties.set_windspeed(value); }
};

}
