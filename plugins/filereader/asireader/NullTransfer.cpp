/*
 * Stands in for the host and drops what it is sent, so that the commands can run their full course
 * without one. Creations hand out ids from one counter, and results are chosen so that the callers
 * go on as after a success. Nothing is stored: a value that was set is not found by a later get,
 * and output arguments are left alone except for new table and column ids.
 */
#include "plugins/filereader/asireader/NullTransfer.h"

namespace FileReaderPlugin
{

// Entities, tables and columns share this counter, so no two of them get the same id. Callers take
// 0 from a creation as a failure, so the counter has to start above 0.
int64_t NullTransfer::nextId_()
{
  return counter_++;
}

void NullTransfer::setReferenceYear(int)
{
}

// Constant, as setReferenceYear drops its value. ReferenceYear::transmit() reads this back, so the
// scenario works with 1970 whatever year the file gives.
int NullTransfer::getReferenceYear()
{
  return 1970;
}

void NullTransfer::setClassification(const std::string&)
{
}

void NullTransfer::setClassificationColor(PIColor_t)
{
}

void NullTransfer::setDescription(const std::string&)
{
}

void NullTransfer::setWindSpeed(double)
{
}

void NullTransfer::setWindDirection(double)
{
}

int NullTransfer::loadTerrainConfiguration(const std::string&)
{
  return 0;
}

// Not 0, which PlatformAttachedGOG reports as a failed load.
uint64_t NullTransfer::loadGOGFile(const std::string&, DOVeri::UniqueID_t)
{
  return 1;
}

void NullTransfer::loadViewFile(const std::string&)
{
}

void NullTransfer::loadMediaFile(const std::string&)
{
}

int NullTransfer::loadRangeConfiguration(const std::string&, bool, const std::string&)
{
  return 0;
}

int NullTransfer::loadPrefRuleFile(const std::string&, std::vector<unsigned int>*)
{
  return 0;
}

void NullTransfer::removeAllPrefRules()
{
}

bool NullTransfer::runningInLintra()
{
  return false;
}

bool NullTransfer::runningInLintra10()
{
  return false;
}

// 0 is success here, as for the point calls below; PlatformCategoryCommand warns on other values.
int NullTransfer::addCategoryData(DOVeri::UniqueID_t, const DOVeri::PICategoryDataPoint*)
{
  return 0;
}

int NullTransfer::createGenericData(DOVeri::UniqueID_t, const DOVeri::PIGenericDataPoint*)
{
  return 0;
}

void NullTransfer::setColor(DOVeri::UniqueID_t, PIColor_t, double)
{
}

void NullTransfer::setStatus(DOVeri::UniqueID_t, DOVeri::PIVisibilityStatus_t, double)
{
}

void NullTransfer::setTarget(DOVeri::UniqueID_t, DOVeri::UniqueID_t, double)
{
}

void NullTransfer::setEntityInterpolate(DOVeri::UniqueID_t, bool)
{
}

void NullTransfer::setObjectOffset(DOVeri::UniqueID_t, const DOVeri::PIPoint&)
{
}

// GateRollOffset puts its angle into z of this point and hands it to setObjectOrientationOffset,
// which drops it, so these values go no further on that path.
DOVeri::PIPoint NullTransfer::getObjectOrientationOffset(DOVeri::UniqueID_t)
{
  return DOVeri::PIPoint(-999999999.0, -999999999.0, -999999999.0);
}

void NullTransfer::setObjectOrientationOffset(DOVeri::UniqueID_t, const DOVeri::PIPoint&)
{
}

int NullTransfer::flushEntityData(DOVeri::UniqueID_t, DOVeri::FlushType)
{
  return 0;
}

void NullTransfer::setAzimuthOffset(DOVeri::UniqueID_t, double)
{
}

void NullTransfer::setElevationOffset(DOVeri::UniqueID_t, double)
{
}

// The new id goes out through tableId, which must not be null.
int NullTransfer::addDataTable(DOVeri::UniqueID_t, const std::string&, const std::vector<std::string>*, const std::vector<UTILS::VariableType_t>*, DataTableId_t* tableId)
{
  *tableId = nextId_();
  return 1;
}

int NullTransfer::setDataTableColumnUnits(DataTableId_t, const std::vector<UTILS::UnitType_t>*)
{
  return 1;
}

int NullTransfer::addDataTableRow(DataTableId_t, const DataTableRowT*)
{
  return 1;
}

// Leaves the id argument unwritten, so a caller must not read it after this call.
int NullTransfer::findDataTable(DOVeri::UniqueID_t, const std::string&, DataTableId_t*)
{
  return 0;
}

// Adds no columns to the caller's vector.
int NullTransfer::getDataTableColumns(DataTableId_t, std::vector<DataColumnId_t>*)
{
  return 0;
}

// The name argument keeps whatever the caller put there.
int NullTransfer::getDataTableColumnName(DataTableId_t, DataColumnId_t, std::string*)
{
  return 1;
}

// Like addDataTable, this writes a fresh id through its pointer, so column must not be null.
int NullTransfer::addDataTableColumn(DataTableId_t, DataColumnId_t* column, const std::string&, UTILS::VariableType_t, UTILS::UnitType_t)
{
  *column = nextId_();
  return 0;
}

DOVeri::UniqueID_t NullTransfer::createBeam(DOVeri::UniqueID_t, const DOVeri::PIBeamHeader*, const DOVeri::PIBeamPoint*, bool)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

void NullTransfer::updateHeader(DOVeri::UniqueID_t, const DOVeri::PIBeamHeader*)
{
}

int NullTransfer::addDataPoint(DOVeri::UniqueID_t, const DOVeri::PIBeamPoint*)
{
  return 0;
}

int NullTransfer::setAntennaInfo(DOVeri::UniqueID_t, PIORVANE::PIAntennaName_t, PIORVANE::PIAntennaAlgorithm_t, PIORVANE::PIAntennaPolarity_t, const std::string&, double, double, double)
{
  return 0;
}

int NullTransfer::rfpropSetInputFiles(DOVeri::UniqueID_t, const std::vector<std::string>*)
{
  return 0;
}

DOVeri::UniqueID_t NullTransfer::createCustomRendering(DOVeri::UniqueID_t, const DOVeri::PICustomRenderingHeader*)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

// The header is not filled in; the same holds for the gate and platform versions below.
int NullTransfer::getHeader(DOVeri::UniqueID_t, DOVeri::PICustomRenderingHeader*)
{
  return 0;
}

void NullTransfer::updateHeader(DOVeri::UniqueID_t, const DOVeri::PICustomRenderingHeader*)
{
}

DOVeri::UniqueID_t NullTransfer::createGate(DOVeri::UniqueID_t, const DOVeri::PIGateHeader*, const DOVeri::PIGatePoint*, bool)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

int NullTransfer::getHeader(DOVeri::UniqueID_t, DOVeri::PIGateHeader*)
{
  return 0;
}

void NullTransfer::updateHeader(DOVeri::UniqueID_t, const DOVeri::PIGateHeader*)
{
}

int NullTransfer::addDataPoint(DOVeri::UniqueID_t, const DOVeri::PIGatePoint*)
{
  return 0;
}

// LaserOri::create_ keeps this id as the laser's unique id, so the laser counts as present and its
// held lines are released. A 0 would be reported as a failed creation.
DOVeri::UniqueID_t NullTransfer::createLaser(DOVeri::UniqueID_t, const DOVeri::PILaserHeader*, uint64_t)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

// LaserOri and the laser data lines warn on a result other than 0, so this and the next three
// calls return 0.
int NullTransfer::addLaserOriDataPoint(DOVeri::UniqueID_t, const DOVeri::PILaserPoint*)
{
  return 0;
}

int NullTransfer::addLaserMaxRangeDataPoint(DOVeri::UniqueID_t, double, double)
{
  return 0;
}

int NullTransfer::addLaserWidthDataPoint(DOVeri::UniqueID_t, double, int)
{
  return 0;
}

int NullTransfer::addLaserOffsetDataPoint(DOVeri::UniqueID_t, const DOVeri::PILaserOffset*)
{
  return 0;
}

// LobData::create_ refuses the group on 0, so the id has to come from the counter.
DOVeri::UniqueID_t NullTransfer::createLob(DOVeri::UniqueID_t, const DOVeri::PILobHeader*)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

int NullTransfer::addDataPoint(DOVeri::UniqueID_t, const DOVeri::PILobPoint*)
{
  return 0;
}

int NullTransfer::addLobDrawStyle(DOVeri::UniqueID_t, const DOVeri::PILobDrawStyle*)
{
  return 0;
}

// PlatformData treats 0 as a failed creation. The id returned here is what later lines of the
// platform, and the creation of its lasers and groups, depend on.
DOVeri::UniqueID_t NullTransfer::createPlatform(const DOVeri::PIPlatformHeader*, const DOVeri::PIPlatformPoint*)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

int NullTransfer::getHeader(DOVeri::UniqueID_t, DOVeri::PIPlatformHeader*)
{
  return 0;
}

void NullTransfer::updateHeader(DOVeri::UniqueID_t, const DOVeri::PIPlatformHeader*)
{
}

int NullTransfer::addDataPoint(DOVeri::UniqueID_t, const DOVeri::PIPlatformPoint*)
{
  return 0;
}

// Empty even after a name was set, so PlatformRCS does not warn here about a second pattern file.
std::string NullTransfer::getPlatformRCSPatternFileName(DOVeri::UniqueID_t)
{
  return std::string();
}

void NullTransfer::setPlatformRCSPatternFileName(DOVeri::UniqueID_t, const std::string&)
{
}

DOVeri::UniqueID_t NullTransfer::createProjector(DOVeri::UniqueID_t, const DOVeri::PIProjectorHeader*)
{
  return static_cast<DOVeri::UniqueID_t>(nextId_());
}

int NullTransfer::addProjectorFOV(DOVeri::UniqueID_t, double, double)
{
  return 1;
}

int NullTransfer::setProjectorRasterFileName(DOVeri::UniqueID_t, const std::string&)
{
  return 1;
}

void NullTransfer::setProjectorInterpolateFov(DOVeri::UniqueID_t, bool)
{
}

}
