#pragma once

#include <vector>
#include "pluginapi/PIDialogBox.h"
#include "qttoolkit/widgets/DockWidget.h"

class PluginClientData;

namespace PIServer
{

/**
 * The dockable window in which a plug-in's dialog lives. It tells the
 * plug-ins' close observers, in the order they were added, when it is closed
 * or stays hidden; an observer's exception is reported against its plug-in
 * and the others are still told. Destroying the window saves its dock state
 * and tells nobody. GUI thread only.
 */
class CloseWidget : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// One observer and the plug-in that added it.
  struct PluginAndCloseObserver
  {
    const PluginClientData* plugin;
    PIGUI::PIDialogBox::CloseObserver* observer;
  };

  /// A window titled title that keeps its state in the settings (may be null) and docks into the main window.
  CloseWidget(const QString& title, kelQt::Settings* settings, QMainWindow* mainWindow);
  ~CloseWidget() override;

  /// Adds the observer at the end; the same observer may be added twice.
  void addObserver(const PluginClientData* plugin, PIGUI::PIDialogBox::CloseObserver* observer);
  /// Removes the first entry of the observer.
  void removeObserver(PIGUI::PIDialogBox::CloseObserver* observer);
  /// The plug-in's proxy of the dialog, passed to the observers.
  void setDialog(PIGUI::PIDialogBox* dialog) { dialog_ = dialog; }
  const std::vector<PluginAndCloseObserver>& observers() const { return observers_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private slots:
  void checkStillHidden_();

private:
  /// Tells every observer of a copy of the list.
  void notifyObservers_();

  std::vector<PluginAndCloseObserver> observers_;
  PIGUI::PIDialogBox* dialog_ = nullptr;
};

}
