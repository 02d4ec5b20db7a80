#pragma once

namespace PIServer
{

/**
 * The user's settings that the scenario data consults while it stores data:
 * "Scenario/Generate Orientation" (derive missing platform orientation,
 * default on), "Scenario/Reject NaN" (refuse NaN and infinite data-table
 * values, default off) and "Scenario/Reject Duplicate Data" (refuse repeated
 * colour and on/off commands, default on). The host binds them to its
 * settings; each answer is the setting's value at the time of the call.
 */
class DataApiSettings
{
public:
  virtual ~DataApiSettings() = default;
  virtual bool generateOrientation() const = 0;
  virtual bool rejectNaN() const = 0;
  virtual bool rejectDuplicateData() const = 0;
};

}
