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

  /// What the switches switch, in the order of their commands.
  enum Display
  {
    DYNAMIC_SCALE,
    LABELS,
    PLATFORMS,
    BEAMS,
    GATES,
    LASERS,
    LOBS,
    PROJECTORS,
    CUSTOM_RENDERINGS,
    DISPLAY_COUNT
  };

  /// Makes the commands the form lacks (platforms, lasers, LOBs, projectors, custom renderings), checked
  /// and disabled, as children of the window, and returns them for the registry.
  QList<QAction*> createEntityActions(QWidget& window);
  /// Switches the scenario's display as its command does, and checks the command as the scenario says.
  void toggle(Display display);
  /// Enables or disables every command.
  void setEnabled(bool enabled);

private:
  using Toggle = void (Orvane::Scenario::Scenario::*)();
  using IsOn = bool (Orvane::Scenario::Scenario::*)() const;
  /// A switch: the scenario's toggle and state, and its command once made.
  struct Switch
  {
    Toggle toggle;
    IsOn isOn;
    QAction* action;
  };
  /// Makes the command the display's: its trigger switches the display.
  void bind_(Display display, QAction* action);

  Orvane::Scenario::Scenario& scenario_;
  Switch switches_[DISPLAY_COUNT];
};

} }
