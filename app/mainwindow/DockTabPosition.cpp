/*
 * Declares the advanced setting and keeps the main window's dock tabs in step with it. The
 * constructor applies the stored value once, and later changes reach the same place method through
 * valueChanged.
 */
#include "app/mainwindow/DockTabPosition.h"

#include <QMainWindow>
#include "app/mainwindow/MainWindowSettings.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;

DockTabPosition::DockTabPosition(QMainWindow& window, kelQt::SettingsModel& settings)
  : window_(window),
    setting_(std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, MainWindowSettings::DOCK_TOP_TABS,
      Settings::MetaData::makeBoolean(false, tr("Control whether the tabs for dock widgets are along the top (or bottom)"),
        Settings::ADVANCED)))
{
  connect(setting_.get(), &kelQt::BoundBooleanSetting::valueChanged, this, &DockTabPosition::place);
  // valueChanged reports later changes, so the value already held has to be applied here.
  place(setting_->value());
}

DockTabPosition::~DockTabPosition() = default;

void DockTabPosition::place(bool top)
{
  window_.setTabPosition(Qt::AllDockWidgetAreas, top ? QTabWidget::North : QTabWidget::South);
}

} }
