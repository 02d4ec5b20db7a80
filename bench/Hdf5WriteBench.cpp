// Streaming one million platform samples (100 platforms x 10 000 samples, Earth-fixed, so that no
// conversion is measured) through the HDF5 streaming format into a file, with the platforms'
// headers and their string rows written at the close (BM_Samples_Format). Measured next to
//   BM_Samples_Plain  the same rows written with plain HDF5 C calls: one chunked, deflated (level 6)
//                     compound dataset of the Platform table's layout, H5Dwrite once per block of
//                     the format's block size.
// Counters: samples_per_s and file_bytes; the CPU column is the processor time of all the process's
// threads (the format's deflate workers included) beside the wall time. Both are repeated, the
// repetitions shuffled together, and after the runs the program prints the format's median time over
// the plain median (1.43 or less means at least 0.7 times the plain rate).

#include <benchmark/benchmark.h>
#include <hdf5.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bench/InterleavedRuns.h"
#include "bench/RatioReporter.h"
#include "plugins/filewriter/hdf5/scenario/HDF5Format.h"

namespace
{

constexpr int PLATFORMS = 100;
constexpr int SAMPLES = 10000;
constexpr double SAMPLES_TOTAL = static_cast<double>(PLATFORMS) * SAMPLES;
constexpr int REPETITIONS = 7;
/// The rows of one block of the Platform table: the 524 288-byte budget of a table over 88-byte rows.
constexpr hsize_t BLOCK_ROWS = 524288 / 88;

/// A temporary file name, removed when the object goes.
class TemporaryFile
{
public:
  TemporaryFile()
  {
    char pattern[] = "/tmp/hdf5benchXXXXXX";
    const int descriptor = mkstemp(pattern);
    close(descriptor);
    path_ = pattern;
  }
  ~TemporaryFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }
  double size() const
  {
    struct stat status{};
    return stat(path_.c_str(), &status) == 0 ? static_cast<double>(status.st_size) : 0.0;
  }

private:
  std::string path_;
};

/// The sample of platform p at step s: a point on a circle around the earth's axis.
DOVeri::PIPlatformPoint sample(int p, int s)
{
  const double t = s * 0.1;
  return DOVeri::PIPlatformPoint(t, DOVeri::PIPoint(6378137.0 + p, 1000.0 * s, 10.0 * p),
    DOVeri::PIPoint(0.1 * p, 0.01 * s, 0.0), DOVeri::PIPoint(1.0, 2.0, 3.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PI_COORDSYS_ECEF);
}

void BM_Samples_Format(benchmark::State& state)
{
  TemporaryFile file;
  for (auto _ : state)
  {
    FileWriterLib::HDF5Format format;
    format.openFile(file.path(), 0.0);
    for (int p = 1; p <= PLATFORMS; ++p)
      format.writePlatformHeader(static_cast<uint64_t>(p), DOVeri::PICoordReferenceFrame());
    for (int s = 0; s < SAMPLES; ++s)
    {
      for (int p = 1; p <= PLATFORMS; ++p)
        format.writePlatformPoint(static_cast<uint64_t>(p), sample(p, s));
    }
    format.closeFile(SAMPLES * 0.1);
  }
  state.counters["samples_per_s"] = benchmark::Counter(SAMPLES_TOTAL, benchmark::Counter::kIsRate);
  state.counters["file_bytes"] = file.size();
}
BENCHMARK(BM_Samples_Format)->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond)
  ->MeasureProcessCPUTime()->UseRealTime();

/// One Platform row as the plain writer lays it out.
struct PlainRow
{
  uint64_t id;
  double values[10];
};

void BM_Samples_Plain(benchmark::State& state)
{
  TemporaryFile file;
  static const char* names[] = {"Time", "Position X", "Position Y", "Position Z", "Orientation X", "Orientation Y",
    "Orientation Z", "Velocity X", "Velocity Y", "Velocity Z"};
  for (auto _ : state)
  {
    const hid_t out = H5Fcreate(file.path().c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t type = H5Tcreate(H5T_COMPOUND, sizeof(PlainRow));
    H5Tinsert(type, "Orvane Unique ID", 0, H5T_NATIVE_ULLONG);
    for (int m = 0; m < 10; ++m)
      H5Tinsert(type, names[m], 8 + 8 * static_cast<size_t>(m), H5T_NATIVE_DOUBLE);
    const hid_t group = H5Gcreate2(out, "Tables", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    hsize_t dimension = 0;
    const hsize_t unlimited = H5S_UNLIMITED;
    const hid_t space = H5Screate_simple(1, &dimension, &unlimited);
    const hid_t properties = H5Pcreate(H5P_DATASET_CREATE);
    const hsize_t chunk = BLOCK_ROWS;
    H5Pset_chunk(properties, 1, &chunk);
    H5Pset_deflate(properties, 6);
    const hid_t dataSet = H5Dcreate2(group, "Platform", type, space, H5P_DEFAULT, properties, H5P_DEFAULT);
    std::vector<PlainRow> block;
    block.reserve(BLOCK_ROWS);
    const auto flush = [&]() {
      const hsize_t rows = block.size();
      const hsize_t grown = dimension + rows;
      H5Dset_extent(dataSet, &grown);
      const hid_t fileSpace = H5Dget_space(dataSet);
      H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &dimension, nullptr, &rows, nullptr);
      const hid_t memory = H5Screate_simple(1, &rows, nullptr);
      H5Dwrite(dataSet, type, memory, fileSpace, H5P_DEFAULT, block.data());
      H5Sclose(memory);
      H5Sclose(fileSpace);
      dimension = grown;
      block.clear();
    };
    for (int s = 0; s < SAMPLES; ++s)
    {
      for (int p = 1; p <= PLATFORMS; ++p)
      {
        const DOVeri::PIPlatformPoint point = sample(p, s);
        block.push_back({static_cast<uint64_t>(p), {point.time, point.position.x, point.position.y, point.position.z,
          point.orientation.x, point.orientation.y, point.orientation.z, point.velocity.x, point.velocity.y,
          point.velocity.z}});
        if (block.size() == BLOCK_ROWS)
          flush();
      }
    }
    if (!block.empty())
      flush();
    H5Dclose(dataSet);
    H5Pclose(properties);
    H5Sclose(space);
    H5Gclose(group);
    H5Tclose(type);
    H5Fclose(out);
  }
  state.counters["samples_per_s"] = benchmark::Counter(SAMPLES_TOTAL, benchmark::Counter::kIsRate);
  state.counters["file_bytes"] = file.size();
}
BENCHMARK(BM_Samples_Plain)->Iterations(1)->Repetitions(REPETITIONS)->Unit(benchmark::kMillisecond)
  ->MeasureProcessCPUTime()->UseRealTime();

}

int main(int argc, char** argv)
{
  std::vector<char*> args = interleavedRuns(argc, argv);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Format", "_Plain", "plain HDF5 writes");
  benchmark::Shutdown();
  return 0;
}
