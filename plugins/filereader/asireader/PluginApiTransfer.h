/*
 * Declares the implementation of the Transfer interface that talks to the real host, so that
 * commands can send through the interface without naming the client functions. It adds no data
 * members and no methods beyond the overrides, and leaves call order to its callers: an entity
 * must be created before its id can be used for points or settings. Objects are named by the
 * host's unique id, not by the id they have in the file being read.
 */
#pragma once

#include "plugins/filereader/asireader/Transfer.h"

namespace AsiReader
{

/// The transfer of a read into the host: every operation is the one client call of its name, with the arguments
/// and the result passed through unchanged (overlays are loaded finalized; interpolation is the platform call,
/// which serves every kind).
class PluginApiTransfer : public FileReaderPlugin::Transfer
{
public:
  // Each declaration is marked override, so a signature changed in Transfer stops the build here
  // instead of silently leaving a method that is no longer reached through the interface.
  void setReferenceYear(int year) override;
  int getReferenceYear() override;
  void setClassification(const std::string& text) override;
  void setClassificationColor(PIColor_t color) override;
  void setDescription(const std::string& text) override;
  void setWindSpeed(double speed) override;
  void setWindDirection(double direction) override;
  int loadTerrainConfiguration(const std::string& file) override;
  // The number returned stands for the loaded overlay and is made from the client's handle; it is
  // not an entity's unique id.
  uint64_t loadGOGFile(const std::string& file, DOVeri::UniqueID_t id) override;
  // Views and media return nothing, so a caller has no result to report on, unlike with terrain,
  // range and rule files.
  void loadViewFile(const std::string& file) override;
  void loadMediaFile(const std::string& file) override;
  int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& file) override;
  int loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds) override;
  void removeAllPrefRules() override;
  bool runningInLintra() override;
  bool runningInLintra10() override;
  int addCategoryData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point) override;
  int createGenericData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point) override;
  void setColor(DOVeri::UniqueID_t id, PIColor_t color, double time) override;
  void setStatus(DOVeri::UniqueID_t id, DOVeri::PIVisibilityStatus_t status, double time) override;
  void setTarget(DOVeri::UniqueID_t id, DOVeri::UniqueID_t target, double time) override;
  // Named for entities because the interpolation commands use it for an entity of any kind.
  void setEntityInterpolate(DOVeri::UniqueID_t id, bool value) override;
  void setObjectOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) override;
  // Only the orientation offset can be read back; for the position offset this class has just the
  // setter.
  DOVeri::PIPoint getObjectOrientationOffset(DOVeri::UniqueID_t id) override;
  void setObjectOrientationOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) override;
  int flushEntityData(DOVeri::UniqueID_t id, DOVeri::FlushType type) override;
  void setAzimuthOffset(DOVeri::UniqueID_t id, double value) override;
  void setElevationOffset(DOVeri::UniqueID_t id, double value) override;
  // In the table calls a pointer to const is input and a plain pointer is where the result goes.
  // Ids that are passed by value must come from an earlier call, such as addDataTable or
  // findDataTable.
  int addDataTable(DOVeri::UniqueID_t id, const std::string& name, const std::vector<std::string>* names, const std::vector<UTILS::VariableType_t>* types, DataTableId_t* tableId) override;
  int setDataTableColumnUnits(DataTableId_t tableId, const std::vector<UTILS::UnitType_t>* units) override;
  int addDataTableRow(DataTableId_t tableId, const DataTableRowT* row) override;
  int findDataTable(DOVeri::UniqueID_t id, const std::string& name, DataTableId_t* tableId) override;
  int getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columns) override;
  int getDataTableColumnName(DataTableId_t tableId, DataColumnId_t column, std::string* name) override;
  int addDataTableColumn(DataTableId_t tableId, DataColumnId_t* column, const std::string& name, UTILS::VariableType_t type, UTILS::UnitType_t unit) override;
  DOVeri::UniqueID_t createBeam(DOVeri::UniqueID_t host, const DOVeri::PIBeamHeader* header, const DOVeri::PIBeamPoint* point, bool status) override;
  // updateHeader has four overloads, for beam, custom rendering, gate and platform, told apart
  // only by the header's type. A bare nullptr would fit all four and not compile.
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIBeamHeader* header) override;
  // addDataPoint is overloaded in the same way for beam, gate, LOB and platform points. The id
  // plays no part in the choice, so the compiler cannot notice a gate's id passed with a beam's
  // point.
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIBeamPoint* point) override;
  int setAntennaInfo(DOVeri::UniqueID_t id, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& file, double gain, double power, double frequency) override;
  int rfpropSetInputFiles(DOVeri::UniqueID_t id, const std::vector<std::string>* files) override;
  DOVeri::UniqueID_t createCustomRendering(DOVeri::UniqueID_t host, const DOVeri::PICustomRenderingHeader* header) override;
  // Custom rendering, gate and platform headers can be read back through getHeader, which allows a
  // caller to fetch the header, change one field and pass it to updateHeader. Beams have
  // updateHeader alone.
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PICustomRenderingHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PICustomRenderingHeader* header) override;
  DOVeri::UniqueID_t createGate(DOVeri::UniqueID_t host, const DOVeri::PIGateHeader* header, const DOVeri::PIGatePoint* point, bool status) override;
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PIGateHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIGateHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIGatePoint* point) override;
  DOVeri::UniqueID_t createLaser(DOVeri::UniqueID_t host, const DOVeri::PILaserHeader* header, uint64_t originalId) override;
  // Orientation, maximum range, width and offset of a laser are separate series, so there is no
  // addDataPoint for lasers.
  int addLaserOriDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserPoint* point) override;
  int addLaserMaxRangeDataPoint(DOVeri::UniqueID_t id, double time, double range) override;
  int addLaserWidthDataPoint(DOVeri::UniqueID_t id, double time, int width) override;
  int addLaserOffsetDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserOffset* offset) override;
  DOVeri::UniqueID_t createLob(DOVeri::UniqueID_t host, const DOVeri::PILobHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILobPoint* point) override;
  int addLobDrawStyle(DOVeri::UniqueID_t id, const DOVeri::PILobDrawStyle* style) override;
  DOVeri::UniqueID_t createPlatform(const DOVeri::PIPlatformHeader* header, const DOVeri::PIPlatformPoint* point) override;
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIPlatformHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point) override;
  // Lets a caller see whether a pattern file is already set before replacing it, since the setter
  // gives no result.
  std::string getPlatformRCSPatternFileName(DOVeri::UniqueID_t id) override;
  void setPlatformRCSPatternFileName(DOVeri::UniqueID_t id, const std::string& file) override;
  DOVeri::UniqueID_t createProjector(DOVeri::UniqueID_t host, const DOVeri::PIProjectorHeader* header) override;
  int addProjectorFOV(DOVeri::UniqueID_t id, double time, double fov) override;
  int setProjectorRasterFileName(DOVeri::UniqueID_t id, const std::string& file) override;
  // Concerns the field of view alone; setEntityInterpolate is a separate switch.
  void setProjectorInterpolateFov(DOVeri::UniqueID_t id, bool value) override;
};

}
