// The editor's five decimation algorithms on a 1 000 000-point track, each next to a plain reference
// written here: a strided copy for by-point, plain loops for time, distance and angle, and a textbook
// heap-based area simplification with lazy deletion for by-area. Then the whole decimate command on a
// platform of as many points in the scenario data of the running test host over a memory store (copy,
// read again, thin by point, write the kept points), next to a bare copy of its points with the data
// calls. Every copy is removed outside the timing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <queue>
#include <tuple>
#include <vector>
#include <QApplication>
#include "bench/RatioReporter.h"
#include "core/geodesy/VectorMath.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"
#include "testing/PluginHost.h"

namespace
{

using Points = std::vector<DOVeri::PIPlatformPoint>;

// With one point a second, INTERVAL thins the track tenfold. DISTANCE is about five steps of 200
// m, and DROP removes 750 000 of the 1 000 000 points. The algorithms and the references take
// their limits from the same constants, so each pair works to the same setting.
constexpr size_t TRACK_POINTS = 1000000;
constexpr double INTERVAL = 10.0;
constexpr double DISTANCE = 1000.0;
constexpr double ANGLE = 0.0005;
constexpr double DROP = 0.75;

/// A weaving earth-centred track, one point a second at about 200 m/s.
Points makeTrack()
{
  Points points;
  points.reserve(TRACK_POINTS);
  for (size_t i = 0; i < TRACK_POINTS; ++i)
  {
    // The index doubles as the time in seconds, so times are distinct and rising. The references
    // rely on that when they compare times to tell whether the last point is already kept.
    const double t = static_cast<double>(i);
    points.emplace_back(t, DOVeri::PIPoint(6378137.0 + 50.0 * std::sin(t / 37.0), 200.0 * t, 300.0 * std::cos(t / 91.0)),
      DOVeri::PIPoint(0.1, 0.0, 0.0), DOVeri::PIPoint(0.0, 200.0, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame());
  }
  return points;
}

// Built on the first call and then shared by every run, so each algorithm and its reference read
// the same points.
const Points& track()
{
  static const Points points = makeTrack();
  return points;
}

kelCore::Vec3 position(const DOVeri::PIPlatformPoint& point)
{
  return kelCore::Vec3(point.position.x, point.position.y, point.position.z);
}

// Calls the algorithm on plain vectors, without the scenario store. The output vector is new in
// each iteration, so its growth and release are timed here just as in runReference.
void runOurs(benchmark::State& state, QtSep::DecimateAlgorithm& algorithm)
{
  for (auto _ : state)
  {
    Points kept;
    algorithm.execute_(track(), kept);
    benchmark::DoNotOptimize(kept.data());
    state.counters["kept"] = static_cast<double>(kept.size());
  }
}

template <typename Reference>
void runReference(benchmark::State& state, Reference reference)
{
  for (auto _ : state)
  {
    Points kept;
    reference(track(), kept);
    benchmark::DoNotOptimize(kept.data());
    // Reported beside the time, so that a ratio can be read knowing whether both sides kept a
    // similar number of points.
    state.counters["kept"] = static_cast<double>(kept.size());
  }
}

// Needs at least one point. For 1 000 000 points the loop keeps indices 0, 10, ... 999 990, which
// is 100 000 points; 999 999 % 10 is 9, so the last point is added and 100 001 remain.
void strided(const Points& in, Points& out)
{
  for (size_t i = 0; i < in.size(); i += 10)
    out.push_back(in[i]);
  if ((in.size() - 1) % 10 != 0)
    out.push_back(in.back());
}

void everyInterval(const Points& in, Points& out)
{
  // Lies before any real time, so the first point is always kept.
  double next = -1e300;
  for (const DOVeri::PIPlatformPoint& point : in)
    if (point.time >= next)
    {
      out.push_back(point);
      // Counted from the kept point and not from a fixed grid, so after a gap in the data the next
      // interval starts at the point that ended the gap.
      next = point.time + INTERVAL;
    }
  if (out.back().time != in.back().time)
    out.push_back(in.back());
}

// Sums the length of the path between neighbouring points, not the straight line from the last
// kept one. On this track each step is slightly over 200 m, so the fifth step reaches 1000 m and
// points 0, 5, 10 and so on are kept.
void alongThePath(const Points& in, Points& out)
{
  out.push_back(in.front());
  double travelled = 0.0;
  for (size_t i = 1; i < in.size(); ++i)
  {
    travelled += kelCore::v3Length(position(in[i]) - position(in[i - 1]));
    if (travelled >= DISTANCE)
    {
      out.push_back(in[i]);
      // The overshoot is dropped and not carried into the next stretch, so kept points are never
      // less than DISTANCE apart along the path, except for the closing point.
      travelled = 0.0;
    }
  }
  if (out.back().time != in.back().time)
    out.push_back(in.back());
}

// Keeps the point before a turn. The direction is fixed from the anchor to the point after it, and
// each later point is compared with that direction as seen from the anchor. If point 5 is the
// first to exceed ANGLE, point 4 is kept and becomes the anchor, and the new direction runs from 4
// to 5. Needs at least two points.
void atTheTurns(const Points& in, Points& out)
{
  out.push_back(in.front());
  kelCore::Vec3 anchor = position(in[0]);
  size_t candidate = 1;
  kelCore::Vec3 direction = position(in[1]) - anchor;
  for (size_t next = 2; next < in.size(); ++next)
  {
    const kelCore::Vec3 p = position(in[next]);
    if (kelCore::v3Angle(direction, p - anchor) > ANGLE)
    {
      out.push_back(in[candidate]);
      anchor = position(in[candidate]);
      direction = p - anchor;
    }
    candidate = next;
  }
  // The loop keeps candidates only up to the last but one, so the end of the track has to be added
  // here.
  if (out.back().time != in.back().time)
    out.push_back(in.back());
}

/// Visvalingam with a binary heap of (area, stamp, middle index) and stale entries skipped on pop.
void byHeap(const Points& in, Points& out)
{
  const size_t n = in.size();
  const size_t drop = static_cast<size_t>(DROP * static_cast<double>(n));
  // Together these form a linked list over the indices: removing a point relinks its two
  // neighbours without moving any data.
  std::vector<size_t> previous(n), next(n);
  std::vector<unsigned> version(n, 0);
  std::vector<bool> removed(n, false);
  using Entry = std::tuple<double, size_t, size_t, unsigned>;
  // std::greater puts the smallest area on top. Equal areas are ordered by the stamp, so the entry
  // pushed first comes out first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
  size_t stamp = 0;
  // Reads the current links, so after a removal it must be called only once both neighbours are
  // relinked.
  const auto area = [&](size_t middle) {
    const kelCore::Vec3 b = position(in[middle]);
    return 0.5 * kelCore::v3Length(kelCore::v3Cross(position(in[previous[middle]]) - b, position(in[next[middle]]) - b));
  };
  for (size_t i = 0; i < n; ++i)
  {
    previous[i] = i == 0 ? 0 : i - 1;
    next[i] = i + 1;
  }
  // The two end points never enter the heap and so are never removed. Starts only after all links
  // are set, since area() reads both sides.
  for (size_t i = 1; i + 1 < n; ++i)
    heap.emplace(area(i), stamp++, i, 0u);
  // Only real removals advance k; skipped stale entries do not count towards the drop. The heap
  // check ends the loop if the interior points run out first.
  for (size_t k = 0; k < drop && !heap.empty();)
  {
    // Copied rather than referenced, because pop() destroys the top entry.
    const auto [a, s, middle, v] = heap.top();
    heap.pop();
    // Removing point 5 raises the versions of 4 and 6 from 0 to 1 and pushes new entries for them.
    // Their old entries with version 0 stay in the heap and are discarded here when they surface.
    if (removed[middle] || v != version[middle])
      continue;
    removed[middle] = true;
    ++k;
    const size_t before = previous[middle];
    const size_t after = next[middle];
    next[before] = after;
    previous[after] = before;
    for (size_t neighbour : {before, after})
      if (neighbour != 0 && neighbour != n - 1)
        heap.emplace(area(neighbour), stamp++, neighbour, ++version[neighbour]);
  }
  for (size_t i = 0; i < n; ++i)
    if (!removed[i])
      out.push_back(in[i]);
}

/// A platform of the host moving north, one point a second.
uint64_t makeHostPlatform()
{
  Points points;
  points.reserve(TRACK_POINTS);
  for (size_t i = 0; i < TRACK_POINTS; ++i)
    points.emplace_back(static_cast<double>(i), DOVeri::PIPoint(0.5 + 1e-7 * i, 0.25, 1000.0),
      DOVeri::PIPoint(0.1, 0.0, 0.0), DOVeri::PIPoint(0.0, 50.0, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const DOVeri::PIPlatformHeader header("long", 7, "aircraft");
  const uint64_t platform = DOVeri::createPlatform(&header, &points.front());
  // The first point already went in with createPlatform, so only the other 999 999 are added.
  const Points rest(points.begin() + 1, points.end());
  DOVeri::addDataPoints(platform, &rest);
  return platform;
}

void decimateCommand(benchmark::State& state, uint64_t platform, QtSep::DecimateAlgorithm& algorithm)
{
  for (auto _ : state)
  {
    unsigned long copy = 0;
    if (algorithm.execute(platform, &copy, false) != 0)
      state.SkipWithError("the decimation failed");
    // Reading the result back to count it and removing the copy stay outside the timing. The
    // removal also keeps copies from piling up in the host between iterations.
    state.PauseTiming();
    std::vector<DOVeri::PIPlatformPoint> kept;
    DOVeri::getDataPoints(copy, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &kept);
    state.counters["kept"] = static_cast<double>(kept.size());
    DOVeri::removeEntity(copy, true);
    state.ResumeTiming();
  }
}

void bareCopy(benchmark::State& state, uint64_t platform)
{
  for (auto _ : state)
  {
    Points points;
    DOVeri::getDataPoints(platform, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &points);
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(platform, &header);
    const uint64_t copy = DOVeri::createPlatform(&header, &points.front());
    DOVeri::addDataPoints(copy, &points);
    state.PauseTiming();
    DOVeri::removeEntity(copy, true);
    state.ResumeTiming();
  }
}

}

int main(int argc, char** argv)
{
  // Must be set before the QApplication is constructed, which picks its platform plugin then;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Declared after the application, so it is destroyed before it. It must be running before
  // makeHostPlatform uses the data calls.
  auto running = std::make_unique<PluginHostTest::PluginHost>();
  const uint64_t platform = makeHostPlatform();

  QtSep::ByPointDecimation byPoint;
  QtSep::ByTimeDecimation byTime;
  byTime.setMinimumDataInterval(INTERVAL);
  QtSep::ByTimeDecimation interpolated;
  interpolated.setMinimumDataInterval(INTERVAL);
  interpolated.setInterpolate(true);
  QtSep::DistanceDecimation byDistance;
  byDistance.setDistance(DISTANCE);
  QtSep::CullAngleDecimation byAngle;
  byAngle.setCullAngle(ANGLE);
  QtSep::VisvalingamDecimation byArea;
  byArea.setPercentageDrop(DROP);

  const auto add = [](const char* name, auto run) {
    benchmark::RegisterBenchmark(name, run)->Iterations(3)->Unit(benchmark::kMillisecond);
  };
  // These lambdas hold references to the algorithm objects above, which must outlive
  // RunSpecifiedBenchmarks. The /ours and /reference endings are what printRatios is given to pair
  // the runs.
  add("decimate/byPoint/ours", [&](benchmark::State& state) { runOurs(state, byPoint); });
  add("decimate/byPoint/reference", [](benchmark::State& state) { runReference(state, strided); });
  add("decimate/byTime/ours", [&](benchmark::State& state) { runOurs(state, byTime); });
  add("decimate/byTime/reference", [](benchmark::State& state) { runReference(state, everyInterval); });
  add("decimate/byTimeInterpolated/ours", [&](benchmark::State& state) { runOurs(state, interpolated); });
  add("decimate/byDistance/ours", [&](benchmark::State& state) { runOurs(state, byDistance); });
  add("decimate/byDistance/reference", [](benchmark::State& state) { runReference(state, alongThePath); });
  add("decimate/byAngle/ours", [&](benchmark::State& state) { runOurs(state, byAngle); });
  add("decimate/byAngle/reference", [](benchmark::State& state) { runReference(state, atTheTurns); });
  add("decimate/byArea/ours", [&](benchmark::State& state) { runOurs(state, byArea); });
  add("decimate/byArea/reference", [](benchmark::State& state) { runReference(state, byHeap); });
  add("decimate/command/ours", [&](benchmark::State& state) { decimateCommand(state, platform, byPoint); });
  add("decimate/command/reference", [platform](benchmark::State& state) { bareCopy(state, platform); });

  // Builds the shared track now, so that its construction does not fall into the first timed
  // iteration.
  track();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/ours", "/reference", "reference");
  benchmark::Shutdown();
  return 0;
}
