#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

namespace Quorra
{

/// The files of one kind found by a search: in the order found, and grouped by the name of the
/// directory holding them. Only names whose extension is accepted are collected.
class FileCollection
{
public:
  /// Group name (the holding directory's name) to its files in the order found.
  using Groups = std::map<QString, QStringList>;

  FileCollection() = default;
  FileCollection(const FileCollection&) = delete;
  FileCollection& operator=(const FileCollection&) = delete;

  /// Accepts the extension (stored in lower case, without the dot; once).
  void addExtension(const QString& extension);
  FileCollection& operator<<(const QString& extension);
  /// Replaces the accepted extensions.
  void setExtensions(const QStringList& extensions);

  /// Collects the path when its lower-case extension is accepted; false and no change otherwise.
  bool collect(const QString& extension, const QString& path);

  const QStringList& files() const { return files_; }
  const Groups& groupedFiles() const { return groupedFiles_; }
  bool empty() const { return files_.isEmpty(); }
  /// Forgets every collected file, flat and grouped.
  void clearFiles();

private:
  QStringList files_;
  Groups groupedFiles_;
  std::set<QString> extensions_;
};

/// Walks a directory tree once and sorts its files by extension into still images, sound, video,
/// scenario files and range-tool settings files; a file goes to the first collection that accepts it.
class FilenameCollector : public QObject
{
  Q_OBJECT

public:
  enum FileType
  {
    IMAGE_FILES = 0,
    AUDIO_FILES = 1,
    VIDEO_FILES = 2,
    SCENARIO_FILES = 3,
    SETTINGS_FILES = 4
  };

  /// The five collections with their default extensions.
  explicit FilenameCollector(QObject* parent = nullptr);
  ~FilenameCollector() override;

  FileCollection& collection(FileType type) { return *collections_[type]; }
  const FileCollection& collection(FileType type) const { return *collections_[type]; }
  FileCollection& images() { return collection(IMAGE_FILES); }
  FileCollection& audio() { return collection(AUDIO_FILES); }
  FileCollection& video() { return collection(VIDEO_FILES); }
  FileCollection& orvaneFiles() { return collection(SCENARIO_FILES); }
  FileCollection& rltSettings() { return collection(SETTINGS_FILES); }

  /// Collects every entry below the directory (links to directories not followed); stops before
  /// the next entry once cancelled, keeping what was collected.
  void recursiveCollect(const QString& directory);

  /// Safe from another thread while a search runs.
  void cancel() { canceled_ = true; }
  bool isCanceled() const { return canceled_; }
  /// Clears the cancel flag and every collection's files.
  void reset();

signals:
  /// A file was collected: its path as the search found it (the directory joined with the path below it).
  void fileCollected(const QString& path);

private:
  std::vector<std::unique_ptr<FileCollection>> collections_;
  std::atomic<bool> canceled_{false};
};

}
