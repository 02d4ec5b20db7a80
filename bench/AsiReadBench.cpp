// Reading a large scenario file into the data store: 100 platforms x 10 000
// points (one million PlatformData lines, written once to a temporary file)
// read end to end through the reader thread, the keyword commands and a
// transfer that commits every call into a memory data store, one transaction
// per call as the host does for a client call (BM_Points_EndToEnd). Measured next to
//   BM_Points_Direct  the same points committed straight into a store, and
//   BM_CatFile        reading the file's bytes, the floor of any read.
// Counters: points_per_s; after the runs the program prints the end-to-end
// time over the direct commit time (2 or less means at least half the rate).
// BM_CancelHalfway cancels the read once the progress reaches 50 %: it reports
// how many progress values were shown, the read's result (1 for cancelled)
// and the last line transmitted.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/PIBase.h"
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/asireader/NullTransfer.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/FileReaderProgress.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "testing/SilentPluginHost.h"

namespace
{

constexpr int PLATFORMS = 100;
constexpr int POINTS = 10000;
constexpr double POINTS_TOTAL = static_cast<double>(PLATFORMS) * POINTS;

/// The scenario file, written on first use (the header, the platforms, then their points in time order) and
/// removed when the program ends.
class ScenarioFile
{
public:
  ~ScenarioFile()
  {
    if (!path_.empty())
      std::remove(path_.c_str());
  }
  const std::string& path()
  {
    if (path_.empty())
      write_();
    return path_;
  }

private:
  void write_()
  {
    path_ = "/tmp/asi-read-bench-" + std::to_string(getpid()) + ".asi";
    std::ofstream out(path_, std::ios::binary);
    out << "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 43 5 0\nDegreeAngles 1\n";
    for (int p = 1; p <= PLATFORMS; ++p)
      out << "PlatformID " << p << "\nPlatformName " << p << " P" << p << "\n";
    char line[128];
    for (int step = 0; step < POINTS; ++step)
      for (int p = 1; p <= PLATFORMS; ++p)
      {
        std::snprintf(line, sizeof(line), "PlatformData %d %d %.5f %.5f %d %.1f 0 0\n", p, step, 43.0 + 0.0001 * step,
                      5.0 + 0.01 * p, 1000 + p, (step % 360) * 1.0);
        out << line;
      }
  }

  std::string path_;
} scenarioFile;

/// A transfer that keeps platforms and their points in a memory data store, one transaction per call.
class StoreTransfer : public FileReaderPlugin::NullTransfer
{
public:
  void setReferenceYear(int year) override { referenceYear = year; }
  int getReferenceYear() override { return referenceYear; }
  DOVeri::UniqueID_t createPlatform(const DOVeri::PIPlatformHeader*, const DOVeri::PIPlatformPoint* point) override
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store.addPlatform(&txn)->id();
    fill_(store.addPlatformUpdate(id, &txn), *point);
    txn.commit();
    ++updates;
    return id;
  }
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point) override
  {
    kelData::DataStore::Transaction txn;
    fill_(store.addPlatformUpdate(id, &txn), *point);
    txn.commit();
    ++updates;
    return 0;
  }
  using FileReaderPlugin::NullTransfer::addDataPoint;

  kelData::MemoryDataStore store;
  size_t updates = 0;
  int referenceYear = 1970;

private:
  static void fill_(kelData::PlatformUpdate* update, const DOVeri::PIPlatformPoint& point)
  {
    update->set_time(point.time);
    update->set_x(point.position.x);
    update->set_y(point.position.y);
    update->set_z(point.position.z);
    update->set_psi(static_cast<float>(point.orientation.x));
    update->set_theta(static_cast<float>(point.orientation.y));
    update->set_phi(static_cast<float>(point.orientation.z));
  }
};

/// The read's parser with the store transfer; the transfer lives as long as the parser.
class StoreParser : public AsiReader::AsiParser
{
public:
  StoreParser() : AsiParser(ZADezuri::PI_APPLICATIONHOST_ORVANE10) {}
  mutable StoreTransfer* transfer = nullptr;

protected:
  FileReaderPlugin::Transfer* createTransfer_() const override { return transfer = new StoreTransfer(); }
};

/// Messages counted and not written.
class QuietMessages : public FileReaderPlugin::MessageManager
{
protected:
  void writeMessage_(ZADezuri::NotifySeverity, const std::string&, uint64_t) override {}
};

/// Progress that counts the values shown and cancels from a value on (never for a negative one).
class CountingProgress : public FileReaderPlugin::FileReaderProgress
{
public:
  explicit CountingProgress(int cancelAt) : cancelAt_(cancelAt) {}
  void setValue(int value) override
  {
    ++values;
    last = value;
  }
  void runWhileEvents() override {}
  bool isCanceled() override { return cancelAt_ >= 0 && last >= cancelAt_; }
  int values = 0;
  int last = 0;

private:
  int cancelAt_;
};

void BM_Points_EndToEnd(benchmark::State& state)
{
  // The read's scenario set-up calls reach nothing.
  kelTest::SilentPluginHost::install();
  const std::string& path = scenarioFile.path();
  for (auto _ : state)
  {
    StoreParser parser;
    FileReaderPlugin::FileReaderEngine engine(parser);
    QuietMessages messages;
    CountingProgress progress(-1);
    const auto start = std::chrono::steady_clock::now();
    const int result = engine.execute(path, messages, progress);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (result != 0)
      state.SkipWithError("the read failed");
    state.counters["progress_values"] = progress.values;
    state.counters["stored_updates"] = static_cast<double>(parser.transfer->updates);
  }
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Points_EndToEnd)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Commits the points straight into the transfer's store: the platforms at the first time step, then their points
/// step by step, as the file lists them.
void commitPoints(StoreTransfer& transfer)
{
  std::vector<DOVeri::PIPlatformPoint> points(PLATFORMS);
  std::vector<DOVeri::UniqueID_t> ids;
  const DOVeri::PIPlatformHeader header;
  for (int step = 0; step < POINTS; ++step)
    for (int p = 0; p < PLATFORMS; ++p)
    {
      DOVeri::PIPlatformPoint& point = points[p];
      point.time = step;
      point.position = DOVeri::PIPoint(0.75 + 1e-6 * step, 0.087 + 1e-4 * p, 1000 + p);
      point.orientation = DOVeri::PIPoint(0.01 * (step % 360), 0, 0);
      if (step == 0)
        ids.push_back(transfer.createPlatform(&header, &point));
      else
        transfer.addDataPoint(ids[p], &point);
    }
}

void BM_Points_Direct(benchmark::State& state)
{
  for (auto _ : state)
  {
    StoreTransfer transfer;
    const auto start = std::chrono::steady_clock::now();
    commitPoints(transfer);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Points_Direct)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CatFile(benchmark::State& state)
{
  const std::string& path = scenarioFile.path();
  std::vector<char> buffer(1 << 20);
  size_t bytes = 0;
  for (auto _ : state)
  {
    FILE* file = std::fopen(path.c_str(), "rb");
    bytes = 0;
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;)
      bytes += got;
    std::fclose(file);
  }
  state.counters["points_per_s"] = benchmark::Counter(POINTS_TOTAL, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CatFile)->Unit(benchmark::kMillisecond);

void BM_CancelHalfway(benchmark::State& state)
{
  // The read's scenario set-up calls reach nothing.
  kelTest::SilentPluginHost::install();
  const std::string& path = scenarioFile.path();
  for (auto _ : state)
  {
    StoreParser parser;
    FileReaderPlugin::FileReaderEngine engine(parser);
    QuietMessages messages;
    CountingProgress progress(500);
    const int result = engine.execute(path, messages, progress);
    state.counters["result"] = result;
    state.counters["progress_values"] = progress.values;
    state.counters["last_line"] = static_cast<double>(engine.lastLineTransmitted());
  }
}
BENCHMARK(BM_CancelHalfway)->Iterations(1)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
  // Memory freed by one run stays with the process, so that every run, end to end or direct, fills a store on the
  // same warm heap; otherwise a run's speed depends on whether the run before it gave its pages back. One store
  // filled and dropped before the runs warms that heap, so that the first run, whichever path it measures, does not
  // also pay for the process's first touch of some hundred megabytes the later runs reuse.
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  {
    StoreTransfer warmUp;
    commitPoints(warmUp);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_EndToEnd", "_Direct", "direct commit");
  benchmark::Shutdown();
  return 0;
}
