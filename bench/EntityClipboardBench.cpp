// Copying and pasting a long track through the editor's entity clipboard: a platform with a beam, each
// of 20 000 or 200 000 points, made through the scenario data calls of the running test host over a
// memory store. The clipboard road encodes the block, decodes it and pastes it into the scenario; it is
// measured next to moving the same points directly with getDataPoints, createPlatform, createBeam,
// addDataPoints and, for the beam, addDataPoint, in the same run. Each pasted or moved copy is removed
// outside the timing. After the runs the ratio of clipboard to direct time and the clipboard's time per
// point at both lengths are printed.

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QMimeData>

#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "testing/PluginHost.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr int SHORT_TRACK = 20000;
constexpr int LONG_TRACK = 200000;

/// The host takes a beam's points one by one.
void addBeamPoints(uint64_t beam, const std::vector<DOVeri::PIBeamPoint>& points)
{
  for (const DOVeri::PIBeamPoint& point : points)
    DOVeri::addDataPoint(beam, &point);
}

/// A platform of the given length with a beam of as many points.
uint64_t makeTrack(const std::string& name, int count)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  std::vector<DOVeri::PIBeamPoint> beamPoints;
  for (int i = 0; i < count; ++i)
  {
    points.emplace_back(static_cast<double>(i), DOVeri::PIPoint(0.5 + 1e-7 * i, 0.25, 1000.0),
      DOVeri::PIPoint(0.1, 0.0, 0.0), DOVeri::PIPoint(0.0, 50.0, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    beamPoints.emplace_back(static_cast<double>(i), 0.001 * (i % 1000), 0.1, 5000.0);
  }
  const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
  const uint64_t platform = DOVeri::createPlatform(&header, &points.front());
  points.erase(points.begin());
  DOVeri::addDataPoints(platform, &points);
  const DOVeri::PIBeamHeader beamHeader(name + " radar");
  const uint64_t beam = DOVeri::createBeam(platform, &beamHeader, &beamPoints.front());
  beamPoints.erase(beamPoints.begin());
  addBeamPoints(beam, beamPoints);
  return platform;
}

/// Removes every platform made after the original ones, with what they host.
void removeCopies(const std::vector<DOVeri::UniqueID_t>& originals)
{
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const DOVeri::UniqueID_t id : platforms)
    if (std::find(originals.begin(), originals.end(), id) == originals.end())
      DOVeri::removeEntity(id, true);
}

std::vector<DOVeri::UniqueID_t> originals;

/// The reported name of the clipboard road's run at the length.
std::string clipboardRun(int points)
{
  return "copyPaste/clipboard/" + std::to_string(points) + "/iterations:3";
}

void throughTheClipboard(benchmark::State& state, uint64_t platform)
{
  const std::vector<QtSep::EntityInfo> selection{
    {platform, DOVeri::PI_OBJECT_PLATFORM, QtSep::getEntityName(platform)}};
  for (auto _ : state)
  {
    QtSep::EntityMimeData clipboard;
    const std::unique_ptr<QMimeData> block(clipboard.copy(selection));
    benchmark::DoNotOptimize(clipboard.paste({}, block.get()));
    state.PauseTiming();
    removeCopies(originals);
    state.ResumeTiming();
  }
}

void directly(benchmark::State& state, uint64_t platform)
{
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(platform, &beams);
  for (auto _ : state)
  {
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(platform, -DBL_MAX, DBL_MAX, &points);
    std::vector<DOVeri::PIBeamPoint> beamPoints;
    DOVeri::getDataPoints(beams.front(), -DBL_MAX, DBL_MAX, &beamPoints);
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(platform, &header);
    const uint64_t copy = DOVeri::createPlatform(&header, &points.front());
    DOVeri::addDataPoints(copy, &points);
    DOVeri::PIBeamHeader beamHeader;
    DOVeri::getHeader(beams.front(), &beamHeader);
    const uint64_t beam = DOVeri::createBeam(copy, &beamHeader, &beamPoints.front());
    addBeamPoints(beam, beamPoints);
    state.PauseTiming();
    removeCopies(originals);
    state.ResumeTiming();
  }
}

}

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  auto running = std::make_unique<PluginHostTest::PluginHost>();
  const uint64_t shortTrack = makeTrack("short track", SHORT_TRACK);
  const uint64_t longTrack = makeTrack("long track", LONG_TRACK);
  originals = {shortTrack, longTrack};

  for (const auto& [points, platform] : {std::pair<int, uint64_t>{SHORT_TRACK, shortTrack}, {LONG_TRACK, longTrack}})
  {
    const uint64_t id = platform;
    const std::string length = std::to_string(points);
    benchmark::RegisterBenchmark(("copyPaste/clipboard/" + length).c_str(),
      [id](benchmark::State& state) { throughTheClipboard(state, id); })->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("copyPaste/direct/" + length).c_str(),
      [id](benchmark::State& state) { directly(state, id); })->Iterations(3)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/clipboard", "/direct", "direct");
  // Both roads move a platform's and a beam's points.
  const double shortPerPoint = reporter.time(clipboardRun(SHORT_TRACK)) / (2.0 * SHORT_TRACK);
  const double longPerPoint = reporter.time(clipboardRun(LONG_TRACK)) / (2.0 * LONG_TRACK);
  if (shortPerPoint > 0.0 && longPerPoint > 0.0)
    std::printf("clipboard time per point: %d points %.3g ms, %d points %.3g ms, long/short = %.3f\n", SHORT_TRACK,
      shortPerPoint, LONG_TRACK, longPerPoint, longPerPoint / shortPerPoint);
  benchmark::Shutdown();
  running.reset();
  return 0;
}
