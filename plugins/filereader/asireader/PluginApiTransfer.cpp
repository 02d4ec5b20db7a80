/*
 * Forwards the reader's operations on the scenario, its entities, data tables and overlays to the
 * client functions in the namespaces DOVeri, PIORVANE and PILintra. Each method makes one call and
 * hands back what it returned, so the meaning of a result is the client function's own and differs
 * between calls. The object keeps no state: the ids that tie calls together, such as a platform's
 * id given as the host of a beam, stay with the caller. Nothing is checked, logged or retried
 * here, so the commands that send through this class must judge the results themselves.
 */
#include "plugins/filereader/asireader/PluginApiTransfer.h"

#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANEView.h"

namespace AsiReader
{

void PluginApiTransfer::setReferenceYear(int year)
{
  // The namespace in front is essential: inside the member, a bare setReferenceYear(year) would
  // find the member itself and recurse without end. The same goes for the other methods that share
  // their client function's name.
  DOVeri::setReferenceYear(year);
}

int PluginApiTransfer::getReferenceYear()
{
  // Asked of the host at each call, since no year is cached here.
  return DOVeri::getReferenceYear();
}

void PluginApiTransfer::setClassification(const std::string& text)
{
  DOVeri::setClassification(text);
}

// Text and color travel in separate calls; setting one here does not touch the other.
void PluginApiTransfer::setClassificationColor(PIColor_t color)
{
  DOVeri::setClassificationColor(color);
}

void PluginApiTransfer::setDescription(const std::string& text)
{
  DOVeri::setDescription(text);
}

void PluginApiTransfer::setWindSpeed(double speed)
{
  DOVeri::setWindSpeed(speed);
}

// Speed and direction are likewise independent calls, so a line that gives both needs two.
void PluginApiTransfer::setWindDirection(double direction)
{
  DOVeri::setWindDirection(direction);
}

int PluginApiTransfer::loadTerrainConfiguration(const std::string& file)
{
  // The status goes back unread; a configuration that fails to load leaves no trace unless the
  // caller looks at it.
  return PIORVANE::loadTerrainConfiguration(file);
}

uint64_t PluginApiTransfer::loadGOGFile(const std::string& file, DOVeri::UniqueID_t id)
{
  // The cast turns the host's handle into a plain 64-bit number, so callers can keep it without
  // knowing its type. The fixed true is what loads the overlay finalized; callers cannot choose
  // otherwise.
  return reinterpret_cast<uint64_t>(PIORVANE::loadGOGFile(file, id, true));
}

void PluginApiTransfer::loadViewFile(const std::string& file)
{
  PIORVANE::loadViewFile(file);
}

void PluginApiTransfer::loadMediaFile(const std::string& file)
{
  PIORVANE::loadMediaFile(file);
}

int PluginApiTransfer::loadRangeConfiguration(const std::string& configuration, bool append, const std::string& file)
{
  return PIORVANE::loadRangeConfiguration(configuration, append, file);
}

int PluginApiTransfer::loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds)
{
  // The vector belongs to the caller and is filled, if at all, by the client function; nothing is
  // cleared or added here.
  return PIORVANE::loadPrefRuleFile(file, ruleIds);
}

// Takes no ids, so it cannot be limited to the rules that one loadPrefRuleFile call reported.
void PluginApiTransfer::removeAllPrefRules()
{
  PIORVANE::removeAllPrefRules();
}

bool PluginApiTransfer::runningInLintra()
{
  return PILintra::runningInLintra();
}

bool PluginApiTransfer::runningInLintra10()
{
  return PILintra::runningInLintra10();
}

int PluginApiTransfer::addCategoryData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point)
{
  return DOVeri::addCategoryData(id, point);
}

int PluginApiTransfer::createGenericData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point)
{
  return DOVeri::createGenericData(id, point);
}

// Color, status and target are timed settings without a result, so a caller cannot learn from them
// that the host refused one. ProjectorOn, for one, normalizes its time before it calls setStatus.
void PluginApiTransfer::setColor(DOVeri::UniqueID_t id, PIColor_t color, double time)
{
  DOVeri::setColor(id, color, time);
}

void PluginApiTransfer::setStatus(DOVeri::UniqueID_t id, DOVeri::PIVisibilityStatus_t status, double time)
{
  DOVeri::setStatus(id, status, time);
}

void PluginApiTransfer::setTarget(DOVeri::UniqueID_t id, DOVeri::UniqueID_t target, double time)
{
  DOVeri::setTarget(id, target, time);
}

void PluginApiTransfer::setEntityInterpolate(DOVeri::UniqueID_t id, bool value)
{
  // The client's name says platform, but the id may be that of another kind of entity; do not add
  // a check for platforms here.
  DOVeri::setPlatformInterpolate(id, value);
}

void PluginApiTransfer::setObjectOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset)
{
  DOVeri::setObjectOffset(id, offset);
}

// The offset comes back by value: changing the returned point alters nothing in the host until it
// is passed to setObjectOrientationOffset.
DOVeri::PIPoint PluginApiTransfer::getObjectOrientationOffset(DOVeri::UniqueID_t id)
{
  return DOVeri::getObjectOrientationOffset(id);
}

void PluginApiTransfer::setObjectOrientationOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset)
{
  DOVeri::setObjectOrientationOffset(id, offset);
}

int PluginApiTransfer::flushEntityData(DOVeri::UniqueID_t id, DOVeri::FlushType type)
{
  return DOVeri::flushEntityData(id, type);
}

void PluginApiTransfer::setAzimuthOffset(DOVeri::UniqueID_t id, double value)
{
  DOVeri::setAzimuthOffset(id, value);
}

void PluginApiTransfer::setElevationOffset(DOVeri::UniqueID_t id, double value)
{
  DOVeri::setElevationOffset(id, value);
}

int PluginApiTransfer::addDataTable(DOVeri::UniqueID_t id, const std::string& name, const std::vector<std::string>* names, const std::vector<UTILS::VariableType_t>* types, DataTableId_t* tableId)
{
  // The new table's id comes back through tableId, while the returned int is the status. The id is
  // what the row, column and unit calls take afterwards.
  return DOVeri::addDataTable(id, name, names, types, tableId);
}

int PluginApiTransfer::setDataTableColumnUnits(DataTableId_t tableId, const std::vector<UTILS::UnitType_t>* units)
{
  return DOVeri::setDataTableColumnUnits(tableId, units);
}

int PluginApiTransfer::addDataTableRow(DataTableId_t tableId, const DataTableRowT* row)
{
  return DOVeri::addDataTableRow(tableId, row);
}

// Finds a table by its entity and name, for a caller that does not hold the id from addDataTable.
int PluginApiTransfer::findDataTable(DOVeri::UniqueID_t id, const std::string& name, DataTableId_t* tableId)
{
  return DOVeri::findDataTable(id, name, tableId);
}

int PluginApiTransfer::getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columns)
{
  return DOVeri::getDataTableColumns(tableId, columns);
}

int PluginApiTransfer::getDataTableColumnName(DataTableId_t tableId, DataColumnId_t column, std::string* name)
{
  return DOVeri::getDataTableColumnName(tableId, column, name);
}

int PluginApiTransfer::addDataTableColumn(DataTableId_t tableId, DataColumnId_t* column, const std::string& name, UTILS::VariableType_t type, UTILS::UnitType_t unit)
{
  // Here the column id is an output too, unlike in getDataTableColumnName, where the column is
  // passed by value to say which one is meant.
  return DOVeri::addDataTableColumn(tableId, column, name, type, unit);
}

// Beams and gates are created with a first point and a status, whereas lasers, LOBs, projectors
// and custom renderings start from a header alone and get their data through later calls.
DOVeri::UniqueID_t PluginApiTransfer::createBeam(DOVeri::UniqueID_t host, const DOVeri::PIBeamHeader* header, const DOVeri::PIBeamPoint* point, bool status)
{
  return DOVeri::createBeam(host, header, point, status);
}

void PluginApiTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIBeamHeader* header)
{
  DOVeri::updateHeader(id, header);
}

int PluginApiTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIBeamPoint* point)
{
  return DOVeri::addDataPoint(id, point);
}

int PluginApiTransfer::setAntennaInfo(DOVeri::UniqueID_t id, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& file, double gain, double power, double frequency)
{
  // Eight arguments, the last three all double: swapping gain, power and frequency would still
  // compile, so keep their order in step with the client function.
  return PIORVANE::setAntennaInfo(id, name, algorithm, polarity, file, gain, power, frequency);
}

int PluginApiTransfer::rfpropSetInputFiles(DOVeri::UniqueID_t id, const std::vector<std::string>* files)
{
  return PIORVANE::rfpropSetInputFiles(id, files);
}

DOVeri::UniqueID_t PluginApiTransfer::createCustomRendering(DOVeri::UniqueID_t host, const DOVeri::PICustomRenderingHeader* header)
{
  return DOVeri::createCustomRendering(host, header);
}

int PluginApiTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PICustomRenderingHeader* header)
{
  return DOVeri::getHeader(id, header);
}

void PluginApiTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PICustomRenderingHeader* header)
{
  DOVeri::updateHeader(id, header);
}

DOVeri::UniqueID_t PluginApiTransfer::createGate(DOVeri::UniqueID_t host, const DOVeri::PIGateHeader* header, const DOVeri::PIGatePoint* point, bool status)
{
  return DOVeri::createGate(host, header, point, status);
}

int PluginApiTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PIGateHeader* header)
{
  return DOVeri::getHeader(id, header);
}

void PluginApiTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIGateHeader* header)
{
  DOVeri::updateHeader(id, header);
}

int PluginApiTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIGatePoint* point)
{
  return DOVeri::addDataPoint(id, point);
}

// The original id is a separate argument here; for a projector it is carried inside the header.
DOVeri::UniqueID_t PluginApiTransfer::createLaser(DOVeri::UniqueID_t host, const DOVeri::PILaserHeader* header, uint64_t originalId)
{
  return DOVeri::createLaser(host, header, originalId);
}

int PluginApiTransfer::addLaserOriDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserPoint* point)
{
  return DOVeri::addLaserOriDataPoint(id, point);
}

int PluginApiTransfer::addLaserMaxRangeDataPoint(DOVeri::UniqueID_t id, double time, double range)
{
  // Range and width are sent as a time and a bare value, each through its own call, so they can
  // change at other times than the laser's orientation.
  return DOVeri::addLaserMaxRangeDataPoint(id, time, range);
}

int PluginApiTransfer::addLaserWidthDataPoint(DOVeri::UniqueID_t id, double time, int width)
{
  return DOVeri::addLaserWidthDataPoint(id, time, width);
}

int PluginApiTransfer::addLaserOffsetDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserOffset* offset)
{
  return DOVeri::addLaserOffsetDataPoint(id, offset);
}

DOVeri::UniqueID_t PluginApiTransfer::createLob(DOVeri::UniqueID_t host, const DOVeri::PILobHeader* header)
{
  return DOVeri::createLob(host, header);
}

int PluginApiTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILobPoint* point)
{
  return DOVeri::addDataPoint(id, point);
}

int PluginApiTransfer::addLobDrawStyle(DOVeri::UniqueID_t id, const DOVeri::PILobDrawStyle* style)
{
  return DOVeri::addLobDrawStyle(id, style);
}

// The one create call without a host id: a platform stands on its own, and the id it returns can
// serve as host for other entities.
DOVeri::UniqueID_t PluginApiTransfer::createPlatform(const DOVeri::PIPlatformHeader* header, const DOVeri::PIPlatformPoint* point)
{
  return DOVeri::createPlatform(header, point);
}

int PluginApiTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader* header)
{
  return DOVeri::getHeader(id, header);
}

void PluginApiTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIPlatformHeader* header)
{
  DOVeri::updateHeader(id, header);
}

int PluginApiTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point)
{
  // For platform points 0 means added; PlatformData::addPoint_ relies on this and warns on any
  // other value.
  return DOVeri::addDataPoint(id, point);
}

std::string PluginApiTransfer::getPlatformRCSPatternFileName(DOVeri::UniqueID_t id)
{
  return DOVeri::getPlatformRCSPatternFileName(id);
}

void PluginApiTransfer::setPlatformRCSPatternFileName(DOVeri::UniqueID_t id, const std::string& file)
{
  DOVeri::setPlatformRCSPatternFileName(id, file);
}

DOVeri::UniqueID_t PluginApiTransfer::createProjector(DOVeri::UniqueID_t host, const DOVeri::PIProjectorHeader* header)
{
  // Returns 0 when no projector was created, which ProjectorId::transmit tests before it stores
  // the id.
  return DOVeri::createProjector(host, header);
}

int PluginApiTransfer::addProjectorFOV(DOVeri::UniqueID_t id, double time, double fov)
{
  // The sense is the reverse of the platform's addDataPoint: the projector commands take 0 as
  // failure, for this call and for setProjectorRasterFileName. Check the convention of the call at
  // hand before testing a result.
  return DOVeri::addProjectorFOV(id, time, fov);
}

int PluginApiTransfer::setProjectorRasterFileName(DOVeri::UniqueID_t id, const std::string& file)
{
  return DOVeri::setProjectorRasterFileName(id, file);
}

void PluginApiTransfer::setProjectorInterpolateFov(DOVeri::UniqueID_t id, bool value)
{
  DOVeri::setProjectorInterpolateFov(id, value);
}

}
