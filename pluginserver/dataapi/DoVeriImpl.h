#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <set>
#include <string>
#include "kelData/DataStore.h"
#include "kelData/TableColumn.h"
#include "kelData/VariableType.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginserver/dataapi/AnnouncePrefsOnUpdate.h"
#include "pluginserver/dataapi/CategoryDataCallbackManager.h"
#include "pluginserver/dataapi/DataApiSettings.h"
#include "pluginserver/dataapi/DataScenario.h"
#include "pluginserver/dataapi/PlatformCallbackManager.h"
#include "pluginserver/dataapi/PointConverter.h"
#include "pluginserver/dataapi/PrefsUpdateAnnouncer.h"
#include "pluginserver/dispatch/DoVeriApi.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"

namespace kelCore
{
class Clock;
}

namespace PluginClient::Interfaces
{
class LiveLoggingInterface;
}

namespace UTILS
{
class DatumConvertInterface;
class UnitRegistry;
}

namespace osg
{
class Image;
}

namespace kelVis
{
class EyePositionManager;
class ScenarioManager;
class View;
}

namespace kelData
{
class DataTable;
class PrefRulesManager;
class RegExpFilterFactory;
}

namespace PIServer
{

class DataStoreListener;
class DataTableUnitsChangeObserver;
class EntityStatusManager;
class GenericDataCommandExecution;
class DiscnManager;
class LiveLoggingManager;
class PluginApi;
class PluginDataModeObserver;
class PluginEventAnnouncer;

/**
 * The host's scenario data for plug-ins, over one data store: creating,
 * finding and removing entities, their headers and data points (platform
 * points converted between the plug-in frames and the store's ECEF updates),
 * category and generic data, and the announcements that tell plug-ins of new
 * and removed entities, flushes, data-mode changes and preference changes.
 * Problems are reported on the plug-in server's console as one line made of
 * the call's name, "(): " and the problem. While the scenario's clock runs
 * live, every change is echoed to the live-logging service when one is bound.
 * GUI thread only.
 */
class DoVeriImpl : public DoVeriApi, public TimeBoundsHelperUser
{
public:
  /// Finds the images of the textures that plug-ins registered with the host, by texture id.
  class ImageForTextureId
  {
  public:
    virtual ~ImageForTextureId() = default;
    /// Non-zero when a texture of that id is registered.
    virtual int isValidTextureId(int64_t textureId) const = 0;
    /// The texture's image; null for an id that is not registered.
    virtual osg::Image* imageForTextureId(int64_t textureId) const = 0;
  };

  /// Works on the store, which must outlive this object.
  explicit DoVeriImpl(kelData::DataStore& store);
  /// Takes the preference hook out of the scene, then leaves the store and the scenario.
  ~DoVeriImpl() override;
  DoVeriImpl(const DoVeriImpl&) = delete;
  DoVeriImpl& operator=(const DoVeriImpl&) = delete;

  // Wiring
  /// The server that announces events and keeps the console; null silences both. Comes before setScenario.
  void setPluginServer(PluginEventAnnouncer* server);
  /// The scenario: registers the data-mode observer with it; null for none.
  void setScenario(DataScenario* scenario);
  /// Rebuilds the point converter with a share of the datum converter; null leaves bearings and altitudes
  /// as they come.
  void setDatumConvert(std::shared_ptr<UTILS::DatumConvertInterface> datumConvert);
  const std::shared_ptr<UTILS::DatumConvertInterface>& datumConvert() const { return datumConvert_; }
  /// The binding to the live-logging service (not owned); null for none.
  void setLiveLoggingManager(LiveLoggingManager* manager) { liveLoggingManager_ = manager; }
  /// The plug-in API whose viewports go with a deleted scenario (not owned); null for none.
  void setPluginApi(PluginApi* api) { pluginApi_ = api; }
  /// Whether deleting the scenario deletes every viewport; on by default.
  void setDeleteAllViewportsOnDeleteScenario(bool deleteViewports) { deleteViewports_ = deleteViewports; }
  /// The unit contexts of time formats and new entities' label units (not owned); null for none.
  void setUnitRegistry(UTILS::UnitRegistry* registry) { unitRegistry_ = registry; }
  /// The view that a new scenario origin centres; it counts as none once it is destroyed.
  void setMainView(kelVis::View* view);
  /// The saved eye positions, which keep the view from moving to a new origin; null for none.
  void setEyePositionManager(std::shared_ptr<const kelVis::EyePositionManager> manager)
  {
    eyePositions_ = std::move(manager);
  }
  const std::shared_ptr<const kelVis::EyePositionManager>& eyePositionManager() const { return eyePositions_; }
  /// Told of every column whose unit changes (not owned); null for none.
  void setDTUnitsChangeObserver(DataTableUnitsChangeObserver* observer) { unitsObserver_ = observer; }
  /// The scene of the scenario's entities, followed while it lives; the preference hook moves to its node.
  /// Null takes the hook out.
  void setScenarioManager(kelVis::ScenarioManager* manager);
  void setTimeBoundsHelper(TimeBoundsHelper* helper) override { timeBoundsHelper_ = helper; }
  /// The maker of the regular expressions in category filter texts (not owned); without one a filter text
  /// with a regular expression is not read.
  void setRegExpFilterFactory(kelData::RegExpFilterFactory* factory) { regExpFactory_ = factory; }
  /// The user's settings (not owned); without them no orientation is derived.
  void setSettings(DataApiSettings* settings) { settings_ = settings; }
  /// The executor that acts on the commands in new and deleted generic data (not owned); null for none.
  void setGenericDataCommands(GenericDataCommandExecution* commands) { genericDataCommands_ = commands; }
  /// Where the shared entity-status manager is kept (not owned); it is read there on every use, so a
  /// manager made later is seen. Null for none.
  void setEntityStatusManager(std::shared_ptr<EntityStatusManager>* manager) { entityStatusManager_ = manager; }
  /// The installed preference rules (not owned, may be null).
  void setPrefRulesManager(kelData::PrefRulesManager* manager) { prefRulesManager_ = manager; }
  kelData::PrefRulesManager* prefRulesManager() const { return prefRulesManager_; }
  /// The provider of the plug-ins' texture images that projectors show; null for none.
  void setImageForTextureId(std::shared_ptr<ImageForTextureId> provider) { imageForTextureId_ = std::move(provider); }
  /// The installed callsign mapping (not owned, may be null).
  void setDiscnManager(DiscnManager* manager) { discnManager_ = manager; }
  DiscnManager* discnManager() const { return discnManager_; }

  // Core
  void notifyPluginStop(const PluginClientData* client) override;
  void initializeScenario(std::string const& filenameOrServer, unsigned short portNum,
                          DOVeri::PINetworkProtocol_t protocol, bool liveMode, PluginClientData* client) override;
  bool isScenarioInitialized() override;
  void deleteScenario() override;
  int loadDataFile(std::string const& filename) override;
  std::string getScenarioFileName() override;
  void setScenarioFileName(std::string const& name) override;
  void removeEntity(unsigned long entityId, bool forceDelete) override;
  /// Every change is in the store once its call returns: there is nothing left to commit.
  void commitObject(unsigned long) override {}
  int flushEntityData(unsigned long entityId, DOVeri::FlushType flushType) override;
  DOVeri::PIScenarioObjectType_t getObjectType(unsigned long entityId) override;
  int getNumberDataPoints(unsigned long entityId) override;
  int getPlatformList(std::vector<unsigned long>* ids) override;
  int getBeamList(std::vector<unsigned long>* ids) override;
  int getBeamList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getGateList(std::vector<unsigned long>* ids) override;
  int getGateList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getLaserList(std::vector<unsigned long>* ids) override;
  int getLaserList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getLobGroupList(std::vector<unsigned long>* ids) override;
  int getLobGroupList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getProjectorList(std::vector<unsigned long>* ids) override;
  int getProjectorList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getCustomRenderingList(std::vector<unsigned long>* ids) override;
  int getCustomRenderingList(unsigned long host, std::vector<unsigned long>* ids) override;
  int getObjectList(std::vector<unsigned long>* ids) override;
  unsigned long findPlatform(std::string const& name) override;
  unsigned long findBeam(std::string const& name) override;
  unsigned long findGate(std::string const& name) override;
  unsigned long findPlatformBeamOrGate(std::string const& name) override;
  int findObject(DOVeri::PIScenarioObjectType_t objType, std::string const& name,
                 std::vector<unsigned long>* ids) override;
  int findObjectsByOriginalID(unsigned long originalID, std::vector<unsigned long>* ids) override;
  void* regCBCategoryDataChange(PluginClientData* client, unsigned long id, void (*callback)(unsigned long, void*),
                                void* userData) override;
  int removeCBCategoryDataChange(void* handle) override;
  void* regCBPreAuthorizePlatformData(PluginClientData* client, unsigned long id,
                                      int (*callback)(unsigned long, DOVeri::PIPlatformPoint*, void*),
                                      void* userData) override;
  int removeCBPreAuthorize(void* handle) override;

  // Scenario properties and clock
  std::string getDescription() override;
  void setDescription(std::string const& description) override;
  std::string getClassification() override;
  void setClassification(std::string const& label) override;
  unsigned int getClassificationColor() override;
  void setClassificationColor(unsigned int color) override;
  int getReferenceYear() override;
  void setReferenceYear(int year) override;
  double getLatitudeOrigin() override;
  void setLatitudeOrigin(double latitude) override;
  double getLongitudeOrigin() override;
  void setLongitudeOrigin(double longitude) override;
  double getAltitudeOrigin() override;
  void setAltitudeOrigin(double altitude) override;
  void setOriginLLA(double latitude, double longitude, double altitude) override;
  void setTangentPlaneOffsets(double x, double y, double angle) override;
  double getTangentPlaneOffsetX() override;
  double getTangentPlaneOffsetY() override;
  double getTangentPlaneAngle() override;
  int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame) override;
  double getWindSpeed() override;
  void setWindSpeed(double speed) override;
  double getWindDirection() override;
  void setWindDirection(double direction) override;
  DOVeri::PIClockMode_t clockGetMode() override;
  void clockSetMode(DOVeri::PIClockMode_t mode, double startTime) override;
  double clockGetTime() override;
  void clockSetTime(double time, double freewheelThreshold) override;
  double clockGetTALO() override { return talo_; }
  void clockSetTALO(double talo) override { talo_ = talo; }
  bool clockIsPlaying() override;
  void clockStop() override;
  void clockPlay() override;
  void clockAutoConfigureBeginEnd() override;
  void clockSetBegin(double seconds) override;
  double clockGetBegin() override;
  void clockSetEnd(double seconds) override;
  double clockGetEnd() override;
  void clockSetStep(double step) override;
  double clockGetStep() override;
  void clockDisableUserControls(bool disable) override;
  bool clockGetUserControlsDisabled() override;
  bool clockIsVisualTimeActive() override;
  double clockGetVisualTime() override;
  void clockSetVisualTime(double time) override;
  void clockSetTimeFormat(kelCore::TimeFormat format) override;
  kelCore::TimeFormat clockGetTimeFormat() override;
  double convertTime(int refYear, double seconds, int toYear) override;
  double convertToScenarioTime(int refYear, double seconds) override;

  // Entity creation and headers
  unsigned long createPlatform(DOVeri::PIPlatformHeader const* header, DOVeri::PIPlatformPoint const* point) override;
  unsigned long createBeam(unsigned long hostId, DOVeri::PIBeamHeader const* header,
                           DOVeri::PIBeamPoint const* point, bool dataDraw) override;
  unsigned long createGate(unsigned long hostId, DOVeri::PIGateHeader const* header,
                           DOVeri::PIGatePoint const* point, bool dataDraw) override;
  unsigned long createLobGroup(unsigned long hostId, DOVeri::PILobHeader const* header) override;
  unsigned long createLaser(unsigned long hostId, DOVeri::PILaserHeader const* header,
                            unsigned long originalId) override;
  unsigned long createProjector(unsigned long hostId, DOVeri::PIProjectorHeader const* header) override;
  unsigned long createCustomRendering(unsigned long hostId, DOVeri::PICustomRenderingHeader const* header) override;
  int addProjector(std::string const& name, std::string const& hostName, unsigned long* newId) override;
  void updateHeader(unsigned long id, DOVeri::PIPlatformHeader const* header) override;
  void updateHeader(unsigned long id, DOVeri::PIBeamHeader const* header) override;
  void updateHeader(unsigned long id, DOVeri::PIGateHeader const* header) override;
  void updateHeader(unsigned long id, DOVeri::PILobHeader const* header) override;
  void updateHeader(unsigned long id, DOVeri::PIProjectorHeader const* header) override;
  void updateHeader(unsigned long id, DOVeri::PICustomRenderingHeader const* header) override;
  int getHeader(unsigned long id, DOVeri::PIPlatformHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PIBeamHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PIGateHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PILobHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PILaserHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PIProjectorHeader* header) override;
  int getHeader(unsigned long id, DOVeri::PICustomRenderingHeader* header) override;
  std::string getObjectAlias(unsigned long id) override;
  int setObjectAlias(unsigned long id, std::string const& alias) override;
  unsigned long getOriginalId(unsigned long id) override;
  unsigned long getObjectHost(unsigned long id) override;
  double getEarliestTime(unsigned long id) override;
  double getLatestTime(unsigned long id) override;

  // Properties over time
  DOVeri::PIVisibilityStatus_t getStatus(unsigned long id, double time) override;
  void setStatus(unsigned long id, DOVeri::PIVisibilityStatus_t status, double time) override;
  unsigned int getColor(unsigned long id, double time) override;
  void setColor(unsigned long id, unsigned int color, double time) override;
  unsigned long getTarget(unsigned long id, double time) override;
  void setTarget(unsigned long id, unsigned long targetId, double time) override;
  void getStates(unsigned long id, double start, double end, std::vector<std::pair<double, bool>>* states) override;
  void getColors(unsigned long id, double start, double end,
                 std::vector<std::pair<double, unsigned int>>* colors) override;
  void getTargets(unsigned long id, double start, double end,
                  std::vector<std::pair<double, unsigned long>>* targets) override;
  DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long platformId, double time) override;
  void setTrackingStatus(unsigned long platformId, DOVeri::PITrackingStatus_t status, double time) override;

  // Preferences that do not change over time
  void getPlatformScale(unsigned long id, double* x, double* y, double* z) override;
  void setPlatformScale(unsigned long id, double x, double y, double z) override;
  void setEntityInterpolatePosition(unsigned long id, bool interpolate) override;
  int getHistoryLengthPoints(unsigned long id) override;
  void setHistoryLengthPoints(unsigned long id, int points) override;
  double getHistoryLengthSeconds(unsigned long id) override;
  void setHistoryLengthSeconds(unsigned long id, double seconds) override;
  DOVeri::PIPoint getObjectOffset(unsigned long id) override;
  void setObjectOffset(unsigned long id, DOVeri::PIPoint const& offset) override;
  DOVeri::PIPoint getObjectOrientationOffset(unsigned long id) override;
  void setObjectOrientationOffset(unsigned long id, DOVeri::PIPoint const& offset) override;
  DOVeri::PIPoint getPlatformOrientationOffset(unsigned long id) override { return getObjectOrientationOffset(id); }
  void setPlatformOrientationOffset(unsigned long id, DOVeri::PIPoint const& offset) override
  {
    setObjectOrientationOffset(id, offset);
  }
  double getAzimuthOffset(unsigned long id) override;
  void setAzimuthOffset(unsigned long id, double offset) override;
  double getElevationOffset(unsigned long id) override;
  void setElevationOffset(unsigned long id, double offset) override;
  void setPlatformRCSPatternFileName(unsigned long id, std::string const& fileName) override;
  std::string getPlatformRCSPatternFileName(unsigned long id) override;

  // Laser and projector data
  int addLaserOriDataPoint(unsigned long laserId, DOVeri::PILaserPoint const* point) override;
  int addLaserMaxRangeDataPoint(unsigned long laserId, double time, double maxRange) override;
  int addLaserWidthDataPoint(unsigned long laserId, double time, int width) override;
  int addLaserOffsetDataPoint(unsigned long laserId, DOVeri::PILaserOffset const* offset) override;
  int addProjectorFOV(unsigned long projectorId, double time, double fovDegrees) override;
  int addProjectorOnOff(unsigned long projectorId, double time, bool on) override;
  int setProjectorRasterFileName(unsigned long projectorId, std::string const& fileName) override;
  int getProjectorRasterFileName(unsigned long projectorId, std::string* fileName) override;
  int removeProjector(unsigned long projectorId) override;
  int setProjectorRasterID(unsigned long projectorId, long textureId) override;

  // Data points
  int addDataPoint(unsigned long platformId, DOVeri::PIPlatformPoint const* point) override;
  int addDataPoints(unsigned long platformId, std::vector<DOVeri::PIPlatformPoint> const* points) override;
  int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const* points) override;
  int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const* points) override;
  int addDataPoint(unsigned long beamId, DOVeri::PIBeamPoint const* point) override;
  int addDataPoint(unsigned long gateId, DOVeri::PIGatePoint const* point) override;
  int addDataPoint(unsigned long lobId, DOVeri::PILobPoint const* point) override;
  int getDataPoint(unsigned long platformId, double time, DOVeri::PIPlatformPoint* point,
                   DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PICoordReferenceFrame const& wanted) override;
  int getDataPoints(unsigned long platformId, double start, double end, std::vector<DOVeri::PIPlatformPoint>* points,
                    DOVeri::PICoordReferenceFrame const& wanted) override;
  int getDataPoints(unsigned long beamId, double start, double end, std::vector<DOVeri::PIBeamPoint>* points) override;
  int getDataPoints(unsigned long gateId, double start, double end, std::vector<DOVeri::PIGatePoint>* points) override;
  int getDataPoint(unsigned long beamId, double time, DOVeri::PIBeamPoint* point,
                   DOVeri::DOVeriRetrievalMethod_t method) override;
  int getDataPoint(unsigned long gateId, double time, DOVeri::PIGatePoint* point,
                   DOVeri::DOVeriRetrievalMethod_t method) override;
  int getDataPoint(unsigned long laserId, double time, DOVeri::PILaserPoint* point,
                   DOVeri::DOVeriRetrievalMethod_t method) override;
  int getDataPoint(unsigned long projectorId, double time, DOVeri::PIProjectorPoint* point,
                   DOVeri::DOVeriRetrievalMethod_t method) override;
  int getDataPoints(unsigned long lobId, double start, double end, std::vector<DOVeri::PILobPoint>* points) override;
  int getDataPoints(unsigned long laserId, double start, double end, std::vector<DOVeri::PILaserPoint>* points) override;
  int getDataPoints(unsigned long projectorId, double start, double end,
                    std::vector<DOVeri::PIProjectorPoint>* points) override;
  int getCalculatedVelocityTimes(unsigned long platformId, double start, double end,
                                 std::vector<double>* times) override;
  int getCalculatedOrientationTimes(unsigned long platformId, double start, double end,
                                    std::vector<double>* times) override;
  int getWorkedOutMarks(unsigned long platformId, double start, double end,
                        std::vector<std::pair<double, int>>* marks) override;
  int getLaserWidths(unsigned long laserId, double start, double end,
                     std::vector<std::pair<double, int>>* widths) override;
  int getLaserMaxRange(unsigned long laserId, double start, double end,
                       std::vector<std::pair<double, double>>* ranges) override;
  int getLaserOffsets(unsigned long laserId, double start, double end,
                      std::vector<DOVeri::PILaserOffset>* offsets) override;
  bool getEntityInterpolatePosition(unsigned long id) override;

  // Category and generic data
  int addCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const* point) override;
  int removeCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const* point) override;
  int retrieveAllCategoryData(unsigned long id, std::vector<DOVeri::PICategoryDataPoint>* points) override;
  int retrieveCurrentCategoryData(unsigned long id, std::map<std::string, std::string>* values,
                                  bool useDataTime) override;
  int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* categories) override;
  int getEntitiesByCategoryString(std::string const& filter, std::vector<unsigned long>* ids) override;
  int getEntitiesByCategoryAndValue(std::string const& name, std::string const& value,
                                    DOVeri::PIScenarioObjectType_t kinds, std::vector<unsigned long>* ids) override;
  int createGenericData(unsigned long id, DOVeri::PIGenericDataPoint const* point) override;
  int deleteGenericData(unsigned long id, std::string const& tag) override;
  int getDataPoints(unsigned long id, std::vector<DOVeri::PIGenericDataPoint>* points) override;
  int getDataPoints(unsigned long id, double time, std::vector<DOVeri::PIGenericDataPoint>* points) override;
  int getCurrentGenericData(unsigned long id, std::vector<DOVeri::PIGenericDataPoint>* points,
                            bool useDataTime) override;
  int getGenericDataList(std::vector<unsigned long>* ids) override;

  // Data tables
  int addDataTable(unsigned long ownerId, std::string const& tableName, std::vector<std::string> const* columnNames,
                   std::vector<UTILS::VariableType_t> const* columnTypes, long* tableId) override;
  int findDataTable(unsigned long ownerId, std::string const& tableName, long* tableId) override;
  int getAllDataTableIDs(unsigned long ownerId, std::vector<long>* tableIds) override;
  std::string getDataTableName(long tableId) override;
  int getDataTableColumns(long tableId, std::vector<long>* columnIds) override;
  int removeDataTable(long tableId) override;
  int setDataTableColumnUnits(long tableId, std::vector<UTILS::UnitType_t> const* units) override;
  int findDataTableColumn(long tableId, std::string const& columnName, long* columnId) override;
  int getDataTableNumColumns(long tableId, long* count) override;
  int getDataTableColumnName(long tableId, long columnId, std::string* name) override;
  int getDataTableColumnUnits(long tableId, long columnId, UTILS::UnitType_t* unit) override;
  int getDataTableColumnStorageType(long tableId, long columnId, UTILS::VariableType_t* type) override;
  int addDataTableColumn(long tableId, long* columnId, std::string const& columnName, UTILS::VariableType_t type,
                         UTILS::UnitType_t unit) override;
  int addDataTableRow(long tableId, DataTableRowT const* row) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned char const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, signed char const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned short const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, short const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned int const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, int const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, unsigned long const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, long const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, float const* values) override;
  int addDataTableRowArrayToNullLessTable(long tableId, double time, double const* values) override;
  int forEachDataTableRow(PluginClientData* client, long tableId, double begin, double end,
                          PerDataTableRowFunctor* functor) override;
  int getDataTableColumnValueIterator(long tableId, long columnId, double time,
                                      DOVeri::TableColumnIterator* holder) override;
  int deleteDataTableIterator(void* iterator) override;
  int getDataTableCellTime(DOVeri::TableColumnIterator const* holder, double* time) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned char* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, signed char* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned short* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, short* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned int* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, int* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, unsigned long* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, long* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, float* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, double* value) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const* holder, std::string* value) override;

  // Line-of-bearing draw styles
  int addLobGroupDrawStyle(unsigned long lobId, DOVeri::PILobDrawStyle const* style) override;
  int getLobGroupDrawStyles(unsigned long lobId, double begin, double end,
                            std::vector<DOVeri::PILobDrawStyle>* styles) override;

private:
  // Messages to the plug-in server's console; the text is never read as a format.
  void errorMsg_(const std::string& text) const;
  void warningMsg_(const std::string& text) const;
  void infoMsg_(const std::string& text) const;
  /// Announces the event to every plug-in; nothing without a plug-in server.
  void announce_(PIApplicationEvents_t event, void* data) const;
  /// The live-logging service while the scenario's clock runs live and one is bound; null otherwise.
  PluginClient::Interfaces::LiveLoggingInterface* liveLogging_() const;
  /// The entity-status manager, once one exists; null otherwise.
  EntityStatusManager* statusManager_() const;
  /// Announces the loading of the scenario's file to every plug-in, with its name, and re-evaluates which entities
  /// are active.
  void announceFileLoaded_();
  /// Announces the loading of a file scenario once where the clock's begin and end, set from its data, give no span.
  void announceLoadWithoutSpan_();
  /// Forgets what is kept per entity once it is removed.
  void cleanupAfterRemoval(uint64_t id);
  /// Whether the scenario takes data at the time; true without a scenario.
  bool isValidTime_(double time) const;
  /// Fills the list of the store kinds in mask (only those hosted by host, when given); its size afterwards,
  /// 0 with an error for a null list.
  int list_(const char* call, const char* what, int mask, std::optional<unsigned long> host,
    std::vector<unsigned long>* ids);
  /// The first id of the name among the kinds in mask; 0 when none.
  unsigned long findFirst_(const std::string& name, int mask) const;

  /// Fills the label-unit fields not yet set from the unit context "Entity Defaults"; nothing without a registry.
  void setUnits_(kelData::LabelPrefs& labelPrefs) const;
  /// Moves the main view to look at the new origin (radians, metres) unless eye positions are saved.
  void centerOrigin_(double latitude, double longitude, double altitude) const;
  /// The common start of a new entity's preferences: name, label preferences with their units and the draw flag.
  void initCommonPrefs_(kelData::CommonPrefs& prefs, const std::string& name, bool (DataScenario::*show)() const);
  /// Announces the new entity.
  void announceNew_(PIApplicationEvents_t event, uint64_t id) const;
  /// Stores the beam's widths and offsets as the header gives them.
  static void setBeamValues_(kelData::BeamPrefs& prefs, const DOVeri::PIBeamHeader& header);

  /// Platform points staged under one transaction and stored together, so that the store merges them into the
  /// track in one pass.
  struct PointBatch;
  /// Stores one platform point without echoing it to live logging; the result code of addDataPoint.
  int addDataPoint_(bool warn, unsigned long platformId, const DOVeri::PIPlatformPoint* point);
  /// Checks, vets and converts a platform point and stages it in the batch (whose platform becomes the point's);
  /// the result code of addDataPoint. A point whose velocity or orientation comes from the point before it, or
  /// that plug-ins vet, sees the batch's earlier points stored, as it would have had they been added one by one.
  int stageDataPoint_(bool warn, unsigned long platformId, const DOVeri::PIPlatformPoint* point, PointBatch& batch);
  /// Stores the batch's points and, when the batch logs, echoes them to live logging.
  void storeBatch_(PointBatch& batch);
  /// Adds the platform points that `forEach` hands to its argument (a platform id and a point), with warnings
  /// and live logging, as batches of consecutive points of one platform; the sum of their result codes.
  template <class ForEach>
  int addDataPointBatches_(ForEach forEach);
  /// Adds the point with warnings and, once it is stored, echoes it to live logging.
  template <class Point>
  int addAndLogDataPoint_(unsigned long id, const Point* point);
  /// The time of a beam, gate or line-of-bearing point: its own, or now for a negative one. Nothing for a null or
  /// undefined point (with a warning when asked) or a time the scenario does not take.
  template <class Point>
  std::optional<double> pointTime_(bool warn, const Point* point);
  int addDataPoint_(bool warn, unsigned long beamId, const DOVeri::PIBeamPoint* point);
  int addDataPoint_(bool warn, unsigned long gateId, const DOVeri::PIGatePoint* point);
  /// Keeps the platform's stored frame in step with the frame of its latest point.
  void followFrame_(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame);
  /// Whether two store frames agree; an origin value -999999999.0 in b matches anything.
  static bool areEqual_(const kelData::CoordinateFrame& a, const kelData::CoordinateFrame& b);
  /// Stores a command of the laser at the time, its preferences filled by set, after the checks the laser
  /// command calls share (the scenario takes the time, the id is a laser's); 0 when stored. The messages
  /// begin with the call's name.
  template <class Set>
  int addLaserCommand_(const char* call, unsigned long laserId, double time, Set set);
  /// Appends what append takes from each laser command from start to end (both included); 0 when read.
  /// The messages begin with the call's name.
  template <class Value, class Append>
  int getLaserCommandValues_(const char* call, unsigned long laserId, double start, double end,
                             std::vector<Value>* values, Append append);
  /// Appends the times from start to end of the platform's points that marked (a mark of the store's update) tells
  /// the host worked out; 0 when read. The messages begin with the call's name.
  int getMarkedTimes_(const char* call, unsigned long platformId, double start, double end, std::vector<double>* times,
                      bool (kelData::PlatformUpdate::*marked)() const);
  /// Adds a dense row of one value type: one value per column, in column order.
  template <class T>
  int addNullLessRow_(long tableId, double time, const T* values);
  /// The element the registered iterator stands on; null when the pointer is no iterator or it stands on none.
  std::shared_ptr<kelData::TableColumn::IteratorData> iteratorElement_(const DOVeri::TableColumnIterator* holder) const;
  /// Reads the iterator's element as the output's type; 1 when read.
  template <class T>
  int cellValue_(const DOVeri::TableColumnIterator* holder, T* value) const;
  /// Deletes a registered iterator; quiet leaves failures unreported.
  int deleteDataTableIterator_(void* iterator, bool quiet);

  /// The column of that name, made with the store type when missing; 0 when found or made.
  int getOrCreateDataTableColumn_(kelData::DataTable& table, const std::string& name, kelData::VariableType type,
                                  long& columnId);
  /// Stores the style as a row of the group's draw-style table, made on first use; 0 when stored.
  int addLobGroupDrawStyleToDataTable_(uint64_t lobId, const DOVeri::PILobDrawStyle& style);

  /// The scenario's clock; null without a scenario or clock.
  kelCore::Clock* clock_() const;
  /// The time stamp of a scenario time.
  kelCore::TimeStamp stamp_(double seconds) const;
  /// A time stamp as a scenario time.
  double seconds_(const kelCore::TimeStamp& stamp) const;
  /// Writes the scenario's reference origin and commits.
  void setOrigin_(const double* latitude, const double* longitude, const double* altitude);

  /// Writes one common-preference value of an entity over time as a command, unless the value in force at its
  /// time, one set at that same time included, already is that value (the duplicate check, with its map of last
  /// times and its message).
  /// Whether a command was written.
  template <class Field>
  bool setCommonValue_(uint64_t id, double time, typename Field::Value value, int kinds,
                       std::map<uint64_t, double>& lastTimes, const char* outOfOrder);

  /// A negative time becomes the current clock time.
  double nowIfNegative_(double time);
  /// The record of a beam, gate or projector slice that the method picks at the time (the method and time
  /// resolved as the reads of these kinds do); null when none.
  template <class Update>
  const Update* findChildRecord_(uint64_t id, const kelData::DataSlice<Update>& slice, double time,
                                 DOVeri::DOVeriRetrievalMethod_t method, Update& interpolated);
  /// Whether the scenario runs live; false without a scenario.
  bool inLiveMode_() const;
  /// The frame a platform read converts into: the wanted frame when its origin is set, else the platform's
  /// stored frame in the wanted system (and, with allSettings, the wanted datums and magnetic reference).
  DOVeri::PICoordReferenceFrame readFrame_(uint64_t platformId, const DOVeri::PICoordReferenceFrame& wanted,
                                           bool allSettings) const;

  kelData::DataStore& store_;
  PluginEventAnnouncer* server_ = nullptr;
  LiveLoggingManager* liveLoggingManager_ = nullptr;
  PluginApi* pluginApi_ = nullptr;
  DataTableUnitsChangeObserver* unitsObserver_ = nullptr;
  osg::observer_ptr<kelVis::View> mainView_;
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
  std::shared_ptr<const kelVis::EyePositionManager> eyePositions_;
  UTILS::UnitRegistry* unitRegistry_ = nullptr;
  bool deleteViewports_ = true;
  DataScenario* scenario_ = nullptr;
  TimeBoundsHelper* timeBoundsHelper_ = nullptr;
  DataApiSettings* settings_ = nullptr;
  kelData::RegExpFilterFactory* regExpFactory_ = nullptr;
  GenericDataCommandExecution* genericDataCommands_ = nullptr;
  std::shared_ptr<EntityStatusManager>* entityStatusManager_ = nullptr;
  kelData::PrefRulesManager* prefRulesManager_ = nullptr;
  DiscnManager* discnManager_ = nullptr;
  std::shared_ptr<PluginDataModeObserver> dataModeObserver_;
  std::shared_ptr<DataStoreListener> listener_;
  std::shared_ptr<UTILS::DatumConvertInterface> datumConvert_;
  std::shared_ptr<ImageForTextureId> imageForTextureId_;
  std::unique_ptr<PointConverter> pointConverter_;
  std::map<uint64_t, int64_t> drawStyleTables_;
  PlatformCallbackManager platformCallbacks_;
  CategoryDataCallbackManager categoryCallbacks_;
  PrefsUpdateAnnouncer announcer_;
  osg::ref_ptr<AnnouncePrefsOnUpdate> hook_;
  /// Whether the loading of the file scenario that initializeScenario began is still to be announced.
  bool autoBeginEnd_ = false;
  /// Whether that loading was announced for a scenario whose data give the clock no span.
  bool announcedWithoutSpan_ = false;
  double talo_ = DOVeri::PI_INVALID_DOUBLE;
  std::map<uint64_t, double> lastStatusTime_;
  std::map<uint64_t, double> lastColorTime_;
  /// The time of a platform's first point where its velocity or orientation was to be worked out from the
  /// positions, which it cannot be before the platform's next point: the first then takes the leg's.
  std::map<uint64_t, double> standInTimes_;
  /// The IDs that named no entity when a plug-in asked for their type, told on the console once each.
  std::set<uint64_t> toldUnknownIds_;
  /// Whether the console has said that the scenario holds no timed data since it last held some.
  bool toldNoTimedData_ = false;
  /// The column iterators handed to plug-ins, by the address they hold.
  std::map<void*, std::unique_ptr<kelData::TableColumn::Iterator>> iterators_;
  /// The frame record each platform point builds, kept so that its parts are allocated once.
  kelData::CoordinateFrame frameScratch_;
};

}
