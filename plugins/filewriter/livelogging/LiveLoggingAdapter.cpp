/*
 * Records a running scenario into an HDF5 or ASI file, or into a series of interval files. Calls
 * from the host pass a gate that starts, stops or refuses the run by time, then reach the matching
 * entity in entities_, which writes through format_. When the time reaches an interval's end, the
 * old file stays open for a late span while the entities are told of the boundary;
 * transitionFiles_ then closes it and opens the next. During that span a second adapter,
 * provisional_, gets the same calls and logs into the next file's name, so that the new data is
 * already on disk. Any call that can switch files can also end the run, after which format_ is
 * null and the entities are gone.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/WriterHold.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/pluginutils/gl/Geometry.h"
#include "plugins/common/pluginutils/gl/GlFunctions.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/hdf5/scenario/HDF5Format.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"
#include "plugins/filewriter/streaming/Beams.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/LasersAndLobs.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/Projector.h"
#include "plugins/filewriter/streaming/Tables.h"
#include "utils/files/FileHelpers.h"
#include "utils/text/StringConversion.h"

namespace FileWriterLib
{

namespace
{
/// The map index of the scenario object.
constexpr uint64_t SCENARIO_INDEX = 0;
/// The shortest interval of interval files, in seconds: the step of their time stamps.
constexpr double SHORTEST_INTERVAL = 1.0;
}

LiveLoggingAdapter::LiveLoggingAdapter()
  : boxGeometry_(makeBoxGeometry_())
{
  preferences_.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
}

// A run still under way is closed first, so its file is finished. The box geometry has something
// to release only once boxGl_ is set.
LiveLoggingAdapter::~LiveLoggingAdapter()
{
  if (active_)
    stopLogging();
  if (boxGl_)
    boxGeometry_->destroy(*boxGl_);
}

void LiveLoggingAdapter::setFilename(const std::string& filename)
{
  preferences_.setFileName(filename);
}

void LiveLoggingAdapter::interval(bool& useInterval, double& seconds) const
{
  useInterval = useInterval_;
  seconds = interval_;
}

// Whether a run splits its files is settled in startLogging, through intervalRun_. The length
// itself is read again for each boundary.
void LiveLoggingAdapter::setInterval(bool use, double seconds)
{
  useInterval_ = use;
  interval_ = seconds;
}

// The same value again changes nothing, which matters once a start has fired: startLogging_ clears
// startArmed_ but leaves startTime_, so repeating the old time does not arm it a second time. Any
// negative time disarms and is stored as -1.0.
void LiveLoggingAdapter::setStartTime(double seconds)
{
  if (seconds == startTime_)
    return;
  startArmed_ = seconds >= 0.0;
  startTime_ = startArmed_ ? seconds : -1.0;
}

// Works as setStartTime does: stopLogging disarms the halt but keeps haltTime_, so a halt that has
// fired comes back only with a different time.
void LiveLoggingAdapter::setHaltTime(double seconds)
{
  if (seconds == haltTime_)
    return;
  haltArmed_ = seconds >= 0.0;
  haltTime_ = haltArmed_ ? seconds : -1.0;
}

int LiveLoggingAdapter::startLogging(double currentTime)
{
  if (active_)
    return ZADezuri::PI_RECORDING_ALREADY_ACTIVE;
  // What an earlier run left of its transitions must not reach this one: a stale pending flag
  // would switch files at an old boundary, and a stale provisional boundary could suppress the
  // provisional file.
  transitionPending_ = false;
  provisionalBoundary_ = -1.0;
  // Interval files are told apart by their time stamps, which count whole seconds: a shorter interval would
  // give two files one name, and the second would replace the first or end the run.
  intervalRun_ = useInterval_ && interval_ >= SHORTEST_INTERVAL;
  if (useInterval_ && !intervalRun_)
    ZADezuri::notify("Live Logging: an interval shorter than one second writes one file without intervals.",
      ZADezuri::NOTIFY_WARN);
  return startLogging_(intervalRun_ ? expandedFilename_(currentTime) : filename(), currentTime);
}

// Sets the run up in a fixed order: format, file, scenario object, headers, then the entities the
// host already has. Nothing of the run is kept if the file does not open.
int LiveLoggingAdapter::startLogging_(const std::string& name, double time)
{
  // Cleared before the attempt, so that an automatic start that fails is not tried again at every
  // following time.
  startArmed_ = false;
  if (kelCore::getExtension(name, true) == ".hdf5")
  {
    // A provisional log opens in the middle of a run whose own start has looked for leftovers, so
    // it does not report them again.
    if (ownRun_)
      tellUnfinishedRuns_(name);
    format_ = std::make_unique<HDF5Format>(
      forceOverwrite_ ? kelCore::AtomicFileWriter::LaterFile::REPLACED : kelCore::AtomicFileWriter::LaterFile::KEPT);
  }
  else
    format_ = std::make_unique<AsiFormat>(preferences_, AsiOutputFile::Writing::LIVE_LOG);
  format_->setScenarioTime(time);
  const int opened = openFile_(name, time);
  if (opened != 0)
  {
    format_.reset();
    // Without a run there is nothing to halt, and the halt must not wait for a later one.
    haltArmed_ = false;
    return opened;
  }
  tableCounter_ = 0;
  lastTime_ = time;
  loggingStart_ = time;
  // Without a start time the first interval begins where logging does. With one, the boundaries
  // lie on a grid through the start time, whenever the run really begins.
  if (startTime_ == -1.0 || !intervalRun_)
    intervalBase_ = time;
  else
  {
    // With a start time of 100 and an interval of 60, a run begun at 250 has offset 30 and base
    // 220, so its first boundary is 280. Begun at 70, it has offset 30 and base 70 - (60 - 30) =
    // 40, so the first boundary is 100. The first file may thus be shorter than an interval.
    const double offset = std::fmod(std::fabs(time - startTime_), interval_);
    if (time >= startTime_)
      intervalBase_ = time - offset;
    else
      intervalBase_ = offset > 0.0 ? time - (interval_ - offset) : time;
  }
  auto scenario = std::make_unique<Scenario>(*format_, 0);
  Scenario& scenarioObject = *scenario;
  // The map owns the scenario object; the reference taken above stays valid because moving the
  // pointer does not move the object.
  entities_[SCENARIO_INDEX] = std::move(scenario);
  getTables_(scenarioObject);
  getGeneric_(scenarioObject);
  writeStartComment_(time);
  // The flag tells the first file of a run from the later ones, for which transitionFiles_ passes
  // false.
  scenarioObject.configure(time, true);
  scenarioObject.writeHeader(time);
  getAllEntities_();
  active_ = true;
  // The platforms are configured after the whole map is filled, and after the scenario's header is
  // in the file.
  for (auto& entry : entities_)
    if (Platform* platform = dynamic_cast<Platform*>(entry.second.get()))
      platform->configure(time, true);
  return ZADezuri::PI_RECORDING_OK;
}

void LiveLoggingAdapter::writeStartComment_(double time)
{
  format_->addComment("# Start logging at scenario time: " + ordinalTimeString(time, DOVeri::getReferenceYear(), 6) +
    "\n\n");
  if (!scenarioIdentifier_.empty() && intervalRun_)
    format_->addScenarioIdentifier(scenarioIdentifier_);
}

// Claims the name and opens the file through format_. On any refusal currentFilename_ and
// fileStart_ keep their old values, since they are set after a successful open.
int LiveLoggingAdapter::openFile_(const std::string& name, double time)
{
  // A run or a save into the name that another program (or this one) has under way holds its new file beside it, or,
  // a live ASI log or a video, the named file itself: the name is taken as if its file were there, also where Force
  // Overwrite would replace a file there, as that writer's file is not yet whole. Its file may not be at the name yet,
  // which the refusal's own text would claim: what holds the name is told. One left by a program that ended is no
  // one's and does not refuse.
  if (kelCore::WriterHold::isHeld(name) ||
      kelCore::AtomicFileWriter::Replacement::heldBeside(name, kelCore::AtomicFileWriter::UNFINISHED))
  {
    ZADezuri::notify("Live Logging: " + name + " is not logged into: another log, save or recording is writing it, "
      "and the name is its own until its file is whole.", ZADezuri::NOTIFY_ERROR);
    return ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST;
  }
  if (!forceOverwrite_ && UTILS::fileIsFile(name))
    return ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST;
  // The slashes are unified just to find the directory: "logs\a\run.hdf5" gives "logs/a". The
  // format gets the name as it was written, and a name without a slash needs no directory.
  std::string forward = name;
  std::replace(forward.begin(), forward.end(), '\\', '/');
  const size_t slash = forward.rfind('/');
  const bool directoryMade = slash == std::string::npos || UTILS::makePath(forward.substr(0, slash)) == 0;
  if (directoryMade && format_->openFile(name, time) == 0)
  {
    currentFilename_ = name;
    fileStart_ = time;
    // Write failures are told once for each file, so a new file may tell its own.
    writeFailureTold_ = false;
    return ZADezuri::PI_RECORDING_OK;
  }
  return ZADezuri::PI_RECORDING_INVALID_FILENAME;
}

// The name depends on the time alone while the settings stay the same. A provisional file and the
// interval file that follows it are both named from the boundary, so they get the same name.
std::string LiveLoggingAdapter::expandedFilename_(double time) const
{
  std::string name = filename();
  if (useInterval_ || organizeByDate_)
    name = addTimeStamp(time, DOVeri::getReferenceYear(), name);
  if (organizeByDate_)
    name = addDatePath(time, DOVeri::getReferenceYear(), name);
  return name;
}

// Lets the scenario and the platforms write what they hold for the time up to the close, then
// closes the file and reports a failure. The objects stay in the map, as the next interval file
// goes on with them.
void LiveLoggingAdapter::closeFile_(double time)
{
  entities_[SCENARIO_INDEX]->close(loggingStart_, time);
  bool anyActive = false;
  for (auto& entry : entities_)
  {
    Entity* entity = entry.second.get();
    if (Platform* platform = dynamic_cast<Platform*>(entity))
    {
      // A platform with nothing pending between the start of logging and this time is not closed,
      // though it may still count as active below.
      if (platform->pending(loggingStart_, time))
        platform->close(loggingStart_, time);
      anyActive = anyActive || platform->active();
    }
    else if (CustomRendering* rendering = dynamic_cast<CustomRendering*>(entity))
      anyActive = anyActive || (rendering->host().uniqueId() == 0 && rendering->active());
  }
  // A custom rendering counts as well if its host is the scenario itself, whose unique id is 0.
  // The message goes to the debug output, and the file is closed in either case.
  if (!anyActive)
    ZADezuri::debugPrint("The file " + currentFilename_ + " is not valid, since there are no active platforms.\n");
  // Of the results of the close, -2 alone leads to a message to the user; the rest of the method
  // words it.
  if (format_->closeFile(time) != -2)
    return;
  const std::string& named = currentFilename_;
  const std::string kept = format_->incompleteFilename();
  const std::string replaceFailure = format_->replaceFailure();
  const std::string heading = "Live Logging: ";
  const std::string namedFile =
    UTILS::fileIsFile(named) ? named + " was left as it was." : "there is no file " + named + ".";
  // Three outcomes are told apart: nothing was kept, a part was kept beside the name, or the whole
  // run was kept but could not take the name.
  if (kept.empty())
    ZADezuri::notify(heading + "the file " + named + " could not be written completely.", ZADezuri::NOTIFY_ERROR);
  else if (replaceFailure.empty())
    ZADezuri::notify(heading + "the file " + named + " could not be written completely. What was written is kept in " +
      kept + "; " + namedFile, ZADezuri::NOTIFY_ERROR);
  else
    ZADezuri::notify(heading + "the run was written completely into " + kept + ", which could not take the place of " +
      named + ": " + kelCore::AtomicFileWriter::causeOf(replaceFailure, named) + "; " + namedFile,
      ZADezuri::NOTIFY_ERROR);
}

// Tells a failed write once for each file, as a notification and as a toast. It is called after
// writes and at each pass through the gate, so the first check that returns early keeps it cheap
// and quiet.
void LiveLoggingAdapter::tellWriteFailure_()
{
  if (writeFailureTold_ || !format_->writeFailed())
    return;
  writeFailureTold_ = true;
  const int year = DOVeri::getReferenceYear();
  const double kept = format_->keptThrough();
  // For a file begun at 600 s and kept through 645.5 s the text names both times and 45.5 s. A
  // kept time not past the file's start means that nothing is sure to be there.
  const std::string keeps = kept <= fileStart_ ? "It may keep nothing of what was logged."
    : "It keeps at least what was logged from " + ordinalTimeString(fileStart_, year, 1) + " to " +
      ordinalTimeString(kept, year, 1) + ", " + UTILS::stringConvertToString(kept - fileStart_, 1, false) +
      " s of scenario time.";
  const std::string text = "Live Logging: the file " + currentFilename_ + " could not be written at " +
    ordinalTimeString(format_->scenarioTime(), year, 1) + "; nothing logged from then on reaches it. " + keeps;
  ZADezuri::notify(text, ZADezuri::NOTIFY_ERROR);
  ZADezuri::showToastNotification(text, ZADezuri::TOASTDURATION_LONG);
}

// Goes through the files that unfinished runs left beside the name and tells the user what each
// holds. It changes and removes none of them.
void LiveLoggingAdapter::tellUnfinishedRuns_(const std::string& name)
{
  for (const auto& [replaced, kept, writtenInPlace, superseded] :
    kelCore::AtomicFileWriter::Replacement::leftBeside(name, kelCore::AtomicFileWriter::UNFINISHED))
  {
    // A save of another type leaves its own new file under the same suffix: its next save tells it.
    if (kelCore::getExtension(replaced, true) != ".hdf5")
      continue;
    // A superseded file is told as information and its content is not examined, since the name
    // already has a later file.
    if (superseded)
    {
      ZADezuri::notify("Live Logging: " + kept + " holds a whole earlier run into " + replaced +
        ", which a later run or save has written since.", ZADezuri::NOTIFY_INFO);
      continue;
    }
    const std::string heading = "Live Logging: a run into " + replaced;
    switch (HDF5Format::keptIn(kept))
    {
    case HDF5Format::Kept::CLOSED:
      if (writtenInPlace)
        ZADezuri::notify(heading + " was written completely into " + kept + ", which did not finish being written into " +
          replaced + " in place, as " + replaced + " cannot be replaced by a new file: " + replaced +
          " may be cut short, and " + kept + " holds the whole run.", ZADezuri::NOTIFY_WARN);
      else
        ZADezuri::notify(heading + " could not be written completely or could not take its place; what it wrote is "
          "kept in " + kept + ".", ZADezuri::NOTIFY_WARN);
      break;
    case HDF5Format::Kept::UP_TO_LAST_FLUSH:
      ZADezuri::notify(heading + " ended before its close; " + kept + " holds what it logged up to its last flush, " +
        "which the HDF5 tools read, without the platform and scenario headers that the close writes. The file is " +
        "flushed every " + UTILS::formatDouble(HDF5Format::FLUSH_INTERVAL, false) +
        " seconds of logging while its disk has a mebibyte free.", ZADezuri::NOTIFY_WARN);
      break;
    case HDF5Format::Kept::UNREADABLE:
      ZADezuri::notify(heading + " ended before its first flush or during a flush; " + kept +
        ", what it wrote, cannot be read as an HDF5 file.", ZADezuri::NOTIFY_WARN);
      break;
    }
  }
}

// Moves the run from one interval file to the next: close at the boundary, remove the provisional
// file, open, write the headers, then write what was held back. The objects live on, so what they
// know carries over. On return either the run is on the new file or it has ended.
void LiveLoggingAdapter::transitionFiles_()
{
  const double boundary = transitionTime_;
  closeFile_(boundary);
  const std::string next = expandedFilename_(boundary);
  // This must come before the open: the provisional file has the same name, and openFile_ refuses
  // a name that is being written or, without Force Overwrite, one that exists.
  const bool provisional = dropProvisionalFile_();
  if (openFile_(next, boundary) != 0)
  {
    // Without the next file the run has nowhere to write: it ends here.
    ZADezuri::notify("Live Logging: the next interval file " + next + " could not be opened; recording stopped.",
      ZADezuri::NOTIFY_ERROR);
    // Clearing the flag also ends the loops that call this method while a transition is pending.
    transitionPending_ = false;
    startArmed_ = false;
    haltArmed_ = false;
    endRun_();
    return;
  }
  // The new interval counts from the boundary, not from the present time, which keeps the grid
  // even when the switch comes late.
  intervalBase_ = boundary;
  writeStartComment_(boundary);
  // The objects leave the transition before the new headers are written and before another
  // transition can begin below.
  for (auto& entry : entities_)
    entry.second->endTransition();
  transitionPending_ = false;
  Scenario& scenario = static_cast<Scenario&>(*entities_[SCENARIO_INDEX]);
  scenario.configure(boundary, false);
  scenario.writeHeader(boundary);
  for (auto& entry : entities_)
    if (Platform* platform = dynamic_cast<Platform*>(entry.second.get()))
      platform->configure(boundary, false);
  // Where the interval is shorter than the late span, the scenario time is past the new file's own end by now: its
  // transition begins at once, and what was held after that end stays held for the file after it.
  ifNeededStartTransition_();
  // With a boundary at 60, an interval of 10 and the scenario at 75, the next transition is
  // already pending at 70, so the held points up to 70 go into this file.
  const double heldUpTo = transitionPending_ ? transitionTime_ : format_->scenarioTime();
  for (auto& entry : entities_)
    if (Platform* platform = dynamic_cast<Platform*>(entry.second.get()))
      platform->writeHeldPoints(heldUpTo);
  // A file that took a provisional one's place holds in memory what that one kept on the disk: it reaches the disk at
  // once.
  if (provisional)
    format_->flushNow();
}

// Begins a second log, named as the next interval file, as soon as a transition is pending. This
// adapter still writes late data to the old file and holds the newer data in memory; the second
// log brings the newer data to the disk meanwhile. It is skipped once the late span is over, as
// the real file is then due. The check of active_ comes first because format_ is null without a
// run.
void LiveLoggingAdapter::ifNeededStartProvisionalFile_()
{
  if (!active_ || !transitionPending_ || provisionalBoundary_ == transitionTime_ ||
      format_->scenarioTime() >= transitionTime_ + LIVE_LOG_LATE_SPAN)
    return;
  // Noted before the attempt, so that a failed provisional start is tried and told once for each
  // boundary rather than at each fix.
  provisionalBoundary_ = transitionTime_;
  const std::string name = expandedFilename_(transitionTime_);
  auto next = std::make_unique<LiveLoggingAdapter>();
  // Marks the log as secondary: it reports neither leftovers nor a decreasing time, which the main
  // run tells itself.
  next->ownRun_ = false;
  next->setFilename(name);
  next->setForceOverwrite(forceOverwrite_);
  const int started = next->startLogging(transitionTime_);
  if (started != ZADezuri::PI_RECORDING_OK)
  {
    ZADezuri::notify("Live Logging: the next interval file " + name + " could not be begun at its boundary (" +
      recordingResultText(started) + "); what is logged after the boundary reaches the disk once the late span " +
      "after it is over.", ZADezuri::NOTIFY_WARN);
    return;
  }
  // The fixes after the boundary that came before this call, the one that began the transition among them, or those
  // that came over the late span of the file before where the interval is shorter, the log takes as the host stores
  // them.
  DOVeri::PICoordReferenceFrame lla;
  lla.coordSystem = DOVeri::PI_COORDSYS_LLA;
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const DOVeri::UniqueID_t id : platforms)
  {
    std::vector<DOVeri::PIPlatformPoint> after;
    DOVeri::getDataPoints(id, transitionTime_, std::numeric_limits<double>::max(), &after, lla);
    for (const DOVeri::PIPlatformPoint& point : after)
      next->addDataPoint(format_->scenarioTime(), id, &point);
  }
  // Handed over last, so a failed start leaves provisional_ null and the feed methods have nothing
  // to forward to.
  provisional_ = std::move(next);
}

// Stops the provisional log and deletes its file. True means that there was one, even if the file
// could not be removed, and makes the caller flush the successor at once.
bool LiveLoggingAdapter::dropProvisionalFile_()
{
  if (!provisional_)
    return false;
  // Copied first, because the adapter that knows the name is destroyed before the removal; its
  // file must be closed by then.
  const std::string name = provisional_->currentFilename();
  provisional_->stopLogging();
  provisional_.reset();
  // With an error code the removal does not throw, and a file that is already gone is not an
  // error.
  std::error_code error;
  std::filesystem::remove(name, error);
  if (error)
    ZADezuri::notify("Live Logging: the provisional file " + name + " could not be removed for the next interval " +
      "file of its name: " + error.message() + ".", ZADezuri::NOTIFY_ERROR);
  return true;
}

// Disarms the automatic start and halt even when no run is active, so a stop by hand also calls
// off a start still to come.
int LiveLoggingAdapter::stopLogging()
{
  startArmed_ = false;
  haltArmed_ = false;
  if (!active_)
    return ZADezuri::PI_RECORDING_NOT_ACTIVE;
  // The stop writes and closes every file due at once: the provisional one gives way first, and its successor closes
  // whole.
  dropProvisionalFile_();
  // One switch can leave the next transition pending when the scenario time is already past
  // another boundary. Each pass moves one interval on, or ends the run if a file cannot be opened.
  while (transitionPending_)
    transitionFiles_();
  // Asked again because a failed switch has already closed the file and ended the run.
  if (active_)
  {
    closeFile_(DOVeri::clockGetTime());
    endRun_();
  }
  return ZADezuri::PI_RECORDING_OK;
}

void LiveLoggingAdapter::flushWhenDue()
{
  if (!active_)
    return;
  // The clock ends a late span that no fix ends, so that what was held back over it reaches the next file.
  ifNeededEndTransition_(DOVeri::clockGetTime());
  // Ending the late span may have ended the run, and format_ would then be null.
  if (!active_)
    return;
  format_->flushWhenDue();
  tellWriteFailure_();
  if (provisional_)
    provisional_->flushWhenDue();
}

void LiveLoggingAdapter::endRun_()
{
  // With no last time kept, the next call is not mistaken for a repeat of the run's final moment.
  lastTime_ = -1.0;
  active_ = false;
  // The model objects refer to the format: they go first.
  platformsFound_.clear();
  entities_.clear();
  format_.reset();
}

// Decides whether data of this time is to be logged, starting or stopping the run on the way. A
// repeated time takes the short way out, so the many calls of one time step cost one check.
bool LiveLoggingAdapter::writeAtTime_(double time)
{
  if (time == lastTime_)
    return active_;
  // Comes before lastTime_ is overwritten, since a step back is measured against the time of the
  // call before.
  if (active_ && stopWhenNotAdvancingTime_(time))
    return false;
  lastTime_ = time;
  // The start is looked at before the halt, so a jump past both instants starts a run and stops it
  // again at once.
  if (startArmed_ && time >= startTime_)
  {
    const int started = startLogging(time);
    // A start can be armed while a run is already on; that is no failure to report.
    if (started != ZADezuri::PI_RECORDING_OK && started != ZADezuri::PI_RECORDING_ALREADY_ACTIVE)
      ZADezuri::notify(recordingResultText(started), ZADezuri::NOTIFY_ERROR);
  }
  if (haltArmed_ && time >= haltTime_)
    stopLogging();
  return active_;
}

// A step back of up to LIVE_LOG_LATE_SPAN is taken as late data. A larger one stops the run, and
// true tells the caller so.
bool LiveLoggingAdapter::stopWhenNotAdvancingTime_(double time)
{
  if (time > lastTime_)
    lastTime_ = time;
  if (LIVE_LOG_LATE_SPAN + time >= lastTime_)
    return false;
  // A provisional log gets the same times as its main run, which gives the message.
  if (ownRun_)
    ZADezuri::notify("Live logging does not support decreasing scenario time.  Aborting recording.",
      ZADezuri::NOTIFY_ERROR, "");
  stopLogging();
  return true;
}

// Once the scenario time reaches the end of the interval, fixes the boundary and tells each
// object. With base 220 and interval 60 that is at 280, the boundary itself included. The file is
// not changed yet: late data may still come for it.
void LiveLoggingAdapter::ifNeededStartTransition_()
{
  if (!intervalRun_ || transitionPending_ || format_->scenarioTime() < intervalBase_ + interval_)
    return;
  transitionPending_ = true;
  transitionTime_ = intervalBase_ + interval_;
  for (auto& entry : entities_)
    entry.second->startTransition(transitionTime_);
}

void LiveLoggingAdapter::ifNeededEndTransition_(double time)
{
  // A time past several boundaries, as the first fix after a pause of the feed, ends every late span it is past at
  // once: the fixes it brings are written into their own file now, rather than held back in memory while one file a
  // call catches up.
  while (intervalRun_ && transitionPending_ && time >= transitionTime_ + LIVE_LOG_LATE_SPAN)
    transitionFiles_();
  // The last switch may have begun another transition whose late span still runs; it gets a
  // provisional file of its own.
  ifNeededStartProvisionalFile_();
}

// The entrance for the calls that bring data. The time check must come first, as it may create
// format_ by starting a run or destroy it by stopping one; on false the caller must not touch
// format_.
bool LiveLoggingAdapter::passGate_(double time)
{
  if (!writeAtTime_(time))
    return false;
  format_->setScenarioTime(time);
  tellWriteFailure_();
  ifNeededStartTransition_();
  ifNeededStartProvisionalFile_();
  return true;
}

// The gate is passed before the lookup because it can start a run, which fills the map, or end
// one, which empties it. It is passed even when the object turns out to be unknown, so such a call
// still moves the time on.
template <typename Kind>
Kind* LiveLoggingAdapter::find_(double time, unsigned long mapIndex)
{
  return passGate_(time) ? mapped_<Kind>(mapIndex) : nullptr;
}

// The cast gives null for an object of another kind, so a call with the id of, say, a gate does
// nothing where a beam is expected.
template <typename Kind>
Kind* LiveLoggingAdapter::mapped_(uint64_t mapIndex) const
{
  const auto found = entities_.find(mapIndex);
  return found == entities_.end() ? nullptr : dynamic_cast<Kind*>(found->second.get());
}

// Remembers the platforms found, which spares fixes the cast. Misses are not remembered, so a
// platform created later is found. The pointers do not own: whatever takes an object out of
// entities_ must also clear its entry here, as addChild_, removeObject_ and endRun_ do.
Platform* LiveLoggingAdapter::findPlatform_(double time, unsigned long id)
{
  if (!passGate_(time))
    return nullptr;
  const auto known = platformsFound_.find(id);
  if (known != platformsFound_.end())
    return known->second;
  Platform* const platform = mapped_<Platform>(id);
  if (platform != nullptr)
    platformsFound_.emplace(id, platform);
  return platform;
}

void LiveLoggingAdapter::addChild_(Entity& host, ChildEntity* child)
{
  // The child takes the place of whatever its map index held: a platform found there before is no longer.
  platformsFound_.erase(child->mapIndex());
  // The map takes ownership of the child; the host gets a plain pointer to it.
  entities_[child->mapIndex()].reset(child);
  joinTransition_(*child);
  host.addChild(child);
}

// ifNeededStartTransition_ told the objects that existed then. One created during the late span
// has to learn the boundary here, or it would not be in the transition with the others.
void LiveLoggingAdapter::joinTransition_(Entity& entity) const
{
  if (transitionPending_)
    entity.startTransition(transitionTime_);
}

// Runs one write and then does what may follow from it. The transition check comes last because it
// can switch files or end the run: a caller must not use its object after this returns.
template <typename Feed>
void LiveLoggingAdapter::feed_(Feed feed)
{
  feed();
  tellWriteFailure_();
  ifNeededEndTransition_(format_->scenarioTime());
}

// The point must not be null, as it is read here. An id already in the map is left as it is, so a
// repeated creation neither replaces the platform nor adds its point. The header is just handed on
// to the provisional log.
void LiveLoggingAdapter::createPlatform(double time, unsigned long id, const DOVeri::PIPlatformHeader* header,
  const DOVeri::PIPlatformPoint* point)
{
  // Handed on before the gate, as in the other feed methods: if this very call begins the
  // provisional log, that log takes its first points from the host and is not given this one again
  // here.
  if (provisional_)
    provisional_->createPlatform(time, id, header, point);
  if (!passGate_(time) || entities_.count(id) != 0)
    return;
  auto platform = std::make_unique<Platform>(*format_, id, loggingStart_);
  joinTransition_(*platform);
  format_->noteStoredPlatformPoint(id, *point);
  platform->addData(*point, time);
  entities_[id] = std::move(platform);
}

// The host can be any object in the map; without it the beam is ignored, as is an id already in
// use. The beam type in the header picks the class, and setTarget later reaches target beams
// alone.
void LiveLoggingAdapter::createBeam(double time, unsigned long id, unsigned long hostId,
  const DOVeri::PIBeamHeader* header, const DOVeri::PIBeamPoint* point, bool visible)
{
  if (provisional_)
    provisional_->createBeam(time, id, hostId, header, point, visible);
  Entity* host = find_<Entity>(time, hostId);
  if (host == nullptr || entities_.count(id) != 0)
    return;
  if (header->beamType == DOVeri::PI_BEAMTYPE_TARGET)
    addChild_(*host, new BeamTarget(*format_, id, *host));
  else
    addChild_(*host, new BeamRae(*format_, id, *host));
  // The inner setStatus_ is used because setStatus would forward to the provisional log, which has
  // already set the status in its own createBeam.
  setStatus_(time, id, visible ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, point->time);
}

void LiveLoggingAdapter::createGate(double time, unsigned long id, unsigned long hostId,
  const DOVeri::PIGateHeader* header, const DOVeri::PIGatePoint* point, bool visible)
{
  if (provisional_)
    provisional_->createGate(time, id, hostId, header, point, visible);
  Entity* host = find_<Entity>(time, hostId);
  if (host == nullptr || entities_.count(id) != 0)
    return;
  addChild_(*host, new Gate(*format_, id, *host));
  setStatus_(time, id, visible ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, point->time);
}

void LiveLoggingAdapter::createLob(double time, unsigned long id, unsigned long hostId,
  const DOVeri::PILobHeader* header)
{
  if (provisional_)
    provisional_->createLob(time, id, hostId, header);
  Entity* host = find_<Entity>(time, hostId);
  if (host != nullptr && entities_.count(id) == 0)
    addChild_(*host, new Lob(*format_, id, *host));
}

void LiveLoggingAdapter::createLaser(double time, unsigned long id, unsigned long hostId,
  const DOVeri::PILaserHeader* header, unsigned long originalId)
{
  if (provisional_)
    provisional_->createLaser(time, id, hostId, header, originalId);
  Entity* host = find_<Entity>(time, hostId);
  if (host != nullptr && entities_.count(id) == 0)
    addChild_(*host, new Laser(*format_, id, *host));
}

void LiveLoggingAdapter::createCustomRendering(double time, unsigned long id, unsigned long hostId,
  const DOVeri::PICustomRenderingHeader* header)
{
  if (provisional_)
    provisional_->createCustomRendering(time, id, hostId, header);
  Entity* host = find_<Entity>(time, hostId);
  if (host != nullptr && entities_.count(id) == 0)
    addChild_(*host, new CustomRendering(*format_, id, *host));
}

// Flips the top bit so that a table and an object with the same small id get different places in
// the one map: table 5 becomes 0x8000000000000005.
uint64_t LiveLoggingAdapter::tableIndex_(long tableId)
{
  return static_cast<uint64_t>(tableId) ^ (uint64_t(1) << 63);
}

// The counter starts at 0 with each run and rises for each table and each column change, so no two
// of them share a number within the run.
void LiveLoggingAdapter::addTable_(long tableId, Entity& owner, const std::string& name)
{
  ++tableCounter_;
  addChild_(owner, new Table(*format_, static_cast<unsigned long>(tableId), tableCounter_, owner,
    tableIndex_(tableId), name));
}

void LiveLoggingAdapter::addDataTable(double time, long tableId, unsigned long ownerId, const std::string& name)
{
  if (provisional_)
    provisional_->addDataTable(time, tableId, ownerId, name);
  Entity* owner = find_<Entity>(time, ownerId);
  if (owner != nullptr && entities_.count(tableIndex_(tableId)) == 0)
    addTable_(tableId, *owner, name);
}

// A column added to an active table begins a revised table, as the rows written so far lack that
// column. The name is built before the revision number rises: "Engine" at revision 1 becomes
// "Engine_Modified_1", and the next change uses 2.
void LiveLoggingAdapter::addDataTableColumn(double time, long tableId, long* columnId, const std::string& columnName,
  UTILS::VariableType_t variableType, UTILS::UnitType_t unitType)
{
  if (provisional_)
    provisional_->addDataTableColumn(time, tableId, columnId, columnName, variableType, unitType);
  Table* table = find_<Table>(time, tableIndex_(tableId));
  if (table == nullptr || !table->active())
    return;
  ++tableCounter_;
  const std::string name = table->originalTableName() + "_Modified_" + std::to_string(table->revisionNumber());
  table->increaseRevisionNumber();
  // While a transition is pending the old file ends at the boundary: the rows after it go into the next file.
  table->newColumn(transitionPending_ ? transitionTime_ : time, tableCounter_, name);
}

void LiveLoggingAdapter::addDataTableRow(double time, long tableId, const DataTableRowT* row)
{
  if (provisional_)
    provisional_->addDataTableRow(time, tableId, row);
  Table* table = find_<Table>(time, tableIndex_(tableId));
  // A row without cells is passed over, though its time has already gone through the gate.
  if (table != nullptr && !row->cells.empty())
    feed_([&] { table->addData(*row); });
}

void LiveLoggingAdapter::removeDataTable(double time, long tableId)
{
  if (provisional_)
    provisional_->removeDataTable(time, tableId);
  // The lookup also passes the gate. While a transition is pending the removal is dated to the
  // boundary, where the old file ends.
  if (find_<Entity>(time, tableIndex_(tableId)) != nullptr)
    removeObject_(transitionPending_ ? transitionTime_ : time, tableIndex_(tableId));
}

void LiveLoggingAdapter::addDataPoint(double time, unsigned long id, const DOVeri::PIPlatformPoint* point)
{
  if (provisional_)
    provisional_->addDataPoint(time, id, point);
  Platform* platform = findPlatform_(time, id);
  if (platform == nullptr)
    return;
  // Noted for a known platform's fix even if it lies before the start of logging; the check below
  // keeps such a fix out of the file.
  format_->noteStoredPlatformPoint(id, *point);
  if (point->time >= loggingStart_)
    feed_([&] { platform->addData(*point, time); });
}

void LiveLoggingAdapter::addDataPoint(double time, unsigned long id, const DOVeri::PIBeamPoint* point)
{
  if (provisional_)
    provisional_->addDataPoint(time, id, point);
  BeamRae* beam = find_<BeamRae>(time, id);
  // With logging begun at 100, a point at 50 is dropped and one at 100 is kept. A negative time
  // passes whatever the start, as it does for gates, lobs and laser orientations.
  if (beam != nullptr && !(point->time >= 0.0 && point->time < loggingStart_))
    feed_([&] { beam->addData(*point); });
}

void LiveLoggingAdapter::addDataPoint(double time, unsigned long id, const DOVeri::PIGatePoint* point)
{
  if (provisional_)
    provisional_->addDataPoint(time, id, point);
  Gate* gate = find_<Gate>(time, id);
  if (gate != nullptr && !(point->time >= 0.0 && point->time < loggingStart_))
    feed_([&] { gate->addData(*point); });
}

void LiveLoggingAdapter::addDataPoint(double time, unsigned long id, const DOVeri::PILobPoint* point)
{
  if (provisional_)
    provisional_->addDataPoint(time, id, point);
  Lob* lob = find_<Lob>(time, id);
  if (lob != nullptr && !(point->time >= 0.0 && point->time < loggingStart_))
    feed_([&] { lob->addData(*point); });
}

void LiveLoggingAdapter::addLaserOriDataPoint(double time, unsigned long id, const DOVeri::PILaserPoint* point)
{
  if (provisional_)
    provisional_->addLaserOriDataPoint(time, id, point);
  Laser* laser = find_<Laser>(time, id);
  if (laser != nullptr && !(point->time >= 0.0 && point->time < loggingStart_))
    feed_([&] { laser->addData(*point); });
}

void LiveLoggingAdapter::addLaserMaxRangeDataPoint(double time, unsigned long id, double dataTime, double maxRange)
{
  if (provisional_)
    provisional_->addLaserMaxRangeDataPoint(time, id, dataTime, maxRange);
  Laser* laser = find_<Laser>(time, id);
  // Here just -1.0 passes without regard to the start. The value goes in through addDelay and not
  // feed_, so this call does not itself end a late span.
  if (laser != nullptr && (dataTime == -1.0 || dataTime >= loggingStart_))
    laser->addDelay(std::make_unique<LaserMaxRangeDelay>(*format_, id, dataTime, maxRange));
}

void LiveLoggingAdapter::addLaserWidthDataPoint(double time, unsigned long id, double dataTime, int width)
{
  if (provisional_)
    provisional_->addLaserWidthDataPoint(time, id, dataTime, width);
  Laser* laser = find_<Laser>(time, id);
  if (laser != nullptr && (dataTime == -1.0 || dataTime >= loggingStart_))
    laser->addDelay(std::make_unique<LaserWidthDelay>(*format_, id, dataTime, width));
}

void LiveLoggingAdapter::addLaserOffsetDataPoint(double time, unsigned long id, const DOVeri::PILaserOffset* offset)
{
  if (provisional_)
    provisional_->addLaserOffsetDataPoint(time, id, offset);
  Laser* laser = find_<Laser>(time, id);
  if (laser != nullptr && (offset->time == -1.0 || offset->time >= loggingStart_))
    laser->addDelay(std::make_unique<LaserOffsetDelay>(*format_, id, *offset));
}

void LiveLoggingAdapter::addLobDrawStyle(double time, unsigned long id, const DOVeri::PILobDrawStyle* style)
{
  if (provisional_)
    provisional_->addLobDrawStyle(time, id, style);
  Lob* lob = find_<Lob>(time, id);
  if (lob != nullptr && style->time >= loggingStart_)
    lob->addDelay(std::make_unique<LobDrawStyleDelay>(*format_, id, *style));
}

void LiveLoggingAdapter::addCategoryData(double time, unsigned long id, const DOVeri::PICategoryDataPoint* point)
{
  if (provisional_)
    provisional_->addCategoryData(time, id, point);
  // Category data is not compared with the start of logging, so a value with an earlier time is
  // taken too. It is stored under the object's unique id.
  if (Entity* entity = find_<Entity>(time, id))
    entity->addDelay(std::make_unique<CategoryDataDelay>(*format_, entity->uniqueId(), *point));
}

void LiveLoggingAdapter::createGenericData(double time, unsigned long id, const DOVeri::PIGenericDataPoint* point)
{
  if (provisional_)
    provisional_->createGenericData(time, id, point);
  Entity* entity = find_<Entity>(time, id);
  if (entity == nullptr)
    return;
  auto delay = std::make_unique<GenericDataDelay>(*format_, entity->uniqueId(), *point);
  // Data that expires is kept apart from the rest through addGeneric; an expire time of zero or
  // less takes the ordinary way.
  if (point->expireTime > 0.0)
    entity->addGeneric(std::move(delay));
  else
    entity->addDelay(std::move(delay));
}

void LiveLoggingAdapter::addProjector(double time, unsigned long id, unsigned long hostId, const std::string& name)
{
  if (provisional_)
    provisional_->addProjector(time, id, hostId, name);
  Entity* host = find_<Entity>(time, hostId);
  if (host != nullptr && entities_.count(id) == 0)
    addChild_(*host, new Projector(*format_, id, *host, name));
}

void LiveLoggingAdapter::removeProjector(double time, unsigned long id)
{
  // Does not forward to the provisional log itself: the method called does so, and a second
  // forward would repeat the removal.
  removePlatformBeamOrGate(time, id, false);
}

void LiveLoggingAdapter::addProjectorFOV(double time, unsigned long id, const double& fovTime, double fov)
{
  if (provisional_)
    provisional_->addProjectorFOV(time, id, fovTime, fov);
  if (Projector* projector = find_<Projector>(time, id))
    feed_([&] { projector->addData(DOVeri::PIProjectorPoint(fovTime, fov)); });
}

void LiveLoggingAdapter::addProjectorOnOff(double time, unsigned long id, const double& onOffTime, bool on)
{
  if (provisional_)
    provisional_->addProjectorOnOff(time, id, onOffTime, on);
  if (Entity* entity = find_<Entity>(time, id))
    entity->addDelay(std::make_unique<ProjectorOnOffDelay>(*format_, entity->uniqueId(), onOffTime, on));
}

void LiveLoggingAdapter::setProjectorRasterFilename(double time, unsigned long id, const std::string& file)
{
  if (provisional_)
    provisional_->setProjectorRasterFilename(time, id, file);
  if (Projector* projector = find_<Projector>(time, id))
    projector->setRasterFile(file);
}

void LiveLoggingAdapter::removePlatformBeamOrGate(double time, unsigned long id, bool forced)
{
  if (provisional_)
    provisional_->removePlatformBeamOrGate(time, id, forced);
  // The scenario object lives as long as the run: every file's close needs it.
  if (find_<Entity>(time, id) != nullptr && id != SCENARIO_INDEX)
    removeObject_(transitionPending_ ? transitionTime_ : time, id);
}

// Takes an object and its descendants out of the map. The index must be in the map, which the
// callers have checked, as a missing one would give a null entity here.
void LiveLoggingAdapter::removeObject_(double time, unsigned long mapIndex)
{
  // The whole cache goes, since the removal can take more than the one object with it.
  platformsFound_.clear();
  std::unique_ptr<Entity> entity = std::move(entities_[mapIndex]);
  entities_.erase(mapIndex);
  std::vector<Entity*> removed;
  // Collects the descendants, which the map still owns. Their pointers stay valid until each is
  // erased below; the object itself must not be in the list, as it is destroyed before the list is
  // read.
  entity->remove(time, removed);
  entity.reset();
  for (Entity* descendant : removed)
    entities_.erase(descendant->mapIndex());
}

void LiveLoggingAdapter::flushEntityData(double time, unsigned long id, FlushType type)
{
  if (provisional_)
    provisional_->flushEntityData(time, id, type);
  if (Platform* platform = find_<Platform>(time, id))
  {
    format_->noteDroppedPlatformPoints(id);
    platform->flush(type);
  }
}

void LiveLoggingAdapter::setStatus(double time, unsigned long id, DOVeri::PIVisibilityStatus_t status,
  double statusTime)
{
  if (provisional_)
    provisional_->setStatus(time, id, status, statusTime);
  setStatus_(time, id, status, statusTime);
}

void LiveLoggingAdapter::setStatus_(double time, unsigned long id, DOVeri::PIVisibilityStatus_t status,
  double statusTime)
{
  Entity* entity = find_<Entity>(time, id);
  if (entity == nullptr)
    return;
  // At 120 s, a status with time -1 is dated 120 for a beam but stays -1 for a platform, whose
  // negative time is passed on as given.
  const double at = statusTime < 0.0 && entity->type() != DOVeri::PI_OBJECT_PLATFORM ? time : statusTime;
  entity->addDelay(std::make_unique<StateDelay>(*format_, entity->uniqueId(), at, entity->type(),
    status == DOVeri::PI_STATUS_VISIBLE));
}

void LiveLoggingAdapter::setColor(double time, unsigned long id, unsigned int color, double colorTime)
{
  if (provisional_)
    provisional_->setColor(time, id, color, colorTime);
  Entity* entity = find_<Entity>(time, id);
  if (entity == nullptr)
    return;
  // The same rule as for the status: a negative time becomes the present one except for platforms.
  const double at = colorTime < 0.0 && entity->type() != DOVeri::PI_OBJECT_PLATFORM ? time : colorTime;
  entity->addDelay(std::make_unique<ColorDelay>(*format_, entity->uniqueId(), at, entity->type(), color));
}

void LiveLoggingAdapter::setTarget(double time, unsigned long beamId, unsigned long targetId, double targetTime)
{
  if (provisional_)
    provisional_->setTarget(time, beamId, targetId, targetTime);
  // A beam that is not a target beam is passed over by the cast. A negative target time becomes
  // the time of the call.
  if (BeamTarget* beam = find_<BeamTarget>(time, beamId))
    beam->addTarget(targetTime < 0.0 ? time : targetTime, targetId);
}

}
