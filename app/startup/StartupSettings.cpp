#include "app/startup/StartupSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

QString keepDamagedSettingsFile(const QString& file, const QString& defaultFile)
{
  const QString damage = kelQt::SettingsModel::damage(file);
  if (damage.isEmpty())
    return QString();
  const QString copy = file + ".damaged";
  QString line = QStringLiteral("The settings file %1 is damaged: %2.").arg(QDir::toNativeSeparators(file), damage);
  const QString copyError = writeBackup(file, copy);
  if (!copyError.isEmpty())
    line += QStringLiteral(" No copy of it could be kept (%1); it is written afresh all the same.").arg(copyError);
  else
  {
    line += QStringLiteral(" A copy of it is kept as %1.").arg(QDir::toNativeSeparators(copy));
    if (!defaultFile.isEmpty())
      line += replaceByDefault(file, defaultFile);
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << line.toStdString() << "\n";
  return line;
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
