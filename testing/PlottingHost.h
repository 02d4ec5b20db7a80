/*
 * Passes a plotting extension's service calls on to an existing host, so that the extension can
 * run where only that host is at hand. Each getter, installation, registration and menu or tool
 * bar call goes straight to the wrapped host, and its result comes back unchanged. The one thing
 * held here is the signals object, which reaches the extension as a plain QObject and the test
 * under its full type. An extension has to connect to it before the test emits, as a Qt signal
 * reaches just the connections that exist at that moment.
 */
#pragma once

#include <memory>
#include <QObject>
#include "pluginapi/BaseProvider.h"
#include "pluginapi/ExtensionSignals.h"
#include "extensions/LintraExtension.h"

namespace kelTest {

/**
 * A stand-in for the plotting program's service provider: every shared service is the given
 * host's, and the plotting host's broadcasts come from a signals object of its own, on which
 * tests emit scenarioFilenameChanged(QString), scenarioCreated(), deletedScenario() and
 * mainWindowClosing().
 */
class PlottingHost : public Lintra::Extensions::LintraServiceProvider
{
public:
  // Keeps a reference without owning it, so the host must outlive this object and whatever still
  // calls through it.
  explicit PlottingHost(Lintra::Extensions::BaseProvider& host) : host_(host) {}

  // The same object that hostSignals() returns, so what a test emits there arrives at slots
  // connected here. Broadcasts of the wrapped host are not relayed.
  QObject* lintraSignals() const override { return &signals_; }
  /// The broadcasts, for tests to emit.
  Orvane::Extensions::ExtensionSignals& hostSignals() const { return signals_; }

  const std::string* protobufEmptyString() const override { return host_.protobufEmptyString(); }
  // Asks the host anew at each call, as the other getters do. Nothing is cached, so a service the
  // host gains or replaces later is seen here too.
  std::shared_ptr<PIServer::PluginApi> pluginApi() const override { return host_.pluginApi(); }
  PluginServer* pluginServer() const override { return host_.pluginServer(); }
  QMainWindow* mainWindow() const override { return host_.mainWindow(); }
  kelNotify::NotifyContext* notifyContext() const override { return host_.notifyContext(); }
  kelCore::Clock* clock() const override { return host_.clock(); }
  kelData::DataStore* dataStore() const override { return host_.dataStore(); }
  kelQt::ActionRegistry* actionRegistry() const override { return host_.actionRegistry(); }
  kelQt::ConsoleDataModel* consoleDataModel() const override { return host_.consoleDataModel(); }
  kelQt::Settings* settings() const override { return host_.settings(); }
  kelQt::SettingsModel* settingsModel() const override { return host_.settingsModel(); }
  kelQt::MruList* mruList() const override { return host_.mruList(); }
  kelUtil::MouseDispatcher* mouseDispatcher() const override { return host_.mouseDispatcher(); }
  kelUtil::HudPositionEditor* hudPositionEditor() const override { return host_.hudPositionEditor(); }
  UTILS::UnitRegistry* unitRegistry() const override { return host_.unitRegistry(); }
  std::shared_ptr<UTILS::DatumConvertInterface> datumConvert() const override { return host_.datumConvert(); }
  std::shared_ptr<UTILS::CommandLineArguments> commandLineArguments() const override
  {
    return host_.commandLineArguments();
  }
  std::shared_ptr<kelQt::Toast> toast() const override { return host_.toast(); }
  std::shared_ptr<PIServer::EphemerisCalculations> ephemerisCalculations() const override
  {
    return host_.ephemerisCalculations();
  }
  std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch() const override { return host_.fileSearch(); }
  // The export and open managers have the same type, so forwarding one to the other's getter would
  // still compile.
  PIServer::FileExportDelegateManager* fileExportDelegateManager() const override
  {
    return host_.fileExportDelegateManager();
  }
  PIServer::FileExportDelegateManager* fileOpenDelegateManager() const override
  {
    return host_.fileOpenDelegateManager();
  }
  PIServer::PluginDragAndDrop* dragAndDrop() const override { return host_.dragAndDrop(); }
  kelVis::View* view() const override { return host_.view(); }
  // Installs into the wrapped host, not into this object. Destroying this object undoes no
  // installation or registration made through it.
  int installDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert) override
  {
    return host_.installDatumConvert(std::move(datumConvert));
  }
  int installEphemerisCalculations(std::shared_ptr<PIServer::EphemerisCalculations> ephemeris) override
  {
    return host_.installEphemerisCalculations(std::move(ephemeris));
  }
  int installFileSearch(std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch) override
  {
    return host_.installFileSearch(std::move(fileSearch));
  }
  int registerStartupLayoutTask(const QString& name, std::shared_ptr<kelQt::StartupLayoutTask> task) override
  {
    return host_.registerStartupLayoutTask(name, std::move(task));
  }
  // Returns the host's own action object, the type that the menu and status bar insertions take.
  kelQt::Action* registerAction(const QString& group, const QString& description, QAction* action) override
  {
    return host_.registerAction(group, description, action);
  }
  QMenu* getOrCreateMenu(QMenu* parent, int weight, const QString& title) override
  {
    return host_.getOrCreateMenu(parent, weight, title);
  }
  // Both overloads are forwarded, since the two action types are separate parameters of the
  // interface.
  void insertToolBarAction(int weight, kelQt::Action* action) override { host_.insertToolBarAction(weight, action); }
  void insertToolBarAction(int weight, QAction* action) override { host_.insertToolBarAction(weight, action); }
  void insertToolBarSeparator(int weight) override { host_.insertToolBarSeparator(weight); }
  void insertMenuAction(QMenu* menu, int weight, kelQt::Action* action) override
  {
    host_.insertMenuAction(menu, weight, action);
  }
  void insertMenuSeparator(QMenu* menu, int weight) override { host_.insertMenuSeparator(menu, weight); }
  void insertStatusBarAction(int weight, kelQt::Action* action) override
  {
    host_.insertStatusBarAction(weight, action);
  }
  void insertStatusBarWidget(int weight, QWidget* widget) override { host_.insertStatusBarWidget(weight, widget); }
  // The weight comes after the listener here, unlike in the insertion calls, where it precedes the
  // item.
  void addDefinePopupListener(
    std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener, int weight) override
  {
    host_.addDefinePopupListener(std::move(listener), weight);
  }
  // The listener goes on unwrapped in both adding and removing, so the host gets the same pointer
  // each time.
  void removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener) override
  {
    host_.removeDefinePopupListener(std::move(listener));
  }

private:
  Lintra::Extensions::BaseProvider& host_;
  // Mutable because const getters hand it out as a non-const object, which connecting and emitting
  // need. It ends with this object, and Qt then drops the connections made to it.
  mutable Orvane::Extensions::ExtensionSignals signals_;
};

}
