// The main window's commands: the form's commands in the registry, the display toggles, the
// track-history modes, flush and replay, and the top-down view.

#include "app/mainwindow/kelMainWindow.h"

#include <QAction>
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/CloudStateManagerImpl.h"
#include "app/mainwindow/DisplayToggles.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/ReplayCommand.h"
#include "app/mainwindow/ScenarioOffsets.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/TrackHistoryModes.h"
#include "app/mainwindow/WindowBars.h"
#include "app/mainwindow/WindowCommands.h"
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"
#include "kelData/DataStore.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/MruList.h"
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/DialogRunnerImpl.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

void kelMainWindow::initActionRegistry_()
{
  commands_ = std::make_unique<WindowCommands>(*this);
  Ui_kelMainWindow& form = *mainForm_;
  connect(form.actionQuit, &QAction::triggered, this, &kelMainWindow::close, Qt::QueuedConnection);
  commands_->registry().registerAction("File", "Quit", form.actionQuit);
  form.actionQuit->setToolTip(kelQt::formatTooltip(tr("Quit"), tr("Close the application.")));

  const Qt::ShortcutContext window = Qt::WindowShortcut;
  const Qt::ShortcutContext withChildren = Qt::WidgetWithChildrenShortcut;
  struct ActionRow
  {
    const char* group;
    const char* name;
    QAction* action;
    const char* title;
    const char* description;
    Qt::ShortcutContext context;
  };
  // In the registry's order: the entity toggles come between the two tables.
  const ActionRow table[] = {
    {"Help", "User Manual", form.actionUserManual, QT_TR_NOOP("User Manual"), QT_TR_NOOP("Open the ORVANE user manual."), window},
    {"Help", "Quick Start", form.actionQuickStart, QT_TR_NOOP("Quick Start"),
      QT_TR_NOOP("Open the ORVANE quick start user manual."), window},
    {"Help", "Web Site", form.actionWebSite, QT_TR_NOOP("Web Site"), QT_TR_NOOP("Open the ORVANE website in a web browser."),
      window},
    {"Help", "Issue Tracker", form.actionHelpDesk, QT_TR_NOOP("Issue Tracker"),
      QT_TR_NOOP("Open the ORVANE help desk web page in a web browser."), window},
    {"Help", "Command Line Options", form.actionCommandLineHelp, QT_TR_NOOP("Command Line Options"),
      QT_TR_NOOP("Open list of all the ORVANE command line options."), window},
    {"Eye", "Center Origin", form.actionCenter_Origin, QT_TR_NOOP("Center Origin"),
      QT_TR_NOOP("Center the view on the scenario reference origin.<p>If no scenario is loaded, the Initial View origin is "
        "used.<p>The Initial View origin can be changed using Advanced options in the Settings dialog."), window},
    {"Data Manager", "Live Data Flush", commands_->liveDataFlush(), nullptr, nullptr, window},
    {"Data Manager", "Confirm Live Data Flush", form.actionFlush, QT_TR_NOOP("Flush"),
      QT_TR_NOOP("Delete all entity data points from memory (live-mode only).<p>Useful when clearing data between events "
        "without having to restart."), window},
    {"Display", "Platform Labels", form.actionToggle_Labels, QT_TR_NOOP("Platform Labels"),
      QT_TR_NOOP("Toggle the display of all platform labels."), withChildren},
    {"Display", "Track Cycle", form.actionCycle_Tracks, QT_TR_NOOP("Cycle Tracks"),
      QT_TR_NOOP("Cycle through all track history draw modes (Off, Point, Line, Ribbon, and Bridge)."), withChildren},
    {"Display", "Toggle Dynamic Scale", form.actionToggle_Dynamic_Scale, QT_TR_NOOP("Dynamic Scale"),
      QT_TR_NOOP("Toggle dynamic scaling for all platforms.<p>Dynamic scaling attempts to maintain a constant size as you "
        "zoom out."), withChildren},
  };
  for (const auto& row : table)
  {
    if (row.title)
      commands_->add(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
    else
      commands_->registry().registerAction(row.group, row.name, row.action);
  }
  for (QAction* action : toggles_->createEntityActions(*this))
    commands_->add("Display", action->text(), action, action->text(), action->text(), withChildren);
  const ActionRow rest[] = {
    {"Display", "Toggle Beams", form.actionToggle_Beams, QT_TR_NOOP("Toggle Beams"),
      QT_TR_NOOP("Toggles visibility of all beam entities in the display."), withChildren},
    {"Display", "Toggle Gates", form.actionToggle_Gates, QT_TR_NOOP("Toggle Gates"),
      QT_TR_NOOP("Toggle visibility of all gate entities in the display."), withChildren},
    {"Eye", "Center Next", form.actionCenter_Next, QT_TR_NOOP("Center Next"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the next entity."), withChildren},
    {"Eye", "Center Previous", form.actionCenter_Previous, QT_TR_NOOP("Center Previous"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the previous entity."), withChildren},
    {"Eye", "Top Down North", form.actionTop_Down_North, QT_TR_NOOP("Top Down North"),
      QT_TR_NOOP("Orient the selected viewport's eye position such that azimuth is 0 degrees and elevation is 90 degrees, "
        "similar to a bird's eye view."), window},
    {"View", "Full Screen", form.actionFullscreen, QT_TR_NOOP("Full Screen"),
      QT_TR_NOOP("Set the ORVANE display to fullscreen."), withChildren},
    {"View", "Toggle All Bars", form.actionShow_All_Bars, QT_TR_NOOP("Toggle All Bars"),
      QT_TR_NOOP("Toggle the visibility of all toolbars, menus, status bars, and the time slider."), Qt::ApplicationShortcut},
  };
  for (const auto& row : rest)
    commands_->add(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
  cloudStateManager_ = std::make_shared<CloudStateManagerImpl>(commands_->registry());
  connect(form.actionCycle_Tracks, &QAction::triggered, this, &kelMainWindow::cycleTracks);
  connect(form.actionFullscreen, &QAction::triggered, this, &kelMainWindow::setFullscreen);
  connect(form.actionTop_Down_North, &QAction::triggered, this, &kelMainWindow::topDownNorth);
  bars_ = std::make_unique<WindowBars>(*this, WindowBars::StandardBars{menuToolBar_, form.toolBar, statusToolBar_},
    *timeSlider_, *form.actionShow_All_Bars, *settings_, commands_->registry());
}

void kelMainWindow::toggleBeams()
{
  toggles_->toggleBeams();
}

void kelMainWindow::cycleTracks()
{
  trackModes_->cycle();
}

void kelMainWindow::flushScenario()
{
  // The store's codes start at 1: the whole scenario's updates, commands, generic and category data.
  if (scenario_->inLiveMode())
    scenario_->dataStore()->flushEntity(0, kelData::DataStore::FLUSH_NONRECURSIVE);
}

void kelMainWindow::confirmFlush()
{
  kelQt::BoundBooleanSetting confirm(nullptr, *settings_, keys::FLUSH_CONFIRMATION, Settings::MetaData::makeBoolean(true,
    tr("Ask for confirmation when flushing scenario data."), Settings::ADVANCED));
  if (confirm.value())
  {
    UTILS::ConfirmDialog dialog(tr("Flushing scenario data will remove all entities and data points. Continue?"),
      tr("Do not ask again"), this);
    dialog.setDefaultButtonToNo();
    dialog.setWindowTitle(tr("Flush Scenario"));
    if (!dialogRunner_->run(dialog))
      return;
    if (dialog.checkbox())
      confirm.setValue(false);
  }
  flushScenario();
}

void kelMainWindow::applyDataMode_(int mode)
{
  const Ui_kelMainWindow& form = *mainForm_;
  form.actionCycle_Tracks->setEnabled(mode != 0);
  toggles_->setEnabled(mode != 0);
  form.actionFlush->setEnabled(mode == 2);
  commands_->liveDataFlush()->setEnabled(mode == 2);
  if (replay_)
    replay_->setEnabled(mode == 2);
  timeSlider_->showReplaying(false);
  for (QAction* action : mru_->actions())
    action->setEnabled(mode != 2);
  if (mode == 0)
    return;
  // A new scenario takes the user's offsets.
  offsets_->writeToScenario();
  updateTitleBar();
}

void kelMainWindow::topDownNorth()
{
  if (!viewerInitialized_)
    return;
  kelVis::FocusManager* focus = viewer_->getMainView()->getFocusManager();
  kelVis::View* view = focus ? focus->getFocusedView() : nullptr;
  if (!view)
    return;
  osgEarth::Viewpoint viewpoint = view->getViewpoint();
  viewpoint.heading() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
  viewpoint.pitch() = osgEarth::Angle(-90.0, osgEarth::Units::DEGREES);
  view->setViewpoint(viewpoint, 0.0);
}

} }
