// The data tables under a track load: one million rows of five double
// columns added in time order, then read back by time (the row at each row
// time), in each storage mode, next to a plain std::vector of the same rows
// (appended; read by binary search on the time) in the same run. Each of
// them is repeated, the repetitions of all of them shuffled together, and
// after the run the ratio of the two medians is printed for each phase and
// mode. The insert runs also report
//   bytes_per_row  growth of the resident memory (/proc/self/statm) per row,
//                  against 48 bytes of raw payload (time and five values).

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"

#include "bench/InterleavedRuns.h"
#include "bench/RatioReporter.h"
#include "bench/ResidentMemory.h"

namespace
{

constexpr unsigned long ROWS = 1000000;
constexpr int COLUMNS = 5;
constexpr double STEP_SECONDS = 0.1;
constexpr int REPETITIONS = 9;

struct RawRow
{
  double time;
  std::array<double, COLUMNS> values;
};

std::unique_ptr<DataTable> emptyTable(unsigned char storageMode)
{
  auto table = std::make_unique<DataTable>(1, "track", 1, storageMode);
  for (int c = 0; c < COLUMNS; ++c)
  {
    unsigned long id = 0;
    table->addColumn("value" + std::to_string(c), UTILS::VT_FLOAT64, id);
  }
  return table;
}

void fillTable(DataTable& table)
{
  DataTableRowT row;
  for (unsigned long i = 0; i < ROWS; ++i)
  {
    row.clear();
    row.time = i * STEP_SECONDS;
    for (int c = 0; c < COLUMNS; ++c)
      row.addCell(c, new DataTableCellTyped<double>(i + c * 0.5));
    table.addRow(&row);
  }
}

void fillVector(std::vector<RawRow>& rows)
{
  for (unsigned long i = 0; i < ROWS; ++i)
  {
    RawRow row;
    row.time = i * STEP_SECONDS;
    for (int c = 0; c < COLUMNS; ++c)
      row.values[c] = i + c * 0.5;
    rows.push_back(row);
  }
}

void insertDataTable(benchmark::State& state, unsigned char storageMode)
{
  double bytesPerRow = 0.0;
  for (auto _ : state)
  {
    state.PauseTiming();
    const size_t before = residentBytes();
    std::unique_ptr<DataTable> table = emptyTable(storageMode);
    state.ResumeTiming();
    fillTable(*table);
    state.PauseTiming();
    bytesPerRow = static_cast<double>(residentBytes() - before) / ROWS;
    table.reset();
    state.ResumeTiming();
  }
  state.counters["bytes_per_row"] = bytesPerRow;
}

void insertVector(benchmark::State& state, unsigned char)
{
  double bytesPerRow = 0.0;
  for (auto _ : state)
  {
    state.PauseTiming();
    const size_t before = residentBytes();
    auto rows = std::make_unique<std::vector<RawRow>>();
    state.ResumeTiming();
    fillVector(*rows);
    state.PauseTiming();
    bytesPerRow = static_cast<double>(residentBytes() - before) / ROWS;
    rows.reset();
    state.ResumeTiming();
  }
  state.counters["bytes_per_row"] = bytesPerRow;
}

void readDataTable(benchmark::State& state, unsigned char storageMode)
{
  std::unique_ptr<DataTable> table = emptyTable(storageMode);
  fillTable(*table);
  DataTableRowT row;
  for (auto _ : state)
  {
    double sum = 0.0;
    for (unsigned long i = 0; i < ROWS; ++i)
    {
      row.clear();
      table->getRow(i * STEP_SECONDS, row);
      double value = 0.0;
      row.getCell(COLUMNS - 1, value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
}

void readVector(benchmark::State& state, unsigned char)
{
  std::vector<RawRow> rows;
  fillVector(rows);
  for (auto _ : state)
  {
    double sum = 0.0;
    for (unsigned long i = 0; i < ROWS; ++i)
    {
      const double time = i * STEP_SECONDS;
      const auto found = std::lower_bound(rows.begin(), rows.end(), time,
        [](const RawRow& r, double t) { return r.time < t; });
      RawRow copy = *found;
      benchmark::DoNotOptimize(copy);
      sum += copy.values[COLUMNS - 1];
    }
    benchmark::DoNotOptimize(sum);
  }
}

}

int main(int argc, char** argv)
{
  const char* const modes[] = {"sequential", "doubleBufferedDeque", "doubleBufferedMap"};
  for (unsigned char mode = 0; mode < 3; ++mode)
  {
    const std::string name = modes[mode];
    benchmark::RegisterBenchmark(("insert/" + name + "/dataTable").c_str(), insertDataTable, mode)
      ->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("insert/" + name + "/vector").c_str(), insertVector, mode)
      ->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("readByTime/" + name + "/dataTable").c_str(), readDataTable, mode)
      ->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("readByTime/" + name + "/vector").c_str(), readVector, mode)
      ->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond);
  }
  std::vector<char*> args = interleavedRuns(argc, argv);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/dataTable", "/vector", "vector");
  benchmark::Shutdown();
  return 0;
}
