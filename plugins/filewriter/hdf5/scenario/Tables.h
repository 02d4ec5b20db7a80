#pragma once

#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filewriter/hdf5/CustomTable.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "plugins/filewriter/hdf5/scenario/DataTables.h"
#include "plugins/filewriter/hdf5/scenario/FilenameFormatter.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace PUHDF5
{

class CustomTableFactory;

/// The word stored for a coordinate system of a reference frame; "N/A" for an unknown one.
std::string CoordSys2String(int system);

/// Turns samples and events into rows of the tables of one scenario file. Owns the "Tables" group's
/// string table and one table per kind of row, made when the first row of its kind arrives.
class Tables
{
public:
  /// Creates the group "Tables" in the file, with the file's compression, and its string table.
  Tables(HDF5File* file, const FilenameFormatter& formatter);
  virtual ~Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  StringTable* stringTable() const;

  /// The Scenario Header row with the scenario's frame and properties as the host has them, then
  /// one "Scenario" row per GOG file, media file and range-tool configuration file.
  void writeScenario(double startTime, double endTime);
  /// The platform's header row with its static properties as the host has them now; returns the
  /// row's number. Properties the host does not give keep their presets ("Unknown", "UnknownV.png").
  uint32_t writePlatformHeader(uint64_t id, double startTime, double endTime, uint64_t numberOfPoints,
    const DOVeri::PICoordReferenceFrame& frame);
  /// One "Platform GOG" row per overlay file attached to the platform.
  void writeAttachedGog(uint64_t id);
  /// The header rows of the other kinds; each returns the new row's number.
  uint32_t writeBeamHeader(uint64_t ownerId, uint64_t beamId);
  uint32_t writeGateHeader(uint64_t ownerId, uint64_t gateId);
  uint32_t writeLaserHeader(uint64_t ownerId, uint64_t laserId);
  uint32_t writeLobHeader(uint64_t ownerId, uint64_t lobId);
  uint32_t writeProjectorHeader(uint64_t ownerId, uint64_t projectorId);
  uint32_t writeCustomRenderingHeader(uint64_t ownerId, uint64_t renderingId);
  /// Enters a host data table and writes its rows (see DataTableManager).
  void writeDataTableHeader(uint64_t ownerId, uint64_t hostTableId, uint64_t tableKey, const std::string& tableName,
    std::vector<uint64_t>& columnIds);
  int32_t writeDataTableRow(uint64_t tableKey, const std::vector<uint64_t>& columnIds, const DataTableRowT& row);
  /// One "Platform" row, the sample converted into the Earth-fixed frame unless it is in it already.
  void writePlatformData(uint64_t id, const DOVeri::PIPlatformPoint& point);
  void writeBeamData(uint64_t id, const DOVeri::PIBeamPoint& point);
  void writeGateData(uint64_t id, const DOVeri::PIGatePoint& point);
  void writeLaserData(uint64_t id, const DOVeri::PILaserPoint& point);
  void writeLaserMaxRange(uint64_t id, double time, double range);
  void writeLaserWidth(uint64_t id, double time, int width);
  void writeLaserOffset(uint64_t id, const DOVeri::PILaserOffset& offset);
  void writeLobData(uint64_t id, const DOVeri::PILobPoint& point);
  void writeLobDrawStyle(uint64_t id, const DOVeri::PILobDrawStyle& style);
  /// The field of view comes in degrees and is stored in radians.
  void writeProjectorData(uint64_t id, double time, double fov);
  void writeTargetData(uint64_t id, double time, uint64_t targetId);
  void writeStateData(uint64_t id, double time, bool on);
  void writeColorData(uint64_t id, double time, uint32_t color);
  /// The category name and value are pooled texts.
  void writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point);
  /// The tag and data are pooled texts; the expire time is stored as given.
  void writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point);

private:
  using Builder = CustomTable* (CustomTableFactory::*)(HDF5Composite*) const;
  /// The slot's table, built first when the slot is empty.
  CustomTable* getOrCreate(std::unique_ptr<CustomTable>& slot, Builder build);
  CustomTable* getOrCreatePlatform();
  CustomTable* getOrCreateLaser();
  CustomTable* getOrCreateLob();
  kelCore::Coordinate toCoordinate(const DOVeri::PIPlatformPoint& point) const;
  /// Gives the converter the frame's origin and tangent-plane offsets unless it has them already.
  void setConverterFrame(const DOVeri::PICoordReferenceFrame& frame);

  const FilenameFormatter& formatter_;
  HDF5Group* group_;
  std::unique_ptr<StringTable> strings_;
  std::unique_ptr<CustomTable> scenario_;
  std::unique_ptr<CustomTable> platform_;
  std::unique_ptr<CustomTable> gog_;
  std::unique_ptr<CustomTable> beam_;
  std::unique_ptr<CustomTable> gate_;
  std::unique_ptr<CustomTable> laser_;
  std::unique_ptr<CustomTable> laserMaxRange_;
  std::unique_ptr<CustomTable> laserWidth_;
  std::unique_ptr<CustomTable> laserOffset_;
  std::unique_ptr<CustomTable> lob_;
  std::unique_ptr<CustomTable> lineStyle_;
  std::unique_ptr<CustomTable> projector_;
  std::unique_ptr<CustomTable> customRendering_;
  std::unique_ptr<CustomTable> state_;
  std::unique_ptr<CustomTable> color_;
  std::unique_ptr<CustomTable> category_;
  std::unique_ptr<CustomTable> generic_;
  std::unique_ptr<CustomTable> target_;
  /// Origin (three values) and tangent-plane offsets (three values) of a frame.
  using FrameValues = std::array<double, 6>;
  /// Carries the origin and offsets of the last converted sample.
  kelCore::CoordinateConverter converter_;
  /// The frame values the converter was last given; none before the first conversion.
  std::optional<FrameValues> converterFrame_;
  std::unique_ptr<DataTableManager> dataTables_;
};

}
