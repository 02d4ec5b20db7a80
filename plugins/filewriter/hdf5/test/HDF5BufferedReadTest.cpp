/*
 * Checks the buffered readers for single entries, for rows of two-dimensional datasets and for
 * variable-length strings against datasets written with the plain HDF5 C interface. The fixture
 * makes a dataset and hands its open identifier to a reader, which has to close it whether Open
 * succeeds or not. GetData then continues from where the previous call stopped, across block
 * boundaries, and the byte readers fill the part of the buffer past the last entry with zeros.
 */
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace
{

/// A file of datasets made directly with the C interface. Each test ends with the identifiers open that were open
/// before it: a reader closes what it was given, also what it refused, and the leak check does not see one left open,
/// which the library closes as the program ends.
class Fixture : public ::testing::Test
{
protected:
  // The path comes from scratch_, which is declared before file_ and is therefore ready here.
  Fixture() : file_(H5Fcreate(scratch_.file("read.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT)) {}
  // Runs after TearDown, so the file is still open, and counted, when the identifiers are
  // compared.
  ~Fixture() override { H5Fclose(file_); }
  void TearDown() override { EXPECT_EQ(identifiers_, hdf5test::openIdentifiers()); }

  /// A dataset of the type and dimensions, chunked when chunk is given, holding the data when given.
  hid_t make(const std::string& name, hid_t type, std::vector<hsize_t> dimensions, std::vector<hsize_t> chunk,
    const void* data)
  {
    // HDF5 lets only chunked datasets grow, so the unlimited maximum is passed only with a chunk;
    // otherwise the null pointer fixes the maximum at the current dimensions.
    std::vector<hsize_t> maximum(dimensions.size(), H5S_UNLIMITED);
    const hid_t space = H5Screate_simple(static_cast<int>(dimensions.size()), dimensions.data(),
      chunk.empty() ? nullptr : maximum.data());
    const hid_t creation = H5Pcreate(H5P_DATASET_CREATE);
    if (!chunk.empty())
      H5Pset_chunk(creation, static_cast<int>(chunk.size()), chunk.data());
    const hid_t dataSet = H5Dcreate2(file_, name.c_str(), type, space, H5P_DEFAULT, creation, H5P_DEFAULT);
    EXPECT_GE(dataSet, 0) << name;
    if (data != nullptr)
    {
      EXPECT_GE(H5Dwrite(dataSet, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, data), 0);
    }
    // Both must be closed here: one left open would raise the count that TearDown compares.
    H5Pclose(creation);
    H5Sclose(space);
    return dataSet;
  }

  kelTest::ScratchDirectory scratch_;
  hid_t file_;
  // Declared after file_ so that it is initialised once the file is open: the count includes the
  // file, as the one in TearDown does.
  const ssize_t identifiers_ = hdf5test::openIdentifiers();
};

TEST_F(Fixture, ChunkedEntriesAreReadByChunksAndTheRestIsZeroed)
{
  std::vector<int> values(25);
  for (int i = 0; i < 25; ++i)
    values[static_cast<size_t>(i)] = i + 1;
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(make("ints", H5T_NATIVE_INT, {25}, {10}, values.data())));
  EXPECT_EQ(reader.GetNumberOfEntries(), 25);
  EXPECT_EQ(reader.GetSizeOfEntry(), 4);
  EXPECT_EQ(reader.GetEntriesPerChunk(), 10);
  std::vector<int> first(7, -1);
  // Stops inside the first chunk of 10, so the next call has to begin with the 3 entries left of
  // it.
  ASSERT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(first.data()), 7), 7);
  EXPECT_EQ(first, std::vector<int>(values.begin(), values.begin() + 7));
  std::vector<int> rest(30, -1);
  // 25 - 7 = 18 entries remain: 3 from the first chunk, 10 from the second and 5 from the third.
  ASSERT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(rest.data()), 30), 18);
  // The figure follows the block read last, and the final one holds only 25 - 20 = 5 entries.
  EXPECT_EQ(reader.GetEntriesPerChunk(), 5);
  std::vector<int> expected(values.begin() + 7, values.end());
  // The 12 places past the end held -1 before the call and must come back as 0.
  expected.resize(30, 0);
  EXPECT_EQ(rest, expected);
  // At the end the count is 0 but the buffer is still cleared: rest[0] held 8 before this call.
  EXPECT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(rest.data()), 3), 0);
  EXPECT_EQ(rest[0], 0);
  EXPECT_TRUE(reader.Close());
  EXPECT_EQ(reader.GetNumberOfEntries(), 0);
}

TEST_F(Fixture, BlocksOfContiguousDatasets)
{
  std::vector<double> values(40000, 1.5);
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(make("doubles", H5T_NATIVE_DOUBLE, {40000}, {}, values.data())));
  // 16384 doubles of 8 bytes make 131072 bytes, so 40000 values take three blocks: 16384, 16384
  // and 7232.
  EXPECT_EQ(reader.GetEntriesPerChunk(), 16384);
  std::vector<double> back(40000);
  EXPECT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(back.data()), 40000), 40000);
  EXPECT_EQ(back, values);
  std::vector<double> few{1, 2, 3};
  HDF5BufferedRead small;
  ASSERT_TRUE(small.Open(make("few", H5T_NATIVE_DOUBLE, {3}, {}, few.data())));
  // The block size is not cut down to the 3 entries the dataset has.
  EXPECT_EQ(small.GetEntriesPerChunk(), 16384);
  std::vector<double> fewBack(3);
  EXPECT_EQ(small.GetData(reinterpret_cast<unsigned char*>(fewBack.data()), 3), 3);
  EXPECT_EQ(fewBack, few);
  // A two-dimensional dataset that is not chunked is read in blocks of whole rows.
  std::vector<unsigned char> bytes(3 * 200000);
  // 251 does not divide the row length of 200000, so the rows begin with different values (0, 204
  // and 157) and a row read from the wrong place would differ.
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(i % 251);
  HDF5ArrayBufferedRead rows;
  ASSERT_TRUE(rows.Open(make("rows", H5T_NATIVE_UCHAR, {3, 200000}, {}, bytes.data())));
  // One row of 200000 bytes is already larger than the 131072 bytes of a block above; as rows are
  // not split, each block is a single row.
  EXPECT_EQ(rows.GetEntriesPerChunk(), 1);
  EXPECT_EQ(rows.GetSizeOfEntry(), 200000);
  std::vector<unsigned char> back2(bytes.size());
  EXPECT_EQ(rows.GetData(back2.data(), 3), 3);
  EXPECT_EQ(back2, bytes);
}

TEST_F(Fixture, RowsWiderThanTheirChunksAreReadWhole)
{
  std::vector<unsigned char> bytes(6 * 9);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(i + 1);
  HDF5ArrayBufferedRead reader;
  ASSERT_TRUE(reader.Open(make("wide", H5T_NATIVE_UCHAR, {6, 9}, {4, 2}, bytes.data())));
  // The chunk's row count sets the block: 6 rows come as 4 and then 2. Its width does not limit
  // the entry, since a row of 9 columns spans five chunks of 2.
  EXPECT_EQ(reader.GetEntriesPerChunk(), 4);
  EXPECT_EQ(reader.GetSizeOfEntry(), 9);
  std::vector<unsigned char> back(bytes.size());
  EXPECT_EQ(reader.GetData(back.data(), 6), 6);
  EXPECT_EQ(back, bytes);
}

TEST_F(Fixture, BadDatasetsGiveACleanFalse)
{
  const hid_t variable = H5Tcopy(H5T_C_S1);
  H5Tset_size(variable, H5T_VARIABLE);
  const hid_t vlen = H5Tvlen_create(H5T_NATIVE_INT);
  const hid_t scalarSpace = H5Screate(H5S_SCALAR);
  // This identifier stays the test's own and is closed at the end; the case below opens the
  // dataset a second time for the reader to close.
  const hid_t scalar = H5Dcreate2(file_, "scalar", H5T_NATIVE_INT, scalarSpace, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  H5Sclose(scalarSpace);
  struct Case
  {
    const char* what;
    std::function<bool()> open;
  };
  // The lambdas run only in the loop below and capture by reference, so variable and vlen must
  // stay open until it has finished. Each reader is a temporary, gone when its call returns.
  const std::vector<Case> cases{
    {"array reader on one dimension", [&] { return HDF5ArrayBufferedRead().Open(make("a1", H5T_NATIVE_INT, {4}, {}, nullptr)); }},
    {"entry reader on two dimensions", [&] { return HDF5BufferedRead().Open(make("a2", H5T_NATIVE_INT, {2, 2}, {}, nullptr)); }},
    {"string reader on two dimensions", [&] { return HDF5VariableStringBufferedRead().Open(make("a3", variable, {2, 2}, {}, nullptr)); }},
    {"string reader on fixed entries", [&] { return HDF5VariableStringBufferedRead().Open(make("a4", H5T_NATIVE_INT, {3}, {}, nullptr)); }},
    {"entry reader on variable strings", [&] { return HDF5BufferedRead().Open(make("a5", variable, {3}, {}, nullptr)); }},
    {"entry reader on variable lengths", [&] { return HDF5BufferedRead().Open(make("a6", vlen, {3}, {}, nullptr)); }},
    {"rows of no columns", [&] { return HDF5ArrayBufferedRead().Open(make("a7", H5T_NATIVE_INT, {3, 0}, {1, 1}, nullptr)); }},
    {"scalar dataset", [&] { return HDF5BufferedRead().Open(H5Dopen2(file_, "scalar", H5P_DEFAULT)); }},
    {"no dataset", [&] { return HDF5BufferedRead().Open(-1); }},
    {"a group", [&] { return HDF5BufferedRead().Open(H5Gcreate2(file_, "group", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT)); }},
  };
  // These failures are expected; the block keeps the library from printing its error stack for
  // them.
  H5E_BEGIN_TRY
  {
    for (const Case& c : cases)
      EXPECT_FALSE(c.open()) << c.what;
  }
  H5E_END_TRY;
  H5Dclose(scalar);
  H5Tclose(vlen);
  H5Tclose(variable);
}

TEST_F(Fixture, EmptyDatasetsAndNotOpenReadersHandOutNothing)
{
  HDF5BufferedRead empty;
  ASSERT_TRUE(empty.Open(make("empty", H5T_NATIVE_INT, {0}, {8}, nullptr)));
  EXPECT_EQ(empty.GetNumberOfEntries(), 0);
  int buffer[4] = {1, 2, 3, 4};
  // No entries are handed out, yet the four integers are overwritten with zeros.
  EXPECT_EQ(empty.GetData(reinterpret_cast<unsigned char*>(buffer), 4), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[3], 0);
  HDF5BufferedRead never;
  EXPECT_EQ(never.GetData(reinterpret_cast<unsigned char*>(buffer), 4), 0);
  EXPECT_EQ(never.GetSizeOfEntry(), 0);
  HDF5VariableStringBufferedRead strings;
  std::vector<std::string> out;
  // The string reader returns success instead of a count, and leaves the vector empty where the
  // byte readers would pad.
  EXPECT_TRUE(strings.GetData(out, 3));
  EXPECT_TRUE(out.empty());
  // A second Open while a dataset is held fails, and closes the dataset it was given.
  EXPECT_FALSE(empty.Open(make("other", H5T_NATIVE_INT, {2}, {}, nullptr)));
  // The first dataset is still the one held: it has 0 entries, while the refused one has 2.
  EXPECT_EQ(empty.GetNumberOfEntries(), 0);
}

TEST_F(Fixture, StringsAreHandedOutInRowOrderAcrossBlocks)
{
  const hid_t variable = H5Tcopy(H5T_C_S1);
  H5Tset_size(variable, H5T_VARIABLE);
  // Text i is i copies of one letter, so text 3 is "ddd"; the first is empty, and no two are
  // equal.
  std::vector<std::string> texts;
  for (int i = 0; i < 23; ++i)
    texts.push_back(std::string(static_cast<size_t>(i), 'a' + static_cast<char>(i % 26)));
  // Collected only once texts is complete, because a growing vector moves its strings and can
  // leave earlier c_str pointers dangling.
  std::vector<const char*> pointers;
  for (const std::string& text : texts)
    pointers.push_back(text.c_str());
  HDF5VariableStringBufferedRead reader;
  ASSERT_TRUE(reader.Open(make("texts", variable, {23}, {10}, pointers.data())));
  EXPECT_EQ(reader.GetEntriesPerChunk(), 10);
  std::vector<std::string> back;
  // GetData appends to the vector: first 4 texts, then the 19 that are left of the 100 asked for,
  // out of blocks of 10, 10 and 3.
  EXPECT_TRUE(reader.GetData(back, 4));
  EXPECT_TRUE(reader.GetData(back, 100));
  EXPECT_EQ(back, texts);
  // With all texts handed out, a further call still succeeds and adds nothing.
  EXPECT_TRUE(reader.GetData(back, 1));
  EXPECT_EQ(back.size(), texts.size());
  H5Tclose(variable);
}

}
