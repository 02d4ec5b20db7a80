#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace OthLib
{
class OTHContact;
class OTHMsgID;
}
class PlatformUD;
class ScenarioUD;

/**
 * Reads a file of OTH-Gold messages into the scenario model, which holds no entities yet: every contact
 * (CTC field 1) becomes one platform, numbered from 1, with one state per accepted position report (POS,
 * then XPOS sets of each contact, in message order). The first accepted report sets up the scenario. The
 * icon of a platform comes from the model mapping file "wamModel.map" when it names the contact's type,
 * else it is "O". A contact reported once is given a second, identical state at the scenario's end time
 * (0.01 s later when its report is the latest). Returns 0 when the file was read (also when no report was
 * accepted), 1 when the messages cannot be read, 2 when the file holds no message; both failures are
 * reported on the standard error stream and leave the scenario untouched.
 */
int LoadOTGFile(const std::string& path, ScenarioUD* scenario);

/// Adds one accepted report to the platform of the contact. For a new contact it first makes and registers
/// the platform (for the file's first platform also setting up the scenario), with the message's command
/// and number as generic data "Command" and "MSN" at the report's time, and the categories "Data Format"
/// ("OTG"), "Force Code", "Track Type" ("Tactical" when empty), "SCONUM" and "Type" ("NOT SET" when empty)
/// before every state. The code of the state's addition.
int addData(const std::string& path, ScenarioUD* scenario, std::map<std::string, PlatformUD*>& platforms,
  const std::map<std::string, std::string>& modelMap, uint64_t& lastId, bool& initialized,
  const OthLib::OTHMsgID& msgId, const OthLib::OTHContact& contact, const double& time, const int& referenceYear,
  const double* position, const double& speed, const double* orientation);

/// False only for the placeholder report: a call sign holding "-", "I" or a blank, at the north pole
/// (within 1e-6 radians) and longitude 0 (within 1e-6 radians).
bool isValidContactMessage(const OthLib::OTHContact& contact, const double* position);
