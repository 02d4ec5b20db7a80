// Exporting a large scenario into an ASI file: 100 platforms x 10 000 points in the host's real store,
// exported by the batch ASI writer through the real dispatcher and data API (BM_Export_Writer). Measured
// next to
//   BM_Export_Stdio   the same PlatformData lines written from memory arrays with snprintf and fwrite, and
//   BM_Export_ReadBack the written file read back into a fresh store by the file reader.
// Counters: points_per_s. After the runs the program prints the writer's time over the plain stdio time
// (2 or less means at least half the plain rate).

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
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
constexpr double POINTS_TOTAL = static_cast<double>(PLATFORMS) * POINTS;

const std::string& outputPath()
{
  static const std::string path = "/tmp/asi-export-bench-" + std::to_string(getpid()) + ".asi";
  return path;
}

/// Latitude (degrees) of a platform's point; longitude and altitude depend on the platform only.
double latitudeOf(int step) { return 43.0 + 0.0001 * step; }
double longitudeOf(int platform) { return 5.0 + 0.01 * platform; }
double altitudeOf(int platform) { return 1000.0 + platform; }

/// The host with the generated scenario, made on first use.
class Scenario
{
public:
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

private:
  void fill_()
  {
    host_ = std::make_unique<kelTest::PluginDataHost>();
    host_->scenario.mode = 0;
    DOVeri::initializeScenario("export-bench.asi");
    DOVeri::setReferenceYear(2024);
    const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
    for (int p = 1; p <= PLATFORMS; ++p)
    {
      std::vector<DOVeri::PIPlatformPoint> points;
      points.reserve(POINTS);
      for (int step = 0; step < POINTS; ++step)
        points.emplace_back(static_cast<double>(step),
          DOVeri::PIPoint(latitudeOf(step) * kelCore::DEG2RAD, longitudeOf(p) * kelCore::DEG2RAD,
            altitudeOf(p)),
          DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
      const DOVeri::PIPlatformHeader header("P" + std::to_string(p), 0, "jet.png");
      const uint64_t id = DOVeri::createPlatform(&header, &points.front());
      points.erase(points.begin());
      DOVeri::addDataPoints(id, &points);
      platforms_.push_back(id);
    }
  }

  std::unique_ptr<kelTest::PluginDataHost> host_;
  std::vector<uint64_t> platforms_;
} scenario;

void BM_Export_Writer(benchmark::State& state)
{
  scenario.host();
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(outputPath());
  options.setSelectedPlatforms(scenario.platforms());
  options.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
  options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  for (auto _ : state)
  {
    FileWriterLib::AsiWriter writer;
    if (writer.write(options) != 0)
      state.SkipWithError("the export failed");
  }
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Export_Stdio(benchmark::State& state)
{
  // The platforms' values as plain arrays, platform after platform as the writer writes them.
  std::vector<double> latitudes(POINTS);
  for (int step = 0; step < POINTS; ++step)
    latitudes[static_cast<size_t>(step)] = latitudeOf(step);
  const std::string path = outputPath() + ".stdio";
  char line[160];
  for (auto _ : state)
  {
    FILE* out = std::fopen(path.c_str(), "w");
    for (int p = 1; p <= PLATFORMS; ++p)
      for (int step = 0; step < POINTS; ++step)
      {
        const int length = std::snprintf(line, sizeof line, "PlatformData %d \"%d.\" %.8f %.8f %.8f \n", p, step,
          latitudes[static_cast<size_t>(step)], longitudeOf(p), altitudeOf(p));
        std::fwrite(line, 1, static_cast<size_t>(length), out);
      }
    std::fclose(out);
  }
  std::remove(path.c_str());
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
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
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}

// The writer runs first: the read-back reads its file and then replaces the scenario's host.
BENCHMARK(BM_Export_Writer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_Stdio)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Export_ReadBack)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Writer", "_Stdio", "stdio");
  std::remove(outputPath().c_str());
  benchmark::Shutdown();
  return 0;
}
