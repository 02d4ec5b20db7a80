#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <QObject>
#include <QString>
#include "pluginapi/FileSearchManager.h"
#include "qttoolkit/settings/Settings.h"

class QFileSystemWatcher;
namespace UTILS { class FileFinder; }

namespace Orvane { namespace FileSearch {

/**
 * The host process's file search: one finder built from the "File Search" settings and the
 * installation's environment, with the current scenario's directory as its temporary search
 * path. A change of any of those settings rebuilds the finder on the thread that built the
 * service; the search directories are watched so that their trees are read again after a
 * change. findFile may run on any thread; every access to the finder holds one lock.
 */
class Orvane9Search : public QObject, public Lintra::Extensions::FileSearchManager
{
  Q_OBJECT

public:
  /// Builds the finder from the settings; the calling thread owns the finder and the watcher.
  explicit Orvane9Search(kelQt::Settings& settings);
  ~Orvane9Search() override;

  Orvane9Search(const Orvane9Search&) = delete;
  Orvane9Search& operator=(const Orvane9Search&) = delete;

  /// The found path with "/" separators, or "" when the file is not found.
  std::string findFile(const std::string& filename, SearchFileType type) override;
  /// Why the file at the name as given, or for a relative name in the scenario's folder, cannot be read; "" where
  /// none stands there.
  std::string refusalOf(const std::string& filename, SearchFileType type) override;
  /// Makes the directory the scenario's temporary search path; one that is not a directory clears it.
  void setScenarioDirectory(const std::string& directory) override;
  /// The scenario's directory; empty when there is none.
  std::string scenarioDirectory() const override;
  /// Forgets the finder's cache; the next save rewrites the cache file.
  void clearFileCache() override;
  /// Reads the finder's cache from the file.
  void loadFileCache(const std::string& fileName) override;
  /// Writes the finder's cache to the file when it changed or was rebuilt since the last load or save.
  void saveFileCache(const std::string& fileName) override;

public slots:
  /// Stops watching the scenario's directory, which stays the temporary search path.
  void stopWatchingScenarioDirectory();

private slots:
  /// Reads a changed search directory again.
  void resetDirectory_(const QString& directory);

private:
  class ResetFileFinder;

  /// Builds a new finder and watcher from the settings; on another thread, queues the rebuild to the owner.
  void resetFileFinder_();
  /// Adds an existing directory to the finder and the watcher; warns, when asked, of one that is not.
  void addPath_(const QString& path, bool warn);
  /// The name without outer quotes, with "/" separators and the environment references expanded.
  std::string prepFilename_(const std::string& name) const;
  bool isUrl_(const std::string& name) const;
  /// The first of the base name's model candidates (base.3db, base.flt, ...) the finder locates.
  std::string findModelNoExtension_(const std::string& base) const;

  kelQt::Settings& settings_;
  std::unique_ptr<UTILS::FileFinder> fileFinder_;
  const std::thread::id ownerThread_;
  const std::vector<std::string> modelExtensions_;
  std::shared_ptr<ResetFileFinder> resetObserver_;
  QString scenarioDirectory_;
  mutable std::mutex mutex_;
  bool forceCacheSave_ = false;
  QFileSystemWatcher* watcher_ = nullptr;
  const std::set<std::string> ignoredNames_;
};

} }
