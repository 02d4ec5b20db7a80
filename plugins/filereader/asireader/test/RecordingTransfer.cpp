#include "plugins/filereader/asireader/test/RecordingTransfer.h"

#include "utils/datatables/DataTableRow.h"

namespace AsiReaderTest
{

// Spaces instead of commas keep the point readable as one argument, as in "setObjectOffset(101, (1
// 2 3))".
std::string RecordingTransfer::shown_(const DOVeri::PIPoint& point)
{
  return "(" + shown_(point.x) + " " + shown_(point.y) + " " + shown_(point.z) + ")";
}

// Yields "Alpha/ship.ive/1", or "Alpha//1" when no icon is set; the slashes stay so that an empty
// field remains visible. The pointer must not be null.
std::string RecordingTransfer::shown_(const DOVeri::PIPlatformHeader* header)
{
  return header->callsign + "/" + header->iconName + "/" + shown_(header->originalID);
}

// Shows time and coordinate system but not the position, so a test that cares about coordinates
// cannot see them in the recorded line.
std::string RecordingTransfer::shown_(const DOVeri::PIPlatformPoint* point)
{
  return "t=" + shown_(point->time) + " system=" + shown_(point->referenceFrame.coordSystem);
}

std::string RecordingTransfer::shown_(const DOVeri::PIBeamHeader* header)
{
  return header->description + "/type " + shown_(header->beamType);
}

std::string RecordingTransfer::shown_(const DOVeri::PIBeamPoint* point)
{
  return "t=" + shown_(point->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PIGateHeader* header)
{
  return header->description;
}

std::string RecordingTransfer::shown_(const DOVeri::PIGatePoint* point)
{
  return "t=" + shown_(point->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PILaserHeader* header)
{
  return header->name;
}

std::string RecordingTransfer::shown_(const DOVeri::PILaserPoint* point)
{
  return "t=" + shown_(point->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PILaserOffset* offset)
{
  return "t=" + shown_(offset->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PILobHeader* header)
{
  return header->description;
}

std::string RecordingTransfer::shown_(const DOVeri::PILobPoint* point)
{
  return "t=" + shown_(point->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PILobDrawStyle* style)
{
  return "t=" + shown_(style->time);
}

std::string RecordingTransfer::shown_(const DOVeri::PIProjectorHeader* header)
{
  return header->name + "/" + shown_(header->originalId);
}

std::string RecordingTransfer::shown_(const DOVeri::PICustomRenderingHeader* header)
{
  return header->description + "/" + header->renderer;
}

// Gives for example "t=-1 Platform Type=Surface Ship".
std::string RecordingTransfer::shown_(const DOVeri::PICategoryDataPoint* point)
{
  return "t=" + shown_(point->time) + " " + point->category + "=" + point->value;
}

std::string RecordingTransfer::shown_(const DOVeri::PIGenericDataPoint* point)
{
  return "t=" + shown_(point->time) + " " + point->tag + "=" + point->data;
}

// Only the number of cells is shown; their values do not appear in the recorded call.
std::string RecordingTransfer::shown_(const DataTableRowT* row)
{
  return "t=" + shown_(row->time) + " cells=" + shown_(row->cells.size());
}

// Joins the texts with a bar, so two files read "[a.rcs|b.rcs]" and an empty list reads "[]".
std::string RecordingTransfer::shown_(const std::vector<std::string>* texts)
{
  std::string text;
  for (const std::string& value : *texts)
    text += (text.empty() ? "" : "|") + value;
  return "[" + text + "]";
}

// Answers the year last given to setReferenceYear, or the field's starting value when none was
// set.
int RecordingTransfer::getReferenceYear()
{
  record_("getReferenceYear");
  return referenceYear;
}

// Answers from the flag without recording, so this query never shows up in a test's expected
// calls.
bool RecordingTransfer::runningInLintra()
{
  return lintra;
}

bool RecordingTransfer::runningInLintra10()
{
  return false;
}

DOVeri::PIPoint RecordingTransfer::getObjectOrientationOffset(DOVeri::UniqueID_t id)
{
  record_("getObjectOrientationOffset", id);
  // A fixed answer that ignores earlier setObjectOrientationOffset calls. The three values differ,
  // so swapped components would show, and they are exact in binary, so they print without rounding
  // digits.
  return DOVeri::PIPoint(0.25, 0.5, 0.75);
}

std::string RecordingTransfer::getPlatformRCSPatternFileName(DOVeri::UniqueID_t id)
{
  record_("getPlatformRCSPatternFileName", id);
  // An id without a file gets an empty string, because the map lookup creates an empty entry.
  return rcsFiles_[id];
}

void RecordingTransfer::setPlatformRCSPatternFileName(DOVeri::UniqueID_t id, const std::string& file)
{
  record_("setPlatformRCSPatternFileName", id, file);
  rcsFiles_[id] = file;
}

// Answers 1 for success and 0 for refusal. On refusal tableId is left untouched and no id is used
// up.
int RecordingTransfer::addDataTable(DOVeri::UniqueID_t id, const std::string& name, const std::vector<std::string>* names,
                                    const std::vector<UTILS::VariableType_t>* types, DataTableId_t* tableId)
{
  record_("addDataTable", id, name, names, types);
  if (refuses_("addDataTable"))
    return 0;
  *tableId = static_cast<DataTableId_t>(nextId++);
  // Column names are copied in the given order, and their positions later serve as column ids. The
  // types appear only in the recorded call.
  tables[*tableId] = HostTable{id, name, *names};
  return 1;
}

// Both owner and name must match, so two entities may each have a table of the same name. Tables
// are searched in ascending id order; without a match the result is 0 and tableId keeps its value.
int RecordingTransfer::findDataTable(DOVeri::UniqueID_t id, const std::string& name, DataTableId_t* tableId)
{
  record_("findDataTable", id, name);
  for (const auto& [tableIdFound, table] : tables)
  {
    if (table.owner == id && table.name == name)
    {
      *tableId = tableIdFound;
      return 1;
    }
  }
  return 0;
}

// Here 0 means success and 1 refusal, the reverse of addDataTable and findDataTable.
int RecordingTransfer::getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columns)
{
  record_("getDataTableColumns", tableId);
  if (refuses_("getDataTableColumns"))
    return 1;
  // Ids are simply positions, 0 to size minus one, added behind whatever the caller's vector
  // already holds. An unknown table becomes an empty one and gives no columns.
  for (size_t i = 0; i < tables[tableId].columns.size(); ++i)
    columns->push_back(static_cast<DataColumnId_t>(i));
  return 0;
}

// Neither recorded nor refusable. A column id outside the table makes at() throw
// std::out_of_range.
int RecordingTransfer::getDataTableColumnName(DataTableId_t tableId, DataColumnId_t column, std::string* name)
{
  *name = tables[tableId].columns.at(static_cast<size_t>(column));
  return 1;
}

int RecordingTransfer::addDataTableColumn(DataTableId_t tableId, DataColumnId_t* column, const std::string& name,
                                          UTILS::VariableType_t type, UTILS::UnitType_t unit)
{
  record_("addDataTableColumn", tableId, name, type, unit);
  // The new column goes last, so its id is the old column count: a table with two columns, 0 and
  // 1, gives the next one id 2.
  tables[tableId].columns.push_back(name);
  *column = static_cast<DataColumnId_t>(tables[tableId].columns.size() - 1);
  return 0;
}

void RecordingTransfer::setReferenceYear(int year)
{
  record_("setReferenceYear", year);
  referenceYear = year;
}

void RecordingTransfer::setClassification(const std::string& text)
{
  record_("setClassification", text);
}

void RecordingTransfer::setClassificationColor(PIColor_t color)
{
  record_("setClassificationColor", color);
}

void RecordingTransfer::setDescription(const std::string& text)
{
  record_("setDescription", text);
}

void RecordingTransfer::setWindSpeed(double speed)
{
  record_("setWindSpeed", speed);
}

void RecordingTransfer::setWindDirection(double direction)
{
  record_("setWindDirection", direction);
}

int RecordingTransfer::loadTerrainConfiguration(const std::string& file)
{
  record_("loadTerrainConfiguration", file);
  return refuses_("loadTerrainConfiguration") ? 1 : 0;
}

// Success is 1 and refusal 0, unlike the other file loaders here that return a status.
uint64_t RecordingTransfer::loadGOGFile(const std::string& file, DOVeri::UniqueID_t id)
{
  record_("loadGOGFile", file, id);
  return refuses_("loadGOGFile") ? 0 : 1;
}

void RecordingTransfer::loadViewFile(const std::string& file)
{
  record_("loadViewFile", file);
}

void RecordingTransfer::loadMediaFile(const std::string& file)
{
  record_("loadMediaFile", file);
}

// The append flag is shown as 0 or 1 between the configuration and the file.
int RecordingTransfer::loadRangeConfiguration(const std::string& configuration, bool append, const std::string& file)
{
  record_("loadRangeConfiguration", configuration, append, file);
  return refuses_("loadRangeConfiguration") ? 1 : 0;
}

// The rule ids are recorded as they were passed in; nothing is added to them, so an empty vector
// stays empty even on success.
int RecordingTransfer::loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds)
{
  record_("loadPrefRuleFile", file, ruleIds);
  return refuses_("loadPrefRuleFile") ? 1 : 0;
}

void RecordingTransfer::removeAllPrefRules()
{
  record_("removeAllPrefRules");
}

int RecordingTransfer::addCategoryData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point)
{
  record_("addCategoryData", id, point);
  return refuses_("addCategoryData") ? 1 : 0;
}

int RecordingTransfer::createGenericData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point)
{
  record_("createGenericData", id, point);
  return refuses_("createGenericData") ? 1 : 0;
}

void RecordingTransfer::setColor(DOVeri::UniqueID_t id, PIColor_t color, double time)
{
  record_("setColor", id, color, time);
}

// The status is an enum and therefore appears as its number.
void RecordingTransfer::setStatus(DOVeri::UniqueID_t id, DOVeri::PIVisibilityStatus_t status, double time)
{
  record_("setStatus", id, status, time);
}

void RecordingTransfer::setTarget(DOVeri::UniqueID_t id, DOVeri::UniqueID_t target, double time)
{
  record_("setTarget", id, target, time);
}

void RecordingTransfer::setEntityInterpolate(DOVeri::UniqueID_t id, bool value)
{
  record_("setEntityInterpolate", id, value);
}

void RecordingTransfer::setObjectOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset)
{
  record_("setObjectOffset", id, offset);
}

void RecordingTransfer::setObjectOrientationOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset)
{
  record_("setObjectOrientationOffset", id, offset);
}

int RecordingTransfer::flushEntityData(DOVeri::UniqueID_t id, DOVeri::FlushType type)
{
  record_("flushEntityData", id, type);
  return refuses_("flushEntityData") ? 1 : 0;
}

void RecordingTransfer::setAzimuthOffset(DOVeri::UniqueID_t id, double value)
{
  record_("setAzimuthOffset", id, value);
}

void RecordingTransfer::setElevationOffset(DOVeri::UniqueID_t id, double value)
{
  record_("setElevationOffset", id, value);
}

// Returns 1 for success and 0 for refusal, as addDataTableRow does.
int RecordingTransfer::setDataTableColumnUnits(DataTableId_t tableId, const std::vector<UTILS::UnitType_t>* units)
{
  record_("setDataTableColumnUnits", tableId, units);
  return refuses_("setDataTableColumnUnits") ? 0 : 1;
}

int RecordingTransfer::addDataTableRow(DataTableId_t tableId, const DataTableRowT* row)
{
  record_("addDataTableRow", tableId, row);
  return refuses_("addDataTableRow") ? 0 : 1;
}

// A refused creation returns 0 and leaves nextId alone, so the next accepted entity still gets the
// next id in sequence. The other create calls work the same way.
DOVeri::UniqueID_t RecordingTransfer::createBeam(DOVeri::UniqueID_t host, const DOVeri::PIBeamHeader* header, const DOVeri::PIBeamPoint* point, bool status)
{
  record_("createBeam", host, header, point, status);
  return refuses_("createBeam") ? 0 : nextId++;
}

void RecordingTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIBeamHeader* header)
{
  record_("updateHeader", id, header);
}

// This overload and those for gate, lob and platform points share one recorded name; refusing
// "addDataPoint" refuses them all.
int RecordingTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIBeamPoint* point)
{
  record_("addDataPoint", id, point);
  return refuses_("addDataPoint") ? 1 : 0;
}

int RecordingTransfer::setAntennaInfo(DOVeri::UniqueID_t id, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& file, double gain, double power, double frequency)
{
  record_("setAntennaInfo", id, name, algorithm, polarity, file, gain, power, frequency);
  return refuses_("setAntennaInfo") ? 1 : 0;
}

int RecordingTransfer::rfpropSetInputFiles(DOVeri::UniqueID_t id, const std::vector<std::string>* files)
{
  record_("rfpropSetInputFiles", id, files);
  return refuses_("rfpropSetInputFiles") ? 1 : 0;
}

DOVeri::UniqueID_t RecordingTransfer::createCustomRendering(DOVeri::UniqueID_t host, const DOVeri::PICustomRenderingHeader* header)
{
  record_("createCustomRendering", host, header);
  return refuses_("createCustomRendering") ? 0 : nextId++;
}

// Reports success without writing to the header, so the caller goes on with the values it passed
// in. The gate and platform overloads do likewise.
int RecordingTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PICustomRenderingHeader* header)
{
  record_("getHeader", id, header);
  return refuses_("getHeader") ? 1 : 0;
}

void RecordingTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PICustomRenderingHeader* header)
{
  record_("updateHeader", id, header);
}

DOVeri::UniqueID_t RecordingTransfer::createGate(DOVeri::UniqueID_t host, const DOVeri::PIGateHeader* header, const DOVeri::PIGatePoint* point, bool status)
{
  record_("createGate", host, header, point, status);
  return refuses_("createGate") ? 0 : nextId++;
}

int RecordingTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PIGateHeader* header)
{
  record_("getHeader", id, header);
  return refuses_("getHeader") ? 1 : 0;
}

void RecordingTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIGateHeader* header)
{
  record_("updateHeader", id, header);
}

int RecordingTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIGatePoint* point)
{
  record_("addDataPoint", id, point);
  return refuses_("addDataPoint") ? 1 : 0;
}

DOVeri::UniqueID_t RecordingTransfer::createLaser(DOVeri::UniqueID_t host, const DOVeri::PILaserHeader* header, uint64_t originalId)
{
  record_("createLaser", host, header, originalId);
  // The recorded line shows just the name, so the whole header is copied for tests that need other
  // fields. The copy is made before the refusal check and is therefore kept for a refused laser
  // too.
  if (header)
    laserHeaders.push_back(*header);
  return refuses_("createLaser") ? 0 : nextId++;
}

int RecordingTransfer::addLaserOriDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserPoint* point)
{
  record_("addLaserOriDataPoint", id, point);
  return refuses_("addLaserOriDataPoint") ? 1 : 0;
}

int RecordingTransfer::addLaserMaxRangeDataPoint(DOVeri::UniqueID_t id, double time, double range)
{
  record_("addLaserMaxRangeDataPoint", id, time, range);
  return refuses_("addLaserMaxRangeDataPoint") ? 1 : 0;
}

int RecordingTransfer::addLaserWidthDataPoint(DOVeri::UniqueID_t id, double time, int width)
{
  record_("addLaserWidthDataPoint", id, time, width);
  return refuses_("addLaserWidthDataPoint") ? 1 : 0;
}

int RecordingTransfer::addLaserOffsetDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserOffset* offset)
{
  record_("addLaserOffsetDataPoint", id, offset);
  return refuses_("addLaserOffsetDataPoint") ? 1 : 0;
}

DOVeri::UniqueID_t RecordingTransfer::createLob(DOVeri::UniqueID_t host, const DOVeri::PILobHeader* header)
{
  record_("createLob", host, header);
  return refuses_("createLob") ? 0 : nextId++;
}

int RecordingTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILobPoint* point)
{
  record_("addDataPoint", id, point);
  return refuses_("addDataPoint") ? 1 : 0;
}

int RecordingTransfer::addLobDrawStyle(DOVeri::UniqueID_t id, const DOVeri::PILobDrawStyle* style)
{
  record_("addLobDrawStyle", id, style);
  return refuses_("addLobDrawStyle") ? 1 : 0;
}

// The header and the first point arrive together. With the starting counter the first accepted
// platform is 101, and a table or beam made after it is 102.
DOVeri::UniqueID_t RecordingTransfer::createPlatform(const DOVeri::PIPlatformHeader* header, const DOVeri::PIPlatformPoint* point)
{
  record_("createPlatform", header, point);
  return refuses_("createPlatform") ? 0 : nextId++;
}

int RecordingTransfer::getHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader* header)
{
  record_("getHeader", id, header);
  return refuses_("getHeader") ? 1 : 0;
}

void RecordingTransfer::updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIPlatformHeader* header)
{
  record_("updateHeader", id, header);
}

int RecordingTransfer::addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point)
{
  record_("addDataPoint", id, point);
  return refuses_("addDataPoint") ? 1 : 0;
}

DOVeri::UniqueID_t RecordingTransfer::createProjector(DOVeri::UniqueID_t host, const DOVeri::PIProjectorHeader* header)
{
  record_("createProjector", host, header);
  return refuses_("createProjector") ? 0 : nextId++;
}

// Success is 1 here and in setProjectorRasterFileName, while the laser's data calls return 0 for
// it.
int RecordingTransfer::addProjectorFOV(DOVeri::UniqueID_t id, double time, double fov)
{
  record_("addProjectorFOV", id, time, fov);
  return refuses_("addProjectorFOV") ? 0 : 1;
}

int RecordingTransfer::setProjectorRasterFileName(DOVeri::UniqueID_t id, const std::string& file)
{
  record_("setProjectorRasterFileName", id, file);
  return refuses_("setProjectorRasterFileName") ? 0 : 1;
}

void RecordingTransfer::setProjectorInterpolateFov(DOVeri::UniqueID_t id, bool value)
{
  record_("setProjectorInterpolateFov", id, value);
}

}
