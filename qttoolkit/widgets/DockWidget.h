#pragma once

#include <memory>
#include <QColor>
#include <QDockWidget>
#include <QList>
#include <QRect>
#include <QString>
#include "qttoolkit/settings/Settings.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QTabBar;
class QToolButton;

namespace kelQt {

class BoundBooleanSetting;
class BoundIntegerSetting;
class SearchLineEdit;
class SettingsGroup;

/**
 * The frame of every tool window: a dock widget with a compact title bar of its own (icon, title,
 * optional search field, callers' widgets and small restore, maximise, dock, undock and close
 * buttons, coloured by whether the focus is inside the window), maximise and restore of the
 * floating window to the screen's available area, a per-window "dockable" switch under the
 * system-wide switches that forbid docking and set the floating border, Escape-to-close, and
 * storage of the dockable flag and geometry: in the settings group of its name when built with
 * settings, in the application's QSettings otherwise. Nothing is restored before setWidget and
 * nothing saved unless a subclass calls saveSettings_ (typically in its destructor). The settings
 * must outlive the window. GUI thread only.
 */
class DockWidget : public QDockWidget
{
  Q_OBJECT
  Q_PROPERTY(bool dockable READ isDockable WRITE setDockable)
  Q_PROPERTY(bool searchEnabled READ searchEnabled WRITE setSearchEnabled)
  Q_PROPERTY(bool escapeClosesWidget READ escapeClosesWidget WRITE setEscapeClosesWidget)
  Q_PROPERTY(ExtraFeatures extraFeatures READ extraFeatures WRITE setExtraFeatures)

public:
  /// The extras a window offers on top of a plain dock widget.
  enum ExtraDockFlagHint : int
  {
    DockMaximizeHint = 1,            ///< the maximise button and action
    DockRestoreHint = 2,             ///< the restore button and action
    DockMaximizeAndRestoreHint = 3,
    DockUndockHint = 4,              ///< the undock button and action
    DockRedockHint = 8,              ///< the dock button and action
    DockUndockAndRedockHint = 12,
    DockSearchHint = 16,             ///< the search field in the title bar
    DockNoTitleStylingHint = 32,     ///< an uncoloured title bar that ignores the focus
    DockWidgetCloseOnEscapeKey = 64, ///< a plain Escape closes the window
    DockWidgetIgnoreSettings = 128   ///< nothing saved or loaded, and the main window does not place it
  };
  Q_DECLARE_FLAGS(ExtraFeatures, ExtraDockFlagHint)
  Q_FLAG(ExtraFeatures)

  /// The system-wide switch that forbids docking for every window, and its metadata.
  static inline const QString DISABLE_DOCKING_SETTING = "Windows/Disable All Docking";
  static inline const Settings::MetaData DISABLE_DOCKING_METADATA = Settings::MetaData::makeBoolean(false,
    QObject::tr("Disables docking on all windows. Overrides individual windows' dockable state"), Settings::ADVANCED);

  /// A window without a name or settings; a main window as parent is the docking target.
  explicit DockWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  /// A window whose title and object name are the name; it keeps its state in QSettings.
  explicit DockWidget(const QString& name, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  /// A window of the main window that keeps its state in the settings (null: in QSettings) under its name.
  DockWidget(const QString& name, Settings* settings, QMainWindow* mainWindow, Qt::WindowFlags flags = Qt::WindowFlags());
  /// As above, with the parent as the main window when it is one.
  DockWidget(const QString& name, Settings* settings, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  /// Saves nothing; stops following the focus.
  ~DockWidget() override;

  /// Installs the content widget, applies the stored dockable flag and places the window.
  void setWidget(QWidget* widget);
  /// Shows the window and, with a styled title bar, takes the focus.
  void show();
  /// Shows (and raises) or hides the window.
  void setVisible(bool visible) override;

  /// Whether the window may dock: false while all docking is disabled.
  bool isDockable() const;
  /// Whether the system-wide switch forbids docking.
  bool allDockingDisabled() const;
  /// The "Dockable" toggle, for callers' menus.
  QAction* isDockableAction() const;
  /// Whether the title bar has a search field.
  bool searchEnabled() const;
  /// The search field; null while search is off.
  SearchLineEdit* searchLineEdit() const;
  /// Puts the widget into the title bar at the index among the callers' widgets; 1 without a box layout.
  int insertTitleBarWidget(int index, QWidget* widget);
  /// Puts the widget into the title bar after the callers' other widgets; 1 without a box layout.
  int addTitleBarWidget(QWidget* widget);
  /// The number of layout items callers put into the title bar.
  int titleBarWidgetCount() const;
  /// The extras in effect.
  ExtraFeatures extraFeatures() const;
  /// Whether a plain Escape closes the window.
  bool escapeClosesWidget() const;
  /// The main window to dock into.
  void setMainWindow(QMainWindow* mainWindow);
  /// Makes a docked window float.
  void undock();

public slots:
  /// The window's own wish to be dockable; all docking disabled overrides it.
  void setDockable(bool dockable);
  /// Adds or removes the title bar's search field.
  void setSearchEnabled(bool enable);
  /// Shows the custom title bar or leaves no title area.
  void setTitleBarVisible(bool show);
  /// Whether a plain Escape closes the window.
  void setEscapeClosesWidget(bool escapeCloses);
  /// Replaces the extras.
  void setExtraFeatures(ExtraFeatures features);
  /// Point size of the title (and twice it the icon size).
  void setTitleBarTextSize(int pointSize);
  /// The settings of the two system-wide switches (not owned; may be null).
  void setGlobalSettings(Settings* globalSettings);

signals:
  /// The window was closed.
  void closedGui();
  /// The window's own dockable wish changed.
  bool isDockableChanged(bool isDockable);

protected slots:
  /// Docks a floating dockable window into the main window.
  void dock_();
  /// Fills the screen's available area, floating the window first.
  void maximize_();
  /// Returns to the normal floating geometry, floating the window first.
  void restore_();
  /// Makes a docked window float.
  void undock_();
  /// Shows the window title in the title bar.
  void updateTitleBarText_();
  /// Shows the window icon in the title bar.
  void updateTitleBarIcon_();
  /// Floats a window that was docked while no dock area is allowed.
  void verifyDockState_(bool floating);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  /// Stores the content's layout, the dockable flag and the geometry.
  void saveSettings_();
  /// Restores the content's layout and the geometry, binds the system-wide switches and places the window.
  void loadSettings_();
  /// The place of the window's keys: inside its settings group, or in QSettings.
  QString path_() const;
  /// Places the window: where the main window's saved state has it, else floating at the geometry.
  void restoreFloating_(const QByteArray& geometry);
  /// Whether the window fills its screen's available area.
  bool isMaximized_() const;

  /// Builds the frame; run by every constructor.
  void init_();
  /// Fills the focused and unfocused title-bar style sheets from the palette.
  void createStylesheets_();
  /// Builds the custom title bar.
  QWidget* createTitleBar_();
  /// A small title-bar button for the action.
  QToolButton* newToolButton_(QAction* action) const;
  /// Colours the title bar and its button icons as focused or not.
  void updateTitleBarColors_(bool hasFocus);
  /// The first tab of the bars with the title (and its index), or null.
  QTabBar* findTabWithTitle_(const QList<QTabBar*>& tabBars, const QString& title, int& index) const;
  /// Whether the widget is this window or lies inside it.
  bool isChildWidget_(const QWidget* widget) const;

private slots:
  /// Gives the tabs of tabbed windows their content's icon.
  void fixTabIcon_();
  /// Shows the title-bar items that apply to the window's state.
  void updateTitleBar_();
  /// Closes the window once the current event is done.
  void closeWindow_();
  /// Binds the two system-wide switches of the global settings.
  void applyGlobalSettings_();
  /// Recolours the title bar when the focus enters or leaves the window.
  void changeTitleColorsFromFocusChange_(QWidget* oldFocus, QWidget* newFocus);
  /// Follows the system-wide docking switch.
  void setGlobalNotDockableFlag_(bool disallowDocking);
  /// Follows the system-wide border thickness.
  void setBorderThickness_(int thickness);

private:
  class DoubleClickFrame;
  class DoubleClickIcon;
  class MonochromeIcon;

  /// Whether the blank title bar is installed.
  bool emptyTitleBarInstalled_() const;
  /// The available area of the screen that holds the window.
  QRect availableGeometry_() const;
  /// The application's focus widget is inside the window, recorded and shown.
  void refocusTitleBar_();

  std::shared_ptr<SettingsGroup> settingsGroup_;
  Settings* globalSettings_;
  int titleTextSize_;
  QAction* dockableAction_;
  QAction* restoreAction_;
  QAction* maximizeAction_;
  QAction* dockAction_;
  QAction* undockAction_;
  QAction* closeAction_;
  QMainWindow* mainWindow_;
  QToolButton* restoreButton_;
  QToolButton* maximizeButton_;
  QToolButton* dockButton_;
  QToolButton* undockButton_;
  QToolButton* closeButton_;
  DoubleClickFrame* titleBar_;
  QWidget* emptyTitleBar_;
  DoubleClickIcon* iconLabel_;
  QLabel* titleLabel_;
  QHBoxLayout* titleLayout_;
  SearchLineEdit* searchLineEdit_;
  MonochromeIcon* restoreIcon_;
  MonochromeIcon* maximizeIcon_;
  MonochromeIcon* dockIcon_;
  MonochromeIcon* undockIcon_;
  MonochromeIcon* closeIcon_;
  int titleBarWidgetCount_;
  QRect normalGeometry_;
  ExtraFeatures extraFeatures_;
  QString focusedStyleSheet_;
  QString unfocusedStyleSheet_;
  QColor focusedTextColor_;
  QColor unfocusedTextColor_;
  bool hasFocus_;
  bool dockable_;
  BoundBooleanSetting* disableAllDockingSetting_;
  BoundIntegerSetting* borderThicknessSetting_;
};

}

Q_DECLARE_OPERATORS_FOR_FLAGS(kelQt::DockWidget::ExtraFeatures)
