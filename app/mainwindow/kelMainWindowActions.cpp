// The main window's commands: the display toggles, the track-history modes, flush, the top-down view,
// and what a change of the scenario's data mode enables.

#include "app/mainwindow/kelMainWindow.h"

#include <QAction>
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/DisplayToggles.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/ReplayCommand.h"
#include "app/mainwindow/ScenarioOffsets.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/TrackHistoryModes.h"
#include "app/mainwindow/WindowCommands.h"
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"
#include "kelData/DataStore.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/MruList.h"
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/DialogRunnerImpl.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

// Passes the window's commands on to the objects that hold the state behind them: the display
// toggles, the track modes, the offsets and the scenario. Flushing has two ways in: confirmFlush
// asks first, unless the user has switched the question off, and then calls flushScenario, which
// acts on a live scenario alone. applyDataMode_ ties the commands to the scenario's data mode and,
// for a mode other than 0, also writes the offsets and refreshes the title. Replay, the geo
// filters and the top-down view test for the object they need and do nothing without it.
void kelMainWindow::dynamicScale() { toggles_->toggle(DisplayToggles::DYNAMIC_SCALE); }
void kelMainWindow::toggleLabels() { toggles_->toggle(DisplayToggles::LABELS); }
void kelMainWindow::togglePlatforms() { toggles_->toggle(DisplayToggles::PLATFORMS); }
void kelMainWindow::toggleBeams() { toggles_->toggle(DisplayToggles::BEAMS); }
void kelMainWindow::toggleGates() { toggles_->toggle(DisplayToggles::GATES); }
void kelMainWindow::toggleLasers() { toggles_->toggle(DisplayToggles::LASERS); }
void kelMainWindow::toggleLobs() { toggles_->toggle(DisplayToggles::LOBS); }
void kelMainWindow::toggleProjectors() { toggles_->toggle(DisplayToggles::PROJECTORS); }
void kelMainWindow::toggleCustomRenderings() { toggles_->toggle(DisplayToggles::CUSTOM_RENDERINGS); }

void kelMainWindow::cycleTracks()
{
  trackModes_->cycle();
}

// The five mode handlers differ just in the constant they pass; setTrackMode_ is the one place
// where the choice reaches trackModes_.
void kelMainWindow::setTrackModeOff_() { setTrackMode_(kelData::TrackPrefs_Mode_OFF); }
void kelMainWindow::setTrackModePoint_() { setTrackMode_(kelData::TrackPrefs_Mode_POINT); }
void kelMainWindow::setTrackModeLine_() { setTrackMode_(kelData::TrackPrefs_Mode_LINE); }
void kelMainWindow::setTrackModeRibbon_() { setTrackMode_(kelData::TrackPrefs_Mode_RIBBON); }
void kelMainWindow::setTrackModeBridge_() { setTrackMode_(kelData::TrackPrefs_Mode_BRIDGE); }

void kelMainWindow::setTrackMode_(int value)
{
  trackModes_->choose(value);
}

// These three go through offsets_, the object that applyDataMode_ later has write its values to a
// new scenario.
void kelMainWindow::setScenarioMagValue_(double magUserValue) { offsets_->writeMagneticVariance(magUserValue); }
void kelMainWindow::setScenarioVdValue_(double verticalDatumValue) { offsets_->writeVerticalDatum(verticalDatumValue); }
void kelMainWindow::setScenarioMaxElevPrec_(bool useMaxPrec) { offsets_->applyElevationPrecision(useMaxPrec); }

void kelMainWindow::scaleAllPlatformsUp_()
{
  scenario_->scalePlatformsUp();
}

void kelMainWindow::scaleAllPlatformsDown_()
{
  scenario_->scalePlatformsDown();
}

void kelMainWindow::replay_()
{
  // The replay command may be absent, so it is tested here and again in applyDataMode_.
  if (replayCommand_)
    replayCommand_->trigger();
}

void kelMainWindow::toggleGeoFilters_()
{
  if (AttachedPluginServerApi* server = pluginServer())
    server->server()->toggleGeoFilters();
}

// Flushes without a question; a command that should ask first goes through confirmFlush. Outside
// live mode the call changes nothing.
void kelMainWindow::flushScenario()
{
  // The store's codes start at 1: the whole scenario's updates, commands, generic and category data.
  if (scenario_->inLiveMode())
    scenario_->dataStore()->flushEntity(0, kelData::DataStore::FLUSH_NONRECURSIVE);
}

void kelMainWindow::confirmFlush()
{
  // The setting defaults to true, so the question is asked until the user turns it off.
  kelQt::BoundBooleanSetting confirm(nullptr, *settings_, keys::FLUSH_CONFIRMATION, Settings::MetaData::makeBoolean(true,
    tr("Ask for confirmation when flushing scenario data."), Settings::ADVANCED));
  if (confirm.value())
  {
    UTILS::ConfirmDialog dialog(tr("Flushing scenario data will remove all entities and data points. Continue?"),
      tr("Do not ask again"), this);
    // With No as the default button, a stray Enter keeps the data.
    dialog.setDefaultButtonToNo();
    dialog.setWindowTitle(tr("Flush Scenario"));
    if (!dialogRunner_->run(dialog))
      return;
    // Read after the dialog was accepted: ticking the box and then answering No neither flushes
    // nor switches the question off.
    if (dialog.checkbox())
      confirm.setValue(false);
  }
  flushScenario();
}

// Mode 0 disables the data commands and leaves the recent files open to choice. Mode 1 enables
// track cycling and the display toggles, but not flush or replay. Mode 2 enables all of these and
// disables the recent files instead.
void kelMainWindow::applyDataMode_(int mode)
{
  const Ui_kelMainWindow& form = *mainForm_;
  form.actionCycle_Tracks->setEnabled(mode != 0);
  toggles_->setEnabled(mode != 0);
  form.actionFlush->setEnabled(mode == 2);
  commands_->liveDataFlush()->setEnabled(mode == 2);
  if (replayCommand_)
    replayCommand_->setEnabled(mode == 2);
  timeSlider_->showReplaying(false);
  // Choosing a recent file would replace the live scenario without the question Quit asks.
  mru_->setEntriesEnabled(mode != 2);
  // Without a data mode there is no new scenario to receive the offsets, and the title is left as
  // it was.
  if (mode == 0)
    return;
  // A new scenario takes the user's offsets.
  offsets_->writeToScenario();
  // The title takes its mode from the scenario and not from the argument, so the scenario must
  // already be in the new mode when this runs.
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
  // The viewpoint is a copy of the current one, and just its heading and pitch change, so the view
  // stays over the same place at the same range. Heading 0 puts north at the top, and pitch -90
  // looks straight down.
  viewpoint.heading() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
  viewpoint.pitch() = osgEarth::Angle(-90.0, osgEarth::Units::DEGREES);
  // A duration of 0 makes the view jump at once instead of flying there.
  view->setViewpoint(viewpoint, 0.0);
}

} }
