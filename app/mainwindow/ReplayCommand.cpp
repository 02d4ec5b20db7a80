/*
 * Adds a replay toggle to the main window and carries it out on the scenario's visualization
 * clock. Replaying means that this clock is unlocked from the data clock; the data clock itself is
 * only asked whether it is live. The constructor builds, registers and places the action, and
 * trigger() does the work after checking the mode, the plug-in server and the plug-ins' veto.
 */
#include "app/mainwindow/ReplayCommand.h"

#include <QAction>
#include <QMenu>
#include "app/adapter/PluginAdapter.h"
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/scenario/Scenario.h"
#include "core/time/VisualizationClock.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace Gui {

// The message boxes are kept as a reference to the caller's shared pointer, not as a copy, so a
// replacement made later is the one used. The argument must therefore be a lasting object, never a
// temporary.
ReplayCommand::ReplayCommand(kelMainWindow& window, Orvane::Scenario::Scenario& scenario, TimeSlider& timeSlider,
  const std::shared_ptr<MessageBoxApi>& messageBoxes, ExtensionServices& services)
  : window_(window),
    scenario_(scenario),
    timeSlider_(timeSlider),
    messageBoxes_(messageBoxes),
    action_(new QAction(tr("Toggle Replay"), &window))
{
  // Covers only the mode at construction; later mode changes have to arrive through setEnabled().
  action_->setEnabled(scenario_.dataMode() == PIServer::BaseScenario::LIVE_MODE);
  action_->setToolTip(kelQt::formatTooltip(tr("Replay"), tr("Use Replay to view the recent past while in Live Mode.")));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  connect(action_, &QAction::triggered, this, &ReplayCommand::trigger);
  kelQt::Action* registered = window_.actionRegistry()->registerAction("Display", "Replay", action_);
  action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QMenu* display = services.getOrCreateMenu(nullptr, 50, tr("Display"));
  services.insertMenuAction(display, 505, registered);
  services.insertMenuSeparator(display, 504);
}

ReplayCommand::~ReplayCommand() = default;

void ReplayCommand::setEnabled(bool enabled)
{
  action_->setEnabled(enabled);
}

void ReplayCommand::trigger()
{
  AttachedPluginServerApi* server = window_.pluginServer();
  // Checked again although the action is disabled outside live mode, because trigger() is public
  // and can be called directly.
  if (!scenario_.clock()->isLiveMode() || !server)
    return;
  auto adapter = std::dynamic_pointer_cast<Plugin::PluginAdapter>(server->qtServer()->pluginApi());
  if (!adapter)
    return;
  if (adapter->isReplayEnabled())
  {
    kelCore::VisualizationClock* clock = scenario_.visualizationClock();
    // Toggles on the clock's own state, not on a flag kept here. A locked clock becomes unlocked
    // and the slider gets true, for replaying; the next trigger locks it again and the slider gets
    // false.
    clock->setLockedToDataClock(!clock->isLockedToDataClock());
    timeSlider_.showReplaying(!clock->isLockedToDataClock());
    return;
  }
  std::map<std::string, std::string> disablers;
  adapter->whoDisabledReplay(disablers);
  QString text = tr("Replay Mode has been disabled by:\n");
  // The map is ordered by its key, so the lines of the message come out sorted.
  for (const auto& disabler : disablers)
    text += "\n" + QString("%1: %2").arg(QString::fromStdString(disabler.first), QString::fromStdString(disabler.second));
  messageBoxes_->warning(&window_, tr("Replay Disabled"), text);
}

} }
