// An HDF5 file is written as a new file beside the one of its name and takes its place only when it closes
// complete: a file that fails, on a disk that fills during the write or one that is full from the start, leaves
// the one of its name as it was, byte for byte, and nothing beside it unless what it wrote was kept; so does a file
// that closes complete where it cannot take the place of the one of its name.

#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/FullFileSystem.h"
#include "testing/RefusedRenames.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

/// The bytes of the file that the writes are to replace, with a NUL and bytes of every value, so that any change
/// shows.
std::string oldBytes()
{
  std::string bytes = "the file written before\n";
  for (int value = 0; value < 256; ++value)
    bytes += static_cast<char>(value);
  return bytes;
}

/// The names in the folder, sorted, without the fillers of a full file system.
std::vector<std::string> namesIn(const std::string& folder)
{
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
  {
    const std::string name = entry.path().filename().string();
    if (name != ".filler" && name != ".rest")
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// Writes `count` doubles into a new vector of the file, which commits them as blocks of 512 fill a chunk.
void writeValues(HDF5File& file, const std::string& name, int count)
{
  auto* values = new HDF5VectorDouble(&file, name, nullptr, HDF5_COMPRESSION_NONE, 4096);
  for (int i = 0; i < count; ++i)
  {
    const double value = i / 4.0;
    values->WriteRow(1, &value);
  }
}

/// When the disk fills, relative to the creation of the file.
enum class Filled
{
  /// After the file was created and its first chunk written: the rest of its chunks find no room.
  DURING_THE_WRITE,
  /// To its last byte before the file is created.
  BEFORE_THE_CREATION
};

TEST(HDF5FileReplacement, AFileThatFailsOnAFullDiskLeavesTheFileOfItsNameAsItWas)
{
  const struct
  {
    const char* name;
    Filled filled;
    bool existing;
    bool kept;
  } cases[] = {
    {"full during the write, over a file", Filled::DURING_THE_WRITE, true, false},
    {"full during the write, kept, over a file", Filled::DURING_THE_WRITE, true, true},
    {"full during the write, no file before", Filled::DURING_THE_WRITE, false, false},
    {"full before the creation, over a file", Filled::BEFORE_THE_CREATION, true, false},
    {"full before the creation, no file before", Filled::BEFORE_THE_CREATION, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const kelTest::FullFileSystem disk(256 * 1024);
    if (!disk.mounted())
      GTEST_SKIP() << disk.reason();
    // The library reports each expected failure on the standard error stream: that report is left out.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    const std::string path = disk.file("run.h5");
    if (c.existing)
      disk.write("run.h5", oldBytes());
    if (c.filled == Filled::BEFORE_THE_CREATION)
      disk.fillCompletely();
    std::string kept;
    const ssize_t identifiers = hdf5test::openIdentifiers();
    {
      HDF5File file(path, HDF5_COMPRESSION_NONE);
      if (c.filled == Filled::DURING_THE_WRITE)
      {
        ASSERT_EQ(0, file.GetError());
        writeValues(file, "First", 512);
        ASSERT_GE(H5Fflush(file.GetDataSet(), H5F_SCOPE_GLOBAL), 0);
        disk.fill();
        // Eight chunks of 4096 bytes: more than the page of room left.
        writeValues(file, "Values", 8 * 512);
      }
      file.Close();
      EXPECT_NE(0, file.GetError());
      EXPECT_EQ(identifiers, hdf5test::openIdentifiers());
      if (c.kept)
        kept = file.keepIncomplete();
    }
    EXPECT_EQ(c.existing ? oldBytes() : std::string(), kelTest::readFile(path));
    EXPECT_EQ(c.existing, fs::exists(path));
    std::vector<std::string> expected;
    if (c.existing)
      expected.push_back("run.h5");
    if (c.kept)
    {
      ASSERT_FALSE(kept.empty());
      EXPECT_EQ(disk.path(), fs::path(kept).parent_path().string());
      expected.push_back(fs::path(kept).filename().string());
      // What was written before the disk filled is kept: its first dataset reads back.
      const hdf5test::ReadFile read(kept);
      EXPECT_TRUE(read.exists("First"));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, namesIn(disk.path()));
  }
}

TEST(HDF5FileReplacement, AFileThatFailsOnAFullDiskPrintsNothingOfTheLibrarysOwnErrors)
{
  const kelTest::FullFileSystem disk(256 * 1024);
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  // The library's own report of its failures as it stands when a program starts.
  H5Eset_auto2(H5E_DEFAULT, reinterpret_cast<H5E_auto2_t>(H5Eprint2), stderr);
  const ssize_t identifiers = hdf5test::openIdentifiers();
  testing::internal::CaptureStderr();
  {
    HDF5File file(disk.file("run.h5"), HDF5_COMPRESSION_NONE);
    writeValues(file, "First", 512);
    H5Fflush(file.GetDataSet(), H5F_SCOPE_GLOBAL);
    disk.fill();
    writeValues(file, "Values", 8 * 512);
    file.Close();
    EXPECT_NE(0, file.GetError());
  }
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(identifiers, hdf5test::openIdentifiers());
}

TEST(HDF5FileReplacement, AFileThatClosesCompleteReplacesTheFileOfItsNameAndLeavesNothingBeside)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("run.h5", oldBytes());
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    writeValues(file, "Values", 600);
    // Until the close the file of the name is the old one.
    EXPECT_EQ(oldBytes(), kelTest::readFile(path));
    file.Close();
    EXPECT_EQ(0, file.GetError());
    EXPECT_EQ(std::string(), file.keepIncomplete());
  }
  EXPECT_EQ(std::vector<std::string>{"run.h5"}, namesIn(scratch.path()));
  EXPECT_NE(hdf5test::h5dump("-d /Values -s 599 -c 1", path).find("149.75"), std::string::npos);
}

TEST(HDF5FileReplacement, AFileThatClosesCompleteButCannotTakeTheNamedOnesPlaceIsKeptWhenAskedAndLeavesTheOld)
{
  for (const bool kept : {true, false})
  {
    SCOPED_TRACE(kept ? "kept" : "not kept");
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("run.h5", oldBytes());
    std::string keptName;
    {
      const kelTest::RefusedRenames refused({path}, EACCES);
      HDF5File file(path, HDF5_COMPRESSION_NONE);
      writeValues(file, "Values", 600);
      file.Close();
      EXPECT_NE(0, file.GetError());
      EXPECT_EQ("Could not write " + path + ": Permission denied", file.replaceFailure());
      if (kept)
        keptName = file.keepIncomplete();
    }
    EXPECT_EQ(oldBytes(), kelTest::readFile(path));
    std::vector<std::string> expected{"run.h5"};
    if (kept)
    {
      ASSERT_FALSE(keptName.empty());
      EXPECT_EQ(scratch.path(), fs::path(keptName).parent_path().string());
      expected.push_back(fs::path(keptName).filename().string());
      // The file closed complete: its last value reads back.
      EXPECT_NE(hdf5test::h5dump("-d /Values -s 599 -c 1", keptName).find("149.75"), std::string::npos);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, namesIn(scratch.path()));
  }
}

TEST(HDF5FileReplacement, ASecondFileOfANameThatThisProgramIsWritingIsRefusedUntilTheFirstCloses)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("run.h5");
  HDF5File first(path, HDF5_COMPRESSION_NONE);
  ASSERT_EQ(0, first.GetError());
  for (const std::string& name : {path, scratch.path() + "/./run.h5"})
  {
    HDF5File second(name, HDF5_COMPRESSION_NONE);
    EXPECT_NE(0, second.GetError()) << name;
    EXPECT_EQ("the file is being written by this program already", second.createFailure());
  }
  first.Close();
  HDF5File after(path, HDF5_COMPRESSION_NONE);
  EXPECT_EQ(0, after.GetError());
}

}
