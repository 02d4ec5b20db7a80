#pragma once

// The tracks the program's own ASI export writes, read back by File > Open into the host that serves the client calls,
// for the tests of the tools that work on stored points: a track with velocities and worked-out headings that turns
// at a fix, which the export writes as two lines at that time (the arriving leg's end heading, then the next leg's
// start heading), a start at rest, and a tack. Header-only; the program links fileWriterAsiWriter,
// fileReaderAsiReader, pluginServerDispatchTesting and the plug-in API.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/HeadingTracks.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The tracks the tools read as the export wrote them, from `t0`: the car with speeds that turns at a fix, the start at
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

/// Writes the track by the ASI export, from `from` (its first time where that lies before it) to its end, into `file`
/// from a scenario of its own in a fresh home (Generate Orientation on), and opens the file in the host that serves the
/// client calls now; the platform read back, 0 where the read failed.
inline uint64_t writtenAndReadBack(const Track& track, const std::string& file, double from)
{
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
  if (!readAsiScenario(file))
  {
    ADD_FAILURE() << track.name << ": " << file << " is not read back";
    return 0;
  }
  return DOVeri::findPlatform(track.name);
}

/// A track handed to a tool: written by the export from a time and read back, or stored as given.
struct ToolRow
{
  Track track;
  bool written;
  double from = std::numeric_limits<double>::lowest();
};

/// The tracks of the tools' tests from `t0`: each of the written tracks whole, the car written over a window begun
/// inside its first leg, and the car and the start at rest with three points at one time (at the car's turn and inside
/// the stop).
inline std::vector<ToolRow> toolRows(double t0)
{
  std::vector<ToolRow> rows;
  for (const Track& track : writtenTracks(t0))
    rows.push_back({track, true});
  Track windowed = carTurningNorth(t0, true);
  windowed.name += " from 35 s";
  rows.push_back({windowed, true, t0 + 35.0});
  rows.push_back({threeAtOneTime(carTurningNorth(t0, true), 6), false});
  rows.push_back({threeAtOneTime(restStart(t0, true), 2), false});
  return rows;
}

/// The row's platform in a scenario of its own in the host that serves the client calls, `file` the export's; 0 where
/// a written track was not read back.
inline uint64_t platformOf(const ToolRow& row, const std::string& file)
{
  DOVeri::initializeScenario("tools.asi");
  return row.written ? writtenAndReadBack(row.track, file, row.from) : addTrack(row.track);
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
