#include "app/mainwindow/kelMainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QCursor>
#include <QDesktopServices>
#include <QDesktopWidget>
#include <QBoxLayout>
#include <QStatusBar>
#include <QStyle>
#include <QSysInfo>
#include <QToolBar>
#include <QDir>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QTreeView>
#include <osg/DisplaySettings>
#include <osg/Geode>
#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/EarthManipulator>
#include <osgEarth/HTTPClient>
#include <osgEarth/Registry>
#include <osgEarth/WinInetHTTPImplementationFactory>
#include <osgViewer/CompositeViewer>
#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/adapter/ReplayCallback.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/CloudStateManagerImpl.h"
#include "app/mainwindow/DataStoreYearBindingListener.h"
#include "app/mainwindow/FrameEventHandler.h"
#include "app/mainwindow/HoverModeBalloon.h"
#include "app/mainwindow/LayoutManager.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/PlaylistMediaProvider.h"
#include "app/mainwindow/OrvaneSignals.h"
#include "app/mainwindow/ViewCenterManager.h"
#include "app/mainwindow/ViewSupport.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/extensions/ExtensionConstants.h"
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/ExtensionServices.h"
#include "app/layertree/LayerTree.h"
#include "core/time/Angle.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "app/extensions/HookManager.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "utils/qt/CommandLineArguments.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/scenario/Scenario.h"
#include "ui_StatusBarWidget.h"
#include "ui_commandLineHelp.h"
#include "ui_kelMainWindow.h"
#include "kelData/DataStore.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelNotify/Notify.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelUtil/DynamicSelectionPicker.h"
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelUtil/PlatformPopupManipulator.h"
#include "kelVis/EntityNode.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelVis/FocusManager.h"
#include "kelVis/IntersectPicker.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/Utils.h"
#include "kelVis/ViewManager.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/ScopedStatsTimer.h"
#include "kelVis/StatsTimer.h"
#include "kelVis/View.h"
#include "kelVis/Registry.h"
#include "kelVis/Viewer.h"
#include "pluginserver/qthost/PluginConsole.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/PluginMouseManipulator.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/console/FileUtilities.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/BoundStringListSetting.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/view/ViewWidget.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/MruList.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "qttoolkit/widgets/TimeSliderClockBinding.h"
#include "core/time/Calendar.h"
#include "core/time/VisualizationClock.h"
#include "core/time/Exception.h"
#include "core/text/FileUtils.h"
#include "utils/CPUStatistics.h"
#include "utils/TimeString.h"
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/FileLock.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/HelpViewer.h"
#include "utils/qt/MouseEventFilter.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/GlRequirementsTest.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// The share of the screen that the window takes when no geometry was saved.
const double DEFAULT_SCREEN_SHARE = 0.8;

/// The hot-key file in the home data, and the older one read when it is missing.
const QString HOT_KEY_FILE = "/orvane10.qhotkey";
const QString OLD_HOT_KEY_FILE = "/orvane10.hotKey.ini";
const QString HOT_KEY_GROUP = "KeyBindings";

/// How often the status bar's clock is brought up to date.
const int CLOCK_LABEL_INTERVAL_MS = 1000;

/// The number of recent files kept.
const int RECENT_FILES = 10;

/// How long a closing window waits for the settings file's shutdown lock.
const int SHUTDOWN_LOCK_TIMEOUT_MS = 10000;


/// The kinds of entity the dynamic-selection picker picks (kelData::ObjectType bits).
const int DYNAMIC_SELECTION_PICK_MASK = 0xA21;

/// The OpenGL context profile the view widget asks for: the core-profile bit.
const unsigned int CORE_PROFILE_MASK = 0x1;

const QString TERRAIN_CONFIG_FILE = QString::fromStdString(kelUtil::DbConfigurationFile::TERRAIN_CONFIG_FILE_SETTING);

/// The default number of pager threads: 1.5 per processor, 2 to 32.
int defaultPagerThreads()
{
  const int threads = static_cast<int>(1.5 * CPUStatistics::getNumProcessors());
  return std::clamp(threads, 2, 32);
}

std::string nativePath(const QString& path)
{
  return QDir::toNativeSeparators(path).toStdString();
}

/// What the provider's operation gives; null without a provider.
template <typename Result>
std::shared_ptr<Result> fromProvider(const ExtensionServices* provider,
  std::shared_ptr<Result> (ExtensionServices::*operation)() const)
{
  return provider ? (provider->*operation)() : nullptr;
}

}

/// Reapplies the live-adjustable settings whenever one of them changes.
class kelMainWindow::SettingsObserver : public Settings::Observer
{
public:
  explicit SettingsObserver(kelMainWindow& window) : window_(window) {}
  void onSettingChange(const QString&, const QVariant&) override { window_.reapplySettings_(); }

private:
  kelMainWindow& window_;
};

/// Hands drags and drops on the 3-D view to the window, so that they behave as on its frame.
class kelMainWindow::DragEventFilter : public QObject
{
public:
  explicit DragEventFilter(kelMainWindow& window) : QObject(&window), window_(window)
  {
    setObjectName("MainViewDragEventFilter");
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::DragEnter)
    {
      if (auto* dragEnter = dynamic_cast<QDragEnterEvent*>(event))
      {
        window_.dragEnterEvent(dragEnter);
        return true;
      }
    }
    else if (event->type() == QEvent::Drop)
    {
      if (auto* drop = dynamic_cast<QDropEvent*>(event))
      {
        window_.dropEvent(drop);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  kelMainWindow& window_;
};

/// Enables the window's commands that need a scenario, or live data, as the scenario's data mode changes.
class kelMainWindow::DataModeCallback : public PIServer::BaseScenario::DataModeObserver
{
public:
  explicit DataModeCallback(kelMainWindow& window) : window_(window) {}

  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode) override
  {
    window_.applyDataMode_(mode);
  }
  void onServerStatusChange(PIServer::BaseScenario::ServerStatus, uint32_t) override {}
  void onFilenameChange(const std::string&) override { window_.updateTitleBar(); }

private:
  kelMainWindow& window_;
};

/// Puts the display back on live data when plug-ins turn replay off during a replay, and says who did.
class kelMainWindow::ReplayObserver : public Plugin::ReplayCallback
{
public:
  explicit ReplayObserver(kelMainWindow& window) : window_(window) {}

  void stateChange(bool enabled, const std::string& who, const std::string& why) override
  {
    if (enabled || !window_.scenario_->clock()->isLiveMode())
      return;
    kelCore::VisualizationClock* clock = window_.scenario_->visualizationClock();
    if (!clock || clock->isLockedToDataClock())
      return;
    clock->setLockedToDataClock(true);
    window_.timeSlider_->setStyleSheet(QString());
    window_.messageBoxes_->warning(window_.window(), tr("Replay Mode Disabled"),
      QString("Replay Mode has been turned off by:\n\n%1: %2").arg(QString::fromStdString(who), QString::fromStdString(why)));
  }

private:
  kelMainWindow& window_;
};

/// Heads the context menu of a picked entity with its name; asked last, it says an entity was
/// clicked when the picker holds one. Any right click first hides the hover balloon.
class kelMainWindow::RightClickMenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  RightClickMenuListener(kelVis::Picker& picker, kelUtil::PlatformPopupManipulator& balloon)
    : picker_(&picker), balloon_(balloon)
  {
  }

  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override
  {
    balloon_.clear();
    kelVis::EntityNode* entity = pickedEntity_();
    if (!entity)
      return nullptr;
    auto* clicked = new Lintra::Extensions::WhatWasClicked;
    clicked->type = Lintra::Extensions::CLICKED_ENTITY;
    clicked->properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID] = QVariant::fromValue<quint64>(entity->getId());
    return clicked;
  }

  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    if (clicked.type != Lintra::Extensions::CLICKED_ENTITY ||
        !clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
      return;
    kelVis::EntityNode* entity = pickedEntity_();
    if (!entity)
      return;
    if (!title_)
    {
      // Disabled, so that it reads as the menu's heading.
      title_ = std::make_unique<QAction>(tr(""), nullptr);
      title_->setEnabled(false);
    }
    title_->setText(QString::fromStdString(entity->getEntityName()));
    menu.insertMenuAction(nullptr, 0, title_.get());
    menu.insertMenuSeparator(nullptr, 10);
  }

private:
  kelVis::EntityNode* pickedEntity_() const
  {
    osg::ref_ptr<kelVis::Picker> picker;
    return picker_.lock(picker) ? picker->pickedEntity() : nullptr;
  }

  osg::observer_ptr<kelVis::Picker> picker_;
  kelUtil::PlatformPopupManipulator& balloon_;
  std::unique_ptr<QAction> title_;
};

/// Opens the entity menu where a hooked entity was right-clicked.
class kelMainWindow::HookRightClickObserver : public Extensions::HookManager::HookRightClickObserver
{
public:
  explicit HookRightClickObserver(Lintra::Extensions::ViewMenuPopupManipulator& menus) : menus_(menus) {}
  void hookRightClick(uint64_t entityId, int x, int y) override { menus_.popupMenuForEntity(entityId, x, y); }

private:
  Lintra::Extensions::ViewMenuPopupManipulator& menus_;
};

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
    dragAndDrop_(std::make_unique<PIServer::PluginDragAndDrop>())
{
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
  emit onLoadMessage(tr("Initializing Application Settings"));
  initSettings_();

  emit onLoadMessage(tr("Creating User Interface"));
  initForms_();
  setAcceptDrops(true);
  mru_ = std::make_unique<kelQt::MruList>(RECENT_FILES, nullptr);
  mru_->insertMru(*mainForm_->menuFile, mainForm_->actionQuit, true, true, true);
  timeSlider_ = new QSlider(this);
  timeSlider_->setRange(0, 10000);
  timeSlider_->setPageStep(100);
  timeSlider_->setObjectName("TimeSlider");
  connect(timeSlider_, &QSlider::sliderPressed, this, &kelMainWindow::timeSliderPressed_);
  connect(timeSlider_, &QSlider::sliderReleased, this, &kelMainWindow::timeSliderReleased_);
  pluginSupport_ = std::make_unique<PluginSupport>(*this);
  initHelp_();

  connect(&clockLabelTimer_, &QTimer::timeout, this, &kelMainWindow::updateSystemTimeLabel_);
  clockLabelTimer_.start(CLOCK_LABEL_INTERVAL_MS);
  updateSystemTimeLabel_();
  connect(&pluginCallbackTimer_, &QTimer::timeout, this, &kelMainWindow::doPluginCallbacks);
  pluginCallbackTimer_.setSingleShot(true);
  connect(&redrawTimer_, &QTimer::timeout, this, [this] { redrawOpenGL(); });
  redrawTimer_.setSingleShot(true);
  redrawTimer_.setInterval(redrawInterval(settings_->value(keys::FRAME_RATE).toInt()));

  emit onLoadMessage(tr("Creating Scenario"));
  scenario_ = std::make_unique<Orvane::Scenario::Scenario>(*settings_);
  dataModeCallback_ = std::make_shared<DataModeCallback>(*this);
  scenario_->registerDataModeChangeCallback(dataModeCallback_);
  // The sun follows the displayed time, and so does the slider, which also sets it.
  skyTimeUpdater_ = std::make_shared<kelExamples::SkyNodeTimeUpdater>();
  scenario_->visualizationClock()->registerTimeCallback(skyTimeUpdater_);
  timeSliderBinding_ = new kelQt::TimeSliderClockBinding(timeSlider_, scenario_->visualizationClock(),
    kelQt::TimeSliderClockBinding::HIDE_AND_DISABLE_SLIDER);
  unitRegistry_ = std::make_unique<UTILS::UnitRegistry>();
  unitsSettings_ = std::make_unique<kelQt::SettingsGroup>(settings_.get(), "Units");
  unitRegistry_->bindTo(unitsSettings_.get());
  scenario_->dataStore()->addScenarioListener(std::make_shared<DataStoreYearBindingListener>(*unitRegistry_));
  unitRegistry_->getOrCreateContext("Entity Defaults");

  emit onLoadMessage(tr("Initializing Action Registry"));
  initMainViewContainer_();
  initConsoleDock_();
  initActionRegistry_();
  initRecentFileList_();
  initGeoFilterAction_();
  connect(liveDataFlushAction_, &QAction::triggered, this, &kelMainWindow::flushScenario);
  connect(mainForm_->actionFlush, &QAction::triggered, this, &kelMainWindow::confirmFlush);

  trackModeSetting_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, *settings_, keys::TRACK_HISTORY_MODE,
    Settings::MetaData::makeEnumeration(0, {{0, "None"}, {1, "Point"}, {2, "Line"}, {3, "Ribbon"}, {4, "Bridge"}},
      tr("Type of track history"), Settings::STANDARD));
  connect(trackModeSetting_.get(), &kelQt::BoundIntegerSetting::valueChanged, this, &kelMainWindow::setTrackMode_);
  setTrackMode_(trackModeSetting_->value());
  const QVariant dynamicScaling = settings_->value(keys::PLATFORM_DYNAMIC_SCALING, Settings::MetaData::makeBoolean(false,
    kelQt::formatTooltip(tr("Platform Dynamic Scaling"), tr("Use dynamic scaling for platforms by default. This setting "
      "only applies during ORVANE startup, and is independent of the Toggle Dynamic Scaling hotkey/button. <b>This "
      "setting only takes effect on restart.</b>")), Settings::STANDARD), Settings::ObserverPtr());
  if (dynamicScaling.isValid() && dynamicScaling.toBool())
    dynamicScale();
  // Every command that needs a scenario starts as without one.
  dataModeCallback_->onModeChange(PIServer::BaseScenario::NO_SCENARIO, PIServer::BaseScenario::NO_SCENARIO);

  // Until a saved layout says otherwise, the window takes most of its screen, centred on it.
  const QRect available = QApplication::desktop()->availableGeometry(this);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * DEFAULT_SCREEN_SHARE, available));
}

void kelMainWindow::initMainViewContainer_()
{
  mainDock_ = new MainViewDockWidget(QObject::tr(Extensions::DISPLAY_DOCK_WIDGET), mainForm_->horizontalLayout,
    settings_.get(), this);
  mainDock_->hide();
  mainDock_->setTitleBarVisible(false);
  mainDock_->setEscapeClosesWidget(false);
  mainDock_->installEventFilter(new DragEventFilter(*this));
  mainDock_->setAcceptDrops(true);
  addDockWidget(Qt::RightDockWidgetArea, mainDock_);

  mainViewFrame_ = new QWidget(mainDock_);
  auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, mainViewFrame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setObjectName("MainViewLayout");
  mainViewFrame_->setObjectName("MainViewFrame");
  mainViewFrame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  mainDock_->setWidget(mainViewFrame_);
}

void kelMainWindow::initConsoleDock_()
{
  consoleDock_ = new kelQt::DockWidget("Console", settings_.get(), this);
  addDockWidget(Qt::BottomDockWidgetArea, consoleDock_);
  auto* view = new QTreeView(consoleDock_);
  view->setObjectName("ConsoleView");
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);
  view->setModel(&consoleDataModel_);
  // The newest lines stay in sight as they arrive.
  connect(&consoleDataModel_, &QAbstractItemModel::rowsInserted, view, &QTreeView::scrollToBottom);
  consoleDock_->setWidget(view);
  mainForm_->menuView->addAction(consoleDock_->toggleViewAction());
}

void kelMainWindow::initLayerTree_()
{
  layerTree_ = std::make_shared<LayerTree::LayerTree>();
  layerTreeDock_ = new kelQt::DockWidget("Layers", settings_.get(), this);
  addDockWidget(Qt::LeftDockWidgetArea, layerTreeDock_);
  layerTreeDock_->setWidget(layerTree_->createView(layerTreeDock_));
  mainForm_->menuView->addAction(layerTreeDock_->toggleViewAction());
  serviceProvider_->installLayerManager(layerTree_);
  emit serviceProvider_->extensionSignals()->layerManagerInitialized(*layerTree_);
}

void kelMainWindow::initHelp_()
{
  const struct { UTILS::HelpViewer** viewer; const QString& path; const char* scheme;
    void (kelMainWindow::*errorSlot)(UTILS::PdfLauncher::ErrorCode); } documents[] = {
    {&userManual_, ORVANE_USER_MANUAL_PDF, "manual", &kelMainWindow::unableToStartHelp_},
    {&quickStart_, ORVANE_QUICK_START_PDF, "quickstart", &kelMainWindow::unableToStartQuickStart_},
  };
  for (const auto& document : documents)
  {
    *document.viewer = new UTILS::HelpViewer(QString::fromStdString(kelCore::expandEnv(document.path.toStdString())), this);
    QDesktopServices::setUrlHandler(document.scheme, *document.viewer, "showPdfUrl");
    connect(*document.viewer, &UTILS::HelpViewer::errorStartingHelp, this, document.errorSlot);
  }
  const Ui_kelMainWindow& form = *mainForm_;
  connect(form.actionUserManual, &QAction::triggered, this, &kelMainWindow::helpUserManual);
  connect(form.actionQuickStart, &QAction::triggered, this, &kelMainWindow::helpQuickStart);
  connect(form.actionWebSite, &QAction::triggered, this, &kelMainWindow::helpWebSite);
  connect(form.actionHelpDesk, &QAction::triggered, this, &kelMainWindow::helpHelpDesk);
  connect(form.actionCommandLineHelp, &QAction::triggered, this, &kelMainWindow::helpCommandLine);
}

/// Opens the URL with the desktop's handler of its scheme; false when none took it.
static bool openUrl(const QString& url)
{
  return QDesktopServices::openUrl(QUrl(url));
}

void kelMainWindow::helpUserManual()
{
  UTILS::openHelpPage("manual:///");
}

void kelMainWindow::helpQuickStart()
{
  UTILS::openHelpPage("quickstart:///");
}

void kelMainWindow::helpWebSite()
{
  openWebPage_(URL_WEBSITE, tr("Web Site Unavailable"));
}

void kelMainWindow::helpHelpDesk()
{
  openWebPage_(URL_HELPDESK, tr("Help Desk Unavailable"));
}

void kelMainWindow::openWebPage_(const QString& url, const QString& title)
{
  if (openUrl(url))
    return;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load " << url.toStdString() << ", error reported from OS.\n";
  messageBoxes_->warning(this, title, tr("No web browser could be started to show the page.\n\n"
    "Open this address in a web browser:\n%1").arg(url));
}

void kelMainWindow::unableToStartHelp_(UTILS::PdfLauncher::ErrorCode errorCode)
{
  explainHelpFailure_(errorCode, tr("User Manual Unavailable"), tr("An error occurred while starting the help system.  "
    "Please ensure the help PDF file exists.\n\nExpected file location:\n%1"), ORVANE_USER_MANUAL_PDF);
}

void kelMainWindow::unableToStartQuickStart_(UTILS::PdfLauncher::ErrorCode errorCode)
{
  explainHelpFailure_(errorCode, tr("Quick Start Unavailable"), tr("An error occurred while starting the quick start "
    "help system.  Please ensure the help PDF file exists.\n\nExpected file location:\n%1"), ORVANE_QUICK_START_PDF);
}

void kelMainWindow::explainHelpFailure_(UTILS::PdfLauncher::ErrorCode errorCode, const QString& title,
  const QString& missingText, const QString& document)
{
  const QString path = QDir::toNativeSeparators(QString::fromStdString(kelCore::expandEnv(document.toStdString())));
  // The launcher fails to start only a document that is there: the desktop has no program for PDF files.
  const QString text = errorCode == UTILS::PdfLauncher::START_FAILED
    ? tr("No program to open PDF files was found.\n\nOpen this file with a PDF viewer:\n%1")
    : missingText;
  messageBoxes_->critical(this, title, text.arg(path));
}

void kelMainWindow::helpCommandLine()
{
  QDialog dialog(this, windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Ui_commandLineHelp form;
  form.setupUi(&dialog);
  form.commandLineEdit->setText(arguments_ ? arguments_->commandLine().join(' ') : QString());
  QString options = arguments_ ? arguments_->commandLineOptions().join('\n') : QString();
  options.replace('\t', " = ").replace('<', "&#60;").replace('>', "&#62;");
  form.optionsEdit->setHtml(UTILS::QtUtils::formatHtmlTable(options));
  dialogRunner_->run(dialog);
}

void kelMainWindow::setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener)
{
  for (UTILS::HelpViewer* viewer : {userManual_, quickStart_})
    viewer->setOpener(opener);
}

void kelMainWindow::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner)
{
  dialogRunner_ = std::move(dialogRunner);
}

void kelMainWindow::updateSystemTimeLabel_()
{
  QLabel* label = statusBarForm_->timeLabel;
  try
  {
    // Hours since 1970 wrapped at 24: the time of day.
    label->setText(QString::fromStdString(UTILS::printTimeString(kelCore::getSystemTime(), 1970,
      kelCore::TIMEFORMAT_HOURS, 0, true, true, UTILS::NUMERIC_BASE_DECIMAL)) + tr(" UTC"));
    label->show();
  }
  catch (const kelCore::TimeException& exception)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Caught exception printing system time: " << exception.what() << "\n";
    label->hide();
  }
}

void kelMainWindow::updateTitleBar()
{
  QString title = KEL_VERSION + "   ";
  if (scenario_)
  {
    switch (scenario_->dataMode())
    {
    case PIServer::BaseScenario::FILE_MODE:
    {
      const QString fileName = QString::fromStdString(scenario_->scenarioFilename());
      if (!fileName.isEmpty())
      {
        const QFileInfo file(fileName);
        title += "[" + file.fileName() + "]  ";
        if (file.exists())
          title += QDir::toNativeSeparators(file.absolutePath());
      }
      break;
    }
    case PIServer::BaseScenario::LIVE_MODE:
      title += "[LIVE] " + (pluginServer_ ? pluginServer_->senderPluginName() : QString("Plug-in Server"));
      break;
    default:
      break;
    }
  }
  setWindowTitle(title);
}

void kelMainWindow::initTimeSlider_()
{
  auto* invertAction = new QAction(tr("Invert"), timeSlider_);
  invertAction->setCheckable(true);
  auto* invertedSetting = new kelQt::BoundBooleanSetting(timeSlider_, *settings_, keys::TIME_SLIDER_INVERTED,
    Settings::MetaData::makeBoolean(false, kelQt::formatTooltip(tr("Invert"), tr("Inverts the time slider.")),
      Settings::ADVANCED));
  connect(invertedSetting, &kelQt::BoundBooleanSetting::valueChanged, this, &kelMainWindow::setTimeSliderInverted_);
  invertedSetting->bindTo(invertAction, true);
  setTimeSliderInverted_(invertedSetting->value());

  auto* positionSetting = new kelQt::BoundIntegerSetting(timeSlider_, *settings_, keys::TIME_SLIDER_POSITION,
    Settings::MetaData::makeEnumeration(4, {{1, "Top"}, {2, "Left"}, {4, "Right"}, {8, "Bottom"}},
      kelQt::formatTooltip(tr("Time Slider Position"), tr("Position of the time slider relative to the main view.")),
      Settings::ADVANCED));
  connect(positionSetting, &kelQt::BoundIntegerSetting::valueChanged, this, &kelMainWindow::setTimeSliderPosition_);
  setTimeSliderPosition_(positionSetting->value());

  // The context menu offers the invert switch and the four edges.
  auto* separator = new QAction(timeSlider_);
  separator->setSeparator(true);
  timeSlider_->addAction(invertAction);
  timeSlider_->addAction(separator);
  const struct { const char* text; int edge; } edges[] = {
    {QT_TR_NOOP("Top"), 1}, {QT_TR_NOOP("Bottom"), 8}, {QT_TR_NOOP("Left"), 2}, {QT_TR_NOOP("Right"), 4}};
  for (const auto& edge : edges)
  {
    auto* action = new QAction(tr(edge.text), timeSlider_);
    connect(action, &QAction::triggered,
      positionSetting, [positionSetting, value = edge.edge] { positionSetting->setValue(value); });
    timeSlider_->addAction(action);
  }
  timeSlider_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void kelMainWindow::setTimeSliderInverted_(bool inverted)
{
  timeSlider_->setInvertedAppearance(inverted);
}

void kelMainWindow::setTimeSliderPosition_(int edge)
{
  auto* layout = qobject_cast<QBoxLayout*>(mainViewFrame_->layout());
  if (!layout)
    return;
  const struct { int edge; Qt::Orientation orientation; QBoxLayout::Direction direction; } placements[] = {
    {1, Qt::Horizontal, QBoxLayout::BottomToTop},
    {2, Qt::Vertical, QBoxLayout::RightToLeft},
    {4, Qt::Vertical, QBoxLayout::LeftToRight},
    {8, Qt::Horizontal, QBoxLayout::TopToBottom},
  };
  for (const auto& placement : placements)
  {
    if (placement.edge != edge)
      continue;
    timeSlider_->setOrientation(placement.orientation);
    if (placement.orientation == Qt::Horizontal)
      timeSlider_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
      timeSlider_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->setDirection(placement.direction);
  }
}

void kelMainWindow::timeSliderPressed_()
{
  if (serviceProvider_)
    emit serviceProvider_->extensionSignals()->signalFired(Extensions::TIME_SLIDER_ACTIVE, true);
}

void kelMainWindow::timeSliderReleased_()
{
  if (serviceProvider_)
    emit serviceProvider_->extensionSignals()->signalFired(Extensions::TIME_SLIDER_ACTIVE, false);
}

void kelMainWindow::initForms_()
{
  mainForm_ = std::make_unique<Ui_kelMainWindow>();
  mainForm_->setupUi(this);
  setContextMenuPolicy(Qt::NoContextMenu);
  mainForm_->centralwidget->hide();
  // The window also holds "Show All Bars", so that its shortcut works while the menu bar is hidden.
  addAction(mainForm_->actionShow_All_Bars);

  // The menu bar and the status bar sit in tool bars of their own, so that the user can move them.
  QMenuBar* menuBar = mainForm_->menubar;
  menuToolBar_ = new QToolBar(menuBar->windowTitle(), this);
  menuToolBar_->setObjectName("OrvaneMenuBar");
  menuToolBar_->setAllowedAreas(Qt::TopToolBarArea);
  menuBar->setObjectName("OrvaneMenuBar");
  menuToolBar_->addWidget(menuBar);
  insertToolBar(mainForm_->toolBar, menuToolBar_);
  insertToolBarBreak(mainForm_->toolBar);

  QStatusBar* statusBar = mainForm_->statusbar;
  statusToolBar_ = new QToolBar(statusBar->windowTitle(), this);
  statusToolBar_->setObjectName("OrvaneStatusBar");
  statusToolBar_->setAllowedAreas(Qt::BottomToolBarArea);
  statusToolBar_->addWidget(statusBar);
  addToolBar(Qt::BottomToolBarArea, statusToolBar_);

  statusBarForm_ = std::make_unique<Ui_StatusBarWidget>();
  statusBarWidget_ = new QWidget;
  statusBarForm_->setupUi(statusBarWidget_);
  statusBar->addPermanentWidget(statusBarWidget_);
  statusBarForm_->computerNameLabel->setText(QSysInfo::machineHostName());
  statusBarForm_->timeLabel->setToolTip(kelQt::formatTooltip(tr("Time"), tr("The current UTC time from the host computer.")));
  statusBarForm_->versionLabel->setText("#21755");
}

void kelMainWindow::registerAction_(const QString& group, const QString& name, QAction* action, const QString& title,
  const QString& description, Qt::ShortcutContext context)
{
  actionRegistry_->registerAction(group, name, action);
  action->setToolTip(kelQt::formatTooltip(title, description));
  action->setShortcutContext(context);
}

QAction* kelMainWindow::addEntityAction_(const QString& text)
{
  auto* action = new QAction(text, this);
  action->setCheckable(true);
  action->setChecked(true);
  action->setEnabled(false);
  registerAction_("Display", text, action, text, text, Qt::WidgetWithChildrenShortcut);
  entityActions_.append(action);
  return action;
}

void kelMainWindow::initActionRegistry_()
{
  actionRegistry_ = std::make_unique<kelQt::ActionRegistry>(this);
  // Bindings of names registered later are kept by the registry until they are: read them first.
  const QString home = QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME"));
  if (QFileInfo(home + HOT_KEY_FILE).exists())
    actionRegistry_->deserialize(home + HOT_KEY_FILE, HOT_KEY_GROUP);
  else if (QFileInfo(home + OLD_HOT_KEY_FILE).exists())
    actionRegistry_->deserialize(home + OLD_HOT_KEY_FILE, HOT_KEY_GROUP);
  for (const char* retired : {"Bookmark Events", "Next View Port", "Previous View Port", "View Ports Dialog", "Show TCS"})
    actionRegistry_->removeUnknownAction(retired);

  Ui_kelMainWindow& form = *mainForm_;
  connect(form.actionQuit, &QAction::triggered, this, &kelMainWindow::close, Qt::QueuedConnection);
  actionRegistry_->registerAction("File", "Quit", form.actionQuit);
  form.actionQuit->setToolTip(kelQt::formatTooltip(tr("Quit"), tr("Close the application.")));

  liveDataFlushAction_ = new QAction(QIcon(":/orvane/images/32/Trash Can.png"), tr("Live Data Flush"), this);
  liveDataFlushAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  const Qt::ShortcutContext window = Qt::WindowShortcut;
  const Qt::ShortcutContext withChildren = Qt::WidgetWithChildrenShortcut;
  struct ActionRow
  {
    const char* group;
    const char* name;
    QAction* action;
    const char* title;
    const char* description;
    Qt::ShortcutContext context;
  };
  // In the registry's order: the entity toggles come between the two tables.
  const ActionRow table[] = {
    {"Help", "User Manual", form.actionUserManual, QT_TR_NOOP("User Manual"), QT_TR_NOOP("Open the ORVANE user manual."), window},
    {"Help", "Quick Start", form.actionQuickStart, QT_TR_NOOP("Quick Start"),
      QT_TR_NOOP("Open the ORVANE quick start user manual."), window},
    {"Help", "Web Site", form.actionWebSite, QT_TR_NOOP("Web Site"), QT_TR_NOOP("Open the ORVANE website in a web browser."),
      window},
    {"Help", "Issue Tracker", form.actionHelpDesk, QT_TR_NOOP("Issue Tracker"),
      QT_TR_NOOP("Open the ORVANE help desk web page in a web browser."), window},
    {"Help", "Command Line Options", form.actionCommandLineHelp, QT_TR_NOOP("Command Line Options"),
      QT_TR_NOOP("Open list of all the ORVANE command line options."), window},
    {"Eye", "Center Origin", form.actionCenter_Origin, QT_TR_NOOP("Center Origin"),
      QT_TR_NOOP("Center the view on the scenario reference origin.<p>If no scenario is loaded, the Initial View origin is "
        "used.<p>The Initial View origin can be changed using Advanced options in the Settings dialog."), window},
    {"Data Manager", "Live Data Flush", liveDataFlushAction_, nullptr, nullptr, window},
    {"Data Manager", "Confirm Live Data Flush", form.actionFlush, QT_TR_NOOP("Flush"),
      QT_TR_NOOP("Delete all entity data points from memory (live-mode only).<p>Useful when clearing data between events "
        "without having to restart."), window},
    {"Display", "Platform Labels", form.actionToggle_Labels, QT_TR_NOOP("Platform Labels"),
      QT_TR_NOOP("Toggle the display of all platform labels."), withChildren},
    {"Display", "Track Cycle", form.actionCycle_Tracks, QT_TR_NOOP("Cycle Tracks"),
      QT_TR_NOOP("Cycle through all track history draw modes (Off, Point, Line, Ribbon, and Bridge)."), withChildren},
    {"Display", "Toggle Dynamic Scale", form.actionToggle_Dynamic_Scale, QT_TR_NOOP("Dynamic Scale"),
      QT_TR_NOOP("Toggle dynamic scaling for all platforms.<p>Dynamic scaling attempts to maintain a constant size as you "
        "zoom out."), withChildren},
  };
  for (const auto& row : table)
  {
    if (row.title)
      registerAction_(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
    else
      actionRegistry_->registerAction(row.group, row.name, row.action);
  }
  for (const char* text : {QT_TR_NOOP("Toggle Platforms"), QT_TR_NOOP("Toggle Lasers"), QT_TR_NOOP("Toggle LOBs"),
         QT_TR_NOOP("Toggle Projectors"), QT_TR_NOOP("Toggle Custom Renderings")})
    addEntityAction_(tr(text));
  const ActionRow rest[] = {
    {"Display", "Toggle Beams", form.actionToggle_Beams, QT_TR_NOOP("Toggle Beams"),
      QT_TR_NOOP("Toggles visibility of all beam entities in the display."), withChildren},
    {"Display", "Toggle Gates", form.actionToggle_Gates, QT_TR_NOOP("Toggle Gates"),
      QT_TR_NOOP("Toggle visibility of all gate entities in the display."), withChildren},
    {"Eye", "Center Next", form.actionCenter_Next, QT_TR_NOOP("Center Next"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the next entity."), withChildren},
    {"Eye", "Center Previous", form.actionCenter_Previous, QT_TR_NOOP("Center Previous"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the previous entity."), withChildren},
    {"Eye", "Top Down North", form.actionTop_Down_North, QT_TR_NOOP("Top Down North"),
      QT_TR_NOOP("Orient the selected viewport's eye position such that azimuth is 0 degrees and elevation is 90 degrees, "
        "similar to a bird's eye view."), window},
    {"View", "Full Screen", form.actionFullscreen, QT_TR_NOOP("Full Screen"),
      QT_TR_NOOP("Set the ORVANE display to fullscreen."), withChildren},
    {"View", "Toggle All Bars", form.actionShow_All_Bars, QT_TR_NOOP("Toggle All Bars"),
      QT_TR_NOOP("Toggle the visibility of all toolbars, menus, status bars, and the time slider."), Qt::ApplicationShortcut},
  };
  for (const auto& row : rest)
    registerAction_(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
  cloudStateManager_ = std::make_shared<CloudStateManagerImpl>(*actionRegistry_);
  const struct { QAction* action; void (kelMainWindow::*slot)(); } toggles[] = {
    {form.actionToggle_Dynamic_Scale, &kelMainWindow::dynamicScale},
    {form.actionCycle_Tracks, &kelMainWindow::cycleTracks},
    {form.actionToggle_Labels, &kelMainWindow::toggleLabels},
    {form.actionToggle_Beams, &kelMainWindow::toggleBeams},
    {form.actionToggle_Gates, &kelMainWindow::toggleGates},
    {entityActions_[0], &kelMainWindow::togglePlatforms},
    {entityActions_[1], &kelMainWindow::toggleLasers},
    {entityActions_[2], &kelMainWindow::toggleLobs},
    {entityActions_[3], &kelMainWindow::toggleProjectors},
    {entityActions_[4], &kelMainWindow::toggleCustomRenderings},
  };
  for (const auto& toggle : toggles)
    connect(toggle.action, &QAction::triggered, this, toggle.slot);
  connect(form.actionFullscreen, &QAction::triggered, this, &kelMainWindow::setFullscreen);
  connect(form.actionTop_Down_North, &QAction::triggered, this, &kelMainWindow::topDownNorth);
  connect(form.actionShow_All_Bars, &QAction::triggered, this, &kelMainWindow::setAllBarsShown);

  const struct { QAction** action; bool checked; const char* name; } bars[] = {
    {&showMenuBarAction_, true, "Toggle Menu Bar"},
    {&showToolBarAction_, true, "Toggle Tool Bar"},
    {&showStatusBarAction_, true, "Toggle Status Bar"},
    {&showStandardBarsAction_, false, "Toggle Standard Bars"},
  };
  for (const auto& bar : bars)
  {
    *bar.action = new QAction(this);
    (*bar.action)->setCheckable(true);
    (*bar.action)->setChecked(bar.checked);
    actionRegistry_->registerAction("View", bar.name, *bar.action);
  }
  connect(showStandardBarsAction_, &QAction::triggered, this, &kelMainWindow::setStandardBarsShown_);
  // A floating bar cannot be hidden from here.
  const struct { QToolBar* bar; QAction* action; } floating[] = {
    {menuToolBar_, showMenuBarAction_}, {statusToolBar_, showStatusBarAction_}, {form.toolBar, showToolBarAction_}};
  for (const auto& row : floating)
  {
    row.action->setDisabled(row.bar->isFloating());
    connect(row.bar, &QToolBar::topLevelChanged, row.action, &QAction::setDisabled);
  }
  showTimeSliderAction_ = new QAction(this);
  showTimeSliderAction_->setCheckable(true);
  showTimeSliderAction_->setChecked(true);
  connect(showTimeSliderAction_, &QAction::triggered, this, &kelMainWindow::showTimeSlider_);
  actionRegistry_->registerAction("View", "Toggle Time Slider", showTimeSliderAction_);

  showMenuBarSetting_->bindTo(showMenuBarAction_, true);
  showToolBarSetting_->bindTo(showToolBarAction_, true);
  showStatusBarSetting_->bindTo(showStatusBarAction_, true);
  showMenuBar_(showMenuBarSetting_->value());
  showToolBar_(showToolBarSetting_->value());
  showStatusBar_(showStatusBarSetting_->value());
}

void kelMainWindow::initGeoFilterAction_()
{
  auto* action = new QAction(tr("Toggle Geo-Filters"), this);
  connect(action, &QAction::triggered, this, &kelMainWindow::toggleGeoFilters_);
  actionRegistry_->registerAction("Display", "Toggle Geo-Filters", action);
}

void kelMainWindow::createReplayAction_()
{
  replayAction_ = new QAction(tr("Toggle Replay"), this);
  replayAction_->setEnabled(scenario_->dataMode() == PIServer::BaseScenario::LIVE_MODE);
  replayAction_->setToolTip(kelQt::formatTooltip(tr("Replay"), tr("Use Replay to view the recent past while in Live Mode.")));
  replayAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  connect(replayAction_, &QAction::triggered, this, &kelMainWindow::replay_);
  kelQt::Action* registered = actionRegistry_->registerAction("Display", "Replay", replayAction_);
  replayAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QMenu* display = serviceProvider_->getOrCreateMenu(nullptr, 50, tr("Display"));
  serviceProvider_->insertMenuAction(display, 505, registered);
  serviceProvider_->insertMenuSeparator(display, 504);
}

void kelMainWindow::replay_()
{
  if (!scenario_->clock()->isLiveMode() || !pluginServer_)
    return;
  auto adapter = std::dynamic_pointer_cast<Plugin::PluginAdapter>(pluginServer_->qtServer()->pluginApi());
  if (!adapter)
    return;
  if (adapter->isReplayEnabled())
  {
    kelCore::VisualizationClock* clock = scenario_->visualizationClock();
    clock->setLockedToDataClock(!clock->isLockedToDataClock());
    // The handle of the upright slider is green while replaying.
    timeSlider_->setStyleSheet(clock->isLockedToDataClock() ? QString() : "QSlider::handle:vertical { background: green; }");
    return;
  }
  std::map<std::string, std::string> disablers;
  adapter->whoDisabledReplay(disablers);
  QString text = tr("Replay Mode has been disabled by:\n");
  for (const auto& disabler : disablers)
    text += "\n" + QString("%1: %2").arg(QString::fromStdString(disabler.first), QString::fromStdString(disabler.second));
  messageBoxes_->warning(this, tr("Replay Disabled"), text);
}

void kelMainWindow::createScaleActions_()
{
  const struct { const char* text; Qt::Key key; void (kelMainWindow::*slot)(); } scales[] = {
    {QT_TR_NOOP("Scale All Up"), Qt::Key_Asterisk, &kelMainWindow::scaleAllPlatformsUp_},
    {QT_TR_NOOP("Scale All Down"), Qt::Key_Slash, &kelMainWindow::scaleAllPlatformsDown_},
  };
  for (const auto& scale : scales)
  {
    auto* action = new QAction(tr(scale.text), this);
    action->setShortcut(QKeySequence(scale.key));
    connect(action, &QAction::triggered, this, scale.slot);
    actionRegistry_->registerAction("Display Scaling", scale.text, action);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
}

void kelMainWindow::registerTrackModeActions_()
{
  if (!actionRegistry_)
    return;
  const struct { const char* name; void (kelMainWindow::*slot)(); } modes[] = {
    {"Track None", &kelMainWindow::setTrackModeOff_},
    {"Track Point", &kelMainWindow::setTrackModePoint_},
    {"Track Line", &kelMainWindow::setTrackModeLine_},
    {"Track Ribbon", &kelMainWindow::setTrackModeRibbon_},
    {"Track Bridge", &kelMainWindow::setTrackModeBridge_},
  };
  for (const auto& mode : modes)
  {
    auto* action = new QAction(this);
    connect(action, &QAction::triggered, this, mode.slot);
    actionRegistry_->registerAction("Display", mode.name, action);
  }
}

void kelMainWindow::applyToggle_(void (Orvane::Scenario::Scenario::*toggle)(),
  bool (Orvane::Scenario::Scenario::*isOn)() const, QAction* action)
{
  (scenario_.get()->*toggle)();
  action->setChecked((scenario_.get()->*isOn)());
}

void kelMainWindow::dynamicScale()
{
  applyToggle_(&Scenario::Scenario::toggleDynamicScale, &Scenario::Scenario::isDynamicScaleOn,
    mainForm_->actionToggle_Dynamic_Scale);
}

void kelMainWindow::toggleLabels()
{
  applyToggle_(&Scenario::Scenario::toggleShowLabels, &Scenario::Scenario::isShowLabelsOn, mainForm_->actionToggle_Labels);
}

void kelMainWindow::togglePlatforms()
{
  applyToggle_(&Scenario::Scenario::toggleShowPlatforms, &Scenario::Scenario::isShowPlatformsOn, entityActions_[0]);
}

void kelMainWindow::toggleBeams()
{
  applyToggle_(&Scenario::Scenario::toggleShowBeams, &Scenario::Scenario::isShowBeamsOn, mainForm_->actionToggle_Beams);
}

void kelMainWindow::toggleGates()
{
  applyToggle_(&Scenario::Scenario::toggleShowGates, &Scenario::Scenario::isShowGatesOn, mainForm_->actionToggle_Gates);
}

void kelMainWindow::toggleLasers()
{
  applyToggle_(&Scenario::Scenario::toggleShowLasers, &Scenario::Scenario::isShowLasersOn, entityActions_[1]);
}

void kelMainWindow::toggleLobs()
{
  applyToggle_(&Scenario::Scenario::toggleShowLobs, &Scenario::Scenario::isShowLobsOn, entityActions_[2]);
}

void kelMainWindow::toggleProjectors()
{
  applyToggle_(&Scenario::Scenario::toggleShowProjectors, &Scenario::Scenario::isShowProjectorsOn, entityActions_[3]);
}

void kelMainWindow::toggleCustomRenderings()
{
  applyToggle_(&Scenario::Scenario::toggleShowCustomRendering, &Scenario::Scenario::isShowCustomRenderingsOn,
    entityActions_[4]);
}

void kelMainWindow::cycleTracks()
{
  scenario_->cycleTracks();
  trackModeSetting_->setValue(scenario_->trackMode());
}

void kelMainWindow::setTrackMode_(int value)
{
  scenario_->setTrackMode(kelData::TrackPrefs_Mode(value));
}

void kelMainWindow::chooseTrackMode_(int mode)
{
  scenario_->setTrackMode(kelData::TrackPrefs_Mode(mode));
  trackModeSetting_->setValue(scenario_->trackMode());
}

void kelMainWindow::setTrackModeOff_()
{
  chooseTrackMode_(kelData::TrackPrefs_Mode_OFF);
}

void kelMainWindow::setTrackModePoint_()
{
  chooseTrackMode_(kelData::TrackPrefs_Mode_POINT);
}

void kelMainWindow::setTrackModeLine_()
{
  chooseTrackMode_(kelData::TrackPrefs_Mode_LINE);
}

void kelMainWindow::setTrackModeRibbon_()
{
  chooseTrackMode_(kelData::TrackPrefs_Mode_RIBBON);
}

void kelMainWindow::setTrackModeBridge_()
{
  chooseTrackMode_(kelData::TrackPrefs_Mode_BRIDGE);
}

void kelMainWindow::scaleAllPlatformsUp_()
{
  scenario_->scalePlatformsUp();
}

void kelMainWindow::scaleAllPlatformsDown_()
{
  scenario_->scalePlatformsDown();
}

void kelMainWindow::toggleGeoFilters_()
{
  if (pluginServer_)
    pluginServer_->server()->toggleGeoFilters();
}

void kelMainWindow::flushScenario()
{
  // The store's codes start at 1: the whole scenario's updates, commands, generic and category data.
  if (scenario_->inLiveMode())
    scenario_->dataStore()->flushEntity(0, kelData::DataStore::FLUSH_NONRECURSIVE);
}

void kelMainWindow::confirmFlush()
{
  kelQt::BoundBooleanSetting confirm(nullptr, *settings_, keys::FLUSH_CONFIRMATION, Settings::MetaData::makeBoolean(true,
    tr("Ask for confirmation when flushing scenario data."), Settings::ADVANCED));
  if (confirm.value())
  {
    UTILS::ConfirmDialog dialog(tr("Flushing scenario data will remove all entities and data points. Continue?"),
      tr("Do not ask again"), this);
    dialog.setDefaultButtonToNo();
    dialog.setWindowTitle(tr("Flush Scenario"));
    if (!dialogRunner_->run(dialog))
      return;
    if (dialog.checkbox())
      confirm.setValue(false);
  }
  flushScenario();
}

void kelMainWindow::applyDataMode_(int mode)
{
  const Ui_kelMainWindow& form = *mainForm_;
  for (QAction* action : {form.actionToggle_Dynamic_Scale, form.actionCycle_Tracks, form.actionToggle_Labels,
         form.actionToggle_Beams, form.actionToggle_Gates})
    action->setEnabled(mode != 0);
  for (QAction* action : qAsConst(entityActions_))
    action->setEnabled(mode != 0);
  form.actionFlush->setEnabled(mode == 2);
  liveDataFlushAction_->setEnabled(mode == 2);
  if (replayAction_)
    replayAction_->setEnabled(mode == 2);
  timeSlider_->setStyleSheet(QString());
  for (QAction* action : mru_->actions())
    action->setEnabled(mode != 2);
  if (mode == 0)
    return;
  // A new scenario takes the user's offsets.
  kelData::DataStore::Transaction transaction;
  kelData::CoordinateFrame* frame =
    scenario_->dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe();
  frame->set_magneticvarianceuservalue(magneticVarianceSetting_->value() * kelCore::DEG2RAD);
  frame->set_verticaldatumuservalue(verticalDatumSetting_->value());
  transaction.commit();
  updateTitleBar();
}

void kelMainWindow::saveActionSettings_() const
{
  if (!actionRegistry_)
    return;
  const QString file = QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")) + HOT_KEY_FILE;
  if (actionRegistry_->serialize(file, HOT_KEY_GROUP) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not write hot key file " << file.toStdString() << std::endl;
}

kelQt::ActionRegistry* kelMainWindow::actionRegistry() const
{
  return actionRegistry_.get();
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
  return statusBarForm_->buttonFrame;
}

void kelMainWindow::topDownNorth()
{
  if (!viewerInitialized_)
    return;
  kelVis::FocusManager* focus = viewer_->getMainView()->getFocusManager();
  kelVis::View* view = focus ? focus->getFocusedView() : nullptr;
  if (!view)
    return;
  osgEarth::Viewpoint viewpoint = view->getViewpoint();
  viewpoint.heading() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
  viewpoint.pitch() = osgEarth::Angle(-90.0, osgEarth::Units::DEGREES);
  view->setViewpoint(viewpoint, 0.0);
}

void kelMainWindow::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::MiddleButton)
  {
    QMainWindow::mousePressEvent(event);
    return;
  }
  const QPoint global = event->globalPos();
  for (QTabBar* tabBar : findChildren<QTabBar*>())
  {
    const int tab = tabBar->tabAt(tabBar->mapFromGlobal(global));
    if (tab < 0)
      continue;
    const QString title = tabBar->tabText(tab);
    for (QDockWidget* dock : findChildren<QDockWidget*>())
    {
      if (dock->windowTitle() == title)
      {
        dock->close();
        event->accept();
        return;
      }
    }
    break;
  }
  QMainWindow::mousePressEvent(event);
}

void kelMainWindow::setFullscreen(bool fullscreen)
{
  if (layoutManager_)
    layoutManager_->setFullscreen(fullscreen, false);
}

void kelMainWindow::showMenuBar_(bool showIt)
{
  menuToolBar_->setVisible(showIt);
  updateAllBarsShownState_();
}

void kelMainWindow::showToolBar_(bool showIt)
{
  mainForm_->toolBar->setVisible(showIt);
  updateAllBarsShownState_();
}

void kelMainWindow::showStatusBar_(bool showIt)
{
  statusToolBar_->setVisible(showIt);
  updateAllBarsShownState_();
}

void kelMainWindow::showTimeSlider_(bool showIt)
{
  timeSliderBinding_->setAllowVisible(showIt);
  updateAllBarsShownState_();
}

void kelMainWindow::setStandardBarsShown_(bool show)
{
  // A floating bar stays visible.
  showMenuBarSetting_->setValue(show || menuToolBar_->isFloating());
  showStatusBarSetting_->setValue(show || statusToolBar_->isFloating());
  showToolBarSetting_->setValue(show || mainForm_->toolBar->isFloating());
  mainForm_->actionShow_All_Bars->setChecked(show);
}

void kelMainWindow::setAllBarsShown(bool show)
{
  timeSliderBinding_->setAllowVisible(show);
  showTimeSliderAction_->setChecked(show);
  setStandardBarsShown_(show);
}

void kelMainWindow::updateAllBarsShownState_()
{
  if (!showMenuBarSetting_ || !showToolBarSetting_ || !showStatusBarSetting_ || !showStandardBarsAction_ ||
      !timeSliderBinding_)
    return;
  const bool standard = showMenuBarSetting_->value() && showToolBarSetting_->value() && showStatusBarSetting_->value();
  const bool all = standard && timeSliderBinding_->allowVisible();
  if (mainForm_->actionShow_All_Bars->isChecked() != all)
    mainForm_->actionShow_All_Bars->setChecked(all);
  if (showStandardBarsAction_->isChecked() != standard)
    showStandardBarsAction_->setChecked(standard);
}

void kelMainWindow::updateShowBars()
{
  menuToolBar_->setVisible(showMenuBarSetting_->value());
  mainForm_->toolBar->setVisible(showToolBarSetting_->value());
  statusToolBar_->setVisible(showStatusBarSetting_->value());
}

void kelMainWindow::initRecentFileList_()
{
  recentFilesSetting_ = std::make_unique<kelQt::BoundStringListSetting>(nullptr, *settings_, keys::MOST_RECENTLY_USED,
    Settings::MetaData(Settings::STRING_LIST, QStringList(), QString(), Settings::PRIVATE));
  const QList<QAction*> entries = mru_->actions();
  for (int i = 0; i < entries.size(); ++i)
    actionRegistry_->registerAction("File", QString("Open Recent File %1").arg(i + 1), entries[i]);
  actionRegistry_->registerAction("File", "Clear Recent Files", mru_->clearAction());
  mru_->setFiles(recentFilesSetting_->value());
  connect(mru_.get(), &kelQt::MruList::fileSelected, this, &kelMainWindow::openFile);
  connect(mru_.get(), &kelQt::MruList::mruListChanged, recentFilesSetting_.get(), &kelQt::BoundStringListSetting::setValue);
  connect(recentFilesSetting_.get(), &kelQt::BoundStringListSetting::valueChanged, mru_.get(), &kelQt::MruList::setFiles);
}

kelMainWindow::~kelMainWindow()
{
  stopAllTimers_();
  // What other components hold of the window goes first.
  if (viewer_ && viewer_->getSceneManager())
    viewer_->getSceneManager()->getScenarioManager()->setRFPropagationManager(nullptr);
  if (viewer_)
    mouseDispatcher_->removeFromView(viewer_->getMainView());
  dockTopTabsSetting_.reset();
  trackModeSetting_.reset();
  // The listener names the balloon's manipulator: it leaves the menus before the balloon goes.
  if (rightClickListener_)
    menuPopupManipulator_->removeDefinePopupListener(rightClickListener_);
  hoverBalloon_.reset();
  if (serviceProvider_ && hookRightClickObserver_)
    serviceProvider_->hookManager()->removeRightClickObserver(hookRightClickObserver_);

  hudPositionEditor_.reset();
  mouseDispatcher_.reset();
  viewSupport_.reset();
  // The media loader works through the service provider: it goes first.
  mediaLoadManager_.reset();
  serviceProvider_.reset();
  // The registry goes while the actions it holds are still there.
  actionRegistry_.reset();

  showMenuBarSetting_.reset();
  showToolBarSetting_.reset();
  showStatusBarSetting_.reset();
  viewCenterManager_.reset();
  pluginSupport_.reset();

  recentFilesSetting_.reset();
  mru_.reset();
  QDesktopServices::unsetUrlHandler("manual");
  QDesktopServices::unsetUrlHandler("quickstart");
  // Child widgets that go before their parents do. The slider's clock binding goes with it, before
  // the clock it watches.
  delete timeSlider_;
  timeSlider_ = nullptr;
  timeSliderBinding_ = nullptr;
  // The view's context goes before the viewer.
  delete viewWidget_;
  dataStoreTimer_.reset();
  preDrawTimer_.reset();
  callbackTimer_.reset();
  // The dock writes whether it floats into the settings, which go below.
  delete mainDock_;
  // The scene goes before the scenario: its scenario manager shows the scenario's store until then.
  highlightShader_.reset();
  pluginDrawable_ = nullptr;
  hudView_ = nullptr;
  picker_ = nullptr;
  mousePositionManipulator_.reset();
  viewer_ = nullptr;

  unitRegistry_.reset();
  unitsSettings_.reset();
  if (kelVis::Registry::instance()->getClock() == scenario_->visualizationClock())
    kelVis::Registry::instance()->setClock(nullptr);
  scenario_.reset();
  magneticVarianceSetting_.reset();
  verticalDatumSetting_.reset();
  maxElevationPrecisionSetting_.reset();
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

kelQt::ConsoleDataModel* kelMainWindow::consoleDataModel()
{
  return &consoleDataModel_;
}

kelQt::ConsoleDataModel* kelMainWindow::consoleDataModel() const
{
  return &consoleDataModel_;
}

ExtensionServices* kelMainWindow::serviceProvider() const
{
  return serviceProvider_.get();
}

void kelMainWindow::setLabelContentManager()
{
  if (viewer_ && viewer_->getSceneManager() && serviceProvider_)
    viewer_->getSceneManager()->getScenarioManager()->setLabelContentManager(serviceProvider_->labelContentManager());
}

void kelMainWindow::startExtensions_()
{
  emit onLoadMessage(tr("Creating Extension Loader"));
  auto hostSignals = std::make_unique<OrvaneSignals>(*this, *scenario_, *viewer_);
  hostSignals_ = hostSignals.get();
  serviceProvider_ = std::make_unique<ExtensionServices>(this, false, std::move(hostSignals));
  connect(hostSignals_, &Extensions::ExtensionSignals::mapNodeChanged,
    cloudStateManager_.get(), &CloudStateManagerImpl::setMapNode);
  serviceProvider_->setCommandLineArguments(arguments_);
  // The scene's own eye positions and GOG overlays, which extensions such as the bookmarks require.
  kelVis::SceneManager* scene = viewer_->getSceneManager();
  serviceProvider_->installEyePositionManager(std::make_shared<kelVis::ViewEyePositionManager>(viewer_.get(),
    viewer_->getMainView()->getFocusManager(), scene->getScenarioManager()));
  serviceProvider_->installGogManager(
    std::make_shared<kelUtil::GogManagerImpl>(scene->getOrCreateAttachPoint("GOG"), scene->getScenarioManager()));
  // The host plays media playlists on the scenario clock unless an extension installs a media service of its own.
  serviceProvider_->installMediaProvider(std::make_shared<PlaylistMediaProvider>(*scenario_->visualizationClock(),
    serviceProvider_->mediaProvider()->provider()));
  initLayerTree_();
  emit onLoadMessage(tr("Starting Extensions"));
  if (extensionLoader_)
  {
    connect(extensionLoader_, &UTILS::ExtensionLoader::startingExtension, this, &kelMainWindow::onLoadMessage);
    if (extensionFunctions_)
      extensionFunctions_->setServiceProvider(serviceProvider_.get());
    extensionLoader_->startAllExtensions();
    extensionLoader_->supplyDependency(UTILS::EYEPOSITIONMANAGER_DEPENDENCY);
    extensionLoader_->supplyDependency(UTILS::GOGMANAGER_DEPENDENCY);
  }
  // An extension may have installed its own conversion of datums.
  unitRegistry_->setDatumConvert(serviceProvider_->datumConvert());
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
  return highlightShader_.get();
}

kelVis::View* kelMainWindow::hudView() const
{
  return hudView_.get();
}

kelVis::Picker* kelMainWindow::picker() const
{
  return picker_.get();
}

std::shared_ptr<kelUtil::MousePositionManipulator> kelMainWindow::mousePositionManipulator() const
{
  return mousePositionManipulator_;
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

int kelMainWindow::redrawInterval(int frameRate)
{
  return 1000 / std::clamp(frameRate, 1, 1000);
}

int kelMainWindow::pluginCallbackInterval(int callbackRate)
{
  return std::clamp(callbackRate, 10, 1000);
}

void kelMainWindow::initSettings_()
{
  if (!settings_)
  {
    QSettings settingsFile;
    settings_ = std::make_unique<kelQt::SettingsModel>(nullptr, settingsFile);
  }
  settingsObserver_ = std::make_shared<SettingsObserver>(*this);
  struct Declaration
  {
    QString key;
    Settings::MetaData metaData;
  };
  const Declaration observed[] = {
    {keys::FRAME_RATE, Settings::MetaData::makeInteger(67, tr("Display framerate in frames per seconds"),
      Settings::ADVANCED, 1, 1000)},
    {keys::PLUGIN_CALLBACK_RATE, Settings::MetaData::makeInteger(100, tr("Plug-in callback interval in milliseconds"),
      Settings::ADVANCED, 1, 1000)},
    {keys::TRANSITION_HOP, Settings::MetaData::makeBoolean(false, tr("Set mouse transition hop"), Settings::ADVANCED)},
    {keys::TERRAIN_AVOIDANCE, Settings::MetaData::makeBoolean(false, tr("Prevent eye from going below Earth surface"),
      Settings::STANDARD)},
    {keys::TERRAIN_AVOIDANCE_DISTANCE, Settings::MetaData::makeDouble(10.0,
      tr("Minimum distance in meters from ground when using terrain avoidance"), Settings::STANDARD, 0.0, 100.0, 2)},
    {keys::HIGHLIGHT, Settings::MetaData::makeBoolean(true, tr("Highlight entities under the mouse"), Settings::STANDARD)},
    {keys::DATABASE_PAGER_THREADS, Settings::MetaData::makeInteger(defaultPagerThreads(),
      kelQt::formatTooltip(tr("Number of pager threads"), tr("<p>Higher values use more threads and page scene data "
        "faster; lower values conserve CPU and page more slowly. Number of HTTP threads is always half the total.<p>"
        "<b>Changes require a restart to take effect.</b>")), Settings::ADVANCED, 1, 32)},
    {keys::DYNAMIC_SELECTION_DISTANCE, Settings::MetaData::makeInteger(20,
      tr("Pixels from center of object for Dynamic Selection Algorithm."), Settings::ADVANCED, 1, 1000)},
    {keys::ALTITUDE_QUERY_RESOLUTION, Settings::MetaData::makeDouble(0.00001, tr("Optimal resolution of elevation data to "
      "use for the query (if available).  Pass in 0 (zero) to use the best available resolution. Lower values increase "
      "resolution at cost of CPU."), Settings::ADVANCED, 0.0, 90.0, 8)},
    {keys::SKY_HOURS_OFFSET, Settings::MetaData::makeDouble(0.0, tr("Time offset in hours from GMT for position of the "
      "Sun.  Use this to alter the amount of light in a scenario."), Settings::STANDARD, -24.0, 24.0, 1)},
  };
  for (const Declaration& declaration : observed)
    settings_->value(declaration.key, declaration.metaData, settingsObserver_);
  // Read once, when the viewer is set up.
  settings_->value(keys::PICKING_ALGORITHM, Settings::MetaData::makeEnumeration(1, {{0, "Intersection"},
    {1, "Dynamic Selection"}}, tr("Algorithm for selecting entities with the mouse.  Dynamic Selection works better for "
      "small items, Intersect is sometimes more reliable for large objects.  Requires restart."), Settings::ADVANCED),
    Settings::ObserverPtr());
  bool cacheCreated = false;
  if (!settings_->value(keys::CACHE_PATH).isValid())
  {
    QString cachePath;
    cacheCreated = createDefaultCachePath_(cachePath);
    settings_->value(keys::CACHE_PATH, Settings::MetaData::makeDirectory(cachePath,
      tr("Cache path for imagery caching. Must restart the application to take effect."), Settings::ADVANCED),
      Settings::ObserverPtr());
  }
  if (!settings_->value(keys::USE_CACHE).isValid())
    settings_->value(keys::USE_CACHE, Settings::MetaData::makeBoolean(cacheCreated,
      tr("Use cache. Must restart the application to take effect."), Settings::ADVANCED), Settings::ObserverPtr());
  settings_->value(TERRAIN_CONFIG_FILE, Settings::MetaData::makeString(keys::DEFAULT_MAP_FILE, tr("Terrain File"),
    Settings::STANDARD), Settings::ObserverPtr());
  const struct { std::unique_ptr<kelQt::BoundBooleanSetting>* setting; const QString& key; const char* toolTip; void (kelMainWindow::*slot)(bool); } bars[] = {
    {&showMenuBarSetting_, keys::SHOW_MENU_BAR, QT_TR_NOOP("Show menu bar"), &kelMainWindow::showMenuBar_},
    {&showToolBarSetting_, keys::SHOW_TOOL_BAR, QT_TR_NOOP("Show tool bar"), &kelMainWindow::showToolBar_},
    {&showStatusBarSetting_, keys::SHOW_STATUS_BAR, QT_TR_NOOP("Show status bar"), &kelMainWindow::showStatusBar_},
  };
  for (const auto& bar : bars)
  {
    *bar.setting = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *settings_, bar.key,
      Settings::MetaData::makeBoolean(true, tr(bar.toolTip), Settings::ADVANCED));
    connect(bar.setting->get(), &kelQt::BoundBooleanSetting::valueChanged, this, bar.slot);
  }
  dockTopTabsSetting_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *settings_, keys::DOCK_TOP_TABS,
    Settings::MetaData::makeBoolean(false, tr("Control whether the tabs for dock widgets are along the top (or bottom)"),
      Settings::ADVANCED));
  connect(dockTopTabsSetting_.get(), &kelQt::BoundBooleanSetting::valueChanged, this, &kelMainWindow::setDockWidgetsUseTopTabs_);
  setDockWidgetsUseTopTabs_(dockTopTabsSetting_->value());

  magneticVarianceSetting_ = std::make_unique<kelQt::BoundDoubleSetting>(nullptr, *settings_, keys::MAGNETIC_VARIANCE_USER_VALUE,
    Settings::MetaData::makeDouble(0.0, tr("Degrees: The declination is positive when the magnetic north is east of "
      "true north."), Settings::STANDARD, -180.0, 180.0, 1));
  connect(magneticVarianceSetting_.get(), &kelQt::BoundDoubleSetting::valueChanged, this, &kelMainWindow::setScenarioMagValue_);
  verticalDatumSetting_ = std::make_unique<kelQt::BoundDoubleSetting>(nullptr, *settings_, keys::VERTICAL_DATUM_USER_VALUE,
    Settings::MetaData::makeDouble(0.0, tr("Meters: User offset for vertical datum."), Settings::STANDARD, -10000.0,
      10000.0, 1));
  connect(verticalDatumSetting_.get(), &kelQt::BoundDoubleSetting::valueChanged, this, &kelMainWindow::setScenarioVdValue_);
  maxElevationPrecisionSetting_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *settings_, keys::USE_MAX_ELEVATION_PRECISION,
    Settings::MetaData::makeBoolean(true, tr("Use maximum elevation precision available when clamping platform "
      "altitude above or to the surface. May cause performance drops with large numbers of clamped platforms."),
      Settings::ADVANCED));
  connect(maxElevationPrecisionSetting_.get(), &kelQt::BoundBooleanSetting::valueChanged,
    this, &kelMainWindow::setScenarioMaxElevPrec_);
}

void kelMainWindow::setScenarioMagValue_(double magUserValue)
{
  kelData::DataStore::Transaction transaction;
  scenario_->dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe()
    ->set_magneticvarianceuservalue(magUserValue * kelCore::DEG2RAD);
  transaction.commit();
}

void kelMainWindow::setScenarioVdValue_(double verticalDatumValue)
{
  kelData::DataStore::Transaction transaction;
  scenario_->dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe()
    ->set_verticaldatumuservalue(verticalDatumValue);
  transaction.commit();
}

void kelMainWindow::setScenarioMaxElevPrec_(bool useMaxPrec)
{
  if (viewer_ && viewer_->getSceneManager())
    viewer_->getSceneManager()->getScenarioManager()->setUseMaxElevClampPrec(useMaxPrec);
}

void kelMainWindow::makeGlContextCurrent_()
{
  if (!viewer_)
    return;
  osgViewer::ViewerBase::Contexts contexts;
  viewer_->getViewer()->getContexts(contexts, true);
  if (!contexts.empty())
    contexts.front()->makeCurrent();
}

void kelMainWindow::releaseGlContext_()
{
  if (!viewer_)
    return;
  osgViewer::ViewerBase::Contexts contexts;
  viewer_->getViewer()->getContexts(contexts, true);
  if (!contexts.empty())
    contexts.front()->releaseContext();
}

void kelMainWindow::setDockWidgetsUseTopTabs_(bool currentVal)
{
  setTabPosition(Qt::AllDockWidgetAreas, currentVal ? QTabWidget::North : QTabWidget::South);
}

void kelMainWindow::childEvent(QChildEvent* event)
{
  QMainWindow::childEvent(event);
  if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildPolished)
    return;
  // The main view dock places itself, whatever the switches of the other docks say.
  if (event->child() == mainDock_)
    return;
  if (auto* dock = dynamic_cast<kelQt::DockWidget*>(event->child()))
    dock->setGlobalSettings(settings_.get());
}

void kelMainWindow::reapplySettings_()
{
  if (!viewer_ || !viewer_->getSceneManager())
    return;
  redrawTimer_.setInterval(redrawInterval(settings_->value(keys::FRAME_RATE).toInt()));
  pluginCallbackTimer_.setInterval(pluginCallbackInterval(settings_->value(keys::PLUGIN_CALLBACK_RATE).toInt()));
  skyTimeUpdater_->setHoursOffset(settings_->value(keys::SKY_HOURS_OFFSET).toDouble());
  std::vector<kelVis::View*> views;
  viewer_->getViews(views);
  for (kelVis::View* view : views)
  {
    auto* manipulator = dynamic_cast<osgEarth::Util::EarthManipulator*>(view->getCameraManipulator());
    if (!manipulator)
      continue;
    osgEarth::Util::EarthManipulator::Settings* manipulatorSettings = manipulator->getSettings();
    manipulatorSettings->setArcViewpointTransitions(settings_->value(keys::TRANSITION_HOP).toBool());
    manipulatorSettings->setTerrainAvoidanceEnabled(settings_->value(keys::TERRAIN_AVOIDANCE).toBool());
    manipulatorSettings->setTerrainAvoidanceMinimumDistance(settings_->value(keys::TERRAIN_AVOIDANCE_DISTANCE).toDouble());
  }
  if (mousePositionManipulator_)
    mousePositionManipulator_->setTerrainResolution(settings_->value(keys::ALTITUDE_QUERY_RESOLUTION).toDouble());
  if (highlightShader_)
    highlightShader_->setEnabled(settings_->value(keys::HIGHLIGHT).toBool());
  if (auto* dynamicPicker = dynamic_cast<kelUtil::DynamicSelectionPicker*>(picker_.get()))
    dynamicPicker->setRange(settings_->value(keys::DYNAMIC_SELECTION_DISTANCE).toInt());
}

void kelMainWindow::createGraphicsContext()
{
  if (viewer_)
    return;
  const int httpClient = settings_->value(keys::HTTP_CLIENT, Settings::MetaData::makeEnumeration(0,
    {{0, "Windows"}, {1, "cURL"}}, tr("osgEarth Imagery HTTP Client.  Windows automatically falls back to cURL where not "
      "supported.  Windows HTTP Client supports CAC.<p><b>Requires restart to apply.</b>"), Settings::ADVANCED),
    Settings::ObserverPtr()).toInt();
  if (httpClient > 0)
    osgEarth::Util::HTTPClient::setImplementationFactory(new osgEarth::Util::CURLHTTPImplementationFactory);
  else
    osgEarth::Util::HTTPClient::setImplementationFactory(new osgEarth::Util::WinInetHTTPImplementationFactory);
  viewer_ = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, 1, 1);
  viewer_->getViewer()->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
  dataStoreTimer_ = std::make_unique<kelVis::StatsTimer>(viewer_->getMainView(), "DStore");
  preDrawTimer_ = std::make_unique<kelVis::StatsTimer>(viewer_->getMainView(), "API Pre");
  callbackTimer_ = std::make_unique<kelVis::StatsTimer>(viewer_->getMainView(), "API CB");
  emit onLoadMessage(tr("Creating View Widget"));
  viewWidget_ = createViewWidget_(viewer_->getMainView());
  // In its frame from the start, so that the context belongs to the window's widgets.
  mainViewFrame_->layout()->addWidget(viewWidget_);
  // The context exists from here on, so that it can be checked before the first frame.
  viewer_->getViewer()->realize();
}

kelQt::ViewWidget* kelMainWindow::createViewWidget_(kelVis::View* view)
{
  const int multiSampling = std::clamp(settings_->value(keys::MULTI_SAMPLING,
    Settings::MetaData::makeEnumeration(2, {{0, "Off"}, {1, "2x"}, {2, "4x"}, {3, "8x"}, {4, "16x"}, {5, "32x"}},
      tr("Multi-sampling anti-aliasing (MSAA).  Requires restart to take effect."), Settings::ADVANCED),
    Settings::ObserverPtr()).toInt(), 0, 5);
  osg::DisplaySettings* display = osg::DisplaySettings::instance();
  display->setNumMultiSamples(multiSampling == 0 ? 0 : 1u << multiSampling);
  // Stereo is asked for this widget's context only.
  const Settings::MetaData stereoMetaData = Settings::MetaData::makeBoolean(false,
    tr("Create context with stereo capabilities. Requires restart to take effect."), Settings::ADVANCED);
  if (arguments_ && arguments_->isFlagSet("stereo"))
    settings_->setValue(keys::STEREO_COMPATIBLE_GL_CONTEXT, true, stereoMetaData, Settings::ObserverPtr());
  const bool wasStereo = display->getStereo();
  const osg::DisplaySettings::StereoMode stereoMode = display->getStereoMode();
  if (settings_->value(keys::STEREO_COMPATIBLE_GL_CONTEXT, stereoMetaData, Settings::ObserverPtr()).toBool())
  {
    display->setStereo(true);
    display->setStereoMode(osg::DisplaySettings::QUAD_BUFFER);
  }
  display->setGLContextProfileMask(CORE_PROFILE_MASK);
  auto* widget = new kelQt::ViewWidget(view);
  display->setStereo(wasStereo);
  display->setStereoMode(stereoMode);
  widget->setObjectName("MainViewer");
  widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  return widget;
}

bool kelMainWindow::testGraphicsRequirements(UTILS::GlRequirementsTest& test)
{
  osg::GraphicsContext* context = viewer_ ? viewer_->getMainView()->getCamera()->getGraphicsContext() : nullptr;
  return !context || test.execute(*context);
}

void kelMainWindow::initViewer_(osgEarth::MapNode* mapNode)
{
  emit onLoadMessage(tr("Creating Viewer"));
  kelVis::Registry::instance()->setClock(scenario_->visualizationClock());
  osgEarth::Registry::instance()->setDefaultTerrainEngineDriverName("rex");
  createGraphicsContext();
  viewerInitialized_ = true;
  kelVis::View* mainView = viewer_->getMainView();
  kelVis::ScenarioManager* scenarioManager = viewer_->getSceneManager()->getScenarioManager();
  if (settings_->value(keys::PICKING_ALGORITHM).toInt() != 0)
    picker_ = new kelUtil::DynamicSelectionPicker(viewer_.get(), scenarioManager, DYNAMIC_SELECTION_PICK_MASK,
      settings_->value(keys::DYNAMIC_SELECTION_DISTANCE).toInt());
  else
    picker_ = new kelVis::IntersectPicker(viewer_.get(), scenarioManager);
  highlightShader_ = std::make_unique<kelVis::PickerHighlightShader>(scenarioManager->getOrCreateStateSet());
  highlightShader_->installShaderProgram(false);
  mainView->setName("MainView");
  emit sceneManagerCreated();
  if (mapNode)
  {
    emit onLoadMessage(tr("Configuring Map"));
    viewer_->setMapNode(mapNode);
  }

  emit onLoadMessage(tr("Binding to Scenario"));
  scenario_->bind(scenarioManager);
  skyTimeUpdater_->setSceneManager(viewer_->getSceneManager());
  emit onLoadMessage(tr("Initializing Viewpoint"));
  mainView->setFovY(60.0);
  mainView->setLabelOverlap(false);
  emit onLoadMessage(tr("Embedding View Widget"));
  mainDock_->setWindowTitle(QString::fromStdString(mainView->getName()));
  mainViewFrame_->layout()->addWidget(timeSlider_);
  initTimeSlider_();
  viewWidget_->show();
  mainDock_->show();

  emit onLoadMessage(tr("Integrating Frame Handler"));
  mainView->addEventHandler(new FrameEventHandler(this));
  const int pagerThreads = settings_->value(keys::DATABASE_PAGER_THREADS).toInt();
  viewer_->setUpDatabasePagerThreads(pagerThreads, pagerThreads <= 1 ? 1 : pagerThreads / 2);
  reapplySettings_();
  mainDock_->initializeState();

  emit onLoadMessage(tr("Integrating Mouse Handler"));
  mouseDispatcher_->addToView(mainView);
  viewer_->setNavigationMode(kelVis::Viewer::NAVMODE_ROTATEPAN);
  viewCenterManager_ = std::make_unique<ViewCenterManager>(scenario_->dataStore(), scenarioManager,
    mainView->getFocusManager(), *menuPopupManipulator_);
  connect(mainForm_->actionCenter_Next, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerNext);
  connect(mainForm_->actionCenter_Previous, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerPrev);
  connect(mainForm_->actionCenter_Origin, &QAction::triggered, viewCenterManager_.get(), &ViewCenterManager::centerOrigin);
  initHud_();
  hoverBalloon_ = std::make_unique<HoverModeBalloon>(settings_.get(), statusBarForm_->hoverTextButton, *picker_, *hudView_,
    *actionRegistry_);
  rightClickListener_ = std::make_shared<RightClickMenuListener>(*picker_, *hoverBalloon_->popupManipulator());
  menuPopupManipulator_->addDefinePopupListener(rightClickListener_, 10000);
  mousePositionManipulator_ = std::make_shared<kelUtil::MousePositionManipulator>(
    viewer_->getSceneManager()->getMapNode(), viewer_->getSceneManager()->getOrCreateAttachPoint("Map Callbacks"));
  mousePositionManipulator_->setTerrainResolution(settings_->value(keys::ALTITUDE_QUERY_RESOLUTION).toDouble());
  mouseDispatcher_->addManipulator(-10, mousePositionManipulator_);
  mouseDispatcher_->addManipulator(10, menuPopupManipulator_);
  mouseDispatcher_->addManipulator(10, hoverBalloon_->popupManipulator());

  startExtensions_();
  emit onLoadMessage(tr("Integrating View Support"));
  viewSupport_ = std::make_unique<ViewSupport>(serviceProvider_.get());
  scenarioManager->setRFPropagationManager(serviceProvider_->rfPropagationManager());
  mediaLoadManager_ = std::make_shared<MediaLoadManager>(*serviceProvider_);
  hookRightClickObserver_ = std::make_shared<HookRightClickObserver>(*menuPopupManipulator_);
  serviceProvider_->hookManager()->registerRightClickObserver(hookRightClickObserver_);
  // The main view has the focus from the start: the view commands and the plug-ins' camera calls act
  // on it before the user first clicks into a view.
  mainView->getFocusManager()->focus(mainView);
  setInitialView_();
  cloudStateManager_->setMapNode(viewer_->getSceneManager()->getMapNode());
  cloudStateManager_->addToMenu(*serviceProvider_);
  createReplayAction_();
  createScaleActions_();
  registerTrackModeActions_();
  mainDock_->manageActions(*serviceProvider_);
  serviceProvider_->insertMenuSeparator(serviceProvider_->getOrCreateMenu(nullptr, 50, tr("Display")), 920);
  if (!layoutManager_)
    layoutManager_ = std::make_unique<LayoutManager>(*this);
  setScenarioMaxElevPrec_(maxElevationPrecisionSetting_->value());
  emit onLoadMessage(tr("Initializing OpenGL Context"));
  safeDrawFrame_(0.0);
}

void kelMainWindow::initHud_()
{
  kelVis::View* mainView = viewer_->getMainView();
  hudView_ = new kelVis::View;
  hudView_->setName("Super HUD");
  hudView_->setUpViewAsHUD(mainView);
  osg::StateSet* state = hudView_->getCamera()->getOrCreateStateSet();
  kelVis::setLighting(state, osg::StateAttribute::OFF);
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  mainView->getViewManager()->addView(hudView_.get());

  // Plug-ins draw with their own OpenGL calls in the HUD; HUD windows are moved there with the mouse.
  emit onLoadMessage(tr("Registering Plug-in Draw Support"));
  pluginDrawable_ = new PIServer::PluginDrawable;
  pluginDrawable_->setPluginServer(pluginServer_ ? pluginServer_->qtServer() : nullptr);
  pluginDrawable_->setStatsTimerView(mainView);
  auto* geode = new osg::Geode;
  geode->setName("Plug-in Drawing");
  geode->addDrawable(pluginDrawable_.get());
  osg::Camera* hud = hudView_->getOrCreateHUD();
  hud->addChild(geode);
  hudPositionEditor_->bindAll(*hud, *mouseDispatcher_, -100);
}

int kelMainWindow::validateAndLoadConfig_(const QString& fileName)
{
  if (fileName == keys::EMPTY_MAP_STRING)
  {
    viewer_->setMapNode(nullptr);
    return 0;
  }
  std::string resolved = fileName.toStdString();
  if (kelUtil::DbConfigurationFile::resolveFilePath(resolved) != 0)
  {
    viewer_->setMapNode(nullptr);
    return 1;
  }
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (kelUtil::DbConfigurationFile::load(mapNode, resolved, true) != 0)
    return 1;
  if (!mapNode)
    return 0;
  viewer_->setMapNode(mapNode.get());
  // The scenario names the map it is shown over.
  kelData::DataStore::Transaction transaction;
  scenario_->dataStore()->mutable_scenarioProperties(&transaction)->set_earthfile(fileName.toStdString());
  transaction.commit();
  return 0;
}

void kelMainWindow::setInitialView_()
{
  const struct { const char* name; double defaultValue, minValue, maxValue; int decimals; const char* toolTip; } parts[] = {
    {"Latitude", 0.0, -90.0, 90.0, 2, "Adjust the latitude in degrees for the initial view"},
    {"Longitude", 0.0, -180.0, 180.0, 2, "Adjust the longitude in degrees for the initial view"},
    {"Altitude", 0.0, 0.0, 10000000.0, 0, "Adjust the altitude in meters for the initial view"},
    {"Heading", 0.0, -180.0, 180.0, 2, "Adjust the heading in degrees for the initial view"},
    {"Elevation", -90.0, -90.0, 90.0, 2, "Adjust the elevation in degrees for the initial view"},
    {"Range", 6500000.0, 1.0, 10000000.0, 0, "Adjust the range in meters for the initial view"},
  };
  double values[6];
  for (int i = 0; i < 6; ++i)
    values[i] = settings_->value(keys::INITIAL_VIEW + parts[i].name, Settings::MetaData::makeDouble(
      parts[i].defaultValue, tr(parts[i].toolTip), Settings::ADVANCED, parts[i].minValue, parts[i].maxValue,
      parts[i].decimals), Settings::ObserverPtr()).toDouble();
  viewer_->getMainView()->lookAt(values[0], values[1], values[2], values[3], values[4], values[5], 0.0);
}

bool kelMainWindow::createDefaultCachePath_(QString& path) const
{
  return kelQt::FileUtilities::createHomePath(QCoreApplication::applicationName() + "/cache/", false, path) == 0;
}

void kelMainWindow::configureMapCache_()
{
  QString path = settings_->value(keys::CACHE_PATH).toString();
  osgEarth::CachePolicy policy = osgEarth::CachePolicy::NO_CACHE;
  if (settings_->value(keys::USE_CACHE).toBool() && !path.isEmpty())
  {
    bool usable = true;
    if (!QDir(path).exists())
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << "Specified map cache directory doesn't exist, using default cache location\n";
      usable = createDefaultCachePath_(path);
      if (usable)
        settings_->setValue(keys::CACHE_PATH, path);
    }
    if (usable && kelQt::FileUtilities::isPathWritable(path))
    {
      qputenv("OSGEARTH_CACHE_PATH", path.toLocal8Bit());
      policy = osgEarth::CachePolicy::DEFAULT;
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Set map cache directory: " << nativePath(path) << "\n";
    }
    else
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Map cache directory is not writable: Cache will be disabled.\n";
  }
  osgEarth::Registry::instance()->setDefaultCachePolicy(policy);
}

int kelMainWindow::startSdk(const QString& fileName, QString* errorText)
{
  if (viewerInitialized_)
    return 0;
  return loadTerrainConfigFile(fileName, errorText, false) < 0 ? 1 : 0;
}

int kelMainWindow::loadTerrainConfigFile(const QString& fileName, QString* errorText, bool saveToSettings)
{
  createGraphicsContext();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  emit onLoadMessage(tr("Initializing Map"));
  configureMapCache_();
  struct RestoreCursor { ~RestoreCursor() { QApplication::restoreOverrideCursor(); } } restoreCursor;

  bool fileRequested = false;
  if (!viewerInitialized_)
  {
    if (validateAndLoadConfig_(keys::EMPTY_MAP_STRING) != 0)
      return -1;
    initViewer_(nullptr);
  }
  else if (fileName.isEmpty())
    return 1;

  if (!fileName.isEmpty())
  {
    if (validateAndLoadConfig_(fileName) == 0)
    {
      if (saveToSettings)
        settings_->setValue(TERRAIN_CONFIG_FILE, fileName);
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loaded terrain configuration: " << nativePath(fileName) << "\n";
      return 0;
    }
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to load terrain configuration: " << nativePath(fileName) << "\n";
    fileRequested = true;
  }

  const QString stored = settings_->value(TERRAIN_CONFIG_FILE).toString();
  if (validateAndLoadConfig_(stored) == 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loaded terrain configuration: " << nativePath(stored) << "\n";
    if (errorText && fileRequested)
      *errorText = tr("Unable to load terrain file; loading last valid terrain configuration.");
    return 0;
  }
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to load terrain configuration from settings: "
                                            << stored.toStdString() << "\n";

  if (validateAndLoadConfig_(keys::DEFAULT_MAP_FILE) == 0)
  {
    settings_->setValue(TERRAIN_CONFIG_FILE, keys::DEFAULT_MAP_FILE);
    if (errorText)
      *errorText = tr("Unable to load specified terrain or previous terrain; loading default terrain configuration.");
    return 0;
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load default terrain configuration: "
    << nativePath(QString::fromStdString(kelCore::getEnvVar("ORVANE_TERRAIN")) + "/" + keys::DEFAULT_MAP_FILE) << "\n";
  if (errorText)
    *errorText = tr("Unable to load terrain file; unable to recover, default terrain configuration is invalid.");
  return 1;
}

void kelMainWindow::redrawOpenGL(bool drawNow)
{
  if (drawNow && viewer_ && viewerInitialized_)
  {
    const kelCore::VisualizationClock* clock = scenario_->visualizationClock();
    safeDrawFrame_(clock ? clock->currentTime().secondsSinceRefYear().toDouble() : kelCore::getSystemTime());
  }
  redrawTimer_.start();
}

void kelMainWindow::notifyFrameUpdate()
{
  if (!viewer_)
    return;
  {
    kelVis::ScopedStatsTimer timing(*dataStoreTimer_);
    scenario_->update();
  }
  kelVis::ScopedStatsTimer timing(*preDrawTimer_);
  kelVis::View* mainView = viewer_->getMainView();
  const osg::Viewport* viewport = mainView && mainView->getCamera() ? mainView->getCamera()->getViewport() : nullptr;
  if (pluginServer_ && viewport)
    pluginServer_->preDrawOnRefresh(static_cast<int>(viewport->width()), static_cast<int>(viewport->height()));
}

int kelMainWindow::safeDrawFrame_(double simulationTime)
{
  try
  {
    viewer_->frame(simulationTime);
    return 0;
  }
  catch (const std::exception& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Error rendering scene: " << e.what() << "\n";
  }
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  messageBoxes_->critical(this, tr("Error Rendering Scene"),
    "ORVANE has encountered an exception while rendering the scene.  If you are seeing this error consistently, "
    "you may need to update your graphics driver.\n\nORVANE can provide detailed driver information by running "
    "orvane10 --caps\n\nORVANE will now exit.");
  std::exit(1);
}

void kelMainWindow::doPluginCallbacks()
{
  if (viewer_ && pluginServer_)
  {
    kelVis::ScopedStatsTimer timing(*callbackTimer_);
    try
    {
      pluginServer_->doCallbacks();
    }
    catch (...)
    {
      PIServer::reportCaughtException("during Plug-in API Callback()");
    }
  }
  pluginCallbackTimer_.start();
}

void kelMainWindow::setExtensionLoader(UTILS::ExtensionLoader* loader,
  Orvane::Utils::OrvaneExtensionFunctions* functions)
{
  extensionLoader_ = loader;
  extensionFunctions_ = functions;
}

void kelMainWindow::extensionsList(QList<QObject*>& extensions) const
{
  if (extensionLoader_)
    extensionLoader_->extensions(extensions);
}

void kelMainWindow::setPluginServer(AttachedPluginServerApi* server)
{
  pluginServer_ = server;
  if (!server)
  {
    if (serviceProvider_)
    {
      serviceProvider_->setPluginServer(nullptr);
      serviceProvider_->setPluginApi(nullptr);
      hostSignals_->setPluginServiceManager(nullptr);
    }
    // Nothing may reach a server that is about to go.
    if (pluginMouseManipulator_)
      mouseDispatcher_->removeManipulator(pluginMouseManipulator_);
    pluginMouseManipulator_.reset();
    // Its handlers would open files through a server that is about to go.
    dragAndDrop_.reset();
    return;
  }

  PIServer::PluginServerQt* qtServer = server->qtServer();
  Plugin::KelPluginServer* applicationServer = server->applicationServer();
  emit onLoadMessage(tr("Loading Plug-in Manager"));
  qtServer->setQtPluginMenu(mainForm_->menuPlug_in_Tools);
  qtServer->setQtToolBar(mainForm_->toolBar);
  qtServer->setQtMainWindow(this);
  qtServer->setQtGlCanvas(viewWidget_);
  applicationServer->setSupport(pluginSupport_.get());
  applicationServer->setScenario(scenario_.get());
  if (viewer_)
    qtServer->initStatsTimers(viewer_->getMainView());

  emit onLoadMessage(tr("Configuring Plug-in Console"));
  auto* console = new PIServer::PluginConsole;
  connect(console, &PIServer::PluginConsole::textAdded, &consoleDataModel_, &kelQt::ConsoleDataModel::addEntry);
  console->setPluginServer(qtServer);
  qtServer->setConsole(console);

  emit onLoadMessage(tr("Configuring Plug-in API"));
  auto api = std::make_shared<Plugin::PluginAdapter>(applicationServer);
  api->setMousePositions(mousePositionManipulator_.get());
  api->setStatusBar(statusBar());
  api->setReplayCallback(newReplayObserver());
  qtServer->setPluginApi(api);

  if (serviceProvider_)
  {
    Extensions::ExtensionSignals* extensionSignals = serviceProvider_->extensionSignals();
    connect(qtServer, &PIServer::PluginServerQt::loadFilePending, extensionSignals,
      &Extensions::ExtensionSignals::loadFilePending, Qt::UniqueConnection);
    connect(qtServer, &PIServer::PluginServerQt::loadFileCompleted, extensionSignals,
      &Extensions::ExtensionSignals::loadFileCompleted, Qt::UniqueConnection);
  }
  // A plug-in's OpenGL clean-up runs with the view's context current.
  connect(qtServer, &PIServer::PluginServerQt::aboutToStopPlugin, this, &kelMainWindow::makeGlContextCurrent_,
    Qt::UniqueConnection);
  connect(qtServer, &PIServer::PluginServerQt::pluginStopped, this, &kelMainWindow::releaseGlContext_, Qt::UniqueConnection);
  connect(qtServer, &PIServer::PluginServerQt::fileLoadFailed, this, &kelMainWindow::reportFailedLoad_,
    Qt::UniqueConnection);
  if (pluginMouseManipulator_)
    mouseDispatcher_->removeManipulator(pluginMouseManipulator_);
  pluginMouseManipulator_ = std::make_shared<PIServer::PluginMouseManipulator>(qtServer);
  mouseDispatcher_->addManipulator(0, pluginMouseManipulator_);
  if (pluginDrawable_)
    pluginDrawable_->setPluginServer(qtServer);
  if (serviceProvider_)
  {
    serviceProvider_->setPluginServer(server->server());
    serviceProvider_->setPluginApi(qtServer->pluginApi());
    hostSignals_->setPluginServiceManager(server->serviceManager());
  }
  // Once: a second attachment would open every dropped file twice.
  if (dragAndDrop_ && !orvaneDropHandlersAdded_)
  {
    dragAndDrop_->addOrvaneHandlers(qtServer);
    orvaneDropHandlersAdded_ = true;
  }
  if (viewWidget_)
  {
    // The plug-ins that hold the mouse hear when it enters and leaves the 3-D view.
    auto* mouseFilter = new UTILS::MouseEventFilter(viewWidget_);
    viewWidget_->installEventFilter(mouseFilter);
    connect(mouseFilter, &UTILS::MouseEventFilter::mouseEnteredWidget, qtServer, &PIServer::PluginServerQt::mouseEnteringWidget);
    connect(mouseFilter, &UTILS::MouseEventFilter::mouseExitedWidget, qtServer, &PIServer::PluginServerQt::mouseExitingWidget);
  }
}

AttachedPluginServerApi* kelMainWindow::pluginServer() const
{
  return pluginServer_;
}

std::unique_ptr<Plugin::ReplayCallback> kelMainWindow::newReplayObserver()
{
  return std::make_unique<ReplayObserver>(*this);
}

kelQt::MruList* kelMainWindow::mru() const
{
  return mru_.get();
}

void kelMainWindow::openFile(const QString& filename)
{
  // A bookmark table of contents goes to the bookmark index, as the scenario's own media files do.
  if (mediaLoadManager_ && QFileInfo(filename).suffix().compare(QLatin1String("toc"), Qt::CaseInsensitive) == 0)
  {
    if (mediaLoadManager_->load(filename.toStdString()) == 0)
      mru_->addFile(filename);
    else
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load bookmark file " << filename.toStdString() << "\n";
    return;
  }
  if (!pluginServer_)
    return;
  PluginClientData* plugin = pluginServer_->pluginForSuffix(QFileInfo(filename).suffix());
  if (!plugin)
  {
    messageBoxes_->critical(this, tr("Open File"), tr("ERROR: Unrecognized file type for %1").arg(filename));
    return;
  }
  // The plug-in reads the file itself: opening it here only shows that it can be read.
  QFile file(filename);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
  {
    mru_->removeFile(filename);
    messageBoxes_->warning(this, tr("Open File"), tr("Cannot read file %1: %2.").arg(filename, file.errorString()));
    return;
  }
  file.close();
  mru_->addFile(filename);
  pluginServer_->openFile(plugin, filename);
}

void kelMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
  if (event && pluginServer_ && dragAndDrop_ && dragAndDrop_->canAccept(*event))
    event->acceptProposedAction();
  QMainWindow::dragEnterEvent(event);
}

void kelMainWindow::dropEvent(QDropEvent* event)
{
  if (event && pluginServer_ && dragAndDrop_)
  {
    QStringList loaded;
    if (dragAndDrop_->processDrop(*event, loaded) != 0)
      messageBoxes_->warning(this, tr("Problem Loading File"), tr("Check console for messages about the file load."));
    else
    {
      for (const QString& path : loaded)
        mru_->addFile(path);
    }
  }
  QMainWindow::dropEvent(event);
}

void kelMainWindow::reportFailedLoad_(const QString& message)
{
  messageBoxes_->warning(this, tr("Problem Loading File"), message);
}

std::shared_ptr<kelQt::Toast> kelMainWindow::toast() const
{
  return fromProvider(serviceProvider_.get(), &ExtensionServices::toast);
}

void kelMainWindow::stopAllTimers_()
{
  pluginCallbackTimer_.stop();
  redrawTimer_.stop();
  clockLabelTimer_.stop();
}

void kelMainWindow::initializeLayout(bool clearSettings, const QString& layoutFile)
{
  if (layoutManager_)
    layoutManager_->initializeLayout(clearSettings, layoutFile);
}

void kelMainWindow::setVisible(bool visible)
{
  QMainWindow::setVisible(visible);
  if (!visible)
    return;
  // Dialogs and pop-ups of the window are raised above it.
  for (QWidget* child : findChildren<QWidget*>())
  {
    const int flags = child->windowFlags();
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

bool kelMainWindow::confirmExit_()
{
  if (!scenario_->clock()->isLiveMode())
    return true;
  kelQt::BoundBooleanSetting confirm(nullptr, *settings_, keys::EXIT_CONFIRMATION, Settings::MetaData::makeBoolean(true,
    tr("Ask for confirmation when exiting main window in live mode."), Settings::ADVANCED));
  if (!confirm.value())
    return true;
  UTILS::ConfirmDialog dialog(tr("Exiting in Live Mode may result in loss of data. Exit ORVANE?"),
    tr("Do not ask again"), this);
  dialog.setWindowTitle(tr("Exit ORVANE"));
  dialog.setDefaultButtonToNo();
  if (!dialogRunner_->run(dialog))
    return false;
  if (dialog.checkbox())
    confirm.setValue(false);
  return true;
}

void kelMainWindow::closeEvent(QCloseEvent* event)
{
  if (!confirmExit_())
  {
    event->ignore();
    return;
  }
  if (serviceProvider_)
  {
    // An extension may keep the window open by ignoring the event.
    emit serviceProvider_->extensionSignals()->mainWindowClosing(event, this);
    if (!event->isAccepted())
      return;
  }
  scenario_->clock()->stop();
  stopAllTimers_();
  if (layoutManager_)
    layoutManager_->save();
  settings_->save();
  if (pluginServer_)
  {
    // A new instance waits for this lock before it reads the settings that the plug-ins may still write.
    UTILS::FileLock lock(".shutdown.lock");
    lock.lock(settings_->fileName(), SHUTDOWN_LOCK_TIMEOUT_MS);
    pluginServer_->writeFoxRegistry();
    pluginServer_->unloadAllPlugins();
  }
  QMainWindow::closeEvent(event);
}

void kelMainWindow::startShutdown()
{
  kelVis::Registry::instance()->setFileSearch(nullptr);
  saveActionSettings_();
  stopAllTimers_();
}

} }
