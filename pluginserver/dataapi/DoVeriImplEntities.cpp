// Entity creation, headers and identity of the scenario data.

#include <cfloat>
#include <cmath>
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "kelData/PrefRulesManager.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginUtils.h"

namespace PIServer
{

namespace
{

constexpr double TWO_PI = 2.0 * M_PI;
/// Beam width stored for an unset header width: 10 degrees.
constexpr double DEFAULT_BEAM_WIDTH = 0.17453292519943295;

/// An azimuth offset in [0, 2 pi).
double wrapAzimuth(double value)
{
  // Values already in range skip the arithmetic and are returned bit for bit as given.
  if (value < 0.0 || value >= TWO_PI)
  {
    // fmod() keeps the sign of its argument, so -450 degrees becomes -90 here and 270 after a full
    // turn is added below.
    value = std::fmod(value, TWO_PI);
    // A tiny remainder counts as zero. Without this, a remainder such as -1e-17 plus 2 pi would
    // round to 2 pi itself, which is outside the half-open range.
    if (std::fabs(value) < 1e-10)
      value = 0.0;
    if (value < 0.0)
      value += TWO_PI;
  }
  return value;
}

/// An elevation offset in (-pi, pi].
double wrapElevation(double value)
{
  // Values in range come back unchanged. Of the two ends only +pi belongs to the range, so an
  // input of -pi goes on and comes out as +pi.
  if (value > -M_PI && value <= M_PI)
    return value;
  // First brings the angle into [0, 2 pi), as wrapAzimuth() does; the upper half is folded down
  // afterwards. -190 degrees becomes 170 here and then stays as it is.
  if (value < 0.0 || value >= TWO_PI)
  {
    value = std::fmod(value, TWO_PI);
    if (std::fabs(value) < 1e-10)
      return 0.0;
    if (value < 0.0)
      value += TWO_PI;
  }
  // The upper half of the circle turns into negative elevations: 270 degrees becomes -90.
  if (value > M_PI)
    value -= TWO_PI;
  return value;
}

}

// Sets what the preferences of new entities have in common: name, label units and whether the
// entity is drawn. The caller passes the scenario's switch for its own kind as a member function
// pointer, so one function serves platforms, beams, gates and the others.
void DoVeriImpl::initCommonPrefs_(kelData::CommonPrefs& prefs, const std::string& name,
                                  bool (DataScenario::*show)() const)
{
  prefs.set_name(name);
  setUnits_(*prefs.mutable_labelprefs());
  // Without a scenario the draw flag is not touched and keeps the default of the preferences.
  if (scenario_)
    prefs.set_draw((scenario_->*show)());
}

// Tells listeners about a new entity. The create methods call this last, when properties,
// preferences and any first point are in the store, so that a listener can look the entity up at
// once.
void DoVeriImpl::announceNew_(PIApplicationEvents_t event, uint64_t id) const
{
  // The event carries the id by address. This copy lives only until announce_() returns, so the
  // pointer must not be kept beyond that.
  uint64_t announced = id;
  announce_(event, &announced);
}

// Transfers widths and offsets from a header, for createBeam() and for updateHeader(). INVALID
// marks a value as unset, but the effect differs: an unset width is replaced by the default, while
// an unset offset leaves the stored offset as it is.
void DoVeriImpl::setBeamValues_(kelData::BeamPrefs& prefs, const DOVeri::PIBeamHeader& header)
{
  // The horizontal width may span a full circle, the vertical one only half of it; these limits
  // are passed along with the width.
  prefs.set_horizontalwidth(header.horizontalBeamWidth == INVALID
                              ? DEFAULT_BEAM_WIDTH
                              : PluginUtils::clampVolumeAngleToMax(0.0, TWO_PI, header.horizontalBeamWidth));
  prefs.set_verticalwidth(header.verticalBeamWidth == INVALID
                            ? DEFAULT_BEAM_WIDTH
                            : PluginUtils::clampVolumeAngleToMax(0.0, M_PI, header.verticalBeamWidth));
  // Giving either offset turns on the offset beam, even if its value is 0. Nothing here turns it
  // off again, so updating with both offsets unset keeps an earlier setting.
  if (header.azimuthOffset != INVALID)
  {
    prefs.set_azimuthoffset(wrapAzimuth(header.azimuthOffset));
    prefs.set_useoffsetbeam(true);
  }
  if (header.elevationOffset != INVALID)
  {
    prefs.set_elevationoffset(wrapElevation(header.elevationOffset));
    prefs.set_useoffsetbeam(true);
  }
  prefs.set_useoffseticon(header.missileOffset);
}

// Creates a platform with its first point and returns its id, or 0 on failure. If the callsign
// already belongs to a platform known to the manager, that platform is emptied and reused: its own
// id is returned and no new entity is announced.
unsigned long DoVeriImpl::createPlatform(DOVeri::PIPlatformHeader const* header, DOVeri::PIPlatformPoint const* point)
{
  // The scenario must be initialized first; its coordinate frame is copied into the new platform
  // below.
  if (!isScenarioInitialized())
  {
    errorMsg_("createPlatform(): must initialize scenario before creating platform.\n");
    return 0;
  }
  if (!header || !point)
  {
    errorMsg_("createPlatform(): header or data point is NULL.\n");
    return 0;
  }
  // A callsign that stands for a platform already held refills that platform.
  if (const uint64_t existing = discnManager_ ? discnManager_->getId(header->callsign) : 0)
  {
    // The old data is flushed before the new point is added; in the other order the flush would
    // remove that point too.
    store_.flushEntity(existing, kelData::DataStore::FLUSH_RECURSIVE);
    store_.flushEntity(existing, kelData::DataStore::FLUSH_NONRECURSIVE);
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->flushEntityData(clockGetTime(), existing, PluginClient::Interfaces::LiveLoggingInterface::FLUSH_REMAPPED);
    addDataPoint_(false, existing, point);
    // The rules are applied again once the platform has its new point. The icon and the original
    // id in the header are not used on this path.
    if (prefRulesManager_ && prefRulesManager_->rulesEnabled())
      prefRulesManager_->applyRules(existing);
    return existing;
  }
  // One transaction object serves two rounds, each closed by a commit: first the properties, which
  // create the entity, then the preferences, which are looked up by the new id.
  kelData::DataStore::Transaction txn;
  kelData::CoordinateFrame frame = store_.scenarioProperties(&txn)->coordinateframe();
  kelData::PlatformProperties* properties = store_.addPlatform(&txn);
  // The id is copied out before the commit, as the properties pointer belongs to the transaction
  // and is not used after it.
  const uint64_t id = properties->id();
  // The scenario's frame at this moment is copied into the platform. Merging into the newly added,
  // still empty message amounts to a plain copy of the fields that are set.
  properties->mutable_coordinateframe()->MergeFrom(frame);
  properties->set_originalid(header->originalID);
  txn.commit();

  kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->callsign, &DataScenario::isShowPlatformsOn);
  prefs->set_icon(header->iconName);
  if (scenario_)
  {
    // The label switch is separate from the platform's own draw flag, which initCommonPrefs_() has
    // already set from isShowPlatformsOn().
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(scenario_->isShowLabelsOn());
    prefs->mutable_trackprefs()->set_trackdrawmode(scenario_->trackMode());
    prefs->set_dynamicscale(scenario_->isDynamicScaleOn());
  }
  txn.commit();

  // The point goes in after both commits, because it is added by id and needs the platform to be
  // in the store.
  addDataPoint_(false, id, point);
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createPlatform(clockGetTime(), id, header, point);
  announceNew_(PI_APPEVENT_ADDPLATFORM, id);
  return id;
}

// Creates a beam on a platform and returns its id, or 0 on failure. The order matters: properties,
// preferences, first point, the command that sets drawing, the log entry, the target and finally
// the announcement.
unsigned long DoVeriImpl::createBeam(unsigned long hostId, DOVeri::PIBeamHeader const* header,
                                     DOVeri::PIBeamPoint const* point, bool dataDraw)
{
  if (!header || !point)
  {
    errorMsg_("createBeam(): header or data point is NULL.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  // Only platforms have platform preferences, so this one lookup covers both an unknown host and a
  // host of another kind.
  if (!store_.platformPrefs(hostId, &txn))
  {
    errorMsg_("createBeam(): Host object is not a platform.\n");
    return 0;
  }
  kelData::BeamProperties* properties = store_.addBeam(&txn);
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  properties->set_originalid(header->originalID);
  const kelData::BeamProperties::BeamType type = PluginUtils::convert(header->beamType);
  properties->set_type(type);
  txn.commit();

  kelData::BeamPrefs* prefs = store_.mutable_beamPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->description, &DataScenario::isShowBeamsOn);
  // The beam starts with data drawing off. The command added below sets the requested state from
  // the time of the first point, so the beam does not show before that time.
  prefs->mutable_commonprefs()->set_datadraw(false);
  // Must come before the cone resolution, which is computed from the width that this call stores.
  setBeamValues_(*prefs, *header);
  // The cone gets finer as the beam widens.
  prefs->set_coneresolution(
    static_cast<uint32_t>(prefs->coneresolution() + prefs->horizontalwidth() * 1.5915494309189535));
  txn.commit();

  // A target beam points at its target and has no points of its own.
  if (type != kelData::BeamProperties::TARGET)
    addDataPoint_(false, id, point);
  // The command is added for target beams as well; they have no point here, but still need their
  // drawing switched at the given time.
  kelData::BeamCommand* command = store_.addBeamCommand(id, &txn);
  command->set_time(nowIfNegative_(point->time));
  command->mutable_updateprefs()->mutable_commonprefs()->set_datadraw(dataDraw);
  txn.commit();

  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createBeam(clockGetTime(), id, hostId, header, point, dataDraw);
  // The target is set after the beam has been logged, so the log knows the beam before anything
  // refers to it. A target of 0 means that none was given.
  if (header->targetPlatform != 0)
    setTarget(id, header->targetPlatform, point->time);
  announceNew_(PI_APPEVENT_ADDBEAM, id);
  return id;
}

// Creates a gate on a beam and returns its id, or 0 on failure. It follows the same steps as
// createBeam(), without a target and with a beam as the required host.
unsigned long DoVeriImpl::createGate(unsigned long hostId, DOVeri::PIGateHeader const* header,
                                     DOVeri::PIGatePoint const* point, bool dataDraw)
{
  if (!header || !point)
  {
    errorMsg_("createGate(): header or data point is NULL.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  if (!store_.beamPrefs(hostId, &txn))
  {
    errorMsg_("createGate(): Host object is not a beam.\n");
    return 0;
  }
  kelData::GateProperties* properties = store_.addGate(&txn);
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  // The plug-in's single gate type is split in two: the type goes into the properties here and the
  // draw mode into the preferences below. getHeader() puts the two together again.
  properties->set_type(PluginUtils::convertToGateType(header->gateType));
  properties->set_originalid(header->originalID);
  txn.commit();

  kelData::GatePrefs* prefs = store_.mutable_gatePrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->description, &DataScenario::isShowGatesOn);
  // As with beams, drawing starts off and is set by the command at the time of the first point.
  prefs->mutable_commonprefs()->set_datadraw(false);
  prefs->set_gatedrawmode(PluginUtils::convertToDrawMode(header->gateType));
  txn.commit();

  addDataPoint_(false, id, point);
  kelData::GateCommand* command = store_.addGateCommand(id, &txn);
  command->set_time(nowIfNegative_(point->time));
  command->mutable_updateprefs()->mutable_commonprefs()->set_datadraw(dataDraw);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createGate(clockGetTime(), id, hostId, header, point, dataDraw);
  announceNew_(PI_APPEVENT_ADDGATE, id);
  return id;
}

// Creates a line-of-bearing group on a platform and returns its id, or 0 on failure. It takes no
// point and adds no draw command, so only the header decides its initial state.
unsigned long DoVeriImpl::createLobGroup(unsigned long hostId, DOVeri::PILobHeader const* header)
{
  if (!header)
  {
    errorMsg_("createLobGroup(): header is NULL.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  if (!store_.platformPrefs(hostId, &txn))
  {
    errorMsg_("createLobGroup(): Host object is not a platform.\n");
    return 0;
  }
  kelData::LobGroupProperties* properties = store_.addLobGroup(&txn);
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  properties->set_originalid(header->originalID);
  // Stored as a yes-or-no flag: the relative type gives true and any other value counts as
  // absolute.
  properties->set_azelrelativetohostori(header->type == DOVeri::PI_LOB_TYPE_RELATIVE);
  txn.commit();

  kelData::LobGroupPrefs* prefs = store_.mutable_lobGroupPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->description, &DataScenario::isShowLobsOn);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createLob(clockGetTime(), id, hostId, header);
  announceNew_(PI_APPEVENT_ADDLOB, id);
  return id;
}

// Creates a laser on a platform and returns its id, or 0 on failure. The original id is a separate
// parameter here, whereas the other create methods take it from the header.
unsigned long DoVeriImpl::createLaser(unsigned long hostId, DOVeri::PILaserHeader const* header,
                                      unsigned long originalId)
{
  if (!header)
  {
    errorMsg_("createLaser(): header is NULL.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  if (!store_.platformPrefs(hostId, &txn))
  {
    errorMsg_("createLaser(): Host object is not a platform.\n");
    return 0;
  }
  kelData::LaserProperties* properties = store_.addLaser(&txn);
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  properties->set_azelrelativetohostori(header->azElBodyFlag);
  properties->mutable_coordinateframe()->set_coordinatesystem(
    static_cast<kelData::CoordinateSystem>(PluginUtils::convert(header->coordFrame.coordSystem)));
  properties->set_originalid(originalId);
  txn.commit();
  // An ECEF frame only causes a warning. By then the properties are committed, and the laser is
  // created and its id returned as usual.
  if (header->coordFrame.coordSystem == DOVeri::PI_COORDSYS_ECEF)
    warningMsg_("createLaser(): Unsupported coordinate frame ECEF.\n");

  kelData::LaserPrefs* prefs = store_.mutable_laserPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->name, &DataScenario::isShowLasersOn);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createLaser(clockGetTime(), id, hostId, header, originalId);
  announceNew_(PI_APPEVENT_ADDLASER, id);
  return id;
}

// Creates a projector on a platform or a beam and returns its id, or 0 on failure. The host is
// checked by object type instead of by preferences, because two kinds of host are allowed.
unsigned long DoVeriImpl::createProjector(unsigned long hostId, DOVeri::PIProjectorHeader const* header)
{
  if (!header)
  {
    errorMsg_("createProjector(): header is NULL.\n");
    return 0;
  }
  // Host 0 gets its own message, so that a missing host can be told from one of the wrong kind.
  if (hostId == 0)
  {
    errorMsg_("createProjector(): Must provide a host for the projector.\n");
    return 0;
  }
  const kelData::ObjectType hostType = store_.objectTypeOf(hostId);
  if (hostType != kelData::PLATFORM && hostType != kelData::BEAM)
  {
    errorMsg_("createProjector(): Must provide a platform or beam as a host.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  kelData::ProjectorProperties* properties = store_.addProjector(&txn);
  if (!properties)
  {
    errorMsg_("createProjector(): new projector could not be created.\n");
    return 0;
  }
  // The id is read before the commit and then used to reach the preferences in the second round of
  // the transaction.
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  properties->set_originalid(header->originalId);
  txn.commit();

  kelData::ProjectorPrefs* prefs = store_.mutable_projectorPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->name, &DataScenario::isShowProjectorsOn);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addProjector(clockGetTime(), id, hostId, header->name);
  announceNew_(PI_APPEVENT_ADDPROJECTOR, id);
  return id;
}

// Creates a custom rendering and returns its id, or 0 on failure. The host is optional: 0 leaves
// it without one, and any other id must be a platform.
unsigned long DoVeriImpl::createCustomRendering(unsigned long hostId, DOVeri::PICustomRenderingHeader const* header)
{
  if (!header)
  {
    errorMsg_("createCustomRendering(): header is NULL.\n");
    return 0;
  }
  if (hostId != 0 && store_.objectTypeOf(hostId) != kelData::PLATFORM)
  {
    errorMsg_("createCustomRendering(): If host is provided, host must be a platform.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  kelData::CustomRenderingProperties* properties = store_.addCustomRendering(&txn);
  if (!properties)
  {
    errorMsg_("createCustomRendering(): new custom rendering could not be created.\n");
    return 0;
  }
  const uint64_t id = properties->id();
  properties->set_hostid(hostId);
  properties->set_originalid(header->originalId);
  // The renderer name is stored with the properties, and getHeader() reads it back from there.
  properties->set_renderer(header->renderer);
  txn.commit();

  kelData::CustomRenderingPrefs* prefs = store_.mutable_customRenderingPrefs(id, &txn);
  initCommonPrefs_(*prefs->mutable_commonprefs(), header->description, &DataScenario::isShowCustomRenderingsOn);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->createCustomRendering(clockGetTime(), id, hostId, header);
  announceNew_(PI_APPEVENT_ADDCUSTOMRENDERING, id);
  return id;
}

// Creates a projector from names instead of ids. Returns 1 on success and hands the new id out
// through newId, which stays untouched when the result is 0.
int DoVeriImpl::addProjector(std::string const& name, std::string const& hostName, unsigned long* newId)
{
  if (!newId)
  {
    errorMsg_("addProjector(): new projector id is NULL.\n");
    return 0;
  }
  // Platforms take precedence: if a platform and a beam share the name, the platform becomes the
  // host. An empty name skips the search and ends in the error below.
  const unsigned long hostId =
    hostName.empty() ? 0 : (findPlatform(hostName) != 0 ? findPlatform(hostName) : findBeam(hostName));
  if (hostId == 0)
  {
    errorMsg_("addProjector(): Host name does not match any platform or beam name.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  kelData::ProjectorProperties* properties = store_.addProjector(&txn);
  if (!properties)
  {
    errorMsg_("addProjector(): new projector could not be created.\n");
    return 0;
  }
  properties->set_hostid(hostId);
  *newId = properties->id();
  txn.commit();
  // The preferences are fetched only after the first commit, when the projector exists under its
  // new id.
  store_.mutable_projectorPrefs(*newId, &txn)->mutable_commonprefs()->set_name(name);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addProjector(clockGetTime(), *newId, hostId, name);
  return 1;
}

// Header updates: properties in a first transaction, preferences in a second.

void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PIPlatformHeader const* header)
{
  // The update methods return nothing, so a failure shows only as an error message. Returning the
  // call works because errorMsg_() itself has no result.
  if (!header)
    return errorMsg_("updateHeader(): platform header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::PlatformProperties* properties = store_.mutable_platformProperties(id, &txn);
  // This check covers the preferences as well: an entity with properties also has preferences, so
  // the second lookup is used without a test.
  if (!properties)
    return errorMsg_("updateHeader(): platform does not exist.\n");
  properties->set_originalid(header->originalID);
  txn.commit();
  kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(id, &txn);
  prefs->mutable_commonprefs()->set_name(header->callsign);
  prefs->set_icon(header->iconName);
  txn.commit();
}

// Applies a header to an existing beam. The target platform in the header and the cone resolution
// are not touched here.
void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PIBeamHeader const* header)
{
  if (!header)
    return errorMsg_("updateHeader(): beam header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::BeamProperties* properties = store_.mutable_beamProperties(id, &txn);
  if (!properties)
    return errorMsg_("updateHeader(): beam does not exist.\n");
  properties->set_originalid(header->originalID);
  properties->set_type(PluginUtils::convert(header->beamType));
  txn.commit();
  kelData::BeamPrefs* prefs = store_.mutable_beamPrefs(id, &txn);
  prefs->mutable_commonprefs()->set_name(header->description);
  // An unset width resets the beam to the default width, while an unset offset keeps the one
  // already stored. To change just one value, fill the header with getHeader() first, so that the
  // others are written back as they were.
  setBeamValues_(*prefs, *header);
  txn.commit();
}

// The gate type is written to both places that createGate() uses, properties and preferences, so
// that getHeader() can combine them into one type again.
void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PIGateHeader const* header)
{
  if (!header)
    return errorMsg_("updateHeader(): gate header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::GateProperties* properties = store_.mutable_gateProperties(id, &txn);
  if (!properties)
    return errorMsg_("updateHeader(): gate does not exist.\n");
  properties->set_type(PluginUtils::convertToGateType(header->gateType));
  properties->set_originalid(header->originalID);
  txn.commit();
  kelData::GatePrefs* prefs = store_.mutable_gatePrefs(id, &txn);
  prefs->set_gatedrawmode(PluginUtils::convertToDrawMode(header->gateType));
  prefs->mutable_commonprefs()->set_name(header->description);
  txn.commit();
}

// Updates the original id, the relative flag and the name. As in createLobGroup(), any type other
// than relative is stored as absolute.
void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PILobHeader const* header)
{
  if (!header)
    return errorMsg_("updateHeader(): LOB header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::LobGroupProperties* properties = store_.mutable_lobGroupProperties(id, &txn);
  if (!properties)
    return errorMsg_("updateHeader(): LOB does not exist.\n");
  properties->set_originalid(header->originalID);
  properties->set_azelrelativetohostori(header->type == DOVeri::PI_LOB_TYPE_RELATIVE);
  txn.commit();
  store_.mutable_lobGroupPrefs(id, &txn)->mutable_commonprefs()->set_name(header->description);
  txn.commit();
}

// A projector takes only its original id and its name from the header; the host set at creation
// stays.
void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PIProjectorHeader const* header)
{
  if (!header)
    return errorMsg_("updateHeader(): Projector header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::ProjectorProperties* properties = store_.mutable_projectorProperties(id, &txn);
  if (!properties)
    return errorMsg_("updateHeader(): Projector does not exist.\n");
  properties->set_originalid(header->originalId);
  txn.commit();
  store_.mutable_projectorPrefs(id, &txn)->mutable_commonprefs()->set_name(header->name);
  txn.commit();
}

// Takes the original id and the description from the header. The renderer set at creation is left
// as it is.
void DoVeriImpl::updateHeader(unsigned long id, DOVeri::PICustomRenderingHeader const* header)
{
  if (!header)
    return errorMsg_("updateHeader(): Custom Rendering header is NULL.\n");
  kelData::DataStore::Transaction txn;
  kelData::CustomRenderingProperties* properties = store_.mutable_customRenderingProperties(id, &txn);
  if (!properties)
    return errorMsg_("updateHeader(): Custom Rendering does not exist.\n");
  properties->set_originalid(header->originalId);
  txn.commit();
  store_.mutable_customRenderingPrefs(id, &txn)->mutable_commonprefs()->set_name(header->description);
  txn.commit();
}

// Header reads

int DoVeriImpl::getHeader(unsigned long id, DOVeri::PIPlatformHeader* header)
{
  // The header reads return 0 on success and 1 on failure, unlike the create methods, where 0
  // means failure. A null header is an error, an unknown id only a warning, and in both cases no
  // field is written.
  if (!header)
  {
    errorMsg_("getHeader(): platform header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::PlatformProperties* properties = store_.platformProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): platform does not exist.\n");
    return 1;
  }
  const kelData::PlatformPrefs* prefs = store_.platformPrefs(id, &txn);
  header->originalID = properties->originalid();
  header->callsign = prefs->commonprefs().name();
  header->iconName = prefs->icon();
  return 0;
}

// Collects the header from two records: type and original id from the properties, the rest from
// the preferences.
int DoVeriImpl::getHeader(unsigned long id, DOVeri::PIBeamHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): beam header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::BeamProperties* properties = store_.beamProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): beam does not exist.\n");
    return 1;
  }
  const kelData::BeamPrefs* prefs = store_.beamPrefs(id, &txn);
  header->beamType = PluginUtils::convert(properties->type());
  header->originalID = properties->originalid();
  header->targetPlatform = prefs->targetid();
  header->description = prefs->commonprefs().name();
  header->missileOffset = prefs->useoffseticon();
  // Offsets and widths are read back as stored, not as first given. An azimuth of -90 degrees
  // comes back as 270 degrees in radians, and a width left unset at creation comes back as about
  // 0.1745.
  header->azimuthOffset = prefs->azimuthoffset();
  header->elevationOffset = prefs->elevationoffset();
  header->horizontalBeamWidth = prefs->horizontalwidth();
  header->verticalBeamWidth = prefs->verticalwidth();
  return 0;
}

int DoVeriImpl::getHeader(unsigned long id, DOVeri::PIGateHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): gate header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::GateProperties* properties = store_.gateProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): gate does not exist.\n");
    return 1;
  }
  const kelData::GatePrefs* prefs = store_.gatePrefs(id, &txn);
  header->originalID = properties->originalid();
  header->description = prefs->commonprefs().name();
  // Neither record holds the plug-in's gate type by itself, so it is rebuilt from the stored type
  // and draw mode together.
  header->gateType = PluginUtils::convert(properties->type(), prefs->gatedrawmode());
  return 0;
}

// Reads a line-of-bearing header; the stored flag is turned back into one of the two types,
// relative or absolute.
int DoVeriImpl::getHeader(unsigned long id, DOVeri::PILobHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): LOB header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::LobGroupProperties* properties = store_.lobGroupProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): LOB does not exist.\n");
    return 1;
  }
  header->originalID = properties->originalid();
  header->type = properties->azelrelativetohostori() ? DOVeri::PI_LOB_TYPE_RELATIVE : DOVeri::PI_LOB_TYPE_ABSOLUTE;
  header->description = store_.lobGroupPrefs(id, &txn)->commonprefs().name();
  return 0;
}

// Reads the body flag, the coordinate system and the name. The original id passed to createLaser()
// is not part of this result; getOriginalId() returns it.
int DoVeriImpl::getHeader(unsigned long id, DOVeri::PILaserHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): laser header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::LaserProperties* properties = store_.laserProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): laser does not exist.\n");
    return 1;
  }
  header->azElBodyFlag = properties->azelrelativetohostori();
  header->coordFrame.coordSystem = PluginUtils::convert(properties->coordinateframe().coordinatesystem());
  header->name = store_.laserPrefs(id, &txn)->commonprefs().name();
  return 0;
}

// Original id from the properties, name from the preferences; the host is not included and comes
// from getObjectHost().
int DoVeriImpl::getHeader(unsigned long id, DOVeri::PIProjectorHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): projector header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::ProjectorProperties* properties = store_.projectorProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): projector does not exist.\n");
    return 1;
  }
  header->originalId = properties->originalid();
  header->name = store_.projectorPrefs(id, &txn)->commonprefs().name();
  return 0;
}

// Original id and renderer come from the properties, the description from the name in the common
// preferences.
int DoVeriImpl::getHeader(unsigned long id, DOVeri::PICustomRenderingHeader* header)
{
  if (!header)
  {
    errorMsg_("getHeader(): custom rendering header is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  const kelData::CustomRenderingProperties* properties = store_.customRenderingProperties(id, &txn);
  if (!properties)
  {
    warningMsg_("getHeader(): custom rendering does not exist.\n");
    return 1;
  }
  header->originalId = properties->originalid();
  header->renderer = properties->renderer();
  header->description = store_.customRenderingPrefs(id, &txn)->commonprefs().name();
  return 0;
}

// Identity

std::string DoVeriImpl::getObjectAlias(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  const kelData::CommonPrefs* prefs = store_.commonPrefs(id, &txn);
  if (!prefs)
  {
    errorMsg_("getObjectAlias(): cannot access NULL preferences.\n");
    return std::string();
  }
  return prefs->alias();
}

// Returns 0 on success and 1 if the id has no preferences. The alias is separate from the name,
// which the header methods handle.
int DoVeriImpl::setObjectAlias(unsigned long id, std::string const& alias)
{
  kelData::DataStore::Transaction txn;
  kelData::CommonPrefs* prefs = store_.mutable_commonPrefs(id, &txn);
  if (!prefs)
  {
    errorMsg_("setObjectAlias(): cannot access NULL preferences.\n");
    return 1;
  }
  prefs->set_alias(alias);
  txn.commit();
  return 0;
}

// Reads the original id without knowing the kind of entity. The record is returned as a general
// protobuf message, so the field is found by name and read through reflection.
unsigned long DoVeriImpl::getOriginalId(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  const google::protobuf::Message* properties = store_.record(kelData::DataStore::PROPERTIES, kelData::NONE, id, &txn);
  // Id 0 is refused even if a record is found for it, since it does not stand for an entity.
  if (id == 0 || !properties)
  {
    errorMsg_("getOriginalId(): unhandled object type.\n");
    return 0;
  }
  // Every entity's properties carry originalId as field 2.
  const google::protobuf::FieldDescriptor* field = properties->GetDescriptor()->FindFieldByName("originalId");
  // GetUInt64() requires the field to be an unsigned 64-bit one. A properties message that
  // declared it with another type would fail at run time, not when compiled.
  return properties->GetReflection()->GetUInt64(*properties, field);
}

unsigned long DoVeriImpl::getObjectHost(unsigned long id)
{
  return store_.entityHostId(id);
}

// Returns the time at which the entity's data begins, or INVALID if it has none. A custom
// rendering is judged by its draw commands, everything else by the store's time bounds.
double DoVeriImpl::getEarliestTime(unsigned long id)
{
  double value = INVALID;
  if (store_.objectTypeOf(id) == kelData::CUSTOM_RENDERING)
  {
    // The first switch-on starts a custom rendering.
    auto it = store_.customRenderingCommandSlice(id)->lower_bound(0.0);
    while (const kelData::CustomRenderingCommand* command = it.next())
    {
      const kelData::CommonPrefs& common = command->updateprefs().commonprefs();
      // Commands may change other preferences and leave datadraw out, hence the test for presence.
      // With a colour change at 5, on at 8 and off at 12, the result is 8.
      if (common.has_datadraw() && common.datadraw())
      {
        value = command->time();
        break;
      }
    }
  }
  else
  {
    const double first = store_.timeBounds(id).first;
    // DBL_MAX as the lower bound means that there is no data, so the result stays INVALID.
    if (first != DBL_MAX)
      value = first;
  }
  // The helper gets the value last and by reference, so it can still change the result, including
  // INVALID.
  if (timeBoundsHelper_)
    timeBoundsHelper_->adjustBegin(id, value);
  return value;
}

// Counterpart of getEarliestTime() for the end of the data, with INVALID if there is none.
double DoVeriImpl::getLatestTime(unsigned long id)
{
  double value = INVALID;
  bool found = false;
  if (store_.objectTypeOf(id) == kelData::CUSTOM_RENDERING)
  {
    // The last switch-off ends a custom rendering; one never switched off lasts as long as the scenario.
    kelData::DataStore::CustomRenderingCommandSlice::Iterator it(*store_.customRenderingCommandSlice(id));
    // Starts behind the last command and goes backwards, so the first match is the latest
    // switch-off and the search can stop there.
    it.toBack();
    while (const kelData::CustomRenderingCommand* command = it.previous())
    {
      const kelData::CommonPrefs& common = command->updateprefs().commonprefs();
      // The presence test matters more here: an absent datadraw could read as false and be taken
      // for a switch-off. With on at 8, off at 12 and a colour change at 15, the last command is
      // passed over and the result is 12.
      if (common.has_datadraw() && !common.datadraw())
      {
        value = command->time();
        found = true;
        break;
      }
    }
  }
  // Reached by other entities and by a custom rendering without a switch-off. The latter asks for
  // the bounds of id 0, the scenario, and not for its own.
  if (!found)
  {
    const double last = store_.timeBounds(store_.objectTypeOf(id) == kelData::CUSTOM_RENDERING ? 0 : id).second;
    // Mirrors the check in getEarliestTime(): -DBL_MAX as the upper bound means no data and leaves
    // INVALID in place.
    if (last != -DBL_MAX)
      value = last;
  }
  if (timeBoundsHelper_)
    timeBoundsHelper_->adjustEnd(id, value);
  return value;
}

}
