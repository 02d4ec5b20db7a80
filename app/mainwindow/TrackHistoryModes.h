#pragma once

#include <memory>
#include <QObject>

class QWidget;
namespace kelQt { class ActionRegistry; class BoundIntegerSetting; class SettingsModel; }
namespace Orvane { namespace Scenario { class Scenario; } }

namespace Orvane { namespace Gui {

/**
 * How the scenario draws track histories: none, points, a line, a ribbon or a bridge (0 to 4), kept
 * in the setting "Main Window/Track History Mode". The setting sets the scenario's mode as it
 * changes; the commands "Track None" to "Track Bridge" of the registry's group "Display" and the
 * cycle through the modes set it and store what the scenario took. GUI thread only.
 */
class TrackHistoryModes : public QObject
{
  Q_OBJECT

public:
  /// Declares the setting and gives the scenario (not owned, outlives this object) its mode.
  TrackHistoryModes(Orvane::Scenario::Scenario& scenario, kelQt::SettingsModel& settings);
  ~TrackHistoryModes() override;

  /// Registers the five mode commands in the registry; they are children of the window, as the
  /// registry's other commands are, so that they outlive the registry.
  void registerActions(kelQt::ActionRegistry& registry, QWidget& window);
  /// Moves the scenario on to its next mode and stores it.
  void cycle();
  /// Sets the scenario's mode (a kelData::TrackPrefs_Mode) and stores the one it took.
  void choose(int mode);

private:

  Orvane::Scenario::Scenario& scenario_;
  std::unique_ptr<kelQt::BoundIntegerSetting> setting_;
};

} }
