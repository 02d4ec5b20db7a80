/*
 * Dispatches single-entry generic data by its key. A key with the reserved prefix is split into
 * name and arguments and looked up among the registered commands; failing that, data of the
 * scenario itself may go to the commandless receiver. Execute and remove try these in the same
 * order, so a record and its deletion reach the same target as long as the registrations stay the
 * same.
 */
#include "app/genericdata/GenericDataCommandHandler.h"
#include "pluginapi/GenericDataKeys.h"
#include "app/genericdata/GenericDataScenario.h"
#include "app/genericdata/PreferenceCommands.h"
#include "app/genericdata/TimedCommandHandler.h"
#include "kelNotify/Notify.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

GenericDataCommandHandler::GenericDataCommandHandler(kelVis::ScenarioManager& scenarioManager,
  GenericDataScenario& scenario, kelVis::View* view, kelQt::Settings* settings, kelQt::ActionRegistry* actions,
  kelUtil::HudPositionEditor& hudEditor)
{
  // Without a data store the preference commands are left out, while the timed ones are still set
  // up.
  if (kelData::DataStore* store = scenario.dataStore())
    addPreferenceCommands(*this, *store);
  timedCommands_ = std::make_unique<TimedCommandHandler>(scenarioManager, scenario, view, settings, actions);
  timedCommands_->registerTimedCommands(*this, hudEditor);
}

GenericDataCommandHandler::~GenericDataCommandHandler()
{
  // Left to themselves, members are destroyed in reverse order of declaration, which would end the
  // timed command handler before the commands. This order lets it outlive them.
  for (auto& entry : commands_)
    entry.second.reset();
  commands_.clear();
  commandless_.reset();
  timedCommands_.reset();
}

void GenericDataCommandHandler::addCommand(const std::string& name, GenericDataCommand* command)
{
  std::unique_ptr<GenericDataCommand> owned(command);
  // splitKey_ upper-cases names as well, so the case used in a key does not matter for the lookup.
  commands_.emplace(kelCore::upperCase(name), std::move(owned));
}

void GenericDataCommandHandler::setCommandless(GenericDataCommand* command)
{
  std::unique_ptr<GenericDataCommand> owned(command);
  if (!commandless_)
    commandless_ = std::move(owned);
}

bool GenericDataCommandHandler::splitKey_(const std::string& key, std::string& name, std::string& arguments)
{
  static const std::string prefix = GENERIC_DATA_COMMAND_PREFIX;
  const std::string upper = kelCore::upperCase(key);
  if (upper.compare(0, prefix.size(), prefix) != 0)
    return false;
  const size_t blank = upper.find(' ', prefix.size());
  // With the prefix "ORVANE_", the key "Orvane_VaporTrail 3 b" gives the name "VAPORTRAIL" and the
  // arguments "3 B": only the first blank splits, and the arguments are upper-cased too.
  name = upper.substr(prefix.size(), blank == std::string::npos ? std::string::npos : blank - prefix.size());
  arguments = blank == std::string::npos ? std::string() : upper.substr(blank + 1);
  return true;
}

GenericDataCommand* GenericDataCommandHandler::find_(const std::string& name) const
{
  const auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : it->second.get();
}

bool GenericDataCommandHandler::toCommandless_(uint64_t entityId, const std::string& key, bool commandKey) const
{
  // Entity 0 stands for the scenario itself; data of other entities never goes to the receiver.
  if (entityId != 0 || !commandless_)
    return false;
  // A prefixed key gets here only when no command has its name. Other keys are taken unless they
  // contain the plugin keyword, compared with its case.
  return commandKey || key.find(ORVANE_PLUGIN_GD_KEYWORD) == std::string::npos;
}

int GenericDataCommandHandler::execute(uint64_t entityId, const kelData::GenericData& data)
{
  if (data.entry_size() != 1)
    return 1;
  const std::string& key = data.entry(0).key();
  std::string name, arguments;
  const bool commandKey = splitKey_(key, name, arguments);
  if (commandKey)
  {
    if (GenericDataCommand* command = find_(name))
    {
      command->execute(entityId, data, name, arguments);
      return 0;
    }
  }
  if (toCommandless_(entityId, key, commandKey))
  {
    // The receiver gets the whole key as sent, not the split and upper-cased name.
    commandless_->execute(0, data, key, std::string());
    return 0;
  }
  if (!commandKey)
    return 2;
  kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "No command handler for Generic Data command: " << key << "\n";
  return -1;
}

int GenericDataCommandHandler::remove(uint64_t entityId, const std::string& key)
{
  std::string name, arguments;
  const bool commandKey = splitKey_(key, name, arguments);
  if (commandKey)
  {
    if (GenericDataCommand* command = find_(name))
    {
      command->remove(entityId);
      return 0;
    }
  }
  if (toCommandless_(entityId, key, commandKey))
  {
    commandless_->remove(0);
    return 0;
  }
  if (!commandKey)
    return 2;
  kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "No command handler for Generic Data command: " << key << "\n";
  return -1;
}

}
