#include "app/startup/StartupSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

/// Renames the damaged file to the first free name of "<file>.damaged", "<file>.damaged-2", … within its folder,
/// which keeps every byte and the file's mode and needs no room on the disk; the name it is kept under, or why it
/// could not be renamed in `error`. A name that is taken, also one taken while the free one is sought, is never
/// replaced.
QString keepAside(const QString& file, QString& error)
{
  std::string why;
  const std::string damaged = QFile::encodeName(file).toStdString();
  const std::string kept = kelCore::unusedPath(damaged + ".damaged", "", why);
  if (why.empty() && !renameUnlessTaken(damaged, kept))
    why = std::strerror(errno);
  error = QString::fromLocal8Bit(why.c_str());
  return QFile::decodeName(kept.c_str());
}

/// Writes the default file in the place of the damaged file, which was renamed; the sentence that says what took its
/// place. When the default cannot be written there, it is read in its place for this session (`sessionFile`); a
/// default that cannot be read leaves the start as in a new home.
QString replaceByDefault(const QString& file, const QString& defaultFile, QString& sessionFile)
{
  std::string bytes;
  std::string why;
  if (!kelCore::readRegularFile(QFile::encodeName(defaultFile).toStdString(), kelCore::MAX_SETTINGS_FILE_BYTES, bytes,
    why))
    return QStringLiteral(" The installation's default %1 could not be read (%2), so the start goes on as in a new "
      "home.").arg(QDir::toNativeSeparators(defaultFile), QString::fromLocal8Bit(why.c_str()));
  kelCore::AtomicFileWriter().write(QFile::encodeName(file).toStdString(), bytes, why);
  const QString error = QString::fromLocal8Bit(why.c_str());
  if (error.isEmpty())
    return QStringLiteral(" The installation's default %1 takes its place.").arg(QDir::toNativeSeparators(defaultFile));
  sessionFile = defaultFile;
  return QStringLiteral(" The installation's default %1 could not take its place (%2), and is read in its place for "
    "this session.").arg(QDir::toNativeSeparators(defaultFile), error);
}

}

QString shutdownLockFileName(const QSettings& settings)
{
  return settings.fileName() + ".shutdown.lock";
}

bool backUpAndClearSettings(QSettings& settings)
{
  settings.sync();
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
  settings.clear();
  return true;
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
    {
      check.line += QStringLiteral(" The installation's default %1 is read in its place for this session, and the "
        "file is left as it is.").arg(QDir::toNativeSeparators(defaultFile));
      check.sessionFile = defaultFile;
    }
  }
  if (damage.isEmpty())
    return check;
  check.line = QStringLiteral("The settings file %1 is damaged: %2.").arg(nativeFile, damage);
  QString keepError;
  const QString kept = keepAside(file, keepError);
  if (!keepError.isEmpty())
  {
    check.line += QStringLiteral(" It could not be renamed within its folder %1 (%2), so the program ends and leaves "
      "it as it is: move it away and start again.").arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()),
      keepError);
    check.endsStart = true;
    return check;
  }
  check.line += QStringLiteral(" It is kept as %1.").arg(QDir::toNativeSeparators(kept));
  if (!defaultFile.isEmpty())
    check.line += replaceByDefault(file, defaultFile, check.sessionFile);
  return check;
}

void removeObsoleteSettings(QSettings& settings)
{
  for (const char* key : OBSOLETE_KEYS)
  {
    if (settings.contains(key))
      settings.remove(key);
  }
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
