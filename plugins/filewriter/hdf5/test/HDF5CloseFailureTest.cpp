// Files whose last writes fail as they close (the disk full at the close): the failure reaches the writer
// as a failed write does, and the program still ends cleanly. Each file is written in a child process
// whose file-size limit is set to the file's size just before the last step, with the signal of a file
// grown too large ignored so that the write fails instead; the child ends through exit(), as the program
// does, so that whatever runs at the end of the program runs there.

#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/FullFileSystem.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// The child's exit codes.
constexpr int REPORTED_WRITTEN = 0;
constexpr int REPORTED_FAILED = 1;
constexpr int SET_UP_FAILED = 2;
constexpr int IDENTIFIER_LEFT_OPEN = 3;

/// One way a file still holds writes at its last step.
struct CloseCase
{
  const char* name;
  /// Writes the file's contents, false when that failed; the file's size after it is the limit.
  std::function<bool(HDF5File&)> write;
  /// The last step, which closes the file: the status the writer is given, 0 when it was told of no failure.
  std::function<int(HDF5File&)> finish;
  /// Dumps one of the written values from the file closed without a limit.
  const char* dumpArguments;
  const char* dumpedValue;
};

/// The doubles i / 4 from `first` to `last` (excluded) into the vector, which commits a block of 512 to the
/// library's chunk cache as it fills (a chunk of its own from the second block on) and the rest as it closes.
void writeValues(HDF5VectorDouble* values, int first, int last)
{
  for (int i = first; i < last; ++i)
  {
    const double value = i / 4.0;
    values->WriteRow(1, &value);
  }
}

HDF5VectorDouble* newVector(HDF5File& file, HDF5Attribute* attribute = nullptr)
{
  return new HDF5VectorDouble(&file, "Values", attribute, HDF5_COMPRESSION_NONE, 4096);
}

/// Writes everything the library holds of the file; false when that failed.
bool flush(HDF5File& file)
{
  return H5Fflush(file.GetDataSet(), H5F_SCOPE_GLOBAL) >= 0;
}

int closeFile(HDF5File& file)
{
  file.Close();
  return file.GetError();
}

/// Writes the case's file in a child process, with the limit before the last step when `limited`, and
/// gives the child's wait status.
int finishInChild(const std::string& path, const CloseCase& c, bool limited)
{
  return hdf5test::inChildProcess([&] {
    // The file's own close fails where its last writes do: the library keeps the file.
    const unsigned kinds = H5F_OBJ_ALL & ~H5F_OBJ_FILE;
    const ssize_t identifiers = hdf5test::openIdentifiers(kinds);
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    // The failures are expected: the library's report of each on the standard error stream is left out.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    if (!c.write(file) || file.GetError() != 0 || (limited && !hdf5test::limitFileSizesTo(path)))
      return SET_UP_FAILED;
    const int finished = c.finish(file);
    if (hdf5test::openIdentifiers(kinds) != identifiers)
      return IDENTIFIER_LEFT_OPEN;
    return finished != 0 ? REPORTED_FAILED : REPORTED_WRITTEN;
  });
}

const std::vector<CloseCase>& closeCases()
{
  // The vectors do not own their attributes, which outlive the files.
  static HDF5ParameterAttribute attribute("Values", "seconds", std::string(100, 'd'), "0", "127.75");
  static const std::vector<CloseCase> cases = {
    {"rows in the chunk cache",
      [](HDF5File& file) {
        writeValues(newVector(file), 0, 600);
        return true;
      },
      closeFile,
      "-d /Values -s 599 -c 1", "149.75"},
    {"a new chunk after the file was flushed",
      [](HDF5File& file) {
        HDF5VectorDouble* values = newVector(file);
        writeValues(values, 0, 512);
        const bool flushed = flush(file);
        writeValues(values, 512, 1100);
        return flushed;
      },
      closeFile, "-d /Values -s 1099 -c 1", "274.75"},
    {"only the attributes of a flushed dataset",
      [](HDF5File& file) {
        writeValues(newVector(file, &attribute), 0, 512);
        return flush(file);
      },
      closeFile, "-a /Values/Values_MaxValue", "127.75"},
    {"a scalar after the file was flushed",
      [](HDF5File& file) {
        writeValues(newVector(file), 0, 512);
        return flush(file);
      },
      [](HDF5File& file) {
        const int status = HDF5AddScalar(&file, "Scalar", 2.5);
        file.Close();
        return status;
      },
      "-d /Scalar", "2.5"},
  };
  return cases;
}

TEST(HDF5CloseFailureTest, AFileFinishedWithoutALimitIsWrittenWhole)
{
  kelTest::ScratchDirectory scratch;
  for (const CloseCase& c : closeCases())
  {
    const std::string path = scratch.file("unlimited.h5");
    const int status = finishInChild(path, c, false);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == REPORTED_WRITTEN) << c.name << ": " << kelTest::childEnd(status);
    const std::string dump = hdf5test::h5dump(c.dumpArguments, path);
    EXPECT_NE(dump.find(c.dumpedValue), std::string::npos) << c.name << "\n" << dump;
  }
}

TEST(HDF5CloseFailureTest, AFileWhoseLastWritesFailReportsTheFailureAndTheProgramEndsCleanly)
{
  kelTest::ScratchDirectory scratch;
  for (const CloseCase& c : closeCases())
  {
    const int status = finishInChild(scratch.file("limited.h5"), c, true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == REPORTED_FAILED) << c.name << ": " << kelTest::childEnd(status);
  }
}

// On a full disk the file grows without new room (the file systems keep a hole): its metadata is written in
// place as it closes, and only the chunks that the dataset's close writes fail.
TEST(HDF5CloseFailureTest, ChunksThatTheCloseOfADatasetCannotWriteOnAFullDiskFailTheFile)
{
  const kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  HDF5File file(disk.file("full.h5"), HDF5_COMPRESSION_NONE);
  HDF5VectorDouble* values = newVector(file);
  writeValues(values, 0, 512);
  ASSERT_TRUE(flush(file));
  disk.fill();
  // Four chunks of 4096 bytes in the library's chunk cache: more than the room left.
  writeValues(values, 512, 2560);
  EXPECT_EQ(file.GetError(), 0);
  file.Close();
  EXPECT_NE(file.GetError(), 0);
}

}
