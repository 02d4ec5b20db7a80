/*
 * Turns scenario data from the host into rows of the tables in an HDF5 group named "Tables". Each
 * table has a header part, with a row per entity, and a data part for samples and events; a table
 * is created when something first needs it. Writers fill a row strictly in column order through a
 * small chained helper, and nothing is appended until that chain ends in write(). Texts go to a
 * shared string table and rows keep the number it returns, so that table must outlive the others.
 * Platform positions are converted to ECEF on the way in, through a converter that is set up again
 * when the reference frame changes.
 */
#include "plugins/filewriter/hdf5/scenario/Tables.h"
#include "core/time/Angle.h"
#include "plugins/filewriter/hdf5/scenario/CustomTableFactory.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/PUOptionsProcessor.h"
#include "pluginapi/DOVeriScenario.h"
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace PUHDF5
{

namespace
{

/// The host's mark of a value that was never set.
constexpr double UNSET = -999999999.0;

/// Fills one row of a table column by column, in the table's column order, in place in the table's
/// buffer, and appends it.
class Row
{
public:
  // Begins the row at once, so the table must exist and the row should be finished with write()
  // before another is begun in the same table part. The table is borrowed, not owned.
  explicit Row(HDF5Compound* table) : table_(table), layout_(&table->layout()), bytes_(table->beginRow()) {}

  /// The next column, a FLOAT64.
  Row& real(double value)
  {
    conversion().Transfer(bytes_, value);
    return *this;
  }
  /// The next column, an integer of any width: its low-order bytes are stored.
  Row& integer(uint64_t value)
  {
    conversion().Transfer(bytes_, static_cast<unsigned long>(value));
    return *this;
  }
  /// The next three FLOAT64 columns.
  Row& reals(const DOVeri::PIPoint& point) { return real(point.x).real(point.y).real(point.z); }
  // Nothing here checks that the row is full: a chain has to supply exactly one value per column
  // of the layout, with reals() counting as three.
  void write() { table_->endRow(); }

private:
  // Hands out the current column's conversion and moves on to the next. It must run once per
  // value; an extra call would shift every later value by a column.
  const HDF5Conversion& conversion() { return (*layout_)[column_++]; }

  HDF5Compound* table_;
  const HDF5ConversionList* layout_;
  // Start of the row, which stays put while columns advance: Transfer gets the same address for
  // each column, so the conversion itself has to find the column's place in the row.
  char* bytes_;
  // Travels with the object when a row is returned by value, so a row from timed() arrives with 2
  // here and the caller's next value lands in the third column.
  size_t column_ = 0;
};

/// A header row of the table, which is written by write().
Row headerRow(CustomTable* table)
{
  return Row(table->header());
}

/// The number the next header row gets.
uint32_t nextHeaderRow(CustomTable* table)
{
  // Has to be read before the new row is appended. With 3 header rows present it gives 3, the
  // zero-based number of the fourth.
  return static_cast<uint32_t>(table->numberOfHeaderRows());
}

// A datum outside the three known ones still gives a word, "N/A", so the header column always
// refers to a text.
std::string verticalDatumWord(int datum)
{
  switch (datum)
  {
  case DOVeri::PI_VERTDATA_WGS84: return "WGS84";
  case DOVeri::PI_VERTDATA_MSL: return "MSL";
  case DOVeri::PI_VERTDATA_USER: return "User";
  default: return "N/A";
  }
}

std::string magneticVarianceWord(int variance)
{
  switch (variance)
  {
  case DOVeri::PI_MAGVAR_TRUE: return "TRUE";
  case DOVeri::PI_MAGVAR_WMM: return "WMM";
  case DOVeri::PI_MAGVAR_USER: return "USER";
  default: return "N/A";
  }
}

/// The frame's numbers in the order the headers keep them: origin, tangent-plane offsets, ECI
/// reference time, magnetic-variance and vertical-datum values.
void frameValues(Row& row, const DOVeri::PICoordReferenceFrame& frame)
{
  // Nine columns in a fixed order, shared by two header layouts: they follow the 2 time columns in
  // the scenario header and the first 11 columns in the platform header. Adding or moving a value
  // here means changing both layouts.
  row.reals(frame.originLLA).real(frame.tpXOffset).real(frame.tpYOffset).real(frame.tpAngle)
    .real(frame.referenceTimeECI).real(frame.userMagVarValue).real(frame.userVertOffsetValue);
}

/// A sample or event row that starts with the entity's unique ID and the time.
Row timed(CustomTable* table, uint64_t id, double time)
{
  // The row is returned unfinished; the caller adds the remaining columns and calls write().
  Row row(table->table());
  row.integer(id).real(time);
  return row;
}

/// The coordinate-system number of the coordinate library for the host's; unknown ones are LLA.
kelCore::CoordinateSystem toCoordinateSystem(int system)
{
  // Indexed by the host's number, so the order of the entries is the mapping: 4 gives ECEF, 9
  // gives ECI. Entries 6 and 7 are filled with LLA to keep 8 and 9 in their places.
  static const kelCore::CoordinateSystem systems[] = {kelCore::COORD_SYS_NED, kelCore::COORD_SYS_NWU,
    kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST,
    kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_GTP, kelCore::COORD_SYS_ECI};
  // The range is tested before the array is read: −1 or 10 gives LLA instead of an access outside
  // the table.
  return system >= 0 && system <= 9 ? systems[system] : kelCore::COORD_SYS_LLA;
}

/// True when no component is unset and all are finite.
bool isSet(const DOVeri::PIPoint& point)
{
  for (const double value : {point.x, point.y, point.z})
  {
    // The finite test is needed beside the comparison because NaN compares unequal to everything,
    // UNSET included.
    if (value == UNSET || !std::isfinite(value))
      return false;
  }
  return true;
}

kelCore::Vec3 toVec3(const DOVeri::PIPoint& point)
{
  return kelCore::Vec3(point.x, point.y, point.z);
}

}

// Numbers 6, 7 and any beyond 9 become "N/A" here, whereas toCoordinateSystem treats them as LLA
// when it converts a position.
std::string CoordSys2String(int system)
{
  switch (system)
  {
  case 0: return "NED";
  case 1: return "NWU";
  case 2: return "ENU";
  case 3: return "LLA";
  case 4: return "ECEF";
  case 5: return "XEAST";
  case 8: return "GTP";
  case 9: return "ECI";
  default: return "N/A";
  }
}

// The group has to exist before the string table and the data table manager, which are both built
// in it. C++ initializes members in the order the class declares them, not in the order of this
// list, so that declaration order matters. The entity tables are left empty here: a scenario
// without lasers gets no laser tables.
Tables::Tables(HDF5File* file, const FilenameFormatter& formatter)
  : formatter_(formatter),
    group_(new HDF5Group(file, "Tables", HDF5_COMPRESSION_FROM_PARENT)),
    strings_(std::make_unique<StringTable>(group_)),
    dataTables_(std::make_unique<DataTableManager>(group_, strings_.get()))
{
}

// Everything is reset by hand so that the order of destruction does not depend on the order in
// which the class declares its members.
Tables::~Tables()
{
  // The manager was given a plain pointer to the string table, so it goes while that table still
  // lives.
  dataTables_.reset();
  // The tables go before the string table, which then writes and closes "Strings"; their datasets
  // belong to the file.
  for (std::unique_ptr<CustomTable>* slot : {&scenario_, &platform_, &gog_, &beam_, &gate_, &laser_,
         &laserMaxRange_, &laserWidth_, &laserOffset_, &lob_, &lineStyle_, &projector_, &customRendering_,
         &state_, &color_, &category_, &generic_, &target_})
    slot->reset();
  strings_.reset();
}

// The pointer is borrowed and ends with this object.
StringTable* Tables::stringTable() const
{
  return strings_.get();
}

// The slot owns the table and the caller gets a borrowed pointer. The builder is a pointer to a
// factory method, called on a temporary factory, and runs on the first request for that slot;
// later requests return the same table.
CustomTable* Tables::getOrCreate(std::unique_ptr<CustomTable>& slot, Builder build)
{
  if (!slot)
    slot.reset((CustomTableFactory(false, true).*build)(group_));
  return slot.get();
}

// Tables used together are made together, the main one first.
CustomTable* Tables::getOrCreatePlatform()
{
  // The GOG table comes into being with the platform table, even if no platform has an attached
  // GOG. Writers that use gog_ directly rely on this call having filled it.
  CustomTable* platform = getOrCreate(platform_, &CustomTableFactory::platform);
  getOrCreate(gog_, &CustomTableFactory::gog);
  return platform;
}

// Laser writers call this first and then read the slot they need, which is therefore never empty
// at that point, whichever laser row comes first.
CustomTable* Tables::getOrCreateLaser()
{
  CustomTable* laser = getOrCreate(laser_, &CustomTableFactory::laser);
  getOrCreate(laserMaxRange_, &CustomTableFactory::laserMaxRange);
  getOrCreate(laserWidth_, &CustomTableFactory::laserWidth);
  getOrCreate(laserOffset_, &CustomTableFactory::laserOffset);
  return laser;
}

CustomTable* Tables::getOrCreateLob()
{
  CustomTable* lob = getOrCreate(lob_, &CustomTableFactory::lob);
  getOrCreate(lineStyle_, &CustomTableFactory::lineStyle);
  return lob;
}

// The position is taken over unchecked, while orientation and velocity are set whole or not at
// all: a velocity of (10, UNSET, 0) sets no velocity, rather than two of its components.
kelCore::Coordinate Tables::toCoordinate(const DOVeri::PIPlatformPoint& point) const
{
  kelCore::Coordinate coordinate(toCoordinateSystem(point.referenceFrame.coordSystem), toVec3(point.position), 0.0);
  if (isSet(point.orientation))
    coordinate.setOrientation(toVec3(point.orientation));
  if (isSet(point.velocity))
    coordinate.setVelocity(toVec3(point.velocity));
  return coordinate;
}

// Apart from the two times, everything is asked from the host during this call, so the row
// describes the scenario as it stands now. The header row is completed first; the file names then
// follow as data rows of the same table.
void Tables::writeScenario(double startTime, double endTime)
{
  CustomTable* table = getOrCreate(scenario_, &CustomTableFactory::scenario);
  DOVeri::PICoordReferenceFrame frame;
  DOVeri::getScenarioCoordReferenceFrame(&frame);
  Row header = headerRow(table);
  header.real(startTime).real(endTime);
  frameValues(header, frame);
  // The sound file is not kept: its name and times are empty, and media files become file rows.
  header.real(DOVeri::getWindDirection()).real(DOVeri::getWindSpeed()).real(0.0).real(0.0)
    .integer(static_cast<uint64_t>(DOVeri::getReferenceYear()))
    .integer(strings_->addString(CoordSys2String(frame.coordSystem), true))
    .integer(strings_->addString(DOVeri::getDescription(), false))
    .integer(strings_->addString(DOVeri::getClassification(), false))
    .integer(DOVeri::getClassificationColor())
    .integer(strings_->addString(verticalDatumWord(frame.verticalDatum), true))
    .integer(strings_->addString(magneticVarianceWord(frame.magneticVariance), true))
    .integer(0)
    .integer(strings_->addString(formatter_.format(PIORVANE::getViewFile()), false))
    .integer(0)
    .integer(strings_->addString(formatter_.format(PIORVANE::getITConfigFile()), false))
    .integer(strings_->addString(formatter_.format(PIORVANE::getRuleFile()), false))
    .write();

  // Writes one data row per file, holding the label's string number and the file name's. Two GOG
  // files give two rows with the same first column. The label is added to the string table once,
  // even if the list is empty and no row follows.
  const auto fileRows = [&](const std::string& label, const std::vector<std::string>& files) {
    const uint32_t type = strings_->addString(label, false);
    for (const std::string& file : files)
      Row(table->table()).integer(type).integer(strings_->addString(formatter_.format(file), false)).write();
  };
  std::vector<std::string> files;
  PIORVANE::getGOGFiles(&files);
  fileRows("GOG File Name", files);
  // Emptied before reuse, so that GOG names cannot appear a second time under the media label.
  files.clear();
  PIORVANE::getMediaFiles(&files);
  fileRows("Media File Name", files);
  std::map<std::string, std::string> metadata;
  // A nonzero result means there is no metadata to use. Leaving here skips just the last kind of
  // file row; the header, GOG and media rows are already written.
  if (PIORVANE::getFileMetadata(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, &metadata) != 0)
    return;
  // Missing entries fall back to a count of 0 and an empty name, which write nothing. A count of
  // 0.9 writes nothing either, and a count of 3 still writes one row, as there is one name.
  const PUOptionsProcessor options(metadata);
  const std::string configuration = options.getString("Filename", "");
  // A count whose integer part is positive is at least one.
  if (options.getDouble("Count", 0.0) >= 1.0 && !configuration.empty())
    fileRows("File Name", {configuration});
}

// The times, the point count and the frame come from the caller, who has gathered them over the
// platform's samples; names, offsets and the interpolation flag are read from the host now.
// Returns the zero-based number of the header row.
uint32_t Tables::writePlatformHeader(uint64_t id, double startTime, double endTime, uint64_t numberOfPoints,
  const DOVeri::PICoordReferenceFrame& frame)
{
  CustomTable* table = getOrCreatePlatform();
  DOVeri::PIPlatformHeader header;
  DOVeri::getHeader(id, &header);
  const uint32_t number = nextHeaderRow(table);
  Row row = headerRow(table);
  row.integer(id).integer(header.originalID).real(startTime).real(endTime).integer(numberOfPoints)
    .reals(DOVeri::getObjectOffset(id)).reals(DOVeri::getPlatformOrientationOffset(id));
  frameValues(row, frame);
  // File names pass through the formatter before they are stored; the callsign and the icon name
  // are stored as the host gives them.
  row.integer(strings_->addString(header.callsign, false))
    .integer(strings_->addString(header.iconName, true))
    .integer(strings_->addString(formatter_.format(DOVeri::getPlatformRCSPatternFileName(id)), false))
    .integer(strings_->addString(CoordSys2String(frame.coordSystem), true))
    .integer(strings_->addString(verticalDatumWord(frame.verticalDatum), true))
    .integer(strings_->addString(magneticVarianceWord(frame.magneticVariance), true))
    .integer(DOVeri::getPlatformInterpolate(id) ? 1 : 0)
    .write();
  return number;
}

// These rows have no time column: they pair the platform's ID with a file name's string number. A
// platform without attached files adds no row.
void Tables::writeAttachedGog(uint64_t id)
{
  getOrCreatePlatform();
  std::vector<std::string> files;
  PIORVANE::getAttachedGOGFiles(id, &files);
  for (const std::string& file : files)
    Row(gog_->table()).integer(id).integer(strings_->addString(formatter_.format(file), false)).write();
}

uint32_t Tables::writeBeamHeader(uint64_t ownerId, uint64_t beamId)
{
  CustomTable* table = getOrCreate(beam_, &CustomTableFactory::beam);
  DOVeri::PIBeamHeader header;
  DOVeri::getHeader(beamId, &header);
  // The host's word "None" stands for no file, so it is stored as it is below instead of being
  // formatted like a file name.
  const std::string antennaFile = PIORVANE::getAntennaFilename(beamId);
  std::vector<std::string> propagationFiles;
  // Several input files may come back, but the header has room for one: the first is kept, and an
  // empty list is stored as an empty text.
  PIORVANE::rfpropGetInputFiles(beamId, &propagationFiles);
  const uint32_t number = nextHeaderRow(table);
  // The record's own azimuth and elevation offsets give way to the entity's orientation offset.
  headerRow(table)
    .integer(ownerId).integer(beamId).integer(strings_->addString(header.description, false))
    .reals(DOVeri::getObjectOrientationOffset(beamId))
    .real(header.horizontalBeamWidth).real(header.verticalBeamWidth).integer(header.targetPlatform)
    .integer(static_cast<uint64_t>(header.beamType)).integer(header.missileOffset ? 1 : 0)
    .integer(header.originalID).reals(DOVeri::getObjectOffset(beamId))
    .integer(DOVeri::getBeamInterpolatePosition(beamId) ? 1 : 0)
    .real(PIORVANE::getAntennaGain(beamId)).real(PIORVANE::getAntennaPower(beamId))
    .real(PIORVANE::getAntennaFrequency(beamId))
    .integer(static_cast<uint64_t>(PIORVANE::getAntennaPolarity(beamId)))
    .integer(static_cast<uint64_t>(PIORVANE::getAntennaAlgorithm(beamId)))
    .integer(static_cast<uint64_t>(PIORVANE::getAntennaName(beamId)))
    .integer(strings_->addString(antennaFile == "None" ? antennaFile : formatter_.format(antennaFile), false))
    .integer(strings_->addString(
      propagationFiles.empty() ? std::string() : formatter_.format(propagationFiles.front()), false))
    .write();
  return number;
}

uint32_t Tables::writeGateHeader(uint64_t ownerId, uint64_t gateId)
{
  CustomTable* table = getOrCreate(gate_, &CustomTableFactory::gate);
  DOVeri::PIGateHeader header;
  DOVeri::getHeader(gateId, &header);
  const uint32_t number = nextHeaderRow(table);
  headerRow(table)
    .integer(ownerId).integer(gateId).integer(strings_->addString(header.description, false))
    .integer(static_cast<uint64_t>(header.gateType)).integer(header.originalID)
    .reals(DOVeri::getObjectOrientationOffset(gateId)).integer(DOVeri::getGateInterpolatePosition(gateId) ? 1 : 0)
    .write();
  return number;
}

// The coordinate system is stored as the host's number, not as a word as in the scenario and
// platform headers.
uint32_t Tables::writeLaserHeader(uint64_t ownerId, uint64_t laserId)
{
  CustomTable* table = getOrCreateLaser();
  DOVeri::PILaserHeader header;
  DOVeri::getHeader(laserId, &header);
  const uint32_t number = nextHeaderRow(table);
  headerRow(table)
    .integer(ownerId).integer(laserId).integer(DOVeri::getOriginalId(laserId))
    .integer(strings_->addString(header.name, false)).integer(static_cast<uint64_t>(header.coordFrame.coordSystem))
    .reals(header.coordFrame.originLLA).integer(header.azElBodyFlag ? 1 : 0)
    .write();
  return number;
}

// Creating the beam-like main table here also creates the line-style table, so draw styles can
// follow at any time.
uint32_t Tables::writeLobHeader(uint64_t ownerId, uint64_t lobId)
{
  CustomTable* table = getOrCreateLob();
  DOVeri::PILobHeader header;
  DOVeri::getHeader(lobId, &header);
  const uint32_t number = nextHeaderRow(table);
  headerRow(table)
    .integer(ownerId).integer(lobId).integer(header.originalID).integer(static_cast<uint64_t>(header.type))
    .integer(strings_->addString(header.description, false))
    .write();
  return number;
}

// The raster file name is not part of the host's header record, so it is fetched by a separate
// call.
uint32_t Tables::writeProjectorHeader(uint64_t ownerId, uint64_t projectorId)
{
  CustomTable* table = getOrCreate(projector_, &CustomTableFactory::projector);
  DOVeri::PIProjectorHeader header;
  DOVeri::getHeader(projectorId, &header);
  std::string raster;
  DOVeri::getProjectorRasterFileName(projectorId, &raster);
  const uint32_t number = nextHeaderRow(table);
  headerRow(table)
    .integer(ownerId).integer(projectorId).integer(header.originalId)
    .integer(strings_->addString(header.name, false))
    .integer(strings_->addString(formatter_.format(raster), false))
    .integer(DOVeri::getProjectorInterpolateFov(projectorId) ? 1 : 0)
    .write();
  return number;
}

uint32_t Tables::writeCustomRenderingHeader(uint64_t ownerId, uint64_t renderingId)
{
  CustomTable* table = getOrCreate(customRendering_, &CustomTableFactory::customRendering);
  DOVeri::PICustomRenderingHeader header;
  DOVeri::getHeader(renderingId, &header);
  const uint32_t number = nextHeaderRow(table);
  headerRow(table)
    .integer(ownerId).integer(renderingId).integer(header.originalId)
    .integer(strings_->addString(header.description, false)).integer(strings_->addString(header.renderer, true))
    .write();
  return number;
}

// The column IDs are passed on by reference, so whatever the manager puts in them reaches the
// caller, who hands them back with the same table key for each row.
void Tables::writeDataTableHeader(uint64_t ownerId, uint64_t hostTableId, uint64_t tableKey,
  const std::string& tableName, std::vector<uint64_t>& columnIds)
{
  dataTables_->writeDataTableHeader(ownerId, hostTableId, tableKey, tableName, columnIds);
}

int32_t Tables::writeDataTableRow(uint64_t tableKey, const std::vector<uint64_t>& columnIds, const DataTableRowT& row)
{
  return dataTables_->writeDataTableRow(tableKey, columnIds, row);
}

// Keeps the converter on the frame of the point being written. Consecutive points usually share a
// frame, and for them the comparison saves the setup.
void Tables::setConverterFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  // The order matters: entries 0 to 2 are passed on as the origin and 3 to 5 as the tangent-plane
  // offsets. A bitwise comparison also matches a NaN with itself, which == would not; 0.0 and −0.0
  // count as different and merely cause another setup.
  const FrameValues values = {frame.originLLA.x, frame.originLLA.y, frame.originLLA.z, frame.tpXOffset,
    frame.tpYOffset, frame.tpAngle};
  // Compared bit for bit, so that a frame the converter has set up is never set up again.
  if (converterFrame_ && std::memcmp(converterFrame_->data(), values.data(), sizeof(values)) == 0)
    return;
  converterFrame_ = values;
  converter_.setReferenceOrigin(values[0], values[1], values[2]);
  converter_.setTangentPlaneOffsets(values[3], values[4], values[5]);
}

// Builds a coordinate from the point, brings it to ECEF and writes 11 columns: ID, time, then
// position, orientation and velocity with three values each.
void Tables::writePlatformData(uint64_t id, const DOVeri::PIPlatformPoint& point)
{
  CustomTable* table = getOrCreatePlatform();
  kelCore::Coordinate coordinate = toCoordinate(point);
  const DOVeri::PICoordReferenceFrame& frame = point.referenceFrame;
  // Points already in ECEF go into the row unconverted and leave the converter's frame untouched.
  if (frame.coordSystem != DOVeri::PI_COORDSYS_ECEF)
  {
    setConverterFrame(frame);
    // A copy, because the conversion writes its result into the coordinate it would otherwise be
    // reading from.
    const kelCore::Coordinate input = coordinate;
    // The row holds what the conversion produced, whatever its status.
    converter_.convert(input, coordinate, kelCore::COORD_SYS_ECEF);
  }
  Row row = timed(table, id, point.time);
  for (const kelCore::Vec3& vector : {coordinate.position(), coordinate.orientation(), coordinate.velocity()})
    row.real(vector.x()).real(vector.y()).real(vector.z());
  row.write();
}

// The angles are stored in the unit in which they arrive, as are those of gates, lasers and lobs;
// of the angles handled here, the projector's field of view is the one that is scaled.
void Tables::writeBeamData(uint64_t id, const DOVeri::PIBeamPoint& point)
{
  timed(getOrCreate(beam_, &CustomTableFactory::beam), id, point.time)
    .real(point.azimuth).real(point.elevation).real(point.length).write();
}

void Tables::writeGateData(uint64_t id, const DOVeri::PIGatePoint& point)
{
  timed(getOrCreate(gate_, &CustomTableFactory::gate), id, point.time)
    .real(point.azimuth).real(point.elevation).real(point.width).real(point.height)
    .real(point.minRange).real(point.maxRange).real(point.centroid).write();
}

void Tables::writeLaserData(uint64_t id, const DOVeri::PILaserPoint& point)
{
  getOrCreateLaser();
  timed(laser_.get(), id, point.time).real(point.azimuth).real(point.elevation).real(point.roll).write();
}

void Tables::writeLaserMaxRange(uint64_t id, double time, double range)
{
  getOrCreateLaser();
  timed(laserMaxRange_.get(), id, time).real(range).write();
}

// Widening through a signed type keeps negative values intact: −1 becomes all one bits, so the
// low-order bytes that are stored still read as −1 in a signed column.
void Tables::writeLaserWidth(uint64_t id, double time, int width)
{
  getOrCreateLaser();
  timed(laserWidth_.get(), id, time).integer(static_cast<uint64_t>(static_cast<int64_t>(width))).write();
}

void Tables::writeLaserOffset(uint64_t id, const DOVeri::PILaserOffset& offset)
{
  getOrCreateLaser();
  timed(laserOffset_.get(), id, offset.time).real(offset.x).real(offset.y).real(offset.z).write();
}

void Tables::writeLobData(uint64_t id, const DOVeri::PILobPoint& point)
{
  timed(getOrCreateLob(), id, point.time).real(point.azimuth).real(point.elevation).real(point.range).write();
}

// The style goes to its own table and is tied to its entity by ID and time alone, like the
// separate laser tables.
void Tables::writeLobDrawStyle(uint64_t id, const DOVeri::PILobDrawStyle& style)
{
  getOrCreateLob();
  timed(lineStyle_.get(), id, style.time)
    .integer(style.color1).integer(style.color2).integer(style.stipple1).integer(style.stipple2)
    .integer(style.pixelWidth).write();
}

// The field of view arrives in degrees and is stored in radians: 90 becomes about 1.5708.
void Tables::writeProjectorData(uint64_t id, double time, double fov)
{
  timed(getOrCreate(projector_, &CustomTableFactory::projector), id, time).real(fov * kelCore::DEG2RAD).write();
}

void Tables::writeTargetData(uint64_t id, double time, uint64_t targetId)
{
  timed(getOrCreate(target_, &CustomTableFactory::target), id, time).integer(targetId).write();
}

// One table takes the states of all kinds of entity. The row holds no kind, just the ID, so a
// reader has to find the entity by its ID.
void Tables::writeStateData(uint64_t id, double time, bool on)
{
  timed(getOrCreate(state_, &CustomTableFactory::state), id, time).integer(on ? 1 : 0).write();
}

void Tables::writeColorData(uint64_t id, double time, uint32_t color)
{
  timed(getOrCreate(color_, &CustomTableFactory::color), id, time).integer(color).write();
}

// Category and value are both kept as string numbers, so the row has a fixed size however long the
// texts are.
void Tables::writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point)
{
  timed(getOrCreate(category_, &CustomTableFactory::categoryData), id, point.time)
    .integer(strings_->addString(point.category, true)).integer(strings_->addString(point.value, true)).write();
}

// The expiry time is stored as given, between the sample's time and the two string numbers.
void Tables::writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point)
{
  timed(getOrCreate(generic_, &CustomTableFactory::genericData), id, point.time)
    .real(point.expireTime).integer(strings_->addString(point.tag, true))
    .integer(strings_->addString(point.data, true)).write();
}

}
