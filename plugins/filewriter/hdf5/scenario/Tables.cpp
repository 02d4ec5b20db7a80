#include "plugins/filewriter/hdf5/scenario/Tables.h"
#include "plugins/filewriter/hdf5/scenario/CustomTableFactory.h"
#include <cmath>
#include <vector>

namespace PUHDF5
{

namespace
{

/// Degrees to radians, as the projector's field of view is stored.
constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
/// The host's mark of a value that was never set.
constexpr double UNSET = -999999999.0;

/// Fills one row of a table column by column, in the table's column order, and writes it.
class Row
{
public:
  explicit Row(HDF5Compound* table)
    : table_(table), bytes_(static_cast<size_t>(table->rowSize()), 0)
  {
  }

  /// The next column, a FLOAT64.
  Row& real(double value)
  {
    conversion().Transfer(bytes_.data(), value);
    return *this;
  }
  /// The next column, an integer of any width: its low-order bytes are stored.
  Row& integer(uint64_t value)
  {
    conversion().Transfer(bytes_.data(), static_cast<unsigned long>(value));
    return *this;
  }
  void write() { table_->WriteRow(bytes_.data()); }

private:
  const HDF5Conversion& conversion() { return table_->layout()[column_++]; }

  HDF5Compound* table_;
  std::vector<char> bytes_;
  size_t column_ = 0;
};

/// A sample or event row that starts with the entity's unique ID and the time.
Row timed(CustomTable* table, uint64_t id, double time)
{
  Row row(table->table());
  row.integer(id).real(time);
  return row;
}

/// The coordinate-system number of the coordinate library for the host's; unknown ones are LLA.
kelCore::CoordinateSystem toCoordinateSystem(int system)
{
  static const kelCore::CoordinateSystem systems[] = {kelCore::COORD_SYS_NED, kelCore::COORD_SYS_NWU,
    kelCore::COORD_SYS_ENU, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_ECEF, kelCore::COORD_SYS_XEAST,
    kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_LLA, kelCore::COORD_SYS_GTP, kelCore::COORD_SYS_ECI};
  return system >= 0 && system <= 9 ? systems[system] : kelCore::COORD_SYS_LLA;
}

/// True when no component is unset and all are finite.
bool isSet(const DOVeri::PIPoint& point)
{
  for (const double value : {point.x, point.y, point.z})
  {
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

Tables::Tables(HDF5File* file, const FilenameFormatter& formatter)
  : formatter_(formatter),
    group_(new HDF5Group(file, "Tables", HDF5_COMPRESSION_FROM_PARENT)),
    strings_(std::make_unique<StringTable>(group_))
{
}

Tables::~Tables()
{
  // The tables go before the string table, which then writes and closes "Strings"; their datasets
  // belong to the file.
  for (std::unique_ptr<CustomTable>* slot : {&scenario_, &platform_, &gog_, &beam_, &gate_, &laser_,
         &laserMaxRange_, &laserWidth_, &laserOffset_, &lob_, &lineStyle_, &projector_, &customRendering_,
         &state_, &color_, &category_, &generic_, &target_})
    slot->reset();
  strings_.reset();
}

StringTable* Tables::stringTable() const
{
  return strings_.get();
}

CustomTable* Tables::getOrCreate(std::unique_ptr<CustomTable>& slot, Builder build)
{
  if (!slot)
    slot.reset((CustomTableFactory(false, true).*build)(group_));
  return slot.get();
}

CustomTable* Tables::getOrCreatePlatform()
{
  getOrCreate(gog_, &CustomTableFactory::gog);
  return getOrCreate(platform_, &CustomTableFactory::platform);
}

CustomTable* Tables::getOrCreateLaser()
{
  getOrCreate(laserMaxRange_, &CustomTableFactory::laserMaxRange);
  getOrCreate(laserWidth_, &CustomTableFactory::laserWidth);
  getOrCreate(laserOffset_, &CustomTableFactory::laserOffset);
  return getOrCreate(laser_, &CustomTableFactory::laser);
}

CustomTable* Tables::getOrCreateLob()
{
  getOrCreate(lineStyle_, &CustomTableFactory::lineStyle);
  return getOrCreate(lob_, &CustomTableFactory::lob);
}

kelCore::Coordinate Tables::toCoordinate(const DOVeri::PIPlatformPoint& point) const
{
  kelCore::Coordinate coordinate(toCoordinateSystem(point.referenceFrame.coordSystem), toVec3(point.position), 0.0);
  if (isSet(point.orientation))
    coordinate.setOrientation(toVec3(point.orientation));
  if (isSet(point.velocity))
    coordinate.setVelocity(toVec3(point.velocity));
  return coordinate;
}

void Tables::writePlatformData(uint64_t id, const DOVeri::PIPlatformPoint& point)
{
  CustomTable* table = getOrCreatePlatform();
  kelCore::Coordinate coordinate = toCoordinate(point);
  const DOVeri::PICoordReferenceFrame& frame = point.referenceFrame;
  if (frame.coordSystem != DOVeri::PI_COORDSYS_ECEF)
  {
    converter_.setReferenceOrigin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
    converter_.setTangentPlaneOffsets(frame.tpXOffset, frame.tpYOffset, frame.tpAngle);
    const kelCore::Coordinate input = coordinate;
    // The row holds what the conversion produced, whatever its status.
    converter_.convert(input, coordinate, kelCore::COORD_SYS_ECEF);
  }
  Row row = timed(table, id, point.time);
  for (const kelCore::Vec3& vector : {coordinate.position(), coordinate.orientation(), coordinate.velocity()})
    row.real(vector.x()).real(vector.y()).real(vector.z());
  row.write();
}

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

void Tables::writeLobDrawStyle(uint64_t id, const DOVeri::PILobDrawStyle& style)
{
  getOrCreateLob();
  timed(lineStyle_.get(), id, style.time)
    .integer(style.color1).integer(style.color2).integer(style.stipple1).integer(style.stipple2)
    .integer(style.pixelWidth).write();
}

void Tables::writeProjectorData(uint64_t id, double time, double fov)
{
  timed(getOrCreate(projector_, &CustomTableFactory::projector), id, time).real(fov * DEGREES_TO_RADIANS).write();
}

void Tables::writeTargetData(uint64_t id, double time, uint64_t targetId)
{
  timed(getOrCreate(target_, &CustomTableFactory::target), id, time).integer(targetId).write();
}

void Tables::writeStateData(uint64_t id, double time, bool on)
{
  timed(getOrCreate(state_, &CustomTableFactory::state), id, time).integer(on ? 1 : 0).write();
}

void Tables::writeColorData(uint64_t id, double time, uint32_t color)
{
  timed(getOrCreate(color_, &CustomTableFactory::color), id, time).integer(color).write();
}

void Tables::writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point)
{
  timed(getOrCreate(category_, &CustomTableFactory::categoryData), id, point.time)
    .integer(strings_->addString(point.category, true)).integer(strings_->addString(point.value, true)).write();
}

void Tables::writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point)
{
  timed(getOrCreate(generic_, &CustomTableFactory::genericData), id, point.time)
    .real(point.expireTime).integer(strings_->addString(point.tag, true))
    .integer(strings_->addString(point.data, true)).write();
}

}
