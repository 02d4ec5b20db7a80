// The main window's map: its configuration file, falling back to the stored and then to the
// default one.

#include "app/mainwindow/kelMainWindow.h"

#include <QApplication>
#include <QDir>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MapCache.h"
#include "app/scenario/Scenario.h"
#include "core/text/FileUtils.h"
#include "kelData/DataStore.h"
#include "kelNotify/Notify.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui {

namespace keys = MainWindowSettings;

namespace {

// Loads a map in up to three attempts: the requested file, the one stored in the settings, then
// the default; the first that loads ends the search. loadTerrainConfigFile runs the attempts and
// loadMapFile carries out each one, giving the map to the viewer and its name to the scenario. A
// result of 0 can mean a fallback map, which errorText then tells; 1 means that no map was loaded.
// startSdk is the way in at start-up and does nothing once the viewer is initialized.
std::string nativePath(const QString& path)
{
  return QDir::toNativeSeparators(path).toStdString();
}

/// Shows the map of the configuration file over the viewer, or no map for the empty map's name; 1 when
/// the file cannot be found or loaded. The scenario names the map it is shown over.
int loadMapFile(kelVis::Viewer& viewer, Orvane::Scenario::Scenario& scenario, const QString& fileName)
{
  if (fileName == keys::EMPTY_MAP_STRING)
  {
    viewer.setMapNode(nullptr);
    return 0;
  }
  std::string resolved = fileName.toStdString();
  if (kelUtil::DbConfigurationFile::resolveFilePath(resolved) != 0)
  {
    viewer.setMapNode(nullptr);
    return 1;
  }
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  // A file that is found but does not load returns before setMapNode, so the viewer keeps its map;
  // a file that is not found clears it above.
  if (kelUtil::DbConfigurationFile::load(mapNode, resolved, true) != 0)
    return 1;
  if (!mapNode)
    return 0;
  viewer.setMapNode(mapNode.get());
  kelData::DataStore::Transaction transaction;
  // The scenario gets the name as the caller gave it, not the resolved path used for loading.
  scenario.dataStore()->mutable_scenarioProperties(&transaction)->set_earthfile(fileName.toStdString());
  transaction.commit();
  return 0;
}

}

// Just a negative result counts as failure: when every map file fails, the viewer still starts,
// without a map. Passing false keeps the start-up file out of the settings.
int kelMainWindow::startSdk(const QString& fileName, QString* errorText)
{
  if (viewerInitialized_)
    return 0;
  return loadTerrainConfigFile(fileName, errorText, false) < 0 ? 1 : 0;
}

int kelMainWindow::loadTerrainConfigFile(const QString& fileName, QString* errorText, bool saveToSettings)
{
  createGraphicsContext();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  emit onLoadMessage(tr("Initializing Map"));
  MapCache::configure(*settings_);
  // Restores the cursor on every return below. Qt stacks override cursors, so each one set needs
  // exactly one restore.
  struct RestoreCursor { ~RestoreCursor() { QApplication::restoreOverrideCursor(); } } restoreCursor;

  bool fileRequested = false;
  if (!viewerInitialized_)
  {
    // The viewer is first started on the empty map, so it runs even if every file after this
    // fails.
    if (loadMapFile(*viewer_, *scenario_, keys::EMPTY_MAP_STRING) != 0)
      return -1;
    initViewer_(nullptr);
  }
  else if (fileName.isEmpty())
    return 1;

  if (!fileName.isEmpty())
  {
    if (loadMapFile(*viewer_, *scenario_, fileName) == 0)
    {
      // Stored after the load succeeded, so a name that fails here never replaces the remembered
      // one.
      if (saveToSettings)
        settings_->setValue(keys::TERRAIN_CONFIG_FILE, fileName);
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loaded terrain configuration: " << nativePath(fileName) << "\n";
      return 0;
    }
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to load terrain configuration: " << nativePath(fileName) << "\n";
    // Marks that a requested file failed. A first start without a name goes straight to the stored
    // map, and errorText then stays untouched if that loads.
    fileRequested = true;
  }

  const QString stored = settings_->value(keys::TERRAIN_CONFIG_FILE).toString();
  if (loadMapFile(*viewer_, *scenario_, stored) == 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loaded terrain configuration: " << nativePath(stored) << "\n";
    if (errorText && fileRequested)
      *errorText = tr("Unable to load terrain file; loading last valid terrain configuration.");
    return 0;
  }
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to load terrain configuration from settings: "
                                            << stored.toStdString() << "\n";

  if (loadMapFile(*viewer_, *scenario_, keys::DEFAULT_MAP_FILE) == 0)
  {
    // Replaces the stored name that has just failed, so that later calls do not try it again.
    settings_->setValue(keys::TERRAIN_CONFIG_FILE, keys::DEFAULT_MAP_FILE);
    if (errorText)
      *errorText = tr("Unable to load specified terrain or previous terrain; loading default terrain configuration.");
    return 0;
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load default terrain configuration: "
    << nativePath(QString::fromStdString(kelCore::getEnvVar("ORVANE_TERRAIN")) + "/" + keys::DEFAULT_MAP_FILE) << "\n";
  if (errorText)
    *errorText = tr("Unable to load terrain file; unable to recover, default terrain configuration is invalid.");
  return 1;
}

} }
