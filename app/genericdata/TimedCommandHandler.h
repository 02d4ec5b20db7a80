#pragma once

#include <memory>
#include <vector>
#include <QObject>
#include <osg/observer_ptr>
#include "app/genericdata/GenericDataScenario.h"
#include "kelData/DataStore.h"

class QAction;
namespace kelQt { class ActionRegistry; class BoundBooleanSetting; class Settings; }
namespace kelUtil { class HudManager; class HudPositionEditor; }
namespace kelVis { class ScenarioManager; class View; }

namespace Orvane::Plugin {

class GenericDataCommandHandler;
class TextCommand;
class TimedCommand;

/**
 * The time-driven side of the generic-data commands: makes the timed commands and the commandless
 * text manager, passes every new scenario time to them, has them forget their values when the
 * scenario goes away, and offers the switch "Show Scenario Generic Data" for their HUD texts.
 */
class TimedCommandHandler : public QObject
{
  Q_OBJECT

public:
  TimedCommandHandler(kelVis::ScenarioManager& scenarioManager, GenericDataScenario& scenario, kelVis::View* view,
                      kelQt::Settings* settings, kelQt::ActionRegistry* actions);
  ~TimedCommandHandler() override;

  /// Makes the timed commands, registers them with the handler and installs the commandless text.
  void registerTimedCommands(GenericDataCommandHandler& handler, kelUtil::HudPositionEditor& hudEditor);

  /// The HUD manager of the text commands; null without a view.
  kelUtil::HudManager* hudManager() const { return hud_.get(); }
  /// The show action; null without settings or action registry.
  QAction* showAction() const { return showAction_; }

private slots:
  void setShow_(bool show);

private:
  class TimeChangeListener;
  class ModeChangeObserver;

  void update_(double time);
  void clearCommandStorage_();
  /// Registers the command with the handler under the name and lists it as timed.
  void addTimed_(GenericDataCommandHandler& handler, const char* name, TimedCommand* command);

  kelVis::ScenarioManager& scenarioManager_;
  GenericDataScenario& scenario_;
  osg::observer_ptr<kelVis::View> view_;
  std::unique_ptr<kelUtil::HudManager> hud_;
  kelQt::Settings* settings_;
  kelQt::BoundBooleanSetting* showSetting_ = nullptr;
  QAction* showAction_ = nullptr;
  std::vector<TimedCommand*> timed_;
  std::vector<TextCommand*> texts_;
  std::shared_ptr<kelData::DataStore::Listener> timeListener_;
  GenericDataScenario::DataModeObserverPtr modeObserver_;
};

}
