// The main window's construction and teardown, its accessors and the events of the window as a
// whole; its other concerns are in the kelMainWindow*.cpp files named after them.

#include "app/mainwindow/kelMainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDesktopWidget>
#include <QScopedValueRollback>
#include <QStyle>
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/CloudStateManagerImpl.h"
#include "app/mainwindow/ConsoleDock.h"
#include "app/mainwindow/DataStoreYearBindingListener.h"
#include "app/mainwindow/DisplayToggles.h"
#include "app/mainwindow/DockTabPosition.h"
#include "app/mainwindow/HelpDocuments.h"
#include "app/mainwindow/LayoutManager.h"
#include "app/mainwindow/MainViewScene.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginServerHooks.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/ReplayCommand.h"
#include "app/mainwindow/ScenarioOffsets.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/TrackHistoryModes.h"
#include "app/mainwindow/ViewCenterManager.h"
#include "app/mainwindow/ViewSupport.h"
#include "app/mainwindow/WindowBars.h"
#include "app/mainwindow/WindowCommands.h"
#include "app/mainwindow/WindowStatusBar.h"
#include "app/scenario/Scenario.h"
#include "ui_StatusBarWidget.h"
#include "ui_kelMainWindow.h"
#include "core/time/VisualizationClock.h"
#include "kelData/DataStore.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelVis/Picker.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/Registry.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundStringListSetting.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/view/ViewWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/MruList.h"
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/FileLock.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// The share of the screen that the window takes when no geometry was saved.
const double DEFAULT_SCREEN_SHARE = 0.8;

/// The number of recent files kept.
const int RECENT_FILES = 10;

/// How long a closing window waits for the settings file's shutdown lock.
const int SHUTDOWN_LOCK_TIMEOUT_MS = 10000;

/// What the provider's operation gives; null without a provider.
template <typename Result>
std::shared_ptr<Result> fromProvider(const ExtensionServices* provider,
  std::shared_ptr<Result> (ExtensionServices::*operation)() const)
{
  // Taking the operation as a member-function pointer lets the accessors below share this one null
  // check. They give null until the service provider is made and again once the destructor has
  // reset it, so callers have to check. A caller that keeps the result shares its ownership.
  return provider ? (provider->*operation)() : nullptr;
}

}

/// Enables the window's commands that need a scenario, or live data, as the scenario's data mode changes.
class kelMainWindow::DataModeCallback : public PIServer::BaseScenario::DataModeObserver
{
public:
  explicit DataModeCallback(kelMainWindow& window) : window_(window) {}

  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode) override
  {
    // The second mode is left unnamed because the commands depend on the new mode alone.
    window_.applyDataMode_(mode);
  }
  void onServerStatusChange(PIServer::BaseScenario::ServerStatus, uint32_t) override {}
  void onFilenameChange(const std::string&) override { window_.updateTitleBar(); }

private:
  // The scenario holds this observer too, but the window's destructor resets the scenario in its
  // body, while the window still exists, so the reference stays good for as long as the scenario
  // can call.
  kelMainWindow& window_;
};

// Builds the parts in the order in which they need one another: settings before the scenario that
// takes them, the form before whatever uses its actions, the scenario before the followers of its
// clock, and the command registry before the bars and the cloud state manager. Several of these
// are passed on as dereferenced pointers, so a step moved up would use one that is still null.
kelMainWindow::kelMainWindow(std::shared_ptr<UTILS::CommandLineArguments> arguments,
  kelQt::ConsoleDataModel& consoleDataModel, QWidget* parent)
  : QMainWindow(parent),
    consoleDataModel_(consoleDataModel),
    arguments_(std::move(arguments)),
    messageBoxes_(std::make_shared<QtMessageBoxes>()),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>()),
    menuPopupManipulator_(std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>()),
    mouseDispatcher_(std::make_unique<kelUtil::MouseDispatcher>()),
    hudPositionEditor_(std::make_unique<kelUtil::HudPositionEditor>()),
    startupManager_(std::make_unique<kelQt::StartupLayoutManager>()),
    dragAndDrop_(std::make_unique<PIServer::PluginDragAndDrop>()),
    hooks_(std::make_unique<PluginServerHooks>(*this))
{
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
  emit onLoadMessage(tr("Initializing Application Settings"));
  initSettings_();
  scene_ = std::make_unique<MainViewScene>(*mouseDispatcher_, menuPopupManipulator_);

  emit onLoadMessage(tr("Creating User Interface"));
  initForms_();
  setAcceptDrops(true);
  mru_ = std::make_unique<kelQt::MruList>(RECENT_FILES, nullptr);
  mru_->insertMru(*mainForm_->menuFile, mainForm_->actionQuit, true, true, true);
  pluginSupport_ = std::make_unique<PluginSupport>(*this);
  initHelp_();

  connect(&pluginCallbackTimer_, &QTimer::timeout, this, &kelMainWindow::doPluginCallbacks);
  // One start gives one expiry, so timeouts do not pile up behind a slow round of callbacks; the
  // timer has to be started again for another round.
  pluginCallbackTimer_.setSingleShot(true);
  connect(&redrawTimer_, &QTimer::timeout, this, [this] { redrawOpenGL(); });
  redrawTimer_.setSingleShot(true);
  // The interval comes from the frame rate as stored at start-up; this line does not follow later
  // changes of the setting.
  redrawTimer_.setInterval(keys::redrawInterval(settings_->value(keys::FRAME_RATE).toInt()));

  emit onLoadMessage(tr("Creating Scenario"));
  // The scenario gets the settings by reference, so settings_ has to outlive it; the destructor
  // keeps to that order.
  scenario_ = std::make_unique<Orvane::Scenario::Scenario>(*settings_);
  offsets_ = std::make_unique<ScenarioOffsets>(*scenario_, *settings_);
  toggles_ = std::make_unique<DisplayToggles>(*scenario_, *mainForm_);
  dataModeCallback_ = std::make_shared<DataModeCallback>(*this);
  scenario_->registerDataModeChangeCallback(dataModeCallback_);
  // The sun follows the displayed time, and so does the slider, which also sets it.
  skyTimeUpdater_ = std::make_shared<kelExamples::SkyNodeTimeUpdater>();
  scenario_->visualizationClock()->registerTimeCallback(skyTimeUpdater_);
  timeSlider_ = std::make_unique<TimeSlider>(this, scenario_->visualizationClock());
  unitRegistry_ = std::make_unique<UTILS::UnitRegistry>();
  unitsSettings_ = std::make_unique<kelQt::SettingsGroup>(settings_.get(), "Units");
  // The registry now works on the settings group, which itself sits on settings_. The destructor
  // takes them down in the reverse order: registry, group, settings.
  unitRegistry_->bindTo(unitsSettings_.get());
  scenario_->dataStore()->addScenarioListener(std::make_shared<DataStoreYearBindingListener>(*unitRegistry_));
  unitRegistry_->getOrCreateContext("Entity Defaults");

  emit onLoadMessage(tr("Initializing Action Registry"));
  initMainViewContainer_();
  auto* console = new ConsoleDock(consoleDataModel_, settings_.get(), *this);
  mainForm_->menuView->addAction(console->toggleViewAction());
  // The hot keys are read inside this constructor, so it has to come before anything below that
  // registers an action, including the bars and the geo-filter toggle.
  commands_ = std::make_unique<WindowCommands>(*this, *mainViewFrame_);
  commands_->addFormCommands(*mainForm_, *toggles_);
  cloudStateManager_ = std::make_shared<CloudStateManagerImpl>(commands_->registry());
  connect(mainForm_->actionCycle_Tracks, &QAction::triggered, this, &kelMainWindow::cycleTracks);
  connect(mainForm_->actionFullscreen, &QAction::triggered, this, &kelMainWindow::setFullscreen);
  connect(mainForm_->actionTop_Down_North, &QAction::triggered, this, &kelMainWindow::topDownNorth);
  connect(mainForm_->actionPluginManager, &QAction::triggered, this, &kelMainWindow::showPluginManager_);
  // WindowBars keeps references to the time slider and to "Show All Bars" but not to the registry.
  // The destructor may therefore drop the commands before the bars, but has to drop the bars
  // before the slider and the settings.
  bars_ = std::make_unique<WindowBars>(*this, WindowBars::StandardBars{menuToolBar_, mainForm_->toolBar,
    statusBar_->toolBar()}, *timeSlider_, *mainForm_->actionShow_All_Bars, *settings_, commands_->registry());
  initRecentFileList_();
  connect(commands_->addGeoFilterToggle(), &QAction::triggered, this, &kelMainWindow::toggleGeoFilters_);
  // This command flushes straight away, while the form's action on the next line goes through
  // confirmFlush.
  connect(commands_->liveDataFlush(), &QAction::triggered, this, &kelMainWindow::flushScenario);
  connect(mainForm_->actionFlush, &QAction::triggered, this, &kelMainWindow::confirmFlush);

  trackModes_ = std::make_unique<TrackHistoryModes>(*scenario_, *settings_);
  // Asking with the metadata also declares the setting, with false as its default; the empty
  // observer means that later changes are not followed, in keeping with the text that promises an
  // effect at restart only.
  const QVariant dynamicScaling = settings_->value(keys::PLATFORM_DYNAMIC_SCALING, Settings::MetaData::makeBoolean(false,
    kelQt::formatTooltip(tr("Platform Dynamic Scaling"), tr("Use dynamic scaling for platforms by default. This setting "
      "only applies during ORVANE startup, and is independent of the Toggle Dynamic Scaling hotkey/button. <b>This "
      "setting only takes effect on restart.</b>")), Settings::STANDARD), Settings::ObserverPtr());
  // Only a stored true leads to a call; for false the toggles keep the state they started in.
  if (dynamicScaling.isValid() && dynamicScaling.toBool())
    toggles_->toggle(DisplayToggles::DYNAMIC_SCALE);
  // Every command that needs a scenario starts as without one.
  dataModeCallback_->onModeChange(PIServer::BaseScenario::NO_SCENARIO, PIServer::BaseScenario::NO_SCENARIO);

  // Until a saved layout says otherwise, the window takes most of its screen, centred on it.
  const QRect available = QApplication::desktop()->availableGeometry(this);
  // For an available area of 1920 by 1040 at the origin the window becomes 1536 by 832 with its
  // corner at (192, 104).
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * DEFAULT_SCREEN_SHARE, available));
}

void kelMainWindow::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner)
{
  // The runner must not be null: confirmExit_ calls it without a check.
  dialogRunner_ = std::move(dialogRunner);
}

kelQt::ActionRegistry* kelMainWindow::actionRegistry() const
{
  // Null while the constructor has not yet made the commands, and again once the destructor has
  // reset them.
  return commands_ ? &commands_->registry() : nullptr;
}

QWidget* kelMainWindow::menubar() const
{
  return mainForm_->menubar;
}

QWidget* kelMainWindow::toolbar() const
{
  return mainForm_->toolBar;
}

QAction* kelMainWindow::fullscreenAction() const
{
  return mainForm_->actionFullscreen;
}

MainViewDockWidget* kelMainWindow::mainDock() const
{
  return mainDock_;
}

QWidget* kelMainWindow::statusBarButtons() const
{
  return statusBar_->form().buttonFrame;
}

// The parts are taken down by hand, since the reverse order of declaration would not express who
// refers to whom. Holders go before what they hold: the bars before the slider, the slider before
// the scenario with its clock, and the scenario before the settings. Qt deletes the remaining
// child widgets only after this body, in the base class, so actions and forms are still there
// throughout.
kelMainWindow::~kelMainWindow()
{
  // Comes first, so that no plug-in callback, redraw or clock tick can reach a window that is
  // partly taken down.
  stopAllTimers_();
  // What other components hold of the window goes first.
  if (viewer_ && viewer_->getSceneManager())
    viewer_->getSceneManager()->getScenarioManager()->setRFPropagationManager(nullptr);
  // Has to happen while both the viewer and the dispatcher exist; the dispatcher is reset a few
  // lines below.
  if (viewer_)
    mouseDispatcher_->removeFromView(viewer_->getMainView());
  dockTabs_.reset();
  trackModes_.reset();
  // The hook manager is reached through the service provider, so this comes before the provider's
  // reset. The temporary shared pointer lives until the call returns, which keeps the raw pointer
  // good for its duration.
  scene_->detachMenus(serviceProvider_ ? serviceProvider_->hookManager().get() : nullptr);

  hudPositionEditor_.reset();
  mouseDispatcher_.reset();
  viewSupport_.reset();
  // The media loader works through the service provider: it goes first.
  mediaLoadManager_.reset();
  serviceProvider_.reset();
  // The registry goes while the actions it holds are still there.
  commands_.reset();

  // The bars' settings are bound to settings_ and the object refers to the time slider, so it goes
  // before either of them.
  bars_.reset();
  viewCenterManager_.reset();
  pluginSupport_.reset();

  recentFilesSetting_.reset();
  mru_.reset();
  // QDesktopServices keeps its handlers for the whole program, not for one window, so without this
  // the two schemes would stay registered after the window is gone.
  QDesktopServices::unsetUrlHandler("manual");
  QDesktopServices::unsetUrlHandler("quickstart");
  // Child widgets that go before their parents do. The slider's clock binding goes with it, before
  // the clock it watches.
  timeSlider_.reset();
  // The view's context goes before the viewer.
  delete viewWidget_;
  // The dock writes whether it floats into the settings, which go below.
  delete mainDock_;
  // The scene goes before the scenario: its scenario manager shows the scenario's store until then.
  scene_.reset();
  // Gives up the window's own reference, after the widget and the scene that worked with the
  // viewer are gone.
  viewer_ = nullptr;

  unitRegistry_.reset();
  unitsSettings_.reset();
  // The registry is shared by the whole program and would be left pointing to a clock that ends
  // with the scenario on the next step. It is cleared only if it still holds this scenario's
  // clock, so one that somebody else has set stays.
  if (kelVis::Registry::instance()->getClock() == scenario_->visualizationClock())
    kelVis::Registry::instance()->setClock(nullptr);
  scenario_.reset();
  offsets_.reset();
  // Comes after the scenario, the unit settings, the bars and the main dock, which were given
  // these settings or write to them as they go.
  settings_.reset();
  layoutManager_.reset();
  cloudStateManager_.reset();
}

kelQt::SettingsModel* kelMainWindow::settings() const
{
  return settings_.get();
}

QMainWindow* kelMainWindow::mainWindow()
{
  return this;
}

kelQt::ConsoleDataModel* kelMainWindow::consoleDataModel() const
{
  return &consoleDataModel_;
}

ExtensionServices* kelMainWindow::serviceProvider() const
{
  return serviceProvider_.get();
}

kelVis::Viewer* kelMainWindow::viewer() const
{
  return viewer_.get();
}

Orvane::Scenario::Scenario* kelMainWindow::scenario() const
{
  return scenario_.get();
}

kelCore::Clock* kelMainWindow::clock() const
{
  // This is the clock of the displayed time, not scenario_->clock(), which the closing code asks
  // about live mode and stops. The scenario is used without a check, so the call is valid from its
  // creation in the constructor until the destructor resets it.
  return scenario_->visualizationClock();
}

kelData::DataStore* kelMainWindow::dataStore() const
{
  return scenario_->dataStore();
}

PluginSupport* kelMainWindow::pluginSupport() const
{
  return pluginSupport_.get();
}

kelUtil::MouseDispatcher* kelMainWindow::mouseDispatcher() const
{
  return mouseDispatcher_.get();
}

kelUtil::HudPositionEditor* kelMainWindow::hudPositionEditor() const
{
  return hudPositionEditor_.get();
}

kelQt::StartupLayoutManager* kelMainWindow::startupManager() const
{
  return startupManager_.get();
}

UTILS::UnitRegistry* kelMainWindow::unitRegistry() const
{
  return unitRegistry_.get();
}

kelVis::PickerHighlightShader* kelMainWindow::pickerHighlightShader() const
{
  // The scene is made early in the constructor and reset in the destructor; outside that span this
  // and the next three accessors give null.
  return scene_ ? scene_->highlightShader() : nullptr;
}

kelVis::View* kelMainWindow::hudView() const
{
  return scene_ ? scene_->hudView() : nullptr;
}

kelVis::Picker* kelMainWindow::picker() const
{
  return scene_ ? scene_->picker() : nullptr;
}

std::shared_ptr<kelUtil::MousePositionManipulator> kelMainWindow::mousePositionManipulator() const
{
  return scene_ ? scene_->mousePositionManipulator() : nullptr;
}

std::shared_ptr<kelData::PrefRulesManager> kelMainWindow::prefRulesManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::prefRulesManager);
}

std::shared_ptr<UTILS::DatumConvertInterface> kelMainWindow::datumConvert() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::datumConvert);
}

std::shared_ptr<kelUtil::GogManager> kelMainWindow::gogManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::gogManager);
}

std::shared_ptr<kelVis::EyePositionManager> kelMainWindow::eyePositionManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::eyePositionManager);
}

std::shared_ptr<kelRF::RFPropagationManager> kelMainWindow::rfPropagationManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::rfPropagationManager);
}

std::shared_ptr<PIServer::DiscnManager> kelMainWindow::discnManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::discnManager);
}

std::shared_ptr<Extensions::RangeCalculationManager> kelMainWindow::rangeCalculationManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::rangeCalculationManager);
}

std::shared_ptr<Extensions::SstFormatManager> kelMainWindow::sstFormatManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::sstFormatManager);
}

std::shared_ptr<Extensions::Selection> kelMainWindow::selection() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::selection);
}

std::shared_ptr<Lintra::Extensions::FileSearchManager> kelMainWindow::fileSearch() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::fileSearch);
}

std::shared_ptr<Extensions::BookmarkTocManager> kelMainWindow::bookmarkTocManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::bookmarkTocManager);
}

std::shared_ptr<Extensions::HookManager> kelMainWindow::hookManager() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::hookManager);
}

PIServer::PluginDragAndDrop* kelMainWindow::dragAndDrop() const
{
  return dragAndDrop_.get();
}

Extensions::CloudStateManager* kelMainWindow::cloudStateManager() const
{
  return cloudStateManager_.get();
}

std::shared_ptr<MediaLoadManager> kelMainWindow::mediaLoadManager() const
{
  return mediaLoadManager_;
}

std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> kelMainWindow::menuPopupManipulator() const
{
  return menuPopupManipulator_;
}

void kelMainWindow::setMessageBoxes(std::shared_ptr<MessageBoxApi> messageBoxes)
{
  messageBoxes_ = std::move(messageBoxes);
}

AttachedPluginServerApi* kelMainWindow::pluginServer() const
{
  return pluginServer_;
}

kelQt::MruList* kelMainWindow::mru() const
{
  return mru_.get();
}

std::shared_ptr<kelQt::Toast> kelMainWindow::toast() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::toast);
}

// May run several times on the way out, from startShutdown, closeEvent and the destructor;
// stopping a timer that is already idle does nothing. The status bar has to exist.
void kelMainWindow::stopAllTimers_()
{
  pluginCallbackTimer_.stop();
  redrawTimer_.stop();
  statusBar_->stopClock();
}

void kelMainWindow::initializeLayout(bool clearSettings, const QString& layoutFile)
{
  // Without a layout manager the request is dropped silently.
  if (layoutManager_)
    layoutManager_->initializeLayout(clearSettings, layoutFile);
}

void kelMainWindow::setVisible(bool visible)
{
  // The base class goes first: a child's isVisible, tested below, is true only once the window
  // itself is shown.
  QMainWindow::setVisible(visible);
  if (!visible)
    return;
  // Dialogs and pop-ups of the window are raised above it.
  for (QWidget* child : findChildren<QWidget*>())
  {
    const int flags = child->windowFlags();
    // These flags contain the Qt::Window bit, so the whole mask is compared: a plain window, 0x1,
    // masked with Qt::Dialog, 0x3, gives 0x1, which is not zero but no match either. Qt::Popup is
    // 0x9. Qt::Tool, 0xB, contains both, so tool windows such as floating docks are raised too.
    if (child->isVisible() && ((flags & Qt::Dialog) == Qt::Dialog || (flags & Qt::Popup) == Qt::Popup))
    {
      child->hide();
      child->show();
    }
  }
  if (viewWidget_ && viewer_ && viewer_->getMainView())
  {
    // The size the widget was given while hidden reaches its graphics window first: taken at the
    // next frame instead, that resize would scale the extents set here once more.
    viewWidget_->processDeferredEvents();
    viewer_->getMainView()->setExtents(kelVis::View::Extents(0, 0, viewWidget_->width(), viewWidget_->height()));
  }
}

bool kelMainWindow::closeWithoutAsking()
{
  if (!closeUnderWay_)
  {
    // Makes confirmExit_ skip its question for this one close and is undone on return. An
    // extension can still refuse, in which case close gives false.
    const QScopedValueRollback<bool> unasked(closingUnasked_, true);
    return close();
  }
  // The request came through an event loop that the close under way runs, mostly that of a question: the
  // window's own close would return true at once, without closing. The close goes through instead.
  closeMustEnd_ = true;
  // Cancelling the dialogs opened since the close began ends their event loops, so that control
  // returns to the waiting closeEvent, which finds closeMustEnd_ set and goes on. The true
  // returned below thus means that the close will go through, not that it is finished.
  UTILS::QtUtils::cancelModalDialogs(modalBeforeClose_);
  return true;
}

bool kelMainWindow::confirmExit_()
{
  // Outside live mode there is no question, and a request to end the program overrides it in any
  // mode.
  if (closingUnasked_ || closeMustEnd_ || !scenario_->clock()->isLiveMode())
    return true;
  kelQt::BoundBooleanSetting confirm(nullptr, *settings_, keys::EXIT_CONFIRMATION, Settings::MetaData::makeBoolean(true,
    tr("Ask for confirmation when exiting main window in live mode."), Settings::ADVANCED));
  if (!confirm.value())
    return true;
  UTILS::ConfirmDialog dialog(tr("Exiting in Live Mode may result in loss of data. Exit ORVANE?"),
    tr("Do not ask again"), this);
  dialog.setWindowTitle(tr("Exit ORVANE"));
  // A hasty Enter then keeps the window open instead of ending a live session.
  dialog.setDefaultButtonToNo();
  // Runs an event loop, in which closeWithoutAsking may set closeMustEnd_ and cancel this dialog.
  // The result then reads as a refusal, which is why the flag is tested before it.
  const bool confirmed = dialogRunner_->run(dialog);
  // A request to end the program that came while the question was open answered it.
  if (closeMustEnd_)
    return true;
  if (!confirmed)
    return false;
  // The tick is stored only together with a yes. After a no it is dropped; otherwise the next
  // close would go through unasked although the user had just declined.
  if (dialog.checkbox())
    confirm.setValue(false);
  return true;
}

// Whatever can still keep the window open comes first: the question, then the extensions. Past
// that point the clock and timers stop, the layout and settings are saved and the plug-ins are
// unloaded, which cannot be taken back, so a new reason to refuse belongs before the clock is
// stopped.
void kelMainWindow::closeEvent(QCloseEvent* event)
{
  // The questions run event loops, in which a request to end the program may come (closeWithoutAsking).
  const QScopedValueRollback<bool> underWay(closeUnderWay_, true);
  // Sets nothing now; on every way out it puts back the value from entry, so that a request which
  // arrives during this close does not carry over to a later one.
  const QScopedValueRollback<bool> mustEnd(closeMustEnd_);
  // Remembers a dialog that was already open, or null, as the mark by which closeWithoutAsking
  // tells the dialogs of this close from older ones.
  modalBeforeClose_ = QApplication::activeModalWidget();
  if (!confirmExit_())
  {
    // Nothing has been stopped or saved yet, so the window simply carries on.
    event->ignore();
    return;
  }
  if (serviceProvider_)
  {
    // An extension may keep the window open by ignoring the event, unless the program is to end.
    emit serviceProvider_->extensionSignals()->mainWindowClosing(event, this);
    // An ignored event ends the close here, and closeMustEnd_ is read only now because a handler
    // may have run an event loop in which the request came.
    if (!event->isAccepted() && !closeMustEnd_)
      return;
    // Lifts an extension's refusal when the program must end; otherwise the event is accepted
    // already and this changes nothing.
    event->accept();
  }
  // Held by a member and not by a local, so it lasts beyond this event, when the destructor still
  // causes writes to the settings. A second close event finds it and makes no new one.
  if (!closeSaves_)
    closeSaves_ = std::make_unique<kelQt::SettingsSaveBatch>();
  scenario_->clock()->stop();
  stopAllTimers_();
  // The layout is saved while the plug-ins are still loaded, since unloading may take their
  // windows away, and before the settings, so that whatever it stores there is written too.
  if (layoutManager_)
    layoutManager_->save();
  settings_->save();
  if (pluginServer_)
  {
    // A new instance waits for this lock before it reads the settings that the plug-ins may still write.
    UTILS::FileLock lock(".shutdown.lock");
    // Waits at most 10 seconds and then goes on with or without the lock, so another instance can
    // delay the close but not prevent it. The lock object lives to the end of the block, past the
    // unloading of the plug-ins.
    lock.lock(settings_->fileName(), SHUTDOWN_LOCK_TIMEOUT_MS);
    // Comes before the unloading, while the plug-ins that may have entries in it are still
    // present.
    pluginServer_->writeFoxRegistry();
    pluginServer_->unloadAllPlugins();
  }
  QMainWindow::closeEvent(event);
}

void kelMainWindow::startShutdown()
{
  // The registry is shared by the whole program and may outlast the file search, so it is told to
  // forget it before the teardown begins.
  kelVis::Registry::instance()->setFileSearch(nullptr);
  // The destructor drops the commands without saving, so changed hot keys are kept only if this
  // runs while commands_ still exists.
  if (commands_)
    commands_->saveHotKeys();
  stopAllTimers_();
}

} }
