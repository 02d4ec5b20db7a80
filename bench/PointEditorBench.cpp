// Opening and applying a long track in the point editor: a platform of 1 000 000 points made through the
// scenario data calls of the running test host over a memory store. The editor's road loads the points
// into the platform source, edits one cell and applies it (a flush, one addDataPoints and the reload);
// it is measured next to calling the same getDataPoints, flushEntityData, addDataPoints and
// getDataPoints directly, in the same run. The table model's display texts for one screen (50 rows of
// 13 columns, in the middle of the track) are measured at 1 000 000 points and at 1 000. After the
// runs the ratio of the apply times is printed.

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>

#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "testing/PluginHost.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr int LONG_TRACK = 1000000;
constexpr int SHORT_TRACK = 1000;
constexpr int SCREEN_ROWS = 50;

uint64_t longTrack = 0;
uint64_t shortTrack = 0;

std::vector<DOVeri::PIPlatformPoint> track(int count)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i)
    points.emplace_back(static_cast<double>(i), DOVeri::PIPoint(0.5 + 1e-7 * i, 0.25, 1000.0),
      DOVeri::PIPoint(0.1, 0.0, 0.0), DOVeri::PIPoint(0.0, 50.0, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  return points;
}

uint64_t makePlatform(const std::string& name, int count)
{
  const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
  const std::vector<DOVeri::PIPlatformPoint> points = track(count);
  const uint64_t id = DOVeri::createPlatform(&header, &points.front());
  const std::vector<DOVeri::PIPlatformPoint> rest(points.begin() + 1, points.end());
  DOVeri::addDataPoints(id, &rest);
  return id;
}

void applyThroughThePointEditor(benchmark::State& state)
{
  kelCore::UnitContextAdapter units;
  units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  const kelCore::UnitContextFormatter formatter(&units);
  QtSep::PlatformDataSource source(formatter, units);
  for (auto _ : state)
  {
    source.setUniqueId(longTrack, true);
    source.setData(LONG_TRACK / 2, QtSep::PlatformDataSource::POSITION_3, QString("2000"));
    source.commitChanges(true);
    benchmark::DoNotOptimize(source.rowCount());
  }
  state.counters["rows"] = source.rowCount();
}

void applyDirectly(benchmark::State& state)
{
  for (auto _ : state)
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(longTrack, -DBL_MAX, DBL_MAX, &points);
    points[LONG_TRACK / 2].position.z = 2000.0;
    DOVeri::flushEntityData(longTrack, DOVeri::FLUSH_TSPI);
    DOVeri::addDataPoints(longTrack, &points);
    std::vector<DOVeri::PIPlatformPoint> reloaded;
    DOVeri::getDataPoints(longTrack, -DBL_MAX, DBL_MAX, &reloaded);
    benchmark::DoNotOptimize(reloaded.size());
  }
}

/// The display texts of one screen of the table model in the middle of the platform's track.
void displayOneScreen(benchmark::State& state, uint64_t platform)
{
  kelCore::UnitContextAdapter units;
  units.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  const kelCore::UnitContextFormatter formatter(&units);
  QtSep::PlatformDataSource source(formatter, units);
  QtSep::EntityDataModel model;
  model.setDataSource(&source);
  model.setUniqueId(platform);
  const int first = model.rowCount() / 2;
  for (auto _ : state)
  {
    for (int row = first; row < first + SCREEN_ROWS; ++row)
      for (int column = 0; column < model.columnCount(); ++column)
        benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
  }
  state.counters["rows"] = model.rowCount();
}

}

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  auto running = std::make_unique<PluginHostTest::PluginHost>();
  longTrack = makePlatform("long track", LONG_TRACK);
  shortTrack = makePlatform("short track", SHORT_TRACK);

  benchmark::RegisterBenchmark("apply/pointEditor", applyThroughThePointEditor)->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("apply/direct", applyDirectly)->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("screen/1000000", [](benchmark::State& state) { displayOneScreen(state, longTrack); })
    ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("screen/1000", [](benchmark::State& state) { displayOneScreen(state, shortTrack); })
    ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/pointEditor", "/direct", "direct");
  benchmark::Shutdown();
  running.reset();
  return 0;
}
