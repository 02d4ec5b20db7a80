// Exporting a large scenario into an ASI file: 100 platforms x 10 000 points in the host's real store,
// exported by the batch ASI writer through the real dispatcher and data API (BM_Export_Writer). Measured
// next to
//   BM_Export_Stdio   the same PlatformData lines written from memory arrays with snprintf and fwrite, and
//   BM_Export_ReadBack the written file read back into a fresh store by the file reader.
// BM_LongTracks_Writer and BM_LongTracks_Stdio do the same for the shape of a user's recording, 22 platforms of
// 100 000 points a second, whose long tracks the export reads ahead in many pieces.
// BM_Export_Window exports a window of 60 s out of 10 platforms of 200 000 points (a day at a point a second,
// without angles), in the middle of the day: the export holds a bounded piece of each platform's stored points,
// not the platform's history. BM_Export_BurstWindow exports half a second of a platform of a point a second over
// 20 000 s with a burst of 200 000 points in 2 s, the half second at the end of the burst: the export holds a bounded
// piece of the burst it reads ahead, not the burst's part before the window.
// BM_VelocityFeed_Export exports 100 platforms x 10 000 points of positions and velocities without attitude, whose
// headings the host works out ("Generate Orientation" on, as in a fresh home), and BM_VelocityFeed_Positions the same
// positions alone with the same setting.
// Counters: points_per_s; peak_MiB, the growth of the process's peak resident memory over the windowed export. After
// the runs the program prints the writer's time over the plain stdio time (2 or less means at least half the plain
// rate), and the velocity feed's export time over that of its positions alone (1.5 or less is the aim).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/PluginDataHost.h"

namespace
{

constexpr int PLATFORMS = 100;
constexpr int POINTS = 10000;
/// A user's recording: fewer and longer tracks.
constexpr int LONG_TRACKS = 22;
constexpr int LONG_TRACK_POINTS = 100000;
/// The windowed export: a minute in the middle of a day of points a second.
constexpr int DAY_PLATFORMS = 10;
constexpr int DAY_POINTS = 200000;
constexpr double WINDOW_START = 100000.0;
constexpr double WINDOW_LENGTH = 60.0;
/// The burst: its points, from its start over its length, and the window in it.
constexpr int QUIET_SECONDS = 20000;
constexpr int BURST_POINTS = 200000;
constexpr int BURST_START = 10000;
constexpr double BURST_LENGTH = 2.0;
constexpr double BURST_WINDOW_START = BURST_START + 1.5;
constexpr double BURST_WINDOW_LENGTH = 0.5;

/// The times of points a second from 0.
std::vector<double> everySecond(int points)
{
  std::vector<double> times;
  for (int step = 0; step < points; ++step)
    times.push_back(step);
  return times;
}

/// The times of the quiet seconds, with the burst's after its start.
std::vector<double> quietWithBurst()
{
  std::vector<double> times;
  for (int second = 0; second < QUIET_SECONDS; ++second)
  {
    times.push_back(second);
    if (second == BURST_START)
      for (int k = 1; k < BURST_POINTS; ++k)
        times.push_back(BURST_START + k * BURST_LENGTH / BURST_POINTS);
  }
  return times;
}

const std::string& outputPath()
{
  static const std::string path = "/tmp/asi-export-bench-" + std::to_string(getpid()) + ".asi";
  return path;
}

/// Latitude (degrees) of a platform's point; longitude and altitude depend on the platform only.
constexpr double LATITUDE_PER_STEP = 0.0001;
double latitudeOf(int step) { return 43.0 + LATITUDE_PER_STEP * step; }
double longitudeOf(int platform) { return 5.0 + 0.01 * platform; }
double altitudeOf(int platform) { return 1000.0 + platform; }

/// The process's memory of the kind ("VmRSS", "VmHWM") in MiB, as the kernel tells it.
double processMemoryMiB(const std::string& kind)
{
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0.0;
  while (status >> key)
  {
    if (key == kind + ":" && status >> kib)
      return kib / 1024.0;
    status.ignore(4096, '\n');
  }
  return 0.0;
}

/// Starts the process's peak resident memory anew from its present size, after handing freed memory back to the
/// system, so that the room the scenario's making left free does not hide the export's growth.
void resetPeakMemory()
{
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

/// What a scenario's points give beside their positions, and whether the host works out their headings.
enum class Feed
{
  POSITIONS,          ///< positions alone, the host's settings left unbound
  POSITIONS_HEADED,   ///< positions alone, "Generate Orientation" on
  VELOCITIES_HEADED,  ///< positions and velocities without attitude, "Generate Orientation" on
};

/// The velocity (east, north, up; m/s) of a platform at the step and altitude whose points a second apart step its
/// latitude north: the latitude's rate along the meridian's radius of curvature there.
DOVeri::PIPoint northwardVelocity(int step, double altitude)
{
  const double sine = std::sin(latitudeOf(step) * kelCore::DEG2RAD);
  const double meridian =
    kelCore::WGS_A * kelCore::WGS_ONE_MINUS_E2 / std::pow(1.0 - kelCore::WGS_E2 * sine * sine, 1.5);
  return DOVeri::PIPoint(0.0, LATITUDE_PER_STEP * kelCore::DEG2RAD * (meridian + altitude), 0.0);
}

/// The host with a generated scenario of platforms with points at the times, made on first use.
class Scenario
{
public:
  Scenario(int platforms, std::vector<double> times, Feed feed = Feed::POSITIONS)
    : platformCount_(platforms), times_(std::move(times)), feed_(feed), settings_(true)
  {
  }

  kelTest::PluginDataHost& host()
  {
    if (!host_)
      fill_();
    return *host_;
  }
  const std::vector<uint64_t>& platforms() const { return platforms_; }
  /// A fresh host in place of the scenario's, for a read that must start empty.
  void replaceByEmptyHost()
  {
    host_.reset();
    host_ = std::make_unique<kelTest::PluginDataHost>();
  }
  /// Ends the host, which serves the client calls while it lives, for another scenario's.
  void release() { host_.reset(); }

private:
  void fill_()
  {
    host_ = std::make_unique<kelTest::PluginDataHost>();
    host_->scenario.mode = 0;
    if (feed_ != Feed::POSITIONS)
      host_->api.setSettings(&settings_);
    DOVeri::initializeScenario("export-bench.asi");
    DOVeri::setReferenceYear(2024);
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    for (int p = 1; p <= platformCount_; ++p)
    {
      std::vector<DOVeri::PIPlatformPoint> points;
      points.reserve(times_.size());
      for (size_t step = 0; step < times_.size(); ++step)
        points.emplace_back(times_[step],
          DOVeri::PIPoint(latitudeOf(static_cast<int>(step)) * kelCore::DEG2RAD, longitudeOf(p) * kelCore::DEG2RAD,
            altitudeOf(p)),
          DOVeri::PI_INVALID_POINT,
          feed_ == Feed::VELOCITIES_HEADED ? northwardVelocity(static_cast<int>(step), altitudeOf(p))
                                           : DOVeri::PI_INVALID_POINT,
          DOVeri::PI_INVALID_POINT, lla);
      const DOVeri::PIPlatformHeader header("P" + std::to_string(p), 0, "jet.png");
      const uint64_t id = DOVeri::createPlatform(&header, &points.front());
      points.erase(points.begin());
      DOVeri::addDataPoints(id, &points);
      platforms_.push_back(id);
    }
  }

  const int platformCount_;
  const std::vector<double> times_;
  const Feed feed_;
  kelTest::DataSettings settings_;
  std::unique_ptr<kelTest::PluginDataHost> host_;
  std::vector<uint64_t> platforms_;
};

Scenario scenario(PLATFORMS, everySecond(POINTS));
Scenario longTracks(LONG_TRACKS, everySecond(LONG_TRACK_POINTS));
Scenario day(DAY_PLATFORMS, everySecond(DAY_POINTS));
Scenario burst(1, quietWithBurst());
Scenario velocityFeed(PLATFORMS, everySecond(POINTS), Feed::VELOCITIES_HEADED);
Scenario headedPositions(PLATFORMS, everySecond(POINTS), Feed::POSITIONS_HEADED);

/// Exports every point of the scenario's platforms, with the rate of the points written.
void exportWhole(benchmark::State& state, Scenario& source, int points)
{
  source.host();
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(outputPath());
  options.setSelectedPlatforms(source.platforms());
  options.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  for (auto _ : state)
  {
    FileWriterLib::AsiWriter writer;
    if (writer.write(options) != 0)
      state.SkipWithError("the export failed");
  }
  state.counters["points_per_s"] = benchmark::Counter(
    static_cast<double>(source.platforms().size()) * points, benchmark::Counter::kIsIterationInvariantRate);
}

/// Writes the PlatformData lines of the platforms' points from plain arrays, platform after platform as the writer
/// writes them, with the rate of the points written.
void writePlainLines(benchmark::State& state, int platforms, int points)
{
  std::vector<double> latitudes(static_cast<size_t>(points));
  for (int step = 0; step < points; ++step)
    latitudes[static_cast<size_t>(step)] = latitudeOf(step);
  const std::string path = outputPath() + ".stdio";
  char line[160];
  for (auto _ : state)
  {
    FILE* out = std::fopen(path.c_str(), "w");
    for (int p = 1; p <= platforms; ++p)
      for (int step = 0; step < points; ++step)
      {
        const int length = std::snprintf(line, sizeof line, "PlatformData %d \"%d.\" %.8f %.8f %.8f \n", p, step,
          latitudes[static_cast<size_t>(step)], longitudeOf(p), altitudeOf(p));
        std::fwrite(line, 1, static_cast<size_t>(length), out);
      }
    std::fclose(out);
  }
  std::remove(path.c_str());
  state.counters["points_per_s"] =
    benchmark::Counter(static_cast<double>(platforms) * points, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Export_Writer(benchmark::State& state)
{
  exportWhole(state, scenario, POINTS);
}

void BM_Export_Stdio(benchmark::State& state)
{
  writePlainLines(state, PLATFORMS, POINTS);
}

void BM_Export_ReadBack(benchmark::State& state)
{
  for (auto _ : state)
  {
    state.PauseTiming();
    scenario.replaceByEmptyHost();
    state.ResumeTiming();
    if (!kelTest::readAsiScenario(outputPath()))
      state.SkipWithError("the read failed");
  }
  state.counters["points_per_s"] = benchmark::Counter(static_cast<double>(PLATFORMS) * POINTS,
    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LongTracks_Writer(benchmark::State& state)
{
  scenario.release();
  exportWhole(state, longTracks, LONG_TRACK_POINTS);
}

void BM_LongTracks_Stdio(benchmark::State& state)
{
  writePlainLines(state, LONG_TRACKS, LONG_TRACK_POINTS);
}

/// Exports the scenario's platforms over the window, with the growth of the peak resident memory over the export and
/// the rate of the points written.
void exportWindow(benchmark::State& state, Scenario& source, double start, double length, double written)
{
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(outputPath());
  options.setSelectedPlatforms(source.platforms());
  options.setStartTime(start);
  options.setEndTime(start + length);
  options.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  double peak = 0.0;
  for (auto _ : state)
  {
    resetPeakMemory();
    const double before = processMemoryMiB("VmRSS");
    FileWriterLib::AsiWriter writer;
    if (writer.write(options) != 0)
      state.SkipWithError("the export failed");
    peak = std::max(peak, processMemoryMiB("VmHWM") - before);
  }
  state.counters["peak_MiB"] = peak;
  state.counters["points_per_s"] = benchmark::Counter(written, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Export_Window(benchmark::State& state)
{
  scenario.release();
  longTracks.release();
  day.host();
  exportWindow(state, day, WINDOW_START, WINDOW_LENGTH, DAY_PLATFORMS * (WINDOW_LENGTH + 1.0));
}

void BM_Export_BurstWindow(benchmark::State& state)
{
  day.release();
  burst.host();
  exportWindow(state, burst, BURST_WINDOW_START, BURST_WINDOW_LENGTH,
    BURST_POINTS * BURST_WINDOW_LENGTH / BURST_LENGTH);
}

void BM_VelocityFeed_Positions(benchmark::State& state)
{
  burst.release();
  exportWhole(state, headedPositions, POINTS);
}

void BM_VelocityFeed_Export(benchmark::State& state)
{
  headedPositions.release();
  exportWhole(state, velocityFeed, POINTS);
}

// The writer runs first: the read-back reads its file and then replaces the scenario's host.
BENCHMARK(BM_Export_Writer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_Stdio)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_ReadBack)->Unit(benchmark::kMillisecond)->Iterations(1);
// Then each export ends the host before it for its own.
BENCHMARK(BM_LongTracks_Writer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LongTracks_Stdio)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_Window)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_BurstWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_VelocityFeed_Positions)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_VelocityFeed_Export)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Writer", "_Stdio", "stdio");
  const std::string repeated = "/iterations:1/repeats:3";
  const double positions = reporter.time("BM_VelocityFeed_Positions" + repeated);
  if (positions > 0.0)
    std::printf("velocity feed/positions = %.3f\n", reporter.time("BM_VelocityFeed_Export" + repeated) / positions);
  std::remove(outputPath().c_str());
  benchmark::Shutdown();
  return 0;
}
