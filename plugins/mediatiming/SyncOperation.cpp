/*
 * Turns a folder of media files, or a zip archive unpacked into that folder, into playlist files.
 * execute drives the run in fixed stages: drop the old results, unpack if an archive is set,
 * search, sort the files found into timed playlists, write a list file per playlist and last the
 * master that names them. The stages share the folder, the collector and the cancel flag as
 * members. A media file without a usable time is reported and left out, whereas a failed stage
 * ends the run with 1. The cancel flag outlives execute; reset clears it.
 */
#include "plugins/mediatiming/SyncOperation.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/text/AtomicFileWriter.h"
#include "plugins/common/zip/Unzipper.h"
#include "utils/time/QuorraDating.h"

namespace Quorra
{
namespace
{

struct MediaTypeTexts
{
  const char* word;
  const char* fileNamePart;
  const char* options;
};

// Indexed by MediaType, so the rows must stay in the order of that enum.
const MediaTypeTexts MEDIA_TYPE_TEXTS[] = {
  {"image", "StillImagePlaylist", " displayDecorations=1"},
  {"audio", "SoundPlaylist", " width=1 height=1 x=-400 y=-40 displayDecorations=0"},
  {"video", "VideoPlaylist", " displayDecorations=1"},
};

/// Seconds since the start of the reference year, fixed-point with 6 decimals.
QByteArray timeToString(const kelCore::TimeStamp& time, int referenceYear)
{
  return QByteArray::number(time.secondsSinceRefYear(referenceYear).toDouble(), 'f', 6);
}

/// The list format has no escape: a quote or a line break would end the path or the entry.
bool listablePath(const QString& path)
{
  return !path.contains('"') && !path.contains('\n') && !path.contains('\r');
}

}

SyncOperation::SyncOperation(QObject* parent) : QObject(parent)
{
  connect(&collector_, &FilenameCollector::fileCollected, this, &SyncOperation::addFileFoundStatus_);
}

void SyncOperation::setZipFile(const QString& zipFile, const QString& extractionDirectory)
{
  // A non-empty archive path is what selects zip mode in execute; setDirectory clears it to switch
  // back.
  zipFile_ = zipFile;
  directory_ = extractionDirectory;
}

void SyncOperation::setDirectory(const QString& directory)
{
  directory_ = directory;
  zipFile_.clear();
}

void SyncOperation::setFilePrefix(const QString& prefix)
{
  filePrefix_ = prefix;
  filePrefix_.replace(' ', '_');
}

void SyncOperation::setImageExtensions(const QStringList& extensions)
{
  collector_.images().setExtensions(extensions);
}

void SyncOperation::setAudioExtensions(const QStringList& extensions)
{
  collector_.audio().setExtensions(extensions);
}

void SyncOperation::setVideoExtensions(const QStringList& extensions)
{
  collector_.video().setExtensions(extensions);
}

void SyncOperation::cancel()
{
  // Both flags are needed: the collector's stops the search between two entries, while canceled_
  // is read by the unpacking and between the stages of execute.
  collector_.cancel();
  canceled_ = true;
}

void SyncOperation::reset()
{
  canceled_ = false;
  extractedFiles_.clear();
  pstFile_.clear();
  collector_.reset();
}

QString SyncOperation::orvaneFile() const
{
  const QStringList& files = collector_.collection(FilenameCollector::SCENARIO_FILES).files();
  return files.isEmpty() ? QString() : files.first();
}

QString SyncOperation::rltSettingsFile() const
{
  const QStringList& files = collector_.collection(FilenameCollector::SETTINGS_FILES).files();
  return files.isEmpty() ? QString() : files.first();
}

int SyncOperation::execute()
{
  extractedFiles_.clear();
  pstFile_.clear();
  // This also clears the collector's own cancel flag. canceled_ is left alone, so a cancel made
  // before the run still ends it at the check below.
  collector_.reset();

  if (canceled_)
    return 1;
  if (!zipFile_.isEmpty() && !unzip_())
    return 1;
  if (canceled_)
    return 1;

  emit statusUpdated(tr("Searching directory: %1").arg(QDir::toNativeSeparators(directory_)));
  collector_.recursiveCollect(directory_);

  if (canceled_ || !buildListsOfPlaylists_())
    return 1;
  // A cancel that arrives while the playlists are being written does not interrupt the writing,
  // but the run still returns 1.
  return canceled_ ? 1 : 0;
}

void SyncOperation::addFileFoundStatus_(const QString& path)
{
  emit statusUpdated(tr("Found file: %1").arg(relativeNativePath_(path)));
}

bool SyncOperation::unzip_()
{
  emit statusUpdated(
    tr("Extracting %1 to %2...").arg(QFileInfo(zipFile_).fileName(), QDir::toNativeSeparators(directory_)));
  // Members named outside the folder (rooted, on a drive or through "..") are never written.
  UTILS::Unzipper unzipper(QFile::encodeName(directory_).toStdString());
  unzipper.setRefuseRootedNames(true);
  std::vector<std::string> paths;
  const int result = unzipper.unzipAll(QFile::encodeName(zipFile_).toStdString(), paths, &canceled_);
  // Cancellation is no error, so it ends the run without a message.
  if (result == UTILS::Unzipper::CANCELED)
    return false;
  if (result != UTILS::Unzipper::EXTRACTED)
  {
    emit errorEncountered(tr("Unable to read ZIP file: %1").arg(zipFile_));
    return false;
  }
  QStringList written;
  for (const std::string& path : paths)
    if (path.back() != '/')  // a directory member is its folder, not a file
      written.append(QFile::decodeName(QByteArray::fromStdString(path)));
  extractedFiles_ = written;
  if (!extractedFiles_.isEmpty())
    emit filesExtractedFromZip(extractedFiles_);
  const int count = extractedFiles_.size();
  emit statusUpdated(count == 1 ? tr("Extracted %1 file").arg(count) : tr("Extracted %1 files").arg(count));
  return true;
}

bool SyncOperation::buildListsOfPlaylists_()
{
  const QStringList& scenarios = collector_.collection(FilenameCollector::SCENARIO_FILES).files();
  // Checked before anything is written, so a folder with two scenarios gets no playlists.
  if (scenarios.size() > 1)
  {
    emit errorEncountered(tr("Multiple ORVANE scenario files found, aborting."));
    return false;
  }

  // The three calls below lower this value in turn to the earliest year among the accepted files.
  // They must all come before the first write, because the start times in every list count from
  // this one year.
  int referenceYear = INT_MAX;
  const Playlists images = vectorToPlaylists_(collector_.images().groupedFiles(), referenceYear);
  const Playlists sounds = vectorToPlaylists_(collector_.audio().groupedFiles(), referenceYear);
  const Playlists videos = vectorToPlaylists_(collector_.video().groupedFiles(), referenceYear);
  if (images.empty() && sounds.empty() && videos.empty())
  {
    emit errorEncountered(tr("Unable to locate any media files.  Aborting process."));
    return false;
  }
  if (referenceYear == INT_MAX)
    referenceYear = 1970;

  const QStringList imageLists = writePlaylistFiles_(images, IMAGE, referenceYear);
  const QStringList soundLists = writePlaylistFiles_(sounds, AUDIO, referenceYear);
  const QStringList videoLists = writePlaylistFiles_(videos, VIDEO, referenceYear);
  // The master lists video before sound.
  const QStringList written = imageLists + videoLists + soundLists;
  // A list that could not be saved is missing from the names and so from the master; the run gives
  // up here only when none was saved.
  if (written.isEmpty())
  {
    emit errorEncountered(tr("Unable to create any LST files.  Aborting process."));
    return false;
  }

  const QString master = QDir(directory_).filePath(QString("%1_master.pst").arg(filePrefix_));
  QByteArray contents;
  for (const QString& name : written)
    contents += QFile::encodeName(name) + '\n';
  // The master comes after the lists it names. The "Wrote" messages and pstFile_ follow its
  // success, so a failed master leaves pstFile_ empty as execute set it.
  if (!saveFile_(master, contents))
    return false;
  for (const QString& name : written)
    emit statusUpdated(tr("Wrote %1").arg(name));
  pstFile_ = QDir::toNativeSeparators(master);
  emit statusUpdated(tr("Wrote %1").arg(pstFile_));

  if (scenarios.isEmpty())
    emit statusUpdated(tr("Did not find a ORVANE file."));
  else
    emit statusUpdated(tr("Found ORVANE file: %1").arg(relativeNativePath_(scenarios.first())));
  emit statusUpdated(tr("Done!"));
  return true;
}

// Each group is filtered, sorted by time and split so that no playlist holds a time twice. With
// files A and B at 10 s and C at 20 s, found in that order, B becomes a playlist of its own and is
// pushed at once; A and C form the main playlist, pushed after it. The single ones therefore get
// the lower file numbers. A group with no accepted file yields no playlist.
SyncOperation::Playlists SyncOperation::vectorToPlaylists_(const FileCollection::Groups& groups,
                                                           int& referenceYear)
{
  Playlists result;
  for (const auto& group : groups)
  {
    std::ostringstream errors;
    UTILS::QuorraDating dating;
    dating.setErrorStream(&errors);

    std::vector<std::pair<kelCore::TimeStamp, QString>> timed;
    for (const QString& path : group.second)
    {
      if (!listablePath(path))
      {
        emit errorEncountered(tr("Leaving out %1: a playlist cannot hold a path with a quote or a line break")
                                .arg(path));
        continue;
      }
      const kelCore::TimeStamp time = dating.extractTime(path.toUtf8().toStdString());
      if (time == kelCore::INFINITE_TIME_STAMP)
      {
        emit errorEncountered(tr("Unable to get time: %1").arg(path));
        // The stream is shared by the files of a group, so it is emptied after a report; otherwise
        // the next failure would repeat this text.
        if (!errors.str().empty())
        {
          emit errorEncountered(QString::fromUtf8(errors.str().c_str()));
          errors.str(std::string());
        }
      }
      else if (time < beginTime_ || time >= endTime_)
        emit statusUpdated(tr("Skipping out-of-bounds file %1").arg(QFileInfo(path).fileName()));
      else
        timed.emplace_back(time, path);
    }
    if (timed.empty())
      continue;
    // A stable sort keeps files of equal time in the order found, which decides the one that stays
    // in the main playlist.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });

    Playlist main{group.first, {}};
    // Works as "no previous time", since files with this value were dropped in the loop above.
    kelCore::TimeStamp previous = kelCore::INFINITE_TIME_STAMP;
    for (const auto& entry : timed)
    {
      // Only files that passed the filters count here, so one outside the time window cannot lower
      // the year.
      referenceYear = std::min(referenceYear, entry.first.referenceYear());
      if (entry.first == previous)
        result.push_back(Playlist{group.first, {{entry.first, entry.second}}});
      else
        main.entries.emplace(entry.first, entry.second);
      previous = entry.first;
    }
    if (!main.entries.empty())
      result.push_back(std::move(main));
  }
  return result;
}

QStringList SyncOperation::writePlaylistFiles_(const Playlists& playlists, MediaType type, int referenceYear)
{
  QStringList names;
  // Numbers start at 1 and run on across the groups of one type. They keep the file names apart
  // when a group yields several playlists; a list that fails to save leaves its number unused.
  for (size_t i = 0; i < playlists.size(); ++i)
  {
    const QString path = writePlaylistFile_(static_cast<int>(i) + 1, playlists[i], type, referenceYear);
    if (!path.isEmpty())
      names.append(QFileInfo(path).fileName());
  }
  return names;
}

QString SyncOperation::writePlaylistFile_(int index, const Playlist& playlist, MediaType type, int referenceYear)
{
  if (playlist.entries.empty())
    return QString();
  const MediaTypeTexts& texts = MEDIA_TYPE_TEXTS[type];
  const QString path = QDir(directory_).filePath(
    QString("%1%2_%3_%4.lst").arg(filePrefix_, texts.fileNamePart, playlist.name).arg(index));

  QByteArray contents = "# -*- Mode: sh -*-\nreferenceYear " + QByteArray::number(referenceYear) +
                        "\nhideWhenNoMediaPlaying 1\n";
  const QDir directory(directory_);
  for (auto entry = playlist.entries.begin(); entry != playlist.entries.end(); ++entry)
  {
    contents += texts.word;
    contents += " \"" + QDir::fromNativeSeparators(directory.relativeFilePath(entry->second)).toUtf8() + '"';
    contents += texts.options;
    contents += " startTime=" + timeToString(entry->first, referenceYear);
    const auto next = std::next(entry);
    // An entry stops one millisecond before the next starts: with starts at 100 and 160 the first
    // stops at 159.999. The last still image is shown for 60 seconds, while the last sound or
    // video gets no stop time.
    if (next != playlist.entries.end())
      contents += " stopTime=" + timeToString(next->first - kelCore::Seconds(0, 1000000), referenceYear);
    else if (type == IMAGE)
      contents += " stopTime=" + timeToString(entry->first + kelCore::Seconds(60, 0), referenceYear);
    contents += '\n';
  }
  return saveFile_(path, contents) ? path : QString();
}

bool SyncOperation::saveFile_(const QString& path, const QByteArray& contents)
{
  // A file of an earlier run is replaced whole or not at all.
  std::string error;
  if (!kelCore::AtomicFileWriter().write(QFile::encodeName(path).toStdString(), contents.toStdString(), error))
  {
    emit errorEncountered(tr("Unable to save to file %1").arg(path));
    return false;
  }
  return true;
}

QString SyncOperation::relativeNativePath_(const QString& path) const
{
  return QDir::toNativeSeparators(QDir(directory_).relativeFilePath(path));
}

}
