#include "app/startup/StartupSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"
#include "kelNotify/Notify.h"
#include "pluginapi/ZADezuriNotify.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"

namespace Orvane { namespace Startup {

namespace {

const char* const OBSOLETE_KEYS[] = {
  "Lat Lon Grid",
  "Imagery/Terrain Engine",
  "Ocean Model/Simple/Low Feather Offset",
  "Ocean Model/Simple/High Feather Offset",
  "Ocean Model/Simple/Max Range",
  "Ocean Model/Simple/Fade Range",
  "Ocean Model/Simple/Max LOD",
  "Mini Map/X",
  "Mini Map/Y",
  "Mini Map/Position Anchor",
};

/// Copies the file to backup through a temporary file beside it; empty when backup holds the complete copy,
/// else why it does not.
QString writeBackup(const QString& file, const QString& backup)
{
  const QString temporary = backup + ".tmp";
  QFile::remove(temporary);
  QFile source(file);
  if (!source.copy(temporary))
    return source.errorString();
  // rename replaces the previous copy in one step.
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(backup).constData()) != 0)
  {
    const QString error = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(temporary);
    return error;
  }
  return QString();
}

/// Renames `from` to `to` unless something has that name: in one step where the file system can, else by a second
/// link and the removal of the first. False, with errno set, when it could not.
bool renameUnlessTaken(const std::string& from, const std::string& to)
{
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS)
    return false;
  if (::link(from.c_str(), to.c_str()) != 0)
    return false;
  if (::unlink(from.c_str()) == 0)
    return true;
  const int cause = errno;
  ::unlink(to.c_str());
  errno = cause;
  return false;
}

/// Copies `from` to `to`, which must not exist yet, with its mode, and syncs the copy to the disk; then empties
/// `from` in place. False, with errno set and no copy left, when a step failed.
bool copyAndEmpty(const std::string& from, const std::string& to)
{
  std::error_code failure;
  if (!std::filesystem::copy_file(from, to, failure))
  {
    // A copy cut short (a full disk) holds part of the file only: it goes, unless the name was someone else's.
    if (failure != std::errc::file_exists)
      ::unlink(to.c_str());
    errno = failure.value();
    return false;
  }
  const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  int cause = errno;
  if (fd >= 0)
    ::close(fd);
  if (synced && ::truncate(from.c_str(), 0) == 0)
    return true;
  if (synced)
    cause = errno;
  ::unlink(to.c_str());
  errno = cause;
  return false;
}

/// Renames the damaged file to the first free name of "<file>.damaged", "<file>.damaged-2", … within its folder,
/// which keeps every byte and the file's mode and needs no room on the disk; the name it is kept under, or why it
/// could not be renamed in `error`. A file that cannot be renamed where it stands (a file mounted over another)
/// is copied to that name and emptied in its place instead (`copied`). A name that is taken, also one taken while
/// the free one is sought, is never replaced.
QString keepAside(const QString& file, QString& error, bool& copied)
{
  std::string why;
  const std::string damaged = QFile::encodeName(file).toStdString();
  const std::string kept = kelCore::unusedPath(damaged + ".damaged", "", why);
  copied = false;
  if (why.empty() && !renameUnlessTaken(damaged, kept))
  {
    why = std::strerror(errno);
    copied = errno != EEXIST && copyAndEmpty(damaged, kept);
    if (copied)
      why.clear();
  }
  error = QString::fromLocal8Bit(why.c_str());
  return QFile::decodeName(kept.c_str());
}

/// The permissions of the file; 0600, which keeps everyone else out, when they cannot be looked at.
mode_t modeOf(const QString& file)
{
  struct stat status;
  return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & 07777 : 0600;
}

/// Puts an empty file of the mode in the damaged file's place, so that the file the program writes there afresh
/// when it ends keeps the permissions the user gave the damaged one; nothing where something stands there already.
void holdMode(const QString& file, mode_t mode)
{
  const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return;
  ::fchmod(fd, mode);
  ::close(fd);
}

/// The sentence that says what is read in the place of a home file that cannot be read: the installation's default
/// for this session (`sessionFile`), or, where that cannot be read either, nothing.
QString readInItsPlace(const QString& defaultFile, QString& sessionFile)
{
  std::string bytes;
  std::string why;
  if (!kelCore::readRegularFile(QFile::encodeName(defaultFile).toStdString(), kelCore::MAX_SETTINGS_FILE_BYTES, bytes,
    why))
    return QStringLiteral(" The installation's default %1 could not be read either (%2), so nothing is read in its "
      "place, and the file is left as it is.").arg(QDir::toNativeSeparators(defaultFile),
      QString::fromLocal8Bit(why.c_str()));
  sessionFile = defaultFile;
  return QStringLiteral(" The installation's default %1 is read in its place for this session, and the file is left "
    "as it is.").arg(QDir::toNativeSeparators(defaultFile));
}

/// Writes the default file, with the permissions `mode`, in the place of the damaged file, which was renamed, or into
/// the file itself where it was copied and emptied (the atomic writer writes a file that cannot be replaced in
/// place); the sentence that says what took its place. When the default cannot be written there, it is read in its
/// place for this session (`sessionFile`); a default that cannot be read leaves the start as in a new home.
QString replaceByDefault(const QString& file, const QString& defaultFile, mode_t mode, QString& sessionFile)
{
  std::string bytes;
  std::string why;
  if (!kelCore::readRegularFile(QFile::encodeName(defaultFile).toStdString(), kelCore::MAX_SETTINGS_FILE_BYTES, bytes,
    why))
  {
    holdMode(file, mode);
    return QStringLiteral(" The installation's default %1 could not be read (%2), so the start goes on as in a new "
      "home.").arg(QDir::toNativeSeparators(defaultFile), QString::fromLocal8Bit(why.c_str()));
  }
  kelCore::AtomicFileWriter().write(QFile::encodeName(file).toStdString(), bytes, why);
  const QString error = QString::fromLocal8Bit(why.c_str());
  if (error.isEmpty())
  {
    // Until now the new file has the mode of a new file: what it holds is the installation's, open to every reader.
    ::chmod(QFile::encodeName(file).constData(), mode);
    return QStringLiteral(" The installation's default %1 takes its place.").arg(QDir::toNativeSeparators(defaultFile));
  }
  sessionFile = defaultFile;
  return QStringLiteral(" The installation's default %1 could not take its place (%2), and is read in its place for "
    "this session.").arg(QDir::toNativeSeparators(defaultFile), error);
}

}

QString shutdownLockFileName(const QSettings& settings)
{
  return settings.fileName() + ".shutdown.lock";
}

bool backUpAndClearSettings(const QSettings& settings)
{
  const QString file = settings.fileName();
  if (!file.isEmpty() && QFileInfo(file).isFile())
  {
    const QString backup = file + ".bak";
    if (!writeBackup(file, backup).isEmpty())
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to back up the settings file "
        << QDir::toNativeSeparators(file).toStdString() << " to " << QDir::toNativeSeparators(backup).toStdString()
        << "; the settings were not cleared.\n";
      return false;
    }
  }
  return kelQt::saveSettingsOrWarn(settings, [](QSettings& stored) {
    stored.clear();
    return true;
  });
}

HomeFileCheck keepDamagedSettingsFile(const QString& file, const QString& defaultFile)
{
  HomeFileCheck check;
  if (kelCore::isMissing(QFile::encodeName(file).toStdString()))
    return check;
  const QString nativeFile = QDir::toNativeSeparators(file);
  QString unread;
  const QString damage = kelQt::SettingsModel::damage(file, &unread);
  if (!unread.isEmpty())
  {
    check.line = QStringLiteral("The settings file %1 could not be read (%2).").arg(nativeFile, unread);
    if (!defaultFile.isEmpty())
      check.line += readInItsPlace(defaultFile, check.sessionFile);
    check.nothingRead = check.sessionFile.isEmpty();
  }
  if (damage.isEmpty())
    return check;
  check.line = QStringLiteral("The settings file %1 is damaged: %2.").arg(nativeFile, damage);
  // The user's link stays: the file it leads to is kept aside, and the file written afresh goes where it leads.
  const QFileInfo link(file);
  QString held = link.isSymLink() ? link.canonicalFilePath() : file;
  QString keepError;
  bool copied = false;
  QString kept = keepAside(held, keepError, copied);
  // What a link leads to that cannot be kept beside it (in a folder the user may not write) stays as it is: the link
  // itself is kept aside instead, as it leads there still, and the file is written afresh in its place.
  if (held != file && !keepError.isEmpty())
  {
    QString linkError;
    const QString keptAsLink = keepAside(file, linkError, copied);
    if (linkError.isEmpty())
    {
      check.line += QStringLiteral(" It is a link to %1, which could not be renamed within its folder %2 (%3), so "
        "the link is kept instead.").arg(QDir::toNativeSeparators(held),
        QDir::toNativeSeparators(QFileInfo(held).absolutePath()), keepError);
      held = file;
      kept = keptAsLink;
      keepError.clear();
    }
  }
  if (held != file)
    check.line += QStringLiteral(" It is a link to %1, which stays; what it leads to is kept.")
      .arg(QDir::toNativeSeparators(held));
  if (!keepError.isEmpty())
  {
    check.line += QStringLiteral(" It could not be renamed within its folder %1 (%2), so the program ends and leaves "
      "it as it is: move it away and start again.").arg(QDir::toNativeSeparators(QFileInfo(held).absolutePath()),
      keepError);
    check.endsStart = true;
    return check;
  }
  check.line += copied ? QStringLiteral(" It could not be renamed where it stands, so a copy of it is kept as %1, and "
    "it is emptied in its place.").arg(QDir::toNativeSeparators(kept))
                       : QStringLiteral(" It is kept as %1.").arg(QDir::toNativeSeparators(kept));
  const mode_t mode = modeOf(kept);
  if (defaultFile.isEmpty())
    holdMode(held, mode);
  else
    check.line += replaceByDefault(held, defaultFile, mode, check.sessionFile);
  return check;
}

void removeObsoleteSettings(const QSettings& settings)
{
  kelQt::saveSettingsOrWarn(settings, [](QSettings& stored) {
    for (const char* key : OBSOLETE_KEYS)
    {
      if (stored.contains(key))
        stored.remove(key);
    }
    return true;
  });
}

kelNotify::NotifySeverity notifyLevel(const QSettings& settings)
{
  bool readable = false;
  const int level = settings.value(ZADezuri::NOTIFY_LEVEL_SETTING).toInt(&readable);
  if (!readable || level <= kelNotify::NOTIFY_INFO)
    return kelNotify::NOTIFY_INFO;
  return level >= kelNotify::NOTIFY_DEBUG_FP ? kelNotify::NOTIFY_DEBUG_FP : kelNotify::NOTIFY_DEBUG_INFO;
}

} }
