/*
 * Keeps the scenario's track mode and a setting in step in both directions. A changed setting goes
 * straight to the scenario, while the commands and the cycle change the scenario first and then
 * store the mode it reports.
 */
#include "app/mainwindow/TrackHistoryModes.h"

#include <QAction>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/scenario/Scenario.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;

TrackHistoryModes::TrackHistoryModes(Orvane::Scenario::Scenario& scenario, kelQt::SettingsModel& settings)
  : scenario_(scenario),
    setting_(std::make_unique<kelQt::BoundIntegerSetting>(nullptr, settings, MainWindowSettings::TRACK_HISTORY_MODE,
      Settings::MetaData::makeEnumeration(0, {{0, "None"}, {1, "Point"}, {2, "Line"}, {3, "Ribbon"}, {4, "Bridge"}},
        tr("Type of track history"), Settings::STANDARD)))
{
  // The stored number is cast straight to the scenario's mode, so the numbers in the enumeration
  // above must stay in line with TrackPrefs_Mode.
  const auto apply = [this](int mode) { scenario_.setTrackMode(kelData::TrackPrefs_Mode(mode)); };
  connect(setting_.get(), &kelQt::BoundIntegerSetting::valueChanged, this, apply);
  apply(setting_->value());
}

TrackHistoryModes::~TrackHistoryModes() = default;

void TrackHistoryModes::registerActions(kelQt::ActionRegistry& registry, QWidget& window)
{
  const struct { const char* name; kelData::TrackPrefs_Mode mode; } modes[] = {
    {"Track None", kelData::TrackPrefs_Mode_OFF},
    {"Track Point", kelData::TrackPrefs_Mode_POINT},
    {"Track Line", kelData::TrackPrefs_Mode_LINE},
    {"Track Ribbon", kelData::TrackPrefs_Mode_RIBBON},
    {"Track Bridge", kelData::TrackPrefs_Mode_BRIDGE},
  };
  for (const auto& mode : modes)
  {
    auto* action = new QAction(&window);
    // The mode is copied into the lambda, since the table ends with this method.
    connect(action, &QAction::triggered, this, [this, mode = mode.mode] { choose(mode); });
    registry.registerAction("Display", mode.name, action);
  }
}

void TrackHistoryModes::cycle()
{
  scenario_.cycleTracks();
  setting_->setValue(scenario_.trackMode());
}

void TrackHistoryModes::choose(int mode)
{
  scenario_.setTrackMode(kelData::TrackPrefs_Mode(mode));
  // If this changes the setting, the handler from the constructor may run, but it only passes on
  // the mode the scenario has just reported.
  setting_->setValue(scenario_.trackMode());
}

} }
