#pragma once

#include <memory>
#include <string>
#include <QString>

class PluginServer;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;
namespace kelCore { class Clock; }
namespace kelData { class DataStore; }
namespace kelNotify { class NotifyContext; }
namespace kelQt {
class Action;
class ActionRegistry;
class ConsoleDataModel;
class MruList;
class Settings;
class SettingsModel;
class StartupLayoutTask;
class Toast;
}
namespace kelUtil { class HudPositionEditor; class MouseDispatcher; }
namespace kelVis { class View; }
namespace PIServer {
class EphemerisCalculations;
class FileExportDelegateManager;
class PluginApi;
class PluginDragAndDrop;
}
namespace UTILS { class CommandLineArguments; class DatumConvertInterface; class UnitRegistry; }

namespace Lintra { namespace Extensions {

class DefinePopupMenuListener;
class FileSearchManager;

/**
 * What an extension reaches of its host in every program that hosts extensions: the host's
 * objects, the replaceable services shared by all hosts, and the weighted insertion of actions
 * and widgets into the main window's menus, tool bar and status bar. Getters of replaceable
 * services never answer an empty pointer; installing one returns 0 when only the null default
 * was displaced and 1 otherwise, and installing an empty pointer restores the null default.
 */
class BaseProvider
{
public:
  virtual ~BaseProvider() = default;

  /// The protobuf library's own empty string, initialised once, for extensions to adopt.
  virtual const std::string* protobufEmptyString() const = 0;
  /// The plug-in API of the attached plug-in server; may be empty after it is detached.
  virtual std::shared_ptr<PIServer::PluginApi> pluginApi() const = 0;
  /// The plug-in server; null until one is attached.
  virtual PluginServer* pluginServer() const = 0;
  /// The main window.
  virtual QMainWindow* mainWindow() const = 0;
  /// The process's notification context.
  virtual kelNotify::NotifyContext* notifyContext() const = 0;
  /// The scenario clock.
  virtual kelCore::Clock* clock() const = 0;
  /// The scenario's data store.
  virtual kelData::DataStore* dataStore() const = 0;
  /// The registry of the main window's actions.
  virtual kelQt::ActionRegistry* actionRegistry() const = 0;
  /// The console's messages.
  virtual kelQt::ConsoleDataModel* consoleDataModel() const = 0;
  /// The application settings.
  virtual kelQt::Settings* settings() const = 0;
  /// The application settings as their model.
  virtual kelQt::SettingsModel* settingsModel() const = 0;
  /// The recent-file list.
  virtual kelQt::MruList* mruList() const = 0;
  /// The dispatcher of the main view's mouse events.
  virtual kelUtil::MouseDispatcher* mouseDispatcher() const = 0;
  /// The editor that moves HUD items with the mouse.
  virtual kelUtil::HudPositionEditor* hudPositionEditor() const = 0;
  /// The units of display.
  virtual UTILS::UnitRegistry* unitRegistry() const = 0;
  /// The datum converter.
  virtual std::shared_ptr<UTILS::DatumConvertInterface> datumConvert() const = 0;
  /// The parsed command line.
  virtual std::shared_ptr<UTILS::CommandLineArguments> commandLineArguments() const = 0;
  /// The transient message overlay of the main view.
  virtual std::shared_ptr<kelQt::Toast> toast() const = 0;
  /// Sun and earth geometry.
  virtual std::shared_ptr<PIServer::EphemerisCalculations> ephemerisCalculations() const = 0;
  /// The scenario's file search.
  virtual std::shared_ptr<FileSearchManager> fileSearch() const = 0;
  /// The plug-in server's file-export delegates; null without a plug-in server.
  virtual PIServer::FileExportDelegateManager* fileExportDelegateManager() const = 0;
  /// The plug-in server's file-open delegates (a second list of the same kind); null without a plug-in server.
  virtual PIServer::FileExportDelegateManager* fileOpenDelegateManager() const = 0;
  /// The drag-and-drop of files onto the main window.
  virtual PIServer::PluginDragAndDrop* dragAndDrop() const = 0;
  /// The main view.
  virtual kelVis::View* view() const = 0;
  /// Installs a datum converter.
  virtual int installDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert) = 0;
  /// Installs the ephemeris calculations.
  virtual int installEphemerisCalculations(std::shared_ptr<PIServer::EphemerisCalculations> ephemeris) = 0;
  /// Installs the file search.
  virtual int installFileSearch(std::shared_ptr<FileSearchManager> fileSearch) = 0;
  /// Registers a task of the start-up layout: 0 registered, 1 not (no manager, or the name is taken).
  virtual int registerStartupLayoutTask(const QString& name, std::shared_ptr<kelQt::StartupLayoutTask> task) = 0;
  /// Registers an action under the group with its unique description.
  virtual kelQt::Action* registerAction(const QString& group, const QString& description, QAction* action) = 0;
  /// The sub-menu of the parent (null: the menu bar) with the title, created at the weight when missing.
  virtual QMenu* getOrCreateMenu(QMenu* parent, int weight, const QString& title) = 0;
  /// Inserts a registered action into the tool bar by weight.
  virtual void insertToolBarAction(int weight, kelQt::Action* action) = 0;
  /// Inserts an action into the tool bar by weight.
  virtual void insertToolBarAction(int weight, QAction* action) = 0;
  /// Inserts a separator into the tool bar by weight.
  virtual void insertToolBarSeparator(int weight) = 0;
  /// Inserts a registered action into the menu by weight.
  virtual void insertMenuAction(QMenu* menu, int weight, kelQt::Action* action) = 0;
  /// Inserts a separator into the menu by weight.
  virtual void insertMenuSeparator(QMenu* menu, int weight) = 0;
  /// Inserts a registered action into the status bar by weight.
  virtual void insertStatusBarAction(int weight, kelQt::Action* action) = 0;
  /// Inserts a widget into the status bar by weight.
  virtual void insertStatusBarWidget(int weight, QWidget* widget) = 0;
  /// Adds a listener of the view's context menus under the weight.
  virtual void addDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener, int weight) = 0;
  /// Removes a listener of the view's context menus.
  virtual void removeDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener) = 0;
};

} }
