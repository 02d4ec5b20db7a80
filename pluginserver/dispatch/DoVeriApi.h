#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The scenario data of the legacy plug-in API: scenario properties, creating,
 * finding and removing entities, their data points and headers, entity
 * properties over time, the clock and time conversion, category and generic
 * data, projectors, data call-backs and data tables. Entity ids are 64-bit
 * (0 is no entity); data-table and column ids are long; times are seconds
 * since the scenario's reference year.
 */
class DoVeriApi
{
public:
  virtual ~DoVeriApi() = default;

  // BEGIN GENERATED DoVeriApi interface
  // Plug-in stop
  /// Called when a plug-in stops
  virtual void notifyPluginStop(const PluginClientData*) = 0;

  // Scenario
  /// Code 200
  virtual void initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool,
                                  PluginClientData*) = 0;
  /// Code 200
  virtual bool isScenarioInitialized() = 0;
  /// Code 251
  virtual void deleteScenario() = 0;
  /// Code 201
  virtual std::string getDescription() = 0;
  /// Code 202
  virtual void setDescription(std::string const&) = 0;
  /// Code 417
  virtual int loadDataFile(std::string const&) = 0;
  /// Code 262
  virtual std::string getScenarioFileName() = 0;
  /// Code 262
  virtual void setScenarioFileName(std::string const&) = 0;
  /// Code 203
  virtual std::string getClassification() = 0;
  /// Code 204
  virtual void setClassification(std::string const&) = 0;
  /// Code 205
  virtual unsigned int getClassificationColor() = 0;
  /// Code 206
  virtual void setClassificationColor(unsigned int) = 0;
  /// Code 207
  virtual int getReferenceYear() = 0;
  /// Code 208
  virtual void setReferenceYear(int) = 0;
  /// Code 209
  virtual double getLatitudeOrigin() = 0;
  /// Code 210
  virtual void setLatitudeOrigin(double) = 0;
  /// Code 211
  virtual double getLongitudeOrigin() = 0;
  /// Code 212
  virtual void setLongitudeOrigin(double) = 0;
  /// Code 252
  virtual double getAltitudeOrigin() = 0;
  /// Code 252
  virtual void setAltitudeOrigin(double) = 0;
  /// Code 252
  virtual void setOriginLLA(double, double, double) = 0;
  /// Code 252
  virtual void setTangentPlaneOffsets(double, double, double) = 0;
  /// Code 252
  virtual double getTangentPlaneOffsetX() = 0;
  /// Code 252
  virtual double getTangentPlaneOffsetY() = 0;
  /// Code 252
  virtual double getTangentPlaneAngle() = 0;
  /// Code 252
  virtual int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*) = 0;
  /// Code 234
  virtual double getWindSpeed() = 0;
  /// Code 235
  virtual void setWindSpeed(double) = 0;
  /// Code 236
  virtual double getWindDirection() = 0;
  /// Code 237
  virtual void setWindDirection(double) = 0;

  // Entities: creation, identity, removal, search, adding data
  /// Code 248
  virtual unsigned long createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*) = 0;
  /// Code 248
  virtual unsigned long createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) = 0;
  /// Code 248
  virtual unsigned long createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) = 0;
  /// Code 248
  virtual unsigned long createLobGroup(unsigned long, DOVeri::PILobHeader const*) = 0;
  /// Code 248
  virtual unsigned long createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long) = 0;
  /// Code 248
  virtual unsigned long createProjector(unsigned long, DOVeri::PIProjectorHeader const*) = 0;
  /// Code 248
  virtual unsigned long createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0;
  /// Code 248
  virtual int createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*) = 0;
  /// Code 279
  virtual int deleteGenericData(unsigned long, std::string const&) = 0;
  /// Code 268
  virtual std::string getObjectAlias(unsigned long) = 0;
  /// Code 268
  virtual int setObjectAlias(unsigned long, std::string const&) = 0;
  /// Code 262
  virtual void commitObject(unsigned long) = 0;
  /// Code 242
  virtual DOVeri::PIScenarioObjectType_t getObjectType(unsigned long) = 0;
  /// Code 253
  virtual void removeEntity(unsigned long, bool) = 0;
  /// Code 215
  virtual unsigned long findPlatform(std::string const&) = 0;
  /// Code 215
  virtual unsigned long findBeam(std::string const&) = 0;
  /// Code 215
  virtual unsigned long findGate(std::string const&) = 0;
  /// Code 215
  virtual unsigned long findPlatformBeamOrGate(std::string const&) = 0;
  /// Code 255
  virtual int addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*) = 0;
  /// Code 269
  virtual int addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*) = 0;
  /// Code 269
  virtual int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*) = 0;
  /// Code 269
  virtual int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*) = 0;
  /// Code 255
  virtual int addDataPoint(unsigned long, DOVeri::PIBeamPoint const*) = 0;
  /// Code 255
  virtual int addDataPoint(unsigned long, DOVeri::PIGatePoint const*) = 0;
  /// Code 255
  virtual int addDataPoint(unsigned long, DOVeri::PILobPoint const*) = 0;
  /// Code 274
  virtual int addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*) = 0;
  /// Code 274
  virtual int addLaserMaxRangeDataPoint(unsigned long, double, double) = 0;
  /// Code 274
  virtual int addLaserWidthDataPoint(unsigned long, double, int) = 0;
  /// Code 274
  virtual int addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*) = 0;
  /// Code 277
  virtual int addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*) = 0;
  /// Code 278
  virtual unsigned long getOriginalId(unsigned long) = 0;

  // Entities: reading data points
  /// Code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t,
                           DOVeri::PICoordReferenceFrame const&) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*,
                            DOVeri::PICoordReferenceFrame const&) = 0;
  /// Code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*) = 0;
  /// Code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  /// Code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*) = 0;
  /// Code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*) = 0;
  /// Code 273
  virtual int getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*) = 0;
  /// Code 273
  virtual int getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*) = 0;
  /// Code 273
  virtual int getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*) = 0;
  /// Code 273
  virtual int getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*) = 0;
  /// Code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*) = 0;
  /// Code 256
  virtual int getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*) = 0;
  /// Code 256
  virtual int getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*) = 0;
  /// Code 257
  virtual int getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool) = 0;
  /// Code 266
  virtual int getNumberDataPoints(unsigned long) = 0;

  // History lengths and headers
  /// Code 238
  virtual int getHistoryLengthPoints(unsigned long) = 0;
  /// Code 239
  virtual void setHistoryLengthPoints(unsigned long, int) = 0;
  /// Code 240
  virtual double getHistoryLengthSeconds(unsigned long) = 0;
  /// Code 241
  virtual void setHistoryLengthSeconds(unsigned long, double) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PIPlatformHeader const*) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PIBeamHeader const*) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PIGateHeader const*) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PILobHeader const*) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PIProjectorHeader const*) = 0;
  /// Code 249
  virtual void updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PIPlatformHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PIBeamHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PIGateHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PILobHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PILaserHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PIProjectorHeader*) = 0;
  /// Code 250
  virtual int getHeader(unsigned long, DOVeri::PICustomRenderingHeader*) = 0;

  // Entity lists
  /// Code 220
  virtual int getPlatformList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getBeamList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getLaserList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getBeamList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getLaserList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getGateList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getGateList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getLobGroupList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getLobGroupList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getProjectorList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getProjectorList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getCustomRenderingList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getCustomRenderingList(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getObjectList(std::vector<unsigned long>*) = 0;
  /// Code 220
  virtual int getGenericDataList(std::vector<unsigned long>*) = 0;

  // Entity properties over time
  /// Code 221
  virtual DOVeri::PIPoint getObjectOffset(unsigned long) = 0;
  /// Code 222
  virtual void setObjectOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  /// Code 258
  virtual DOVeri::PIPoint getPlatformOrientationOffset(unsigned long) = 0;
  /// Code 258
  virtual void setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  /// Code 258
  virtual DOVeri::PIPoint getObjectOrientationOffset(unsigned long) = 0;
  /// Code 258
  virtual void setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0;
  /// Code 223
  virtual unsigned long getObjectHost(unsigned long) = 0;
  /// Code 224
  virtual double getEarliestTime(unsigned long) = 0;
  /// Code 225
  virtual double getLatestTime(unsigned long) = 0;
  /// Code 226
  virtual DOVeri::PIVisibilityStatus_t getStatus(unsigned long, double) = 0;
  /// Code 227
  virtual void setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double) = 0;
  /// Code 228
  virtual DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long, double) = 0;
  /// Code 229
  virtual void setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double) = 0;
  /// Code 230
  virtual unsigned int getColor(unsigned long, double) = 0;
  /// Code 231
  virtual void setColor(unsigned long, unsigned int, double) = 0;
  /// Code 232
  virtual unsigned long getTarget(unsigned long, double) = 0;
  /// Code 233
  virtual void setTarget(unsigned long, unsigned long, double) = 0;
  /// Code 270
  virtual void getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*) = 0;
  /// Code 271
  virtual void getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*) = 0;
  /// Code 272
  virtual void getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*) = 0;
  /// Code 244
  virtual void getPlatformScale(unsigned long, double*, double*, double*) = 0;
  /// Code 245
  virtual void setPlatformScale(unsigned long, double, double, double) = 0;
  /// Code 254
  virtual bool getEntityInterpolatePosition(unsigned long) = 0;
  /// Code 254
  virtual void setEntityInterpolatePosition(unsigned long, bool) = 0;

  // Clock and time conversion
  /// Code 246
  virtual void clockSetMode(DOVeri::PIClockMode_t, double) = 0;
  /// Code 246
  virtual DOVeri::PIClockMode_t clockGetMode() = 0;
  /// Code 246
  virtual double clockGetTime() = 0;
  /// Code 246
  virtual void clockSetTime(double, double) = 0;
  /// Code 246
  virtual double clockGetTALO() = 0;
  /// Code 246
  virtual void clockSetTALO(double) = 0;
  /// Code 246
  virtual bool clockIsPlaying() = 0;
  /// Code 246
  virtual void clockStop() = 0;
  /// Code 246
  virtual void clockPlay() = 0;
  /// Code 246
  virtual void clockAutoConfigureBeginEnd() = 0;
  /// Code 246
  virtual void clockSetBegin(double) = 0;
  /// Code 246
  virtual double clockGetBegin() = 0;
  /// Code 246
  virtual void clockSetEnd(double) = 0;
  /// Code 246
  virtual double clockGetEnd() = 0;
  /// Code 246
  virtual void clockSetStep(double) = 0;
  /// Code 246
  virtual double clockGetStep() = 0;
  /// Code 246
  virtual void clockDisableUserControls(bool) = 0;
  /// Code 246
  virtual bool clockGetUserControlsDisabled() = 0;
  /// Code 246
  virtual void clockSetTimeFormat(kelCore::TimeFormat) = 0;
  /// Code 246
  virtual kelCore::TimeFormat clockGetTimeFormat() = 0;
  /// Code 246
  virtual double convertTime(int, double, int) = 0;
  /// Code 246
  virtual double convertToScenarioTime(int, double) = 0;
  /// Code 246
  virtual double clockGetVisualTime() = 0;
  /// Code 246
  virtual void clockSetVisualTime(double) = 0;
  /// Code 246
  virtual bool clockIsVisualTimeActive() = 0;

  // Category data
  /// Code 247
  virtual int addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0;
  /// Code 247
  virtual int removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0;
  /// Code 247
  virtual int retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*) = 0;
  /// Code 247
  virtual int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*) = 0;
  /// Code 247
  virtual int retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool) = 0;
  /// Code 247
  virtual void* regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*) = 0;
  /// Code 247
  virtual int removeCBCategoryDataChange(void*) = 0;
  /// Code 247
  virtual int getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*) = 0;
  /// Code 247
  virtual int getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t,
                                            std::vector<unsigned long>*) = 0;

  // Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
  /// Code 260
  virtual int addProjector(std::string const&, std::string const&, unsigned long*) = 0;
  /// Code 260
  virtual int removeProjector(unsigned long) = 0;
  /// Code 260
  virtual int addProjectorFOV(unsigned long, double, double) = 0;
  /// Code 260
  virtual int addProjectorOnOff(unsigned long, double, bool) = 0;
  /// Code 260
  virtual int setProjectorRasterFileName(unsigned long, std::string const&) = 0;
  /// Code 260
  virtual int getProjectorRasterFileName(unsigned long, std::string*) = 0;
  /// Code 260
  virtual int setProjectorRasterID(unsigned long, long) = 0;
  /// Code 263
  virtual double getAzimuthOffset(unsigned long) = 0;
  /// Code 263
  virtual void setAzimuthOffset(unsigned long, double) = 0;
  /// Code 263
  virtual double getElevationOffset(unsigned long) = 0;
  /// Code 263
  virtual void setElevationOffset(unsigned long, double) = 0;
  /// Code 264
  virtual void setPlatformRCSPatternFileName(unsigned long, std::string const&) = 0;
  /// Code 264
  virtual std::string getPlatformRCSPatternFileName(unsigned long) = 0;
  /// Code 265
  virtual void* regCBPreAuthorizePlatformData(PluginClientData*, unsigned long,
                                              int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*) = 0;
  /// Code 265
  virtual int removeCBPreAuthorize(void*) = 0;
  /// Code 267
  virtual int findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*) = 0;
  /// Code 267
  virtual int findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*) = 0;
  /// Code 276
  virtual int flushEntityData(unsigned long, DOVeri::FlushType) = 0;

  // Data tables
  /// Code 261
  virtual int addDataTable(unsigned long, std::string const&, std::vector<std::string> const*,
                           std::vector<UTILS::VariableType_t> const*, long*) = 0;
  /// Code 261
  virtual int findDataTable(unsigned long, std::string const&, long*) = 0;
  /// Code 261
  virtual int getAllDataTableIDs(unsigned long, std::vector<long>*) = 0;
  /// Code 261
  virtual std::string getDataTableName(long) = 0;
  /// Code 261
  virtual int getDataTableColumns(long, std::vector<long>*) = 0;
  /// Code 261
  virtual int removeDataTable(long) = 0;
  /// Code 261
  virtual int setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*) = 0;
  /// Code 261
  virtual int findDataTableColumn(long, std::string const&, long*) = 0;
  /// Code 261
  virtual int getDataTableNumColumns(long, long*) = 0;
  /// Code 261
  virtual int getDataTableColumnName(long, long, std::string*) = 0;
  /// Code 261
  virtual int getDataTableColumnUnits(long, long, UTILS::UnitType_t*) = 0;
  /// Code 261
  virtual int getDataTableColumnStorageType(long, long, UTILS::VariableType_t*) = 0;
  /// Code 261
  virtual int addDataTableRow(long, DataTableRowT const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned char const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, signed char const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned short const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, short const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned int const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, int const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned long const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, long const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, float const*) = 0;
  /// Code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, double const*) = 0;
  /// Code 261
  virtual int forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*) = 0;
  /// Code 261
  virtual int getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*) = 0;
  /// Code 261
  virtual int deleteDataTableIterator(void*) = 0;
  /// Code 261
  virtual int getDataTableCellTime(DOVeri::TableColumnIterator const*, double*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*) = 0;
  /// Code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*) = 0;
  /// Code 261
  virtual int addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t) = 0;
  // END GENERATED DoVeriApi interface
};

}
