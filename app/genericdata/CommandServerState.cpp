/*
 * Keeps server states by time and passes the one in force on to the scenario. execute() reduces
 * the number to -1, 0 or 1 before storing it, and update() shifts it by one.
 */
#include "app/genericdata/CommandServerState.h"
#include "app/genericdata/GenericDataScenario.h"
#include "app/genericdata/TimedData.h"
#include "core/text/NumberUtils.h"
#include "kelNotify/Notify.h"

namespace Orvane::Plugin {

CommandServerState::CommandServerState(GenericDataScenario& scenario) : scenario_(scenario) {}

void CommandServerState::execute(uint64_t, const kelData::GenericData& data, const std::string&, const std::string&)
{
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
    return;
  int8_t state = 0;
  if (!kelCore::isValidNumber(value, state, true))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Failed to parse server status from generic data command " << value
        << "\n";
    return;
  }
  // Any other number counts as 1: both 5 and -7 are stored as 1.
  states_[data.time()] = (state == -1 || state == 0) ? state : 1;
  if (const kelData::DataStore* store = scenario_.dataStore())
    limitData(states_, *store);
}

void CommandServerState::update(double time)
{
  // States -1, 0 and 1 become status 0, 1 and 2. With no state in force the scenario keeps its
  // present status.
  if (const int8_t* state = valueInForce(states_, time))
    scenario_.setServerStatus(*state + 1);
}

}
