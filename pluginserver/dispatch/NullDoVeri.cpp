#include "pluginserver/dispatch/NullDoVeri.h"

namespace PIServer
{

// BEGIN GENERATED DoVeriApi null definitions
// Plug-in stop
void NullDoVeri::notifyPluginStop(const PluginClientData*)
{
}

// Scenario
void NullDoVeri::initializeScenario(std::string const&, unsigned short, DOVeri::PINetworkProtocol_t, bool,
                                    PluginClientData*)
{
}

bool NullDoVeri::isScenarioInitialized()
{
  return false;
}

void NullDoVeri::deleteScenario()
{
}

std::string NullDoVeri::getDescription()
{
  return {};
}

void NullDoVeri::setDescription(std::string const&)
{
}

int NullDoVeri::loadDataFile(std::string const&)
{
  return 0;
}

std::string NullDoVeri::getScenarioFileName()
{
  return {};
}

void NullDoVeri::setScenarioFileName(std::string const&)
{
}

std::string NullDoVeri::getClassification()
{
  return {};
}

void NullDoVeri::setClassification(std::string const&)
{
}

unsigned int NullDoVeri::getClassificationColor()
{
  return 0;
}

void NullDoVeri::setClassificationColor(unsigned int)
{
}

int NullDoVeri::getReferenceYear()
{
  return 0;
}

void NullDoVeri::setReferenceYear(int)
{
}

double NullDoVeri::getLatitudeOrigin()
{
  return 0.0;
}

void NullDoVeri::setLatitudeOrigin(double)
{
}

double NullDoVeri::getLongitudeOrigin()
{
  return 0.0;
}

void NullDoVeri::setLongitudeOrigin(double)
{
}

double NullDoVeri::getAltitudeOrigin()
{
  return 0.0;
}

void NullDoVeri::setAltitudeOrigin(double)
{
}

void NullDoVeri::setOriginLLA(double, double, double)
{
}

void NullDoVeri::setTangentPlaneOffsets(double, double, double)
{
}

double NullDoVeri::getTangentPlaneOffsetX()
{
  return 0.0;
}

double NullDoVeri::getTangentPlaneOffsetY()
{
  return 0.0;
}

double NullDoVeri::getTangentPlaneAngle()
{
  return 0.0;
}

int NullDoVeri::getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame*)
{
  return 0;
}

double NullDoVeri::getWindSpeed()
{
  return 0.0;
}

void NullDoVeri::setWindSpeed(double)
{
}

double NullDoVeri::getWindDirection()
{
  return 0.0;
}

void NullDoVeri::setWindDirection(double)
{
}

// Entities: creation, identity, removal, search, adding data
unsigned long NullDoVeri::createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const*)
{
  return 0;
}

unsigned long NullDoVeri::createBeam(unsigned long, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool)
{
  return 0;
}

unsigned long NullDoVeri::createGate(unsigned long, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool)
{
  return 0;
}

unsigned long NullDoVeri::createLobGroup(unsigned long, DOVeri::PILobHeader const*)
{
  return 0;
}

unsigned long NullDoVeri::createLaser(unsigned long, DOVeri::PILaserHeader const*, unsigned long)
{
  return 0;
}

unsigned long NullDoVeri::createProjector(unsigned long, DOVeri::PIProjectorHeader const*)
{
  return 0;
}

unsigned long NullDoVeri::createCustomRendering(unsigned long, DOVeri::PICustomRenderingHeader const*)
{
  return 0;
}

int NullDoVeri::createGenericData(unsigned long, DOVeri::PIGenericDataPoint const*)
{
  return 0;
}

int NullDoVeri::deleteGenericData(unsigned long, std::string const&)
{
  return 0;
}

std::string NullDoVeri::getObjectAlias(unsigned long)
{
  return {};
}

int NullDoVeri::setObjectAlias(unsigned long, std::string const&)
{
  return 0;
}

void NullDoVeri::commitObject(unsigned long)
{
}

DOVeri::PIScenarioObjectType_t NullDoVeri::getObjectType(unsigned long)
{
  return {};
}

void NullDoVeri::removeEntity(unsigned long, bool)
{
}

unsigned long NullDoVeri::findPlatform(std::string const&)
{
  return 0;
}

unsigned long NullDoVeri::findBeam(std::string const&)
{
  return 0;
}

unsigned long NullDoVeri::findGate(std::string const&)
{
  return 0;
}

unsigned long NullDoVeri::findPlatformBeamOrGate(std::string const&)
{
  return 0;
}

int NullDoVeri::addDataPoint(unsigned long, DOVeri::PIPlatformPoint const*)
{
  return 0;
}

int NullDoVeri::addDataPoints(unsigned long, std::vector<DOVeri::PIPlatformPoint> const*)
{
  return 0;
}

int NullDoVeri::addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const*)
{
  return 0;
}

int NullDoVeri::addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const*)
{
  return 0;
}

int NullDoVeri::addDataPoint(unsigned long, DOVeri::PIBeamPoint const*)
{
  return 0;
}

int NullDoVeri::addDataPoint(unsigned long, DOVeri::PIGatePoint const*)
{
  return 0;
}

int NullDoVeri::addDataPoint(unsigned long, DOVeri::PILobPoint const*)
{
  return 0;
}

int NullDoVeri::addLaserOriDataPoint(unsigned long, DOVeri::PILaserPoint const*)
{
  return 0;
}

int NullDoVeri::addLaserMaxRangeDataPoint(unsigned long, double, double)
{
  return 0;
}

int NullDoVeri::addLaserWidthDataPoint(unsigned long, double, int)
{
  return 0;
}

int NullDoVeri::addLaserOffsetDataPoint(unsigned long, DOVeri::PILaserOffset const*)
{
  return 0;
}

int NullDoVeri::addLobGroupDrawStyle(unsigned long, DOVeri::PILobDrawStyle const*)
{
  return 0;
}

unsigned long NullDoVeri::getOriginalId(unsigned long)
{
  return 0;
}

// Entities: reading data points
int NullDoVeri::getDataPoint(unsigned long, double, DOVeri::PIPlatformPoint*, DOVeri::DOVeriRetrievalMethod_t,
                             DOVeri::PICoordReferenceFrame const&)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIPlatformPoint>*,
                              DOVeri::PICoordReferenceFrame const&)
{
  return 0;
}

int NullDoVeri::getDataPoint(unsigned long, double, DOVeri::PIBeamPoint*, DOVeri::DOVeriRetrievalMethod_t)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIBeamPoint>*)
{
  return 0;
}

int NullDoVeri::getDataPoint(unsigned long, double, DOVeri::PIGatePoint*, DOVeri::DOVeriRetrievalMethod_t)
{
  return 0;
}

int NullDoVeri::getDataPoint(unsigned long, double, DOVeri::PIProjectorPoint*, DOVeri::DOVeriRetrievalMethod_t)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIGatePoint>*)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILobPoint>*)
{
  return 0;
}

int NullDoVeri::getDataPoint(unsigned long, double, DOVeri::PILaserPoint*, DOVeri::DOVeriRetrievalMethod_t)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PILaserPoint>*)
{
  return 0;
}

int NullDoVeri::getLaserWidths(unsigned long, double, double, std::vector<std::pair<double, int>>*)
{
  return 0;
}

int NullDoVeri::getLaserMaxRange(unsigned long, double, double, std::vector<std::pair<double, double>>*)
{
  return 0;
}

int NullDoVeri::getLaserOffsets(unsigned long, double, double, std::vector<DOVeri::PILaserOffset>*)
{
  return 0;
}

int NullDoVeri::getLobGroupDrawStyles(unsigned long, double, double, std::vector<DOVeri::PILobDrawStyle>*)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, double, std::vector<DOVeri::PIProjectorPoint>*)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*)
{
  return 0;
}

int NullDoVeri::getDataPoints(unsigned long, double, std::vector<DOVeri::PIGenericDataPoint>*)
{
  return 0;
}

int NullDoVeri::getCurrentGenericData(unsigned long, std::vector<DOVeri::PIGenericDataPoint>*, bool)
{
  return 0;
}

int NullDoVeri::getNumberDataPoints(unsigned long)
{
  return 0;
}

// History lengths and headers
int NullDoVeri::getHistoryLengthPoints(unsigned long)
{
  return 0;
}

void NullDoVeri::setHistoryLengthPoints(unsigned long, int)
{
}

double NullDoVeri::getHistoryLengthSeconds(unsigned long)
{
  return 0.0;
}

void NullDoVeri::setHistoryLengthSeconds(unsigned long, double)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PIPlatformHeader const*)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PIBeamHeader const*)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PIGateHeader const*)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PILobHeader const*)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PIProjectorHeader const*)
{
}

void NullDoVeri::updateHeader(unsigned long, DOVeri::PICustomRenderingHeader const*)
{
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PIPlatformHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PIBeamHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PIGateHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PILobHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PILaserHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PIProjectorHeader*)
{
  return 0;
}

int NullDoVeri::getHeader(unsigned long, DOVeri::PICustomRenderingHeader*)
{
  return 0;
}

// Entity lists
int NullDoVeri::getPlatformList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getBeamList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getLaserList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getBeamList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getLaserList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getGateList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getGateList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getLobGroupList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getLobGroupList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getProjectorList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getProjectorList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getCustomRenderingList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getCustomRenderingList(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getObjectList(std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getGenericDataList(std::vector<unsigned long>*)
{
  return 0;
}

// Entity properties over time
DOVeri::PIPoint NullDoVeri::getObjectOffset(unsigned long)
{
  return DOVeri::PI_INVALID_POINT;
}

void NullDoVeri::setObjectOffset(unsigned long, DOVeri::PIPoint const&)
{
}

DOVeri::PIPoint NullDoVeri::getPlatformOrientationOffset(unsigned long)
{
  return DOVeri::PI_INVALID_POINT;
}

void NullDoVeri::setPlatformOrientationOffset(unsigned long, DOVeri::PIPoint const&)
{
}

DOVeri::PIPoint NullDoVeri::getObjectOrientationOffset(unsigned long)
{
  return DOVeri::PI_INVALID_POINT;
}

void NullDoVeri::setObjectOrientationOffset(unsigned long, DOVeri::PIPoint const&)
{
}

unsigned long NullDoVeri::getObjectHost(unsigned long)
{
  return 0;
}

double NullDoVeri::getEarliestTime(unsigned long)
{
  return 0.0;
}

double NullDoVeri::getLatestTime(unsigned long)
{
  return 0.0;
}

DOVeri::PIVisibilityStatus_t NullDoVeri::getStatus(unsigned long, double)
{
  return {};
}

void NullDoVeri::setStatus(unsigned long, DOVeri::PIVisibilityStatus_t, double)
{
}

DOVeri::PITrackingStatus_t NullDoVeri::getTrackingStatus(unsigned long, double)
{
  return {};
}

void NullDoVeri::setTrackingStatus(unsigned long, DOVeri::PITrackingStatus_t, double)
{
}

unsigned int NullDoVeri::getColor(unsigned long, double)
{
  return 0;
}

void NullDoVeri::setColor(unsigned long, unsigned int, double)
{
}

unsigned long NullDoVeri::getTarget(unsigned long, double)
{
  return 0;
}

void NullDoVeri::setTarget(unsigned long, unsigned long, double)
{
}

void NullDoVeri::getTargets(unsigned long, double, double, std::vector<std::pair<double, unsigned long>>*)
{
}

void NullDoVeri::getStates(unsigned long, double, double, std::vector<std::pair<double, bool>>*)
{
}

void NullDoVeri::getColors(unsigned long, double, double, std::vector<std::pair<double, unsigned int>>*)
{
}

void NullDoVeri::getPlatformScale(unsigned long, double*, double*, double*)
{
}

void NullDoVeri::setPlatformScale(unsigned long, double, double, double)
{
}

bool NullDoVeri::getEntityInterpolatePosition(unsigned long)
{
  return false;
}

void NullDoVeri::setEntityInterpolatePosition(unsigned long, bool)
{
}

// Clock and time conversion
void NullDoVeri::clockSetMode(DOVeri::PIClockMode_t, double)
{
}

DOVeri::PIClockMode_t NullDoVeri::clockGetMode()
{
  return {};
}

double NullDoVeri::clockGetTime()
{
  return 0.0;
}

void NullDoVeri::clockSetTime(double, double)
{
}

double NullDoVeri::clockGetTALO()
{
  return 0.0;
}

void NullDoVeri::clockSetTALO(double)
{
}

bool NullDoVeri::clockIsPlaying()
{
  return false;
}

void NullDoVeri::clockStop()
{
}

void NullDoVeri::clockPlay()
{
}

void NullDoVeri::clockAutoConfigureBeginEnd()
{
}

void NullDoVeri::clockSetBegin(double)
{
}

double NullDoVeri::clockGetBegin()
{
  return 0.0;
}

void NullDoVeri::clockSetEnd(double)
{
}

double NullDoVeri::clockGetEnd()
{
  return 0.0;
}

void NullDoVeri::clockSetStep(double)
{
}

double NullDoVeri::clockGetStep()
{
  return 0.0;
}

void NullDoVeri::clockDisableUserControls(bool)
{
}

bool NullDoVeri::clockGetUserControlsDisabled()
{
  return false;
}

void NullDoVeri::clockSetTimeFormat(kelCore::TimeFormat)
{
}

kelCore::TimeFormat NullDoVeri::clockGetTimeFormat()
{
  return kelCore::TIMEFORMAT_SECONDS;
}

double NullDoVeri::convertTime(int, double, int)
{
  return -999999999.0;
}

double NullDoVeri::convertToScenarioTime(int, double)
{
  return -999999999.0;
}

double NullDoVeri::clockGetVisualTime()
{
  return 0.0;
}

void NullDoVeri::clockSetVisualTime(double)
{
}

bool NullDoVeri::clockIsVisualTimeActive()
{
  return false;
}

// Category data
int NullDoVeri::addCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*)
{
  return 0;
}

int NullDoVeri::removeCategoryData(unsigned long, DOVeri::PICategoryDataPoint const*)
{
  return 0;
}

int NullDoVeri::retrieveAllCategoryData(unsigned long, std::vector<DOVeri::PICategoryDataPoint>*)
{
  return 0;
}

int NullDoVeri::retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>*)
{
  return 0;
}

int NullDoVeri::retrieveCurrentCategoryData(unsigned long, std::map<std::string, std::string>*, bool)
{
  return 0;
}

void* NullDoVeri::regCBCategoryDataChange(PluginClientData*, unsigned long, void (*)(unsigned long, void*), void*)
{
  return nullptr;
}

int NullDoVeri::removeCBCategoryDataChange(void*)
{
  return 0;
}

int NullDoVeri::getEntitiesByCategoryString(std::string const&, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::getEntitiesByCategoryAndValue(std::string const&, std::string const&, DOVeri::PIScenarioObjectType_t,
                                              std::vector<unsigned long>*)
{
  return 0;
}

// Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
int NullDoVeri::addProjector(std::string const&, std::string const&, unsigned long*)
{
  return 0;
}

int NullDoVeri::removeProjector(unsigned long)
{
  return 0;
}

int NullDoVeri::addProjectorFOV(unsigned long, double, double)
{
  return 0;
}

int NullDoVeri::addProjectorOnOff(unsigned long, double, bool)
{
  return 0;
}

int NullDoVeri::setProjectorRasterFileName(unsigned long, std::string const&)
{
  return 0;
}

int NullDoVeri::getProjectorRasterFileName(unsigned long, std::string*)
{
  return 0;
}

int NullDoVeri::setProjectorRasterID(unsigned long, long)
{
  return 0;
}

double NullDoVeri::getAzimuthOffset(unsigned long)
{
  return 0.0;
}

void NullDoVeri::setAzimuthOffset(unsigned long, double)
{
}

double NullDoVeri::getElevationOffset(unsigned long)
{
  return 0.0;
}

void NullDoVeri::setElevationOffset(unsigned long, double)
{
}

void NullDoVeri::setPlatformRCSPatternFileName(unsigned long, std::string const&)
{
}

std::string NullDoVeri::getPlatformRCSPatternFileName(unsigned long)
{
  return {};
}

void* NullDoVeri::regCBPreAuthorizePlatformData(PluginClientData*, unsigned long,
                                                int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*), void*)
{
  return nullptr;
}

int NullDoVeri::removeCBPreAuthorize(void*)
{
  return 0;
}

int NullDoVeri::findObjectsByOriginalID(unsigned long, std::vector<unsigned long>*)
{
  return 0;
}

int NullDoVeri::findObject(DOVeri::PIScenarioObjectType_t, std::string const&, std::vector<unsigned long>*)
{
  return 1;
}

int NullDoVeri::flushEntityData(unsigned long, DOVeri::FlushType)
{
  return 0;
}

// Data tables
int NullDoVeri::addDataTable(unsigned long, std::string const&, std::vector<std::string> const*,
                             std::vector<UTILS::VariableType_t> const*, long*)
{
  return 0;
}

int NullDoVeri::findDataTable(unsigned long, std::string const&, long*)
{
  return 0;
}

int NullDoVeri::getAllDataTableIDs(unsigned long, std::vector<long>*)
{
  return 0;
}

std::string NullDoVeri::getDataTableName(long)
{
  return {};
}

int NullDoVeri::getDataTableColumns(long, std::vector<long>*)
{
  return 0;
}

int NullDoVeri::removeDataTable(long)
{
  return 0;
}

int NullDoVeri::setDataTableColumnUnits(long, std::vector<UTILS::UnitType_t> const*)
{
  return 0;
}

int NullDoVeri::findDataTableColumn(long, std::string const&, long*)
{
  return 0;
}

int NullDoVeri::getDataTableNumColumns(long, long*)
{
  return 0;
}

int NullDoVeri::getDataTableColumnName(long, long, std::string*)
{
  return 0;
}

int NullDoVeri::getDataTableColumnUnits(long, long, UTILS::UnitType_t*)
{
  return 0;
}

int NullDoVeri::getDataTableColumnStorageType(long, long, UTILS::VariableType_t*)
{
  return 0;
}

int NullDoVeri::addDataTableRow(long, DataTableRowT const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, unsigned char const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, signed char const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, unsigned short const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, short const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, unsigned int const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, int const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, unsigned long const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, long const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, float const*)
{
  return 0;
}

int NullDoVeri::addDataTableRowArrayToNullLessTable(long, double, double const*)
{
  return 0;
}

int NullDoVeri::forEachDataTableRow(PluginClientData*, long, double, double, PerDataTableRowFunctor*)
{
  return 0;
}

int NullDoVeri::getDataTableColumnValueIterator(long, long, double, DOVeri::TableColumnIterator*)
{
  return 0;
}

int NullDoVeri::deleteDataTableIterator(void*)
{
  return 0;
}

int NullDoVeri::getDataTableCellTime(DOVeri::TableColumnIterator const*, double*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned char*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, signed char*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned short*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, short*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned int*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, int*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, unsigned long*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, long*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, float*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, double*)
{
  return 0;
}

int NullDoVeri::getDataTableCellValue(long, long, DOVeri::TableColumnIterator const*, std::string*)
{
  return 0;
}

int NullDoVeri::addDataTableColumn(long, long*, std::string const&, UTILS::VariableType_t, UTILS::UnitType_t)
{
  return 0;
}
// END GENERATED DoVeriApi null definitions

}
