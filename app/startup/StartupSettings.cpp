#include "app/startup/StartupSettings.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "core/text/AtomicFileWriter.h"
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

/// Copies the file to backup through a temporary file beside it; true when backup holds the complete copy.
bool writeBackup(const QString& file, const QString& backup)
{
  const QString temporary = backup + ".tmp";
  QFile::remove(temporary);
  if (!QFile::copy(file, temporary))
    return false;
  // rename replaces the previous copy in one step.
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(backup).constData()) != 0)
  {
    QFile::remove(temporary);
    return false;
  }
  return true;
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
    if (!writeBackup(file, backup))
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
  const kelCore::AtomicFileWriter writer;
  std::string error;
  QFile damaged(file);
  if (!damaged.open(QIODevice::ReadOnly) ||
      !writer.write(QFile::encodeName(copy).toStdString(), damaged.readAll().toStdString(), error))
    line += QStringLiteral(" No copy of it could be kept (%1); it is written afresh all the same.")
      .arg(error.empty() ? damaged.errorString() : QString::fromStdString(error));
  else
  {
    line += QStringLiteral(" A copy of it is kept as %1.").arg(QDir::toNativeSeparators(copy));
    QFile defaults(defaultFile);
    if (!defaultFile.isEmpty() && defaults.open(QIODevice::ReadOnly) &&
        writer.write(QFile::encodeName(file).toStdString(), defaults.readAll().toStdString(), error))
      line += QStringLiteral(" The installation's default %1 takes its place.")
        .arg(QDir::toNativeSeparators(defaultFile));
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
