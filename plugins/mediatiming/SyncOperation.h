#pragma once

#include <atomic>
#include <map>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/time/TimeStamp.h"
#include "plugins/mediatiming/FilenameCollector.h"

namespace Quorra
{

/**
 * One synchronisation run: searches a directory (or a zip archive unpacked
 * into one) for media, reads each media file's time from its name, groups the
 * files into time-ordered playlists per holding directory, and writes one .lst
 * playlist per playlist and a master .pst listing them, all in the run
 * directory. Runs on a worker thread; reports by its signals; cancellable.
 */
class SyncOperation : public QObject
{
  Q_OBJECT

public:
  /// A playlist: the group it came from and its media paths by start time.
  struct Playlist
  {
    QString name;
    std::map<kelCore::TimeStamp, QString> entries;
  };

  enum MediaType
  {
    IMAGE = 0,
    AUDIO = 1,
    VIDEO = 2
  };

  explicit SyncOperation(QObject* parent = nullptr);

  /// Zip mode: the archive is unpacked into the directory, which is then searched.
  void setZipFile(const QString& zipFile, const QString& extractionDirectory);
  /// Directory mode.
  void setDirectory(const QString& directory);
  /// Prefix of every file written; blanks become underscores.
  void setFilePrefix(const QString& prefix);
  void setImageExtensions(const QStringList& extensions);
  void setAudioExtensions(const QStringList& extensions);
  void setVideoExtensions(const QStringList& extensions);
  /// Media times before the begin time, or at or after the end time, are skipped.
  void setBeginTime(const kelCore::TimeStamp& time) { beginTime_ = time; }
  void setEndTime(const kelCore::TimeStamp& time) { endTime_ = time; }

  /// The run: 0 on success, 1 on failure or cancellation.
  int execute();
  bool isCanceled() const { return canceled_; }
  /// Clears the cancel flag and the last run's results.
  void reset();

  /// The master playlist written by the last run (native separators); empty when none was.
  QString pstFile() const { return pstFile_; }
  /// The first scenario file found; empty when none.
  QString orvaneFile() const;
  /// The first range-tool settings file found; empty when none.
  QString rltSettingsFile() const;
  /// Every file the last run took out of the zip archive.
  QStringList extractedFiles() const { return extractedFiles_; }

signals:
  void statusUpdated(const QString& text);
  void errorEncountered(const QString& text);
  void filesExtractedFromZip(const QStringList& files);

public slots:
  /// Safe from another thread while the run goes on.
  void cancel();

private slots:
  void addFileFoundStatus_(const QString& path);

private:
  using Playlists = std::vector<Playlist>;

  bool unzip_();
  bool buildListsOfPlaylists_();
  /// The groups' playlists; lowers the reference year to the earliest year accepted.
  Playlists vectorToPlaylists_(const FileCollection::Groups& groups, int& referenceYear);
  /// Writes the playlists of one type; the file names of those written.
  QStringList writePlaylistFiles_(const Playlists& playlists, MediaType type, int referenceYear);
  /// The full path written; empty when the playlist is empty or could not be written.
  QString writePlaylistFile_(int index, const Playlist& playlist, MediaType type, int referenceYear);
  /// Writes the whole contents; "Unable to save to file %1" and false when that fails.
  bool saveFile_(const QString& path, const QByteArray& contents);
  /// The path below the run directory with native separators.
  QString relativeNativePath_(const QString& path) const;

  FilenameCollector collector_;
  QString zipFile_;
  QString directory_;
  QString filePrefix_;
  kelCore::TimeStamp beginTime_ = kelCore::MIN_TIME_STAMP;
  kelCore::TimeStamp endTime_ = kelCore::MAX_TIME_STAMP;
  QString pstFile_;
  QStringList extractedFiles_;
  std::atomic<bool> canceled_{false};
};

}
