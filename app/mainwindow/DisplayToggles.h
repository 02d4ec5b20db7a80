#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;
class Ui_kelMainWindow;
namespace Orvane { namespace Scenario { class Scenario; } }

namespace Orvane { namespace Gui {

/**
 * The scenario's display switches: dynamic scaling, the platform labels and the display of platforms,
 * beams, gates, lasers, LOBs, projectors and custom renderings. Each command switches the scenario and
 * is then checked as the scenario says; the commands are enabled while there is a scenario. GUI thread
 * only.
 */
class DisplayToggles : public QObject
{
  Q_OBJECT

public:
  /// Switches the scenario (not owned, outlives this object) by the form's commands of dynamic
  /// scaling, labels, beams and gates.
  DisplayToggles(Orvane::Scenario::Scenario& scenario, const Ui_kelMainWindow& form);
  ~DisplayToggles() override;

  /// Makes the commands the form lacks (platforms, lasers, LOBs, projectors, custom renderings), checked
  /// and disabled, as children of the window, and returns them for the registry.
  QList<QAction*> createEntityActions(QWidget& window);
  void toggleDynamicScale();
  void toggleBeams();
  /// Enables or disables every command.
  void setEnabled(bool enabled);

private:
  using Toggle = void (Orvane::Scenario::Scenario::*)();
  using IsOn = bool (Orvane::Scenario::Scenario::*)() const;
  /// Connects the command to the scenario's toggle.
  void bind_(QAction* action, Toggle toggle, IsOn isOn);
  /// Applies the scenario's toggle, then checks the command as the scenario's state says.
  void apply_(Toggle toggle, IsOn isOn, QAction* action);

  Orvane::Scenario::Scenario& scenario_;
  const Ui_kelMainWindow& form_;
  QList<QAction*> actions_;
};

} }
