/*
 * Gives extensions access to the host's objects and lets them replace a set of services. Getters
 * either ask window_ on each call or answer a slot held here. The constructor fills slots with
 * null defaults, and the install methods swap a slot's content through installService(), which
 * answers whether something other than the default was displaced. Some installs also pass the new
 * service on to the plug-in API's data calls, the file locator or the kelVis registry, which keep
 * their own reference to it. GOG managers and their observers go to the scenario instead.
 */
#include "app/extensions/ExtensionServices.h"

#include <functional>
#include <typeinfo>
#include <QGLWidget>
#include <QMainWindow>
#include <google/protobuf/generated_message_util.h>
#include "app/extensions/ExtensionHostWindow.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/MapSerialization.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/extensions/NullBookmarkTocManager.h"
#include "app/extensions/NullCommandLineArguments.h"
#include "app/extensions/NullDiscnManager.h"
#include "app/extensions/NullEphemerisCalculations.h"
#include "app/extensions/NullFileSearchManager.h"
#include "app/extensions/NullGradientManager.h"
#include "app/extensions/NullHookManager.h"
#include "app/extensions/NullMediaBookmarkProvider.h"
#include "app/extensions/NullMediaProvider.h"
#include "app/extensions/NullPrefsSerialization.h"
#include "app/extensions/NullRangeCalculationManager.h"
#include "app/extensions/NullSelection.h"
#include "app/extensions/NullSstFormatManager.h"
#include "app/scenario/Scenario.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelNotify/NotifyContext.h"
#include "kelRF/NullRFPropagationManager.h"
#include "kelVis/NullEyePositionManager.h"
#include "kelVis/NullLabelContentManager.h"
#include "kelVis/Registry.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/FileLocatorServiceManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/widgets/ToastOnWidget.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/qt/NullDatumConvert.h"

namespace Orvane { namespace Gui {

namespace {

/**
 * Puts the service into the slot, or a new null default when it is empty. Answers 0 when the
 * slot held only its null default and 1 when it held another implementation or nothing.
 */
template <class Null, class Interface>
int installService(std::shared_ptr<Interface>& slot, std::shared_ptr<Interface> service,
  const std::function<std::shared_ptr<Interface>()>& makeNull = [] { return std::make_shared<Null>(); })
{
  // Has to be read before the slot is overwritten. The cast also matches classes derived from
  // Null, so these count as the default. On a slot with its null default, a first install answers
  // 0 and a second one 1; installing null then answers 1 and brings the default back, so that the
  // next install answers 0 again.
  const int result = (slot && dynamic_cast<Null*>(slot.get())) ? 0 : 1;
  // A null service means uninstall: the slot gets a fresh default, so a caller of the getter still
  // finds an object. makeNull runs only in that case.
  slot = service ? std::move(service) : makeNull();
  return result;
}

// This default needs a bookmark provider of its own, so installService() cannot build it with a
// plain make_shared. The constructor and installMediaProvider() share this function and therefore
// fall back to the same kind of object.
std::shared_ptr<Extensions::MediaProvider> makeNullMediaProvider()
{
  return std::make_shared<Extensions::NullMediaProvider>(
    std::make_shared<Ternelo2::BookmarkEvents::NullMediaBookmarkProvider>());
}

/// The Qt face of the plug-in server, which holds the file delegates; null without a server.
const PIServer::PluginServerQt* qtServer(const PluginServer* server)
{
  // A dynamic_cast of a null pointer is null, so a detached server and a server of another class
  // give the same answer without a separate check.
  return dynamic_cast<const PIServer::PluginServerQt*>(server);
}

/// The data calls of the plug-in API when they work on a scenario; null for the default API's.
PIServer::DoVeriImpl* dataCalls(const std::shared_ptr<PIServer::PluginApi>& pluginApi)
{
  // Each cast may fail: the API can be null or of another class, and its data calls can be missing
  // or of another kind. The install methods treat all these cases alike and skip the forwarding.
  const auto* context = dynamic_cast<const PIServer::PluginApiContext*>(pluginApi.get());
  return context ? dynamic_cast<PIServer::DoVeriImpl*>(context->doVeri()) : nullptr;
}

}

// The window must not be null, as the body uses it at once, and it has to outlive this object
// because the getters keep asking it. The host may bring its own signals object, whose ownership
// passes to this class; with null a plain one is created.
ExtensionServices::ExtensionServices(ExtensionHostWindow* window, bool showMenuWeights,
  std::unique_ptr<Extensions::ExtensionSignals> hostSignals)
  : window_(window),
    eyePositionManager_(std::make_shared<kelVis::NullEyePositionManager>()),
    prefRulesManager_(std::make_shared<kelData::NullPrefRulesManager>()),
    pluginApi_(std::make_shared<PIServer::PluginApiContext>(nullptr)),
    datumConvert_(std::make_shared<UTILS::NullDatumConvert>()),
    rfPropagationManager_(std::make_shared<kelRF::NullRFPropagationManager>()),
    commandLineArguments_(std::make_shared<UTILS::NullCommandLineArguments>()),
    menuManager_(std::make_unique<kelQt::WeightedMenuManager>(showMenuWeights)),
    discnManager_(std::make_shared<PIServer::NullDiscnManager>()),
    fileSearch_(std::make_shared<Lintra::Extensions::NullFileSearchManager>()),
    labelContentManager_(new kelVis::NullLabelContentManager),
    mediaProvider_(makeNullMediaProvider()),
    sstFormatManager_(std::make_shared<Extensions::NullSstFormatManager>()),
    rangeCalculationManager_(std::make_shared<Extensions::NullRangeCalculationManager>()),
    bookmarkTocManager_(std::make_shared<Extensions::NullBookmarkTocManager>()),
    ephemerisCalculations_(std::make_shared<PIServer::NullEphemerisCalculations>()),
    hookManager_(std::make_shared<Extensions::NullHookManager>()),
    extensionSignals_(hostSignals ? std::move(hostSignals) : std::make_unique<Extensions::ExtensionSignals>()),
    selection_(std::make_shared<Extensions::NullSelection>()),
    prefsSerialization_(std::make_shared<Extensions::NullPrefsSerialization>()),
    mapSerialization_(std::make_shared<Extensions::MapSerialization>())
{
  // The menu manager gets its three targets here, before an extension can reach it through the
  // insert methods.
  menuManager_->setMenuBar(window_->menubar());
  menuManager_->setToolBar(window_->toolbar());
  menuManager_->setStatusBar(window_->statusBarButtons());
  QMainWindow* mainWindow = window_->mainWindow();
  // The GL widget is looked up once, so it must already be a descendant of the main window at this
  // point; one created later is not picked up. Without a main window or such a widget the toast is
  // built on null.
  toast_ = std::make_shared<kelQt::ToastOnWidget>(mainWindow ? mainWindow->findChild<QGLWidget*>() : nullptr);
}

// The order is spelled out instead of being left to the order of the members. The file locator
// goes first, while the file search it was given still exists; the menu manager and the signals
// follow.
ExtensionServices::~ExtensionServices()
{
  fileLocatorServiceManager_.reset();
  menuManager_.reset();
  extensionSignals_.reset();
}

// Stores the pointer as it comes, unlike the install methods: null is not replaced by a default,
// and commandLineArguments() would then answer null.
void ExtensionServices::setCommandLineArguments(std::shared_ptr<UTILS::CommandLineArguments> arguments)
{
  commandLineArguments_ = std::move(arguments);
}

// The install methods look up the data calls through the API held at the moment of the install, so
// this pointer decides which API they forward to.
void ExtensionServices::setPluginApi(std::shared_ptr<PIServer::PluginApi> pluginApi)
{
  pluginApi_ = std::move(pluginApi);
}

// The old file locator is dropped before the server changes, since it was built on the service
// manager of the previous one. Null detaches the server and leaves no locator. The server itself
// is not owned.
void ExtensionServices::setPluginServer(PluginServer* server)
{
  fileLocatorServiceManager_.reset();
  pluginServer_ = server;
  if (!server)
    return;
  fileLocatorServiceManager_ = std::make_unique<PIServer::FileLocatorServiceManager>(server->serviceManager());
  // A new locator starts with the search held now, and installFileSearch() updates an existing
  // one, so the two calls may come in either order.
  fileLocatorServiceManager_->setFileSearch(lookupFileSearch());
}

// Answers the address of protobuf's own shared string and not of a copy, so the pointer can be
// compared with the one the host's protobuf uses. The library owns it; callers must not delete it.
const std::string* ExtensionServices::protobufEmptyString() const
{
  return &google::protobuf::internal::GetEmptyString();
}

std::shared_ptr<PIServer::PluginApi> ExtensionServices::pluginApi() const { return pluginApi_; }
PluginServer* ExtensionServices::pluginServer() const { return pluginServer_; }
// Like the other getters that go to window_, this asks on each call and caches nothing, so the
// answer follows the window's present state and should not be assumed to stay the same.
QMainWindow* ExtensionServices::mainWindow() const { return window_->mainWindow(); }
kelNotify::NotifyContext* ExtensionServices::notifyContext() const { return kelNotify::notifyContext(); }
kelCore::Clock* ExtensionServices::clock() const { return window_->clock(); }
kelData::DataStore* ExtensionServices::dataStore() const { return window_->dataStore(); }
kelQt::ActionRegistry* ExtensionServices::actionRegistry() const { return window_->actionRegistry(); }
kelQt::ConsoleDataModel* ExtensionServices::consoleDataModel() const { return window_->consoleDataModel(); }
// The same object as settingsModel(), seen through its base class.
kelQt::Settings* ExtensionServices::settings() const { return settingsModel(); }
kelQt::SettingsModel* ExtensionServices::settingsModel() const { return window_->settings(); }
kelQt::MruList* ExtensionServices::mruList() const { return window_->mru(); }
kelUtil::MouseDispatcher* ExtensionServices::mouseDispatcher() const { return window_->mouseDispatcher(); }
kelUtil::HudPositionEditor* ExtensionServices::hudPositionEditor() const { return window_->hudPositionEditor(); }
UTILS::UnitRegistry* ExtensionServices::unitRegistry() const { return window_->unitRegistry(); }
// The caller gets a share of the service now in the slot. Whoever keeps it holds on to the old
// service after an install, and has to ask again to see the new one.
std::shared_ptr<UTILS::DatumConvertInterface> ExtensionServices::datumConvert() const { return datumConvert_; }

std::shared_ptr<UTILS::CommandLineArguments> ExtensionServices::commandLineArguments() const
{
  return commandLineArguments_;
}

std::shared_ptr<kelQt::Toast> ExtensionServices::toast() const { return toast_; }

std::shared_ptr<PIServer::EphemerisCalculations> ExtensionServices::ephemerisCalculations() const
{
  return ephemerisCalculations_;
}

std::shared_ptr<Lintra::Extensions::FileSearchManager> ExtensionServices::fileSearch() const { return fileSearch_; }

// The typeid test wants the exact class, where installService() uses a cast: a class derived from
// NullFileSearchManager is answered itself here, although an install over it still reports 0.
// fileSearch_ must not be null, which installService() ensures by refilling the slot. The pointer
// is not owned by the caller.
kelCore::FileSearch* ExtensionServices::lookupFileSearch()
{
  // Only the default itself: an installed search may build on it and find files its own way.
  if (typeid(*fileSearch_) == typeid(Lintra::Extensions::NullFileSearchManager))
    return &plainFileSearch_;
  return fileSearch_.get();
}

PIServer::FileExportDelegateManager* ExtensionServices::fileExportDelegateManager() const
{
  const PIServer::PluginServerQt* server = qtServer(pluginServer_);
  return server ? server->fileExportDelegateManager() : nullptr;
}

PIServer::FileExportDelegateManager* ExtensionServices::fileOpenDelegateManager() const
{
  const PIServer::PluginServerQt* server = qtServer(pluginServer_);
  return server ? server->fileOpenDelegateManager() : nullptr;
}

PIServer::PluginDragAndDrop* ExtensionServices::dragAndDrop() const { return window_->dragAndDrop(); }
kelVis::View* ExtensionServices::view() const { return mainView(); }

int ExtensionServices::installDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert)
{
  const int result = installService<UTILS::NullDatumConvert>(datumConvert_, std::move(datumConvert));
  // Forwards the slot and not the parameter, which has been moved from. After an uninstall the
  // data calls thus receive the new null default instead of null.
  if (PIServer::DoVeriImpl* data = dataCalls(pluginApi_))
    data->setDatumConvert(datumConvert_);
  return result;
}

int ExtensionServices::installEphemerisCalculations(std::shared_ptr<PIServer::EphemerisCalculations> ephemeris)
{
  return installService<PIServer::NullEphemerisCalculations>(ephemerisCalculations_, std::move(ephemeris));
}

int ExtensionServices::installFileSearch(std::shared_ptr<Lintra::Extensions::FileSearchManager> fileSearch)
{
  const int result = installService<Lintra::Extensions::NullFileSearchManager>(fileSearch_, std::move(fileSearch));
  // The locator holds a plain pointer to the search, so it must be given the new one after each
  // change of the slot. Without a server there is no locator, and setPluginServer() does this
  // later.
  if (fileLocatorServiceManager_)
    fileLocatorServiceManager_->setFileSearch(lookupFileSearch());
  // The registry gets the slot's content itself, even when it is the null default; only the
  // locator is given plainFileSearch_ in its place.
  kelVis::Registry::instance()->setFileSearch(fileSearch_);
  return result;
}

int ExtensionServices::registerStartupLayoutTask(const QString& name, std::shared_ptr<kelQt::StartupLayoutTask> task)
{
  kelQt::StartupLayoutManager* manager = window_->startupManager();
  // Without a startup manager the task is not kept and the answer is 1; otherwise the manager's
  // own result is passed on.
  return manager ? manager->registerTask(name, std::move(task)) : 1;
}

kelQt::Action* ExtensionServices::registerAction(const QString& group, const QString& description, QAction* action)
{
  kelQt::ActionRegistry* registry = actionRegistry();
  // Null when the window has no action registry, so the result needs a check before it is passed
  // to one of the insert methods.
  return registry ? registry->registerAction(group, description, action) : nullptr;
}

QMenu* ExtensionServices::getOrCreateMenu(QMenu* parent, int weight, const QString& title)
{
  return menuManager_->getOrCreateMenu(parent, weight, title);
}

void ExtensionServices::insertToolBarAction(int weight, kelQt::Action* action)
{
  menuManager_->insertToolBarAction(weight, action);
}

void ExtensionServices::insertToolBarAction(int weight, QAction* action)
{
  menuManager_->insertToolBarAction(weight, action);
}

void ExtensionServices::insertToolBarSeparator(int weight)
{
  menuManager_->insertToolBarSeparator(weight);
}

void ExtensionServices::insertMenuAction(QMenu* menu, int weight, kelQt::Action* action)
{
  menuManager_->insertMenuAction(menu, weight, action);
}

void ExtensionServices::insertMenuSeparator(QMenu* menu, int weight)
{
  menuManager_->insertMenuSeparator(menu, weight);
}

void ExtensionServices::insertStatusBarAction(int weight, kelQt::Action* action)
{
  menuManager_->insertStatusBarAction(weight, action);
}

void ExtensionServices::insertStatusBarWidget(int weight, QWidget* widget)
{
  menuManager_->insertStatusBarWidget(weight, widget);
}

void ExtensionServices::addDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener,
  int weight)
{
  // The local copy keeps the manipulator alive during the call. When the window has none, nothing
  // is registered.
  if (const auto manipulator = window_->menuPopupManipulator())
    manipulator->addDefinePopupListener(std::move(listener), weight);
}

void ExtensionServices::removeDefinePopupListener(std::shared_ptr<Lintra::Extensions::DefinePopupMenuListener> listener)
{
  if (const auto manipulator = window_->menuPopupManipulator())
    manipulator->removeDefinePopupListener(std::move(listener));
}

std::shared_ptr<kelData::PrefRulesManager> ExtensionServices::prefRulesManager() const { return prefRulesManager_; }
Extensions::ExtensionSignals* ExtensionServices::extensionSignals() const { return extensionSignals_.get(); }

// The scene manager is reached through the viewer, so null can mean that the window has no viewer
// or that the viewer has no scene manager.
kelVis::SceneManager* ExtensionServices::sceneManager() const
{
  kelVis::Viewer* viewer = window_->viewer();
  return viewer ? viewer->getSceneManager() : nullptr;
}

kelVis::View* ExtensionServices::mainView() const
{
  kelVis::Viewer* viewer = window_->viewer();
  return viewer ? viewer->getMainView() : nullptr;
}

kelVis::View* ExtensionServices::hudView() const { return window_->hudView(); }
kelVis::Picker* ExtensionServices::picker() const { return window_->picker(); }

// Null at either step, no main view or no focus manager in it, comes out as null.
kelVis::FocusManager* ExtensionServices::focusManager() const
{
  kelVis::View* view = mainView();
  return view ? view->getFocusManager() : nullptr;
}

// The scenario holds this manager, not a slot of this class, so the answer is null without a
// scenario and there is no null default.
std::shared_ptr<kelUtil::GogManager> ExtensionServices::gogManager() const
{
  Orvane::Scenario::Scenario* scenario = window_->scenario();
  return scenario ? scenario->gogManager() : nullptr;
}

std::shared_ptr<kelVis::EyePositionManager> ExtensionServices::eyePositionManager() const
{
  return eyePositionManager_;
}

void ExtensionServices::extensions(QList<QObject*>& extensions) const { window_->extensionsList(extensions); }

std::shared_ptr<kelRF::RFPropagationManager> ExtensionServices::rfPropagationManager() const
{
  return rfPropagationManager_;
}

std::shared_ptr<PIServer::DiscnManager> ExtensionServices::discnManager() const { return discnManager_; }
kelVis::LabelContentManager* ExtensionServices::labelContentManager() const { return labelContentManager_.get(); }
std::shared_ptr<Extensions::MediaProvider> ExtensionServices::mediaProvider() const { return mediaProvider_; }

std::shared_ptr<kelUtil::MousePositionManipulator> ExtensionServices::mousePositionManipulator() const
{
  return window_->mousePositionManipulator();
}

std::shared_ptr<Extensions::SstFormatManager> ExtensionServices::sstFormatManager() const { return sstFormatManager_; }

std::shared_ptr<Extensions::RangeCalculationManager> ExtensionServices::rangeCalculationManager() const
{
  return rangeCalculationManager_;
}

std::shared_ptr<Extensions::BookmarkTocManager> ExtensionServices::bookmarkTocManager() const
{
  return bookmarkTocManager_;
}

std::shared_ptr<Extensions::GradientManager> ExtensionServices::gradientManager() const { return gradientManager_; }
std::shared_ptr<Extensions::HookManager> ExtensionServices::hookManager() const { return hookManager_; }
std::shared_ptr<Extensions::LayerManager> ExtensionServices::layerManager() const { return layerManager_; }
std::shared_ptr<Extensions::Selection> ExtensionServices::selection() const { return selection_; }

std::shared_ptr<Extensions::PrefsSerialization> ExtensionServices::prefsSerialization() const
{
  return prefsSerialization_;
}

std::shared_ptr<Extensions::MapSerialization> ExtensionServices::mapSerialization() const { return mapSerialization_; }
Extensions::CloudStateManager* ExtensionServices::cloudStateManager() const { return window_->cloudStateManager(); }

// A plain pointer without a share in the object: it is valid only as long as something else, such
// as the window, holds the manipulator.
Lintra::Extensions::MenuPopupManipulator* ExtensionServices::menuPopupManipulator() const
{
  return window_->menuPopupManipulator().get();
}

int ExtensionServices::installPrefRulesManager(std::shared_ptr<kelData::PrefRulesManager> manager)
{
  const int result = installService<kelData::NullPrefRulesManager>(prefRulesManager_, std::move(manager));
  // The data calls get a plain pointer here, so prefRulesManager_ is what keeps the manager alive
  // for them. A change of the slot therefore has to be followed by this call.
  if (PIServer::DoVeriImpl* data = dataCalls(pluginApi_))
    data->setPrefRulesManager(prefRulesManager_.get());
  return result;
}

// The manager is handed to the scenario of the moment and not kept here. Without one the answer is
// 1 and the manager is released; otherwise the scenario's result is passed on.
int ExtensionServices::installGogManager(std::shared_ptr<kelUtil::GogManager> manager)
{
  Orvane::Scenario::Scenario* scenario = window_->scenario();
  return scenario ? scenario->installGogManager(std::move(manager)) : 1;
}

int ExtensionServices::installEyePositionManager(std::shared_ptr<kelVis::EyePositionManager> manager)
{
  const int result = installService<kelVis::NullEyePositionManager>(eyePositionManager_, std::move(manager));
  // Unlike the preference rules, this manager is passed as a shared pointer.
  if (PIServer::DoVeriImpl* data = dataCalls(pluginApi_))
    data->setEyePositionManager(eyePositionManager_);
  return result;
}

int ExtensionServices::installRFPropagationManager(std::shared_ptr<kelRF::RFPropagationManager> manager)
{
  return installService<kelRF::NullRFPropagationManager>(rfPropagationManager_, std::move(manager));
}

int ExtensionServices::installDiscnManager(std::shared_ptr<PIServer::DiscnManager> manager)
{
  const int result = installService<PIServer::NullDiscnManager>(discnManager_, std::move(manager));
  // Another plain pointer, kept alive by discnManager_; it must be renewed with each install,
  // including one that restores the null default.
  if (PIServer::DoVeriImpl* data = dataCalls(pluginApi_))
    data->setDiscnManager(discnManager_.get());
  return result;
}

int ExtensionServices::installSstFormatManager(std::shared_ptr<Extensions::SstFormatManager> manager)
{
  return installService<Extensions::NullSstFormatManager>(sstFormatManager_, std::move(manager));
}

int ExtensionServices::installRangeCalculationManager(std::shared_ptr<Extensions::RangeCalculationManager> manager)
{
  return installService<Extensions::NullRangeCalculationManager>(rangeCalculationManager_, std::move(manager));
}

int ExtensionServices::installBookmarkTocManager(std::shared_ptr<Extensions::BookmarkTocManager> manager)
{
  return installService<Extensions::NullBookmarkTocManager>(bookmarkTocManager_, std::move(manager));
}

// An empty slot is answered like a replaced manager: an install over nothing gives 1, and one over
// a NullGradientManager gives 0.
int ExtensionServices::installGradientManager(std::shared_ptr<Extensions::GradientManager> manager)
{
  return installService<Extensions::NullGradientManager>(gradientManager_, std::move(manager));
}

int ExtensionServices::installHookManager(std::shared_ptr<Extensions::HookManager> manager)
{
  return installService<Extensions::NullHookManager>(hookManager_, std::move(manager));
}

// Works like installService(), written out because this manager comes as a plain pointer that the
// slot takes over.
int ExtensionServices::installLabelContentManager(kelVis::LabelContentManager* manager)
{
  const int result = dynamic_cast<kelVis::NullLabelContentManager*>(labelContentManager_.get()) ? 0 : 1;
  // Installing the manager already held changes nothing, so the slot neither releases nor takes it
  // a second time. Null does not end here; it goes on to the new default below.
  if (manager && manager == labelContentManager_.get())
    return result;
  labelContentManager_ = manager ? manager : new kelVis::NullLabelContentManager;
  return result;
}

// This slot has no null default. The answer is 0 when it was empty and 1 when it held a manager,
// and installing null empties it, so layerManager() can answer null.
int ExtensionServices::installLayerManager(std::shared_ptr<Extensions::LayerManager> manager)
{
  const int result = layerManager_ ? 1 : 0;
  layerManager_ = std::move(manager);
  return result;
}

int ExtensionServices::installMediaProvider(std::shared_ptr<Extensions::MediaProvider> provider)
{
  // Both template arguments are named because Interface cannot be deduced from a plain function
  // passed for the std::function parameter.
  return installService<Extensions::NullMediaProvider, Extensions::MediaProvider>(mediaProvider_, std::move(provider), makeNullMediaProvider);
}

int ExtensionServices::installSelection(std::shared_ptr<Extensions::Selection> selection)
{
  return installService<Extensions::NullSelection>(selection_, std::move(selection));
}

int ExtensionServices::installPrefsSerialization(std::shared_ptr<Extensions::PrefsSerialization> serialization)
{
  return installService<Extensions::NullPrefsSerialization>(prefsSerialization_, std::move(serialization));
}

// The default is the MapSerialization class itself and not a null variant, so there is nothing to
// tell apart: the answer is 0 whatever was replaced.
int ExtensionServices::installMapSerialization(std::shared_ptr<Extensions::MapSerialization> serialization)
{
  mapSerialization_ = serialization ? std::move(serialization) : std::make_shared<Extensions::MapSerialization>();
  return 0;
}

// The observer is attached to the scenario that exists now; without one the call has no effect, so
// it belongs after the scenario's creation.
void ExtensionServices::addGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer)
{
  if (Orvane::Scenario::Scenario* scenario = window_->scenario())
    scenario->addGogManagerInstallObserver(std::move(observer));
}

// Asks for the scenario again, so it must still be the one the observer was added to for the
// removal to reach it.
void ExtensionServices::removeGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer)
{
  if (Orvane::Scenario::Scenario* scenario = window_->scenario())
    scenario->removeGogManagerInstallObserver(std::move(observer));
}

} }
