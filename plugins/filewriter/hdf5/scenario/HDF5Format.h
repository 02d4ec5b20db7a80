#pragma once

#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/scenario/FilenameFormatter.h"
#include "plugins/filewriter/hdf5/scenario/Tables.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace PUHDF5
{

extern const std::string STREAMING_FORMAT;
extern const std::string CURRENT_STREAMING_VERSION;
extern const std::string HDF5_LIBRARY;
extern const std::string HOST_APPLICATION;
extern const std::string HOST_APPLICATION_VERSION;
extern const std::string PLUGIN_VERSION;
extern const std::string SCENARIO_IDENTIFIER;

}

namespace FileWriterLib
{

/// Streams a scenario into an HDF5 file: every sample and event becomes a row at once, while the
/// platform headers wait for the close so that they carry each platform's sample count and time
/// span. Rows of an entity whose header was not given in this file are dropped. While no file is
/// open every write does nothing. The file is flushed as the wall-clock time passes, so that a program
/// that ends before the close leaves a file that the HDF5 tools read as it was at the last flush.
class HDF5Format : public FileFormat
{
public:
  /// The seconds of wall-clock time from one flush of the file to the next, at the first scenario time set after them.
  static constexpr double FLUSH_INTERVAL = LIVE_LOG_FLUSH_INTERVAL;

  /// What a file of this format that was not closed as named holds.
  enum class Kept
  {
    /// Everything its close wrote, MetaData last: its close failed, or the file could not take its name's place.
    CLOSED,
    /// What was logged up to its last flush, without what its close writes (the platform and scenario headers and
    /// MetaData), every table of which the HDF5 library reads whole: the program ended before the close.
    UP_TO_LAST_FLUSH,
    /// Nothing the HDF5 library reads whole: the file does not open, or, without MetaData, one of its tables does
    /// not read: the program ended before the first flush, or during one.
    UNREADABLE
  };
  /// What the file holds.
  static Kept keptIn(const std::string& file);

  /// What a close does with a file that came into being at the file's name while it was written is `laterFile`'s
  /// (kelCore::AtomicFileWriter::LaterFile): a log without Force Overwrite keeps it.
  explicit HDF5Format(kelCore::AtomicFileWriter::LaterFile laterFile = kelCore::AtomicFileWriter::LaterFile::KEPT);
  /// Closes a file that is still open.
  ~HDF5Format() override;
  HDF5Format(const HDF5Format&) = delete;
  HDF5Format& operator=(const HDF5Format&) = delete;

  int openFile(const std::string& fileName, double startTime) override;
  /// Writes the platform headers, the scenario header and "MetaData", then closes the file, which then
  /// replaces the one of its name: 0, −1 without an open file, −2 when the file could not be written
  /// completely, which leaves the one of its name as it was and keeps what was written beside it.
  int closeFile(double endTime) override;
  int addComment(const std::string& text) override;
  int addScenarioIdentifier(const std::string& identifier) override;
  double scenarioTime() const override;
  /// Flushes the file first where the system time (kelCore::getSystemTime) lies FLUSH_INTERVAL or more after the
  /// last flush, or before it, or where it was not flushed since its open, and again once the next platform point is
  /// written: a kill ends a log at a moment of the wall clock, so what it loses is bounded by wall-clock time however
  /// fast the scenario time runs, a fix that comes a flush interval after the last flush reaches the disk as it comes
  /// (a slow feed's each, a run's first), and a clock set back does not stop the flushes.
  void setScenarioTime(double time) override;
  /// Flushes the file where it is due as setScenarioTime flushes it, with everything logged up to the scenario time.
  void flushWhenDue() override;
  void flushNow() override;
  void writeScenarioHeader(int version) override;
  void getMediaFiles(std::vector<std::string>& files) const override;
  std::string viewFilename() const override;
  std::string ruleFilename() const override;
  void getFilenames(std::vector<std::string>& files) const override;
  void writePlatformHeader(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame) override;
  void writeAttachedGOG(uint64_t platformId) override;
  void writePlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point) override;
  void writeBeamHeader(uint64_t hostId, uint64_t beamId) override;
  void writeBeamData(uint64_t beamId, const DOVeri::PIBeamPoint& point) override;
  void writeGateHeader(uint64_t beamId, uint64_t gateId) override;
  void writeGateData(uint64_t gateId, DOVeri::PIGatePoint point, double horizontalBeamWidth,
    double verticalBeamWidth) override;
  void writeLaserHeader(uint64_t hostId, uint64_t laserId) override;
  void writeLaserData(uint64_t laserId, const DOVeri::PILaserPoint& point) override;
  void writeLaserMaxRange(uint64_t laserId, double time, double maxRange) override;
  void writeLaserWidth(uint64_t laserId, double time, int width) override;
  void writeLaserOffset(uint64_t laserId, DOVeri::PILaserOffset offset) override;
  void writeLobHeader(uint64_t hostId, uint64_t lobId) override;
  void writeLobData(uint64_t lobId, const DOVeri::PILobPoint& point) override;
  void writeLobDrawStyle(uint64_t lobId, const DOVeri::PILobDrawStyle& style) override;
  void writeTableInitialization(uint64_t ownerId, uint64_t hostTableId, uint64_t fileTableId,
    const std::string& tableName, std::vector<uint64_t>& columnIds) override;
  void writeTableData(uint64_t fileTableId, const std::vector<uint64_t>& columnIds, const DataTableRowT& row) override;
  void writeProjectorInitialization(uint64_t hostId, uint64_t projectorId, const std::string& name,
    const std::string& rasterFile, bool interpolateFov) override;
  void writeProjectorData(uint64_t projectorId, double time, double fieldOfView) override;
  void writeProjectorOnOff(uint64_t projectorId, double time, bool on) override;
  void writeCustomRenderingHeader(uint64_t hostId, uint64_t customRenderingId) override;
  void writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point) override;
  void writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point) override;
  void writeColor(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, uint32_t color) override;
  void writeState(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, bool on) override;
  void writeTarget(uint64_t beamId, double time, uint64_t targetId) override;
  std::string incompleteFilename() const override { return incompleteFilename_; }
  std::string replaceFailure() const override { return replaceFailure_; }
  bool writeFailed() const override;
  /// The scenario time of the last flush that wrote the file: a file whose close never comes holds what it held then.
  double keptThrough() const override { return flushedThrough_; }

private:
  /// What a platform's deferred header needs.
  struct PlatformInfo
  {
    uint64_t id;
    DOVeri::PICoordReferenceFrame frame;
    double firstTime;
    double lastTime;
    int32_t numPoints;
  };
  using HeaderWriter = uint32_t (PUHDF5::Tables::*)(uint64_t, uint64_t);

  /// Flushes the open file where the system time lies FLUSH_INTERVAL or more after the last flush, or before it, or
  /// where it was not flushed since its open, what was logged up to the scenario time `logged` then being in it;
  /// whether it was due.
  bool flushIfDue(double logged);
  /// Flushes the open file, what was logged up to the scenario time `logged` then being in it.
  void flush(double logged);
  bool isRegistered(uint64_t id) const;
  /// Registers the entity with the header row that the writer gives, unless it is registered.
  void writeHeader(uint64_t ownerId, uint64_t id, HeaderWriter write);
  void writePlatformHeaders();
  void addMetaData();

  const kelCore::AtomicFileWriter::LaterFile laterFile_;
  std::unique_ptr<HDF5File> file_;
  double startTime_ = 0.0;
  double scenarioTime_ = -1.0;
  /// The system time of the last flush; none since the file's open.
  std::optional<double> lastFlush_;
  /// Whether the next platform point written is flushed with what came before it.
  bool flushAfterNextPoint_ = false;
  /// The scenario time up to which the last flush that wrote the file wrote what was logged; −1 before the first.
  double flushedThrough_ = -1.0;
  std::unique_ptr<PUHDF5::Tables> tables_;
  std::unique_ptr<PUHDF5::FilenameFormatter> formatter_;
  /// A platform's index in platforms_, or another entity's header row.
  std::unordered_map<uint64_t, uint64_t> registry_;
  std::string scenarioIdentifier_;
  std::vector<PlatformInfo> platforms_;
  /// The new file that keeps what a failed close wrote; empty after a close that succeeded.
  std::string incompleteFilename_;
  /// Why the file of a failed close, written completely, could not take the named one's place; empty otherwise.
  std::string replaceFailure_;
};

}
