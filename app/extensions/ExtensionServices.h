/*
 * Joins the extensions to the host through one object. The host builds it around its window and
 * supplies the command line, the plug-in API and the plug-in server through the setters; the
 * extensions reach the rest through the ServiceProvider interface. A getter gives either a raw
 * pointer, which the caller only borrows, or a shared pointer, which keeps the service alive. An
 * install method changes what the matching getter hands out from then on, so code that must follow
 * a replacement, as MediaLoadManager does, calls the getter again for each use instead of keeping
 * the result.
 */
#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileSearch.h"

namespace kelQt { class WeightedMenuManager; }
namespace PIServer { class FileLocatorServiceManager; }

namespace Orvane { namespace Gui {

class ExtensionHostWindow;

/**
 * The host's service provider, one per main window: it hands the window's objects to the
 * extensions, inserts their actions and widgets into the window's menus and bars by weight and
 * holds the replaceable services, each a null default until an extension installs its own.
 * Services pass as shared pointers, so a service a caller copied stays alive after another
 * extension replaced it. GUI thread only.
 */
class ExtensionServices : public Extensions::ServiceProvider
{
public:
  /// With showMenuWeights each new sub-menu's title starts with its weight. The host's signals are
  /// handed out as the extension signals and go with the provider; without them the extensions get
  /// signals that nothing emits.
  ExtensionServices(ExtensionHostWindow* window, bool showMenuWeights,
    std::unique_ptr<Extensions::ExtensionSignals> hostSignals = nullptr);
  // Defined out of line because WeightedMenuManager and FileLocatorServiceManager are only
  // forward-declared here: destroying their unique_ptr fields needs the complete types, which a
  // source file that includes just this header does not have.
  ~ExtensionServices() override;
  // The unique_ptr fields already rule out copying; a second provider would otherwise share the
  // same window and plug-in server pointers.
  ExtensionServices(const ExtensionServices&) = delete;
  ExtensionServices& operator=(const ExtensionServices&) = delete;

  /// Replaces the command line handed out; an empty pointer is stored as it is.
  void setCommandLineArguments(std::shared_ptr<UTILS::CommandLineArguments> arguments);
  /// Replaces the plug-in API handed out; an empty pointer is stored as it is.
  void setPluginApi(std::shared_ptr<PIServer::PluginApi> pluginApi);
  /// Attaches (or, with null, detaches) the plug-in server; an attached server's named services get
  /// the file locator over the current file search.
  void setPluginServer(PluginServer* server);

  const std::string* protobufEmptyString() const override;
  // setPluginApi stores an empty pointer as it is, so the result can be null and callers must
  // check it.
  std::shared_ptr<PIServer::PluginApi> pluginApi() const override;
  PluginServer* pluginServer() const override;
  QMainWindow* mainWindow() const override;
  kelNotify::NotifyContext* notifyContext() const override;
  kelCore::Clock* clock() const override;
  kelData::DataStore* dataStore() const override;
  kelQt::ActionRegistry* actionRegistry() const override;
  kelQt::ConsoleDataModel* consoleDataModel() const override;
  kelQt::Settings* settings() const override;
  kelQt::SettingsModel* settingsModel() const override;
  kelQt::MruList* mruList() const override;
  kelUtil::MouseDispatcher* mouseDispatcher() const override;
  kelUtil::HudPositionEditor* hudPositionEditor() const override;
  UTILS::UnitRegistry* unitRegistry() const override;
  std::shared_ptr<UTILS::DatumConvertInterface> datumConvert() const override;
  // Until the parsed command line is handed over, NullCommandLineArguments reports every flag as
  // unset and every parameter as empty. After an empty pointer was set the result is null, so
  // check it before use.
  std::shared_ptr<UTILS::CommandLineArguments> commandLineArguments() const override;
  std::shared_ptr<kelQt::Toast> toast() const override;
  // The null default answers isEclipsed with -1 for unknown. Test for that before reading the
  // answer as a yes or no, since -1 converts to true.
  std::shared_ptr<PIServer::EphemerisCalculations> ephemerisCalculations() const override;
  // With the null default findFile returns an empty string for every name, and the scenario
  // directory stays empty even after it was set. Host code that wants a file tried by its own name
  // goes through lookupFileSearch instead.
  std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch() const override;
  /// The search that answers file look-ups: the installed file search, or, while only the do-nothing
  /// default is installed, the plain search that finds a file by its own name.
  kelCore::FileSearch* lookupFileSearch();
  PIServer::FileExportDelegateManager* fileExportDelegateManager() const override;
  PIServer::FileExportDelegateManager* fileOpenDelegateManager() const override;
  PIServer::PluginDragAndDrop* dragAndDrop() const override;
  kelVis::View* view() const override;
  int installDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert) override;
  int installEphemerisCalculations(std::shared_ptr<PIServer::EphemerisCalculations> ephemeris) override;
  int installFileSearch(std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch) override;
  int registerStartupLayoutTask(const QString& name, std::shared_ptr<kelQt::StartupLayoutTask> task) override;
  kelQt::Action* registerAction(const QString& group, const QString& description, QAction* action) override;
  QMenu* getOrCreateMenu(QMenu* parent, int weight, const QString& title) override;
  // The two overloads differ only in the pointer type, so a bare nullptr is ambiguous and does not
  // compile; pass a typed pointer.
  void insertToolBarAction(int weight, kelQt::Action* action) override;
  void insertToolBarAction(int weight, QAction* action) override;
  void insertToolBarSeparator(int weight) override;
  void insertMenuAction(QMenu* menu, int weight, kelQt::Action* action) override;
  void insertMenuSeparator(QMenu* menu, int weight) override;
  void insertStatusBarAction(int weight, kelQt::Action* action) override;
  void insertStatusBarWidget(int weight, QWidget* widget) override;
  void addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
    int weight) override;
  void removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener) override;

  std::shared_ptr<kelData::PrefRulesManager> prefRulesManager() const override;
  Extensions::ExtensionSignals* extensionSignals() const override;
  kelVis::SceneManager* sceneManager() const override;
  kelVis::View* mainView() const override;
  kelVis::View* hudView() const override;
  kelVis::Picker* picker() const override;
  kelVis::FocusManager* focusManager() const override;
  std::shared_ptr<kelUtil::GogManager> gogManager() const override;
  std::shared_ptr<kelVis::EyePositionManager> eyePositionManager() const override;
  void extensions(QList<QObject*>& extensions) const override;
  std::shared_ptr<kelRF::RFPropagationManager> rfPropagationManager() const override;
  // The null default fails every load with 1 and gives id 0 for every callsign.
  std::shared_ptr<PIServer::DiscnManager> discnManager() const override;
  // Borrowed from a reference-counted field: a caller that keeps the manager beyond a later
  // install must hold its own osg::ref_ptr to it.
  kelVis::LabelContentManager* labelContentManager() const override;
  // MediaLoadManager tells the default from a real provider by a cast to NullMediaProvider, not by
  // a null pointer. A provider derived from that class would therefore count as not installed.
  std::shared_ptr<Extensions::MediaProvider> mediaProvider() const override;
  std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator() const override;
  std::shared_ptr<Extensions::SstFormatManager> sstFormatManager() const override;
  std::shared_ptr<Extensions::RangeCalculationManager> rangeCalculationManager() const override;
  std::shared_ptr<Extensions::BookmarkTocManager> bookmarkTocManager() const override;
  std::shared_ptr<Extensions::GradientManager> gradientManager() const override;
  std::shared_ptr<Extensions::HookManager> hookManager() const override;
  std::shared_ptr<Extensions::LayerManager> layerManager() const override;
  std::shared_ptr<Extensions::Selection> selection() const override;
  std::shared_ptr<Extensions::PrefsSerialization> prefsSerialization() const override;
  std::shared_ptr<Extensions::MapSerialization> mapSerialization() const override;
  Extensions::CloudStateManager* cloudStateManager() const override;
  Lintra::Extensions::MenuPopupManipulator* menuPopupManipulator() const override;
  int installPrefRulesManager(std::shared_ptr<kelData::PrefRulesManager> manager) override;
  // There is no field for the GOG manager or its observers in this class, unlike the other
  // installable managers. The observers hear of each installation, including the return of the
  // null default, and are never passed a null manager.
  int installGogManager(std::shared_ptr<kelUtil::GogManager> manager) override;
  int installEyePositionManager(std::shared_ptr<kelVis::EyePositionManager> manager) override;
  int installRFPropagationManager(std::shared_ptr<kelRF::RFPropagationManager> manager) override;
  int installDiscnManager(std::shared_ptr<PIServer::DiscnManager> manager) override;
  int installSstFormatManager(std::shared_ptr<Extensions::SstFormatManager> manager) override;
  int installRangeCalculationManager(std::shared_ptr<Extensions::RangeCalculationManager> manager) override;
  int installBookmarkTocManager(std::shared_ptr<Extensions::BookmarkTocManager> manager) override;
  int installGradientManager(std::shared_ptr<Extensions::GradientManager> manager) override;
  int installHookManager(std::shared_ptr<Extensions::HookManager> manager) override;
  // Takes a raw pointer because the count lives in the object itself; the osg::ref_ptr field adds
  // a reference, so the installer must not delete the manager.
  int installLabelContentManager(kelVis::LabelContentManager* manager) override;
  int installLayerManager(std::shared_ptr<Extensions::LayerManager> manager) override;
  int installMediaProvider(std::shared_ptr<Extensions::MediaProvider> provider) override;
  int installSelection(std::shared_ptr<Extensions::Selection> selection) override;
  int installPrefsSerialization(std::shared_ptr<Extensions::PrefsSerialization> serialization) override;
  // The saveMap methods of MapSerialization are not virtual, so a subclass cannot change how a map
  // is written through this service. What an installed object brings is its own scene manager and
  // timed layer manager; without a scene manager, saving the scene's map returns 1.
  int installMapSerialization(std::shared_ptr<Extensions::MapSerialization> serialization) override;
  void addGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer) override;
  void removeGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer) override;

private:
  ExtensionHostWindow* window_;
  std::shared_ptr<kelVis::EyePositionManager> eyePositionManager_;
  std::shared_ptr<kelData::PrefRulesManager> prefRulesManager_;
  std::shared_ptr<PIServer::PluginApi> pluginApi_;
  // Null while no server is attached. A raw pointer does not keep the server alive, so detach it
  // with setPluginServer(nullptr) before the server is destroyed.
  PluginServer* pluginServer_ = nullptr;
  std::shared_ptr<UTILS::DatumConvertInterface> datumConvert_;
  std::shared_ptr<kelRF::RFPropagationManager> rfPropagationManager_;
  std::shared_ptr<UTILS::CommandLineArguments> commandLineArguments_;
  std::unique_ptr<kelQt::WeightedMenuManager> menuManager_;
  std::shared_ptr<PIServer::DiscnManager> discnManager_;
  std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch_;
  // Held by value, so a pointer to it from lookupFileSearch stays valid as long as the provider,
  // whereas one to an installed search lasts only while something holds that search.
  kelCore::NoSearchFileSearch plainFileSearch_;
  osg::ref_ptr<kelVis::LabelContentManager> labelContentManager_;
  std::shared_ptr<Extensions::MediaProvider> mediaProvider_;
  std::shared_ptr<Extensions::SstFormatManager> sstFormatManager_;
  std::shared_ptr<Extensions::RangeCalculationManager> rangeCalculationManager_;
  std::shared_ptr<Extensions::BookmarkTocManager> bookmarkTocManager_;
  std::shared_ptr<PIServer::EphemerisCalculations> ephemerisCalculations_;
  std::shared_ptr<Extensions::GradientManager> gradientManager_;
  std::shared_ptr<Extensions::HookManager> hookManager_;
  std::shared_ptr<Extensions::LayerManager> layerManager_;
  std::unique_ptr<Extensions::ExtensionSignals> extensionSignals_;
  std::shared_ptr<kelQt::Toast> toast_;
  std::shared_ptr<Extensions::Selection> selection_;
  // Declared after both file searches and so destroyed before them. Keep that order, because the
  // file locator given to the plug-in server's services works over the current search.
  std::unique_ptr<PIServer::FileLocatorServiceManager> fileLocatorServiceManager_;
  std::shared_ptr<Extensions::PrefsSerialization> prefsSerialization_;
  std::shared_ptr<Extensions::MapSerialization> mapSerialization_;
};

} }
