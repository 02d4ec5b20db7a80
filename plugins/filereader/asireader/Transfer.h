/*
 * Declares the abstract boundary between a read and the host as pure virtual calls: scenario
 * properties, files, settings of entities, data tables, then the calls of single entity kinds. A
 * creating call returns the host's id, and the later calls for that entity take this id first, so
 * creation comes before points, offsets and header updates. Data tables work the same way, with
 * the table id written through a pointer. Headers, points and rows go in as pointers to const, so
 * an implementation reads them and leaves them unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIPlatformPoint.h"

namespace FileReaderPlugin
{

/**
 * The host operations of a read's second stage, one per client call of the
 * plug-in interface. Commands and the reader-side entities reach the host
 * only through the transfer of their scenario, so a read can run against
 * the host, a recording stand-in or nothing. A creating operation answers 0
 * when the host created nothing; the other results are the client call's.
 * Called on the GUI thread only.
 */
class Transfer
{
public:
  // Virtual, so that deleting an implementation through a Transfer pointer also runs the
  // implementation's own destructor.
  virtual ~Transfer() = default;

  virtual void setReferenceYear(int year) = 0;
  virtual int getReferenceYear() = 0;
  // Like the other scenario properties around it, this takes no entity id: it holds for the whole
  // scenario, and a later call concerns the same single value.
  virtual void setClassification(const std::string& text) = 0;
  virtual void setClassificationColor(PIColor_t color) = 0;
  virtual void setDescription(const std::string& text) = 0;
  virtual void setWindSpeed(double speed) = 0;
  virtual void setWindDirection(double direction) = 0;
  virtual int loadTerrainConfiguration(const std::string& file) = 0;
  /// The loaded overlay's handle; 0 on failure.
  virtual uint64_t loadGOGFile(const std::string& file, DOVeri::UniqueID_t id) = 0;
  virtual void loadViewFile(const std::string& file) = 0;
  virtual void loadMediaFile(const std::string& file) = 0;
  /// The configuration text, whether it adds to the current one, and the file it came from.
  virtual int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& file) = 0;
  // The rule list is passed by a pointer to non-const, so the implementation can write to it; the
  // caller's vector has to live through the call.
  virtual int loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds) = 0;
  virtual void removeAllPrefRules() = 0;
  virtual bool runningInLintra() = 0;
  virtual bool runningInLintra10() = 0;
  virtual int addCategoryData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point) = 0;
  virtual int createGenericData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point) = 0;
  // Colour, status and target carry a time, so one entity can be given several values along its
  // data. The interpolation and offset calls below carry none and concern the entity as a whole.
  virtual void setColor(DOVeri::UniqueID_t id, PIColor_t color, double time) = 0;
  virtual void setStatus(DOVeri::UniqueID_t id, DOVeri::PIVisibilityStatus_t status, double time) = 0;
  virtual void setTarget(DOVeri::UniqueID_t id, DOVeri::UniqueID_t target, double time) = 0;
  /// Interpolation of an entity of any kind.
  virtual void setEntityInterpolate(DOVeri::UniqueID_t id, bool value) = 0;
  virtual void setObjectOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) = 0;
  // Paired with the setter below, which takes the whole point: to change a single angle, read the
  // offset, alter that component and write all of it back.
  virtual DOVeri::PIPoint getObjectOrientationOffset(DOVeri::UniqueID_t id) = 0;
  virtual void setObjectOrientationOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) = 0;
  virtual int flushEntityData(DOVeri::UniqueID_t id, DOVeri::FlushType type) = 0;
  virtual void setAzimuthOffset(DOVeri::UniqueID_t id, double value) = 0;
  virtual void setElevationOffset(DOVeri::UniqueID_t id, double value) = 0;
  // Names and types are separate lists that belong together by position. The id written to tableId
  // is what the unit, row and column calls need, so it has to be kept.
  virtual int addDataTable(DOVeri::UniqueID_t id, const std::string& name, const std::vector<std::string>* names,
                           const std::vector<UTILS::VariableType_t>* types, DataTableId_t* tableId) = 0;
  // The list holds no column ids, so a unit belongs to a column by its position alone.
  virtual int setDataTableColumnUnits(DataTableId_t tableId, const std::vector<UTILS::UnitType_t>* units) = 0;
  virtual int addDataTableRow(DataTableId_t tableId, const DataTableRowT* row) = 0;
  // Finds a table by its owner and name. With the two column calls that follow, a caller can
  // compare the columns of a table already in the host with those of the file, and add one with
  // addDataTableColumn.
  virtual int findDataTable(DOVeri::UniqueID_t id, const std::string& name, DataTableId_t* tableId) = 0;
  virtual int getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columns) = 0;
  virtual int getDataTableColumnName(DataTableId_t tableId, DataColumnId_t column,
                                     std::string* name) = 0;
  // Here the column id is a result, written through the pointer; in getDataTableColumnName it is
  // an argument.
  virtual int addDataTableColumn(DataTableId_t tableId, DataColumnId_t* column,
                                 const std::string& name, UTILS::VariableType_t type, UTILS::UnitType_t unit) = 0;
  // Beams, gates and platforms are created from a header and a first point together, so their
  // creation has to wait for that point. Custom renderings, lasers, lines of bearing and
  // projectors need only a header.
  virtual DOVeri::UniqueID_t createBeam(DOVeri::UniqueID_t host, const DOVeri::PIBeamHeader* header,
                                        const DOVeri::PIBeamPoint* point, bool status) = 0;
  // This interface has a getHeader for custom renderings, gates and platforms but none for beams,
  // so whoever updates a beam has to bring the header from its own copy.
  virtual void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIBeamHeader* header) = 0;
  // The addDataPoint overloads are told apart only by the type of the point, so a bare nullptr as
  // the point would be ambiguous.
  virtual int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIBeamPoint* point) = 0;
  // Takes all the antenna values at once, while a file gives pattern, algorithm, polarity,
  // frequency, gain and peak power under separate keywords. The caller has to gather them first,
  // or fill in values for those it lacks.
  virtual int setAntennaInfo(DOVeri::UniqueID_t id, PIORVANE::PIAntennaName_t name,
                             PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity,
                             const std::string& file, double gain, double power, double frequency) = 0;
  virtual int rfpropSetInputFiles(DOVeri::UniqueID_t id, const std::vector<std::string>* files) = 0;
  virtual DOVeri::UniqueID_t createCustomRendering(DOVeri::UniqueID_t host,
                                                   const DOVeri::PICustomRenderingHeader* header) = 0;
  // Read the header, change the fields concerned, then pass it to updateHeader: this keeps the
  // fields the caller does not know about.
  virtual int getHeader(DOVeri::UniqueID_t id, DOVeri::PICustomRenderingHeader* header) = 0;
  virtual void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PICustomRenderingHeader* header) = 0;
  virtual DOVeri::UniqueID_t createGate(DOVeri::UniqueID_t host, const DOVeri::PIGateHeader* header,
                                        const DOVeri::PIGatePoint* point, bool status) = 0;
  virtual int getHeader(DOVeri::UniqueID_t id, DOVeri::PIGateHeader* header) = 0;
  virtual void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIGateHeader* header) = 0;
  virtual int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIGatePoint* point) = 0;
  // The original id is a separate argument here, while the other creating calls have no such
  // parameter.
  virtual DOVeri::UniqueID_t createLaser(DOVeri::UniqueID_t host, const DOVeri::PILaserHeader* header,
                                         uint64_t originalId) = 0;
  // Orientation, maximum range, width and offset of a laser are four separate series, so each can
  // change at times of its own.
  virtual int addLaserOriDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserPoint* point) = 0;
  virtual int addLaserMaxRangeDataPoint(DOVeri::UniqueID_t id, double time, double range) = 0;
  virtual int addLaserWidthDataPoint(DOVeri::UniqueID_t id, double time, int width) = 0;
  virtual int addLaserOffsetDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserOffset* offset) = 0;
  virtual DOVeri::UniqueID_t createLob(DOVeri::UniqueID_t host, const DOVeri::PILobHeader* header) = 0;
  virtual int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILobPoint* point) = 0;
  virtual int addLobDrawStyle(DOVeri::UniqueID_t id, const DOVeri::PILobDrawStyle* style) = 0;
  // The one creating call without a host id, since a platform stands on its own and the other
  // kinds are given the entity they belong to.
  virtual DOVeri::UniqueID_t createPlatform(const DOVeri::PIPlatformHeader* header,
                                            const DOVeri::PIPlatformPoint* point) = 0;
  virtual int getHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader* header) = 0;
  virtual void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIPlatformHeader* header) = 0;
  virtual int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point) = 0;
  virtual std::string getPlatformRCSPatternFileName(DOVeri::UniqueID_t id) = 0;
  virtual void setPlatformRCSPatternFileName(DOVeri::UniqueID_t id, const std::string& file) = 0;
  virtual DOVeri::UniqueID_t createProjector(DOVeri::UniqueID_t host, const DOVeri::PIProjectorHeader* header) = 0;
  virtual int addProjectorFOV(DOVeri::UniqueID_t id, double time, double fov) = 0;
  virtual int setProjectorRasterFileName(DOVeri::UniqueID_t id, const std::string& file) = 0;
  virtual void setProjectorInterpolateFov(DOVeri::UniqueID_t id, bool value) = 0;
};

}
