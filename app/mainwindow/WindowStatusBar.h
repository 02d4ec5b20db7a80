#pragma once

#include <memory>
#include <QCoreApplication>
#include <QTimer>

class QMainWindow;
class QStatusBar;
class QToolBar;
class Ui_StatusBarWidget;

namespace Orvane { namespace Gui {

/**
 * The window's status bar, in a tool bar of its own at the bottom that the user can move, with the
 * status-bar form beside the messages: the host computer's name, the build number, the frame of the
 * mouse-mode buttons and the host's UTC time of day, brought up to date every second. The tool bar
 * and the form's widgets are the window's children. GUI thread only.
 */
class WindowStatusBar
{
  Q_DECLARE_TR_FUNCTIONS(Orvane::Gui::WindowStatusBar)

public:
  /// Puts the window's (not owned, outlives this object) status bar into its tool bar and starts the clock.
  explicit WindowStatusBar(QMainWindow& window);
  ~WindowStatusBar();

  /// The tool bar that holds the status bar.
  QToolBar* toolBar() const;
  /// The status bar in its tool bar. The window's own statusBar() would make a new, empty bar at its
  /// foot once this one has moved into the tool bar, so messages go to this one.
  QStatusBar* statusBar() const;
  /// The status-bar form: the frame of the mouse-mode buttons, the hover-text button and the labels.
  Ui_StatusBarWidget& form() const;
  /// Stops bringing the clock up to date.
  void stopClock();
  /// Shows the host's UTC time of day; the label hides when the time cannot be printed.
  void updateClock();

private:

  std::unique_ptr<Ui_StatusBarWidget> form_;
  QStatusBar* statusBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QTimer clockTimer_;
};

} }
