/*
 * Connects the bookmark list, its model, the event prototypes and the dialog to the host, and
 * takes them out again. StartUp creates the long-lived objects and links them by signals: the
 * model's executeChanged sets the clock stops, and its file signals update the scenario's file
 * entry. The dialog is made on first use and destroyed when closed, with its filters and event
 * type kept here for the next one. provider_ is set between StartUp and Close, and many slots test
 * it before they reach for the host. Close withdraws from the host first and then frees objects
 * before the ones they refer to.
 */
#include "extensions/bookmarks/extension/BookmarkEventsExtension.h"

#include <sstream>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/time/Clock.h"
#include "extensions/bookmarks/events/KelActionEvent.h"
#include "extensions/bookmarks/events/KelEyePositionChange.h"
#include "extensions/bookmarks/events/KelGogChange.h"
#include "extensions/bookmarks/events/KelHighlightChange.h"
#include "extensions/bookmarks/events/KelImageChange.h"
#include "extensions/bookmarks/events/KelInsetChange.h"
#include "extensions/bookmarks/events/KelPrefRuleChange.h"
#include "extensions/bookmarks/events/KelScreenTextChange.h"
#include "extensions/bookmarks/events/KelSettingsFile.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/KelTimeChange.h"
#include "extensions/bookmarks/extension/BookmarkClockAdapter.h"
#include "extensions/bookmarks/extension/ConvertToScreenTextImpl.h"
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"
#include "extensions/bookmarks/extension/SettingsRestore.h"
#include "extensions/bookmarks/extension/TocManager.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/BookmarkResourceInitializer.h"
#include "extensions/bookmarks/window/BookmarkWindow.h"
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"
#include "kelData/PrefRulesManager.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyContext.h"
#include "kelUtil/HudManager.h"
#include "kelVis/View.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/MediaProvider.h"
#include "pluginapi/MenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginapi/ServiceProvider.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace BookmarkEvents {

// These titles are the keys under which the host's action registry is searched, so they must match
// its descriptions exactly. When no action has the name, the request does nothing and gives no
// message.
const QString SHOW_VIEW_GUI_ACTION_NAME = QStringLiteral("Viewports");
const QString SHOW_EYE_POSITION_GUI_ACTION_NAME = QStringLiteral("Eye Positions");

namespace {

/// The host action that saves the current eye position under a default name.
const QString SAVE_INSTANT_EYE_POSITION_TITLE = QStringLiteral("Save Instant Eye Position");
/// The command-line flags.
const QString EXECUTE_FLAG = QStringLiteral("execute");
const QString BOOKMARK_QUIT_FLAG = QStringLiteral("bookmarkquit");
/// The group of the extension's actions.
const QString ACTIONS_GROUP = QStringLiteral("Tools");
const QString BOOKMARK_ICON = QStringLiteral(":/Bookmarks/images/bookmarkIcon_.png");

}

BookmarkEventsExtension::BookmarkEventsExtension() = default;

// Defined here, where the includes above make the types held by the smart pointers complete.
BookmarkEventsExtension::~BookmarkEventsExtension() = default;

// StartUp tests these same names with isFlagSet, so a flag has to be registered here to have an
// effect there.
void BookmarkEventsExtension::ConfigureCommandLine(UTILS::CommandLineRegistration& registration)
{
  registration.registerFlag(EXECUTE_FLAG,
    tr("Automatically start bookmark event execution when bookmarks are loaded."), QStringLiteral("Options"));
  registration.registerFlag(BOOKMARK_QUIT_FLAG,
    tr("Quit ORVANE automatically after a bookmark event playback has completed."), QStringLiteral("Options"));
}

// The order of the steps matters. The prototype registry needs the HUD manager, rename monitor,
// model and latching eye manager made before it, and it creates settingSignals_, which the
// settings restore near the end connects to.
void BookmarkEventsExtension::StartUp(Orvane::Extensions::ServiceProvider* provider)
{
  // One instance is shared by the eye-position prototype, which is given it to work with, and the
  // clock adapter, which commits it after each new time.
  latchingEpm_ = std::make_shared<LatchingTransitionEpm>(provider->eyePositionManager(), this);
  Ternelo2::BookmarkResourceInitializer::initialize();
  kelNotify::installNotifyContext(provider->notifyContext());
  // Protobuf 3.21 has no settable empty string: the host and this library share one libprotobuf.
  provider_ = provider;

  // Without a HUD view hudManager_ stays null. The image and screen-text prototypes are still made
  // and receive the null pointer.
  if (kelVis::View* hud = provider_->hudView())
    hudManager_ = std::make_unique<kelUtil::HudManager>(hud, hud->getOrCreateHUD());
  // Made even when the host has no view manager to watch, because the eye-position prototype takes
  // it by reference.
  renameMonitor_ = new InsetRenameMonitor;
  kelVis::View* mainView = provider_->mainView();
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
  {
    renameMonitor_->init(*views);
    views->addCallback(renameMonitor_.get());
  }

  prototypes_ = std::make_unique<Ternelo2::BookmarkEvents::BmeStore>();
  bookmarks_ = std::make_unique<Ternelo2::BookmarkEvents::TNBookmarks>();
  // The model works on the list by reference, so the list must exist first and be freed after it.
  model_ = std::make_unique<Ternelo2::BookmarkEvents::BookmarkItemModel>(*bookmarks_);
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::fileLoaded, this,
    &BookmarkEventsExtension::replaceDataStoreTocFile_);
  // A save that failed leaves the scenario naming the file it named before, not one that was not written.
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::fileSaved, this,
    [this](const QString& filename, bool valid) {
      if (valid)
        replaceDataStoreTocFile_(filename);
    });
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::fileSaved, this,
    &BookmarkEventsExtension::notifyUserAboutSave_);
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::allItemsRemoved, this,
    &BookmarkEventsExtension::clearDataStoreTocFile_);
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::executeChanged, this,
    &BookmarkEventsExtension::setPauses_);

  QMainWindow* mainWindow = provider_->mainWindow();
  const std::shared_ptr<UTILS::CommandLineArguments> arguments = provider_->commandLineArguments();
  if (arguments->isFlagSet(EXECUTE_FLAG))
  {
    // Waits for the scenario to finish loading instead of switching on now, when there may be no
    // bookmarks to execute.
    connect(provider_->extensionSignals(), &Orvane::Extensions::ExtensionSignals::loadFileCompleted, this,
      &BookmarkEventsExtension::enableExecuteMode_);
    // A bookmark file opened after the scenario (from the command line, say) loads while executing.
    connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::fileLoaded, this,
      &BookmarkEventsExtension::restartExecuteMode_);
  }
  // Queued: the last bookmark may be reached inside a file load, which must finish before the
  // main window closes beneath it.
  if (arguments->isFlagSet(BOOKMARK_QUIT_FLAG))
    connect(model_->bookmarkSignals(), &Ternelo2::BookmarkEvents::TNBookmarkSignalGenerator::lastBookmarkExecuted, mainWindow,
      &QMainWindow::close, Qt::QueuedConnection);

  // The host receives a share of this object, which refers back to the extension. Close therefore
  // detaches it as well as uninstalling it, since a share may live on elsewhere.
  tocManager_ = std::make_shared<TocManager>(*this);
  provider_->installBookmarkTocManager(tocManager_);
  dataListener_ = std::make_shared<DataListener>(*this);
  provider_->dataStore()->addListener(dataListener_);
  // The adapter holds plain references to the list, the model and the eye manager, so it has to
  // leave the clock before Close frees them.
  clockAdapter_ = std::make_shared<BookmarkClockAdapter>(*bookmarks_, *model_, *latchingEpm_);
  provider_->clock()->registerTimeCallback(clockAdapter_);

  const QIcon icon(BOOKMARK_ICON);
  auto* show = new QAction(icon, tr("Bookmarks..."), mainWindow);
  show->setShortcut(QKeySequence(Qt::ALT + Qt::Key_B));
  show->setToolTip(kelQt::formatTooltip(tr("Bookmarks"),
    tr("Configure bookmarks for the scenario that serve as time-stamped scriptable events.<p>Bookmarks only "
       "execute in file mode.<p>Event files can be saved and loaded.")));
  connect(show, &QAction::triggered, this, &BookmarkEventsExtension::showDialog_);
  kelQt::Action* showAction = registerAction_(QStringLiteral("Bookmarks"), show);
  provider_->insertMenuAction(provider_->getOrCreateMenu(nullptr, 550, tr("Tools")), 145, showAction);

  auto* addComment = new QAction(icon, tr("Add Bookmark..."), mainWindow);
  connect(addComment, &QAction::triggered, this, &BookmarkEventsExtension::showAndPrepareComment_);
  registerAction_(QStringLiteral("Add Bookmark"), addComment);

  executeAction_ = new QAction(QIcon(QStringLiteral(":/Bookmarks/images/Symbol Bolt.png")), tr("Execute Bookmark"),
    mainWindow);
  executeAction_->setCheckable(true);
  executeAction_->setChecked(model_->isExecuting());
  // The action and the model follow each other in both directions. This does not loop, because a
  // QAction sends toggled only when its checked state really changes.
  connect(executeAction_, &QAction::toggled, model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::setExecute);
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::executeChanged, executeAction_,
    &QAction::setChecked);
  registerAction_(executeAction_->text(), executeAction_);

  // The host can open the dialog through this task. createDialog_ gives it the window once there
  // is one.
  layoutTask_ = std::make_shared<kelQt::StartupLayoutTask>(this, &BookmarkEventsExtension::showDialog_);
  provider_->registerStartupLayoutTask(Name(), layoutTask_);

  initializePrototypeRegistry_();

  kelQt::ActionRegistry* actions = provider_->actionRegistry();
  for (const QString& name : {QStringLiteral("Stop"), QStringLiteral("Play Forward")})
  {
    // Looked up once, during start. An action the host does not have by then is passed over and
    // not searched for again.
    if (kelQt::Action* action = actions->findAction(name))
      connect(action->action(), &QAction::triggered, this, &BookmarkEventsExtension::stopPauseTimers_);
  }

  kelQt::Settings& settings = *provider_->settings();
  showAllBarsSetting_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings, SHOW_ALLBARS_SETTING,
    kelQt::Settings::MetaData::makeBoolean(true, QObject::tr("Show All Bars"), kelQt::Settings::STANDARD));
  // Every start begins with the bars shown, whatever was stored.
  showAllBarsSetting_->setValue(true);
  // Connected only after the value was set above, so that the reset at start does not itself
  // trigger the host's bar action.
  connect(showAllBarsSetting_.get(), &kelQt::BoundBooleanSetting::valueChanged, this,
    &BookmarkEventsExtension::toggleAllBars_);

  settingsRestore_ = std::make_unique<SettingsRestore>(settings);
  connect(provider_->extensionSignals(), &Orvane::Extensions::ExtensionSignals::deletedScenario, settingsRestore_.get(),
    &SettingsRestore::reset);
  // settingSignals_ was created by initializePrototypeRegistry_ above; this connection cannot be
  // moved ahead of that call. The signal comes before a settings file loads, while the user's
  // normal settings can still be captured.
  connect(settingSignals_.get(), &KelSettingSignalProvider::settingsAboutToLoad, settingsRestore_.get(),
    &SettingsRestore::createFirstNormalSettings);
  connect(model_.get(), &Ternelo2::BookmarkEvents::BookmarkItemModel::executeChanged, settingsRestore_.get(),
    &SettingsRestore::changeExecuteMode);
  // Execution ends while the host is still running, so that the settings restore, which listens to
  // executeChanged, gets its turn before Close.
  connect(provider_->extensionSignals(), &Orvane::Extensions::ExtensionSignals::mainWindowClosing, this,
    &BookmarkEventsExtension::stopExecute_);
}

// Undoes StartUp in an order that leaves no callback pointing at a freed object: first the host's
// callbacks, then the window, then the actions, and last the data. A second call finds the members
// empty and frees nothing more.
void BookmarkEventsExtension::Close()
{
  if (provider_)
  {
    // The host calls the index service no more; a share a caller still holds answers 1.
    provider_->installBookmarkTocManager(nullptr);
    tocManager_->detach();
    provider_->clock()->removeTimeCallback(clockAdapter_);
    provider_->dataStore()->removeListener(dataListener_);
    kelVis::View* mainView = provider_->mainView();
    if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
      views->removeCallback(renameMonitor_.get());
  }
  if (window_)
  {
    // The observer refers to the window, so it leaves the clock before the window goes. The window
    // is deleted directly here, ahead of the model and prototypes it was given as plain pointers.
    provider_->clock()->removeModeChangeCallback(clockModeObserver_);
    delete window_;
    window_ = nullptr;
  }
  // A window closed earlier may still wait for its deletion; its code leaves with this library.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The host's commands forget the actions; deleting them takes them out of the host's menus too.
  kelQt::ActionRegistry* commands = provider_ ? provider_->actionRegistry() : nullptr;
  for (const auto& [description, action] : registeredActions_)
  {
    // Another action may by now be registered under the same description. Only an entry that still
    // wraps this extension's own QAction is removed.
    const kelQt::Action* registered = commands ? commands->findAction(description) : nullptr;
    if (registered && registered->action() == action.get())
      commands->removeAction(description);
  }
  // Deletes the QActions. executeAction_ points to one of them and is cleared next for that
  // reason.
  registeredActions_.clear();
  executeAction_ = nullptr;
  // From here on, users go before what they use: the converter before the prototypes it takes its
  // screen text from, the model before the list, and the prototypes before the managers, HUD and
  // signal providers handed to them.
  screenTextConverter_.reset();
  model_.reset();
  layoutTask_.reset();
  bookmarks_.reset();
  prototypes_.reset();
  prefRules_.reset();
  gogManager_.reset();
  hudManager_.reset();
  eyePositionSignals_.reset();
  insetSignals_.reset();
  gogSignals_.reset();
  settingSignals_.reset();
  prefRuleSignals_.reset();
  showAllBarsSetting_.reset();
  settingsRestore_.reset();
  // Cleared last, as the steps above still need the host. From now on the slots that test it
  // return at once.
  provider_ = nullptr;
}

QString BookmarkEventsExtension::Name() const
{
  return QStringLiteral("Bookmark Events");
}

QStringList BookmarkEventsExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.EyePositionManager"), QStringLiteral("orvaneid.ORVANE10.GogManager"),
    QStringLiteral("orvaneid.ORVANE10.PrefRulesManager"), QStringLiteral("orvaneid.ORVANE10.FileSearch"),
    QStringLiteral("orvaneid.ORVANE10.ExtensionLoader.LoadingComplete")};
}

// Creates a prototype for each kind of bookmark and registers it under the category it reports
// itself. The check lets the work go on only while the store holds exactly one prototype; after
// the first run there are more, so a repeated call changes nothing.
void BookmarkEventsExtension::initializePrototypeRegistry_()
{
  if (prototypes_->numPrototypes() != 1)
    return;
  using Model = Ternelo2::BookmarkEvents::BookmarkItemModel;

  gogSignals_ = std::make_unique<KelGogSignalProvider>(nullptr);
  // The signal providers report outside changes to this same model slot, whichever kind of
  // bookmark is concerned. The provider exists even if the prototype below is not made.
  connect(gogSignals_.get(), &KelGogSignalProvider::dataExternallyChanged, model_.get(),
    &Model::dataChangedByExternalSource);
  // Held for the prototypes' life, as the preference-rules manager below.
  gogManager_ = provider_->gogManager();
  // A host without this manager loses this one kind of bookmark and the rest are still registered.
  // The main view, mouse dispatcher and view manager are treated the same way below.
  if (gogManager_)
  {
    auto* gog = new KelGogChange(*gogManager_, *provider_->dataStore(), *gogSignals_);
    prototypes_->addMapping(gog->serializeCategory(), gog);
  }

  eyePositionSignals_ = std::make_unique<KelEyePositionSignalProvider>();
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::requestCreateEyePosition, this,
    &BookmarkEventsExtension::createEyePositionWithDefaultName_);
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::requestAddEyePositionNow, this,
    &BookmarkEventsExtension::createEyePositionWithDefaultName_);
  // Signal to signal: the provider need not know the window. createDialog_ links the extension's
  // signal to the current window, so without a dialog the request reaches nobody.
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::requestAddEyePositionBookmarkNow, this,
    &BookmarkEventsExtension::addEyePositionBookmarkNow);
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::requestShowViewGui, this,
    &BookmarkEventsExtension::showViewGui_);
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::requestShowEyePositionGui, this,
    &BookmarkEventsExtension::showEyePositionGui_);
  connect(eyePositionSignals_.get(), &KelEyePositionSignalProvider::dataExternallyChanged, model_.get(),
    &Model::dataChangedByExternalSource);
  kelVis::View* mainView = provider_->mainView();
  if (mainView)
  {
    auto* eyePosition = new KelEyePositionChange(*eyePositionSignals_, *mainView, latchingEpm_, *renameMonitor_);
    prototypes_->addMapping(eyePosition->serializeCategory(), eyePosition);
  }

  prefRuleSignals_ = std::make_unique<KelPrefRuleSignalProvider>();
  connect(prefRuleSignals_.get(), &KelPrefRuleSignalProvider::dataExternallyChanged, model_.get(),
    &Model::dataChangedByExternalSource);
  // Held for the prototypes' life: the host may install another manager meanwhile.
  prefRules_ = provider_->prefRulesManager();
  auto* rule = new KelPrefRuleChange(*prefRuleSignals_, *prefRules_);
  prototypes_->addMapping(rule->serializeCategory(), rule);

  settingSignals_ = std::make_unique<KelSettingSignalProvider>();
  connect(settingSignals_.get(), &KelSettingSignalProvider::dataExternallyChanged, model_.get(),
    &Model::dataChangedByExternalSource);
  auto* settingsFile = new KelSettingsFile(*settingSignals_, *provider_->settingsModel());
  prototypes_->addMapping(settingsFile->serializeCategory(), settingsFile);

  auto* image = new KelImageChange(hudManager_.get(), *provider_);
  prototypes_->addMapping(image->serializeCategory(), image);

  // Screen texts need the host's mouse dispatcher for their editor's mouse placement.
  if (kelUtil::MouseDispatcher* dispatcher = provider_->mouseDispatcher())
  {
    auto* screenText = new KelScreenTextChange(hudManager_.get(), *dispatcher);
    prototypes_->addMapping(screenText->serializeCategory(), screenText);
    // The converter refers to the prototype just registered. Without a dispatcher it stays null,
    // and createDialog_ passes that null on to the window.
    screenTextConverter_ = std::make_unique<ConvertToScreenTextImpl>(*screenText);
  }
  else
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "[Bookmarks] The host has no mouse dispatcher: screen text "
                                                 "bookmarks are not available\n";

  insetSignals_ = std::make_unique<KelInsetSignalProvider>(nullptr);
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
  {
    auto* inset = new KelInsetChange(*views, *insetSignals_, *renameMonitor_);
    prototypes_->addMapping(inset->serializeCategory(), inset);
  }
  connect(insetSignals_.get(), &KelInsetSignalProvider::requestShowInsetsGui, this,
    &BookmarkEventsExtension::showViewGui_);
  connect(insetSignals_.get(), &KelInsetSignalProvider::dataExternallyChanged, model_.get(),
    &Model::dataChangedByExternalSource);

  auto* time = new KelTimeChange(*provider_->clock(), *provider_->dataStore());
  prototypes_->addMapping(time->serializeCategory(), time);
  auto* action = new KelActionEvent(*provider_->actionRegistry());
  prototypes_->addMapping(action->serializeCategory(), action);
  auto* highlight = new KelHighlightChange(*provider_);
  prototypes_->addMapping(highlight->serializeCategory(), highlight);
}

// Builds the window and links it to the clock, the units and the extension. Callers make sure that
// provider_ is set and window_ is null. On false nothing was created and window_ is still null.
bool BookmarkEventsExtension::createDialog_()
{
  const std::shared_ptr<Orvane::Extensions::MediaProvider> media = provider_->mediaProvider();
  if (!media || !media->provider())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "No MediaProvider available, cannot open Bookmark dialog\n";
    return false;
  }
  kelCore::Clock& clock = *provider_->clock();
  window_ = new Ternelo2::BookmarkEvents::BookmarkWindow(provider_->mainWindow(), model_.get(), clock,
    prototypes_.get(), provider_->settings(), media->provider(), provider_->dataStore());
  // Brings back what closeDialog stored from the previous window, since each opening after a close
  // gets a new one.
  window_->restoreFilters(savedFilters_);
  window_->setScreenTextFactory(screenTextConverter_.get());
  window_->restoreEventType(savedEventType_);
  window_->setExecuteAction(executeAction_);
  connect(window_, &Ternelo2::BookmarkEvents::BookmarkWindow::bookmarksContextMenuAboutToShow, this,
    &BookmarkEventsExtension::addToBookmarkContextMenu_);
  if (kelQt::Action* startStop = provider_->actionRegistry()->findAction(QStringLiteral("Start/Stop")))
    window_->addAction(startStop->action());

  // A new observer for each window, because it holds the window by reference. closeDialog and
  // Close both take it off the clock before the window goes.
  clockModeObserver_ = std::make_shared<BookmarkClockModeObserver>(*window_, *model_);
  // The observer hears only of later changes, so the current range is set here once by hand.
  model_->setValidTimeBounds(clock.startTime(), clock.endTime());
  clock.registerModeChangeCallback(clockModeObserver_);

  UTILS::UnitRegistry* units = provider_->unitRegistry();
  // Both pointers may be null when the host has no unit registry. The window is told so through
  // setupUnits, and the links to the time format, precision and zone are then left out.
  UTILS::UnitContext* context = units ? units->getOrCreateContext(QStringLiteral("Bookmarks")) : nullptr;
  window_->setupUnits(context, units);
  connect(window_, &Ternelo2::BookmarkEvents::BookmarkWindow::closedGui, this, &BookmarkEventsExtension::closeDialog);
  // Qt drops this link when the window is destroyed, so closing the dialog needs no matching
  // disconnect.
  connect(this, &BookmarkEventsExtension::addEyePositionBookmarkNow, window_,
    &Ternelo2::BookmarkEvents::BookmarkWindow::addBookmarkNow);
  if (context)
  {
    connect(context, &UTILS::UnitContext::timeFormatChanged, window_,
      &Ternelo2::BookmarkEvents::BookmarkWindow::setTimeFormat);
    connect(context, &UTILS::UnitContext::timePrecisionChanged, window_,
      &Ternelo2::BookmarkEvents::BookmarkWindow::setTimePrecision);
    connect(context, &UTILS::UnitContext::timeZoneChanged, window_,
      &Ternelo2::BookmarkEvents::BookmarkWindow::setTimeZone);
    // The signals report changes only, so the present values are handed over once as well.
    // Otherwise the window would keep its own defaults until the user next changed a unit.
    window_->setTimeFormat(context->timeFormat());
    window_->setTimePrecision(context->timePrecision());
    window_->setTimeZone(context->timeZone());
    connect(context, &UTILS::UnitContext::timePrecisionChanged, model_.get(),
      &Ternelo2::BookmarkEvents::BookmarkItemModel::setTimePrecision);
    connect(context, &UTILS::UnitContext::timeZoneChanged, model_.get(),
      &Ternelo2::BookmarkEvents::BookmarkItemModel::setTimeZone);
    // The model takes the precision and zone too, and it outlives the window, so these values stay
    // in place after the dialog closes.
    model_->setTimePrecision(context->timePrecision());
    model_->setTimeZone(context->timeZone());
  }
  layoutTask_->setWidget(window_);
  return true;
}

// Reuses the open window or builds one. If building fails, createDialog_ has already reported the
// reason and nothing is shown.
void BookmarkEventsExtension::showDialog_()
{
  if (!provider_)
    return;
  if (window_ || createDialog_())
    window_->show();
}

// Like showDialog_, but leaves it to the window to get ready for a new comment.
void BookmarkEventsExtension::showAndPrepareComment_()
{
  if (!provider_)
    return;
  if (window_ || createDialog_())
    window_->prepareNewComment();
}

// Runs from the window's own closedGui signal, so the window may not be deleted on the spot:
// control still returns into it. It is unlinked from the clock, its state is saved, and
// deleteLater removes it afterwards. window_ becomes null at once, so that the next request builds
// a new window even if the old one is still waiting.
void BookmarkEventsExtension::closeDialog()
{
  if (!window_)
    return;
  provider_->clock()->removeModeChangeCallback(clockModeObserver_);
  savedFilters_ = window_->saveFilters();
  savedEventType_ = window_->eventType();
  window_->hide();
  window_->deleteLater();
  window_ = nullptr;
}

// Lets a caller commit latched eye moves without waiting for a new clock time. Before StartUp
// there is no manager and the call does nothing.
void BookmarkEventsExtension::commitEyeTransitions()
{
  if (latchingEpm_)
    latchingEpm_->commit();
}

// Tells the user of success and failure alike, while the scenario's file entry is updated by a
// separate connection that acts on success only.
void BookmarkEventsExtension::notifyUserAboutSave_(QString filename, bool valid)
{
  const QString name = QFileInfo(filename).fileName();
  showToast_(valid ? tr("Successfully saved bookmarks file: %1").arg(name)
                   : tr("Failed to save bookmarks file: %1\nCheck Console for error messages.").arg(name));
}

void BookmarkEventsExtension::saveEventDocs_()
{
  if (!provider_)
    return;
  const QString fileName = kelQt::FileDialog::saveFile(provider_->mainWindow(),
    tr("Save Event Format Documentation"), QStringLiteral("SETTINGS/LastDocsDir"),
    tr("LaTeX Files (*.tex)\nText Files (*.txt)\nAll Files(*)"));
  // An empty name means that the user cancelled the dialog.
  if (fileName.isEmpty())
    return;
  const std::string name = QFile::encodeName(fileName).toStdString();
  // Everything is formatted in memory first, so the file writer gets the whole document in one
  // piece. The extension .tex selects LaTeX, and any other name gets plain text.
  std::ostringstream out;
  if (kelCore::getExtension(name, true) == ".tex")
  {
    Ternelo2::BookmarkEvents::LatexFormatter formatter(out);
    prototypes_->documentAll(formatter);
  }
  else
  {
    Ternelo2::BookmarkEvents::OstreamDocumentationFormatter formatter(out);
    prototypes_->documentAll(formatter);
  }
  // The documentation replaces the file only once it is written whole, so a save that fails, also
  // part-way or at the close, is reported and leaves the earlier file as it was.
  const QString shortName = QFileInfo(fileName).fileName();
  std::string error;
  if (!kelCore::AtomicFileWriter().write(name, out.str(), error))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << "\n";
    showToast_(tr("Unable to save: %1").arg(shortName));
    return;
  }
  showToast_(tr("Saved: %1").arg(shortName));
}

void BookmarkEventsExtension::addToBookmarkContextMenu_(std::vector<Ternelo2::BookmarkEvents::BMEvent*> events,
  QMenu& menu)
{
  Lintra::Extensions::MenuPopupManipulator* popups = provider_ ? provider_->menuPopupManipulator() : nullptr;
  if (events.empty() || !popups)
    return;
  QVariantList list;
  // The events travel as void pointers inside variants, so a receiver must cast each one back to
  // exactly BMEvent*, not to a derived class. The list holds no ownership.
  for (Ternelo2::BookmarkEvents::BMEvent* event : events)
    list.append(QVariant::fromValue(static_cast<void*>(event)));
  Lintra::Extensions::WhatWasClicked clicked{Lintra::Extensions::CLICKED_BOOKMARKS,
    {{Lintra::Extensions::CLICKED_BOOKMARK_LIST, list}}};
  // Counted before the host adds its entries. If the menu grows from 5 actions to 8, the separator
  // goes in front of the one at index 5, the first new entry; if nothing was added, there is no
  // separator.
  const int before = menu.actions().size();
  popups->populateMenu(menu, &clicked);
  const QList<QAction*> actions = menu.actions();
  if (actions.size() > before)
    menu.insertSeparator(actions.at(before));
}

// Called when a scenario has finished loading, if the execute flag was given on the command line.
void BookmarkEventsExtension::enableExecuteMode_()
{
  if (model_)
    model_->setExecute(true);
}

// Switching off and on again sends executeChanged, which makes setPauses_ collect the stopping
// times anew from the file just loaded. If execution is off there is nothing to refresh, and this
// does not switch it on.
void BookmarkEventsExtension::restartExecuteMode_()
{
  if (!model_ || !model_->isExecuting())
    return;
  model_->setExecute(false);
  model_->setExecute(true);
}

void BookmarkEventsExtension::stopExecute_()
{
  // Goes through the action, not the model: unchecking it sends toggled, which calls
  // setExecute(false), so the button and the model stay in step.
  if (executeAction_ && executeAction_->isChecked())
    executeAction_->setChecked(false);
}

void BookmarkEventsExtension::toggleAllBars_(bool showBars)
{
  if (!provider_)
    return;
  kelQt::Action* toggle = provider_->actionRegistry()->findAction(QStringLiteral("Toggle All Bars"));
  // The host offers only a toggle, so it is triggered just when its state differs from the wanted
  // one. With the bars shown and showBars true, a trigger would hide them.
  if (toggle && toggle->action()->isChecked() != showBars)
    toggle->action()->trigger();
}

// Both the create and the add-now request of the eye-position editor end here, so they run the
// same host action.
void BookmarkEventsExtension::createEyePositionWithDefaultName_()
{
  executeHostAction_(SAVE_INSTANT_EYE_POSITION_TITLE);
}

void BookmarkEventsExtension::showViewGui_()
{
  executeHostAction_(SHOW_VIEW_GUI_ACTION_NAME);
}

void BookmarkEventsExtension::showEyePositionGui_()
{
  executeHostAction_(SHOW_EYE_POSITION_GUI_ACTION_NAME);
}

// Runs a host action by its description. The lookup first keeps a name the host does not know from
// being passed to execute.
void BookmarkEventsExtension::executeHostAction_(const QString& description) const
{
  if (!provider_)
    return;
  kelQt::ActionRegistry* actions = provider_->actionRegistry();
  if (actions->findAction(description))
    actions->execute(description);
}

kelQt::Action* BookmarkEventsExtension::registerAction_(const QString& description, QAction* action)
{
  // The extension owns the action from here on, although the main window was given as its parent.
  // The description is stored with it because Close needs it to find the host's entry again.
  registeredActions_.emplace_back(description, std::unique_ptr<QAction>(action));
  return provider_->registerAction(ACTIONS_GROUP, description, action);
}

void BookmarkEventsExtension::showToast_(const QString& text) const
{
  provider_->toast()->showText(text, kelQt::Toast::DURATION_SHORT);
}

} }
