#pragma once

#include <QSize>
#include <QString>
#include "qttoolkit/widgets/DockWidget.h"

class QAction;
class QHBoxLayout;
class QMainWindow;
namespace kelQt { class BoundBooleanSetting; class Settings; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace Gui {

/**
 * The dock widget that carries the main 3-D view. Usually it sits inline in the horizontal layout
 * of the main window's central widget, without title bar or dock features, so that it looks like
 * the central view. With "Main Window/Main View Tabbable" on it is a real dock widget of the main
 * window, so that other dock widgets can be tabbed on top of it (the central widget is hidden then).
 * The "Undock Main View" action floats it as a window of its own, which may also fill its screen.
 * Whether it floats is kept in the application settings across sessions. GUI thread only.
 */
class MainViewDockWidget : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// A dock of the main window titled (and named) title; layout is the central widget's layout.
  /// Neither the layout nor the settings are owned; both must outlive the dock.
  MainViewDockWidget(const QString& title, QHBoxLayout* layout, kelQt::Settings* settings, QMainWindow* mainWindow);
  /// Saves the base's settings and whether the dock floats now.
  ~MainViewDockWidget() override;

  /// Registers "Undock Main View" in the group "View" and puts it into the status bar.
  void manageActions(Orvane::Extensions::ServiceProvider& provider);
  /// Applies the placement of the last session: floating, tabbable or inline.
  void initializeState();
  /// Makes the floating dock fill its screen, or returns it to its normal geometry; nothing while docked.
  void setFullscreen(bool fullscreen);
  /// Whether the floating dock fills its screen.
  bool isMainViewFullscreen() const;
  /// The size the dock floats at: 640 x 480 until it first floats, then its last floating size.
  QSize sizeHint() const override;

public slots:
  /// Floats the dock, or docks it back where it belongs.
  void setFloatingState(bool floating);

private slots:
  /// Keeps the floating size, or puts a re-docked dock back inline unless it is tabbable.
  void configureAfterRedock_();
  /// Moves the docked view between inline and a real dock widget of the main window.
  void setTabbableState_(bool tabbable);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  /// Puts the dock into the main window's dock areas: where the saved state had it, else on the right.
  void restoreIntoMainWindow_();

  bool mainViewFullscreen_ = false;
  QHBoxLayout* layout_;
  QMainWindow* window_;
  QAction* undockMainViewAction_;
  kelQt::BoundBooleanSetting* tabbableSetting_;
  QSize floatingSize_;
  kelQt::Settings* settings_;
};

} }
