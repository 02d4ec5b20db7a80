// The memory data store under a live-data load: platform updates committed one
// per transaction and in batches, and the per-frame time update.
//
// Ingest: 1 000 platforms x 10 000 updates each, fed in time order round the
// platforms. Besides the time, each run reports
//   bytes_per_update  growth of the resident memory (/proc/self/statm) per stored update,
//   memory_ratio      that growth over the raw payload of an update (56 bytes),
//   vector_ratio      the ingest time over the time to fill a plain std::vector
//                     with the same records in the same run.
// Time update: 1 000 platforms holding 1 000 or 100 000 updates each; one
// frame moves the store forward by a small step (playback) or to a random
// time (a jump). time_per_entity is the frame time over the number of platforms.
// The 100 000 size needs about 11 GB and is skipped when the machine lacks it.

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kelData/MemoryDataStore.h"

#include "bench/ResidentMemory.h"

namespace
{

using kelData::DataStore;
using kelData::ObjectId;

constexpr int PLATFORMS = 1000;
constexpr int UPDATES_PER_PLATFORM = 10000;
constexpr double STEP_SECONDS = 0.5;

/// The payload of one platform update: time, position and orientation plus velocity.
struct RawUpdate
{
  double time;
  double x, y, z;
  float psi, theta, phi;
  float vx, vy, vz;
};
static_assert(sizeof(RawUpdate) == 56, "the raw payload is 56 bytes");

/// Memory the system can still give without swapping, in bytes.
size_t availableBytes()
{
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  size_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit)
  {
    if (key == "MemAvailable:")
      return kilobytes * 1024;
  }
  return 0;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

RawUpdate rawUpdate(int platform, int step)
{
  const double p = platform;
  const float s = static_cast<float>(step);
  return { step * STEP_SECONDS, 6378137.0 + p, p * 10.0 + step, step * 0.25, s * 0.01f, 0.1f, 0.2f, 1.0f, 2.0f, 3.0f };
}

void fillUpdate(kelData::PlatformUpdate* update, const RawUpdate& raw)
{
  update->set_time(raw.time);
  update->set_x(raw.x);
  update->set_y(raw.y);
  update->set_z(raw.z);
  update->set_psi(raw.psi);
  update->set_theta(raw.theta);
  update->set_phi(raw.phi);
  update->set_vx(raw.vx);
  update->set_vy(raw.vy);
  update->set_vz(raw.vz);
}

std::vector<ObjectId> addPlatforms(DataStore& store, int count)
{
  std::vector<ObjectId> ids;
  DataStore::Transaction txn;
  for (int i = 0; i < count; ++i)
    ids.push_back(store.addPlatform(&txn)->id());
  txn.commit();
  return ids;
}

/// Feeds `updatesPerPlatform` updates to every platform, time step by time
/// step, committing every `batchSize` updates.
void ingest(DataStore& store, const std::vector<ObjectId>& ids, int updatesPerPlatform, size_t batchSize)
{
  DataStore::Transaction txn;
  size_t staged = 0;
  for (int step = 0; step < updatesPerPlatform; ++step)
  {
    for (size_t p = 0; p < ids.size(); ++p)
    {
      fillUpdate(store.addPlatformUpdate(ids[p], &txn), rawUpdate(static_cast<int>(p), step));
      if (++staged == batchSize)
      {
        txn.commit();
        staged = 0;
      }
    }
  }
  txn.commit();
}

/// Seconds to fill a plain vector with the same records, in the same order.
double vectorFillSeconds(int platforms, int updatesPerPlatform)
{
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::vector<RawUpdate>> perPlatform(platforms);
  for (int step = 0; step < updatesPerPlatform; ++step)
  {
    for (int p = 0; p < platforms; ++p)
      perPlatform[p].push_back(rawUpdate(p, step));
  }
  benchmark::DoNotOptimize(perPlatform.data());
  return secondsSince(start);
}

void BM_Ingest(benchmark::State& state)
{
  const size_t batchSize = static_cast<size_t>(state.range(0));
  const double updates = static_cast<double>(PLATFORMS) * UPDATES_PER_PLATFORM;
  for (auto _ : state)
  {
    auto store = std::make_unique<kelData::MemoryDataStore>();
    const std::vector<ObjectId> ids = addPlatforms(*store, PLATFORMS);
    const size_t before = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    ingest(*store, ids, UPDATES_PER_PLATFORM, batchSize);
    const double storeSeconds = secondsSince(start);
    const double bytesPerUpdate = static_cast<double>(residentBytes() - before) / updates;
    state.SetIterationTime(storeSeconds);

    const double vectorSeconds = vectorFillSeconds(PLATFORMS, UPDATES_PER_PLATFORM);
    state.counters["updates_per_s"] = updates / storeSeconds;
    state.counters["bytes_per_update"] = bytesPerUpdate;
    state.counters["memory_ratio"] = bytesPerUpdate / sizeof(RawUpdate);
    state.counters["vector_ratio"] = storeSeconds / vectorSeconds;
  }
}
BENCHMARK(BM_Ingest)->ArgName("batch")->Arg(1)->Arg(PLATFORMS)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A store of PLATFORMS platforms with `points` updates each, kept between the
/// runs of one size (building the large one takes a while); null, with the run
/// skipped, when the machine lacks the memory for it (about 105 bytes an update,
/// with a margin for the rest of the machine).
DataStore* storeWithPoints(benchmark::State& state, int points)
{
  static std::unique_ptr<kelData::MemoryDataStore> store;
  static int storedPoints = 0;
  if (store && storedPoints == points)
    return store.get();
  store.reset();
  const double needed = 105.0 * PLATFORMS * points;
  if (needed * 1.25 + 4e9 > static_cast<double>(availableBytes()))
  {
    state.SkipWithError("not enough free memory for this size");
    return nullptr;
  }
  store = std::make_unique<kelData::MemoryDataStore>();
  ingest(*store, addPlatforms(*store, PLATFORMS), points, PLATFORMS);
  storedPoints = points;
  return store.get();
}

void BM_TimeUpdatePlayback(benchmark::State& state)
{
  const int points = static_cast<int>(state.range(0));
  DataStore* store = storeWithPoints(state, points);
  if (store == nullptr)
    return;
  const double end = (points - 1) * STEP_SECONDS;
  double time = 0.0;
  for (auto _ : state)
  {
    time += STEP_SECONDS / 3.0;
    if (time > end)
      time = 0.0;
    store->update(time);
  }
  state.counters["time_per_entity"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * PLATFORMS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimeUpdatePlayback)->ArgName("points")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_TimeUpdateJump(benchmark::State& state)
{
  const int points = static_cast<int>(state.range(0));
  DataStore* store = storeWithPoints(state, points);
  if (store == nullptr)
    return;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> times(0.0, (points - 1) * STEP_SECONDS);
  for (auto _ : state)
    store->update(times(random));
  state.counters["time_per_entity"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * PLATFORMS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimeUpdateJump)->ArgName("points")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
