/*
 * Turns requested file names into paths with a FileFinder that is rebuilt from settings and
 * environment variables. Lookups, directory changes and cache calls take mutex_ before they use
 * the finder, so a rebuild cannot replace it under them. Setting changes arrive through an
 * observer and directory changes through the watcher's signal. The flag forceCacheSave_ links
 * these paths: a rebuild or a clear sets it, a load or a save resets it.
 */
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/time/Calendar.h"
#include "extensions/filesearch/FileSearchSettings.h"
#include "extensions/filesearch/Orvane9Search.h"
#include "kelNotify/Notify.h"
#include "utils/qt/FileFinder.h"
#include "utils/text/RegularExpression.h"

namespace Orvane { namespace FileSearch {

namespace {

/// The six settings whose change rebuilds the finder.
const QString* const FINDER_SETTINGS[] = {&MAX_DEPTH, &ICON_FILE_PATH, &TEX_FILE_PATH, &DEFAULT_FILE_PATH,
  &SCRIPT_FILE_PATH, &GOG_FILE_PATH};

}

/// Reports how long one search took when it took longer than a millisecond.
class PerformanceTimer
{
public:
  explicit PerformanceTimer(const std::string& name)
    : name_(name),
      start_(kelCore::getSystemTime())
  {
  }

  // The report is made on destruction, so it covers every way out of the timed scope. A difference
  // of 0.02 gives 20 ms and the lower debug level, 0.6 gives 600 ms and NOTIFY_DEBUG_INFO, and 1
  // ms or less is silent.
  virtual ~PerformanceTimer()
  {
    const double milliseconds = (kelCore::getSystemTime() - start_) * 1000.0;
    if (milliseconds > 1.0)
      kelNotify::notify(milliseconds > 500.0 ? kelNotify::NOTIFY_DEBUG_INFO : kelNotify::NOTIFY_DEBUG_FP)
        << "File Search " << name_ << ": " << milliseconds << " ms\n";
  }

private:
  const std::string name_;
  const double start_;
};

/// Rebuilds the service's finder whenever one of its settings changes.
class Orvane9Search::ResetFileFinder : public kelQt::Settings::Observer
{
public:
  // Holds a plain reference, so the service has to remove this observer from the settings before
  // it is gone; its destructor does so.
  explicit ResetFileFinder(Orvane9Search& search)
    : search_(search)
  {
  }

  void onSettingChange(const QString&, const QVariant&) override { search_.resetFileFinder_(); }

private:
  Orvane9Search& search_;
};

// The calling thread is recorded as owner before the first rebuild, which therefore runs directly
// and not through the queue. The observers are added after it, when a finder exists.
Orvane9Search::Orvane9Search(kelQt::Settings& settings)
  : settings_(settings),
    ownerThread_(std::this_thread::get_id()),
    modelExtensions_{"3db", "flt", "opt", "ive", "png", "jpg", "bmp"},
    resetObserver_(std::make_shared<ResetFileFinder>(*this)),
    ignoredNames_{"shaders/osgText_Text.vert", "shaders/osgText_Text.frag"}
{
  resetFileFinder_();
  for (const QString* key : FINDER_SETTINGS)
    settings_.addObserver(*key, resetObserver_);
}

Orvane9Search::~Orvane9Search()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The watcher is also a QObject child of this service. Deleting it here takes it off the child
    // list, so the base destructor does not delete it a second time.
    delete watcher_;
    watcher_ = nullptr;
    fileFinder_.reset();
  }
  for (const QString* key : FINDER_SETTINGS)
    settings_.removeObserver(*key, resetObserver_);
}

void Orvane9Search::resetFileFinder_()
{
  if (std::this_thread::get_id() != ownerThread_)
  {
    // The finder and the watcher belong to the owner thread: rebuild there.
    QMetaObject::invokeMethod(this, [this] { resetFileFinder_(); }, Qt::QueuedConnection);
    // Nothing has changed yet at this point: lookups go on with the old finder until the owner's
    // event loop runs the queued call.
    return;
  }
  // Held for the whole rebuild, so a lookup on another thread waits and does not meet a missing or
  // half-filled finder.
  std::lock_guard<std::mutex> lock(mutex_);
  fileFinder_.reset();
  // A new watcher starts without paths, which drops directories that the changed settings no
  // longer name.
  delete watcher_;
  watcher_ = new QFileSystemWatcher(this);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &Orvane9Search::resetDirectory_);

  const QString iconDirectory = settings_.value(ICON_FILE_PATH).toString();
  const int maximumDepth = settings_.value(MAX_DEPTH).toInt();
  // A negative depth is raised to 0, because the cast would turn -1 into 4294967295 levels.
  fileFinder_ = std::make_unique<UTILS::FileFinder>(iconDirectory.toStdString(), kelCore::ALL_DATA_FILE_PATTERNS,
    static_cast<uint32_t>(std::max(maximumDepth, 0)));
  addPath_(settings_.value(TEX_FILE_PATH).toString(), true);
  addPath_(settings_.value(DEFAULT_FILE_PATH).toString(), false);
  addPath_(settings_.value(SCRIPT_FILE_PATH).toString(), false);
  addPath_(settings_.value(GOG_FILE_PATH).toString(), false);

  const std::string installation = kelCore::getEnvVar("ORVANE_DIR");
  if (!installation.empty())
  {
    addPath_(QString::fromStdString(installation), true);
    // With ORVANE_DIR set to /opt/orvane, directories such as /opt/orvane/bin are named to the
    // finder as ones to skip, although the installation directory itself is searched.
    for (const char* below : {"/bin", "/doc", "/lib", "/plugins"})
      fileFinder_->skipSearchPath(installation + below);
  }
  // An unset variable gives an empty path, which addPath_ ignores without a warning.
  addPath_(QString::fromStdString(kelCore::getEnvVar("ORVANE_USER_DIR")), true);
  addPath_(QString::fromStdString(kelCore::getEnvVar("ORVANE_TERRAIN")), true);

  // The scenario directory is kept outside the finder, so it survives a rebuild and is handed to
  // the new one here.
  if (!scenarioDirectory_.isEmpty())
  {
    fileFinder_->addTemporarySearchPath(scenarioDirectory_.toStdString(), true);
    watcher_->addPath(scenarioDirectory_);
  }
  // The new finder starts with its own cache, so the next save must write even if the finder
  // reports no change.
  forceCacheSave_ = true;
}

// The caller must hold mutex_ and have created both the finder and the watcher.
void Orvane9Search::addPath_(const QString& path, bool warn)
{
  if (path.isEmpty())
    return;
  if (QFileInfo(path).isDir())
  {
    fileFinder_->addSearchPath(path.toStdString());
    watcher_->addPath(path);
  }
  else if (warn)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Either the path \"" << path.toStdString()
                                              << "\" does not exist or is not a path." << std::endl;
}

std::string Orvane9Search::findFile(const std::string& filename, SearchFileType type)
{
  // Created before the lock, so the time includes waiting for another thread. It is also destroyed
  // after the lock, so its message is written with the mutex free.
  const PerformanceTimer timer(filename);
  // These names get an empty answer at once, without a search or a "Could not find" message.
  if (ignoredNames_.count(filename) != 0)
    return {};

  std::lock_guard<std::mutex> lock(mutex_);
  // Such names come back unchanged and not as "", so a caller cannot take every non-empty result
  // for a file that was found.
  if (isUrl_(filename) || filename.empty() || !fileFinder_)
    return filename;

  const std::string name = prepFilename_(filename);
  std::string found;
  // A model name may lack an extension: "tank" is tried with each model extension. "tank.opt" is
  // searched as given first and, if that fails, loses its last 4 characters and is tried as
  // "tank".
  if (type == FILE_MODEL)
  {
    const std::string extension = kelCore::getExtension(name, true);
    if (extension.empty())
      found = findModelNoExtension_(name);
    else
    {
      found = fileFinder_->find(name, std::string(), false);
      if (found.empty() && extension == ".opt")
        found = findModelNoExtension_(name.substr(0, name.size() - 4));
    }
  }
  else
    found = fileFinder_->find(name, std::string(), false);

  if (found.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "Could not find: " << filename << std::endl;
    return {};
  }
  return QDir::fromNativeSeparators(QString::fromStdString(found)).toStdString();
}

// Looks at the name as given first, without the lock, since that needs no shared state. The lock
// is then taken for scenarioDirectory_. With /data as that directory, a.flt is looked at again as
// /data/a.flt, while a name starting with "/" is not.
std::string Orvane9Search::refusalOf(const std::string& filename, SearchFileType)
{
  const std::string name = prepFilename_(filename);
  const std::string refusal = kelCore::refusalOfPresentFile(name);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!refusal.empty() || name.empty() || name.front() == '/' || scenarioDirectory_.isEmpty())
    return refusal;
  return kelCore::refusalOfPresentFile(scenarioDirectory_.toStdString() + "/" + name);
}

// Uses no shared members, so it may run with or without the lock. A quoted models\tank.flt becomes
// models/tank.flt.
std::string Orvane9Search::prepFilename_(const std::string& name) const
{
  std::string prepared = UTILS::remove_quotes(name);
  std::replace(prepared.begin(), prepared.end(), '\\', '/');
  return kelCore::expandEnv(prepared);
}

// The test needs "://", so a drive path such as C:/data/a.flt does not count as a URL.
bool Orvane9Search::isUrl_(const std::string& name) const
{
  return name.find("://") != std::string::npos;
}

// The caller must hold mutex_. The candidates follow the order of modelExtensions_: tank.3db,
// tank.flt and so on to tank.bmp.
std::string Orvane9Search::findModelNoExtension_(const std::string& base) const
{
  std::vector<std::string> candidates;
  for (const std::string& extension : modelExtensions_)
    candidates.push_back(base + "." + extension);
  return fileFinder_->find(candidates);
}

void Orvane9Search::setScenarioDirectory(const std::string& directory)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // The old directory is unwatched before the field is overwritten, because its name would be lost
  // afterwards.
  if (!scenarioDirectory_.isEmpty())
    watcher_->removePath(scenarioDirectory_);
  // The finder's answer decides: when it does not take the directory, the field is emptied, so
  // scenarioDirectory() does not report a path that is not searched.
  if (fileFinder_->addTemporarySearchPath(directory, true))
  {
    scenarioDirectory_ = QString::fromStdString(directory);
    watcher_->addPath(scenarioDirectory_);
  }
  else
    scenarioDirectory_.clear();
}

std::string Orvane9Search::scenarioDirectory() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return scenarioDirectory_.toStdString();
}

// The plotting host's signal is connected to this slot by name, so a new name or signature must be
// carried over to FileSearchExtension. The field keeps its value, so a later rebuild still knows
// the directory.
void Orvane9Search::stopWatchingScenarioDirectory()
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (!scenarioDirectory_.isEmpty())
    watcher_->removePath(scenarioDirectory_);
}

void Orvane9Search::resetDirectory_(const QString& directory)
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fileFinder_)
    return;
  // The scenario directory was added as a temporary path and has to be refreshed the same way;
  // other watched directories are regular search paths.
  if (directory == scenarioDirectory_)
    fileFinder_->addTemporarySearchPath(directory.toStdString(), true);
  else
    fileFinder_->resetSearchPath(directory.toStdString());
}

void Orvane9Search::clearFileCache()
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fileFinder_)
    return;
  fileFinder_->clearFileCache();
  forceCacheSave_ = true;
}

void Orvane9Search::loadFileCache(const std::string& fileName)
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fileFinder_)
    return;
  fileFinder_->loadFileCache(fileName);
  // The finder now matches the file, so a save without later changes need not be forced. This also
  // cancels the request left by the constructor's rebuild.
  forceCacheSave_ = false;
}

void Orvane9Search::saveFileCache(const std::string& fileName)
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fileFinder_)
    return;
  // The flag makes the finder write even when it sees no change of its own, as after a clear or a
  // rebuild. It is reset afterwards, so a second save is not forced again.
  fileFinder_->saveFileCache(fileName, forceCacheSave_);
  forceCacheSave_ = false;
}

} }
