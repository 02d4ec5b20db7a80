#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"

namespace FileWriterLib
{

/// How far behind the latest scenario time a live log still takes what arrives, in seconds: a feed's points come
/// late by up to this much.
constexpr double LIVE_LOG_LATE_SPAN = 15.0;
/// The seconds of wall-clock time from one flush of a live log's file to the next: what a program killed while it logs
/// loses of what arrived.
constexpr double LIVE_LOG_FLUSH_INTERVAL = 2.0;

/**
 * An output format through which the file writer puts a scenario into a file. Callers describe the
 * scenario entity by entity and sample by sample, and every call becomes the format's own representation.
 *
 * Calling order: `openFile`; optional comments and the scenario identifier; `writeScenarioHeader` once;
 * then the entities, each header before its samples and a child's header after its host's, the samples of
 * one entity in non-decreasing time; `closeFile`; then the read-back of the referenced files. One object may
 * open and close any number of files. The write operations are called only while a file is open and report
 * nothing. Id 0 stands for the scenario itself; times are seconds since the scenario's reference year, and
 * −1 is "no time". Not thread-safe.
 */
class FileFormat
{
public:
  virtual ~FileFormat() = default;

  /// 0 when the file is open; −2 when it cannot be created (the ASI format also refuses with −1 while a file
  /// is open).
  virtual int openFile(const std::string& fileName, double time) = 0;
  /// 0 when closed; −1 without an open file; −2 when the file could not be written completely.
  virtual int closeFile(double time) = 0;
  /// Writes a free comment; a format without comments ignores it and returns 0.
  virtual int addComment(const std::string& text) = 0;
  /// Records the identifier that names the scenario in the file.
  virtual int addScenarioIdentifier(const std::string& identifier) = 0;
  /// The value last given to `setScenarioTime`; −1 before the first call.
  virtual double scenarioTime() const = 0;
  /// Stores the caller's current scenario time; nothing is written for it.
  virtual void setScenarioTime(double time) = 0;
  /// The live log's periodic flush, which the host's periodic call drives while no write comes: writes what was
  /// written into the open file to its disk where LIVE_LOG_FLUSH_INTERVAL of wall-clock time has passed since the last
  /// flush, so that a feed that falls silent loses no more to a kill than one that goes on. A format that is not a
  /// live log's does nothing.
  virtual void flushWhenDue() = 0;
  /// A live log's flush whether due or not: writes what was written into the open file to its disk now, as where the
  /// log puts on it at once what it held in memory. A format that is not a live log's does nothing.
  virtual void flushNow() = 0;
  /// Writes the scenario-level part of the file in the given format version.
  virtual void writeScenarioHeader(int version) = 0;

  /// Replaces the list with the media files that the last scenario header referenced; a format without
  /// referenced files leaves it untouched.
  virtual void getMediaFiles(std::vector<std::string>& files) const = 0;
  /// The view file that the last scenario header referenced, "" when none.
  virtual std::string viewFilename() const = 0;
  /// The preference-rule file that the last scenario header referenced, "" when none.
  virtual std::string ruleFilename() const = 0;
  /// Replaces the list with the further files written beside the output; a format without such files leaves
  /// it untouched.
  virtual void getFilenames(std::vector<std::string>& files) const = 0;

  virtual void writePlatformHeader(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame) = 0;
  /// The overlay files attached to the platform, once per platform and file, after its header.
  virtual void writeAttachedGOG(uint64_t platformId) = 0;
  virtual void writePlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point) = 0;
  /// Tells a live log of each platform point the host stores, as its feed handed it over, before the point is written
  /// or held for later; and that the host dropped the platform's stored points. Nothing by default.
  virtual void noteStoredPlatformPoint(uint64_t /*platformId*/, const DOVeri::PIPlatformPoint& /*point*/) {}
  virtual void noteDroppedPlatformPoints(uint64_t /*platformId*/) {}
  virtual void writeBeamHeader(uint64_t hostId, uint64_t beamId) = 0;
  virtual void writeBeamData(uint64_t beamId, const DOVeri::PIBeamPoint& point) = 0;
  virtual void writeGateHeader(uint64_t beamId, uint64_t gateId) = 0;
  /// One gate sample with the widths of its host beam.
  virtual void writeGateData(uint64_t gateId, DOVeri::PIGatePoint point, double horizontalBeamWidth,
    double verticalBeamWidth) = 0;
  virtual void writeLaserHeader(uint64_t hostId, uint64_t laserId) = 0;
  virtual void writeLaserData(uint64_t laserId, const DOVeri::PILaserPoint& point) = 0;
  virtual void writeLaserMaxRange(uint64_t laserId, double time, double maxRange) = 0;
  virtual void writeLaserWidth(uint64_t laserId, double time, int width) = 0;
  virtual void writeLaserOffset(uint64_t laserId, DOVeri::PILaserOffset offset) = 0;
  virtual void writeLobHeader(uint64_t hostId, uint64_t lobId) = 0;
  virtual void writeLobData(uint64_t lobId, const DOVeri::PILobPoint& point) = 0;
  virtual void writeLobDrawStyle(uint64_t lobId, const DOVeri::PILobDrawStyle& style) = 0;
  /// The header of a data table read from the host's table `hostTableId`, written as `fileTableId`.
  /// `columnIds` is cleared and then holds the host ids of the columns written; empty when the table was
  /// not written, and then no rows follow.
  virtual void writeTableInitialization(uint64_t ownerId, uint64_t hostTableId, uint64_t fileTableId,
    const std::string& tableName, std::vector<uint64_t>& columnIds) = 0;
  /// One row: its time and the cells of the columns `writeTableInitialization` returned.
  virtual void writeTableData(uint64_t fileTableId, const std::vector<uint64_t>& columnIds,
    const DataTableRowT& row) = 0;
  virtual void writeProjectorInitialization(uint64_t hostId, uint64_t projectorId, const std::string& name,
    const std::string& rasterFile, bool interpolateFov) = 0;
  virtual void writeProjectorData(uint64_t projectorId, double time, double fieldOfView) = 0;
  virtual void writeProjectorOnOff(uint64_t projectorId, double time, bool on) = 0;
  /// A custom rendering's header; host 0 for one without a host platform.
  virtual void writeCustomRenderingHeader(uint64_t hostId, uint64_t customRenderingId) = 0;
  virtual void writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point) = 0;
  virtual void writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point) = 0;
  virtual void writeColor(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, uint32_t color) = 0;
  virtual void writeState(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, bool on) = 0;
  /// A target beam's target from that time on.
  virtual void writeTarget(uint64_t beamId, double time, uint64_t targetId) = 0;
  /// After a `closeFile` that gave −2: the file that keeps what was written, where a format writes a new file
  /// beside the named one and leaves the named one as it was; empty where what was written is in the named file
  /// or nowhere.
  virtual std::string incompleteFilename() const = 0;
  /// After a `closeFile` that gave −2 and kept a file: where that file was written completely and could not take the
  /// named one's place, why ("Could not write <name>: <cause>"); empty where it was not written completely.
  virtual std::string replaceFailure() const = 0;
  /// Whether a write into the open file failed since it opened (a full disk): nothing written after it reaches the
  /// file. False without an open file.
  virtual bool writeFailed() const = 0;
  /// The scenario time up to which what was written into the open file had reached its disk when last seen there,
  /// which the file keeps however the program ends; −1 while nothing had.
  virtual double keptThrough() const = 0;
};

}
