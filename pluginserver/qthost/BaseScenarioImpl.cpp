/*
 * Runs one scenario at a time over two clocks and a replaceable data store that callers reach
 * through a proxy. Changes to the data limits, the duplicate filter and the billboard orientation
 * flow from the settings through observers into the current store, and a new store reads the same
 * settings when it is built. Opening a scenario fills the store's properties; deleting it swaps in
 * a fresh store. The display toggles change a field here first and then rewrite the preferences of
 * the entities present. update() drives a frame: data clock, visualization clock, then the store
 * where needed.
 */
#include "pluginserver/qthost/BaseScenarioImpl.h"

#include <cmath>
#include <limits>
#include <QMap>
#include "core/time/Calendar.h"
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "core/time/VisualizationClock.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStoreProxy.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/DefaultEntityPrefs.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "utils/qt/SettingsKeys.h"

namespace PIServer
{

using MetaData = kelQt::Settings::MetaData;

// The header declares these constants extern, which gives them external linkage; const alone at
// namespace scope would keep them local to this file. No limit is -1 for seconds but 0 for points,
// so the two values are not interchangeable.
const MetaData DATALIMIT_SECONDS_METADATA = MetaData::makeDouble(
  -1, "Data limit in seconds for scenario data tables and generic data.  Use -1 for no limit.",
  kelQt::Settings::STANDARD, -1, QVariant(), 2);
const MetaData DATALIMIT_POINTS_METADATA = MetaData::makeInteger(
  1000, "Data limit in points for scenario data tables and generic data.  Use 0 for no limit.",
  kelQt::Settings::STANDARD, 0, QVariant());
const MetaData FILTER_DUPLICATE_GENERICDATA_METADATA = MetaData::makeBoolean(
  true, "In live mode, remove duplicate/repeated generic data to reduce memory burden.", kelQt::Settings::STANDARD);
const MetaData USE_DATA_TIME_WINDOW_METADATA = MetaData::makeBoolean(
  false, "Filter live-mode TSPI data on time window relative to current scenario time.", kelQt::Settings::ADVANCED);
// The window counts on each side of the data clock: the default of 120 accepts times from two
// minutes before it to two minutes after it, both ends included.
const MetaData DATA_TIME_WINDOW_METADATA =
  MetaData::makeDouble(120, "Time window (+/- sec) for accepted valid input data.", kelQt::Settings::ADVANCED, 0.1,
                       std::numeric_limits<double>::max(), 1);
// The numbers are cast directly to kelData::PlatformPrefs_IconRotation, so each must equal the
// value of the matching enumerator there. Renumbering an entry would also change the meaning of a
// saved setting.
const MetaData BILLBOARD_ORIENTATION_METADATA =
  MetaData::makeEnumeration(1, "Default billboard orientation for image icons used as platform models.",
                            kelQt::Settings::ADVANCED)
    .addEnumeration(0, "Billboard Pointing Up")
    .addEnumeration(1, "Billboard With Yaw")
    .addEnumeration(2, "Follow Platform")
    .addEnumeration(3, "Flat Oriented North")
    .addEnumeration(4, "Flat With Yaw");
// newDataStore_() reads this when it builds a store and no observer here follows it, so a change
// takes effect only with the next store, which deleteScenario() or a restart creates.
const MetaData CASE_SENSITIVE_CATEGORY_DATA_METADATA = MetaData::makeBoolean(
  false,
  "Compares for Category Tags and Category Values are case sensitive.  Must reload/restart scenario for the change "
  "to take affect.",
  kelQt::Settings::STANDARD);

namespace
{

/// The status colours, by status.
constexpr uint32_t s_STATUS_COLORS[] = {0xFF0000FF, 0xFFFF00FF, 0x00FF00FF, 0x808080FF};
/// The name of every kind's default preferences.
const char* const DEFAULT_ENTITY_NAME = "DefaultORVANENameNotPickedByAUser";
// The scaling functors below clamp to these bounds. Neither is a power of two, so stepping away
// from a bound needs its own case to land on the doubling sequence again.
constexpr double MAX_PLATFORM_SCALE = 100000.0;
constexpr double MIN_PLATFORM_SCALE = 1e-6;

/// Copies a scenario setting into the properties when it is valid and converts; true when written.
bool applyScenarioSetting(const QString& key, const QVariant& value, kelData::ScenarioProperties& properties)
{
  // An invalid value, one of an unsuitable type or an unknown key leaves the properties untouched
  // and answers false, so that the caller can skip its commit.
  if (!value.isValid())
    return false;
  if (key == DATALIMIT_SECONDS && value.canConvert<double>())
    properties.set_datalimittime(value.toDouble());
  else if (key == DATALIMIT_POINTS && value.canConvert<unsigned int>())
    properties.set_datalimitpoints(value.toUInt());
  else if (key == FILTER_DUPLICATE_GENERICDATA && value.canConvert<bool>())
    properties.set_ignoreduplicategenericdata(value.toBool());
  else
    return false;
  return true;
}

// This functor and the next two read the new state from the scenario instead of carrying it, so
// the toggle or mode must be stored before forEachPlat_() runs them.
class DSPref : public BaseScenarioImpl::PrefFunctor
{
public:
  void execute(const BaseScenarioImpl* scenario, kelData::PlatformPrefs& prefs) const override
  {
    prefs.set_dynamicscale(scenario->isDynamicScaleOn());
  }
};

class LblPref : public BaseScenarioImpl::PrefFunctor
{
public:
  void execute(const BaseScenarioImpl* scenario, kelData::PlatformPrefs& prefs) const override
  {
    prefs.mutable_commonprefs()->mutable_labelprefs()->set_draw(scenario->isShowLabelsOn());
  }
};

class TrackModePref : public BaseScenarioImpl::PrefFunctor
{
public:
  void execute(const BaseScenarioImpl* scenario, kelData::PlatformPrefs& prefs) const override
  {
    prefs.mutable_trackprefs()->set_trackdrawmode(scenario->trackMode());
  }
};

// Doubles the platform scale up to the maximum. From 1 the steps are powers of two up to 65536;
// the next would be 131072, so it becomes 100000.
class UpScale : public BaseScenarioImpl::PrefFunctor
{
public:
  void execute(const BaseScenarioImpl*, kelData::PlatformPrefs& prefs) const override
  {
    const double scale = prefs.scale();
    // The doubled value is tested, so 60000 becomes 100000 and not 120000. A scale at or below the
    // minimum, zero included, goes to 2^-19, about 1.9e-6, the smallest power of two above the
    // minimum. Doubling 1e-6 instead would leave the sequence.
    if (scale * 2 > MAX_PLATFORM_SCALE)
      prefs.set_scale(MAX_PLATFORM_SCALE);
    else if (scale <= MIN_PLATFORM_SCALE)
      prefs.set_scale(std::ldexp(1.0, -19));
    else
      prefs.set_scale(scale * 2);
  }
};

// Halves the platform scale down to the minimum, retracing the steps of UpScale: 65536 goes up to
// 100000 and comes back to 65536, where plain halving would give 50000.
class DownScale : public BaseScenarioImpl::PrefFunctor
{
public:
  void execute(const BaseScenarioImpl*, kelData::PlatformPrefs& prefs) const override
  {
    const double scale = prefs.scale();
    // The halved value is tested: 2^-19 would become about 9.5e-7, which is below the minimum, so
    // the result is 1e-6. UpScale leads from there back to 2^-19.
    if (scale / 2 < MIN_PLATFORM_SCALE)
      prefs.set_scale(MIN_PLATFORM_SCALE);
    else if (scale >= MAX_PLATFORM_SCALE)
      prefs.set_scale(65536.0);
    else
      prefs.set_scale(scale / 2);
  }
};

}

/// Copies the data-limit settings into the scenario properties as they change.
class BaseScenarioImpl::ScenarioPropertiesSettings : public kelQt::Settings::Observer
{
public:
  explicit ScenarioPropertiesSettings(BaseScenarioImpl* scenario) : scenario_(scenario) {}
  void onSettingChange(const QString& name, const QVariant& value) override
  {
    // The transaction is committed only when a property was really written, so an unusable value
    // does not count as a change of the scenario.
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = scenario_->dataStore()->mutable_scenarioProperties(&txn);
    if (applyScenarioSetting(name, value, *properties))
      txn.commit();
  }

private:
  BaseScenarioImpl* scenario_;
};

/// Copies the billboard orientation into the default platform preferences as it changes.
class BaseScenarioImpl::DefaultPrefsSettings : public kelQt::Settings::Observer
{
public:
  explicit DefaultPrefsSettings(BaseScenarioImpl* scenario) : scenario_(scenario) {}
  void onSettingChange(const QString& name, const QVariant& value) override
  {
    if (name != BILLBOARD_ORIENTATION || !value.isValid() || !value.canConvert<int>())
      return;
    // Starts from the current defaults and changes one field, because a fresh message would lose
    // the name and the other defaults that initializeDataStorePrefs_() gave to platforms.
    kelData::PlatformPrefs prefs = scenario_->dataStore()->defaultPlatformPrefs();
    prefs.set_rotateicons(static_cast<kelData::PlatformPrefs_IconRotation>(value.toInt()));
    scenario_->dataStore()->setDefaultPrefs(prefs);
  }

private:
  BaseScenarioImpl* scenario_;
};

/// Locks the visualization clock to the data clock when the whole scenario is flushed.
class BaseScenarioImpl::VisClockListener : public kelData::DataStore::DefaultListener
{
public:
  explicit VisClockListener(kelCore::VisualizationClock* clock) : clock_(clock) {}
  void onFlush(kelData::DataStore*, kelData::ObjectId id) override
  {
    // A flush of a single entity carries that entity's id and leaves the clock as it is.
    if (id == 0)
      clock_->setLockedToDataClock(true);
  }

private:
  kelCore::VisualizationClock* clock_;
};

// Declares the limit, filter and orientation settings first, since newDataStore_() asks for them
// by key alone. The rest is built in order of dependence: the data clock, the visualization clock
// that refers to it, the interpolator, and then the store, which is given the latter two.
BaseScenarioImpl::BaseScenarioImpl(kelQt::Settings& settings) : settings_(settings)
{
  settings_.value(DATALIMIT_SECONDS, DATALIMIT_SECONDS_METADATA, nullptr);
  settings_.value(DATALIMIT_POINTS, DATALIMIT_POINTS_METADATA, nullptr);
  settings_.value(FILTER_DUPLICATE_GENERICDATA, FILTER_DUPLICATE_GENERICDATA_METADATA, nullptr);
  settings_.value(BILLBOARD_ORIENTATION, BILLBOARD_ORIENTATION_METADATA, nullptr);
  scenarioPropertiesSettings_ = std::make_shared<ScenarioPropertiesSettings>(this);
  // Both observers write through dataStore(), which is null until the proxy is made further down,
  // so none of the observed settings may change before then.
  for (const QString& key : {DATALIMIT_POINTS, DATALIMIT_SECONDS, FILTER_DUPLICATE_GENERICDATA})
    settings_.addObserver(key, scenarioPropertiesSettings_);
  defaultPrefsSettings_ = std::make_shared<DefaultPrefsSettings>(this);
  settings_.addObserver(BILLBOARD_ORIENTATION, defaultPrefsSettings_);

  // The map keys are the stored values. deleteExpiredPlatformsFlag() is true for 1, "Immediate",
  // which is also the default.
  QMap<int, QString> methods;
  methods[0] = QObject::tr("Queued");
  methods[1] = QObject::tr("Immediate");
  expirationMethod_ = std::make_unique<kelQt::BoundIntegerSetting>(
    nullptr, settings_, UTILS::SCENARIO_EXPIRATION_METHOD,
    MetaData::makeEnumeration(1, methods, QObject::tr("Type of Expiration"), kelQt::Settings::ADVANCED));
  dataTimeWindowFiltering_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings_, USE_DATA_TIME_WINDOW,
                                                                          USE_DATA_TIME_WINDOW_METADATA);
  dataTimeWindow_ =
    std::make_unique<kelQt::BoundDoubleSetting>(nullptr, settings_, DATA_TIME_WINDOW, DATA_TIME_WINDOW_METADATA);

  dataClock_ = std::make_unique<kelCore::ClockImpl>();
  visualizationClock_ = std::make_unique<kelCore::VisualizationClock>(*dataClock_);
  interpolator_ = std::make_unique<kelData::LinearInterpolator>();
  // The proxy gets a store at once, so dataStore() can be used before a scenario is opened, and
  // the pointer it returns stays the same when deleteScenario() replaces the store behind it.
  dataStoreProxy_ = std::make_unique<kelData::DataStoreProxy>(newDataStore_());
  visClockListener_ = std::make_shared<VisClockListener>(visualizationClock_.get());
  dataStoreProxy_->addListener(visClockListener_);
  // Writes the saved orientation back as an int together with its metadata. This waits until the
  // proxy exists because the orientation observer works on the store's defaults.
  const QVariant orientation = settings_.value(BILLBOARD_ORIENTATION);
  if (orientation.isValid() && orientation.canConvert<int>())
    settings_.setValue(BILLBOARD_ORIENTATION, orientation.toInt(), BILLBOARD_ORIENTATION_METADATA, nullptr);
}

BaseScenarioImpl::~BaseScenarioImpl()
{
  // Tears down against the order of construction: the listener leaves while the proxy and the
  // clock it points to still exist, the store goes before the interpolator and clock it was given,
  // and the visualization clock before the data clock it refers to.
  dataStoreProxy_->removeListener(visClockListener_);
  dataStoreProxy_.reset();
  interpolator_.reset();
  visualizationClock_.reset();
  dataClock_.reset();
  dataTimeWindow_.reset();
  dataTimeWindowFiltering_.reset();
  expirationMethod_.reset();
  for (const QString& key : {DATALIMIT_POINTS, DATALIMIT_SECONDS, FILTER_DUPLICATE_GENERICDATA})
    settings_.removeObserver(key, scenarioPropertiesSettings_);
  settings_.removeObserver(BILLBOARD_ORIENTATION, defaultPrefsSettings_);
}

// The result is a bare pointer that both callers hand to the proxy. The visualization clock and
// the interpolator must exist before the call, and they must outlive the store that points to
// them.
kelData::DataStore* BaseScenarioImpl::newDataStore_() const
{
  kelData::ScenarioProperties properties;
  // Reading the settings here gives a replacement store the current limits; the observers only
  // pass on later changes.
  for (const QString& key : {DATALIMIT_SECONDS, DATALIMIT_POINTS, FILTER_DUPLICATE_GENERICDATA})
    applyScenarioSetting(key, settings_.value(key), properties);
  auto* store = new kelData::MemoryDataStore(properties);
  store->bindToClock(visualizationClock_.get());
  store->categoryNameManager().setCaseSensitive(settings_.value(CASE_SENSITIVE_CATEGORY_DATA).toBool());
  store->setInterpolator(interpolator_.get());
  store->enableInterpolation(true);
  initializeDataStorePrefs_(*store);
  // This must follow initializeDataStorePrefs_(), which replaces the platform defaults and would
  // wipe out an orientation set earlier.
  const QVariant orientation = settings_.value(BILLBOARD_ORIENTATION);
  if (orientation.isValid() && orientation.canConvert<int>())
  {
    kelData::PlatformPrefs prefs = store->defaultPlatformPrefs();
    prefs.set_rotateicons(static_cast<kelData::PlatformPrefs_IconRotation>(orientation.toInt()));
    store->setDefaultPrefs(prefs);
  }
  return store;
}

void BaseScenarioImpl::initializeDataStorePrefs_(kelData::DataStore& store)
{
  kelData::PlatformPrefs platform;
  kelUtil::DefaultEntityPrefs::initializeDefaultPlatformPrefs(&platform);
  kelData::BeamPrefs beam;
  kelData::GatePrefs gate;
  kelData::LaserPrefs laser;
  kelUtil::DefaultEntityPrefs::initializeDefaultLaserPrefs(&laser);
  kelData::LobGroupPrefs lobGroup;
  kelUtil::DefaultEntityPrefs::initializeDefaultLobGroupPrefs(&lobGroup);
  kelData::ProjectorPrefs projector;
  // Beams, gates and projectors have no initializer call above, so apart from this name they start
  // with the values built into their messages.
  for (kelData::CommonPrefs* common :
       {platform.mutable_commonprefs(), beam.mutable_commonprefs(), gate.mutable_commonprefs(),
        laser.mutable_commonprefs(), lobGroup.mutable_commonprefs(), projector.mutable_commonprefs()})
    common->set_name(DEFAULT_ENTITY_NAME);
  store.setDefaultPrefs(platform, beam, gate, laser, lobGroup, projector);
}

kelData::DataStore* BaseScenarioImpl::dataStore() const
{
  return dataStoreProxy_.get();
}

kelData::Interpolator* BaseScenarioImpl::interpolator() const
{
  return interpolator_.get();
}

kelCore::Clock* BaseScenarioImpl::clock() const
{
  return dataClock_.get();
}

void BaseScenarioImpl::initScenario(const std::string& name, bool live, int port,
                                    DOVeri::PINetworkProtocol_t protocol, const std::string& description)
{
  // While a scenario is open a second call changes nothing; deleteScenario() has to run first,
  // even to go from a file to a live source.
  if (isScenarioInitialized())
    return;
  const DataMode oldMode = dataMode_;
  // The mode is stored first because inLiveMode() is asked further down and the mode observers
  // must find the new value in dataMode().
  dataMode_ = live ? LIVE_MODE : FILE_MODE;
  {
    // The block ends the transaction before the observers are told, so they find the finished
    // properties in the store.
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = dataStore()->mutable_scenarioProperties(&txn);
    properties->set_description(name);
    properties->set_source(name);
    properties->set_referenceyear(static_cast<uint32_t>(kelCore::currentYear()));
    properties->mutable_classification()->set_label("UNCLASSIFIED");
    properties->mutable_classification()->set_fontcolor(0x00FF0080);
    kelData::CoordinateFrame* frame = properties->mutable_coordinateframe();
    frame->set_coordinatesystem(kelData::LLA);
    frame->set_magneticvariance(kelData::MV_TRUE);
    frame->set_verticaldatum(kelData::VD_WGS84);
    frame->set_magneticvarianceuservalue(0);
    frame->set_verticaldatumuservalue(0);
    frame->mutable_referencella()->set_lat(0);
    frame->mutable_referencella()->set_lon(0);
    frame->mutable_referencella()->set_alt(0);
    txn.commit();
  }
  setDataSourceDesc(description);
  setDataSourceProtocol(protocol);
  setDataSourcePort(port);
  dataStoreProxy_->setDataLimiting(inLiveMode());
  // Description, protocol and port are already in place for a mode observer that reads them. The
  // filename follows afterwards and is empty for a live scenario, whose name is not a file.
  fireModeChange_(dataMode_, oldMode);
  setScenarioFilename(inLiveMode() ? std::string() : name);
}

void BaseScenarioImpl::setScenarioFilename(const std::string& filename)
{
  // Observers hear only of a real change, so clearing a name that is already empty is silent.
  if (filename == scenarioFilename_)
    return;
  scenarioFilename_ = filename;
  fireFilenameChange_(scenarioFilename_);
}

void BaseScenarioImpl::deleteScenario()
{
  // The clocks stop before the stores are swapped, so that time does not run on meanwhile. Locking
  // makes the visualization clock follow the data clock again for the next scenario.
  visualizationClock()->stop();
  visualizationClock()->setLockedToDataClock(true);
  dataClock_->stop();
  const DataMode oldMode = dataMode_;
  dataMode_ = NO_SCENARIO;
  kelData::DataStore* store = newDataStore_();
  // clear() has to come before reset(): afterwards the proxy stands for the new store, and
  // clearing would reach that one.
  dataStoreProxy_->clear();
  dataStoreProxy_->reset(store);
  // The subclass hook and then the mode observers run once the fresh store is in place, so what
  // they read comes from it. The source fields return to their starting values only after that.
  dataStoreProxyWasReset_();
  fireModeChange_(NO_SCENARIO, oldMode);
  setScenarioFilename(std::string());
  setDataSourceDesc(std::string());
  setDataSourcePort(3001);
  setDataSourceProtocol(DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
}

void BaseScenarioImpl::stopLiveMode()
{
  // An open scenario goes on in file mode with its data no longer limited. Without one the mode
  // stays NO_SCENARIO, as FILE_MODE would make isScenarioInitialized() true; the observers are
  // then called with two equal modes.
  const DataMode oldMode = dataMode_;
  if (oldMode != NO_SCENARIO)
    dataMode_ = FILE_MODE;
  dataStoreProxy_->setDataLimiting(false);
  fireModeChange_(dataMode_, oldMode);
}

void BaseScenarioImpl::setDeleteExpiredPlatformsFlag(bool flag)
{
  expirationMethod_->setValue(flag ? 1 : 0);
}

bool BaseScenarioImpl::deleteExpiredPlatformsFlag() const
{
  return expirationMethod_->value() == 1;
}

void BaseScenarioImpl::setDataTimeWindow(double seconds)
{
  dataTimeWindow_->setValue(seconds);
}

double BaseScenarioImpl::dataTimeWindow() const
{
  return dataTimeWindow_->value();
}

bool BaseScenarioImpl::isValidTime(double time) const
{
  // Filtering needs live mode and the setting switched on, and a time of exactly -1 passes
  // regardless.
  if (!inLiveMode() || time == -1.0 || !dataTimeWindowFiltering_->value())
    return true;
  const kelCore::TimeStamp stamp(dataStore()->referenceYear(), kelCore::Seconds(time));
  // The data clock is the reference, not the visualization clock. With a window of 120 and the
  // clock at 1000 s, 880 and 1120 are accepted and 1121 is refused.
  return std::fabs((dataClock_->currentTime() - stamp).toDouble()) <= dataTimeWindow();
}

void BaseScenarioImpl::removeEntity(uint64_t id, bool force)
{
  // With the "Queued" method a live entity is only hidden: it stays in the store with its data
  // draw flag off. Forcing, file mode or the "Immediate" method removes it. An id without
  // preferences is ignored here.
  if (inLiveMode() && !force && !deleteExpiredPlatformsFlag())
  {
    kelData::DataStore::Transaction txn;
    kelData::CommonPrefs* prefs = dataStore()->mutable_commonPrefs(id, &txn);
    if (!prefs)
      return;
    prefs->set_datadraw(false);
    txn.commit();
    return;
  }
  dataStore()->removeEntity(id);
}

void BaseScenarioImpl::update()
{
  // Idling a clock or updating the store can call observers, and one of them may call update()
  // again; the flag turns such a nested call into a no-op.
  if (updateInProgress_)
    return;
  updateInProgress_ = true;
  const kelCore::TimeStamp before = visualizationClock()->currentTime();
  // The data clock goes first so that a visualization clock locked to it can take over the new
  // time in the same frame.
  dataClock_->idle();
  visualizationClock()->idle();
  // The store counts seconds from the start of the reference year, so a clock standing before that
  // year gives a negative number, which is raised to 0.
  double now = visualizationClock()->currentTime().secondsSinceRefYear(dataStore()->referenceYear()).toDouble();
  if (now < 0)
    now = 0;
  // A clock that moved has had the store follow it. The store is updated once more only when something
  // changed it since, such as data a clock observer added at the new time, so that the frame shows it.
  if (visualizationClock()->currentTime() == before || !dataStore()->isCurrentAt(now))
    dataStore()->update(now);
  updateInProgress_ = false;
}

void BaseScenarioImpl::setServerStatus(ServerStatus status)
{
  // A repeated status is ignored completely, so a colour set with setServerStatusColor() survives
  // until the status really changes.
  if (status == serverStatus_)
    return;
  serverStatus_ = status;
  // The index is clamped to the four table entries: a status of 5 takes the last colour and a
  // negative one the first.
  serverStatusColor_ = s_STATUS_COLORS[status < 0 ? 0 : status > 3 ? 3 : status];
  fireServerStatusChange_(serverStatus(), serverStatusColor());
}

void BaseScenarioImpl::setServerStatusColor(uint32_t color)
{
  if (color == serverStatusColor_)
    return;
  serverStatusColor_ = color;
  fireServerStatusChange_(serverStatus(), serverStatusColor());
}

// All platforms are changed in one transaction that is committed once at the end. The ids are
// collected beforehand, and a platform that yields no preferences is skipped.
void BaseScenarioImpl::forEachPlat_(const PrefFunctor& functor) const
{
  kelData::DataStore::IdList ids;
  dataStore()->idList(&ids, kelData::PLATFORM);
  kelData::DataStore::Transaction txn;
  for (const kelData::ObjectId id : ids)
  {
    if (kelData::PlatformPrefs* prefs = dataStore()->mutable_platformPrefs(id, &txn))
      functor.execute(this, *prefs);
  }
  txn.commit();
}

// The flag is flipped first and then written to every entity of the kind, so entities whose own
// draw flag differed are brought into line instead of being inverted. Unlike forEachPlat_(), each
// entity gets its own transaction.
void BaseScenarioImpl::toggleEntity_(bool& shown, kelData::ObjectType type)
{
  shown = !shown;
  kelData::DataStore::IdList ids;
  dataStore()->idList(&ids, type);
  for (const kelData::ObjectId id : ids)
  {
    kelData::DataStore::Transaction txn;
    kelData::CommonPrefs* prefs = dataStore()->mutable_commonPrefs(id, &txn);
    if (!prefs)
      continue;
    prefs->set_draw(shown);
    txn.commit();
  }
}

void BaseScenarioImpl::toggleDynamicScale()
{
  dynamicScale_ = !dynamicScale_;
  forEachPlat_(DSPref());
}

void BaseScenarioImpl::toggleShowLabels()
{
  showLabels_ = !showLabels_;
  forEachPlat_(LblPref());
}

void BaseScenarioImpl::setTrackMode(kelData::TrackPrefs_Mode mode)
{
  trackMode_ = mode;
  forEachPlat_(TrackModePref());
}

void BaseScenarioImpl::scalePlatformsUp()
{
  forEachPlat_(UpScale());
}

void BaseScenarioImpl::scalePlatformsDown()
{
  forEachPlat_(DownScale());
}

void BaseScenarioImpl::cycleTracks()
{
  // Steps to the next mode by number and wraps from BRIDGE to OFF, so the modes up to BRIDGE must
  // be numbered without gaps. A mode numbered above BRIDGE is outside the cycle and stays.
  if (trackMode_ > kelData::TrackPrefs_Mode_BRIDGE)
    return;
  setTrackMode(trackMode_ == kelData::TrackPrefs_Mode_BRIDGE
                 ? kelData::TrackPrefs_Mode_OFF
                 : static_cast<kelData::TrackPrefs_Mode>(trackMode_ + 1));
}

// This and the toggles below pass their slot of shown_ by reference, so toggleEntity_() flips the
// very flag that the matching query returns. Slot and object type must name the same kind.
void BaseScenarioImpl::toggleShowPlatforms()
{
  toggleEntity_(shown_[PLATFORMS], kelData::PLATFORM);
}

void BaseScenarioImpl::toggleShowBeams()
{
  toggleEntity_(shown_[BEAMS], kelData::BEAM);
}

void BaseScenarioImpl::toggleShowGates()
{
  toggleEntity_(shown_[GATES], kelData::GATE);
}

void BaseScenarioImpl::toggleShowLasers()
{
  toggleEntity_(shown_[LASERS], kelData::LASER);
}

void BaseScenarioImpl::toggleShowLobs()
{
  toggleEntity_(shown_[LOBS], kelData::LOB_GROUP);
}

void BaseScenarioImpl::toggleShowProjectors()
{
  toggleEntity_(shown_[PROJECTORS], kelData::PROJECTOR);
}

void BaseScenarioImpl::toggleShowCustomRendering()
{
  toggleEntity_(shown_[CUSTOM_RENDERINGS], kelData::CUSTOM_RENDERING);
}

}
