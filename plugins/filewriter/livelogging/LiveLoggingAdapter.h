#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include "pluginapi/LiveLoggingInterface.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"

namespace PluginUtils
{
class Geometry;
class GlFunctions;
}

namespace FileWriterLib
{

class ChildEntity;
class Entity;
class FileFormat;
class Platform;

/**
 * The live-logging service: while the host runs live it hands every change of its scenario here, and a run
 * records what arrives into an ASI file, or an HDF5 file for names ending in ".hdf5", through the streaming
 * model (one model object per host entity, in the entity map). With interval logging a run writes a chain of
 * files, each covering one interval of scenario time; a deferred start and halt follow the scenario time.
 */
class LiveLoggingAdapter : public PluginClient::Interfaces::LiveLoggingInterface
{
public:
  LiveLoggingAdapter();
  ~LiveLoggingAdapter() override;
  LiveLoggingAdapter(const LiveLoggingAdapter&) = delete;
  LiveLoggingAdapter& operator=(const LiveLoggingAdapter&) = delete;

  std::string filename() const override { return preferences_.fileName(); }
  void setFilename(const std::string& filename) override;
  bool forceOverwrite() const override { return forceOverwrite_; }
  void setForceOverwrite(bool overwrite) override { forceOverwrite_ = overwrite; }
  void interval(bool& useInterval, double& seconds) const override;
  void setInterval(bool use, double seconds) override;
  bool organizeByDate() const override { return organizeByDate_; }
  void setOrganizeByDate(bool organize) override { organizeByDate_ = organize; }
  double startTime() const override { return startTime_; }
  /// The same time again changes nothing; a negative one disarms the deferred start, any other arms it.
  void setStartTime(double seconds) override;
  double haltTime() const override { return haltTime_; }
  /// As setStartTime, for the deferred halt.
  void setHaltTime(double seconds) override;
  int startLogging(double currentTime) override;
  int stopLogging() override;
  /// The host's periodic call, which comes whether or not anything arrives: while a run is in progress, switches
  /// files where the clock has passed a pending transition's late span, writes what arrived to the disk where a flush
  /// interval of the wall clock has passed since the last flush (FileFormat::flushWhenDue), and tells a flush that
  /// failed.
  void flushWhenDue();
  bool active() const { return active_; }
  /// The name of the file now open, as given to the format.
  const std::string& currentFilename() const { return currentFilename_; }
  const std::string& scenarioIdentifier() const { return scenarioIdentifier_; }
  void setScenarioIdentifier(const std::string& identifier) { scenarioIdentifier_ = identifier; }
  /// While a run is in progress, draws the recording box, a translucent red 8 by 8 pixel square 2 pixels in
  /// from the lower right corner of a view of the width, in the pixel coordinates of the host's refresh drawing.
  void drawGLLoggingBox(int viewWidth);

  void createPlatform(double time, unsigned long id, const DOVeri::PIPlatformHeader* header,
    const DOVeri::PIPlatformPoint* point) override;
  void createBeam(double time, unsigned long id, unsigned long hostId, const DOVeri::PIBeamHeader* header,
    const DOVeri::PIBeamPoint* point, bool visible) override;
  void createGate(double time, unsigned long id, unsigned long hostId, const DOVeri::PIGateHeader* header,
    const DOVeri::PIGatePoint* point, bool visible) override;
  void createLob(double time, unsigned long id, unsigned long hostId, const DOVeri::PILobHeader* header) override;
  void createLaser(double time, unsigned long id, unsigned long hostId, const DOVeri::PILaserHeader* header,
    unsigned long) override;
  void createCustomRendering(double time, unsigned long id, unsigned long hostId,
    const DOVeri::PICustomRenderingHeader* header) override;
  void addDataPoint(double time, unsigned long id, const DOVeri::PIPlatformPoint* point) override;
  void addDataPoint(double time, unsigned long id, const DOVeri::PIBeamPoint* point) override;
  void addDataPoint(double time, unsigned long id, const DOVeri::PIGatePoint* point) override;
  void addDataPoint(double time, unsigned long id, const DOVeri::PILobPoint* point) override;
  void addLaserOriDataPoint(double time, unsigned long id, const DOVeri::PILaserPoint* point) override;
  void addLaserMaxRangeDataPoint(double time, unsigned long id, double dataTime, double maxRange) override;
  void addLaserWidthDataPoint(double time, unsigned long id, double dataTime, int width) override;
  void addLaserOffsetDataPoint(double time, unsigned long id, const DOVeri::PILaserOffset* offset) override;
  void addLobDrawStyle(double time, unsigned long id, const DOVeri::PILobDrawStyle* style) override;
  void addCategoryData(double time, unsigned long id, const DOVeri::PICategoryDataPoint* point) override;
  void createGenericData(double time, unsigned long id, const DOVeri::PIGenericDataPoint* point) override;
  void addDataTable(double time, long tableId, unsigned long ownerId, const std::string& name) override;
  void addDataTableColumn(double time, long tableId, long*, const std::string&, UTILS::VariableType_t,
    UTILS::UnitType_t) override;
  void addDataTableRow(double time, long tableId, const DataTableRowT* row) override;
  void removeDataTable(double time, long tableId) override;
  void addProjector(double time, unsigned long id, unsigned long hostId, const std::string& name) override;
  void removeProjector(double time, unsigned long id) override;
  void addProjectorFOV(double time, unsigned long id, const double& fovTime, double fov) override;
  void addProjectorOnOff(double time, unsigned long id, const double& onOffTime, bool on) override;
  void setProjectorRasterFilename(double time, unsigned long id, const std::string& file) override;
  void removePlatformBeamOrGate(double time, unsigned long id, bool) override;
  void flushEntityData(double time, unsigned long id, FlushType type) override;
  void setStatus(double time, unsigned long id, DOVeri::PIVisibilityStatus_t status, double statusTime) override;
  void setColor(double time, unsigned long id, unsigned int color, double colorTime) override;
  void setTarget(double time, unsigned long beamId, unsigned long targetId, double targetTime) override;

private:
  int startLogging_(const std::string& name, double time);
  int openFile_(const std::string& name, double time);
  /// Closes the file, telling what became of it where it could not be written as named.
  void closeFile_(double time);
  /// Tells the first write into the open file that failed, at once, on the console and over the view, with what the
  /// file keeps: a log that cannot grow keeps recording nothing until it stops.
  void tellWriteFailure_();
  /// Tells of each HDF5 run beside the named file, in its folder, that was left unfinished by a writer that ended
  /// before its close, or could not take its file's place, and where what it wrote is kept.
  void tellUnfinishedRuns_(const std::string& name);
  /// Closes the file at the pending transition's boundary and opens the next one there, which takes what was held
  /// for it up to its own end; where the scenario time has passed that end, its transition is pending at once.
  void transitionFiles_();
  /// Ends the run whose file is closed: the format and every model object go.
  void endRun_();
  std::string expandedFilename_(double time) const;
  /// The time gate that every data operation passes first; whether a run is in progress afterwards.
  bool writeAtTime_(double time);
  /// Aborts the run when the time steps back beyond the tolerance; whether it did.
  bool stopWhenNotAdvancingTime_(double time);
  void ifNeededStartTransition_();
  /// Switches files where a transition is pending and the scenario time has passed its late span.
  void ifNeededEndTransition_(double time);
  /// Where a transition is pending whose late span has not passed, begins its provisional log (provisional_), once:
  /// a file that cannot be begun there is told, and the fixes after the boundary then wait for the span's end.
  void ifNeededStartProvisionalFile_();
  /// Stops the provisional log and removes its file, whose place the next file is to take; whether there was one.
  bool dropProvisionalFile_();
  /// The box's four corners in its translucent red.
  static std::unique_ptr<PluginUtils::Geometry> makeBoxGeometry_();
  void updateBoxGeometry_(int viewWidth);
  void writeStartComment_(double time);
  /// The preamble of every data operation: the gate, the format's time, and the start of a transition when
  /// the time has reached the next boundary, whatever the operation, so that nothing after the boundary goes
  /// into the old file. Whether a run is in progress.
  bool passGate_(double time);
  /// Passes the gate and finds the object of the kind; null when the call ends here.
  template <typename Kind>
  Kind* find_(double time, unsigned long mapIndex);
  /// The object of the kind under the map index; null where there is none.
  template <typename Kind>
  Kind* mapped_(uint64_t mapIndex) const;
  /// As find_ for a platform, which a fix finds among the platforms found before (platformsFound_).
  Platform* findPlatform_(double time, unsigned long id);
  /// Stores a new child under its map index and adds it to its host.
  void addChild_(Entity& host, ChildEntity* child);
  /// A new object made while a transition is pending takes part in it, so that what it gets after the
  /// boundary goes into the next file as the older objects' does.
  void joinTransition_(Entity& entity) const;
  /// Feeds an object, then switches files when the pending transition is due.
  template <typename Feed>
  void feed_(Feed feed);
  void removeObject_(double time, unsigned long mapIndex);
  /// setStatus for this run alone: a new beam's or gate's own state, which a provisional log sets at its own creation.
  void setStatus_(double time, unsigned long id, DOVeri::PIVisibilityStatus_t status, double statusTime);

  /// The map index of a data table: its id with bit 63 inverted, apart from every entity's.
  static uint64_t tableIndex_(long tableId);
  void addTable_(long tableId, Entity& owner, const std::string& name);

  // The start snapshot: the host's current entities and their states.
  void getAllEntities_();
  void getTables_(Entity& entity);
  void getGeneric_(Entity& entity);
  void getCategory_(Entity& entity);
  void getColor_(Entity& entity);
  void getState_(Entity& entity);
  void getLobDrawStyle_(Entity& lob);
  void getLaserMaxRange_(Entity& laser);
  void getLaserWidth_(Entity& laser);
  void getLaserOffset_(Entity& laser);
  void getProjectors_(Entity& host);

  bool active_ = false;
  bool forceOverwrite_ = false;
  bool useInterval_ = false;
  double interval_ = 600.0;
  /// Whether the run writes interval files: interval logging with an interval of a second or more.
  bool intervalRun_ = false;
  std::string currentFilename_;
  /// The scenario time at which the open file began, and whether a write into it failed and was told.
  double fileStart_ = -1.0;
  bool writeFailureTold_ = false;
  bool transitionPending_ = false;
  double intervalBase_ = 0.0;
  double transitionTime_ = 0.0;
  double lastTime_ = -1.0;
  std::unique_ptr<FileFormat> format_;
  /// While a transition is pending, the next file as a run begun at its boundary writes it, under that file's name: it
  /// takes every call this run takes and keeps on the disk within the flush interval what comes after the boundary,
  /// which this run holds in memory until the late span ends, so that a log killed within the span keeps it. The next
  /// file, made once the span ends, takes its place.
  std::unique_ptr<LiveLoggingAdapter> provisional_;
  /// The boundary whose provisional log was begun or could not be; -1 for none.
  double provisionalBoundary_ = -1.0;
  /// Whether the run is one the user started, rather than another run's provisional log, which leaves telling the runs
  /// left unfinished beside its file and the time stepping back to the run it belongs to.
  bool ownRun_ = true;
  FileWriterPreferences preferences_;
  double loggingStart_ = -1.0;
  double startTime_ = -1.0;
  bool startArmed_ = false;
  double haltTime_ = -1.0;
  bool haltArmed_ = false;
  std::map<uint64_t, std::unique_ptr<Entity>> entities_;
  /// The platforms of the entity map that fixes found, by their ids: one probe at a fix where the map walks its tree.
  /// Cleared wherever an object leaves the map or another takes its place.
  std::unordered_map<uint64_t, Platform*> platformsFound_;
  uint64_t tableCounter_ = 0;
  std::string scenarioIdentifier_;
  std::unique_ptr<PluginUtils::GlFunctions> boxGl_;
  std::unique_ptr<PluginUtils::Geometry> boxGeometry_;
  int boxWidth_ = -1;
  bool organizeByDate_ = false;
};

}
