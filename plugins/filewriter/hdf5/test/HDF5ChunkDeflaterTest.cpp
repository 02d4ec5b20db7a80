// The full chunks of deflated tables and vectors, compressed on the file's worker threads and written with
// the direct chunk write: the files read back through the HDF5 library as the plain writes of the same
// rows do, keep the deflate filter at level 6 in their pipelines, and lose nothing at the close or on a
// failing disk; the calls that must wait for a chunk's worker wait for it, however quickly the worker runs.

#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/HDF5ChunkDeflater.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/FullFileSystem.h"
#include "testing/HeldPiece.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

/// The rows of a table of (Index UINT32, Half FLOAT64, Low UINT8): 17 bytes, the first column widened
/// to 8 by the alignment of the second.
struct DeflaterTestTable
{
  DeflaterTestTable()
  {
    int rowLength = 0;
    layout.reserve(3);
    layout.emplace_back(UTILS::VT_UINT32, &rowLength, nullptr);
    layout.emplace_back(UTILS::VT_FLOAT64, &rowLength, &layout.back());
    layout.emplace_back(UTILS::VT_UINT8, &rowLength, &layout.back());
    for (const char* name : {"Index", "Half", "Low"})
      columns.emplace_back(name, "", "", 0);
  }

  /// Row i: (i, i / 2, i % 251), the gap zero.
  std::vector<char> row(uint32_t i) const
  {
    std::vector<char> bytes(ROW_BYTES, 0);
    const unsigned char low = static_cast<unsigned char>(i % 251);
    layout[0].Transfer(bytes.data(), &i);
    layout[1].Transfer(bytes.data(), i / 2.0);
    layout[2].Transfer(bytes.data(), &low);
    return bytes;
  }

  static constexpr size_t ROW_BYTES = 17;
  /// The 524 288-byte block of the table over 17-byte rows: one chunk.
  static constexpr hsize_t CHUNK_ROWS = 524288 / ROW_BYTES;

  HDF5AttributeList columns;
  HDF5ConversionList layout;
};

/// Every row of the named dataset as the HDF5 library reads it, with the dataset's own type.
std::vector<char> deflaterTestReadAll(const std::string& path, const std::string& name)
{
  hdf5test::ReadFile read(path);
  const hid_t dataSet = read.open(name);
  const hid_t type = H5Dget_type(dataSet);
  const hid_t space = H5Dget_space(dataSet);
  std::vector<char> bytes(static_cast<size_t>(H5Sget_simple_extent_npoints(space)) * H5Tget_size(type));
  EXPECT_GE(H5Dread(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, bytes.data()), 0) << name;
  H5Sclose(space);
  H5Tclose(type);
  H5Dclose(dataSet);
  return bytes;
}

/// The filter of the dataset's pipeline and its first parameter; (H5Z_FILTER_NONE, 0) unless it has exactly one.
std::pair<H5Z_filter_t, unsigned> deflaterTestOnlyFilter(const std::string& path, const std::string& name)
{
  hdf5test::ReadFile read(path);
  const hid_t dataSet = read.open(name);
  const hid_t creation = H5Dget_create_plist(dataSet);
  std::pair<H5Z_filter_t, unsigned> filter{H5Z_FILTER_NONE, 0};
  if (H5Pget_nfilters(creation) == 1)
  {
    unsigned flags = 0;
    size_t count = 1;
    filter.first = H5Pget_filter2(creation, 0, &flags, &count, &filter.second, 0, nullptr, nullptr);
  }
  H5Pclose(creation);
  H5Dclose(dataSet);
  return filter;
}

/// Writes the rows as one plain H5Dwrite into a dataset of the table's type, chunked and deflated as
/// the table's: the library's own filter compresses every chunk.
void deflaterTestWritePlain(const std::string& path, const std::vector<char>& rows)
{
  const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  const hid_t type = H5Tcreate(H5T_COMPOUND, DeflaterTestTable::ROW_BYTES);
  H5Tinsert(type, "Index", 0, H5T_NATIVE_UINT);
  H5Tinsert(type, "Half", 8, H5T_NATIVE_DOUBLE);
  H5Tinsert(type, "Low", 16, H5T_NATIVE_UCHAR);
  const hsize_t count = rows.size() / DeflaterTestTable::ROW_BYTES;
  const hsize_t unlimited = H5S_UNLIMITED;
  const hid_t space = H5Screate_simple(1, &count, &unlimited);
  const hid_t creation = H5Pcreate(H5P_DATASET_CREATE);
  H5Pset_chunk(creation, 1, &DeflaterTestTable::CHUNK_ROWS);
  H5Pset_deflate(creation, 6);
  const hid_t dataSet = H5Dcreate2(file, "Rows", type, space, H5P_DEFAULT, creation, H5P_DEFAULT);
  EXPECT_GE(H5Dwrite(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, rows.data()), 0);
  H5Dclose(dataSet);
  H5Pclose(creation);
  H5Sclose(space);
  H5Tclose(type);
  H5Fclose(file);
}

TEST(HDF5ChunkDeflaterTest, AMillionTableRowsReadBackAsThePlainWriteOfTheSameRows)
{
  kelTest::ScratchDirectory scratch;
  const std::string ours = scratch.file("ours.h5");
  const std::string plain = scratch.file("plain.h5");
  const DeflaterTestTable table;
  constexpr uint32_t ROWS = 1000000;
  std::vector<char> rows;
  rows.reserve(ROWS * DeflaterTestTable::ROW_BYTES);
  {
    HDF5File file(ours, HDF5_COMPRESSION_DEFLATE);
    auto* compound = new HDF5Compound(&file, "Rows", table.columns, table.layout);
    for (uint32_t i = 0; i < ROWS; ++i)
    {
      const std::vector<char> row = table.row(i);
      ASSERT_TRUE(compound->WriteRow(row.data())) << i;
      rows.insert(rows.end(), row.begin(), row.end());
    }
    file.Close();
    EXPECT_EQ(file.GetError(), 0);
  }
  deflaterTestWritePlain(plain, rows);

  const std::vector<char> back = deflaterTestReadAll(ours, "Rows");
  ASSERT_EQ(back.size(), rows.size());
  EXPECT_TRUE(back == deflaterTestReadAll(plain, "Rows"));
  EXPECT_TRUE(back == rows);
  // Rows on both sides of the first chunk boundary and the last row, from their bytes.
  for (const uint32_t i : {0u, 30839u, 30840u, ROWS - 1})
  {
    uint32_t index = 0;
    double half = 0.0;
    const char* row = back.data() + static_cast<size_t>(i) * DeflaterTestTable::ROW_BYTES;
    std::memcpy(&index, row, 4);
    std::memcpy(&half, row + 8, 8);
    EXPECT_EQ(index, i);
    EXPECT_EQ(half, i / 2.0);
    EXPECT_EQ(static_cast<unsigned char>(row[16]), i % 251);
  }

  EXPECT_EQ(deflaterTestOnlyFilter(ours, "Rows"), std::make_pair(H5Z_FILTER_DEFLATE, 6u));
  const std::string header = hdf5test::block(hdf5test::h5dump("-H -p", ours), "DATASET", "Rows");
  EXPECT_NE(header.find("CHUNKED ( 30840 )"), std::string::npos) << header;
  EXPECT_NE(header.find("( 1000000 ) / ( H5S_UNLIMITED )"), std::string::npos) << header;
  EXPECT_NE(header.find("DEFLATE { LEVEL 6 }"), std::string::npos) << header;
  // h5dump decompresses a chunk of the worker threads' and the partial last one.
  const std::string second = hdf5test::h5dump("-m %.1f -d /Rows -s 30840 -c 1", ours);
  EXPECT_NE(second.find("30840,"), std::string::npos) << second;
  EXPECT_NE(second.find("15420.0,"), std::string::npos) << second;
  const std::string last = hdf5test::h5dump("-m %.1f -d /Rows -s 999999 -c 1", ours);
  EXPECT_NE(last.find("999999,"), std::string::npos) << last;
  EXPECT_NE(last.find("499999.5,"), std::string::npos) << last;
}

TEST(HDF5ChunkDeflaterTest, ChunksOfInterleavedDatasetsAreAllInTheFileInOrderWhenTheCloseReturns)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("interleaved.h5");
  const DeflaterTestTable table;
  std::vector<double> values;
  std::vector<char> rows;
  std::vector<std::string> texts;
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    auto* compound = new HDF5Compound(group, "Rows", table.columns, table.layout);
    // 512 doubles and 512 texts of 8 bytes a chunk.
    auto* doubles = new HDF5VectorDouble(group, "Values", nullptr, HDF5_COMPRESSION_FROM_PARENT, 4096);
    auto* strings = new HDF5VectorString(group, "Texts", 8, nullptr, nullptr, HDF5_COMPRESSION_FROM_PARENT, 4096);
    for (uint32_t i = 0; i < 100000; ++i)
    {
      const std::vector<char> row = table.row(i);
      compound->WriteRow(row.data());
      rows.insert(rows.end(), row.begin(), row.end());
      values.push_back(i * 0.25);
      doubles->WriteRow(1, &values.back());
      texts.push_back("t" + std::to_string(i));
      strings->WriteRow(texts.back());
    }
    file.Close();
    EXPECT_EQ(file.GetError(), 0);
  }
  EXPECT_TRUE(deflaterTestReadAll(path, "Tables/Rows") == rows);
  const std::vector<char> doubleBytes = deflaterTestReadAll(path, "Tables/Values");
  ASSERT_EQ(doubleBytes.size(), values.size() * sizeof(double));
  EXPECT_EQ(0, std::memcmp(doubleBytes.data(), values.data(), doubleBytes.size()));
  const std::vector<char> textBytes = deflaterTestReadAll(path, "Tables/Texts");
  ASSERT_EQ(textBytes.size(), texts.size() * 8);
  for (size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(std::string(textBytes.data() + 8 * i), texts[i]) << i;
  for (const char* name : {"Tables/Rows", "Tables/Values", "Tables/Texts"})
    EXPECT_EQ(deflaterTestOnlyFilter(path, name), std::make_pair(H5Z_FILTER_DEFLATE, 6u)) << name;
}

// A disk that fills at the first chunk, and one that takes the first few chunks (deflated, each of some 100 KiB)
// and fills at a later one.
TEST(HDF5ChunkDeflaterTest, AFullDiskWithChunksInFlightFailsTheTreeAndTheFileStillCloses)
{
  const struct
  {
    const char* what;
    size_t size;
    size_t room;
  } cases[] = {
    {"full from the first chunk", kelTest::FullFileSystem::SMALL, kelTest::FullFileSystem::PAGE},
    {"full after the first chunks", 8 * 1024 * 1024, 1024 * 1024},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const kelTest::FullFileSystem disk(c.size, c.room);
    if (!disk.mounted())
      GTEST_SKIP() << disk.reason();
    const DeflaterTestTable table;
    const ssize_t identifiers = hdf5test::openIdentifiers();
    HDF5File file(disk.file("full.h5"), HDF5_COMPRESSION_DEFLATE);
    ASSERT_EQ(file.GetError(), 0);
    auto* compound = new HDF5Compound(&file, "Rows", table.columns, table.layout);
    disk.fill();
    // Twenty chunks: many more than are in flight at once, and more than the room takes.
    bool lastWritten = true;
    for (uint32_t i = 0; i < 20 * DeflaterTestTable::CHUNK_ROWS; ++i)
      lastWritten = compound->WriteRow(table.row(i).data());
    EXPECT_FALSE(lastWritten);
    file.Close();
    EXPECT_NE(file.GetError(), 0);
    EXPECT_EQ(identifiers, hdf5test::openIdentifiers());
  }
}

// An error of the tree set while a chunk is in flight (a sibling's failed write) keeps that chunk and every
// later one out of the file, on a disk where each of them could be written.
TEST(HDF5ChunkDeflaterTest, AnErrorSetWhileAChunkIsInFlightKeepsItAndEveryLaterChunkOutOfTheFile)
{
  kelTest::ScratchDirectory scratch;
  const DeflaterTestTable table;
  int error = 0;
  std::string kept;
  {
    HDF5File file(scratch.file("stopped.h5"), HDF5_COMPRESSION_DEFLATE);
    auto* compound = new HDF5Compound(&file, "Rows", table.columns, table.layout);
    // The first chunk creates the dataset and goes to the deflater, which writes it only when the next
    // chunk is handed over or the dataset closes.
    uint32_t i = 0;
    for (; i < DeflaterTestTable::CHUNK_ROWS; ++i)
      ASSERT_TRUE(compound->WriteRow(table.row(i).data())) << i;
    // A scalar of the name the table already has cannot be created.
    error = HDF5AddScalar(&file, "Rows", 1.5);
    ASSERT_LT(error, 0);
    // The two chunks after it are refused as they fill.
    for (; i < 3 * DeflaterTestTable::CHUNK_ROWS; ++i)
    {
      const bool accepted = compound->WriteRow(table.row(i).data());
      if ((i + 1) % DeflaterTestTable::CHUNK_ROWS == 0)
      {
        EXPECT_FALSE(accepted) << i;
      }
    }
    file.Close();
    EXPECT_EQ(file.GetError(), error);
    // The failed file does not take the place of its name: it is read where it is kept.
    kept = file.keepIncomplete();
  }
  hdf5test::ReadFile read(kept);
  const hid_t dataSet = read.open("Rows");
  ASSERT_GE(dataSet, 0);
  EXPECT_EQ(H5Dget_storage_size(dataSet), 0u);
  H5Dclose(dataSet);
}

// A chunk whose write fails while the disk is full for a moment fails the file, although every write after
// it, the close's too, succeeds once there is room again. The file is written in a child process whose
// file-size limit stands at the file's size while the chunk is written.
TEST(HDF5ChunkDeflaterTest, AChunkThatFailedToBeWrittenFailsTheFileWhoseLaterWritesSucceed)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("gap.h5");
  const DeflaterTestTable table;
  const int status = hdf5test::inChildProcess([&] {
    const ssize_t identifiers = hdf5test::openIdentifiers();
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    auto* compound = new HDF5Compound(&file, "Rows", table.columns, table.layout);
    // The first chunk goes to the deflater, which writes it when a partial block is committed.
    uint32_t i = 0;
    for (; i < DeflaterTestTable::CHUNK_ROWS; ++i)
      compound->WriteRow(table.row(i).data());
    if (file.GetError() != 0 || !hdf5test::limitFileSizesTo(path))
      return 2;
    compound->WriteRow(table.row(i++).data());
    compound->CommitRows();
    if (!hdf5test::liftFileSizeLimit())
      return 2;
    for (; i < 3 * DeflaterTestTable::CHUNK_ROWS; ++i)
      compound->WriteRow(table.row(i).data());
    file.Close();
    // An identifier left open after the failure ends the child with 3.
    return hdf5test::openIdentifiers() != identifiers ? 3 : file.GetError() != 0 ? 1 : 0;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << kelTest::childEnd(status);
}

/// A file of one byte dataset of three chunks of 1024 bytes, deflated at level 6, and chunks for it handed to
/// a deflater: chunk i holds the byte i + 1 throughout.
class DeflaterTestBytes
{
public:
  static constexpr hsize_t CHUNK = 1024;
  static constexpr hsize_t CHUNKS = 3;

  explicit DeflaterTestBytes(const std::string& path) : file_(path, HDF5_COMPRESSION_DEFLATE)
  {
    const hsize_t size = CHUNK * CHUNKS;
    const hid_t space = H5Screate_simple(1, &size, nullptr);
    const hid_t creation = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(creation, 1, &CHUNK);
    H5Pset_deflate(creation, 6);
    dataSet_ = H5Dcreate2(file_.GetDataSet(), "Bytes", H5T_NATIVE_UCHAR, space, H5P_DEFAULT, creation, H5P_DEFAULT);
    H5Pclose(creation);
    H5Sclose(space);
    EXPECT_GE(dataSet_, 0);
  }
  ~DeflaterTestBytes() { H5Dclose(dataSet_); }
  DeflaterTestBytes(const DeflaterTestBytes&) = delete;
  DeflaterTestBytes& operator=(const DeflaterTestBytes&) = delete;

  void submit(HDF5ChunkDeflater& deflater, hsize_t chunk)
  {
    const std::vector<unsigned char> bytes(CHUNK, static_cast<unsigned char>(chunk + 1));
    const hsize_t offset[2] = {chunk * CHUNK, 0};
    deflater.submit(&file_, dataSet_, offset, bytes.data(), bytes.size());
  }

  /// The bytes of the chunk as the library reads them now; the fill value 0 where it was not written.
  std::vector<unsigned char> read(hsize_t chunk) const
  {
    std::vector<unsigned char> bytes(CHUNK, 0xff);
    const hid_t fileSpace = H5Dget_space(dataSet_);
    const hsize_t start = chunk * CHUNK;
    H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, &start, nullptr, &CHUNK, nullptr);
    const hid_t memorySpace = H5Screate_simple(1, &CHUNK, nullptr);
    EXPECT_GE(H5Dread(dataSet_, H5T_NATIVE_UCHAR, memorySpace, fileSpace, H5P_DEFAULT, bytes.data()), 0);
    H5Sclose(memorySpace);
    H5Sclose(fileSpace);
    return bytes;
  }

private:
  HDF5File file_;
  hid_t dataSet_ = -1;
};

/// A call of the host's thread that must not return before the worker is done with the first chunk, which a
/// worker holds when it is made.
struct DeflaterHandOver
{
  const char* what;
  std::function<void(std::unique_ptr<HDF5ChunkDeflater>& deflater, DeflaterTestBytes& bytes)> call;
  /// Whether the first chunk is in the file when the call returns.
  bool written;
};

// The drain writes the chunk; a chunk handed over while the queue is full (two chunks for one worker) waits for
// the oldest, which it writes, so that no more are in flight than the queue holds; the end joins the worker
// that still deflates a chunk it dropped, whose memory goes with the deflater.
TEST(HDF5ChunkDeflaterTest, ACallThatMustWaitForAWorkerReturnsOnlyOnceTheWorkerIsDone)
{
  const DeflaterHandOver handOvers[] = {
    {"drain", [](std::unique_ptr<HDF5ChunkDeflater>& deflater, DeflaterTestBytes&) { deflater->drain(); }, true},
    {"a chunk handed over into a full queue",
      [](std::unique_ptr<HDF5ChunkDeflater>& deflater, DeflaterTestBytes& bytes) {
        bytes.submit(*deflater, 1);
        bytes.submit(*deflater, 2);
      },
      true},
    {"the end", [](std::unique_ptr<HDF5ChunkDeflater>& deflater, DeflaterTestBytes&) { deflater.reset(); }, false},
  };
  for (const DeflaterHandOver& handOver : handOvers)
  {
    SCOPED_TRACE(handOver.what);
    kelTest::ScratchDirectory scratch;
    // Made before the deflater, so that a worker that a faulty end left running still finds them.
    kelTest::HeldPiece held;
    DeflaterTestBytes bytes(scratch.file("held.h5"));
    // The first chunk is held on the worker before it is deflated.
    auto deflater = std::make_unique<HDF5ChunkDeflater>(1,
      [&held](libdeflate_compressor* compressor, const std::vector<unsigned char>& raw,
        std::vector<unsigned char>& stream) {
        held.hold();
        return HDF5ChunkDeflater::zlibDeflate(compressor, raw, stream);
      });
    bytes.submit(*deflater, 0);
    ASSERT_TRUE(held.waitUntilHeld()) << "no worker took the chunk";
    handOver.call(deflater, bytes);
    held.pass();
    EXPECT_FALSE(held.passedWhileHeld()) << "the call returned while the worker deflated the chunk";
    EXPECT_EQ(bytes.read(0), std::vector<unsigned char>(DeflaterTestBytes::CHUNK, handOver.written ? 1 : 0));
  }
}

}
