#pragma once

#include <string>
#include "pluginapi/SignalInterface.h"

namespace PluginClient::Interfaces
{

/// The signal of the signal service that a file is about to be read in place of the scenario shown, with a
/// ScenarioReplacing payload; fired before anything of the scenario goes.
inline constexpr char SCENARIO_REPLACING[] = "orvaneid/PluginClient/SignalService/ScenarioReplacing/1.0";

/// The payload of the signal that a file is about to replace the scenario: the file, and whether a receiver keeps the
/// scenario. A receiver that holds work the scenario's end would lose asks the user, and keeps the scenario where the
/// user says so: the file is then not read, as if its open were cancelled.
class ScenarioReplacing : public SignalData
{
public:
  explicit ScenarioReplacing(std::string file) : file(std::move(file)) {}
  std::string file;
  bool kept = false;
};

}
