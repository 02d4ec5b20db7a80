#include "app/startup/StartupSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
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

/// Copies the damaged file, when it holds at most the settings files' bound, to the first free name of
/// "<file>.damaged", "<file>.damaged-2", …, through a temporary file renamed into place; the copy's name, or
/// why no copy was made in `error`.
QString keepCopy(const QString& file, QString& error)
{
  std::string why;
  const std::string copy = kelCore::unusedPath(QFile::encodeName(file + ".damaged").toStdString(), "", why);
  std::string bytes;
  if (why.empty() && kelCore::readRegularFile(QFile::encodeName(file).toStdString(),
    kelQt::SettingsModel::MAX_FILE_BYTES, bytes, why))
    kelCore::AtomicFileWriter().write(copy, bytes, why);
  error = QString::fromLocal8Bit(why.c_str());
  return QFile::decodeName(copy.c_str());
}

/// Puts the default file in the damaged file's place; the sentence that says what became of the damaged file.
QString replaceByDefault(const QString& file, const QString& defaultFile)
{
  const QString nativeDefault = QDir::toNativeSeparators(defaultFile);
  const QString error = writeBackup(defaultFile, file);
  if (error.isEmpty())
    return QStringLiteral(" The installation's default %1 takes its place.").arg(nativeDefault);
  // What the damaged file still seems to hold is not read: the program goes on without it, as in a new home.
  QFile damaged(file);
  if (damaged.remove())
    return QStringLiteral(" The installation's default %1 could not take its place (%2); the file is removed.")
      .arg(nativeDefault, error);
  return QStringLiteral(" The installation's default %1 could not take its place (%2), nor could the file be removed "
    "(%3).").arg(nativeDefault, error, damaged.errorString());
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
    check.line = QStringLiteral("The settings file %1 could not be read (%2).").arg(nativeFile, unread);
  if (damage.isEmpty())
    return check;
  check.line = QStringLiteral("The settings file %1 is damaged: %2.").arg(nativeFile, damage);
  QString copyError;
  const QString copy = keepCopy(file, copyError);
  if (!copyError.isEmpty())
  {
    check.line += QStringLiteral(" No copy of it could be kept (%1), so the program ends and leaves it as it is: "
      "move it away and start again.").arg(copyError);
    check.endsStart = true;
    return check;
  }
  check.line += QStringLiteral(" A copy of it is kept as %1.").arg(QDir::toNativeSeparators(copy));
  if (!defaultFile.isEmpty())
    check.line += replaceByDefault(file, defaultFile);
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
