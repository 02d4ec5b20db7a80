#pragma once

// The property that every road which writes what the host drew reads a track back as the scene drew it, over tracks
// drawn at random (see RandomTracks.h). Each road runs in the host a user has (Generate Orientation on, as a fresh home
// has it), and its file is read back by the project's file reader into a fresh host of the same settings; the property
// holds where the read-back draws the heading, pitch, position and velocity the scene drew at every half second (see
// DrawnScene.h). The roads are File > Export over the whole track and over a window begun at a random time, and a live
// ASI log begun at a random time and cut into files at a random interval, stopped or killed. The roads that copy what
// the host drew in the host (the drop-out fill, the merges, Remove Duplicate Points and the Point Editor's edits) are
// run by their tools' tests, which draw the copy in the host (see copiedDifferences). Each road draws its times from a
// seed and tells itself in a line, so that a failure names what to run again. Header-only and free of the test
// framework, over the data host of the tests or of the fuzz targets (see LiveLoggingHost.h); the program links
// fileWriterLiveLogging, fileReaderAsiReader, pluginServerDataApi and pluginServer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/AsiExport.h"
#include "testing/AsiScenarioRead.h"
#include "testing/DrawnScene.h"
#include "testing/FilesIn.h"
#include "testing/HeadingTracks.h"
#include "testing/KilledChild.h"
#include "testing/LiveLogWallClock.h"
#include "testing/LiveLoggingHost.h"
#include "testing/PluginDataHost.h"
#include "testing/RandomTracks.h"
#include "testing/ScopedSystemTime.h"

namespace kelTest
{

/// A road that writes or copies what the host drew. The roads that write a file run in `readBackDifferences`; the
/// track tools and the Point Editor's edits copy it in the host, each run by its tool's tests through
/// `copiedDifferences`, and are read back by drawing the copy. (The decimations are no road: their copy keeps the
/// source's points at the times it keeps, and works out again what the host worked out along its longer legs.)
enum class Road
{
  EXPORT_WHOLE,   ///< File > Export of the whole track
  EXPORT_WINDOW,  ///< File > Export over a window from a time inside the track to its end or before
  LIVE_LOG,       ///< a live ASI log begun at a time inside the track, cut into files at an interval, stopped at its
                  ///< last fix or after it
  KILLED_LOG,     ///< the live log killed at a time after its start, as a crash or a power cut ends the program: its
                  ///< files hold every fix but those of the last two seconds
  DROP_OUT_FILL,  ///< the track without its points of a span from a time inside it, the drop-out back-filled from
                  ///< another sensor's track of it that holds them all
  SLICE_MERGE,    ///< the platform merge of Manual Merge: a slice from a time inside the track to its end or before,
                  ///< merged into a new platform
  AUTO_MERGE,     ///< Auto Merge of the track's points from a time inside it on into the platform of its name that
                  ///< holds those before
  REMOVE_DUPLICATE_POINTS,  ///< Remove Duplicate Points over the whole track
  PASTED_POINTS,  ///< the whole track copied with Copy Entity and pasted with Paste Entity, which hands its points
                  ///< to the Point Editor's source of a new platform
  RETYPED_POINT,  ///< the values the Point Editor shows at a point from a time inside the track, but those the host
                  ///< worked out, typed as shown and applied
};

/// Whether the road's run spans the track from a time inside it.
constexpr bool runsFromInside(Road road)
{
  return road != Road::EXPORT_WHOLE && road != Road::REMOVE_DUPLICATE_POINTS && road != Road::PASTED_POINTS;
}

/// Every road that writes a file, in the order a property's checks take them.
constexpr Road EVERY_ROAD[] = {Road::EXPORT_WHOLE, Road::EXPORT_WINDOW, Road::LIVE_LOG, Road::KILLED_LOG};

/// The seconds before a kill whose fixes a killed live log may lose: as the HDF5 log's.
constexpr double KILL_COST = 2.0;

/// A road's run over a track: from when to when it writes (a killed log, to its kill), and the interval of a live log's
/// files.
struct RoadRun
{
  Road road = Road::EXPORT_WHOLE;
  double start = 0.0;
  double end = 0.0;
  double interval = 0.0;

  /// The run in a line.
  std::string told() const
  {
    static const char* const roads[] = {"the export of the whole track", "the export over", "the live log over",
      "the live log killed over", "the drop-out fill over", "the slice merge over", "Auto Merge from",
      "Remove Duplicate Points over the whole track", "the paste of the whole track's points",
      "the value typed again at the point over"};
    std::ostringstream line;
    line << roads[static_cast<int>(road)];
    if (runsFromInside(road))
      line << " " << start << " ... " << end << " s";
    if (road == Road::LIVE_LOG || road == Road::KILLED_LOG)
      line << " in files of " << interval << " s";
    return line.str();
  }
};

/// The kinds of run a road may be drawn with, each on unless switched off (where the road does not yet read that
/// kind back as the scene drew it).
struct RunKinds
{
  bool betweenFixes = true;          ///< windows, logs and files begun and ended at any tenth of a second, some a
                                     ///< fraction of a second from a fix; off, at fixes alone
  bool lastFixOnABoundary = true;    ///< a live log whose last fix falls on the boundary of its files
  bool stopsAfterTheLastFix = true;  ///< a live log stopped up to half a minute after its last fix; off, at it
  bool oneFix = true;                ///< windows that hold a single fix; off, two at least
  bool killedWithItsFirstFixAlone = true;  ///< a killed log that keeps no fix after its start; off, it keeps one
  bool killedInALateSpan = true;     ///< a killed log killed within the late span after a file boundary, or within
                                     ///< the flush interval after the host's call that ends it; off, outside
  bool fromAStop = true;             ///< a run from inside the track whose first fix stands or rests on to the next;
                                     ///< off, it begins at the stop's last fix, from which the track moves on
  bool fromAStartingStopEndedAtOneTime = true;  ///< a run begun in the stop at the track's start that two fixes at
                                                ///< one time end, the second away from the first, or at their time;
                                                ///< off, it begins at the fix after them
  bool startingStopEndsInALateSpan = true;  ///< a live log begun in the stop at the track's start whose last fix
                                            ///< comes at a file boundary or within the late span after it, the
                                            ///< first move after; off, it comes outside every late span
  bool fromAPauseInAStartingStop = true;  ///< a live log begun in the stop at the track's start, or a file of it
                                          ///< begun there, where a pause in the stop, which ends at a fix given at
                                          ///< rest, carries the track on; off, it begins at the first move after the
                                          ///< stop, or before the pause where the track ends in the stop, and no
                                          ///< file of it begins in the stop after the pause began
};

/// Whether the track stands or rests on from its fix at the index to the next: the next lies at its place, or gives a
/// speed of zero (the host's rule, kelCore::Standing, for fixes as the generator draws them).
inline bool standsOnFrom(const Track& track, size_t index)
{
  if (index + 1 >= track.points.size())
    return false;
  const DOVeri::PIPlatformPoint& at = track.points[index];
  const DOVeri::PIPlatformPoint& next = track.points[index + 1];
  const bool samePlace =
    at.position.x == next.position.x && at.position.y == next.position.y && at.position.z == next.position.z;
  const bool givenZero = DOVeri::isDefined(next.velocity) && next.velocity.x == 0.0 && next.velocity.y == 0.0 &&
    next.velocity.z == 0.0;
  return samePlace || givenZero;
}

/// Draws the road's run over the track from the seed: a window or a log begun inside the track, a window ending at
/// its end or at a time after its start, a log killed at a time after its start or up to half a minute after the last
/// fix, files of 10 to 120 s.
inline RoadRun drawRun(Road road, const Track& track, uint32_t seed, const RunKinds& kinds)
{
  std::mt19937 random(seed);
  const auto uniform = [&random](double low, double high) { return drawnBetween(random, low, high); };
  const double first = track.points.front().time;
  const double last = track.points.back().time;
  // A time from `low` to `high`: a tenth of a second, or a fix's time.
  const auto timeIn = [&](double low, double high) {
    if (kinds.betweenFixes)
      return std::floor(uniform(low, high) * 10.0) / 10.0;
    std::vector<double> times;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (point.time >= low && point.time <= high)
        times.push_back(point.time);
    return times.empty() ? low : times[std::uniform_int_distribution<size_t>(0, times.size() - 1)(random)];
  };
  RoadRun run{road, first, last, 0.0};
  if (road == Road::LIVE_LOG && kinds.stopsAfterTheLastFix && std::bernoulli_distribution(0.5)(random))
    run.end = last + std::round(uniform(1.0, 30.0));
  if (!runsFromInside(road) || last - first < 1.0)
    return run;
  run.start = timeIn(first, last - 0.5);
  const bool endsBefore = road == Road::EXPORT_WINDOW || road == Road::SLICE_MERGE || road == Road::DROP_OUT_FILL;
  if ((endsBefore && std::bernoulli_distribution(0.5)(random)) || road == Road::KILLED_LOG)
    run.end = timeIn(run.start + 0.5, last);
  if (!kinds.oneFix)
  {
    // The window begins at the last fix but one where it would begin after it, and runs on to its second fix.
    std::vector<double> times;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (times.empty() || point.time > times.back())
        times.push_back(point.time);
    if (times.size() > 1)
    {
      run.start = std::min(run.start, times[times.size() - 2]);
      run.end = std::max(run.end, *(std::lower_bound(times.begin(), times.end(), run.start) + 1));
    }
  }
  if (!kinds.fromAStop)
  {
    // A run begun in a stop begins at its last fix instead.
    size_t first = 0;
    while (first < track.points.size() && track.points[first].time < run.start)
      ++first;
    while (standsOnFrom(track, first))
      run.start = track.points[++first].time;
  }
  if (!kinds.fromAStartingStopEndedAtOneTime)
  {
    // A run begun in the stop at the track's start that two fixes at one time end, or at their time, begins at the
    // fix after them instead. The second of the two, given at rest, may stand on where it lies before the move: the
    // stop ends at the last two at one time within it.
    size_t ending = 0;
    size_t second = 0;
    for (; standsOnFrom(track, ending); ++ending)
      if (track.points[ending].time == track.points[ending + 1].time)
        second = ending + 1;
    if (second > 0 && second + 1 < track.points.size() && run.start <= track.points[second].time)
    {
      run.start = track.points[second + 1].time;
      run.end = std::max(run.end, run.start);
    }
  }
  // The stop at the track's start, and a pause in it that carries the track on from the place of the fix before it.
  size_t stopEnd = 0;
  while (standsOnFrom(track, stopEnd))
    ++stopEnd;
  const auto carriedOn = [&track](size_t index) {
    const DOVeri::PIPlatformPoint& before = track.points[index - 1];
    const DOVeri::PIPlatformPoint& at = track.points[index];
    return at.time > before.time && (at.position.x != before.position.x || at.position.y != before.position.y ||
      at.position.z != before.position.z);
  };
  size_t pauseEnd = 1;
  while (pauseEnd <= stopEnd && !carriedOn(pauseEnd))
    ++pauseEnd;
  const bool pauseInTheStop = pauseEnd <= stopEnd;
  const double pauseFrom = pauseInTheStop ? track.points[pauseEnd - 1].time : 0.0;
  const double stopTo = track.points[stopEnd].time;
  const bool movesAfterTheStop = stopEnd + 1 < track.points.size();
  if (!kinds.fromAPauseInAStartingStop && pauseInTheStop && run.start <= stopTo &&
      (movesAfterTheStop || run.start > pauseFrom))
  {
    // A run begun in the stop begins at the first move after it instead, or before the pause where the track ends in
    // the stop.
    run.start = movesAfterTheStop ? track.points[stopEnd + 1].time : pauseFrom;
    run.end = std::max(run.end, run.start);
  }
  if (road == Road::KILLED_LOG)
  {
    // The feed falls silent a while before the kill, or goes on up to it.
    if (std::bernoulli_distribution(0.5)(random))
      run.end = last + std::round(uniform(1.0, 30.0));
    const auto after = std::find_if(track.points.begin(), track.points.end(),
      [&run](const DOVeri::PIPlatformPoint& point) { return point.time > run.start; });
    if (!kinds.killedWithItsFirstFixAlone && after != track.points.end())
      run.end = std::max(run.end, after->time + KILL_COST);
  }
  run.interval = std::round(uniform(10.0, 120.0));
  // Files at fixes alone begin at a whole number of the track's steps from the log's start.
  double step = last - first;
  for (size_t k = 1; k < track.points.size(); ++k)
    if (track.points[k].time > track.points[k - 1].time)
      step = std::min(step, track.points[k].time - track.points[k - 1].time);
  if (!kinds.betweenFixes)
    run.interval = std::max(1.0, std::round(run.interval / step)) * step;
  // The last fix the run feeds: whether it falls on a boundary of the files.
  double lastFed = first;
  for (const DOVeri::PIPlatformPoint& point : track.points)
    if (point.time <= run.end)
      lastFed = point.time;
  const auto lastFixOnABoundary = [&]() { return std::fmod(lastFed - run.start, run.interval) == 0.0; };
  // Whether a kill comes within the late span after the last boundary before it, or the flush interval after the
  // host's periodic call that ends it: the first whose clock reads past the late span, which the live clock, taking no
  // time within a tenth of a second of its own, gives up to two calls after it.
  const auto killedInALateSpan = [&run]() {
    const double boundary = run.start + std::floor((run.end - run.start) / run.interval) * run.interval;
    return boundary > run.start && run.end <= boundary + FileWriterLib::LIVE_LOG_LATE_SPAN +
      2.0 * HOST_CALL_INTERVAL + FileWriterLib::LIVE_LOG_FLUSH_INTERVAL;
  };
  // Whether the last fix of the stop at the track's start, where the track begins in one, comes at a boundary of the
  // files after the run's start or within the late span after one.
  const auto startingStopEndsInALateSpan = [&]() {
    const double end = track.points[stopEnd].time;
    if (stopEnd == 0 || end <= run.start)
      return false;
    const double boundary = run.start + std::floor((end - run.start) / run.interval) * run.interval;
    return boundary > run.start && end < boundary + FileWriterLib::LIVE_LOG_LATE_SPAN;
  };
  // Whether a file boundary after the run's start falls in the stop at the track's start after a pause in it.
  const auto boundaryAfterAPauseInTheStop = [&]() {
    const double boundary = run.start + std::floor((stopTo - run.start) / run.interval) * run.interval;
    return pauseInTheStop && boundary > run.start && boundary > pauseFrom;
  };
  while ((!kinds.lastFixOnABoundary && lastFixOnABoundary()) ||
    (!kinds.fromAPauseInAStartingStop && boundaryAfterAPauseInTheStop()) ||
    (road == Road::KILLED_LOG && !kinds.killedInALateSpan && killedInALateSpan()) ||
    (!kinds.startingStopEndsInALateSpan && startingStopEndsInALateSpan()))
    run.interval += step;
  return run;
}

namespace readBackRoads
{

/// The time of the latest fix of any platform in the file, read back into a fresh host of the settings; -HUGE_VAL
/// where it holds none or does not read back.
template <typename DataHost>
double lastFixIn(const std::string& file, DataSettings& settings)
{
  DataHost back;
  back.api.setSettings(&settings);
  double last = -HUGE_VAL;
  if (!readAsiScenario(file))
    return last;
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const uint64_t platform : platforms)
    last = std::max(last, DOVeri::getLatestTime(platform));
  return last;
}

/// How the file, read back into a fresh host of the settings, draws differently from what the scene drew.
template <typename DataHost>
std::vector<std::string> readBack(const std::string& file, const DrawnHeadings& drawn, DataSettings& settings,
  const std::string& what)
{
  DataHost back;
  back.api.setSettings(&settings);
  if (!readAsiScenario(file))
    return {what + " does not read back"};
  return differencesFromBefore(drawn, what, Compared::ANGLES_AND_MOTION);
}

/// The export's run: the track stored at once, as a file read gives it, and exported over the run's window.
template <typename DataHost>
std::vector<std::string> exported(const Track& track, const RoadRun& run, const std::string& folder,
  DataSettings& settings)
{
  const std::string file = folder + "/export.asi";
  DrawnHeadings drawn;
  {
    DataHost host;
    host.api.setSettings(&settings);
    DOVeri::initializeScenario("tracks.asi");
    addTrack(track);
    drawn = drawnHeadingsAt(timesEvery(0.5, run.start, run.end));
    if (const int result = exportAsiWindow(file, run.start, run.end); result != 0)
      return {run.told() + " fails with " + std::to_string(result)};
  }
  return readBack<DataHost>(file, drawn, settings, run.told());
}

/// A live host of the settings with a live log bound to it, as the main program runs one.
template <typename DataHost>
struct LiveLog
{
  explicit LiveLog(DataSettings& settings)
  {
    live.scenario.mode = 0;
    DOVeri::initializeScenario("live.asi");
    live.bind(adapter);
    live.api.setSettings(&settings);
  }

  // The service outlives its binding to the host.
  FileWriterLib::LiveLoggingAdapter adapter;
  LiveLoggingHostOver<DataHost> live;
};

/// Feeds the track's fixes up to the run's end one by one at their times into the host, and with `logs`, logs them
/// into the folder from the run's start in files of its interval; false where the log does not start. With a wall
/// clock, the scenario's clock runs with it from fix to fix up to half a second before the next, the host's periodic
/// call coming to the log as they run (runWallClock); the live clock takes no time within a tenth of a second of its
/// own, and jumps to the fix's. `fed` is called after each fix and each periodic call, where it may look at the host
/// and the log as they stand then.
template <typename DataHost>
bool feed(LiveLog<DataHost>& log, const Track& track, const RoadRun& run, const std::string& folder, bool logs,
  ScopedSystemTime* wallClock = nullptr, const std::function<void()>& fed = [] {})
{
  double now = track.points.front().time;
  const auto setTime = [&](double time) {
    const auto runs = [&](double ran) {
      fed();
      if (now + ran <= time - 0.5)
        log.live.scenario.setTime(now + ran);
    };
    if (wallClock != nullptr && time > now)
    {
      runWallClock(*wallClock, log.adapter, time - now, runs);
      fed();
    }
    now = std::max(now, time);
    log.live.scenario.setTime(time);
  };
  bool started = !logs;
  const auto start = [&]() {
    setTime(run.start);
    log.adapter.setInterval(true, run.interval);
    log.adapter.setFilename(folder + "/run.asi");
    started = log.adapter.startLogging(run.start) == ZADezuri::PI_RECORDING_OK;
    return started;
  };
  uint64_t platform = 0;
  for (const DOVeri::PIPlatformPoint& point : track.points)
  {
    if (point.time > run.end)
      break;
    if (!started && point.time >= run.start && !start())
      return false;
    setTime(point.time);
    if (platform == 0)
    {
      const DOVeri::PIPlatformHeader header(track.name, 0, "truck.ive");
      platform = DOVeri::createPlatform(&header, &point);
    }
    else
      DOVeri::addDataPoint(platform, &point);
    fed();
  }
  if (!started && !start())
    return false;
  setTime(run.end);
  fed();
  return true;
}

/// The live log's run: the track's fixes fed one by one at their times, the log begun at the run's start and stopped
/// at its end, or killed there in a child process whose wall clock runs with the scenario time, after which the parent
/// feeds and logs the same fixes to draw them. A killed log holds every fix from its start to the last before the
/// kill's cost. Its file still open at the kill reads back as the scene drew the fixes up to the last it holds: the
/// scene drew them so once that fix was the latest (the fixes after it may change how it draws the last ones, the leg
/// to the next or a rest's heading). A file closed before the kill, also by a fix that the kill then lost, as a pause's
/// end, reads back as the scene stood at its close, as the file of a log that is stopped.
template <typename DataHost>
std::vector<std::string> logged(const Track& track, const RoadRun& run, const std::string& folder,
  DataSettings& settings)
{
  const bool killed = run.road == Road::KILLED_LOG;
  // The folders of a killed log's files and of the parent's log of the same run, whose files close as the child's did.
  const std::string logFolder = killed ? folder + "/killed" : folder;
  const std::string drawnFolder = killed ? folder + "/drawn" : folder;
  std::filesystem::create_directories(logFolder);
  std::filesystem::create_directories(drawnFolder);
  std::vector<std::string> differences;
  RoadRun drawnRun = run;
  if (killed)
  {
    const KilledChild child = inChildProcess([&](const HoldUntilKilled& holdUntilKilled) {
      ScopedSystemTime wallClock;
      LiveLog<DataHost> log(settings);
      holdUntilKilled(feed(log, track, run, logFolder, true, &wallClock));
      return 0;
    });
    if (!child.held || !child.worked)
      return {run.told() + " does not start or is not killed"};
    double due = -HUGE_VAL;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (point.time >= run.start && point.time <= run.end - KILL_COST)
        due = point.time;
    double kept = -HUGE_VAL;
    for (const std::string& file : filesIn(logFolder))
      kept = std::max(kept, lastFixIn<DataHost>(file, settings));
    if (kept < due)
    {
      std::ostringstream line;
      line << run.told() + " keeps the fixes up to " << kept << " s, where it is to keep every one up to " << due
           << " s";
      differences.push_back(line.str());
    }
    if (kept == -HUGE_VAL)
      return differences;
    drawnRun.end = kept;
  }
  // Each file begins an interval after the one before, when the first fix after its boundary arrives, and holds
  // what arrives up to the next file's boundary; the last holds the rest of the run. A file is closed once the late
  // span after its boundary is over, with what the host drew of its interval then: the fixes after that may still
  // change how the scene draws it (a rest's heading from its first move, the leg across a pause), which the file
  // cannot know. Each file closed while the fixes come is drawn as the scene stood at its close.
  std::vector<DrawnHeadings> drawn;
  const auto drawnOver = [&](size_t file, double to) {
    const double from = run.start + static_cast<double>(file) * run.interval;
    return drawnHeadingsAt(timesEvery(0.5, from, std::min(to, from + run.interval)));
  };
  const auto drawOver = [&](double to) { drawn.push_back(drawnOver(drawn.size(), to)); };
  // A killed log's parent feeds the fixes up to the kill, as the child had them, and draws the files not yet closed
  // once the last fix kept was the latest, up to that fix, as the scene stood then: from the first on.
  size_t firstOpenAtTheLastKept = 0;
  std::vector<DrawnHeadings> openAtTheLastKept;
  std::vector<std::string> written;
  {
    LiveLog<DataHost> log(settings);
    std::string current;
    int pointsDrawn = -1;
    const auto drawClosed = [&]() {
      if (log.adapter.currentFilename() != current)
      {
        current = log.adapter.currentFilename();
        // The files closed are those before the open one, whose names come in time order: a file after it is the
        // next one as it stands within the late span after its boundary.
        const std::vector<std::string> files = filesIn(drawnFolder);
        const auto closed = log.adapter.active() ? std::lower_bound(files.begin(), files.end(), current) : files.end();
        while (drawn.size() < static_cast<size_t>(closed - files.begin()))
          drawOver(HUGE_VAL);
      }
      std::vector<uint64_t> platforms;
      DOVeri::getPlatformList(&platforms);
      if (!killed || platforms.empty() || DOVeri::getLatestTime(platforms.front()) != drawnRun.end ||
          DOVeri::getNumberDataPoints(platforms.front()) == pointsDrawn)
        return;
      pointsDrawn = DOVeri::getNumberDataPoints(platforms.front());
      firstOpenAtTheLastKept = drawn.size();
      openAtTheLastKept.clear();
      for (size_t file = drawn.size(); run.start + static_cast<double>(file) * run.interval <= drawnRun.end; ++file)
        openAtTheLastKept.push_back(drawnOver(file, drawnRun.end));
    };
    std::optional<ScopedSystemTime> wallClock;
    if (killed)
      wallClock.emplace();
    if (!feed(log, track, run, drawnFolder, true, wallClock ? &*wallClock : nullptr, drawClosed))
      return {run.told() + " does not start"};
    if (log.adapter.stopLogging() != ZADezuri::PI_RECORDING_OK)
      return {run.told() + " does not stop"};
    written = filesIn(logFolder);
    while (drawn.size() < written.size())
    {
      const size_t sinceTheFirst = drawn.size() - firstOpenAtTheLastKept;
      if (drawn.size() >= firstOpenAtTheLastKept && sinceTheFirst < openAtTheLastKept.size())
        drawn.push_back(openAtTheLastKept[sinceTheFirst]);
      else
        drawOver(drawn.size() + 1 < written.size() ? HUGE_VAL : drawnRun.end);
    }
  }
  for (size_t k = 0; k < written.size(); ++k)
  {
    // A killed log's file still open at the kill, as the file before a boundary within the late span after it, holds
    // what reached the disk before the kill, up to its own latest fix there: it reads back as the scene drew up to it.
    if (killed)
    {
      const double last = lastFixIn<DataHost>(written[k], settings);
      for (auto& platform : drawn[k])
        platform.second.erase(platform.second.upper_bound(last), platform.second.end());
    }
    // A killed file begun amid a pause that the kill came in holds no fix on the disk, and nothing to draw.
    const bool nothingDrawn =
      std::all_of(drawn[k].begin(), drawn[k].end(), [](const auto& platform) { return platform.second.empty(); });
    if (drawn[k].empty() || (killed && nothingDrawn))
      continue;
    for (const std::string& difference : readBack<DataHost>(written[k], drawn[k], settings, run.told() + ", file " +
           std::to_string(k + 1)))
      differences.push_back(difference);
  }
  return differences;
}

}

/// How the track, sent through the road's run in the host a user has and read back, draws differently from what
/// the scene drew; none where it reads back as the scene drew it. The run writes into the folder, which it empties
/// first and after.
template <typename DataHost>
std::vector<std::string> readBackDifferences(const Track& track, const RoadRun& run, const std::string& folder)
{
  DataSettings freshHome(true);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> differences = run.road == Road::LIVE_LOG || run.road == Road::KILLED_LOG
    ? readBackRoads::logged<DataHost>(track, run, folder, freshHome)
    : readBackRoads::exported<DataHost>(track, run, folder, freshHome);
  std::filesystem::remove_all(folder);
  return differences;
}

/// How the copy that a tool makes in the current host, of the settings a user has, draws differently at the times
/// from how the scene drew the track there: the track is stored at once as a file read gives it, drawn, and handed to
/// `copy` (a callable of the platform, giving the platform that holds the copy, 0 where the tool fails); none where
/// the copy draws alike. The host is left without platforms, for the next run.
template <typename Copy>
std::vector<std::string> copiedDifferences(const Track& track, const std::vector<double>& times,
  const std::string& what, Copy copy)
{
  const uint64_t platform = addTrack(track);
  const std::map<double, DrawnHeading> drawn = drawnHeadingsOf(platform, times);
  const uint64_t copied = copy(platform);
  std::vector<std::string> differences = copied == 0 ? std::vector<std::string>{what + " makes no copy"}
    : differencesFromBefore(drawn, copied, what, Compared::ANGLES_AND_MOTION);
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const uint64_t left : platforms)
    DOVeri::removeEntity(left, true);
  return differences;
}

/// The kinds of track and of run that a road is held to, where it is held at all.
struct ReadBackKinds
{
  bool held = true;  ///< whether the road is held to the property at all
  TrackKinds tracks;
  RunKinds runs;
};

/// The kinds of track and of run that the road reads back today as the scene drew them: the generator's kinds but
/// those switched off here, each with what the read-back does wrong there.
inline ReadBackKinds kindsReadBackToday(Road road)
{
  ReadBackKinds kinds;
  // Moves under 10 m from fix to fix, as a walker's at 1 Hz, and the wander at anchor: the heading the host works out
  // from positions is worked out again from the positions the file rounds to eight decimals of a degree, some
  // 0.03 degrees off over a metre (59.59 drawn, 59.56 read back on a leg at 1.15 m/s).
  kinds.tracks.shortMoves = false;
  kinds.tracks.wanderingRests = false;
  // Windows and files begun or ended a fraction of a second from a fix: the heading and velocity over the short piece
  // to the fix are worked out again from the positions the file rounds to eight decimals of a degree, a millimetre (a
  // velocity 0.0104 m/s off over a window begun 0.1 s before a fix, 0.013 degrees over one begun 0.5 s before; 0.1
  // degrees off in a live log's file begun between fixes).
  kinds.runs.betweenFixes = false;
  // Pauses between fixes that give a heading and a speed: a file holds a velocity to six significant digits, and files
  // of given angles and velocities are written as they always were, a line a fix, so the cubic over a pause of many
  // minutes through the velocities as written may lie a centimetre from the scene's (1.0025 cm over a pause of 23
  // minutes at 21.8 m/s).
  kinds.tracks.givenPauses = false;
  if (road == Road::LIVE_LOG || road == Road::KILLED_LOG)
  {
    // A pause in the stop at a platform's start that ends at a fix given at rest, far from the first fix: the host
    // holds the stop, the pause and the rest after it without angles, drawn north and level at the platform's first
    // fix, fixed to the earth, until the first move heads them all. No line written before the move can carry its
    // heading, and the read-back heads the lines of a file from the first move it works out: with positions alone, the
    // pause (0 degrees read back, 89.25 drawn), and it draws a rest begun after the pause north and level where the
    // rest stands (0.148 degrees of pitch off, 16.5 km on); with the angles drawn as the lines come, the stop keeps
    // them once the move has come (0 read back, 137.8 drawn over the pause). A line held back until the move would
    // wait without a bound.
    kinds.runs.fromAPauseInAStartingStop = false;
    // Two points at one time that end the stop at a platform's start, the second away from the first, both given at
    // rest, in a log begun in the stop or at their time: the log writes the stop's fixes, the first of the two among
    // them, as their positions alone at once, waiting for the heading of the first move; the read-back, as the host,
    // heads such lines only from a move it works out itself, over lines back from it that work their angles out and
    // stand where the one before them stands, and draws a time whose first line has no angles without any. The
    // second point's line, written as it arrives, before the move, carries the angles the host gives it then, and the
    // read-back no longer heads the lines before it: it draws the stop north where the scene heads it with the move
    // (180 drawn, 0 read back), also at the time of the two. Written as its position alone, the line would move from
    // the stop, which the read-back would head along that move, and have its velocity worked out where the scene
    // draws it at rest (8.68 m/s apart for a point 17.4 m on over a leg of 2 s). A line holds a velocity only after
    // angles, and a line written once the move comes follows the second point's.
    kinds.runs.fromAStartingStopEndedAtOneTime = false;
    // A log begun in the stop at a platform's start whose last fix comes at a file boundary or within the late span
    // after it, the first move after: the file before the boundary, closed once the move has come, holds the stop's
    // fixes at one place, each written as its position alone as it came, before the move was known, and its end at
    // the boundary stands there too, while the read-back heads such a stop only from a later line at another place
    // (the scene, once the move comes, heads it with the move: 12.97 degrees drawn, 0 read back). A line of the move
    // would lie past the file's end, in the next file's interval, and a stop held back until the move would wait
    // without a bound.
    kinds.runs.startingStopEndsInALateSpan = false;
  }
  return kinds;
}

/// The kinds of track and of run that the road copying in the host copies today as the scene drew them: the
/// generator's kinds but those switched off here, each with what the copy does wrong there.
inline ReadBackKinds kindsCopiedToday(Road road)
{
  ReadBackKinds kinds;
  if (road == Road::AUTO_MERGE)
  {
    // A source whose first fix stands or rests on: Auto Merge keeps there the heading the source's own scene draws,
    // that of its first move, as it keeps it for another sensor's track that begins in a stop, where the whole track
    // carries the heading it came with through the stop (12.18 degrees drawn over the leg into the stop, 19.75 merged
    // half a second on, blended towards the source's 163.67; 180.0 drawn across a pause that ends in a stop, 166.1
    // merged). The whole track, of which the road's source is a part, is no scene that Auto Merge copies.
    kinds.runs.fromAStop = false;
  }
  return kinds;
}

/// How the track drawn from the seed with the kinds, sent through the road's run drawn from the seed, draws
/// differently from what the scene drew, as `differencesOfRun` tells of a track and its run: none where it draws
/// alike, or where the road is not held.
/// Where it does not, the first line tells the draw and the run, and the second the smallest draw found that still
/// fails and its run. A road that copies in the host tells its differences through copiedDifferences.
template <typename Differences>
std::vector<std::string> propertyFailures(uint32_t seed, Road road, const ReadBackKinds& kinds,
  Differences differencesOfRun)
{
  const auto differencesOf = [&](const TrackDraw& draw) {
    const Track track = trackOf(draw);
    return differencesOfRun(track, drawRun(road, track, seed, kinds.runs));
  };
  if (!kinds.held)
    return {};
  const TrackDraw draw = drawTrack(seed, kinds.tracks);
  std::vector<std::string> differences = differencesOf(draw);
  if (differences.empty())
    return differences;
  const TrackDraw smallest = shrunk(draw, [&](const TrackDraw& smaller) { return !differencesOf(smaller).empty(); });
  const std::vector<std::string> ofSmallest = differencesOf(smallest);
  const auto toldWithItsRun = [&](const TrackDraw& which) {
    return which.told() + " through " + drawRun(road, trackOf(which), seed, kinds.runs).told();
  };
  std::vector<std::string> failures{"drawn " + toldWithItsRun(draw),
    "smallest that fails: " + toldWithItsRun(smallest)};
  failures.insert(failures.end(), differences.begin(), differences.end());
  failures.push_back("the smallest:");
  failures.insert(failures.end(), ofSmallest.begin(), ofSmallest.end());
  return failures;
}

/// The property's failures (see propertyFailures) of a road that writes a file, read back from the folder (see
/// readBackDifferences).
template <typename DataHost>
std::vector<std::string> readBackPropertyFailures(uint32_t seed, Road road, const ReadBackKinds& kinds,
  const std::string& folder)
{
  return propertyFailures(seed, road, kinds, [&folder](const Track& track, const RoadRun& run) {
    return readBackDifferences<DataHost>(track, run, folder);
  });
}

}
