/*
 * Carries out the plug-ins' data calls by passing them to the host's scenario, the data store, the
 * call-back registries and, in live mode, the live logger. The setters supply these partners.
 * Events come back the other way: the listener hears the store, the data mode observer hears the
 * scenario, and the scene hook fires the preference announcer. setPluginServer creates the
 * listener and the observer, and whichever of setPluginServer and setScenario runs second
 * registers the observer, so the two may come in either order. The small maps and sets kept per
 * entity are trimmed on each removal and emptied by deleteScenario.
 */
#include "pluginserver/dataapi/DoVeriImpl.h"

#include <osg/Node>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/time/Clock.h"
#include "kelVis/EyePositionManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataStoreListener.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/dataapi/PluginDataModeObserver.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "utils/system/ConsoleLine.h"

namespace PIServer
{

namespace
{

/// The plug-in types and the store kinds they stand for; the other plug-in values have no store kind.
struct TypeMapping
{
  DOVeri::PIScenarioObjectType_t plugin;
  int store;
};

// Read in both directions: storeMask looks up the plug-in type, pluginType the store kind. The row
// for all objects serves storeMask alone, since ALL is a mask for searches and not the kind of one
// entity; pluginType passes over it.
constexpr TypeMapping TYPES[] = {
  {DOVeri::PI_OBJECT_PLATFORM, kelData::PLATFORM},   {DOVeri::PI_OBJECT_BEAM, kelData::BEAM},
  {DOVeri::PI_OBJECT_GATE, kelData::GATE},           {DOVeri::PI_OBJECT_ALL, kelData::ALL},
  {DOVeri::PI_OBJECT_LASER, kelData::LASER},         {DOVeri::PI_OBJECT_LOB, kelData::LOB_GROUP},
  {DOVeri::PI_OBJECT_PROJECTOR, kelData::PROJECTOR}, {DOVeri::PI_OBJECT_CUSTOM_RENDERING, kelData::CUSTOM_RENDERING},
};

/// The store mask of a plug-in type; 0 for none, generic data and combinations.
int storeMask(DOVeri::PIScenarioObjectType_t type)
{
  for (const TypeMapping& mapping : TYPES)
  {
    if (mapping.plugin == type)
      return mapping.store;
  }
  return kelData::NONE;
}

/// The plug-in type of a single store kind; none otherwise.
DOVeri::PIScenarioObjectType_t pluginType(kelData::ObjectType type)
{
  for (const TypeMapping& mapping : TYPES)
  {
    if (mapping.store == type && type != kelData::ALL)
      return mapping.plugin;
  }
  return DOVeri::PI_OBJECT_NONE;
}

}

// The point converter starts without a datum conversion until setDatumConvert replaces it, and the
// hook hangs on no node until setScenarioManager attaches it.
DoVeriImpl::DoVeriImpl(kelData::DataStore& store)
  : store_(store), pointConverter_(std::make_unique<PointConverter>(nullptr)), hook_(new AnnouncePrefsOnUpdate(&announcer_))
{
}

DoVeriImpl::~DoVeriImpl()
{
  // The scene may hold the hook longer than this object lives.
  hook_->attach(nullptr);
  hook_->cut();
  if (scenario_ && dataModeObserver_)
    scenario_->removeDataModeChangeCallback(dataModeObserver_);
  // The listener refers to the call-back registry and the announcer of this object, and its
  // cleanup captures this, so the store must let go of it before the members are destroyed.
  if (listener_)
    store_.removeListener(listener_);
}

void DoVeriImpl::setPluginServer(PluginEventAnnouncer* server)
{
  server_ = server;
  // The former listener and observer were built with the former server. Both are taken out before
  // new ones are made; left in place, they would go on announcing next to the new ones.
  if (listener_)
    store_.removeListener(listener_);
  if (scenario_ && dataModeObserver_)
    scenario_->removeDataModeChangeCallback(dataModeObserver_);
  // Both are built even when the server is null: the listener must still forget removed entities
  // and queue preference changes.
  dataModeObserver_ = std::make_shared<PluginDataModeObserver>(server);
  listener_ = std::make_shared<DataStoreListener>(server, categoryCallbacks_, announcer_,
                                                  [this](uint64_t id) { cleanupAfterRemoval(id); });
  store_.addListener(listener_);
  if (scenario_)
    scenario_->registerDataModeChangeCallback(dataModeObserver_);
  announcer_.setPluginServer(server);
}

void DoVeriImpl::setScenario(DataScenario* scenario)
{
  // The former scenario must still be alive here, because the observer is taken out of it before
  // the pointer changes. Before the first setPluginServer there is no observer, and only the
  // pointer is stored.
  if (scenario_ && dataModeObserver_)
    scenario_->removeDataModeChangeCallback(dataModeObserver_);
  scenario_ = scenario;
  if (scenario_ && dataModeObserver_)
    scenario_->registerDataModeChangeCallback(dataModeObserver_);
}

void DoVeriImpl::setDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert)
{
  datumConvert_ = std::move(datumConvert);
  // The converter is given a bare pointer, while datumConvert_ holds the share that keeps the
  // conversion alive. A new conversion therefore always comes with a new converter.
  pointConverter_ = std::make_unique<PointConverter>(datumConvert_.get());
}

void DoVeriImpl::setMainView(kelVis::View* view)
{
  mainView_ = view;
}

void DoVeriImpl::setScenarioManager(kelVis::ScenarioManager* manager)
{
  scenarioManager_ = manager;
  // Moves the hook off the former manager's node, so preferences are not fired from two scenes. A
  // null manager leaves the hook on no node.
  hook_->attach(manager);
}

// Messages and announcements

void DoVeriImpl::errorMsg_(const std::string& text) const
{
  UTILS::writeErrorLine(server_ ? server_->console() : nullptr, text);
}

void DoVeriImpl::warningMsg_(const std::string& text) const
{
  UTILS::writeWarningLine(server_ ? server_->console() : nullptr, text);
}

void DoVeriImpl::infoMsg_(const std::string& text) const
{
  UTILS::writeTextLine(server_ ? server_->console() : nullptr, text);
}

void DoVeriImpl::announce_(PIApplicationEvents_t event, void* data) const
{
  if (server_)
    server_->listenToEvents(nullptr, event, data);
}

PluginClient::Interfaces::LiveLoggingInterface* DoVeriImpl::liveLogging_() const
{
  const kelCore::Clock* clock = clock_();
  // Answers null unless a logging manager is set and the clock exists and runs live. Callers test
  // the result and so log nothing for a file scenario.
  return liveLoggingManager_ && clock && clock->isLiveMode() ? liveLoggingManager_->getInterface() : nullptr;
}

// Reached through the listener's cleanup when the store reports a removal. deleteScenario empties
// the same four containers as a whole, so a new container kept per entity needs a line in both
// places.
void DoVeriImpl::cleanupAfterRemoval(uint64_t id)
{
  lastStatusTime_.erase(id);
  lastColorTime_.erase(id);
  standInTimes_.erase(id);
  drawStyleTables_.erase(id);
}

bool DoVeriImpl::isValidTime_(double time) const
{
  // Without a scenario there is no time window, and every time is accepted.
  return !scenario_ || scenario_->isValidTime(time);
}

// Scenario

void DoVeriImpl::initializeScenario(std::string const& filenameOrServer, unsigned short portNum,
                                    DOVeri::PINetworkProtocol_t protocol, bool liveMode, PluginClientData* client)
{
  if (!scenario_)
  {
    errorMsg_("initializeScenario(): NULL Scenario.\n");
    return;
  }
  // A running scenario is never replaced: deleteScenario has to end it before another can start.
  if (scenario_->isScenarioInitialized())
  {
    errorMsg_("initializeScenario(): Scenario is already initialized.\n");
    return;
  }
  const std::string description = server_ ? server_->handlerDescription(filenameOrServer, client) : std::string();
  scenario_->initScenario(filenameOrServer, liveMode, portNum, protocol, description);
  // autoBeginEnd_ is on for a file scenario and off for a live one. deleteScenario sets both flags
  // back to false, so neither carries over.
  autoBeginEnd_ = !liveMode;
  announcedWithoutSpan_ = false;
}

bool DoVeriImpl::isScenarioInitialized()
{
  if (!scenario_)
  {
    errorMsg_("isScenarioInitialized(): NULL Scenario.\n");
    return false;
  }
  return scenario_->isScenarioInitialized();
}

std::string DoVeriImpl::getScenarioFileName()
{
  if (!scenario_)
  {
    errorMsg_("getScenarioFileName(): NULL Scenario.\n");
    return std::string();
  }
  return scenario_->scenarioFilename();
}

void DoVeriImpl::setScenarioFileName(std::string const& name)
{
  if (scenario_)
    scenario_->setScenarioFilename(name);
}

void DoVeriImpl::deleteScenario()
{
  // Logging stops first, because liveLogging_ finds the logger only while the clock is live, which
  // it may not be once the scenario has ended.
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->stopLogging();
  // An exception in this block is reported instead of reaching the caller, and the clearing after
  // the block runs either way.
  try
  {
    talo_ = DOVeri::PI_INVALID_DOUBLE;
    if (pluginApi_ && deleteViewports_)
      pluginApi_->deleteAllViewports();
    if (scenario_)
      scenario_->deleteScenario();
    platformCallbacks_.clear();
    // Handles given out by regCBCategoryDataChange are unknown from here on, so removing one later
    // answers 1. If this happens during an announcement, the registry keeps the records until that
    // round ends.
    categoryCallbacks_.clear();
    announcer_.clearEntities();
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl deleteScenario");
  }
  drawStyleTables_.clear();
  lastStatusTime_.clear();
  lastColorTime_.clear();
  standInTimes_.clear();
  // An ID already reported as unknown may be reported once more in the next scenario.
  toldUnknownIds_.clear();
  toldNoTimedData_ = false;
  autoBeginEnd_ = false;
  announcedWithoutSpan_ = false;
}

int DoVeriImpl::loadDataFile(std::string const& filename)
{
  if (inLiveMode_())
  {
    errorMsg_("loadDataFile(): cannot load file while in Live mode");
    return 1;
  }
  // The last dot decides: for "run.2.asi" it is at index 5, and substr(6) gives "asi". A name
  // without a dot finds no reader and is refused as unsupported.
  const size_t dot = filename.rfind('.');
  PluginClientData* reader =
    server_ && dot != std::string::npos ? server_->dataForExtension(filename.substr(dot + 1)) : nullptr;
  if (!reader)
  {
    errorMsg_("loadDataFile(): unsupported file type");
    return 1;
  }
  // Environment variables are expanded only now, so the extension was taken from the name as the
  // caller wrote it.
  const std::string expanded = kelCore::expandEnv(filename);
  // What is no regular file (a folder, a FIFO that would hold the reader) or cannot be read is refused here.
  const kelCore::RegularFileStream file(expanded);
  if (!file.is_open())
  {
    errorMsg_("loadDataFile(): " + kelCore::cannotRead(expanded, file.error()));
    return 1;
  }
  // No test of server_ is needed: a reader can only have come from it.
  server_->openLocation(reader, expanded);
  // 0 means that the file could be opened and was handed to the reader; how the reader fared with
  // its contents is not part of the answer.
  return 0;
}

void DoVeriImpl::removeEntity(unsigned long entityId, bool forceDelete)
{
  try
  {
    // The removal is logged first, while the entity is still in the scenario.
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->removePlatformBeamOrGate(clockGetTime(), entityId, forceDelete);
    if (scenario_)
      scenario_->removeEntity(entityId, forceDelete);
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl removeEntity");
  }
}

int DoVeriImpl::flushEntityData(unsigned long entityId, DOVeri::FlushType flushType)
{
  int code = kelData::DataStore::FLUSH_RECURSIVE;
  if (flushType == DOVeri::FLUSH_TSPI)
    code = kelData::DataStore::FLUSH_TSPI;
  else if (flushType == DOVeri::FLUSH_DATA)
    code = kelData::DataStore::FLUSH_DATA;
  // The store is told a TSPI flush from a data flush, but the log is given one of two kinds, so
  // both are logged as non-recursive.
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->flushEntityData(clockGetTime(), entityId,
                             flushType == DOVeri::FLUSH_RECURSIVE
                               ? PluginClient::Interfaces::LiveLoggingInterface::FLUSH_RECURSIVE
                               : PluginClient::Interfaces::LiveLoggingInterface::FLUSH_NONRECURSIVE);
  store_.flushEntity(entityId, code);
  return 0;
}

// Belongs before the plug-in's code is unloaded, since the registrations hold pointers to its
// functions. Those of other plug-ins stay.
void DoVeriImpl::notifyPluginStop(const PluginClientData* client)
{
  platformCallbacks_.notifyPluginStop(client);
  categoryCallbacks_.notifyPluginStop(client);
  if (EntityStatusManager* statuses = statusManager_())
    statuses->notifyPluginStop(client);
}

EntityStatusManager* DoVeriImpl::statusManager_() const
{
  // Null can arise at two levels, with no holder set or with a holder that has no manager yet, so
  // callers test the result.
  return entityStatusManager_ ? entityStatusManager_->get() : nullptr;
}

// Types, counts, lists and look-ups

DOVeri::PIScenarioObjectType_t DoVeriImpl::getObjectType(unsigned long entityId)
{
  // 0 is what the find calls return for no match, so asking about it is answered without a console
  // message.
  if (entityId == 0)
    return DOVeri::PI_OBJECT_NONE;
  const DOVeri::PIScenarioObjectType_t type = pluginType(store_.objectTypeOf(entityId));
  // A plug-in may ask again and again about an entity that is gone: the console says it once for each ID.
  if (type == DOVeri::PI_OBJECT_NONE && toldUnknownIds_.insert(entityId).second)
    errorMsg_("No entity of the scenario has the ID " + std::to_string(entityId) + ".\n");
  return type;
}

int DoVeriImpl::getNumberDataPoints(unsigned long entityId)
{
  // Each kind keeps its points in an update slice of its own type, so the kind must be known
  // before the slice can be asked for its count.
  switch (store_.objectTypeOf(entityId))
  {
  case kelData::PLATFORM:
    return static_cast<int>(store_.platformUpdateSlice(entityId)->numItems());
  case kelData::BEAM:
    return static_cast<int>(store_.beamUpdateSlice(entityId)->numItems());
  case kelData::GATE:
    return static_cast<int>(store_.gateUpdateSlice(entityId)->numItems());
  case kelData::LASER:
    return static_cast<int>(store_.laserUpdateSlice(entityId)->numItems());
  case kelData::PROJECTOR:
    return static_cast<int>(store_.projectorUpdateSlice(entityId)->numItems());
  case kelData::LOB_GROUP:
    return static_cast<int>(store_.lobGroupUpdateSlice(entityId)->numItems());
  // Custom renderings and IDs of no known kind end here. Unlike in getObjectType the message comes
  // on every call, and the 0 alone does not tell them from an entity without points.
  default:
    errorMsg_("getNumberDataPoints(): unhandled object type.\n");
    return 0;
  }
}

// Does the work of the list calls, which differ in the names for the message, the mask and the
// host. An empty host means the whole store, which is not the same as host 0: that value is passed
// to the store as an ID.
int DoVeriImpl::list_(const char* call, const char* what, int mask, std::optional<unsigned long> host,
                      std::vector<unsigned long>* ids)
{
  if (!ids)
  {
    errorMsg_(std::string(call) + "(): " + what + " list is NULL.\n");
    return 0;
  }
  // The caller's earlier contents are dropped, so the returned count is the size of the whole
  // list. findObjectsByOriginalID appends instead.
  ids->clear();
  if (host)
    store_.idListForHost(mask, *host, ids);
  else
    store_.idList(ids, mask);
  return static_cast<int>(ids->size());
}

int DoVeriImpl::getPlatformList(std::vector<unsigned long>* ids)
{
  return list_("getPlatformList", "platform", kelData::PLATFORM, std::nullopt, ids);
}

int DoVeriImpl::getBeamList(std::vector<unsigned long>* ids)
{
  return list_("getBeamList", "beam", kelData::BEAM, std::nullopt, ids);
}

int DoVeriImpl::getBeamList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getBeamList", "beam", kelData::BEAM, host, ids);
}

int DoVeriImpl::getGateList(std::vector<unsigned long>* ids)
{
  return list_("getGateList", "gate", kelData::GATE, std::nullopt, ids);
}

int DoVeriImpl::getGateList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getGateList", "gate", kelData::GATE, host, ids);
}

int DoVeriImpl::getLaserList(std::vector<unsigned long>* ids)
{
  return list_("getLaserList", "laser", kelData::LASER, std::nullopt, ids);
}

int DoVeriImpl::getLaserList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getLaserList", "laser", kelData::LASER, host, ids);
}

int DoVeriImpl::getLobGroupList(std::vector<unsigned long>* ids)
{
  return list_("getLobGroupList", "LOB group", kelData::LOB_GROUP, std::nullopt, ids);
}

int DoVeriImpl::getLobGroupList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getLobGroupList", "LOB group", kelData::LOB_GROUP, host, ids);
}

int DoVeriImpl::getProjectorList(std::vector<unsigned long>* ids)
{
  return list_("getProjectorList", "projector", kelData::PROJECTOR, std::nullopt, ids);
}

int DoVeriImpl::getProjectorList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getProjectorList", "projector", kelData::PROJECTOR, host, ids);
}

int DoVeriImpl::getCustomRenderingList(std::vector<unsigned long>* ids)
{
  return list_("getCustomRenderingList", "custom rendering", kelData::CUSTOM_RENDERING, std::nullopt, ids);
}

int DoVeriImpl::getCustomRenderingList(unsigned long host, std::vector<unsigned long>* ids)
{
  return list_("getCustomRenderingList", "custom rendering", kelData::CUSTOM_RENDERING, host, ids);
}

int DoVeriImpl::getObjectList(std::vector<unsigned long>* ids)
{
  return list_("getObjectList", "object", kelData::ALL, std::nullopt, ids);
}

unsigned long DoVeriImpl::findFirst_(const std::string& name, int mask) const
{
  kelData::DataStore::IdList ids;
  store_.idListByName(name, &ids, mask);
  // Several entities may share a name. The first in the store's order is returned, and findObject
  // gives them all.
  return ids.empty() ? 0 : ids.front();
}

unsigned long DoVeriImpl::findPlatform(std::string const& name)
{
  return findFirst_(name, kelData::PLATFORM);
}

unsigned long DoVeriImpl::findBeam(std::string const& name)
{
  return findFirst_(name, kelData::BEAM);
}

unsigned long DoVeriImpl::findGate(std::string const& name)
{
  return findFirst_(name, kelData::GATE);
}

unsigned long DoVeriImpl::findPlatformBeamOrGate(std::string const& name)
{
  // The mask is wider than the method's name: a laser, projector, LOB group or custom rendering
  // with this name can be returned too.
  return findFirst_(name, kelData::ALL);
}

int DoVeriImpl::findObject(DOVeri::PIScenarioObjectType_t objType, std::string const& name,
                           std::vector<unsigned long>* ids)
{
  if (!ids)
    return 1;
  // Emptied before the checks, so a caller that overlooks the error code finds no IDs from an
  // earlier search.
  ids->clear();
  if (!scenario_ || !scenario_->isScenarioInitialized())
  {
    errorMsg_("findObject(): cannot access scenario or data store.\n");
    return 1;
  }
  const int mask = storeMask(objType);
  // Generic data and combined types have no row in TYPES and are refused here, not searched with
  // an empty mask.
  if (mask == kelData::NONE)
  {
    errorMsg_("findObject(): unsupported type.\n");
    return 1;
  }
  store_.idListByName(name, ids, mask);
  // 0 says that the search ran; when no entity has the name, the list is simply empty.
  return 0;
}

int DoVeriImpl::findObjectsByOriginalID(unsigned long originalID, std::vector<unsigned long>* ids)
{
  if (!ids)
  {
    errorMsg_("findObjectsByOriginalID(): cannot access unique ID vector.\n");
    return 0;
  }
  // The finds are appended to the caller's list; the answer counts them alone.
  const size_t held = ids->size();
  store_.idListByOriginalId(ids, originalID, kelData::ALL);
  // With 2 IDs already in the list and 3 found, the size is 5 and the answer is 5 - 2 = 3.
  return static_cast<int>(ids->size() - held);
}

// Call-back registries

void* DoVeriImpl::regCBCategoryDataChange(PluginClientData* client, unsigned long id,
                                          void (*callback)(unsigned long, void*), void* userData)
{
  // The function pointer is passed on without a cast, which needs uint64_t to be unsigned long, as
  // on 64-bit Linux. A null call-back gives a null handle.
  return categoryCallbacks_.regCBCategoryDataChange(client, id, callback, userData);
}

int DoVeriImpl::removeCBCategoryDataChange(void* handle)
{
  const int result = categoryCallbacks_.removeCBCategoryDataChange(handle);
  if (result != 0)
    errorMsg_("removeCBCategoryDataChange(): Failed to remove, unable to find callback.\n");
  return result;
}

void* DoVeriImpl::regCBPreAuthorizePlatformData(PluginClientData* client, unsigned long id,
                                                int (*callback)(unsigned long, DOVeri::PIPlatformPoint*, void*),
                                                void* userData)
{
  return platformCallbacks_.regCBPreAuthorizePlatformData(client, id, callback, userData);
}

int DoVeriImpl::removeCBPreAuthorize(void* handle)
{
  try
  {
    if (platformCallbacks_.removeCBPreAuthorize(handle) == 0)
      return 0;
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl removeCBPreAuthorize");
  }
  // A handle the registry does not know and an exception during removal both lead here and give
  // the caller the same answer.
  errorMsg_("removeCBPreAuthorize(): Invalid or expired registration.\n");
  return 1;
}

double DoVeriImpl::nowIfNegative_(double time)
{
  // A time of -1.0 becomes the clock's current time, while 0.0 is a real time and is kept.
  return time < 0.0 ? clockGetTime() : time;
}

}
