// The entity counts of the category filter panel over 100 000 platforms that hold
// three categories of 20 values (C0..C2, each value about one in twenty, and about
// one in twenty without a value) and a fourth category of 10 groups (each held by
// a tenth of the platforms). Every run counts all four categories.
//   BM_Count_BruteForce  the counts by their definition: for each value of each
//                        category a copy of the filter with only that value of the
//                        category set, and every entity tested with it;
//   BM_Count_Ours        the panel's counter over its snapshot.
// Both read the same category values taken from the store before the runs; the
// argument is the filter: 0 empty, 1 the group category checked to one group.
// BM_Snapshot is the counter's snapshot of the store, taken on the GUI thread
// before a count starts. After the runs the program prints each count's time
// over the brute force's (targets: at most 0.3 with the group checked, at most
// 1.2 with the empty filter; the snapshot under 100 ms).

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"

namespace
{

using kelData::CategoryFilter;
using kelData::DataStore;

constexpr int PLATFORMS = 100000;
constexpr int CATEGORIES = 3;
constexpr int VALUES = 20;
constexpr int GROUPS = 10;

/// The store of the benchmark and every platform's category values, built once.
struct Scenario
{
  Scenario()
  {
    std::mt19937 random(26);
    std::uniform_int_distribution<int> value(0, VALUES);  // VALUES: no value of the category
    std::uniform_int_distribution<int> group(0, GROUPS - 1);
    std::vector<kelData::ObjectId> ids;
    DataStore::Transaction txn;
    for (int i = 0; i < PLATFORMS; ++i)
      ids.push_back(store.addPlatform(&txn)->id());
    txn.commit();
    for (const kelData::ObjectId id : ids)
    {
      kelData::CategoryData* data = store.addCategoryData(id, &txn);
      data->set_time(0.0);
      for (int c = 0; c < CATEGORIES; ++c)
      {
        const int v = value(random);
        if (v == VALUES)
          continue;
        kelData::CategoryData::Entry* entry = data->add_entry();
        entry->set_key("C" + std::to_string(c));
        entry->set_value("v" + std::to_string(v));
      }
      kelData::CategoryData::Entry* entry = data->add_entry();
      entry->set_key("Group");
      entry->set_value("g" + std::to_string(group(random)));
    }
    txn.commit();
    store.update(1.0);
    for (const kelData::ObjectId id : ids)
    {
      values.emplace_back();
      CategoryFilter::getCurrentCategoryValues(store, id, values.back());
    }
  }

  /// The filter of a run's argument.
  CategoryFilter filter(int which)
  {
    CategoryFilter result(&store);
    if (which == 1)
    {
      const kelData::CategoryNameManager& names = store.categoryNameManager();
      result.setValue(names.nameToInt("Group"), names.valueToInt("g0"), true);
    }
    return result;
  }

  kelData::MemoryDataStore store;
  std::vector<CategoryFilter::CurrentCategoryValues> values;
};

Scenario& scenario()
{
  static Scenario instance;
  return instance;
}

/// The brute-force counts of every value of every category.
std::map<int, std::map<int, uint64_t>> bruteForce(const CategoryFilter& filter)
{
  Scenario& s = scenario();
  const kelData::CategoryNameManager& names = s.store.categoryNameManager();
  std::vector<int> nameInts;
  names.allCategoryNameInts(nameInts);
  std::map<int, std::map<int, uint64_t>> counts;
  std::vector<int> valueInts;
  for (const int nameInt : nameInts)
  {
    names.allValueIntsInCategory(nameInt, valueInts);
    valueInts.push_back(kelData::CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME);
    for (const int valueInt : valueInts)
    {
      CategoryFilter alone(filter);
      alone.removeName(nameInt);
      alone.setValue(nameInt, valueInt, true);
      uint64_t count = 0;
      for (const CategoryFilter::CurrentCategoryValues& values : s.values)
        count += alone.matchData(values) ? 1 : 0;
      counts[nameInt][valueInt] = count;
    }
  }
  return counts;
}

void BM_Count_BruteForce(benchmark::State& state)
{
  const CategoryFilter filter = scenario().filter(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(bruteForce(filter));
}
BENCHMARK(BM_Count_BruteForce)->ArgName("filter")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Count_Ours(benchmark::State& state)
{
  const CategoryFilter filter = scenario().filter(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    state.PauseTiming();
    kelQt::CategoryFilterCounter run;
    run.setFilter(filter);
    run.prepare();
    state.ResumeTiming();
    run.testAllCategories();
    benchmark::DoNotOptimize(run.results());
  }
  kelQt::CategoryFilterCounter check;
  check.setFilter(filter);
  check.testAllCategories();
  if (check.results().allCategories != bruteForce(filter))
    state.SkipWithError("the counts differ from the brute force's");
}
BENCHMARK(BM_Count_Ours)->ArgName("filter")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Snapshot(benchmark::State& state)
{
  const CategoryFilter filter = scenario().filter(1);
  for (auto _ : state)
  {
    kelQt::CategoryFilterCounter counter;
    counter.setFilter(filter);
    counter.prepare();
    benchmark::DoNotOptimize(counter.results());
  }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
  scenario();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Ours", "_BruteForce", "brute force");
  std::printf("Snapshot: %.1f ms\n", reporter.time("BM_Snapshot"));
  benchmark::Shutdown();
  return 0;
}
