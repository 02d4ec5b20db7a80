#pragma once

#include "pluginserver/dispatch/DoVeriApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A DoVeriApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingDoVeri : public PIServer::DoVeriApi
{
public:
  explicit RecordingDoVeri(OperationLog& log) : log_(log) {}

  // BEGIN GENERATED DoVeriApi recording declarations
  // Plug-in stop
  void notifyPluginStop(const PluginClientData*) override;

  // Scenario
  void initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool,
                          PluginClientData*) override;
  bool isScenarioInitialized() override;
  void deleteScenario() override;
  std::string getDescription() override;
  void setDescription(std::string const&) override;
  int loadDataFile(std::string const&) override;
  std::string getScenarioFileName() override;
  void setScenarioFileName(std::string const&) override;
  std::string getClassification() override;
  void setClassification(std::string const&) override;
  unsigned int getClassificationColor() override;
  void setClassificationColor(unsigned int) override;
  int getReferenceYear() override;
  void setReferenceYear(int) override;
  double getLatitudeOrigin() override;
  void setLatitudeOrigin(double) override;
  double getLongitudeOrigin() override;
  void setLongitudeOrigin(double) override;
  double getAltitudeOrigin() override;
  void setAltitudeOrigin(double) override;
  void setOriginLLA(double, double, double) override;
  void setTangentPlaneOffsets(double, double, double) override;
  double getTangentPlaneOffsetX() override;
  double getTangentPlaneOffsetY() override;
  double getTangentPlaneAngle() override;
  int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*) override;
  double getWindSpeed() override;
  void setWindSpeed(double) override;
  double getWindDirection() override;
  void setWindDirection(double) override;

  // Entities: creation, identity, removal, search, adding data
  unsigned long createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*) override;
  unsigned long createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) override;
  unsigned long createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) override;
  unsigned long createLobGroup(unsigned long, DOVeri::PILobHeader const*) override;
  unsigned long createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long) override;
  unsigned long createProjector(unsigned long, DOVeri::PIProjectorHeader const*) override;
  unsigned long createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*) override;
  int createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*) override;
  int deleteGenericData(unsigned long, std::string const&) override;
  std::string getObjectAlias(unsigned long) override;
  int setObjectAlias(unsigned long, std::string const&) override;
  void commitObject(unsigned long) override;
  DOVeri::PIScenarioObjectType_t getObjectType(unsigned long) override;
  void removeEntity(unsigned long, bool) override;
  unsigned long findPlatform(std::string const&) override;
  unsigned long findBeam(std::string const&) override;
  unsigned long findGate(std::string const&) override;
  unsigned long findPlatformBeamOrGate(std::string const&) override;
  int addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*) override;
  int addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*) override;
  int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*) override;
  int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*) override;
  int addDataPoint(unsigned long, DOVeri::PIBeamPoint const*) override;
  int addDataPoint(unsigned long, DOVeri::PIGatePoint const*) override;
  int addDataPoint(unsigned long, DOVeri::PILobPoint const*) override;
  int addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*) override;
  int addLaserMaxRangeDataPoint(unsigned long, double, double) override;
  int addLaserWidthDataPoint(unsigned long, double, int) override;
  int addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*) override;
  int addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*) override;
  unsigned long getOriginalId(unsigned long) override;

  // Entities: reading data points
  int getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t,
                   DOVeri::PICoordReferenceFrame const&) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*,
                    DOVeri::PICoordReferenceFrame const&) override;
  int getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*) override;
  int getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*) override;
  int getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*) override;
  int getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*) override;
  int getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*) override;
  int getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*) override;
  int getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*) override;
  int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*) override;
  int getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*) override;
  int getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*) override;
  int getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool) override;
  int getNumberDataPoints(unsigned long) override;

  // History lengths and headers
  int getHistoryLengthPoints(unsigned long) override;
  void setHistoryLengthPoints(unsigned long, int) override;
  double getHistoryLengthSeconds(unsigned long) override;
  void setHistoryLengthSeconds(unsigned long, double) override;
  void updateHeader(unsigned long, DOVeri::PIPlatformHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIBeamHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIGateHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PILobHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PIProjectorHeader const*) override;
  void updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*) override;
  int getHeader(unsigned long, DOVeri::PIPlatformHeader*) override;
  int getHeader(unsigned long, DOVeri::PIBeamHeader*) override;
  int getHeader(unsigned long, DOVeri::PIGateHeader*) override;
  int getHeader(unsigned long, DOVeri::PILobHeader*) override;
  int getHeader(unsigned long, DOVeri::PILaserHeader*) override;
  int getHeader(unsigned long, DOVeri::PIProjectorHeader*) override;
  int getHeader(unsigned long, DOVeri::PICustomRenderingHeader*) override;

  // Entity lists
  int getPlatformList(std::vector<unsigned long>*) override;
  int getBeamList(std::vector<unsigned long>*) override;
  int getLaserList(std::vector<unsigned long>*) override;
  int getBeamList(unsigned long, std::vector<unsigned long>*) override;
  int getLaserList(unsigned long, std::vector<unsigned long>*) override;
  int getGateList(std::vector<unsigned long>*) override;
  int getGateList(unsigned long, std::vector<unsigned long>*) override;
  int getLobGroupList(std::vector<unsigned long>*) override;
  int getLobGroupList(unsigned long, std::vector<unsigned long>*) override;
  int getProjectorList(std::vector<unsigned long>*) override;
  int getProjectorList(unsigned long, std::vector<unsigned long>*) override;
  int getCustomRenderingList(std::vector<unsigned long>*) override;
  int getCustomRenderingList(unsigned long, std::vector<unsigned long>*) override;
  int getObjectList(std::vector<unsigned long>*) override;
  int getGenericDataList(std::vector<unsigned long>*) override;

  // Entity properties over time
  DOVeri::PIPoint getObjectOffset(unsigned long) override;
  void setObjectOffset(unsigned long, DOVeri::PIPoint const&) override;
  DOVeri::PIPoint getPlatformOrientationOffset(unsigned long) override;
  void setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&) override;
  DOVeri::PIPoint getObjectOrientationOffset(unsigned long) override;
  void setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&) override;
  unsigned long getObjectHost(unsigned long) override;
  double getEarliestTime(unsigned long) override;
  double getLatestTime(unsigned long) override;
  DOVeri::PIVisibilityStatus_t getStatus(unsigned long, double) override;
  void setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double) override;
  DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long, double) override;
  void setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double) override;
  unsigned int getColor(unsigned long, double) override;
  void setColor(unsigned long, unsigned int, double) override;
  unsigned long getTarget(unsigned long, double) override;
  void setTarget(unsigned long, unsigned long, double) override;
  void getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*) override;
  void getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*) override;
  void getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*) override;
  void getPlatformScale(unsigned long, double*, double*, double*) override;
  void setPlatformScale(unsigned long, double, double, double) override;
  bool getEntityInterpolatePosition(unsigned long) override;
  void setEntityInterpolatePosition(unsigned long, bool) override;

  // Clock and time conversion
  void clockSetMode(DOVeri::PIClockMode_t, double) override;
  DOVeri::PIClockMode_t clockGetMode() override;
  double clockGetTime() override;
  void clockSetTime(double, double) override;
  double clockGetTALO() override;
  void clockSetTALO(double) override;
  bool clockIsPlaying() override;
  void clockStop() override;
  void clockPlay() override;
  void clockAutoConfigureBeginEnd() override;
  void clockSetBegin(double) override;
  double clockGetBegin() override;
  void clockSetEnd(double) override;
  double clockGetEnd() override;
  void clockSetStep(double) override;
  double clockGetStep() override;
  void clockDisableUserControls(bool) override;
  bool clockGetUserControlsDisabled() override;
  void clockSetTimeFormat(kelCore::TimeFormat) override;
  kelCore::TimeFormat clockGetTimeFormat() override;
  double convertTime(int, double, int) override;
  double convertToScenarioTime(int, double) override;
  double clockGetVisualTime() override;
  void clockSetVisualTime(double) override;
  bool clockIsVisualTimeActive() override;

  // Category data
  int addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) override;
  int removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) override;
  int retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*) override;
  int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*) override;
  int retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool) override;
  void* regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*) override;
  int removeCBCategoryDataChange(void*) override;
  int getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*) override;
  int getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t,
                                    std::vector<unsigned long>*) override;

  // Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
  int addProjector(std::string const&, std::string const&, unsigned long*) override;
  int removeProjector(unsigned long) override;
  int addProjectorFOV(unsigned long, double, double) override;
  int addProjectorOnOff(unsigned long, double, bool) override;
  int setProjectorRasterFileName(unsigned long, std::string const&) override;
  int getProjectorRasterFileName(unsigned long, std::string*) override;
  int setProjectorRasterID(unsigned long, long) override;
  double getAzimuthOffset(unsigned long) override;
  void setAzimuthOffset(unsigned long, double) override;
  double getElevationOffset(unsigned long) override;
  void setElevationOffset(unsigned long, double) override;
  void setPlatformRCSPatternFileName(unsigned long, std::string const&) override;
  std::string getPlatformRCSPatternFileName(unsigned long) override;
  void* regCBPreAuthorizePlatformData(PluginClientData*, unsigned long,
                                      int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*) override;
  int removeCBPreAuthorize(void*) override;
  int findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*) override;
  int findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*) override;
  int flushEntityData(unsigned long, DOVeri::FlushType) override;

  // Data tables
  int addDataTable(unsigned long, std::string const&, std::vector<std::string> const*,
                   std::vector<UTILS::VariableType_t> const*, long*) override;
  int findDataTable(unsigned long, std::string const&, long*) override;
  int getAllDataTableIDs(unsigned long, std::vector<long>*) override;
  std::string getDataTableName(long) override;
  int getDataTableColumns(long, std::vector<long>*) override;
  int removeDataTable(long) override;
  int setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*) override;
  int findDataTableColumn(long, std::string const&, long*) override;
  int getDataTableNumColumns(long, long*) override;
  int getDataTableColumnName(long, long, std::string*) override;
  int getDataTableColumnUnits(long, long, UTILS::UnitType_t*) override;
  int getDataTableColumnStorageType(long, long, UTILS::VariableType_t*) override;
  int addDataTableRow(long, DataTableRowT const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned char const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, signed char const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned short const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, short const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned int const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, int const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, unsigned long const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, long const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, float const*) override;
  int addDataTableRowArrayToNullLessTable(long, double, double const*) override;
  int forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*) override;
  int getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*) override;
  int deleteDataTableIterator(void*) override;
  int getDataTableCellTime(DOVeri::TableColumnIterator const*, double*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*) override;
  int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*) override;
  int addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t) override;
  // END GENERATED DoVeriApi recording declarations

private:
  OperationLog& log_;
};

}
