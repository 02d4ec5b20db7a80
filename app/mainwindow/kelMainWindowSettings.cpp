// The main window's settings: their declarations with defaults and tool tips, and what follows
// their changes.

#include "app/mainwindow/kelMainWindow.h"

#include <algorithm>
#include <QSettings>
#include <osgEarth/EarthManipulator>
#include "app/mainwindow/DockTabPosition.h"
#include "app/mainwindow/MainViewScene.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MapCache.h"
#include "app/scenario/Scenario.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/system/CPUStatistics.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// The default number of pager threads: 1.5 per processor, 2 to 32.
int defaultPagerThreads()
{
  // The cast drops the fraction: 3 processors give 4.5 and so 4 threads.
  const int threads = static_cast<int>(1.5 * CPUStatistics::getNumProcessors());
  // One processor gives 1 and is raised to 2; 32 processors give 48 and are cut to 32, the upper
  // limit of the setting itself. The user may still choose 1, which the setting allows.
  return std::clamp(threads, 2, 32);
}

}

/// Reapplies the live-adjustable settings whenever one of them changes.
class kelMainWindow::SettingsObserver : public Settings::Observer
{
public:
  explicit SettingsObserver(kelMainWindow& window) : window_(window) {}
  // Key and value are ignored: whichever observed setting changes, the whole set is read again and
  // reapplied.
  void onSettingChange(const QString&, const QVariant&) override { window_.reapplySettings_(); }

private:
  // A plain reference, so the window must outlive the last call of the observer.
  kelMainWindow& window_;
};

// Must run before the viewer is set up: reapplySettings_() and initViewer_() read these keys
// without metadata and so rely on the defaults declared here.
void kelMainWindow::initSettings_()
{
  // A settings model that is already there is kept, and the declarations below are made in it.
  if (!settings_)
  {
    QSettings settingsFile;
    settings_ = std::make_unique<kelQt::SettingsModel>(nullptr, settingsFile);
  }
  // Made before the loop below, which hands it over with each observed declaration.
  settingsObserver_ = std::make_shared<SettingsObserver>(*this);
  struct Declaration
  {
    QString key;
    Settings::MetaData metaData;
  };
  // The numbers after the level are the minimum and maximum, and for doubles also the decimals.
  // The altitude resolution needs its 8 decimals, since its default of 0.00001 would show as zero
  // with two.
  const Declaration observed[] = {
    {keys::FRAME_RATE, Settings::MetaData::makeInteger(67, tr("Display framerate in frames per seconds"),
      Settings::ADVANCED, 1, 1000)},
    {keys::PLUGIN_CALLBACK_RATE, Settings::MetaData::makeInteger(100, tr("Plug-in callback interval in milliseconds"),
      Settings::ADVANCED, 1, 1000)},
    {keys::TRANSITION_HOP, Settings::MetaData::makeBoolean(false, tr("Set mouse transition hop"), Settings::ADVANCED)},
    {keys::TERRAIN_AVOIDANCE, Settings::MetaData::makeBoolean(false, tr("Prevent eye from going below Earth surface"),
      Settings::STANDARD)},
    {keys::TERRAIN_AVOIDANCE_DISTANCE, Settings::MetaData::makeDouble(10.0,
      tr("Minimum distance in meters from ground when using terrain avoidance"), Settings::STANDARD, 0.0, 100.0, 2)},
    {keys::HIGHLIGHT, Settings::MetaData::makeBoolean(true, tr("Highlight entities under the mouse"), Settings::STANDARD)},
    {keys::DATABASE_PAGER_THREADS, Settings::MetaData::makeInteger(defaultPagerThreads(),
      kelQt::formatTooltip(tr("Number of pager threads"), tr("<p>Higher values use more threads and page scene data "
        "faster; lower values conserve CPU and page more slowly. Number of HTTP threads is always half the total.<p>"
        "<b>Changes require a restart to take effect.</b>")), Settings::ADVANCED, 1, 32)},
    {keys::DYNAMIC_SELECTION_DISTANCE, Settings::MetaData::makeInteger(20,
      tr("Pixels from center of object for Dynamic Selection Algorithm."), Settings::ADVANCED, 1, 1000)},
    {keys::ALTITUDE_QUERY_RESOLUTION, Settings::MetaData::makeDouble(0.00001, tr("Optimal resolution of elevation data to "
      "use for the query (if available).  Pass in 0 (zero) to use the best available resolution. Lower values increase "
      "resolution at cost of CPU."), Settings::ADVANCED, 0.0, 90.0, 8)},
    {keys::SKY_HOURS_OFFSET, Settings::MetaData::makeDouble(0.0, tr("Time offset in hours from GMT for position of the "
      "Sun.  Use this to alter the amount of light in a scenario."), Settings::STANDARD, -24.0, 24.0, 1)},
  };
  // The returned values are dropped; the calls are made to declare the keys and to attach the
  // observer.
  for (const Declaration& declaration : observed)
    settings_->value(declaration.key, declaration.metaData, settingsObserver_);
  // Read once, when the viewer is set up.
  settings_->value(keys::PICKING_ALGORITHM, Settings::MetaData::makeEnumeration(1, {{0, "Intersection"},
    {1, "Dynamic Selection"}}, tr("Algorithm for selecting entities with the mouse.  Dynamic Selection works better for "
      "small items, Intersect is sometimes more reliable for large objects.  Requires restart."), Settings::ADVANCED),
    Settings::ObserverPtr());
  // Stays false when a cache path is already stored. It becomes the default of USE_CACHE below, so
  // caching starts switched on only where this run has just created the default directory.
  bool cacheCreated = false;
  // Asked without metadata first, so that the default directory is created only when no path is
  // stored; declaring the key straight away would need that directory as its default.
  if (!settings_->value(keys::CACHE_PATH).isValid())
  {
    QString cachePath;
    cacheCreated = MapCache::createDefaultPath(cachePath);
    settings_->value(keys::CACHE_PATH, Settings::MetaData::makeDirectory(cachePath,
      tr("Cache path for imagery caching. Must restart the application to take effect."), Settings::ADVANCED),
      Settings::ObserverPtr());
  }
  if (!settings_->value(keys::USE_CACHE).isValid())
    settings_->value(keys::USE_CACHE, Settings::MetaData::makeBoolean(cacheCreated,
      tr("Use cache. Must restart the application to take effect."), Settings::ADVANCED), Settings::ObserverPtr());
  settings_->value(keys::TERRAIN_CONFIG_FILE, Settings::MetaData::makeString(keys::DEFAULT_MAP_FILE, tr("Terrain File"),
    Settings::STANDARD), Settings::ObserverPtr());
  dockTabs_ = std::make_unique<DockTabPosition>(*this, *settings_);

}

// Brings the timers, the sky, the camera manipulators and the scene in line with the current
// settings. The observer calls it on a change, and initViewer_() calls it once for the first
// application. It reads all values afresh, so calling it again with nothing changed gives the same
// result.
void kelMainWindow::reapplySettings_()
{
  // Settings can change before the viewer exists. Such changes are not lost: the call in
  // initViewer_() picks up the stored values later.
  if (!viewer_ || !viewer_->getSceneManager())
    return;
  // The setting is a rate in frames per second while the timer wants an interval, hence the
  // conversion.
  redrawTimer_.setInterval(keys::redrawInterval(settings_->value(keys::FRAME_RATE).toInt()));
  pluginCallbackTimer_.setInterval(keys::pluginCallbackInterval(settings_->value(keys::PLUGIN_CALLBACK_RATE).toInt()));
  skyTimeUpdater_->setHoursOffset(settings_->value(keys::SKY_HOURS_OFFSET).toDouble());
  std::vector<kelVis::View*> views;
  viewer_->getViews(views);
  for (kelVis::View* view : views)
  {
    // The cast gives null for a view with another kind of manipulator or with none. That view is
    // skipped and the remaining ones are still updated.
    auto* manipulator = dynamic_cast<osgEarth::Util::EarthManipulator*>(view->getCameraManipulator());
    if (!manipulator)
      continue;
    // Points to the manipulator's own settings object, so the three values below are written in
    // place.
    osgEarth::Util::EarthManipulator::Settings* manipulatorSettings = manipulator->getSettings();
    manipulatorSettings->setArcViewpointTransitions(settings_->value(keys::TRANSITION_HOP).toBool());
    manipulatorSettings->setTerrainAvoidanceEnabled(settings_->value(keys::TERRAIN_AVOIDANCE).toBool());
    manipulatorSettings->setTerrainAvoidanceMinimumDistance(settings_->value(keys::TERRAIN_AVOIDANCE_DISTANCE).toDouble());
  }
  // The scene gets the whole model and reads from it what it needs.
  scene_->applySettings(*settings_);
}

} }
