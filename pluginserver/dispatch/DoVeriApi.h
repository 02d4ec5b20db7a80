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
  virtual void notifyPluginStop(const PluginClientData*) = 0; // called when a plug-in stops

  // Scenario
  virtual void initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool, PluginClientData*) = 0; // code 200
  virtual bool isScenarioInitialized() = 0; // code 200
  virtual void deleteScenario() = 0; // code 251
  virtual std::string getDescription() = 0; // code 201
  virtual void setDescription(std::string const&) = 0; // code 202
  virtual int loadDataFile(std::string const&) = 0; // code 417
  virtual std::string getScenarioFileName() = 0; // code 262
  virtual void setScenarioFileName(std::string const&) = 0; // code 262
  virtual std::string getClassification() = 0; // code 203
  virtual void setClassification(std::string const&) = 0; // code 204
  virtual unsigned int getClassificationColor() = 0; // code 205
  virtual void setClassificationColor(unsigned int) = 0; // code 206
  virtual int getReferenceYear() = 0; // code 207
  virtual void setReferenceYear(int) = 0; // code 208
  virtual double getLatitudeOrigin() = 0; // code 209
  virtual void setLatitudeOrigin(double) = 0; // code 210
  virtual double getLongitudeOrigin() = 0; // code 211
  virtual void setLongitudeOrigin(double) = 0; // code 212
  virtual double getAltitudeOrigin() = 0; // code 252
  virtual void setAltitudeOrigin(double) = 0; // code 252
  virtual void setOriginLLA(double, double, double) = 0; // code 252
  virtual void setTangentPlaneOffsets(double, double, double) = 0; // code 252
  virtual double getTangentPlaneOffsetX() = 0; // code 252
  virtual double getTangentPlaneOffsetY() = 0; // code 252
  virtual double getTangentPlaneAngle() = 0; // code 252
  virtual int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*) = 0; // code 252
  virtual double getWindSpeed() = 0; // code 234
  virtual void setWindSpeed(double) = 0; // code 235
  virtual double getWindDirection() = 0; // code 236
  virtual void setWindDirection(double) = 0; // code 237

  // Entities: creation, identity, removal, search, adding data
  virtual unsigned long createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*) = 0; // code 248
  virtual unsigned long createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) = 0; // code 248
  virtual unsigned long createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) = 0; // code 248
  virtual unsigned long createLobGroup(unsigned long, DOVeri::PILobHeader const*) = 0; // code 248
  virtual unsigned long createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long) = 0; // code 248
  virtual unsigned long createProjector(unsigned long, DOVeri::PIProjectorHeader const*) = 0; // code 248
  virtual unsigned long createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0; // code 248
  virtual int createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*) = 0; // code 248
  virtual int deleteGenericData(unsigned long, std::string const&) = 0; // code 279
  virtual std::string getObjectAlias(unsigned long) = 0; // code 268
  virtual int setObjectAlias(unsigned long, std::string const&) = 0; // code 268
  virtual void commitObject(unsigned long) = 0; // code 262
  virtual DOVeri::PIScenarioObjectType_t getObjectType(unsigned long) = 0; // code 242
  virtual void removeEntity(unsigned long, bool) = 0; // code 253
  virtual unsigned long findPlatform(std::string const&) = 0; // code 215
  virtual unsigned long findBeam(std::string const&) = 0; // code 215
  virtual unsigned long findGate(std::string const&) = 0; // code 215
  virtual unsigned long findPlatformBeamOrGate(std::string const&) = 0; // code 215
  virtual int addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*) = 0; // code 255
  virtual int addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*) = 0; // code 269
  virtual int addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*) = 0; // code 269
  virtual int addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*) = 0; // code 269
  virtual int addDataPoint(unsigned long, DOVeri::PIBeamPoint const*) = 0; // code 255
  virtual int addDataPoint(unsigned long, DOVeri::PIGatePoint const*) = 0; // code 255
  virtual int addDataPoint(unsigned long, DOVeri::PILobPoint const*) = 0; // code 255
  virtual int addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*) = 0; // code 274
  virtual int addLaserMaxRangeDataPoint(unsigned long, double, double) = 0; // code 274
  virtual int addLaserWidthDataPoint(unsigned long, double, int) = 0; // code 274
  virtual int addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*) = 0; // code 274
  virtual int addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*) = 0; // code 277
  virtual unsigned long getOriginalId(unsigned long) = 0; // code 278

  // Entities: reading data points
  virtual int getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t, DOVeri::PICoordReferenceFrame const&) = 0; // code 256
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*, DOVeri::PICoordReferenceFrame const&) = 0; // code 273
  virtual int getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0; // code 256
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*) = 0; // code 273
  virtual int getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t) = 0; // code 256
  virtual int getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0; // code 256
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*) = 0; // code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*) = 0; // code 273
  virtual int getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t) = 0; // code 256
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*) = 0; // code 273
  virtual int getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*) = 0; // code 273
  virtual int getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*) = 0; // code 273
  virtual int getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*) = 0; // code 273
  virtual int getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*) = 0; // code 273
  virtual int getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*) = 0; // code 273
  virtual int getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*) = 0; // code 256
  virtual int getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*) = 0; // code 256
  virtual int getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool) = 0; // code 257
  virtual int getNumberDataPoints(unsigned long) = 0; // code 266

  // History lengths and headers
  virtual int getHistoryLengthPoints(unsigned long) = 0; // code 238
  virtual void setHistoryLengthPoints(unsigned long, int) = 0; // code 239
  virtual double getHistoryLengthSeconds(unsigned long) = 0; // code 240
  virtual void setHistoryLengthSeconds(unsigned long, double) = 0; // code 241
  virtual void updateHeader(unsigned long, DOVeri::PIPlatformHeader const*) = 0; // code 249
  virtual void updateHeader(unsigned long, DOVeri::PIBeamHeader const*) = 0; // code 249
  virtual void updateHeader(unsigned long, DOVeri::PIGateHeader const*) = 0; // code 249
  virtual void updateHeader(unsigned long, DOVeri::PILobHeader const*) = 0; // code 249
  virtual void updateHeader(unsigned long, DOVeri::PIProjectorHeader const*) = 0; // code 249
  virtual void updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*) = 0; // code 249
  virtual int getHeader(unsigned long, DOVeri::PIPlatformHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PIBeamHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PIGateHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PILobHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PILaserHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PIProjectorHeader*) = 0; // code 250
  virtual int getHeader(unsigned long, DOVeri::PICustomRenderingHeader*) = 0; // code 250

  // Entity lists
  virtual int getPlatformList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getBeamList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getLaserList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getBeamList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getLaserList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getGateList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getGateList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getLobGroupList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getLobGroupList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getProjectorList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getProjectorList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getCustomRenderingList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getCustomRenderingList(unsigned long, std::vector<unsigned long>*) = 0; // code 220
  virtual int getObjectList(std::vector<unsigned long>*) = 0; // code 220
  virtual int getGenericDataList(std::vector<unsigned long>*) = 0; // code 220

  // Entity properties over time
  virtual DOVeri::PIPoint getObjectOffset(unsigned long) = 0; // code 221
  virtual void setObjectOffset(unsigned long, DOVeri::PIPoint const&) = 0; // code 222
  virtual DOVeri::PIPoint getPlatformOrientationOffset(unsigned long) = 0; // code 258
  virtual void setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0; // code 258
  virtual DOVeri::PIPoint getObjectOrientationOffset(unsigned long) = 0; // code 258
  virtual void setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&) = 0; // code 258
  virtual unsigned long getObjectHost(unsigned long) = 0; // code 223
  virtual double getEarliestTime(unsigned long) = 0; // code 224
  virtual double getLatestTime(unsigned long) = 0; // code 225
  virtual DOVeri::PIVisibilityStatus_t getStatus(unsigned long, double) = 0; // code 226
  virtual void setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double) = 0; // code 227
  virtual DOVeri::PITrackingStatus_t getTrackingStatus(unsigned long, double) = 0; // code 228
  virtual void setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double) = 0; // code 229
  virtual unsigned int getColor(unsigned long, double) = 0; // code 230
  virtual void setColor(unsigned long, unsigned int, double) = 0; // code 231
  virtual unsigned long getTarget(unsigned long, double) = 0; // code 232
  virtual void setTarget(unsigned long, unsigned long, double) = 0; // code 233
  virtual void getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*) = 0; // code 270
  virtual void getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*) = 0; // code 271
  virtual void getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*) = 0; // code 272
  virtual void getPlatformScale(unsigned long, double*, double*, double*) = 0; // code 244
  virtual void setPlatformScale(unsigned long, double, double, double) = 0; // code 245
  virtual bool getEntityInterpolatePosition(unsigned long) = 0; // code 254
  virtual void setEntityInterpolatePosition(unsigned long, bool) = 0; // code 254

  // Clock and time conversion
  virtual void clockSetMode(DOVeri::PIClockMode_t, double) = 0; // code 246
  virtual DOVeri::PIClockMode_t clockGetMode() = 0; // code 246
  virtual double clockGetTime() = 0; // code 246
  virtual void clockSetTime(double, double) = 0; // code 246
  virtual double clockGetTALO() = 0; // code 246
  virtual void clockSetTALO(double) = 0; // code 246
  virtual bool clockIsPlaying() = 0; // code 246
  virtual void clockStop() = 0; // code 246
  virtual void clockPlay() = 0; // code 246
  virtual void clockAutoConfigureBeginEnd() = 0; // code 246
  virtual void clockSetBegin(double) = 0; // code 246
  virtual double clockGetBegin() = 0; // code 246
  virtual void clockSetEnd(double) = 0; // code 246
  virtual double clockGetEnd() = 0; // code 246
  virtual void clockSetStep(double) = 0; // code 246
  virtual double clockGetStep() = 0; // code 246
  virtual void clockDisableUserControls(bool) = 0; // code 246
  virtual bool clockGetUserControlsDisabled() = 0; // code 246
  virtual void clockSetTimeFormat(kelCore::TimeFormat) = 0; // code 246
  virtual kelCore::TimeFormat clockGetTimeFormat() = 0; // code 246
  virtual double convertTime(int, double, int) = 0; // code 246
  virtual double convertToScenarioTime(int, double) = 0; // code 246
  virtual double clockGetVisualTime() = 0; // code 246
  virtual void clockSetVisualTime(double) = 0; // code 246
  virtual bool clockIsVisualTimeActive() = 0; // code 246

  // Category data
  virtual int addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0; // code 247
  virtual int removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*) = 0; // code 247
  virtual int retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*) = 0; // code 247
  virtual int retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*) = 0; // code 247
  virtual int retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool) = 0; // code 247
  virtual void* regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*) = 0; // code 247
  virtual int removeCBCategoryDataChange(void*) = 0; // code 247
  virtual int getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*) = 0; // code 247
  virtual int getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t, std::vector<unsigned long>*) = 0; // code 247

  // Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, search by original id, flushing
  virtual int addProjector(std::string const&, std::string const&, unsigned long*) = 0; // code 260
  virtual int removeProjector(unsigned long) = 0; // code 260
  virtual int addProjectorFOV(unsigned long, double, double) = 0; // code 260
  virtual int addProjectorOnOff(unsigned long, double, bool) = 0; // code 260
  virtual int setProjectorRasterFileName(unsigned long, std::string const&) = 0; // code 260
  virtual int getProjectorRasterFileName(unsigned long, std::string*) = 0; // code 260
  virtual int setProjectorRasterID(unsigned long, long) = 0; // code 260
  virtual double getAzimuthOffset(unsigned long) = 0; // code 263
  virtual void setAzimuthOffset(unsigned long, double) = 0; // code 263
  virtual double getElevationOffset(unsigned long) = 0; // code 263
  virtual void setElevationOffset(unsigned long, double) = 0; // code 263
  virtual void setPlatformRCSPatternFileName(unsigned long, std::string const&) = 0; // code 264
  virtual std::string getPlatformRCSPatternFileName(unsigned long) = 0; // code 264
  virtual void* regCBPreAuthorizePlatformData(PluginClientData*, unsigned long, int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*) = 0; // code 265
  virtual int removeCBPreAuthorize(void*) = 0; // code 265
  virtual int findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*) = 0; // code 267
  virtual int findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*) = 0; // code 267
  virtual int flushEntityData(unsigned long, DOVeri::FlushType) = 0; // code 276

  // Data tables
  virtual int addDataTable(unsigned long, std::string const&, std::vector<std::string> const*, std::vector<UTILS::VariableType_t> const*, long*) = 0; // code 261
  virtual int findDataTable(unsigned long, std::string const&, long*) = 0; // code 261
  virtual int getAllDataTableIDs(unsigned long, std::vector<long>*) = 0; // code 261
  virtual std::string getDataTableName(long) = 0; // code 261
  virtual int getDataTableColumns(long, std::vector<long>*) = 0; // code 261
  virtual int removeDataTable(long) = 0; // code 261
  virtual int setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*) = 0; // code 261
  virtual int findDataTableColumn(long, std::string const&, long*) = 0; // code 261
  virtual int getDataTableNumColumns(long, long*) = 0; // code 261
  virtual int getDataTableColumnName(long, long, std::string*) = 0; // code 261
  virtual int getDataTableColumnUnits(long, long, UTILS::UnitType_t*) = 0; // code 261
  virtual int getDataTableColumnStorageType(long, long, UTILS::VariableType_t*) = 0; // code 261
  virtual int addDataTableRow(long, DataTableRowT const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned char const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, signed char const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned short const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, short const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned int const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, int const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, unsigned long const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, long const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, float const*) = 0; // code 261
  virtual int addDataTableRowArrayToNullLessTable(long, double, double const*) = 0; // code 261
  virtual int forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*) = 0; // code 261
  virtual int getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*) = 0; // code 261
  virtual int deleteDataTableIterator(void*) = 0; // code 261
  virtual int getDataTableCellTime(DOVeri::TableColumnIterator const*, double*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*) = 0; // code 261
  virtual int getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*) = 0; // code 261
  virtual int addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t) = 0; // code 261
  // END GENERATED DoVeriApi interface
};

}
