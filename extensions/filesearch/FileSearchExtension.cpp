/*
 * Runs one Orvane9Search inside whichever host loads the extension. Each host has its own entry
 * point, which sets up protobuf, calls the shared start_ and then connects that host's signals.
 * From then on the scenario signals move the search directory and empty the model cache. Closing
 * withdraws the service from the host, saves the cache and releases the service, in that order.
 * The lintra methods for names, options and closing forward to their counterparts.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileUtils.h"
#include "extensions/filesearch/FileSearchExtension.h"
#include "extensions/filesearch/FileSearchSettings.h"
#include "extensions/filesearch/Orvane9Search.h"
#include "extensions/filesearch/ProtobufInitialization.h"
#include "kelNotify/NotifyContext.h"
#include "kelVis/Registry.h"
#include "qttoolkit/settings/Settings.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"
#include "utils/qt/FileLock.h"

namespace Orvane { namespace FileSearch {

namespace {

/// How long a load or save of the cache file waits for the file's lock, in milliseconds.
constexpr int CACHE_LOCK_TIMEOUT_MS = 1000;

}

FileSearchExtension::FileSearchExtension() = default;
FileSearchExtension::~FileSearchExtension() = default;

// The flag must be registered under the same name that start_ asks for when it decides whether to
// load the cache.
void FileSearchExtension::ConfigureCommandLine(UTILS::CommandLineRegistration& registration)
{
  registration.registerFlag(COMMAND_LINE_ARG, tr("Clears out the user cache of file locations"), QStringLiteral("Options"));
}

void FileSearchExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  Lintra::Extensions::ProtobufInitialization::adoptEmptyString(services->protobufEmptyString());
  start_(services);
  // This has to follow start_, which creates the fileSearch_ object that one of the connections
  // uses as its receiver.
  connectHostSignals_(services->extensionSignals());
}

// Differs from StartUp in how protobuf is set up and in the connectHostSignals_ overload, which
// here connects by signal name. The order of the steps matters in the same way.
void FileSearchExtension::lintraStartUp(Lintra::Extensions::LintraServiceProvider* services)
{
  Lintra::Extensions::ProtobufInitialization::initializeFrom(*services);
  start_(services);
  connectHostSignals_(services->lintraSignals());
}

void FileSearchExtension::start_(Lintra::Extensions::BaseProvider* provider)
{
  // Kept so that Close can withdraw the service from the same provider.
  provider_ = provider;
  kelNotify::installNotifyContext(provider->notifyContext());

  kelQt::Settings& settings = *provider->settings();
  using MetaData = kelQt::Settings::MetaData;
  // The settings are declared before the service is built, because the constructor of
  // Orvane9Search reads their values by key alone. The depth defaults to 6 and ranges from 0 to
  // 100.
  settings.value(MAX_DEPTH, MetaData::makeInteger(6, tr("How many levels down from a specified directory to search for a file."),
    kelQt::Settings::ADVANCED, 0, 100), nullptr);
  const struct
  {
    const QString& key;
    QString suffix;
    QString toolTip;
  } directories[] = {
    {ICON_FILE_PATH, QStringLiteral("/data/models"), tr("Additional directory to find 2-D and 3-D Model files.")},
    {TEX_FILE_PATH, QStringLiteral("/data/textures"), tr("Additional directory to find Texture files.")},
    {DEFAULT_FILE_PATH, QStringLiteral("/demos/ORVANE"), tr("Additional directory to find data files.")},
    {SCRIPT_FILE_PATH, QStringLiteral("/demos/ORVANE"), tr("Additional directory to find Python script files.")},
    {GOG_FILE_PATH, QStringLiteral("/data/GOG"), tr("Additional directory to find GOG files.")},
  };
  // With ORVANE_DIR set to /opt/orvane the icon directory defaults to /opt/orvane/data/models.
  // Without the variable the default is an empty string.
  for (const auto& directory : directories)
    settings.value(directory.key, MetaData::makeDirectory(envPath_(QStringLiteral("ORVANE_DIR"), directory.suffix),
      directory.toolTip, kelQt::Settings::ADVANCED), nullptr);

  fileSearch_ = std::make_shared<Orvane9Search>(settings);
  // When the flag is set the load is skipped. The service still has its forced save pending from
  // construction, so Close then replaces the old cache file.
  if (!provider->commandLineArguments()->isFlagSet(COMMAND_LINE_ARG))
    lockedLoadOrSave_(true);
  // Installed after the load, so that lookups coming through the host find the cache already read.
  provider->installFileSearch(fileSearch_);
}

void FileSearchExtension::connectHostSignals_(Orvane::Extensions::ExtensionSignals* hostSignals)
{
  using Orvane::Extensions::ExtensionSignals;
  connect(hostSignals, &ExtensionSignals::scenarioFilenameChanged, this,
    &FileSearchExtension::updateSearchDirectories_);
  connect(hostSignals, &ExtensionSignals::scenarioCreated, this, &FileSearchExtension::clearModels_);
  // The service itself is the receiver, so Qt drops this connection when the service is destroyed.
  connect(hostSignals, &ExtensionSignals::mainWindowClosing, fileSearch_.get(),
    &Orvane9Search::stopWatchingScenarioDirectory);
}

void FileSearchExtension::connectHostSignals_(QObject* hostSignals)
{
  // String connections are checked at run time, so a renamed signal or slot still compiles and the
  // connection merely fails. The receivers must stay declared as slots.
  connect(hostSignals, SIGNAL(scenarioFilenameChanged(QString)), this, SLOT(updateSearchDirectories_(QString)));
  connect(hostSignals, SIGNAL(scenarioCreated()), this, SLOT(clearModels_()));
  connect(hostSignals, SIGNAL(mainWindowClosing()), fileSearch_.get(), SLOT(stopWatchingScenarioDirectory()));
}

QString FileSearchExtension::envPath_(const QString& variable, const QString& suffix) const
{
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!environment.contains(variable))
    return QString();
  return QDir::toNativeSeparators(environment.value(variable) + suffix);
}

void FileSearchExtension::lockedLoadOrSave_(bool load)
{
  // Close releases the service, so a second Close ends here without writing the file again.
  if (!fileSearch_)
    return;
  const std::string home = kelCore::getEnvVar("ORVANE_HOME");
  // Without ORVANE_HOME there is no place for the cache file, so nothing is loaded or saved.
  if (home.empty())
    return;
  const QString cacheFile = QString::fromStdString(home) + SYSTEM_CACHE;
  UTILS::FileLock lock(QStringLiteral(".lock"));
  // The lock reports why it could not be had; reading or writing without it could meet another
  // host's half-written file, so that load or save is skipped.
  if (lock.lock(cacheFile, CACHE_LOCK_TIMEOUT_MS) != 0)
    return;
  if (load)
    fileSearch_->loadFileCache(cacheFile.toStdString());
  else
    fileSearch_->saveFileCache(cacheFile.toStdString());
}

// Withdraws the service first, then saves while it still exists, then drops this object's
// reference. The null check covers a Close without an earlier start.
void FileSearchExtension::Close()
{
  if (provider_)
    provider_->installFileSearch(nullptr);
  lockedLoadOrSave_(false);
  fileSearch_.reset();
}

void FileSearchExtension::lintraClose()
{
  Close();
}

QString FileSearchExtension::Name() const
{
  return QStringLiteral("File Search");
}

QString FileSearchExtension::lintraName() const
{
  return Name();
}

QStringList FileSearchExtension::ProvidedDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.FileSearch")};
}

QStringList FileSearchExtension::lintraProvidedDependencies() const
{
  return ProvidedDependencies();
}

void FileSearchExtension::lintraConfigureCommandLine(UTILS::CommandLineRegistration& registration)
{
  ConfigureCommandLine(registration);
}

void FileSearchExtension::updateSearchDirectories_(const QString& scenarioFile)
{
  if (!fileSearch_)
    return;
  const std::string extension = kelCore::getExtension(scenarioFile.toStdString(), true);
  // Returning before lastScenarioFile_ is updated keeps the name and the directory in step: after
  // a.asi, b.zip and a.asi again, the last call is skipped as unchanged and the directory is still
  // that of a.asi.
  if (extension == ".zip" || extension == ".hdfz")
    return;
  if (scenarioFile == lastScenarioFile_)
    return;
  lastScenarioFile_ = scenarioFile;
  // For /data/run1.asi the path is /data. A bare run1.asi gives ".", which is cleared below so
  // that the process's working directory does not become a search directory.
  QString directory = scenarioFile.isEmpty() ? QString() : QFileInfo(scenarioFile).path();
  if (directory == QLatin1String(".") || directory == QLatin1String("./") || directory == QLatin1String(".\\"))
    directory.clear();
  fileSearch_->setScenarioDirectory(directory.toStdString());
}

// Works on the shared registry and not on fileSearch_, so it does not depend on the service being
// alive.
void FileSearchExtension::clearModels_()
{
  kelVis::Registry::instance()->clearModelCache();
}

} }
