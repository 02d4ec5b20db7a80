// The main program orvane: prepares the process, reads the command line, builds the combined Qt and
// FOX application, the main window with its map and the plug-in server, runs the event loop and shuts
// everything down in a fixed order under a fail-safe exit. The process ends in the destructor of the
// combined application object, with main's status and without static destructors. A command line that
// asks for help or version is answered before the applications exist, so that it needs no display.

// The toolkit's header comes before Qt's, whose keywords would change its declarations.
#include "pluginserver/fox/FoxProxyWindow.h"
#include "pluginserver/server/PluginServer.h"
#include "pluginserver/server/PluginServerEngineFunc.h"
#include "pluginserver/server/SettingsFile.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QWidget>
#include <cpl_conv.h>
#include <osg/GraphicsContext>
#include <osgDB/Registry>
#include <osgEarth/Notify>

#include "app/extensions/ExtensionConstants.h"
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/adapter/KelPluginServer.h"
#include "app/mainwindow/AttachedPluginServerImpl.h"
#include "app/mainwindow/LayoutManager.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/WindowCommands.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/startup/CommandLineArgumentsAdapter.h"
#include "app/startup/CommandLineFileExpansion.h"
#include "app/startup/CommandLineProcessor.h"
#include "app/startup/DisplayConnection.h"
#include "app/startup/ErrorCatchingOsgHandler.h"
#include "app/startup/FailsafeExit.h"
#include "app/startup/InitializeVariables.h"
#include "app/startup/OrvaneHomeSetup.h"
#include "app/startup/OsgToKelNotifyHandler.h"
#include "app/startup/PluginArgumentHandler.h"
#include "app/startup/QtFOXApps.h"
#include "app/startup/SafeAppFactory.h"
#include "app/startup/StartupSettings.h"
#include "app/startup/TerminationRequests.h"
#include "app/startup/TerminationSignals.h"
#include "kelExamples/SearchPaths.h"
#include "kelNotify/Notify.h"
#include "kelUtil/Capabilities.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/console/ChannelNotifyHandler.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/console/ConsoleLogger.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/console/SimpleConsoleTextFilter.h"
#include "qttoolkit/console/StdStreamConsoleChannel.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/SplashScreen.h"
#include "qttoolkit/widgets/Toast.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "utils/system/ShellWindow.h"
#include "utils/qt/FileLock.h"
#include "utils/qt/GlRequirementsTest.h"
#include "utils/qt/InactivityEventFilter.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/ResourceInitializer.h"
#include "utils/qt/SafeApplication.h"

// The model reader-writers register themselves with the scene graph's registry; referencing them
// keeps their units, and with them the registering proxies, in the program.
extern "C" void osgdb_opt();
extern "C" void osgdb_3db();

namespace {

const bool MODEL_READERS_REGISTERED = (osgdb_opt(), osgdb_3db(), true);

const char* const DEFAULT_SPLASH_PIXMAP = ":/orvane/images/Splash.png";
const char* const WINDOW_ICON = ":/orvane/images/32/orvaneLogo.png";
const char* const FATAL_ERROR_TITLE = QT_TRANSLATE_NOOP("main", "ORVANE Fatal Error Encountered");
const int SHUTDOWN_LOCK_TIMEOUT_MS = 10000;
const int FAILSAFE_EXIT_DELAY_MS = 30000;
const int FAILSAFE_EXIT_STATUS = -1;
// Message ids of the plug-in server's widgets and time-outs on its FOX target.
const FX::FXuint PLUGIN_OBJECT_MESSAGE = 60;
const FX::FXuint PLUGIN_FIRST_TIMER_MESSAGE = 61;

const char* const STYLE_SHEET =
  "QLineEdit[readOnly=\"true\"] { background: #eee; color: #777; }\n"
  "QSplitter::handle:horizontal { width: 5px; image: url(:/orvane/images/hSplitter.png); }\n"
  "QSplitter::handle:horizontal:pressed { image: url(:/orvane/images/hSplitterPressed.png); }\n"
  "QSplitter::handle:vertical { height: 5px; image: url(:/orvane/images/vSplitter.png); }\n"
  "QSplitter::handle:vertical:pressed { image: url(:/orvane/images/vSplitterPressed.png); }\n";

QString tr(const char* text)
{
  return QCoreApplication::translate("main", text);
}

/// Reads the geo-filters of the file (empty: those of the home data) into the server and reports a
/// problem with them; start-up goes on in every case. A named file that is there and cannot be read is told
/// with its reason, not as missing.
void initializeGeoFilters(PluginServer& server, const std::string& file)
{
  const int result = server.initializeGeoFilters(file);
  const std::string refusal = result == -1 ? kelCore::refusalOfPresentFile(file) : std::string();
  if (!refusal.empty())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << refusal << "\n";
  else if (result == -1)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Missing Geo-Filter file: " << file << "\n";
  else if (result < -1)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid Geo-Filter file. Check console for error messages.\n";
  else if (result > 0)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Geo-Filter file contained errors. Check console for error messages.\n";
}

/// After help, version or a capabilities report: a program started outside a shell waits for Enter, or for a
/// signal to end the program, which waits on the descriptor.
void waitForEnterOutsideShell(int signalDescriptor)
{
  if (UTILS::ShellWindow::wasRunFromShell())
    return;
  std::cout << "Press [Enter] to close this window." << std::endl;
  pollfd waited[] = {{STDIN_FILENO, POLLIN, 0}, {signalDescriptor, POLLIN, 0}};
  while (::poll(waited, 2, -1) < 0 && errno == EINTR)
    continue;
  if (waited[0].revents == 0)
    return;
  std::string line;
  std::getline(std::cin, line);
}

/// The current calendar year in UTC; a year that cannot be determined counts as beyond every limit.
int currentYear()
{
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (now == static_cast<std::time_t>(-1) || !gmtime_r(&now, &parts))
    return Orvane::Startup::LATEST_SUPPORTED_YEAR + 1;
  return parts.tm_year + 1900;
}

void showFatalError(const QString& text)
{
  QMessageBox::critical(nullptr, tr(FATAL_ERROR_TITLE), text, QMessageBox::Ok);
}

/// Ends the start for a file or folder that the program cannot go on without: the sentence, the path under its label
/// and the system's reason, then the lines of `found` (what the start found and did before, which no other box
/// will say now), go to standard error and into the fatal box.
void showFatalFileError(const QString& sentence, const QString& label, const QString& path, const QString& reason,
  const QStringList& found = QStringList())
{
  QString text = sentence + "\n\n" + label + ": " + QDir::toNativeSeparators(path) + "\nReason: " + reason;
  if (!found.isEmpty())
    text += "\n\n" + found.join("\n\n");
  std::cerr << text.toStdString() << "\n";
  showFatalError(text);
}

/// Puts the installation's library folder first on the scene graph's plug-in path.
void prependSceneGraphLibraryPath()
{
  osgDB::FilePathList paths = osgDB::Registry::instance()->getLibraryFilePathList();
  paths.push_front(kelCore::expandEnv("$(ORVANE_DIR)/lib/amd64-linux/"));
  osgDB::Registry::instance()->setLibraryFilePathList(paths);
}

/// Lets the plug-ins register their command-line options through a temporary server, which writes the home's
/// plug-in files or leaves them as they are, and reads the plug-in list of the session (`sessionList`) in place of
/// the home's where one is given.
void collectPluginOptions(const std::vector<std::string>& arguments, Orvane::Utils::CommandLineProcessor& processor,
  const std::shared_ptr<PIServer::PluginServerEngineFunc>& functor, UTILS::ExtensionLoader& extensions,
  PIServer::MinimalPluginServer::HomeFiles homeFiles, const std::string& sessionList)
{
  PIServer::MinimalPluginServer server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, arguments, homeFiles, sessionList);
  functor->setTarget(&server);
  server.setEngineFunctor(functor);
  extensions.configurePluginServer(server);
  PluginArgumentHandler handler(&processor);
  server.preconfigureCommandLines(handler);
  server.restoreFaultyPlugin();
  functor->setTarget(nullptr);
}

/// What the program builds around the command line, torn down in reverse order. A signal that asks the program
/// to end and that comes while it starts (TerminationRequests) ends the boxes and the read of the start as
/// cancelled, and the start goes no further than the step it is in: before the map is up the program ends at
/// once, after it the main window stands and closes as after the start, through the shutdown. Either way the
/// program ends with the status a shell gives a process ended by the signal.
class StartupSequence
{
public:
  /// The sequence, which announces the signals of `termination` from now on.
  StartupSequence(Orvane::TerminationSignals& termination, char* programName, std::vector<std::string> arguments,
    std::vector<std::string> fileErrors);

  /// Whether the command line asks for the help or the version text, which are answered before the windowing
  /// applications exist, so that they need no display.
  bool answersWithoutDisplay() const;
  /// Collects the extensions' and plug-ins' options and parses the command line: the status the program
  /// ends with after a parse error or the help or version text, none when the start-up goes on.
  std::optional<int> processCommandLine();
  /// Runs the start-up over the applications (parsing the command line first unless that was done), the
  /// event loop and the shutdown; main's status.
  int run(QtFOXApps& apps);
  /// The status the program ends with because a signal came while it starts, if one came: 128 and its number.
  std::optional<int> interruptedStatus();

private:
  void setUpConsole_();
  /// Tells the errors of the files that the command line names (command-line files, settings files) where the
  /// user sees them at the time, and forgets them: standard error before the console exists, standard error and the
  /// console while its log is not bound (a start that ends then never shows the console), the console and its log
  /// once the log is bound to it.
  void reportFileErrors_();
  /// Checks a settings file of the home before anything reads it (Startup::keepDamagedSettingsFile), keeping the
  /// line of a damaged or unread one for the console, the log and the box that the start-up gives once the main
  /// window stands, and giving `sessionFile`, where asked, the file read in its place for this session. False when
  /// the start ends, as a damaged file could not be renamed: the line is then given on standard error, the
  /// notifications and in a box at once.
  /// `withoutIt` is added to the line of a file that is read neither itself nor through a default: what the session
  /// goes without.
  bool checkHomeFile_(const QString& file, const QString& defaultFile = QString(), QString* sessionFile = nullptr,
    const QString& withoutIt = QString());
  /// Whether a signal came while the program starts, announcing the signals that arrived while the event loop
  /// did not run (a long read, a step without boxes).
  bool interrupted_();
  /// Starts the program up to its main window: the status the program ends with when the start ends it before
  /// the event loop (a failure, a capabilities report, a signal before the map is up); none when the main window
  /// stands and the event loop is to run.
  std::optional<int> start_();
  void shutdown_();
  void startPlugins_();

  Orvane::TerminationSignals& termination_;
  Orvane::TerminationRequests requests_;
  /// Whether the map is up, so that the main window closes through the shutdown after a signal.
  bool sdkStarted_ = false;
  /// Whether a signal answered the questions of a close under way, which then closes the main window.
  bool closeAnswered_ = false;
  QtFOXApps* apps_ = nullptr;
  char* programName_;
  Orvane::Utils::CommandLineProcessor processor_;
  std::shared_ptr<Orvane::Utils::CommandLineArgumentsAdapter> adapter_;
  std::vector<std::string> arguments_;
  std::vector<std::string> fileErrors_;
  QStringList damagedHomeFiles_;
  /// The plug-in list that the plug-in servers read in place of the home's for this session; empty for the home's.
  std::string sessionPluginList_;
  bool commandLineProcessed_ = false;
  /// Whether the console's log is bound, which keeps what the console is told.
  bool logBound_ = false;
  kelQt::ConsoleDataModel console_;
  Orvane::Utils::OrvaneExtensionFunctions extensionFunctions_;
  UTILS::ExtensionLoader extensionLoader_{extensionFunctions_};
  std::shared_ptr<PIServer::PluginServerEngineFunc> functor_ = std::make_shared<PIServer::PluginServerEngineFunc>();
  std::unique_ptr<kelQt::StdStreamConsoleChannel> stdStreams_;
  std::unique_ptr<kelQt::SplashScreen> splash_;
  std::unique_ptr<PIServer::FoxProxyWindow> foxProxyWindow_;
  std::unique_ptr<Orvane::Gui::kelMainWindow> mainWindow_;
  std::unique_ptr<Orvane::Plugin::KelPluginServer> pluginServer_;
  std::unique_ptr<Orvane::Gui::AttachedPluginServerImpl> attachedServer_;
  std::unique_ptr<UTILS::InactivityEventFilter> inactivityFilter_;
  bool settingsCleared_ = false;
};

StartupSequence::StartupSequence(Orvane::TerminationSignals& termination, char* programName,
  std::vector<std::string> arguments, std::vector<std::string> fileErrors)
  : termination_(termination),
    requests_([&termination](int signalNumber) { termination.rearm(signalNumber); },
      [this] {
        if (!apps_)
          return;
        // A close under way (a user's, with its questions open) began in the main loop: it is answered and goes
        // through there.
        if (mainWindow_ && mainWindow_->isClosing())
          closeAnswered_ = mainWindow_->closeWithoutAsking();
        apps_->endModalLoops(true);
      }),
    programName_(programName),
    adapter_(std::make_shared<Orvane::Utils::CommandLineArgumentsAdapter>(processor_)),
    arguments_(std::move(arguments)),
    fileErrors_(std::move(fileErrors))
{
  adapter_->registerParameter("scl", "ORVANE Command Line File", "Miscellaneous");
  QObject::connect(&termination_, &Orvane::TerminationSignals::received,
    [this](int signalNumber) { requests_.handle(signalNumber); });
}

bool StartupSequence::answersWithoutDisplay() const
{
  return processor_.asksForHelpOrVersion(arguments_);
}

int StartupSequence::run(QtFOXApps& apps)
{
  apps_ = &apps;
  // A signal that asks the program to end cancels every box and read under way and, back in the main loop,
  // closes the main window without its questions, so that the shutdown below runs; the program then ends with
  // the status a shell gives a process ended by the signal. One of another kind during the close or the
  // shutdown is absorbed; a second one of the same kind ends the program at once. A FOX dialog's loop holds
  // Qt's, which announces the signals: it ends while a signal waits there.
  // From the shutdown on, Qt's loop no longer reads the signals, so FOX's loops are no longer ended by one:
  // the shutdown's questions are the user's to answer.
  termination_.watch();
  apps.endFoxLoopsWhileReadable(termination_.waitingDescriptor());
  const auto unwatch = qScopeGuard([&apps] {
    apps.endModalLoops(false);
    apps.endFoxLoopsWhileReadable(-1);
  });
  setUpConsole_();
  if (!commandLineProcessed_)
  {
    if (const std::optional<int> status = processCommandLine())
    {
      reportFileErrors_();
      return *status;
    }
  }
  const std::optional<int> ended = start_();
  if (ended)
  {
    // The console that the start wrote to is never shown: standard output and error are given back, with what the
    // console's copy of them still holds, and the errors of the named files go there.
    stdStreams_.reset();
    reportFileErrors_();
  }
  // The boxes of the close and the shutdown are not those of the start.
  apps.endModalLoops(false);
  if (const std::optional<int> interrupted = interruptedStatus(); interrupted && (!sdkStarted_ || ended))
    return *interrupted;
  if (ended)
    return *ended;
  requests_.windowStarted([this, &apps] {
    // The questions of the close and the shutdown are the user's to answer.
    apps.endModalLoops(false);
    return closeAnswered_ || mainWindow_->closeWithoutAsking();
  });
  // The main loop's own turn, where no box, read or handler is under it; the loops nested in it, and the
  // events that a read lets run, never wait for more events at this level.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, apps.getQtApp(),
    [this] {
      if (QThread::currentThread()->loopLevel() == 1)
        requests_.mainLoopTurned();
    });
  int loopStatus = 0;
  // A plain loop nested in the main loop, which nothing of its own ends, ends every loop for a signal: the main
  // loop's turn is then here, and where the window refuses to close the main loop runs on.
  while (!requests_.endingSignal() && apps.runMainLoop(loopStatus))
    requests_.mainLoopTurned();
  requests_.shutdownBegun();
  apps.endModalLoops(false);
  apps.endFoxLoopsWhileReadable(-1);
  shutdown_();
  const std::optional<int> endingSignal = requests_.endingSignal();
  return endingSignal ? 128 + *endingSignal : loopStatus;
}

std::optional<int> StartupSequence::interruptedStatus()
{
  if (!interrupted_())
    return std::nullopt;
  return 128 + *requests_.keptSignal();
}

bool StartupSequence::interrupted_()
{
  termination_.announceArrived();
  return requests_.keptSignal().has_value();
}

void StartupSequence::setUpConsole_()
{
  auto filter = std::make_shared<kelQt::SimpleConsoleTextFilter>();
  filter->addCommonQtPngFilters();
  filter->addCommonOsgEarthFilters();
  console_.addEntryFilter(filter);
  auto notifyHandler = std::make_shared<kelQt::ChannelNotifyHandler>();
  notifyHandler->setUsePrefix(false);
  notifyHandler->setChannel(console_.registerChannel(QObject::tr("Notifications")));
  kelNotify::setNotifyHandlers(notifyHandler);
  osgEarth::setNotifyHandler(new OsgToKelNotifyHandler);
}

void StartupSequence::reportFileErrors_()
{
  // Before the console exists, notifications go to standard error themselves.
  const bool toStandardError = apps_ && !logBound_;
  for (const std::string& error : fileErrors_)
  {
    if (toStandardError)
      std::cerr << error;
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error;
  }
  fileErrors_.clear();
}

bool StartupSequence::checkHomeFile_(const QString& file, const QString& defaultFile, QString* sessionFile,
  const QString& withoutIt)
{
  Orvane::Startup::HomeFileCheck check = Orvane::Startup::keepDamagedSettingsFile(file, defaultFile);
  if (check.nothingRead)
    check.line += withoutIt;
  if (check.endsStart)
  {
    std::cerr << check.line.toStdString() << "\n";
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << check.line.toStdString() << "\n";
    showFatalError(check.line);
    return false;
  }
  if (!check.line.isEmpty())
    damagedHomeFiles_.append(check.line);
  if (sessionFile)
    *sessionFile = check.sessionFile;
  return true;
}

std::optional<int> StartupSequence::processCommandLine()
{
  commandLineProcessed_ = true;
  // Without the windowing applications (the help or the version text) the errors go to standard error at once;
  // the start tells them once the console's log is bound.
  if (!apps_)
    reportFileErrors_();
  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;
  // The server that collects the plug-ins' options reads the plug-in list and writes it back at once. A damaged
  // list gives way to the installation's, so that the plug-ins it loads are loaded, not offered as new ones; a
  // list that cannot be read, or that the installation's cannot replace, gives way to the installation's for this
  // session, which both servers read and never write. A command line that asks for help or the version changes
  // nothing in the home: the list is only read.
  const bool answersOnly = answersWithoutDisplay();
  // Without its home folder the session could keep nothing it changes, and every file it writes would fail.
  if (!answersOnly && !UserHome::OrvaneHomeSetup::homeFailure().empty())
  {
    showFatalFileError(tr("Unable to make the home folder.  Unable to continue."), "Folder",
      QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")),
      QString::fromLocal8Bit(UserHome::OrvaneHomeSetup::homeFailure().c_str()));
    return interruptedStatus().value_or(1);
  }
  const QFileInfo pluginList(QString::fromStdString(
    PIServer::MinimalPluginServer::defaultRegistryFilename(ZADezuri::PI_APPLICATIONHOST_ORVANE10)));
  QString sessionList;
  // A list that neither it nor the installation's can stand for leaves the servers no plug-in of a list to load,
  // nor any answer about new ones.
  if (!answersOnly && !checkHomeFile_(pluginList.filePath(),
    QString::fromStdString(UserHome::OrvaneHomeSetup::installConfigDirectory()) + "/" + pluginList.fileName(),
    &sessionList,
    tr(" As no plug-in list is read, only the plug-ins the command line names are loaded in this session.")))
    return interruptedStatus().value_or(1);
  sessionPluginList_ = QFile::encodeName(sessionList).toStdString();
  if (processor_.shouldInitializeExtensions(arguments_))
  {
    extensionLoader_.loadExtensions();
    extensionLoader_.configureCommandLine(*adapter_);
  }
  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;
  collectPluginOptions(arguments_, processor_, functor_, extensionLoader_, answersOnly ?
    PIServer::MinimalPluginServer::HomeFiles::LEFT_AS_THEY_ARE : PIServer::MinimalPluginServer::HomeFiles::WRITTEN,
    sessionPluginList_);
  switch (processor_.processCommandLine(arguments_))
  {
  case 1:
    return interruptedStatus().value_or(1);
  case 2:
    waitForEnterOutsideShell(termination_.waitingDescriptor());
    return interruptedStatus().value_or(0);
  default:
    return interruptedStatus();
  }
}

std::optional<int> StartupSequence::start_()
{
  // Until the console is shown, the saves of settings wait once for their lock, and their warnings go to standard
  // error as well.
  std::optional<kelQt::SettingsSaveBatch> unseenSaves(std::in_place);
  QCoreApplication::setApplicationName("ORVANE");
  QCoreApplication::setOrganizationName("Tarnwick");
  QCoreApplication::setOrganizationDomain("orvane.tarnwick.com");
  // The settings, the layout and the hot keys are written afresh when the program ends.
  if (!checkHomeFile_(QSettings().fileName()) || !checkHomeFile_(Orvane::Gui::LayoutManager::homeLayoutFile()) ||
    !checkHomeFile_(Orvane::Gui::WindowCommands::homeHotKeyFile()) ||
    !checkHomeFile_(Orvane::Gui::WindowCommands::olderHomeHotKeyFile()))
    return 1;
  kelNotify::setNotifyLevel(Orvane::Startup::notifyLevel(QSettings()));
  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;
  if (currentYear() > Orvane::Startup::LATEST_SUPPORTED_YEAR)
  {
    showFatalError(tr("System time is %1 or later; must upgrade the software.")
      .arg(Orvane::Startup::LATEST_SUPPORTED_YEAR + 1));
    return 1;
  }
  {
    const QString lockFile = Orvane::Startup::shutdownLockFileName(QSettings());
    std::string why;
    if (UTILS::FileLock::removeLock(lockFile, SHUTDOWN_LOCK_TIMEOUT_MS, &why) != 0)
    {
      showFatalFileError(tr("Unable to successfully acquire settings file lock.  Unable to continue."), "File",
        lockFile, QString::fromStdString(why), damagedHomeFiles_);
      return 1;
    }
  }
  if (processor_.clearSettings())
    settingsCleared_ = Orvane::Startup::backUpAndClearSettings(QSettings());
  if (processor_.dockingState() != 2)
  {
    QSettings settings;
    kelQt::SettingsModel docking(nullptr, settings);
    docking.setValue(kelQt::DockWidget::DISABLE_DOCKING_SETTING, processor_.dockingState() == 0,
      kelQt::DockWidget::DISABLE_DOCKING_METADATA, kelQt::Settings::ObserverPtr());
    docking.save();
  }
  if (!processor_.keepConsole() && !processor_.capsRequested() && !UTILS::ShellWindow::wasRunFromShell())
    UTILS::ShellWindow::setVisible(false);
  if (processor_.redirectOutput())
    stdStreams_ = std::make_unique<kelQt::StdStreamConsoleChannel>();
  apps_->getQtApp()->setStyleSheet(STYLE_SHEET);
  const QString mapFile = QString::fromStdString(processor_.terrainConfigFile());
  if (!processor_.noSplash())
  {
    splash_ = std::make_unique<kelQt::SplashScreen>(QPixmap(DEFAULT_SPLASH_PIXMAP));
    splash_->setWindowIcon(QIcon(WINDOW_ICON));
    splash_->setWindowTitle("ORVANE");
    splash_->showMessage(QObject::tr("Initializing Windowing Framework"));
    if (!processor_.capsRequested())
      splash_->show();
  }
  Orvane::Startup::removeObsoleteSettings(QSettings());

  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;
  foxProxyWindow_ = std::make_unique<PIServer::FoxProxyWindow>(apps_->getFOXApp());
  foxProxyWindow_->create();
  mainWindow_ = std::make_unique<Orvane::Gui::kelMainWindow>(adapter_, console_);
  apps_->setMainWindow(mainWindow_.get());
  if (splash_)
    QObject::connect(mainWindow_.get(), &Orvane::Gui::kelMainWindow::onLoadMessage,
      splash_.get(), &kelQt::SplashScreen::showMessage);
  mainWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
  mainWindow_->setExtensionLoader(&extensionLoader_, &extensionFunctions_);
  for (const std::string& file : processor_.settingsFiles())
  {
    QString why;
    if (mainWindow_->settings()->loadSettingsFile(QString::fromStdString(file), &why) == 0)
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loaded settings file " << file << "\n";
    else
      fileErrors_.push_back("Unable to load settings file " + file + ": " + why.toStdString() + "\n");
  }

  mainWindow_->createGraphicsContext();
  osg::GraphicsContext* const context = mainWindow_->graphicsContext();
  if (!context)
    return 1;
  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;
  if (processor_.capsRequested())
  {
    kelUtil::Capabilities capabilities(*context);
    std::cout << "Detected hardware capabilities:" << std::endl;
    capabilities.print(std::cout, "  ");
    std::cout.flush();
    waitForEnterOutsideShell(termination_.waitingDescriptor());
    return interruptedStatus().value_or(0);
  }
  UTILS::GlRequirementsTest requirements;
  requirements.setWindowIcon(QIcon(WINDOW_ICON));
  requirements.setOptions(UTILS::GlRequirementsTest::Options(7));
  if (!requirements.execute(*context))
    return 1;
  if (const std::optional<int> interrupted = interruptedStatus())
    return interrupted;

  auto* logger = new kelQt::ConsoleLogger("orvane", mainWindow_.get());
  UTILS::QtUtils::cleanLoggerWithSettings(*logger, *mainWindow_->settings());
  logger->bindTo(&console_);
  logBound_ = true;
  unseenSaves.reset();
  if (UTILS::SafeApplication* safeApplication = UTILS::SafeApplication::safeInstance())
    safeApplication->setErrorChannel(console_.registerChannel("ORVANE"));
  if (stdStreams_)
    stdStreams_->bindTo(console_);
  for (const QString& line : damagedHomeFiles_)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << line.toStdString() << "\n";
  // The files the command line names that could not be used are told in a box once the main window stands.
  QString unusedFiles;
  for (const std::string& error : fileErrors_)
    unusedFiles += QString::fromStdString(error);
  reportFileErrors_();

  QString startupError;
  osg::ref_ptr<ErrorCatchingOsgHandler> catcher = new ErrorCatchingOsgHandler;
  osg::setNotifyHandler(catcher.get());
  QObject::connect(mainWindow_.get(), &Orvane::Gui::kelMainWindow::sceneManagerCreated, mainWindow_.get(),
    [] { osg::setNotifyHandler(new OsgToKelNotifyHandler); }, Qt::DirectConnection);
  if (mainWindow_->startSdk(mapFile, &startupError) != 0)
    return 1;
  sdkStarted_ = true;
  if (catcher->errorSeen() && !interrupted_())
    QMessageBox::critical(mainWindow_.get(), QObject::tr("Start-Up Error"),
      "Shader compilation failed (likely due to graphics driver problem).  Check the\n"
      "details in console and consider updating graphics driver if appropriate.", QMessageBox::Ok);
  if (osg::getNotifyHandler() == catcher.get())
    osg::setNotifyHandler(new OsgToKelNotifyHandler);
  catcher = nullptr;

  if (!processor_.disablePlugins() && !interrupted_())
    startPlugins_();
  if (!processor_.disableLayout())
    mainWindow_->initializeLayout(processor_.clearSettings(), QString::fromStdString(processor_.layoutFile()));
  if (splash_)
    splash_->showMessage(QObject::tr("Showing Main Window"));
  if (processor_.fullScreen() && !mainWindow_->isFullScreen())
    mainWindow_->setFullscreen(true);
  if (processor_.barState() != 2)
    mainWindow_->setAllBarsShown(processor_.barState() == 1);
  extensionLoader_.supplyDependency(UTILS::MAINWINDOW_RESTORED_DEPENDENCY);
  mainWindow_->show();
  mainWindow_->redrawOpenGL(false);
  if (interrupted_())
    return std::nullopt;
  if (!damagedHomeFiles_.isEmpty())
    mainWindow_->messageBoxes().warning(mainWindow_.get(), QObject::tr("Damaged Settings Files"),
      damagedHomeFiles_.join("\n\n"));
  if (!unusedFiles.isEmpty())
    mainWindow_->messageBoxes().warning(mainWindow_.get(), QObject::tr("Files Not Loaded"), unusedFiles.trimmed());
  const std::vector<std::string>& inputFiles = processor_.inputFiles();
  for (const std::string& file : inputFiles)
  {
    if (interrupted_())
      return std::nullopt;
    const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    if (splash_)
      splash_->showMessage(QObject::tr("Loading file %1").arg(path));
    mainWindow_->openCommandLineFile(path, static_cast<int>(inputFiles.size()));
  }
  splash_.reset();
  if (settingsCleared_)
  {
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Cleared application settings.\n";
    mainWindow_->toast()->showText(QObject::tr("Cleared application settings"), kelQt::Toast::DURATION_SHORT);
  }
  if (!startupError.isEmpty())
  {
    mainWindow_->toast()->showText(startupError, kelQt::Toast::DURATION_LONG);
    kelNotify::notify(kelNotify::NOTIFY_WARN) << startupError.toStdString() << "\n";
  }
  if (QWidget* central = mainWindow_->centralWidget())
    central->setFocus(Qt::OtherFocusReason);
  for (QWidget* widget : QApplication::topLevelWidgets())
    widget->repaint();
  inactivityFilter_ = std::make_unique<UTILS::InactivityEventFilter>(*mainWindow_->settings());
  apps_->getQtApp()->installEventFilter(inactivityFilter_.get());
  return std::nullopt;
}

void StartupSequence::startPlugins_()
{
  std::string iniFile = processor_.pluginsIniFile();
  if (iniFile.empty())
    iniFile = mainWindow_->settings()->value("Plug-ins/INI File", kelQt::Settings::MetaData::makeFilename(QString(),
      QObject::tr("Specify configuration file for loading plug-ins"), kelQt::Settings::PRIVATE,
      "Plug-in API Configuration Files (*.ini)\nAll Files (*)"), kelQt::Settings::ObserverPtr()).toString().toStdString();

  std::vector<char*> serverArgv;
  serverArgv.push_back(programName_);
  for (std::string& argument : arguments_)
    serverArgv.push_back(argument.data());
  serverArgv.push_back(nullptr);
  pluginServer_ = std::make_unique<Orvane::Plugin::KelPluginServer>(foxProxyWindow_.get(), PLUGIN_OBJECT_MESSAGE, PLUGIN_FIRST_TIMER_MESSAGE, foxProxyWindow_->menuPane(),
    foxProxyWindow_->toolBar(), foxProxyWindow_.get(), static_cast<int>(arguments_.size() + 1), serverArgv.data(),
    sessionPluginList_);
  foxProxyWindow_->setPluginServer(pluginServer_.get());
  functor_->setTarget(pluginServer_.get());
  pluginServer_->setEngineFunctor(functor_);
  extensionLoader_.configurePluginServer(*pluginServer_);
  initializeGeoFilters(*pluginServer_, processor_.geoFilterFile());
  if (!iniFile.empty())
    pluginServer_->setPluginsIniFile(iniFile);

  if (splash_)
    QObject::connect(pluginServer_.get(), &PIServer::PluginServerQt::onLoadMessage,
      splash_.get(), &kelQt::SplashScreen::showMessage);
  attachedServer_ = std::make_unique<Orvane::Gui::AttachedPluginServerImpl>(*pluginServer_, apps_->getFOXApp());
  mainWindow_->setPluginServer(attachedServer_.get());
  extensionLoader_.supplyDependency(UTILS::PLUGINADAPTER_DEPENDENCY);
  mainWindow_->setLabelContentManager();
  if (splash_)
    splash_->showMessage(QObject::tr("Starting Plug-in API Framework"));
  pluginServer_->startUp();
  for (const std::string& file : processor_.pluginFiles())
  {
    if (interrupted_())
      break;
    pluginServer_->loadPlugin(file, false);
  }
  mainWindow_->doPluginCallbacks();
}

void StartupSequence::shutdown_()
{
  apps_->getQtApp()->removeEventFilter(inactivityFilter_.get());
  inactivityFilter_.reset();
  mainWindow_->startShutdown();
  extensionLoader_.printUnsatisfiedDependencies(kelNotify::NOTIFY_WARN);
  extensionLoader_.unloadExtensions();
  mainWindow_->setPluginServer(nullptr);
  attachedServer_.reset();
  functor_->setTarget(nullptr);
  pluginServer_.reset();
  stdStreams_.reset();
  {
    Orvane::FailsafeExit failsafe;
    failsafe.setDoCleanup(false);
    failsafe.setExitCode(FAILSAFE_EXIT_STATUS);
    failsafe.startCountdown(FAILSAFE_EXIT_DELAY_MS);
    PIServer::writeRegistry(apps_->getFOXApp()->reg());
    mainWindow_.reset();
  }
  qInstallMessageHandler(nullptr);
}

}

int main(int argc, char** argv)
{
  // First, so that a signal that asks the program to end is kept from here on and ends the start
  // (StartupSequence). Never destroyed: the process ends first.
  auto* termination = new Orvane::TerminationSignals;
  UTILS::QtUtils::installTopLevelScreenMessageFilter();
  ORVANE::initializeVariables(argc, argv, nullptr);
  if (const char* driverPath = std::getenv("GDAL_DRIVER_PATH"))
    CPLSetConfigOption("GDAL_DRIVER_PATH", driverPath);
  prependSceneGraphLibraryPath();
  kelExamples::configureSearchPaths();
  UTILS::ResourceInitializer::initialize();
  kelQt::ResourceInitializer::initialize();
  // Debug output stays off until the settings, readable once the program's names are set, turn it on.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_INFO);
  // Qt takes the options it knows out of the arguments: command-line files are expanded before.
  std::vector<std::string> arguments;
  std::vector<std::string> fileErrors;
  Orvane::expandCommandLineFiles(argc, argv, arguments, fileErrors);
  QSettings::setDefaultFormat(QSettings::IniFormat);

  // Neither the sequence nor the factory is ever destroyed: the process ends first, in the destructor of the
  // applications or, when help or version was answered without them, in their end of the process.
  auto* program = new StartupSequence(*termination, argv[0], std::move(arguments), std::move(fileErrors));
  if (program->answersWithoutDisplay())
  {
    if (const std::optional<int> status = program->processCommandLine())
      QtFOXApps::endProcess(*status);
  }
  if (const std::optional<int> interrupted = program->interruptedStatus())
    QtFOXApps::endProcess(*interrupted);
  // The applications would abort the process, with words about reinstalling it, where they cannot connect.
  Orvane::DisplayConnection display(argc, argv);
  if (!display.refusal().empty())
  {
    std::cerr << display.refusal() << std::endl;
    QtFOXApps::endProcess(1);
  }
  // Qt takes the display that the command line names out of the arguments; FOX, the scene graph's contexts and
  // the processes that the program starts read DISPLAY, so it names the same display.
  setenv("DISPLAY", display.name().c_str(), 1);
  SafeAppFactory* factory = new SafeAppFactory;
  QtFOXApps apps(factory, argc, argv, "ORVANE", "Tarnwick");
  display.close();
  apps.getFOXApp()->create();
  const int status = program->run(apps);
  apps.setExitStatus(status);
  return status;
}
