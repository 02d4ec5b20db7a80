// Merging long tracks, in the scenario data of the running test host over a memory store:
// - the platform merge of a platform of 1 000 000 points with two beams of 100 000 points, 10 000 category
//   and 10 000 generic values and a data table of 100 000 rows into a new platform, next to copying the
//   same points, values and rows with the bare data calls;
// - the manual merge's drop-out detection with back-fill (fill track, detection and the recording back-fill)
//   of a track of 100 000 and of 1 000 000 points with 1 000 drop-outs filled from a second platform, next to
//   copying the same points with the bare data calls.
// Every copy is removed outside the timing. After the runs the ratios of bare copy to merge time and the
// detection's time per point at both lengths are printed.

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>

#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "testing/PluginHost.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/datatables/SetCellValueT.h"

#include "bench/RatioReporter.h"

namespace
{

// Serves both as the point count of the platform to merge and as the length of the longer drop-out
// track, so changing it shifts both measurements.
constexpr int TRACK = 1000000;
constexpr int BEAM = 100000;
constexpr int ITEMS = 10000;
constexpr int ROWS = 100000;
constexpr int SHORT_DETECTION = 100000;
// Each drop-out track is cut into this many equal stretches, 100 s long for the short track and
// 1000 s for the long one. A stretch has to stay longer than DROP_OUT_LENGTH, or hardly any points
// remain in the primary track.
constexpr int DROP_OUTS = 1000;
constexpr double DROP_OUT_LENGTH = 20.0;
// Lies between the 1 s spacing of the regular points and the 20 s between the two points on either
// side of a drop-out.
constexpr double GAP = 15.0;

// The first coordinate grows by 1e-7 per second, from 0.5 to just under 0.6 over TRACK seconds, so
// no two times share a position.
DOVeri::PIPlatformPoint movingPoint(double time)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5 + 1e-7 * time, 0.25, 1000.0), DOVeri::PIPoint(0.1, 0.0, 0.0),
    DOVeri::PIPoint(0.0, 50.0, 0.0), DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

// Needs at least one point: the first is handed over with the header at creation.
uint64_t makePlatform(const std::string& name, const std::vector<DOVeri::PIPlatformPoint>& points)
{
  const DOVeri::PIPlatformHeader header(name, 7, "aircraft");
  const uint64_t platform = DOVeri::createPlatform(&header, &points.front());
  // Skips the point already given at creation; the others go in with a single call.
  const std::vector<DOVeri::PIPlatformPoint> rest(points.begin() + 1, points.end());
  DOVeri::addDataPoints(platform, &rest);
  return platform;
}

/// The platform of the merge: its track, two beams, category and generic values and a table.
uint64_t makeRichPlatform()
{
  std::vector<DOVeri::PIPlatformPoint> points;
  points.reserve(TRACK);
  for (int i = 0; i < TRACK; ++i)
    points.push_back(movingPoint(i));
  const uint64_t platform = makePlatform("merged", points);
  for (const char* name : {"radar", "jammer"})
  {
    const DOVeri::PIBeamHeader header(name);
    const DOVeri::PIBeamPoint first(0.0, 0.0, 0.1, 5000.0);
    const uint64_t beam = DOVeri::createBeam(platform, &header, &first);
    // Starts at 1 because point 0 came with the creation. At 10 s apart, the 100 000 points end at
    // 999 990 s and so span the whole track.
    for (int i = 1; i < BEAM; ++i)
    {
      const DOVeri::PIBeamPoint point(10.0 * i, 0.001 * (i % 1000), 0.1, 5000.0);
      DOVeri::addDataPoint(beam, &point);
    }
  }
  // One item of each kind every 100 s, the last at 999 900 s, again within the track. The category
  // value alternates, so neighbouring items always differ.
  for (int i = 0; i < ITEMS; ++i)
  {
    const DOVeri::PICategoryDataPoint category(100.0 * i, "Mode", i % 2 ? "search" : "track");
    DOVeri::addCategoryData(platform, &category);
    const DOVeri::PIGenericDataPoint generic(100.0 * i, -1.0, "Fuel", std::to_string(i));
    DOVeri::createGenericData(platform, &generic);
  }
  const std::vector<std::string> columns{"Speed", "Heading"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_FLOAT64};
  // Filled in by addDataTable; the rows below are addressed to this id.
  DataTableId_t table = 0;
  DOVeri::addDataTable(platform, "Kinematics", &columns, &types, &table);
  for (int i = 0; i < ROWS; ++i)
  {
    DataTableRowT row;
    row.time = 10.0 * i;
    // Cells 0 and 1 follow the order of the column names, Speed and then Heading.
    setCellValueT(row.cells, 0, 200.0 + i % 7);
    setCellValueT(row.cells, 1, 0.01 * (i % 360));
    DOVeri::addDataTableRow(table, &row);
  }
  return platform;
}

/// A track of the length with DROP_OUTS stretches of DROP_OUT_LENGTH seconds left out, and a second platform
/// with a point every second inside each of them.
std::pair<uint64_t, uint64_t> makeTrackWithDropOuts(int length)
{
  const int spacing = length / DROP_OUTS;
  std::vector<DOVeri::PIPlatformPoint> primary;
  std::vector<DOVeri::PIPlatformPoint> filling;
  for (int i = 0; i < length; ++i)
  {
    // The point that opens a stretch stays in the primary track. With length 100 000 the spacing
    // is 100: point 100 stays, 101 to 119 go to the filling and 120 stays again. That makes 19
    // points per drop-out, 19 000 in the filling and 81 000 in the primary track.
    const bool inDropOut = i % spacing > 0 && i % spacing < DROP_OUT_LENGTH;
    (inDropOut ? filling : primary).push_back(movingPoint(i));
  }
  return {makePlatform("primary " + std::to_string(length), primary), makePlatform("second", filling)};
}

// The source platforms that removeCopies spares. main has to fill this before the benchmarks run,
// otherwise the first clean-up deletes the sources too.
std::vector<DOVeri::UniqueID_t> originals;

// Removes each platform that is not listed in originals, so the benchmarks needn't report what
// they created. It also brings the store back to the same platforms before the next iteration.
void removeCopies()
{
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (const DOVeri::UniqueID_t id : platforms)
    if (std::find(originals.begin(), originals.end(), id) == originals.end())
      DOVeri::removeEntity(id, true);
}

/// Copies the points of a platform in [start, end] into a new one (or into copy when given); its id.
uint64_t copyPoints(uint64_t platform, double start, double end, uint64_t copy = 0)
{
  // An id of 0 for copy means that a new platform is made with the source's header. In that case
  // the time range must hold at least one point, since the first one is needed for the creation.
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(platform, start, end, &points);
  if (copy == 0)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(platform, &header);
    copy = DOVeri::createPlatform(&header, &points.front());
  }
  DOVeri::addDataPoints(copy, &points);
  return copy;
}

// Writes each visited row straight into the target table, without collecting the rows first. The
// table must exist before the visit starts.
class RowCopy : public PerDataTableRowFunctor
{
public:
  explicit RowCopy(DataTableId_t table) : table_(table) {}
  bool operator()(const DataTableRowT& row) override
  {
    DOVeri::addDataTableRow(table_, &row);
    return true;
  }

private:
  DataTableId_t table_;
};

// Creating the empty target counts towards the merge time, just as copyRich's time includes
// creating its platform.
void mergeRich(benchmark::State& state, uint64_t platform)
{
  for (auto _ : state)
  {
    const uint64_t merged = QtSep::CommonMerge::CreateEmptyPlatform(platform, "merged_Merge");
    QtSep::PlatformMerge().mergePlatform(merged, platform, -DBL_MAX, DBL_MAX);
    state.PauseTiming();
    removeCopies();
    state.ResumeTiming();
  }
}

// The baseline for mergeRich: each kind of data is read from the source and written to the copy
// with plain calls. It relies on what makeRichPlatform builds, namely beams that have points and
// one data table.
void copyRich(benchmark::State& state, uint64_t platform)
{
  for (auto _ : state)
  {
    const uint64_t copy = copyPoints(platform, -DBL_MAX, DBL_MAX);
    std::vector<DOVeri::UniqueID_t> beams;
    DOVeri::getBeamList(platform, &beams);
    for (const DOVeri::UniqueID_t beam : beams)
    {
      std::vector<DOVeri::PIBeamPoint> points;
      DOVeri::getDataPoints(beam, -DBL_MAX, DBL_MAX, &points);
      DOVeri::PIBeamHeader header;
      DOVeri::getHeader(beam, &header);
      const uint64_t copied = DOVeri::createBeam(copy, &header, &points.front());
      for (const DOVeri::PIBeamPoint& point : points)
        DOVeri::addDataPoint(copied, &point);
    }
    std::vector<DOVeri::PICategoryDataPoint> categories;
    DOVeri::retrieveAllCategoryData(platform, &categories);
    for (const DOVeri::PICategoryDataPoint& category : categories)
      DOVeri::addCategoryData(copy, &category);
    std::vector<DOVeri::PIGenericDataPoint> generics;
    DOVeri::getDataPoints(platform, &generics);
    for (const DOVeri::PIGenericDataPoint& generic : generics)
      DOVeri::createGenericData(copy, &generic);
    std::vector<DataTableId_t> tables;
    DOVeri::getAllDataTableIDs(platform, &tables);
    // The table's layout is repeated here, not read from the source, so it must match the columns
    // in makeRichPlatform.
    const std::vector<std::string> columns{"Speed", "Heading"};
    const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_FLOAT64};
    DataTableId_t table = 0;
    DOVeri::addDataTable(copy, "Kinematics", &columns, &types, &table);
    RowCopy rows(table);
    DOVeri::forEachDataTableRow(tables.front(), -1.0, -1.0, &rows);
    state.PauseTiming();
    removeCopies();
    state.ResumeTiming();
  }
}

// The fill track has to come first, because its id is the input of the back-fill. The end time
// length - 1 is the time of the last generated point.
void detectAndBackFill(benchmark::State& state, std::pair<uint64_t, uint64_t> platforms, int length)
{
  for (auto _ : state)
  {
    DOVeri::UniqueID_t fill = 0;
    QtSep::CommonMerge::FillTrack(&fill, platforms.first, 0.0, length - 1.0, 0xff00ff00u, false);
    std::vector<QtSep::DropOut> dropOuts;
    QtSep::CommonMerge::CalculateBackFillTrack(fill, {platforms.first, platforms.second}, 0.0, length - 1.0, GAP,
      &dropOuts, false, {0xff00ff00u, 0xff0000ffu});
    // Overwritten on each iteration, so the report shows the number of drop-outs from the last
    // one, as a plain count and not a rate.
    state.counters["runs"] = static_cast<double>(dropOuts.size());
    state.PauseTiming();
    removeCopies();
    state.ResumeTiming();
  }
}

void copyTrackWithDropOuts(benchmark::State& state, std::pair<uint64_t, uint64_t> platforms, int length)
{
  for (auto _ : state)
  {
    const uint64_t copy = copyPoints(platforms.first, 0.0, length - 1.0);
    // Adds the second platform's points to the same copy, between those already there. For length
    // 100 000 that is 81 000 + 19 000 points, the full track.
    copyPoints(platforms.second, 0.0, length - 1.0, copy);
    state.PauseTiming();
    removeCopies();
    state.ResumeTiming();
  }
}

}

int main(int argc, char** argv)
{
  // Must be set before the application object exists, since Qt picks its platform plugin while
  // constructing it. Offscreen lets the benchmark run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Created before any scenario data, which lives in this host, and held by pointer so that it can
  // be destroyed at a chosen moment.
  auto running = std::make_unique<PluginHostTest::PluginHost>();
  const uint64_t rich = makeRichPlatform();
  const auto shortTrack = makeTrackWithDropOuts(SHORT_DETECTION);
  const auto longTrack = makeTrackWithDropOuts(TRACK);
  originals = {rich, shortTrack.first, shortTrack.second, longTrack.first, longTrack.second};

  // The ids are captured by value because the function runs later, from RunSpecifiedBenchmarks.
  // The fixed iteration count also becomes part of the reported name.
  benchmark::RegisterBenchmark("platformMerge/merge", [rich](benchmark::State& state) { mergeRich(state, rich); })
    ->Iterations(2)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("platformMerge/direct", [rich](benchmark::State& state) { copyRich(state, rich); })
    ->Iterations(2)->Unit(benchmark::kMillisecond);
  for (const auto& [length, track] : {std::pair<int, std::pair<uint64_t, uint64_t>>{SHORT_DETECTION, shortTrack},
         {TRACK, longTrack}})
  {
    // Plain copies, since C++17 lambdas cannot capture structured bindings.
    const int points = length;
    const auto ids = track;
    benchmark::RegisterBenchmark(("dropOuts/merge/" + std::to_string(points)).c_str(),
      [ids, points](benchmark::State& state) { detectAndBackFill(state, ids, points); })
      ->Iterations(2)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("dropOuts/direct/" + std::to_string(points)).c_str(),
      [ids, points](benchmark::State& state) { copyTrackWithDropOuts(state, ids, points); })
      ->Iterations(2)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/merge", "/direct", "direct");
  // The lookup name must match the registered one plus the suffix for the fixed iteration count;
  // changing Iterations(2) above means changing it here and below.
  const double shortPerPoint = reporter.time("dropOuts/merge/" + std::to_string(SHORT_DETECTION) + "/iterations:2") /
                               SHORT_DETECTION;
  const double longPerPoint = reporter.time("dropOuts/merge/" + std::to_string(TRACK) + "/iterations:2") / TRACK;
  // Printed only if both times are positive, which also keeps the ratio from dividing by zero. A
  // ratio near 1 means linear growth: 100 ms and 1000 ms both give 0.001 ms per point. Ten times
  // the points at a hundred times the time would give 10.
  if (shortPerPoint > 0.0 && longPerPoint > 0.0)
    std::printf("detection time per point: %d points %.3g ms, %d points %.3g ms, long/short = %.3f\n",
      SHORT_DETECTION, shortPerPoint, TRACK, longPerPoint, longPerPoint / shortPerPoint);
  benchmark::Shutdown();
  // Takes the host down explicitly while the application object is still alive.
  running.reset();
  return 0;
}
