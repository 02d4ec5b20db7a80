#pragma once

// The tracks the program's own writers write, read back by File > Open into the host that serves the client calls,
// for the tests of the tools that work on stored points: a track with velocities and worked-out headings that turns
// at a fix, which the writers write as two lines at that time (the arriving leg's end heading, then the next leg's
// start heading), a start at rest, which the live log writes as two lines where it first moves (the first without
// the heading the host works out there), and a tack; each as the ASI export writes it, as the live ASI log of the
// track fed live writes it, and as the next file of an interval log begun mid-track holds it. Header-only; the
// program links fileWriterAsiWriter, fileWriterLiveLogging, fileReaderAsiReader, pluginServer,
// pluginServerDispatchTesting and the plug-in API.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/HeadingTracks.h"
#include "testing/LiveLoggingHost.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The tracks the tools read as the writers wrote them, from `t0`: the car with speeds that turns at a fix, the start at
/// rest with speeds and the tack.
inline std::vector<Track> writtenTracks(double t0)
{
  return {carTurningNorth(t0, true), restStart(t0, true), tack(t0)};
}

/// The track, renamed, with its point `at` given twice more at its time, the last heading east: three points at one
/// time, which the host draws as it draws two.
inline Track threeAtOneTime(Track track, size_t at)
{
  track.name += ", three at one time";
  DOVeri::PIPlatformPoint east = track.points[at];
  east.orientation = DOVeri::PIPoint(90.0 * headingTracks::RADIANS_PER_DEGREE, 0.0, 0.0);
  track.points.insert(track.points.begin() + static_cast<std::ptrdiff_t>(at) + 1, {track.points[at], east});
  return track;
}

/// The writer of a track that a tool reads.
enum class Writer
{
  /// None: the track is stored as given.
  NONE,
  /// The ASI export, from a time to the track's end.
  EXPORT,
  /// The live ASI log of the track fed as a live feed, begun at its first fix.
  LIVE_LOG,
  /// The live ASI log of the track fed as a live feed in intervals, begun mid-track: its next file, which holds the
  /// track from a boundary inside the leg before the car's turn and the tack to the next boundary.
  NEXT_LOG_FILE
};

/// The interval log's start after the track's first fix, and its interval: its first boundary falls at 45 s of the
/// track, 15 s before the car's turn and the tack, and the next at 85 s.
constexpr double LOG_BEGUN_AFTER = 5.0;
constexpr double LOG_INTERVAL = 40.0;

/// Writes the track by the ASI export, from `from` (its first time where that lies before it) to its end, into `file`
/// from a scenario of its own in a fresh home (Generate Orientation on).
inline void exported(const Track& track, const std::string& file, double from)
{
  DataSettings freshHome(true);
  PluginDataHost writer;
  writer.api.setSettings(&freshHome);
  DOVeri::initializeScenario("written.asi");
  const uint64_t id = addTrack(track);
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(file);
  options.setSelectedPlatforms({id});
  options.setStartTime(std::max(from, track.points.front().time));
  options.setEndTime(track.points.back().time);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  options.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
  FileWriterLib::AsiWriter asiWriter;
  EXPECT_EQ(0, asiWriter.write(options)) << track.name;
}

/// Feeds the track's fixes one by one, each at its time, to a live scenario of its own in a fresh home (Generate
/// Orientation on) that logs into `file`, from the first fix or, `inIntervals`, from LOG_BEGUN_AFTER after it in files
/// of LOG_INTERVAL, and stops at the last fix; the file begun first, or the one begun next, empty where there is none.
inline std::string logged(const Track& track, const std::string& file, bool inIntervals)
{
  DataSettings freshHome(true);
  FileWriterLib::LiveLoggingAdapter adapter;
  LiveLoggingHost writer;
  writer.api.setSettings(&freshHome);
  writer.scenario.mode = 0;
  DOVeri::initializeScenario("live.asi");
  writer.bind(adapter);
  adapter.setFilename(file);
  adapter.setForceOverwrite(true);
  adapter.setInterval(inIntervals, LOG_INTERVAL);
  const double start = track.points.front().time + (inIntervals ? LOG_BEGUN_AFTER : 0.0);
  std::vector<std::string> files;
  uint64_t platform = 0;
  for (const DOVeri::PIPlatformPoint& point : track.points)
  {
    if (!adapter.active() && point.time >= start)
    {
      writer.scenario.setTime(start);
      EXPECT_EQ(ZADezuri::PI_RECORDING_OK, adapter.startLogging(start)) << track.name;
    }
    writer.scenario.setTime(point.time);
    if (platform == 0)
    {
      const DOVeri::PIPlatformHeader header(track.name, 0, "truck.ive");
      platform = DOVeri::createPlatform(&header, &point);
      DOVeri::setPlatformInterpolate(platform, true);
    }
    else
      EXPECT_EQ(0, DOVeri::addDataPoint(platform, &point)) << track.name << " at " << point.time;
    if (adapter.active() && (files.empty() || files.back() != adapter.currentFilename()))
      files.push_back(adapter.currentFilename());
  }
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, adapter.stopLogging()) << track.name;
  const size_t wanted = inIntervals ? 1 : 0;
  return wanted < files.size() ? files[wanted] : std::string();
}

/// A track handed to a tool: written by a writer and read back, or stored as given.
struct ToolRow
{
  Track track;
  Writer writer;
  /// Where the export begins.
  double from = std::numeric_limits<double>::lowest();
};

/// The tracks of the tools' tests from `t0`: each of the written tracks as the export writes it whole, as the live log
/// writes it, and as the next file of the interval log holds it; the car exported over a window begun inside its first
/// leg; and the car and the start at rest with three points at one time (at the car's turn and inside the stop), stored
/// as given.
inline std::vector<ToolRow> toolRows(double t0)
{
  std::vector<ToolRow> rows;
  const std::pair<Writer, const char*> writers[] = {
    {Writer::EXPORT, ""}, {Writer::LIVE_LOG, ", live log"}, {Writer::NEXT_LOG_FILE, ", next log file"}};
  for (const auto& [writer, named] : writers)
    for (Track track : writtenTracks(t0))
    {
      track.name += named;
      rows.push_back({track, writer});
    }
  Track windowed = carTurningNorth(t0, true);
  windowed.name += " from 35 s";
  rows.push_back({windowed, Writer::EXPORT, t0 + 35.0});
  rows.push_back({threeAtOneTime(carTurningNorth(t0, true), 6), Writer::NONE});
  rows.push_back({threeAtOneTime(restStart(t0, true), 2), Writer::NONE});
  return rows;
}

/// The row's platform in a scenario of its own in the host that serves the client calls, read back from the file its
/// writer wrote, `file` or the name stamped from it; 0 where a written track was not read back.
inline uint64_t platformOf(const ToolRow& row, const std::string& file)
{
  DOVeri::initializeScenario("tools.asi");
  if (row.writer == Writer::NONE)
    return addTrack(row.track);
  std::string written = file;
  if (row.writer == Writer::EXPORT)
    exported(row.track, file, row.from);
  else
    written = logged(row.track, file, row.writer == Writer::NEXT_LOG_FILE);
  if (!readAsiScenario(written))
  {
    ADD_FAILURE() << row.track.name << ": " << written << " is not read back";
    return 0;
  }
  return DOVeri::findPlatform(row.track.name);
}

/// How many of the points share their time with the point before them.
inline size_t pointsAtATimeBefore(const std::vector<DOVeri::PIPlatformPoint>& points)
{
  size_t shared = 0;
  for (size_t k = 1; k < points.size(); ++k)
    shared += points[k].time == points[k - 1].time ? 1 : 0;
  return shared;
}

}
