#pragma once

#include <memory>
#include <QObject>

class QMainWindow;
namespace kelQt { class BoundBooleanSetting; class SettingsModel; }

namespace Orvane { namespace Gui {

/**
 * Where the tabs of tabbed dock widgets sit in every dock area of the window: at the top while the
 * advanced setting "Main Window/Docks Widgets Use Top Tabs" is on, at the bottom (the default)
 * while it is off, following each change of the setting. GUI thread only.
 */
class DockTabPosition : public QObject
{
  Q_OBJECT

public:
  /// Declares the setting in the model and places the window's (not owned, outlives this object) tabs as it says.
  DockTabPosition(QMainWindow& window, kelQt::SettingsModel& settings);
  ~DockTabPosition() override;

  /// Puts the tabs of the window's tabbed dock widgets at their top, or at their foot.
  void place(bool top);

private:

  QMainWindow& window_;
  std::unique_ptr<kelQt::BoundBooleanSetting> setting_;
};

} }
