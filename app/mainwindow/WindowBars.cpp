/*
 * Keeps three tool bars, their stored settings and their menu switches in step. The settings are
 * the hub: a bar's switch is bound to its setting, the group commands write the settings, and the
 * resulting valueChanged shows or hides the bar and works out the two summary checks again. The
 * time slider has no setting here, so its own allow-visible flag serves as its state.
 */
#include "app/mainwindow/WindowBars.h"

#include <QAction>
#include <QToolBar>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/TimeSlider.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// A checkable switch of the window registered in the group "View" under the name.
QAction* newSwitch(QWidget& window, kelQt::ActionRegistry& registry, const char* name, bool checked)
{
  auto* action = new QAction(&window);
  action->setCheckable(true);
  action->setChecked(checked);
  registry.registerAction("View", name, action);
  return action;
}

}

WindowBars::WindowBars(QWidget& window, const StandardBars& bars, TimeSlider& timeSlider, QAction& showAllBars,
  kelQt::SettingsModel& settings, kelQt::ActionRegistry& registry)
  : timeSlider_(timeSlider),
    showAllBars_(showAllBars)
{
  const struct { QToolBar* bar; const QString& key; const char* toolTip; const char* name; } rows[] = {
    {bars.menuBar, keys::SHOW_MENU_BAR, QT_TR_NOOP("Show menu bar"), "Toggle Menu Bar"},
    {bars.toolBar, keys::SHOW_TOOL_BAR, QT_TR_NOOP("Show tool bar"), "Toggle Tool Bar"},
    {bars.statusBar, keys::SHOW_STATUS_BAR, QT_TR_NOOP("Show status bar"), "Toggle Status Bar"},
  };
  for (int i = 0; i < 3; ++i)
  {
    standard_[i].bar = rows[i].bar;
    standard_[i].setting = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, rows[i].key,
      Settings::MetaData::makeBoolean(true, tr(rows[i].toolTip), Settings::ADVANCED));
    standard_[i].action = newSwitch(window, registry, rows[i].name, true);
  }
  showStandardBars_ = newSwitch(window, registry, "Toggle Standard Bars", false);
  // The slots hang on triggered, which setChecked does not emit, so the checks can be corrected
  // from code without running these commands again.
  connect(showStandardBars_, &QAction::triggered, this, &WindowBars::setStandardShown);
  for (const StandardBar& standard : standard_)
  {
    // A bar that floats already is caught here; later, topLevelChanged carries true when the bar
    // starts to float, which is just what setDisabled takes.
    standard.action->setDisabled(standard.bar->isFloating());
    connect(standard.bar, &QToolBar::topLevelChanged, standard.action, &QAction::setDisabled);
  }
  showTimeSlider_ = newSwitch(window, registry, "Toggle Time Slider", true);
  connect(showTimeSlider_, &QAction::triggered, this, &WindowBars::setTimeSliderShown);
  connect(&showAllBars_, &QAction::triggered, this, &WindowBars::setAllShown);

  // This needs a second loop: show runs updateChecks_, which reads the three settings and both
  // group switches, and in the first loop some of these would still be null.
  for (const StandardBar& standard : standard_)
  {
    QToolBar* bar = standard.bar;
    const auto show = [this, bar](bool showIt) {
      bar->setVisible(showIt);
      updateChecks_();
    };
    connect(standard.setting.get(), &kelQt::BoundBooleanSetting::valueChanged, this, show);
    standard.setting->bindTo(standard.action, true);
    // Applies the stored value at once, without relying on a valueChanged during the set-up.
    show(standard.setting->value());
  }
}

WindowBars::~WindowBars() = default;

void WindowBars::setAllShown(bool show)
{
  // The slider changes first, because the settings written by setStandardShown run updateChecks_,
  // which reads the slider's state.
  timeSlider_.setAllowVisible(show);
  showTimeSlider_->setChecked(show);
  setStandardShown(show);
}

void WindowBars::setShown(Bar bar, bool show)
{
  // Writing the setting is enough: its valueChanged shows the bar and updates the group checks.
  standard_[bar].setting->setValue(show);
}

void WindowBars::showAsSettingsSay()
{
  for (const StandardBar& standard : standard_)
    standard.bar->setVisible(standard.setting->value());
}

void WindowBars::setStandardShown(bool show)
{
  // With only the tool bar floating, hiding stores false, true, false, so the setting of the
  // floating bar still agrees with what is on screen.
  for (const StandardBar& standard : standard_)
    standard.setting->setValue(show || standard.bar->isFloating());
  showAllBars_.setChecked(show);
}

void WindowBars::setTimeSliderShown(bool show)
{
  timeSlider_.setAllowVisible(show);
  showTimeSlider_->setChecked(show);
  updateChecks_();
}

void WindowBars::updateChecks_()
{
  bool standard = true;
  for (const StandardBar& bar : standard_)
    standard = standard && bar.setting->value();
  // With three true settings and a slider that is not allowed, "Toggle Standard Bars" is checked
  // and "Show All Bars" is not.
  const bool all = standard && timeSlider_.allowVisible();
  if (showAllBars_.isChecked() != all)
    showAllBars_.setChecked(all);
  if (showStandardBars_->isChecked() != standard)
    showStandardBars_->setChecked(standard);
}

} }
