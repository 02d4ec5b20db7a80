#pragma once

#include <memory>
#include <QObject>

class QAction;
class QToolBar;
class QWidget;
namespace kelQt { class ActionRegistry; class BoundBooleanSetting; class SettingsModel; }

namespace Orvane { namespace Gui {

class TimeSlider;

/**
 * The window's bars and their switches. The menu bar, the tool bar and the status bar (each a tool
 * bar the user can move) show as their settings "Main Window/Display/Show Menu Bar", "... Tool
 * Bar" and "... Status Bar" say; the time slider shows while its switch allows it. The switches
 * "Toggle Menu Bar", "Toggle Tool Bar", "Toggle Status Bar", "Toggle Standard Bars" (the three
 * together) and "Toggle Time Slider" of the registry's group "View", with the form's "Show All
 * Bars" (all four), show and hide them alone or together and stay checked as what they switch is
 * shown. A floating bar cannot be hidden from here. The switches are children of the window; the
 * settings are this object's. GUI thread only.
 */
class WindowBars : public QObject
{
  Q_OBJECT

public:
  /// The window's three standard bars, in the order of their switches.
  struct StandardBars
  {
    QToolBar* menuBar;
    QToolBar* toolBar;
    QToolBar* statusBar;
  };

  /// Declares the bars' settings, registers the switches in the registry and shows the bars as the
  /// settings say. The bars, the time slider and "Show All Bars" (none owned) outlive this object.
  WindowBars(QWidget& window, const StandardBars& bars, TimeSlider& timeSlider, QAction& showAllBars,
    kelQt::SettingsModel& settings, kelQt::ActionRegistry& registry);
  ~WindowBars() override;

  /// The standard bars, in the order of their switches.
  enum Bar
  {
    MENU_BAR,
    TOOL_BAR,
    STATUS_BAR
  };

  /// Shows or hides every bar: the standard bars (a floating one stays) and the time slider.
  void setAllShown(bool show);
  /// Shows or hides one standard bar as its switch does, and stores it.
  void setShown(Bar bar, bool show);
  /// Shows or hides the standard bars together as "Toggle Standard Bars" does; a floating bar stays shown.
  void setStandardShown(bool show);
  /// Lets the time slider show, or hides it, as "Toggle Time Slider" does.
  void setTimeSliderShown(bool show);
  /// Shows or hides the standard bars as their settings say, without touching the switches.
  void showAsSettingsSay();

private:
  /// A standard bar with its setting and its switch.
  struct StandardBar
  {
    QToolBar* bar;
    std::unique_ptr<kelQt::BoundBooleanSetting> setting;
    QAction* action;
  };

  /// Checks "Show All Bars" and "Toggle Standard Bars" as what they switch is shown.
  void updateChecks_();

  TimeSlider& timeSlider_;
  QAction& showAllBars_;
  StandardBar standard_[3];
  QAction* showStandardBars_ = nullptr;
  QAction* showTimeSlider_ = nullptr;
};

} }
