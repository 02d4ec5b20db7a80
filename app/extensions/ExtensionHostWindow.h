#pragma once

#include <memory>
#include <QList>

class QMainWindow;
class QObject;
class QWidget;
namespace kelCore { class Clock; }
namespace kelData { class DataStore; }
namespace kelQt { class ActionRegistry; class ConsoleDataModel; class MruList; class SettingsModel; class StartupLayoutManager; }
namespace kelUtil { class HudPositionEditor; class MouseDispatcher; class MousePositionManipulator; }
namespace kelVis { class Picker; class View; class Viewer; }
namespace Lintra { namespace Extensions { class ViewMenuPopupManipulator; } }
namespace Orvane { namespace Extensions { class CloudStateManager; } }
namespace Orvane { namespace Scenario { class Scenario; } }
namespace PIServer { class PluginDragAndDrop; }
namespace UTILS { class UnitRegistry; }

namespace Orvane { namespace Gui {

/**
 * What the extension service provider hands out of the main window. The main window implements
 * it; each accessor answers the object the window holds for its lifetime, or null while the
 * window has none, without side effects.
 */
class ExtensionHostWindow
{
public:
  virtual ~ExtensionHostWindow() = default;

  /// The window itself.
  virtual QMainWindow* mainWindow() = 0;
  /// The scenario clock.
  virtual kelCore::Clock* clock() const { return nullptr; }
  /// The scenario's data store.
  virtual kelData::DataStore* dataStore() const { return nullptr; }
  /// The scenario holder with its GOG manager; null without one.
  virtual Orvane::Scenario::Scenario* scenario() const { return nullptr; }
  /// The viewer of the main view, with its scene manager.
  virtual kelVis::Viewer* viewer() const { return nullptr; }
  /// The HUD view.
  virtual kelVis::View* hudView() const { return nullptr; }
  /// The entity picker.
  virtual kelVis::Picker* picker() const { return nullptr; }
  /// The registry of the window's actions.
  virtual kelQt::ActionRegistry* actionRegistry() const { return nullptr; }
  /// The console's messages.
  virtual kelQt::ConsoleDataModel* consoleDataModel() const { return nullptr; }
  /// The settings model.
  virtual kelQt::SettingsModel* settings() const { return nullptr; }
  /// The recent-file list.
  virtual kelQt::MruList* mru() const { return nullptr; }
  /// The dispatcher of the main view's mouse events.
  virtual kelUtil::MouseDispatcher* mouseDispatcher() const { return nullptr; }
  /// The editor that moves HUD items with the mouse.
  virtual kelUtil::HudPositionEditor* hudPositionEditor() const { return nullptr; }
  /// The mouse position read-out.
  virtual std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator() const { return nullptr; }
  /// The tasks run when the start-up layout is restored.
  virtual kelQt::StartupLayoutManager* startupManager() const { return nullptr; }
  /// The units of display.
  virtual UTILS::UnitRegistry* unitRegistry() const { return nullptr; }
  /// The view's context menus.
  virtual std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator() const { return nullptr; }
  /// The cloud visibility service.
  virtual Extensions::CloudStateManager* cloudStateManager() const { return nullptr; }
  /// The menu bar the service provider's menus go into.
  virtual QWidget* menubar() const { return nullptr; }
  /// The tool bar the service provider's tool buttons go into.
  virtual QWidget* toolbar() const { return nullptr; }
  /// The status-bar area the service provider's buttons and widgets go into.
  virtual QWidget* statusBarButtons() const { return nullptr; }
  /// The drag-and-drop of files onto the window.
  virtual PIServer::PluginDragAndDrop* dragAndDrop() const { return nullptr; }
  /// Fills the list with the loaded extension objects; unchanged without an extension loader.
  virtual void extensionsList(QList<QObject*>&) const {}
};

} }
