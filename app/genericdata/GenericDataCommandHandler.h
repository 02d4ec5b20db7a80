#pragma once

#include <map>
#include <memory>
#include <string>
#include "app/genericdata/GenericDataCommand.h"
#include "pluginserver/dataapi/GenericDataCommandExecution.h"

class QAction;
namespace kelQt { class ActionRegistry; class Settings; }
namespace kelUtil { class HudPositionEditor; }
namespace kelVis { class ScenarioManager; class View; }

namespace Orvane::Plugin {

class GenericDataScenario;
class TimedCommandHandler;

/**
 * The entry point of the generic-data commands: recognises the reserved keys of new and deleted
 * generic data, splits them into command name and argument text, and calls the command registered
 * under that name. Generic data of the scenario itself that is no command goes to the commandless
 * receiver. Owns its commands, the receiver and the timed command handler.
 */
class GenericDataCommandHandler : public PIServer::GenericDataCommandExecution
{
public:
  GenericDataCommandHandler(kelVis::ScenarioManager& scenarioManager, GenericDataScenario& scenario,
                            kelVis::View* view, kelQt::Settings* settings, kelQt::ActionRegistry* actions,
                            kelUtil::HudPositionEditor& hudEditor);
  ~GenericDataCommandHandler() override;
  GenericDataCommandHandler(const GenericDataCommandHandler&) = delete;
  GenericDataCommandHandler& operator=(const GenericDataCommandHandler&) = delete;

  /// Registers the command under the upper-cased name; one under a taken name is deleted at once.
  void addCommand(const std::string& name, GenericDataCommand* command);
  /// Installs the receiver of scenario generic data that is no command; only the first one is kept.
  void setCommandless(GenericDataCommand* command);

  /// 0 handled, 1 not exactly one entry, 2 no command key and nothing received it, -1 no command
  /// of that name.
  int execute(uint64_t entityId, const kelData::GenericData& data) override;
  int remove(uint64_t entityId, const std::string& key) override;

  /// The timed command handler, for the show switch.
  TimedCommandHandler& timedCommands() const { return *timedCommands_; }

private:
  /// Splits a command key into upper-cased name and argument text; false for no command key.
  static bool splitKey_(const std::string& key, std::string& name, std::string& arguments);
  /// The command of that name, or null.
  GenericDataCommand* find_(const std::string& name) const;
  /// Whether the commandless receiver takes the key of the entity.
  bool toCommandless_(uint64_t entityId, const std::string& key, bool commandKey) const;

  std::map<std::string, std::unique_ptr<GenericDataCommand>> commands_;
  std::unique_ptr<TimedCommandHandler> timedCommands_;
  std::unique_ptr<GenericDataCommand> commandless_;
};

}
