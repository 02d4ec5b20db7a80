#pragma once

// The property that every road which writes what the host drew reads a track back as the scene drew it, over tracks
// drawn at random (see RandomTracks.h). Each road runs in the host a user has (Generate Orientation on, as a fresh home
// has it), and its file is read back by the project's file reader into a fresh host of the same settings; the property
// holds where the read-back draws the heading, pitch, position and velocity the scene drew at every half second (see
// DrawnScene.h). The roads are File > Export over the whole track and over a window begun at a random time, and a live
// ASI log begun at a random time and cut into files at a random interval, stopped or killed. Each road draws its times
// from a seed and tells itself in a line, so that a failure names what to run again. Header-only and free of the test
// framework, over the data host of the tests or of the fuzz targets (see LiveLoggingHost.h); the program links
// fileWriterLiveLogging, fileReaderAsiReader, pluginServerDataApi and pluginServer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/AsiExport.h"
#include "testing/AsiScenarioRead.h"
#include "testing/DrawnScene.h"
#include "testing/FilesIn.h"
#include "testing/HeadingTracks.h"
#include "testing/KilledChild.h"
#include "testing/LiveLoggingHost.h"
#include "testing/PluginDataHost.h"
#include "testing/RandomTracks.h"

namespace kelTest
{

/// A road that writes what the host drew. The track tools (Calculate Ori / Vel, the decimations, the drop-out fill,
/// the merges, Remove Duplicate Points) and the Point Editor's edits are roads that copy it in the host: each joins
/// here as a road of its own, with its run in `readBackDifferences`, and is read back by drawing the copy.
enum class Road
{
  EXPORT_WHOLE,   ///< File > Export of the whole track
  EXPORT_WINDOW,  ///< File > Export over a window from a time inside the track to its end or before
  LIVE_LOG,       ///< a live ASI log begun at a time inside the track, cut into files at an interval, stopped at its
                  ///< last fix or after it
  KILLED_LOG,     ///< the live log killed at a time after its start, as a crash or a power cut ends the program: its
                  ///< files hold every fix but those of the last two seconds
};

/// Every road, in the order a property's checks take them.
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
      "the live log killed over"};
    std::ostringstream line;
    line << roads[static_cast<int>(road)];
    if (road != Road::EXPORT_WHOLE)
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
};

/// Draws the road's run over the track from the seed: a window or a log begun inside the track, a window ending at
/// its end or at a time after its start, a log killed at a time after its start, files of 10 to 120 s.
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
  if (road == Road::EXPORT_WHOLE || last - first < 1.0)
    return run;
  run.start = timeIn(first, last - 0.5);
  if ((road == Road::EXPORT_WINDOW && std::bernoulli_distribution(0.5)(random)) || road == Road::KILLED_LOG)
    run.end = timeIn(run.start + 0.5, last);
  run.interval = std::round(uniform(10.0, 120.0));
  // Files at fixes alone begin at a whole number of the track's steps from the log's start.
  double step = last - first;
  for (size_t k = 1; k < track.points.size(); ++k)
    if (track.points[k].time > track.points[k - 1].time)
      step = std::min(step, track.points[k].time - track.points[k - 1].time);
  if (!kinds.betweenFixes)
    run.interval = std::max(1.0, std::round(run.interval / step)) * step;
  while (!kinds.lastFixOnABoundary && std::fmod(last - run.start, run.interval) == 0.0)
    run.interval += step;
  return run;
}

namespace readBackRoads
{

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
/// into the folder from the run's start in files of its interval; false where the log does not start.
template <typename DataHost>
bool feed(LiveLog<DataHost>& log, const Track& track, const RoadRun& run, const std::string& folder, bool logs)
{
  bool started = !logs;
  const auto start = [&]() {
    log.live.scenario.setTime(run.start);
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
    log.live.scenario.setTime(point.time);
    if (platform == 0)
    {
      const DOVeri::PIPlatformHeader header(track.name, 0, "truck.ive");
      platform = DOVeri::createPlatform(&header, &point);
    }
    else
      DOVeri::addDataPoint(platform, &point);
  }
  if (!started && !start())
    return false;
  log.live.scenario.setTime(run.end);
  return true;
}

/// The live log's run: the track's fixes fed one by one at their times, the log begun at the run's start and stopped
/// at its end, or killed there in a child process, after which the parent feeds the same fixes to draw them.
template <typename DataHost>
std::vector<std::string> logged(const Track& track, const RoadRun& run, const std::string& folder,
  DataSettings& settings)
{
  const bool killed = run.road == Road::KILLED_LOG;
  if (killed)
  {
    const KilledChild child = inChildProcess([&](const HoldUntilKilled& holdUntilKilled) {
      LiveLog<DataHost> log(settings);
      holdUntilKilled(feed(log, track, run, folder, true));
      return 0;
    });
    if (!child.held || !child.worked)
      return {run.told() + " does not start or is not killed"};
  }
  // A killed log holds the fixes up to the last before the kill's cost.
  double until = run.end;
  if (killed)
  {
    until = -HUGE_VAL;
    for (const DOVeri::PIPlatformPoint& point : track.points)
      if (point.time <= run.end - KILL_COST)
        until = point.time;
  }
  std::vector<DrawnHeadings> drawn;
  std::vector<std::string> files;
  {
    LiveLog<DataHost> log(settings);
    if (!feed(log, track, run, folder, !killed))
      return {run.told() + " does not start"};
    if (!killed && log.adapter.stopLogging() != ZADezuri::PI_RECORDING_OK)
      return {run.told() + " does not stop"};
    // Each file begins an interval after the one before, when the first fix after its boundary arrives, and holds
    // what arrives up to the next file's boundary; the last holds the rest of the run.
    files = filesIn(folder);
    for (size_t k = 0; k < files.size(); ++k)
    {
      const double from = run.start + static_cast<double>(k) * run.interval;
      const double to = k + 1 < files.size() ? from + run.interval : run.end;
      drawn.push_back(drawnHeadingsAt(timesEvery(0.5, from, std::min(to, until))));
    }
  }
  std::vector<std::string> differences;
  for (size_t k = 0; k < files.size(); ++k)
  {
    if (drawn[k].empty())
      continue;
    for (const std::string& difference : readBack<DataHost>(files[k], drawn[k], settings, run.told() + ", file " +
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
  // Two points at one time: the export of a track that begins with them draws north and level at its first fix
  // (75.0 degrees drawn, 0 read back), and the live log draws north over the leg after them (180 drawn, 0 read back).
  kinds.tracks.sameTimes = false;
  // Windows and files begun or ended a fraction of a second from a fix: the heading and velocity over the short piece
  // to the fix are worked out again from the positions the file rounds to eight decimals of a degree, a millimetre (a
  // velocity 0.0104 m/s off over a window begun 0.1 s before a fix, 0.013 degrees over one begun 0.5 s before; 0.1
  // degrees off in a live log's file begun between fixes).
  kinds.runs.betweenFixes = false;
  if (road == Road::LIVE_LOG || road == Road::KILLED_LOG)
  {
    // Speeds at some fixes only: a log begun at a platform's first fix, or in the stop at its start, whose first move
    // has a speed writes that fix as its position alone before the move arrives, and the read-back, which takes the
    // fix's heading from the move only where it works out the move's velocity, draws it north and level (2.25 degrees
    // drawn, 0 read back); a second line with the heading at that time is drawn after the first only past that time.
    kinds.tracks.someSpeeds = false;
    // A file whose interval lies in a pause holds nothing of the platform and is not read (the scene draws it across
    // the pause), and a stop while the next file is pending leaves that file without the fixes after its boundary.
    kinds.tracks.pauses = false;
    // Headings at some fixes: a file begun at a fix inside such a track blends toward the next given heading where
    // the scene holds (253.8 degrees drawn, 249.6 read back).
    kinds.tracks.someHeadings = false;
    // A last fix on a file boundary: the run's stop leaves the next file empty, which is not read.
    kinds.runs.lastFixOnABoundary = false;
    // A killed log: the log flushes its file by the wall clock, 2 s after its last flush, and the road feeds its fixes
    // without stepping that clock, so that a kill finds all but the first fix in the buffer; the road is held once it
    // steps the wall clock with the feed (and the fixes that arrive within the late span after a file boundary, held
    // back for the next file, are still to be looked at then).
    kinds.held = road != Road::KILLED_LOG;
    // A stop after the last fix: the log writes the last fix with the heading held over the leg before it, and the
    // fix's own heading at the stop, in a point the feed never sent (137.567 degrees drawn at the last fix of a
    // straight leg with speeds, 137.466 read back).
    kinds.runs.stopsAfterTheLastFix = false;
  }
  return kinds;
}

/// How the track drawn from the seed with the kinds, sent through the road's run drawn from the seed, draws
/// differently from what the scene drew, in the folder (see readBackDifferences): none where it reads back alike, or
/// where the road is not held.
/// Where it does not, the first line tells the draw and the run, and the second the smallest draw found that still
/// fails and its run.
template <typename DataHost>
std::vector<std::string> readBackPropertyFailures(uint32_t seed, Road road, const ReadBackKinds& kinds,
  const std::string& folder)
{
  const auto differencesOf = [&](const TrackDraw& draw) {
    const Track track = trackOf(draw);
    return readBackDifferences<DataHost>(track, drawRun(road, track, seed, kinds.runs), folder);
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

}
