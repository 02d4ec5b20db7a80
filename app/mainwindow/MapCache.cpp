/*
 * Decides whether map tiles are cached, from two settings and the state of the folder on disk. The
 * decision is built up in a local policy that starts at no caching and is handed to osgEarth's
 * registry once, at the end, so a failed check simply leaves caching off. The folder travels
 * separately, through an environment variable of the process.
 */
#include "app/mainwindow/MapCache.h"

#include <QCoreApplication>
#include <QDir>
#include <osgEarth/Registry>
#include "app/mainwindow/MainWindowSettings.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/console/FileUtilities.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui { namespace MapCache {

namespace keys = MainWindowSettings;

bool createDefaultPath(QString& path)
{
  return kelQt::FileUtilities::createHomePath(QCoreApplication::applicationName() + "/cache/", false, path) == 0;
}

void configure(kelQt::SettingsModel& settings)
{
  QString path = settings.value(keys::CACHE_PATH).toString();
  osgEarth::CachePolicy policy = osgEarth::CachePolicy::NO_CACHE;
  if (settings.value(keys::USE_CACHE).toBool() && !path.isEmpty())
  {
    bool usable = true;
    if (!QDir(path).exists())
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << "Specified map cache directory doesn't exist, using default cache location\n";
      // The call overwrites path, so the write test and the variable below use the replacement
      // folder, not the saved one.
      usable = createDefaultPath(path);
      if (usable)
        settings.setValue(keys::CACHE_PATH, path);
    }
    if (usable && kelQt::FileUtilities::isPathWritable(path))
    {
      qputenv("OSGEARTH_CACHE_PATH", path.toLocal8Bit());
      policy = osgEarth::CachePolicy::DEFAULT;
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Set map cache directory: "
        << QDir::toNativeSeparators(path).toStdString() << "\n";
    }
    else
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Map cache directory is not writable: Cache will be disabled.\n";
  }
  osgEarth::Registry::instance()->setDefaultCachePolicy(policy);
}

} } }
