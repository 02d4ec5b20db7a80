#pragma once

#include <memory>
#include <QCoreApplication>
#include <QString>

class QAction;
class QWidget;
class Ui_kelMainWindow;
namespace kelQt { class ActionRegistry; }

namespace Orvane { namespace Gui {

class DisplayToggles;
class kelMainWindow;

/**
 * The registry of the window's commands with the user's hot keys, and the commands the form lacks:
 * "Live Data Flush" (Ctrl+Shift+F, flushing without asking), "Toggle Geo-Filters" and the platform
 * scaling commands "Scale All Up" (*) and "Scale All Down" (/). The hot keys are read from the
 * hot-key file of the home data, or from the older file when it is missing, before any command is
 * registered, since the registry keeps the bindings of names registered later; a file that is no settings
 * file or cannot be read is left unread, with an error that names it. The commands are
 * children of the window; the registry adds them to the main view frame, so that the view's keys (those
 * with the widget-with-children context) act only while the focus is in the 3-D view or its time slider.
 * GUI thread only.
 */
class WindowCommands
{
  Q_DECLARE_TR_FUNCTIONS(Orvane::Gui::WindowCommands)

public:
  /// Makes the registry over the window's main view frame (neither owned, both outlive this object)
  /// with the hot keys of the home data, forgetting the bindings of retired commands, and makes Live
  /// Data Flush, disabled until there is live data.
  WindowCommands(kelMainWindow& window, QWidget& mainViewFrame);
  ~WindowCommands();

  /// The hot-key file in the home data, which saveHotKeys writes: $ORVANE_HOME/orvane10.qhotkey.
  static QString homeHotKeyFile();
  /// The older hot-key file in the home data, read when the other one is missing: $ORVANE_HOME/orvane10.hotKey.ini.
  static QString olderHomeHotKeyFile();

  kelQt::ActionRegistry& registry() const;
  /// Registers the form's commands with their tool tips and shortcut contexts, and the entity toggles
  /// that the display toggles make among them; Quit closes the window once its event returns.
  void addFormCommands(const Ui_kelMainWindow& form, DisplayToggles& toggles);
  /// The command that flushes the scenario's data without asking; the window registers and connects it.
  QAction* liveDataFlush() const;
  /// The commands that scale all of the scenario's platforms up and down.
  struct ScaleCommands
  {
    QAction* up;
    QAction* down;
  };

  /// Registers Toggle Geo-Filters and returns it; the window connects it to the switch of its plug-in server's.
  QAction* addGeoFilterToggle();
  /// Registers the commands that scale all of the scenario's platforms and returns them; the window connects them.
  ScaleCommands addScaleCommands();
  /// Writes the hot keys into the hot-key file of the home data; a failure is a warning.
  void saveHotKeys() const;

private:
  /// Registers the command in the group under the name, with the tool tip made of title and description.
  void add_(const QString& group, const QString& name, QAction* action, const QString& title,
    const QString& description, Qt::ShortcutContext context);

  kelMainWindow& window_;
  std::unique_ptr<kelQt::ActionRegistry> registry_;
  QAction* liveDataFlush_ = nullptr;
};

} }
