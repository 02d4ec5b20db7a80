#pragma once

#include <QObject>
#include <QVariant>

class QRect;
class QString;
class QWidget;
namespace kelQt { class SettingsModel; }

namespace Orvane { namespace Gui {

class kelMainWindow;

/**
 * Saves and restores the arrangement of the main window: its geometry and screen, maximized and
 * full screen, the dock and tool-bar state, which dock widgets exist and which of them float (with
 * their own geometry and screen), and the current tab of every tab bar. All of it lives in a layout
 * store of its own, "ORVANELayout.ini" in the home data, which is written when the window closes
 * and by "Save Layout As...". Owns the four layout commands of the "Display" menu and switches the
 * window to and from full screen. Built once the window's service provider exists. GUI thread only.
 */
class LayoutManager : public QObject
{
  Q_OBJECT

public:
  /// Reads the layout file and adds the layout commands to the "Display" menu.
  explicit LayoutManager(kelMainWindow& mainWindow);
  /// Keeps the layout store from writing itself when it goes with the manager.
  ~LayoutManager() override;

  /// The layout file in the home data: $ORVANE_HOME/ORVANELayout.ini.
  static QString homeLayoutFile();

  /// The start-up restore: with clear the stored layout is forgotten first; a non-empty layout
  /// file is loaded over it. Files loaded into the store later are restored on the next event-loop turn.
  void initializeLayout(bool clear, const QString& layoutFile);
  /// Stores the current layout and writes the layout file; says that the layout was saved once the file is written.
  void save();
  /// Switches the window, or the floating main view, to or from full screen. With screenFromStore
  /// the window enters full screen on the stored screen; otherwise its geometry is stored to return to.
  void setFullscreen(bool fullscreen, bool screenFromStore);

private slots:
  /// Restores the stored layout, then stores the result without a toast.
  void restoreAndSaveLayout_(bool showToast = true);
  /// Applies the stored layout to the window and its dock widgets.
  void restoreLayout_(bool showToast = true);
  /// Makes the tab texts stored at the last restore current in every tab bar that holds one.
  void restoreTabIndices_();
  /// Stores the current layout in the store (in memory only).
  void saveLayout_(bool showToast = true) const;
  /// Tells over the view that the layout was saved.
  void tellSaved_() const;
  /// Restores and stores on the next turn of the event loop.
  void queueRestoreLayout_();
  /// Stores the current layout and writes every value of the store into a file the user picks.
  void saveLayoutFile_();
  /// Loads a file the user picks into the store, which then restores it.
  void loadLayoutFile_();
  /// Loads the layout file; a file it cannot load is told with why on the error stream, and in a box when `inBox`.
  void loadLayout_(const QString& file, bool inBox);

private:
  /// Gives the widget the rectangle on the screen, shrunk to 75 % of a smaller screen and moved
  /// onto it when it lies outside; a screen that does not exist means the widget's own screen.
  void setGeometryInScreen_(QWidget* widget, const QRect& rectangle, int screenNumber) const;
  /// The number of the screen the widget is on.
  static int screenNumber_(const QWidget* widget);

  kelMainWindow& mainWindow_;
  kelQt::SettingsModel* layoutStore_;
  /// The current tabs of the last restore, applied once the event loop has run.
  QVariant tabsToRestore_;
};

} }
