#include "app/startup/StartupSettings.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "kelNotify/Notify.h"
#include "pluginapi/ZADezuriNotify.h"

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
