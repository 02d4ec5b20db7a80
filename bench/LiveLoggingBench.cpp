// One million platform points (100 platforms x 10 000 points) fed through the host's real data API with its
// clock running live, the data API echoing each to the bound live-logging service:
//   BM_Feed_LoggingAsi   a live-logging run into an ASI file through the streaming model;
//   BM_Feed_LoggingHdf5  the same run into an HDF5 file;
//   BM_Feed_NoLogging    the same feed with the service bound but no run (the reference);
//   BM_Direct_AsiFormat  the same points written straight through the ASI format, without the data API
//                        and the streaming model;
//   BM_StandingFleet_LoggingAsi, BM_StandingFleet_NoLogging  a fleet of as many that stands from its first point,
//                        moored ships giving positions and velocities of zero without attitude, in a fresh home
//                        ("Generate Orientation" on), logged into an ASI file and not logged: the log writes each
//                        standing point as it comes, as its position;
//   BM_LateFeed_InOrder/N, BM_LateFeed_Swapped/N  one platform's N positions with velocities and no angles (a
//                        feed without angles, "Generate Orientation" off) logged into an ASI file, in order, and
//                        with every tenth pair of points swapped, the later sent first: the log finds the
//                        orientation it writes at each late point from the state it holds, so the two scale alike;
//   BM_LateFeed_FarBehind/N  the feed in order with, at every hundredth point, one more from 25 s before, further
//                        behind than the states the log holds for late points: it walks on from the last state it
//                        kept before, at most about 4096 points back, rather than from the platform's first point,
//                        so that only the store's insertion of each among the points before it grows with N.
// Counter: points_per_s; the CPU column is the processor time of all the process's threads (the deflate
// workers of the HDF5 file included) beside the wall time. Each is repeated, the repetitions of all of them
// shuffled together, and after the runs the program prints each logging run's median time over the median of
// the feed without logging, ASI first, then HDF5 (2.0 or less means at least half the rate without logging), and
// each late feed's over its feed in order, which stays alike from 10 000 to 40 000 points where it scales alike.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/InterleavedRuns.h"
#include "bench/RatioReporter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "testing/LiveLoggingHost.h"
#include "testing/PluginDataHost.h"

namespace
{

constexpr int PLATFORMS = 100;
constexpr int STEPS = 10000;
constexpr double POINTS_TOTAL = static_cast<double>(PLATFORMS) * STEPS;
constexpr int REPETITIONS = 7;

/// An output name of this process in the temporary folder, with the extension.
std::string outputPath(const std::string& extension)
{
  return "/tmp/livelogbench" + std::to_string(getpid()) + extension;
}

DOVeri::PIPlatformPoint pointOf(int platform, int step)
{
  return DOVeri::PIPlatformPoint(1.0 + 0.1 * step, DOVeri::PIPoint(0.75 + 1e-7 * step, 0.1 + 0.001 * platform, 1000.0),
    DOVeri::PIPoint(0.1, 0.0, 0.0), DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// Runs the benchmark's iterations, each on a fresh host whose clock stands at 1 s with the live-logging service
/// bound, and the settings where given: `create` makes the platforms and gives what `send` needs, then a run into the
/// named file starts unless the name is empty. Only `send`, which feeds the points, and the run's stop are timed.
template <typename Create, typename Send>
void timedRuns(benchmark::State& state, const std::string& file, Create create, Send send,
  kelTest::DataSettings* settings = nullptr)
{
  for (auto _ : state)
  {
    state.PauseTiming();
    {
      auto host = std::make_unique<kelTest::LiveLoggingHost>();
      if (settings)
        host->api.setSettings(settings);
      host->scenario.mode = 0;
      DOVeri::initializeScenario("live-bench.asi");
      FileWriterLib::LiveLoggingAdapter adapter;
      host->bind(adapter);
      host->scenario.setTime(1.0);
      const auto platforms = create();
      if (!file.empty())
      {
        adapter.setFilename(file);
        adapter.setForceOverwrite(true);
        if (adapter.startLogging(1.0) != 0)
          state.SkipWithError("the run did not start");
      }
      state.ResumeTiming();
      send(*host, platforms);
      adapter.stopLogging();
      state.PauseTiming();
      host->unbind();
    }
    std::remove(file.c_str());
    state.ResumeTiming();
  }
}

/// A moored ship's point at the step: at its place, with a velocity of zero and no angles.
DOVeri::PIPlatformPoint mooredPointOf(int platform, int step)
{
  return DOVeri::PIPlatformPoint(1.0 + 0.1 * step, DOVeri::PIPoint(0.75, 0.1 + 0.001 * platform, 0.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// A fleet of PLATFORMS, each named with the prefix and drawn with the icon, whose points at each step `pointAt` gives.
struct Fleet
{
  const char* prefix;
  const char* icon;
  DOVeri::PIPlatformPoint (*pointAt)(int platform, int step);
};

/// Feeds every point of the fleet through the live data API, with the settings where given, logging into the named
/// file unless it is empty.
void feedFleet(benchmark::State& state, const std::string& file, const Fleet& fleet,
  kelTest::DataSettings* settings = nullptr)
{
  const auto create = [&fleet] {
    std::vector<DOVeri::UniqueID_t> ids;
    for (int p = 0; p < PLATFORMS; ++p)
    {
      const DOVeri::PIPlatformHeader header(fleet.prefix + std::to_string(p), 0, fleet.icon);
      const DOVeri::PIPlatformPoint first = fleet.pointAt(p, 0);
      ids.push_back(DOVeri::createPlatform(&header, &first));
    }
    return ids;
  };
  const auto send = [&fleet](kelTest::LiveLoggingHost& host, const std::vector<DOVeri::UniqueID_t>& ids) {
    for (int step = 1; step <= STEPS; ++step)
    {
      host.scenario.setTime(1.0 + 0.1 * step);
      for (int p = 0; p < PLATFORMS; ++p)
      {
        const DOVeri::PIPlatformPoint point = fleet.pointAt(p, step);
        DOVeri::addDataPoint(ids[p], &point);
      }
    }
  };
  timedRuns(state, file, create, send, settings);
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}

/// Feeds the jets' points, with their headings, logging into the named file unless it is empty.
void feed(benchmark::State& state, const std::string& file)
{
  feedFleet(state, file, Fleet{"P", "jet.png", pointOf});
}

/// Feeds the standing fleet's points in a fresh home, logging into the named file unless it is empty.
void standingFleet(benchmark::State& state, const std::string& file)
{
  kelTest::DataSettings freshHome(true);
  feedFleet(state, file, Fleet{"S", "ship.ive", mooredPointOf}, &freshHome);
}

void BM_Feed_LoggingAsi(benchmark::State& state) { feed(state, outputPath(".asi")); }
void BM_StandingFleet_LoggingAsi(benchmark::State& state) { standingFleet(state, outputPath("-standing.asi")); }
void BM_StandingFleet_NoLogging(benchmark::State& state) { standingFleet(state, ""); }
void BM_Feed_LoggingHdf5(benchmark::State& state) { feed(state, outputPath(".hdf5")); }
void BM_Feed_NoLogging(benchmark::State& state) { feed(state, ""); }

void BM_Direct_AsiFormat(benchmark::State& state)
{
  const std::string file = outputPath("-direct.asi");
  // The format asks the host for the scenario's settings as it writes.
  kelTest::PluginDataHost host;
  host.scenario.mode = 0;
  DOVeri::initializeScenario("live-bench.asi");
  for (auto _ : state)
  {
    FileWriterLib::FileWriterPreferences options;
    options.setFileName(file);
    options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
    FileWriterLib::AsiFormat format(options, FileWriterLib::AsiOutputFile::Writing::LIVE_LOG);
    if (format.openFile(file, 1.0) != 0)
      state.SkipWithError("the file did not open");
    format.writeScenarioHeader(24);
    for (int p = 0; p < PLATFORMS; ++p)
      format.writePlatformHeader(p + 1, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    for (int step = 0; step <= STEPS; ++step)
      for (int p = 0; p < PLATFORMS; ++p)
        format.writePlatformPoint(p + 1, pointOf(p, step));
    format.closeFile(1.0 + 0.1 * STEPS);
  }
  std::remove(file.c_str());
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}

/// One platform's point at the step, moving east at 10 m/s without angles, at 8 Hz: times that a double holds
/// exactly, as the scenario clock then holds each point's own (halves of a step too).
DOVeri::PIPlatformPoint pointWithoutAnglesAt(double step)
{
  return DOVeri::PIPlatformPoint(1.0 + 0.125 * step, DOVeri::PIPoint(0.75, 0.1 + 1e-7 * step, 1000.0),
    DOVeri::PI_INVALID_POINT, DOVeri::PIPoint(10.0, 0.0, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// How late points come in a late feed.
enum class Late
{
  NONE,
  SWAPPED,
  FAR_BEHIND
};

/// Logs the platform's points into an ASI file, each at its time; SWAPPED: every tenth pair comes the later first, the
/// earlier then late at the later's time; FAR_BEHIND: every hundredth point is followed by one 200.5 steps before it.
void lateFeed(benchmark::State& state, Late late)
{
  const int points = static_cast<int>(state.range(0));
  const auto create = [] {
    const DOVeri::PIPlatformHeader header("P", 0, "jet.png");
    const DOVeri::PIPlatformPoint first = pointWithoutAnglesAt(0);
    return DOVeri::createPlatform(&header, &first);
  };
  const auto send = [points, late](kelTest::LiveLoggingHost& host, DOVeri::UniqueID_t id) {
    for (int step = 1; step < points; ++step)
    {
      const bool swap = late == Late::SWAPPED && step % 10 == 0 && step + 1 < points;
      const bool behind = late == Late::FAR_BEHIND && step % 100 == 0 && step > 200;
      const double sent[2] = {swap ? step + 1.0 : step, swap ? step : step - 200.5};
      host.scenario.setTime(pointWithoutAnglesAt(sent[0]).time);
      for (int k = 0; k < (swap || behind ? 2 : 1); ++k)
      {
        const DOVeri::PIPlatformPoint point = pointWithoutAnglesAt(sent[k]);
        DOVeri::addDataPoint(id, &point);
      }
      step += swap ? 1 : 0;
    }
  };
  timedRuns(state, outputPath("-late.asi"), create, send);
  state.counters["points_per_s"] =
    benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LateFeed_InOrder(benchmark::State& state) { lateFeed(state, Late::NONE); }
void BM_LateFeed_Swapped(benchmark::State& state) { lateFeed(state, Late::SWAPPED); }
void BM_LateFeed_FarBehind(benchmark::State& state) { lateFeed(state, Late::FAR_BEHIND); }

BENCHMARK(BM_Feed_NoLogging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Feed_LoggingAsi)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Feed_LoggingHdf5)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StandingFleet_NoLogging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_StandingFleet_LoggingAsi)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Direct_AsiFormat)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(REPETITIONS)
  ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LateFeed_InOrder)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1)
  ->Repetitions(REPETITIONS)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LateFeed_Swapped)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1)
  ->Repetitions(REPETITIONS)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LateFeed_FarBehind)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1)
  ->Repetitions(REPETITIONS)->MeasureProcessCPUTime()->UseRealTime();

}

int main(int argc, char** argv)
{
  std::vector<char*> args = interleavedRuns(argc, argv);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_LoggingAsi", "_NoLogging", "no logging");
  reporter.printRatios("_LoggingHdf5", "_NoLogging", "no logging");
  reporter.printRatios("_Swapped", "_InOrder", "in order");
  reporter.printRatios("_FarBehind", "_InOrder", "in order");
  benchmark::Shutdown();
  return 0;
}
