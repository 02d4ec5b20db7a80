#pragma once

#include <memory>
#include <QObject>

class QAction;
class QWidget;
namespace Orvane { namespace Scenario { class Scenario; } }

namespace Orvane { namespace Gui {

class ExtensionServices;
class MessageBoxApi;
class TimeSlider;
class kelMainWindow;

/**
 * The command "Replay" of the registry's group "Display" (Ctrl+Shift+R), at the Display menu's
 * position 505 after a separator: in live mode it stops or starts following live data, so that the
 * user looks at the recent past, and the time slider shows it. When a plug-in disabled replay the
 * user is told who did instead. Enabled in live mode only. The action is a child of the window.
 * GUI thread only.
 */
class ReplayCommand : public QObject
{
  Q_OBJECT

public:
  /// Registers the command through the services and puts it in the Display menu. The window, its
  /// scenario, its time slider and its message boxes, which the window may replace, outlive this object.
  ReplayCommand(kelMainWindow& window, Orvane::Scenario::Scenario& scenario, TimeSlider& timeSlider,
    const std::shared_ptr<MessageBoxApi>& messageBoxes, ExtensionServices& services);
  ~ReplayCommand() override;

  /// Enables the command (in live mode) or disables it.
  void setEnabled(bool enabled);
  /// Switches between following live data and replaying, unless a plug-in disabled replay.
  void trigger();

private:

  kelMainWindow& window_;
  Orvane::Scenario::Scenario& scenario_;
  TimeSlider& timeSlider_;
  const std::shared_ptr<MessageBoxApi>& messageBoxes_;
  QAction* action_;
};

} }
