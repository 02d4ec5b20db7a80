/*
 * Drives the commands whose values depend on scenario time. A store listener passes each time
 * change to all of them, a mode observer empties them when the scenario goes away, and one show
 * switch, kept in step between a setting and a menu action, reaches those that draw text. The
 * constructor sets up listeners, HUD and switch; registerTimedCommands then creates the commands
 * and fills the two lists that the callbacks loop over. The lists hold plain pointers, so the
 * commands must stay alive while callbacks can arrive.
 */
#include "app/genericdata/TimedCommandHandler.h"
#include <QAction>
#include "app/genericdata/CommandAnimatedLine.h"
#include "app/genericdata/CommandBearingLine.h"
#include "app/genericdata/CommandCylinder.h"
#include "app/genericdata/CommandInfoText.h"
#include "app/genericdata/CommandRocketBurn.h"
#include "app/genericdata/CommandScaleXYZ.h"
#include "app/genericdata/CommandScreenText.h"
#include "app/genericdata/CommandServerState.h"
#include "app/genericdata/CommandTitleText.h"
#include "app/genericdata/CommandVaporTrail.h"
#include "app/genericdata/CommandWindDirection.h"
#include "app/genericdata/CommandWindSpeed.h"
#include "app/genericdata/CommandlessTextManager.h"
#include "app/genericdata/GenericDataCommandHandler.h"
#include "kelUtil/HudManager.h"
#include "kelVis/View.h"
#include "utils/qt/SettingsKeys.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"

namespace Orvane::Plugin {

namespace {
const QString SHOW_TEXT = QStringLiteral("Show Scenario Generic Data");
const int HUD_RENDER_LEVEL = 20;
}

class TimedCommandHandler::TimeChangeListener : public kelData::DataStore::DefaultListener
{
public:
  explicit TimeChangeListener(TimedCommandHandler& handler) : handler_(handler) {}
  void onChange(kelData::DataStore* source) override { handler_.update_(source->updateTime()); }

private:
  TimedCommandHandler& handler_;
};

class TimedCommandHandler::ModeChangeObserver : public GenericDataScenario::DataModeObserver
{
public:
  explicit ModeChangeObserver(TimedCommandHandler& handler) : handler_(handler) {}
  void onModeChange(int newMode, int oldMode) override
  {
    // Reacts only to the step into NO_SCENARIO from another mode; a repeated NO_SCENARIO or a
    // change between two other modes keeps the stored values.
    if (newMode == GenericDataScenario::NO_SCENARIO && oldMode != GenericDataScenario::NO_SCENARIO)
      handler_.clearCommandStorage_();
  }
  void onServerStatusChange(int, uint32_t) override {}
  void onFilenameChange(const std::string&) override {}

private:
  TimedCommandHandler& handler_;
};

TimedCommandHandler::TimedCommandHandler(kelVis::ScenarioManager& scenarioManager, GenericDataScenario& scenario,
  kelVis::View* view, kelQt::Settings* settings, kelQt::ActionRegistry* actions)
  : scenarioManager_(scenarioManager),
    scenario_(scenario),
    view_(view),
    settings_(settings)
{
  timeListener_ = std::make_shared<TimeChangeListener>(*this);
  // The scenario may have no store. Then no time updates arrive, and registerTimedCommands stops
  // after ServerState.
  if (kelData::DataStore* store = scenario_.dataStore())
    store->addListener(timeListener_);
  modeObserver_ = std::make_shared<ModeChangeObserver>(*this);
  scenario_.registerDataModeChangeCallback(modeObserver_);
  // Made before the early returns below, because the text commands need the HUD even when there
  // are no settings or actions.
  if (view)
    hud_ = std::make_unique<kelUtil::HudManager>(view, view->getOrCreateHUD(), HUD_RENDER_LEVEL);
  if (!settings_)
    return;
  showSetting_ = new kelQt::BoundBooleanSetting(this, *settings_, UTILS::HUD_GENERIC_DATA_SHOW_SETTING,
    kelQt::Settings::MetaData::makeBoolean(true, SHOW_TEXT, kelQt::Settings::STANDARD));
  connect(showSetting_, &kelQt::BoundBooleanSetting::valueChanged, this, &TimedCommandHandler::setShow_);
  if (!actions)
    return;
  showAction_ = new QAction(SHOW_TEXT, this);
  showAction_->setCheckable(true);
  // Set before toggled is connected, so taking over the stored value does not call setShow_ during
  // construction.
  showAction_->setChecked(showSetting_->value());
  showAction_->setToolTip(SHOW_TEXT);
  showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  showAction_->setShortcutContext(Qt::ApplicationShortcut);
  connect(showAction_, &QAction::toggled, this, &TimedCommandHandler::setShow_);
  actions->registerAction("HUD", SHOW_TEXT, showAction_);
}

TimedCommandHandler::~TimedCommandHandler()
{
  // Both callbacks hold a reference to this handler and are shared with the scenario and the
  // store, so they have to be unregistered before the handler's members go.
  scenario_.removeDataModeChangeCallback(modeObserver_);
  if (kelData::DataStore* store = scenario_.dataStore())
    store->removeListener(timeListener_);
  // Commands built on SingleTextCommand keep a reference to this HUD manager and use it in their
  // destructor when a text is showing, so they must be destroyed before this point.
  hud_.reset();
}

void TimedCommandHandler::addTimed_(GenericDataCommandHandler& handler, const char* name, TimedCommand* command)
{
  // A timed command needs both steps: the handler brings it values by name, while timed_ brings it
  // time updates and clearing.
  handler.addCommand(name, command);
  timed_.push_back(command);
}

void TimedCommandHandler::registerTimedCommands(GenericDataCommandHandler& handler,
  kelUtil::HudPositionEditor& hudEditor)
{
  addTimed_(handler, "ServerState", new CommandServerState(scenario_));
  kelData::DataStore* store = scenario_.dataStore();
  if (!store)
    return;
  addTimed_(handler, "WindSpeed", new CommandWindSpeed(*store));
  addTimed_(handler, "WindDirection", new CommandWindDirection(*store));
  addTimed_(handler, "RocketBurn", new CommandRocketBurn(*store, scenarioManager_));
  addTimed_(handler, "Cylinder", new CommandCylinder(*store, scenarioManager_));
  addTimed_(handler, "VaporTrail", new CommandVaporTrail(*store, scenarioManager_));
  addTimed_(handler, "AnimatedLine", new CommandAnimatedLine(scenarioManager_, *store));
  addTimed_(handler, "BearingLine", new CommandBearingLine(scenarioManager_, *store));
  addTimed_(handler, "ScaleXYZ", new CommandScaleXYZ(*store));
  // Without a view there is no HUD, so the text commands and the commandless text are left out
  // while the others stay registered.
  if (!hud_)
    return;
  TextCommand* texts[] = {new CommandInfoText(*hud_, *store), new CommandScreenText(*hud_, *store),
                          new CommandTitleText(*hud_, *store)};
  // Matched to texts by index, so the order of both arrays and the loop's bound of 3 have to
  // change together.
  const char* names[] = {"InfoText", "ScreenText", "TitleText"};
  for (size_t i = 0; i < 3; ++i)
  {
    addTimed_(handler, names[i], texts[i]);
    texts_.push_back(texts[i]);
  }
  // lock takes a reference that keeps the view alive during the constructor call below; the
  // pointer is null if the view no longer exists.
  osg::ref_ptr<kelVis::View> view;
  view_.lock(view);
  auto* commandless = new CommandlessTextManager(view.get(), *store, hudEditor);
  handler.setCommandless(commandless);
  // The commandless manager has no name to register under, so it is put into both lists by hand to
  // get time updates, clearing and the show switch.
  timed_.push_back(commandless);
  texts_.push_back(commandless);
  // SingleTextCommand starts out shown, so a stored "off" has to be applied once the texts are in
  // the list; otherwise it would have no effect until the next change.
  if (showSetting_)
    setShow_(showSetting_->value());
}

void TimedCommandHandler::update_(double time)
{
  // Commands are updated in the order they were registered, starting with ServerState.
  for (TimedCommand* command : timed_)
    command->update(time);
}

void TimedCommandHandler::clearCommandStorage_()
{
  for (TimedCommand* command : timed_)
    command->clearStorage();
}

void TimedCommandHandler::setShow_(bool show)
{
  for (TextCommand* command : texts_)
    command->setShow(show);
  // The comparisons here and below end the loop of signals. Unchecking the action calls this with
  // false, which sets the setting; if its signal calls back in, setting and action both match
  // already and nothing more is set.
  if (showSetting_ && showSetting_->value() != show)
    showSetting_->setValue(show);
  if (showAction_ && showAction_->isChecked() != show)
    showAction_->setChecked(show);
}

}
