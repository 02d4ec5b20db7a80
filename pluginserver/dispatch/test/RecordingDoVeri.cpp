#include "pluginserver/dispatch/test/RecordingDoVeri.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

// BEGIN GENERATED DoVeriApi recording definitions
// Plug-in stop
void RecordingDoVeri::notifyPluginStop(const PluginClientData* a1)
{
  log_.record<void>("notifyPluginStop", {describe(a1)});
}

// Scenario
void RecordingDoVeri::initializeScenario(std::string const& a1, unsigned short a2, DOVeri::PINetworkProtocol_t a3,
                                         bool a4, PluginClientData* a5)
{
  log_.record<void>("initializeScenario", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

bool RecordingDoVeri::isScenarioInitialized()
{
  return log_.record<bool>("isScenarioInitialized", {});
}

void RecordingDoVeri::deleteScenario()
{
  log_.record<void>("deleteScenario", {});
}

std::string RecordingDoVeri::getDescription()
{
  return log_.record<std::string>("getDescription", {});
}

void RecordingDoVeri::setDescription(std::string const& a1)
{
  log_.record<void>("setDescription", {describe(a1)});
}

int RecordingDoVeri::loadDataFile(std::string const& a1)
{
  return log_.record<int>("loadDataFile", {describe(a1)});
}

std::string RecordingDoVeri::getScenarioFileName()
{
  return log_.record<std::string>("getScenarioFileName", {});
}

void RecordingDoVeri::setScenarioFileName(std::string const& a1)
{
  log_.record<void>("setScenarioFileName", {describe(a1)});
}

std::string RecordingDoVeri::getClassification()
{
  return log_.record<std::string>("getClassification", {});
}

void RecordingDoVeri::setClassification(std::string const& a1)
{
  log_.record<void>("setClassification", {describe(a1)});
}

unsigned int RecordingDoVeri::getClassificationColor()
{
  return log_.record<unsigned int>("getClassificationColor", {});
}

void RecordingDoVeri::setClassificationColor(unsigned int a1)
{
  log_.record<void>("setClassificationColor", {describe(a1)});
}

int RecordingDoVeri::getReferenceYear()
{
  return log_.record<int>("getReferenceYear", {});
}

void RecordingDoVeri::setReferenceYear(int a1)
{
  log_.record<void>("setReferenceYear", {describe(a1)});
}

double RecordingDoVeri::getLatitudeOrigin()
{
  return log_.record<double>("getLatitudeOrigin", {});
}

void RecordingDoVeri::setLatitudeOrigin(double a1)
{
  log_.record<void>("setLatitudeOrigin", {describe(a1)});
}

double RecordingDoVeri::getLongitudeOrigin()
{
  return log_.record<double>("getLongitudeOrigin", {});
}

void RecordingDoVeri::setLongitudeOrigin(double a1)
{
  log_.record<void>("setLongitudeOrigin", {describe(a1)});
}

double RecordingDoVeri::getAltitudeOrigin()
{
  return log_.record<double>("getAltitudeOrigin", {});
}

void RecordingDoVeri::setAltitudeOrigin(double a1)
{
  log_.record<void>("setAltitudeOrigin", {describe(a1)});
}

void RecordingDoVeri::setOriginLLA(double a1, double a2, double a3)
{
  log_.record<void>("setOriginLLA", {describe(a1), describe(a2), describe(a3)});
}

void RecordingDoVeri::setTangentPlaneOffsets(double a1, double a2, double a3)
{
  log_.record<void>("setTangentPlaneOffsets", {describe(a1), describe(a2), describe(a3)});
}

double RecordingDoVeri::getTangentPlaneOffsetX()
{
  return log_.record<double>("getTangentPlaneOffsetX", {});
}

double RecordingDoVeri::getTangentPlaneOffsetY()
{
  return log_.record<double>("getTangentPlaneOffsetY", {});
}

double RecordingDoVeri::getTangentPlaneAngle()
{
  return log_.record<double>("getTangentPlaneAngle", {});
}

int RecordingDoVeri::getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* a1)
{
  return log_.record<int>("getScenarioCoordReferenceFrame", {describe(a1)});
}

double RecordingDoVeri::getWindSpeed()
{
  return log_.record<double>("getWindSpeed", {});
}

void RecordingDoVeri::setWindSpeed(double a1)
{
  log_.record<void>("setWindSpeed", {describe(a1)});
}

double RecordingDoVeri::getWindDirection()
{
  return log_.record<double>("getWindDirection", {});
}

void RecordingDoVeri::setWindDirection(double a1)
{
  log_.record<void>("setWindDirection", {describe(a1)});
}

// Entities: creation, identity, removal, search, adding data
unsigned long RecordingDoVeri::createPlatform(DOVeri::PIPlatformHeader const* a1, DOVeri::PIPlatformPoint const* a2)
{
  return log_.record<unsigned long>("createPlatform", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::createBeam(unsigned long a1, DOVeri::PIBeamHeader const* a2,
                                          DOVeri::PIBeamPoint const* a3, bool a4)
{
  return log_.record<unsigned long>("createBeam", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

unsigned long RecordingDoVeri::createGate(unsigned long a1, DOVeri::PIGateHeader const* a2,
                                          DOVeri::PIGatePoint const* a3, bool a4)
{
  return log_.record<unsigned long>("createGate", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

unsigned long RecordingDoVeri::createLobGroup(unsigned long a1, DOVeri::PILobHeader const* a2)
{
  return log_.record<unsigned long>("createLobGroup", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::createLaser(unsigned long a1, DOVeri::PILaserHeader const* a2, unsigned long a3)
{
  return log_.record<unsigned long>("createLaser", {describe(a1), describe(a2), describe(a3)});
}

unsigned long RecordingDoVeri::createProjector(unsigned long a1, DOVeri::PIProjectorHeader const* a2)
{
  return log_.record<unsigned long>("createProjector", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::createCustomRendering(unsigned long a1, DOVeri::PICustomRenderingHeader const* a2)
{
  return log_.record<unsigned long>("createCustomRendering", {describe(a1), describe(a2)});
}

int RecordingDoVeri::createGenericData(unsigned long a1, DOVeri::PIGenericDataPoint const* a2)
{
  return log_.record<int>("createGenericData", {describe(a1), describe(a2)});
}

int RecordingDoVeri::deleteGenericData(unsigned long a1, std::string const& a2)
{
  return log_.record<int>("deleteGenericData", {describe(a1), describe(a2)});
}

std::string RecordingDoVeri::getObjectAlias(unsigned long a1)
{
  return log_.record<std::string>("getObjectAlias", {describe(a1)});
}

int RecordingDoVeri::setObjectAlias(unsigned long a1, std::string const& a2)
{
  return log_.record<int>("setObjectAlias", {describe(a1), describe(a2)});
}

void RecordingDoVeri::commitObject(unsigned long a1)
{
  log_.record<void>("commitObject", {describe(a1)});
}

DOVeri::PIScenarioObjectType_t RecordingDoVeri::getObjectType(unsigned long a1)
{
  return log_.record<DOVeri::PIScenarioObjectType_t>("getObjectType", {describe(a1)});
}

void RecordingDoVeri::removeEntity(unsigned long a1, bool a2)
{
  log_.record<void>("removeEntity", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::findPlatform(std::string const& a1)
{
  return log_.record<unsigned long>("findPlatform", {describe(a1)});
}

unsigned long RecordingDoVeri::findBeam(std::string const& a1)
{
  return log_.record<unsigned long>("findBeam", {describe(a1)});
}

unsigned long RecordingDoVeri::findGate(std::string const& a1)
{
  return log_.record<unsigned long>("findGate", {describe(a1)});
}

unsigned long RecordingDoVeri::findPlatformBeamOrGate(std::string const& a1)
{
  return log_.record<unsigned long>("findPlatformBeamOrGate", {describe(a1)});
}

int RecordingDoVeri::addDataPoint(unsigned long a1, DOVeri::PIPlatformPoint const* a2)
{
  return log_.record<int>("addDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addDataPoints(unsigned long a1, std::vector<DOVeri::PIPlatformPoint> const* a2)
{
  return log_.record<int>("addDataPoints", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const* a1)
{
  return log_.record<int>("addDataPoints", {describe(a1)});
}

int RecordingDoVeri::addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const* a1)
{
  return log_.record<int>("addDataPoints", {describe(a1)});
}

int RecordingDoVeri::addDataPoint(unsigned long a1, DOVeri::PIBeamPoint const* a2)
{
  return log_.record<int>("addDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addDataPoint(unsigned long a1, DOVeri::PIGatePoint const* a2)
{
  return log_.record<int>("addDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addDataPoint(unsigned long a1, DOVeri::PILobPoint const* a2)
{
  return log_.record<int>("addDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addLaserOriDataPoint(unsigned long a1, DOVeri::PILaserPoint const* a2)
{
  return log_.record<int>("addLaserOriDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addLaserMaxRangeDataPoint(unsigned long a1, double a2, double a3)
{
  return log_.record<int>("addLaserMaxRangeDataPoint", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addLaserWidthDataPoint(unsigned long a1, double a2, int a3)
{
  return log_.record<int>("addLaserWidthDataPoint", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addLaserOffsetDataPoint(unsigned long a1, DOVeri::PILaserOffset const* a2)
{
  return log_.record<int>("addLaserOffsetDataPoint", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addLobGroupDrawStyle(unsigned long a1, DOVeri::PILobDrawStyle const* a2)
{
  return log_.record<int>("addLobGroupDrawStyle", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::getOriginalId(unsigned long a1)
{
  return log_.record<unsigned long>("getOriginalId", {describe(a1)});
}

// Entities: reading data points
int RecordingDoVeri::getDataPoint(unsigned long a1, double a2, DOVeri::PIPlatformPoint* a3,
                                  DOVeri::DOVeriRetrievalMethod_t a4, DOVeri::PICoordReferenceFrame const& a5)
{
  return log_.record<int>("getDataPoint", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIPlatformPoint>* a4,
                                   DOVeri::PICoordReferenceFrame const& a5)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingDoVeri::getDataPoint(unsigned long a1, double a2, DOVeri::PIBeamPoint* a3,
                                  DOVeri::DOVeriRetrievalMethod_t a4)
{
  return log_.record<int>("getDataPoint", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIBeamPoint>* a4)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoint(unsigned long a1, double a2, DOVeri::PIGatePoint* a3,
                                  DOVeri::DOVeriRetrievalMethod_t a4)
{
  return log_.record<int>("getDataPoint", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoint(unsigned long a1, double a2, DOVeri::PIProjectorPoint* a3,
                                  DOVeri::DOVeriRetrievalMethod_t a4)
{
  return log_.record<int>("getDataPoint", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIGatePoint>* a4)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILobPoint>* a4)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoint(unsigned long a1, double a2, DOVeri::PILaserPoint* a3,
                                  DOVeri::DOVeriRetrievalMethod_t a4)
{
  return log_.record<int>("getDataPoint", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILaserPoint>* a4)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getLaserWidths(unsigned long a1, double a2, double a3, std::vector<std::pair<double, int>>* a4)
{
  return log_.record<int>("getLaserWidths", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getLaserMaxRange(unsigned long a1, double a2, double a3,
                                      std::vector<std::pair<double, double>>* a4)
{
  return log_.record<int>("getLaserMaxRange", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getLaserOffsets(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILaserOffset>* a4)
{
  return log_.record<int>("getLaserOffsets", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getLobGroupDrawStyles(unsigned long a1, double a2, double a3,
                                           std::vector<DOVeri::PILobDrawStyle>* a4)
{
  return log_.record<int>("getLobGroupDrawStyles", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIProjectorPoint>* a4)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, std::vector<DOVeri::PIGenericDataPoint>* a2)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getDataPoints(unsigned long a1, double a2, std::vector<DOVeri::PIGenericDataPoint>* a3)
{
  return log_.record<int>("getDataPoints", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getCurrentGenericData(unsigned long a1, std::vector<DOVeri::PIGenericDataPoint>* a2, bool a3)
{
  return log_.record<int>("getCurrentGenericData", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getNumberDataPoints(unsigned long a1)
{
  return log_.record<int>("getNumberDataPoints", {describe(a1)});
}

// History lengths and headers
int RecordingDoVeri::getHistoryLengthPoints(unsigned long a1)
{
  return log_.record<int>("getHistoryLengthPoints", {describe(a1)});
}

void RecordingDoVeri::setHistoryLengthPoints(unsigned long a1, int a2)
{
  log_.record<void>("setHistoryLengthPoints", {describe(a1), describe(a2)});
}

double RecordingDoVeri::getHistoryLengthSeconds(unsigned long a1)
{
  return log_.record<double>("getHistoryLengthSeconds", {describe(a1)});
}

void RecordingDoVeri::setHistoryLengthSeconds(unsigned long a1, double a2)
{
  log_.record<void>("setHistoryLengthSeconds", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PIPlatformHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PIBeamHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PIGateHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PILobHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PIProjectorHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

void RecordingDoVeri::updateHeader(unsigned long a1, DOVeri::PICustomRenderingHeader const* a2)
{
  log_.record<void>("updateHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PIPlatformHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PIBeamHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PIGateHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PILobHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PILaserHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PIProjectorHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getHeader(unsigned long a1, DOVeri::PICustomRenderingHeader* a2)
{
  return log_.record<int>("getHeader", {describe(a1), describe(a2)});
}

// Entity lists
int RecordingDoVeri::getPlatformList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getPlatformList", {describe(a1)});
}

int RecordingDoVeri::getBeamList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getBeamList", {describe(a1)});
}

int RecordingDoVeri::getLaserList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getLaserList", {describe(a1)});
}

int RecordingDoVeri::getBeamList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getBeamList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getLaserList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getLaserList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getGateList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getGateList", {describe(a1)});
}

int RecordingDoVeri::getGateList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getGateList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getLobGroupList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getLobGroupList", {describe(a1)});
}

int RecordingDoVeri::getLobGroupList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getLobGroupList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getProjectorList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getProjectorList", {describe(a1)});
}

int RecordingDoVeri::getProjectorList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getProjectorList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getCustomRenderingList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getCustomRenderingList", {describe(a1)});
}

int RecordingDoVeri::getCustomRenderingList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getCustomRenderingList", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getObjectList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getObjectList", {describe(a1)});
}

int RecordingDoVeri::getGenericDataList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getGenericDataList", {describe(a1)});
}

// Entity properties over time
DOVeri::PIPoint RecordingDoVeri::getObjectOffset(unsigned long a1)
{
  return log_.record<DOVeri::PIPoint>("getObjectOffset", {describe(a1)});
}

void RecordingDoVeri::setObjectOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  log_.record<void>("setObjectOffset", {describe(a1), describe(a2)});
}

DOVeri::PIPoint RecordingDoVeri::getPlatformOrientationOffset(unsigned long a1)
{
  return log_.record<DOVeri::PIPoint>("getPlatformOrientationOffset", {describe(a1)});
}

void RecordingDoVeri::setPlatformOrientationOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  log_.record<void>("setPlatformOrientationOffset", {describe(a1), describe(a2)});
}

DOVeri::PIPoint RecordingDoVeri::getObjectOrientationOffset(unsigned long a1)
{
  return log_.record<DOVeri::PIPoint>("getObjectOrientationOffset", {describe(a1)});
}

void RecordingDoVeri::setObjectOrientationOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  log_.record<void>("setObjectOrientationOffset", {describe(a1), describe(a2)});
}

unsigned long RecordingDoVeri::getObjectHost(unsigned long a1)
{
  return log_.record<unsigned long>("getObjectHost", {describe(a1)});
}

double RecordingDoVeri::getEarliestTime(unsigned long a1)
{
  return log_.record<double>("getEarliestTime", {describe(a1)});
}

double RecordingDoVeri::getLatestTime(unsigned long a1)
{
  return log_.record<double>("getLatestTime", {describe(a1)});
}

DOVeri::PIVisibilityStatus_t RecordingDoVeri::getStatus(unsigned long a1, double a2)
{
  return log_.record<DOVeri::PIVisibilityStatus_t>("getStatus", {describe(a1), describe(a2)});
}

void RecordingDoVeri::setStatus(unsigned long a1, DOVeri::PIVisibilityStatus_t a2, double a3)
{
  log_.record<void>("setStatus", {describe(a1), describe(a2), describe(a3)});
}

DOVeri::PITrackingStatus_t RecordingDoVeri::getTrackingStatus(unsigned long a1, double a2)
{
  return log_.record<DOVeri::PITrackingStatus_t>("getTrackingStatus", {describe(a1), describe(a2)});
}

void RecordingDoVeri::setTrackingStatus(unsigned long a1, DOVeri::PITrackingStatus_t a2, double a3)
{
  log_.record<void>("setTrackingStatus", {describe(a1), describe(a2), describe(a3)});
}

unsigned int RecordingDoVeri::getColor(unsigned long a1, double a2)
{
  return log_.record<unsigned int>("getColor", {describe(a1), describe(a2)});
}

void RecordingDoVeri::setColor(unsigned long a1, unsigned int a2, double a3)
{
  log_.record<void>("setColor", {describe(a1), describe(a2), describe(a3)});
}

unsigned long RecordingDoVeri::getTarget(unsigned long a1, double a2)
{
  return log_.record<unsigned long>("getTarget", {describe(a1), describe(a2)});
}

void RecordingDoVeri::setTarget(unsigned long a1, unsigned long a2, double a3)
{
  log_.record<void>("setTarget", {describe(a1), describe(a2), describe(a3)});
}

void RecordingDoVeri::getTargets(unsigned long a1, double a2, double a3,
                                 std::vector<std::pair<double, unsigned long>>* a4)
{
  log_.record<void>("getTargets", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingDoVeri::getStates(unsigned long a1, double a2, double a3, std::vector<std::pair<double, bool>>* a4)
{
  log_.record<void>("getStates", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingDoVeri::getColors(unsigned long a1, double a2, double a3,
                                std::vector<std::pair<double, unsigned int>>* a4)
{
  log_.record<void>("getColors", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingDoVeri::getPlatformScale(unsigned long a1, double* a2, double* a3, double* a4)
{
  log_.record<void>("getPlatformScale", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingDoVeri::setPlatformScale(unsigned long a1, double a2, double a3, double a4)
{
  log_.record<void>("setPlatformScale", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

bool RecordingDoVeri::getEntityInterpolatePosition(unsigned long a1)
{
  return log_.record<bool>("getEntityInterpolatePosition", {describe(a1)});
}

void RecordingDoVeri::setEntityInterpolatePosition(unsigned long a1, bool a2)
{
  log_.record<void>("setEntityInterpolatePosition", {describe(a1), describe(a2)});
}

// Clock and time conversion
void RecordingDoVeri::clockSetMode(DOVeri::PIClockMode_t a1, double a2)
{
  log_.record<void>("clockSetMode", {describe(a1), describe(a2)});
}

DOVeri::PIClockMode_t RecordingDoVeri::clockGetMode()
{
  return log_.record<DOVeri::PIClockMode_t>("clockGetMode", {});
}

double RecordingDoVeri::clockGetTime()
{
  return log_.record<double>("clockGetTime", {});
}

void RecordingDoVeri::clockSetTime(double a1, double a2)
{
  log_.record<void>("clockSetTime", {describe(a1), describe(a2)});
}

double RecordingDoVeri::clockGetTALO()
{
  return log_.record<double>("clockGetTALO", {});
}

void RecordingDoVeri::clockSetTALO(double a1)
{
  log_.record<void>("clockSetTALO", {describe(a1)});
}

bool RecordingDoVeri::clockIsPlaying()
{
  return log_.record<bool>("clockIsPlaying", {});
}

void RecordingDoVeri::clockStop()
{
  log_.record<void>("clockStop", {});
}

void RecordingDoVeri::clockPlay()
{
  log_.record<void>("clockPlay", {});
}

void RecordingDoVeri::clockAutoConfigureBeginEnd()
{
  log_.record<void>("clockAutoConfigureBeginEnd", {});
}

void RecordingDoVeri::clockSetBegin(double a1)
{
  log_.record<void>("clockSetBegin", {describe(a1)});
}

double RecordingDoVeri::clockGetBegin()
{
  return log_.record<double>("clockGetBegin", {});
}

void RecordingDoVeri::clockSetEnd(double a1)
{
  log_.record<void>("clockSetEnd", {describe(a1)});
}

double RecordingDoVeri::clockGetEnd()
{
  return log_.record<double>("clockGetEnd", {});
}

void RecordingDoVeri::clockSetStep(double a1)
{
  log_.record<void>("clockSetStep", {describe(a1)});
}

double RecordingDoVeri::clockGetStep()
{
  return log_.record<double>("clockGetStep", {});
}

void RecordingDoVeri::clockDisableUserControls(bool a1)
{
  log_.record<void>("clockDisableUserControls", {describe(a1)});
}

bool RecordingDoVeri::clockGetUserControlsDisabled()
{
  return log_.record<bool>("clockGetUserControlsDisabled", {});
}

void RecordingDoVeri::clockSetTimeFormat(kelCore::TimeFormat a1)
{
  log_.record<void>("clockSetTimeFormat", {describe(a1)});
}

kelCore::TimeFormat RecordingDoVeri::clockGetTimeFormat()
{
  return log_.record<kelCore::TimeFormat>("clockGetTimeFormat", {});
}

double RecordingDoVeri::convertTime(int a1, double a2, int a3)
{
  return log_.record<double>("convertTime", {describe(a1), describe(a2), describe(a3)});
}

double RecordingDoVeri::convertToScenarioTime(int a1, double a2)
{
  return log_.record<double>("convertToScenarioTime", {describe(a1), describe(a2)});
}

double RecordingDoVeri::clockGetVisualTime()
{
  return log_.record<double>("clockGetVisualTime", {});
}

void RecordingDoVeri::clockSetVisualTime(double a1)
{
  log_.record<void>("clockSetVisualTime", {describe(a1)});
}

bool RecordingDoVeri::clockIsVisualTimeActive()
{
  return log_.record<bool>("clockIsVisualTimeActive", {});
}

// Category data
int RecordingDoVeri::addCategoryData(unsigned long a1, DOVeri::PICategoryDataPoint const* a2)
{
  return log_.record<int>("addCategoryData", {describe(a1), describe(a2)});
}

int RecordingDoVeri::removeCategoryData(unsigned long a1, DOVeri::PICategoryDataPoint const* a2)
{
  return log_.record<int>("removeCategoryData", {describe(a1), describe(a2)});
}

int RecordingDoVeri::retrieveAllCategoryData(unsigned long a1, std::vector<DOVeri::PICategoryDataPoint>* a2)
{
  return log_.record<int>("retrieveAllCategoryData", {describe(a1), describe(a2)});
}

int RecordingDoVeri::retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* a1)
{
  return log_.record<int>("retrieveScenarioCategories", {describe(a1)});
}

int RecordingDoVeri::retrieveCurrentCategoryData(unsigned long a1, std::map<std::string, std::string>* a2, bool a3)
{
  return log_.record<int>("retrieveCurrentCategoryData", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingDoVeri::regCBCategoryDataChange(PluginClientData* a1, unsigned long a2, void (*a3)(unsigned long, void*),
                                               void* a4)
{
  return log_.record<void*>("regCBCategoryDataChange", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::removeCBCategoryDataChange(void* a1)
{
  return log_.record<int>("removeCBCategoryDataChange", {describe(a1)});
}

int RecordingDoVeri::getEntitiesByCategoryString(std::string const& a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("getEntitiesByCategoryString", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getEntitiesByCategoryAndValue(std::string const& a1, std::string const& a2,
                                                   DOVeri::PIScenarioObjectType_t a3, std::vector<unsigned long>* a4)
{
  return log_.record<int>("getEntitiesByCategoryAndValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

// Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
int RecordingDoVeri::addProjector(std::string const& a1, std::string const& a2, unsigned long* a3)
{
  return log_.record<int>("addProjector", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::removeProjector(unsigned long a1)
{
  return log_.record<int>("removeProjector", {describe(a1)});
}

int RecordingDoVeri::addProjectorFOV(unsigned long a1, double a2, double a3)
{
  return log_.record<int>("addProjectorFOV", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addProjectorOnOff(unsigned long a1, double a2, bool a3)
{
  return log_.record<int>("addProjectorOnOff", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::setProjectorRasterFileName(unsigned long a1, std::string const& a2)
{
  return log_.record<int>("setProjectorRasterFileName", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getProjectorRasterFileName(unsigned long a1, std::string* a2)
{
  return log_.record<int>("getProjectorRasterFileName", {describe(a1), describe(a2)});
}

int RecordingDoVeri::setProjectorRasterID(unsigned long a1, long a2)
{
  return log_.record<int>("setProjectorRasterID", {describe(a1), describe(a2)});
}

double RecordingDoVeri::getAzimuthOffset(unsigned long a1)
{
  return log_.record<double>("getAzimuthOffset", {describe(a1)});
}

void RecordingDoVeri::setAzimuthOffset(unsigned long a1, double a2)
{
  log_.record<void>("setAzimuthOffset", {describe(a1), describe(a2)});
}

double RecordingDoVeri::getElevationOffset(unsigned long a1)
{
  return log_.record<double>("getElevationOffset", {describe(a1)});
}

void RecordingDoVeri::setElevationOffset(unsigned long a1, double a2)
{
  log_.record<void>("setElevationOffset", {describe(a1), describe(a2)});
}

void RecordingDoVeri::setPlatformRCSPatternFileName(unsigned long a1, std::string const& a2)
{
  log_.record<void>("setPlatformRCSPatternFileName", {describe(a1), describe(a2)});
}

std::string RecordingDoVeri::getPlatformRCSPatternFileName(unsigned long a1)
{
  return log_.record<std::string>("getPlatformRCSPatternFileName", {describe(a1)});
}

void* RecordingDoVeri::regCBPreAuthorizePlatformData(PluginClientData* a1, unsigned long a2,
                                                     int (*a3)(unsigned long, DOVeri::PIPlatformPoint*, void*),
                                                     void* a4)
{
  return log_.record<void*>("regCBPreAuthorizePlatformData", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::removeCBPreAuthorize(void* a1)
{
  return log_.record<int>("removeCBPreAuthorize", {describe(a1)});
}

int RecordingDoVeri::findObjectsByOriginalID(unsigned long a1, std::vector<unsigned long>* a2)
{
  return log_.record<int>("findObjectsByOriginalID", {describe(a1), describe(a2)});
}

int RecordingDoVeri::findObject(DOVeri::PIScenarioObjectType_t a1, std::string const& a2,
                                std::vector<unsigned long>* a3)
{
  return log_.record<int>("findObject", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::flushEntityData(unsigned long a1, DOVeri::FlushType a2)
{
  return log_.record<int>("flushEntityData", {describe(a1), describe(a2)});
}

// Data tables
int RecordingDoVeri::addDataTable(unsigned long a1, std::string const& a2, std::vector<std::string> const* a3,
                                  std::vector<UTILS::VariableType_t> const* a4, long* a5)
{
  return log_.record<int>("addDataTable", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingDoVeri::findDataTable(unsigned long a1, std::string const& a2, long* a3)
{
  return log_.record<int>("findDataTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getAllDataTableIDs(unsigned long a1, std::vector<long>* a2)
{
  return log_.record<int>("getAllDataTableIDs", {describe(a1), describe(a2)});
}

std::string RecordingDoVeri::getDataTableName(long a1)
{
  return log_.record<std::string>("getDataTableName", {describe(a1)});
}

int RecordingDoVeri::getDataTableColumns(long a1, std::vector<long>* a2)
{
  return log_.record<int>("getDataTableColumns", {describe(a1), describe(a2)});
}

int RecordingDoVeri::removeDataTable(long a1)
{
  return log_.record<int>("removeDataTable", {describe(a1)});
}

int RecordingDoVeri::setDataTableColumnUnits(long a1, std::vector<UTILS::UnitType_t> const* a2)
{
  return log_.record<int>("setDataTableColumnUnits", {describe(a1), describe(a2)});
}

int RecordingDoVeri::findDataTableColumn(long a1, std::string const& a2, long* a3)
{
  return log_.record<int>("findDataTableColumn", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getDataTableNumColumns(long a1, long* a2)
{
  return log_.record<int>("getDataTableNumColumns", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getDataTableColumnName(long a1, long a2, std::string* a3)
{
  return log_.record<int>("getDataTableColumnName", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getDataTableColumnUnits(long a1, long a2, UTILS::UnitType_t* a3)
{
  return log_.record<int>("getDataTableColumnUnits", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::getDataTableColumnStorageType(long a1, long a2, UTILS::VariableType_t* a3)
{
  return log_.record<int>("getDataTableColumnStorageType", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRow(long a1, DataTableRowT const* a2)
{
  return log_.record<int>("addDataTableRow", {describe(a1), describe(a2)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned char const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, signed char const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned short const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, short const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned int const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, int const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned long const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, long const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, float const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::addDataTableRowArrayToNullLessTable(long a1, double a2, double const* a3)
{
  return log_.record<int>("addDataTableRowArrayToNullLessTable", {describe(a1), describe(a2), describe(a3)});
}

int RecordingDoVeri::forEachDataTableRow(PluginClientData* a1, long a2, double a3, double a4,
                                         PerDataTableRowFunctor* a5)
{
  return log_.record<int>("forEachDataTableRow", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingDoVeri::getDataTableColumnValueIterator(long a1, long a2, double a3, DOVeri::TableColumnIterator* a4)
{
  return log_.record<int>("getDataTableColumnValueIterator", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::deleteDataTableIterator(void* a1)
{
  return log_.record<int>("deleteDataTableIterator", {describe(a1)});
}

int RecordingDoVeri::getDataTableCellTime(DOVeri::TableColumnIterator const* a1, double* a2)
{
  return log_.record<int>("getDataTableCellTime", {describe(a1), describe(a2)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned char* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, signed char* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned short* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, short* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned int* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, int* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned long* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, long* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, float* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, double* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, std::string* a4)
{
  return log_.record<int>("getDataTableCellValue", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingDoVeri::addDataTableColumn(long a1, long* a2, std::string const& a3, UTILS::VariableType_t a4,
                                        UTILS::UnitType_t a5)
{
  return log_.record<int>("addDataTableColumn", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}
// END GENERATED DoVeriApi recording definitions

}
