// Platform points through the scenario data, as a scenario file's reader sends them: one addDataPoint per
// point, in LLA, about a moving platform, against writing the same points as ECEF updates straight into
// the store (one transaction per point) in the same run. Besides the time per point each run reports
//   store_ratio  the time through the scenario data over the time of the direct store writes.
// 100 platforms x 1 000 points, fed in time order round the platforms.
// A long feed through a data limit: one platform limited to 100 points and fed 1 000 000 points without
// velocities, the store moving to each point's time as the views do. It reports
//   growth_mb  growth of the resident memory (/proc/self/statm) over the feed, which stays within a few MB
//              whatever the feed's length: what the scenario data keeps about a point goes with the point.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/geodesy/CoordinateConverter.h"
#include "kelData/MemoryDataStore.h"
#include "pluginserver/dataapi/DoVeriImpl.h"

#include "bench/ResidentMemory.h"

namespace
{

constexpr int PLATFORMS = 100;
constexpr int POINTS_PER_PLATFORM = 1000;

/// The platforms of a fresh store, made directly in it.
std::vector<kelData::ObjectId> makePlatforms(kelData::DataStore& store)
{
  std::vector<kelData::ObjectId> ids;
  for (int i = 0; i < PLATFORMS; ++i)
  {
    kelData::DataStore::Transaction txn;
    ids.push_back(store.addPlatform(&txn)->id());
    txn.commit();
  }
  return ids;
}

/// The LLA point of platform p at step t: a slow track north-east.
DOVeri::PIPlatformPoint point(int p, int t)
{
  return DOVeri::PIPlatformPoint(t * 0.5, DOVeri::PIPoint(0.5 + p * 1e-3 + t * 1e-6, -1.2 + t * 1e-6, 1000.0 + t),
                                 DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                 DOVeri::PI_COORDSYS_LLA);
}

double directStoreSeconds()
{
  kelData::MemoryDataStore store;
  const std::vector<kelData::ObjectId> ids = makePlatforms(store);
  const auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < POINTS_PER_PLATFORM; ++t)
  {
    for (int p = 0; p < PLATFORMS; ++p)
    {
      const DOVeri::PIPlatformPoint lla = point(p, t);
      kelCore::Vec3 ecef;
      kelCore::CoordinateConverter::convertGeodeticPosToEcef(
        kelCore::Vec3(lla.position.x, lla.position.y, lla.position.z), ecef);
      kelData::DataStore::Transaction txn;
      kelData::PlatformUpdate* update = store.addPlatformUpdate(ids[p], &txn);
      update->set_time(lla.time);
      update->set_x(ecef[0]);
      update->set_y(ecef[1]);
      update->set_z(ecef[2]);
      txn.commit();
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AddDataPoint(benchmark::State& state)
{
  double apiSeconds = 0.0;
  double storeSeconds = 0.0;
  for (auto _ : state)
  {
    state.PauseTiming();
    auto store = std::make_unique<kelData::MemoryDataStore>();
    PIServer::DoVeriImpl api(*store);
    const std::vector<kelData::ObjectId> ids = makePlatforms(*store);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < POINTS_PER_PLATFORM; ++t)
    {
      for (int p = 0; p < PLATFORMS; ++p)
      {
        const DOVeri::PIPlatformPoint lla = point(p, t);
        benchmark::DoNotOptimize(api.addDataPoint(ids[p], &lla));
      }
    }
    apiSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    storeSeconds += directStoreSeconds();
    state.ResumeTiming();
  }
  const double points = double(state.iterations()) * PLATFORMS * POINTS_PER_PLATFORM;
  state.counters["time_per_point_us"] = apiSeconds / points * 1e6;
  state.counters["store_ratio"] = apiSeconds / storeSeconds;
}
BENCHMARK(BM_AddDataPoint)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int LIMITED_FEED_POINTS = 1000000;
constexpr uint32_t DATA_LIMIT_POINTS = 100;

void BM_FeedThroughDataLimit(benchmark::State& state)
{
  double growthBytes = 0.0;
  for (auto _ : state)
  {
    kelData::MemoryDataStore store;
    PIServer::DoVeriImpl api(store);
    kelData::ObjectId id = 0;
    {
      kelData::DataStore::Transaction txn;
      id = store.addPlatform(&txn)->id();
      store.mutable_commonPrefs(id, &txn)->set_datalimitpoints(DATA_LIMIT_POINTS);
      txn.commit();
    }
    store.setDataLimiting(true);
    const size_t before = residentBytes();
    for (int t = 0; t < LIMITED_FEED_POINTS; ++t)
    {
      const DOVeri::PIPlatformPoint lla = point(0, t);
      if (api.addDataPoint(id, &lla) != 0)
      {
        state.SkipWithError("a point of the feed was refused");
        return;
      }
      store.update(lla.time);
    }
    growthBytes += double(residentBytes()) - double(before);
  }
  state.counters["growth_mb"] = growthBytes / double(state.iterations()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FeedThroughDataLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

}

BENCHMARK_MAIN();
