/*
 * Writes rows through the vector and array classes, lets the file object close at the end of its
 * block, and reads the stored bytes back through the buffered readers. Rows collect in a buffer
 * bounded by a byte budget, and the first commit fixes the chunk size, so the tests choose budgets
 * and row sizes that make the chunks in the h5dump output predictable. Vectors hold one value in
 * each row; arrays hold rows of varying length, which are stored at the width of the longest and
 * filled up with zeros.
 */
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{

// Reads a whole array dataset as rows times rowBytes bytes, row after row, and sets both counts
// for the caller. The reader closes the identifier it is given. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value, so callers assert the counts before
// they index into the data.
std::vector<unsigned char> readRows(const hdf5test::ReadFile& read, const std::string& name, int& rows, int& rowBytes)
{
  HDF5ArrayBufferedRead reader;
  EXPECT_TRUE(reader.Open(read.open(name)));
  rows = reader.GetNumberOfEntries();
  rowBytes = reader.GetSizeOfEntry();
  std::vector<unsigned char> data(static_cast<size_t>(rows) * static_cast<size_t>(rowBytes));
  EXPECT_EQ(reader.GetData(data.data(), rows), rows);
  return data;
}

// A budget of 65536 bytes holds 8192 doubles, which becomes the chunk; 20000 rows fill two chunks
// and 3616 rows of a third.
TEST(HDF5Vector, NumbersAreBufferedByTheBudgetAndChunkedByTheFirstCommit)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("vector.h5");
  std::vector<double> values(20000);
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<double>(i) * 0.5;
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* vector = new HDF5VectorDouble(&file, "Values", nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536);
    EXPECT_TRUE(vector->WriteRow(values));
    // The count covers rows still in the buffer as well as committed ones.
    EXPECT_EQ(vector->GetNumberRows(), 20000);
    // Six bytes hold three shorts, so the fourth value goes beyond the first commit and the chunk
    // stays at 3. Its own setting of no compression overrules the file's.
    auto* shorts = new HDF5Vector16Int(&file, "Shorts", nullptr, HDF5_COMPRESSION_NONE, 6);
    const short some[] = {-1, 2, -3, 4};
    shorts->WriteRow(4, some);
    new HDF5Vector8UnsignedInt(&file, "Never", nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
  }
  const std::string dump = hdf5test::h5dump("-H -p", path);
  const std::string vector = hdf5test::block(dump, "DATASET", "Values");
  EXPECT_NE(vector.find("CHUNKED ( 8192 )"), std::string::npos) << vector;
  EXPECT_NE(vector.find("( 20000 ) / ( H5S_UNLIMITED )"), std::string::npos) << vector;
  EXPECT_NE(vector.find("DEFLATE { LEVEL 6 }"), std::string::npos) << vector;
  const std::string shorts = hdf5test::block(dump, "DATASET", "Shorts");
  EXPECT_NE(shorts.find("CHUNKED ( 3 )"), std::string::npos) << shorts;
  EXPECT_EQ(shorts.find("DEFLATE"), std::string::npos) << shorts;
  // Without a row the dataset is not created.
  EXPECT_EQ(dump.find("Never"), std::string::npos);
  hdf5test::ReadFile read(path);
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("Values")));
  std::vector<double> back(20000);
  ASSERT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(back.data()), 20000), 20000);
  EXPECT_EQ(back, values);
}

// A slot of 8 bytes keeps at most 7 characters and a NUL: abcdefghij is cut to abcdefg, and ab is
// followed by six NULs. The initial values come before the rows written later.
TEST(HDF5Vector, FixedStringsAreCutAndNulFilled)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("strings.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    std::vector<std::string> initial{"abcdefghij"};
    auto* vector = new HDF5VectorString(&file, "Fixed", 8, &initial, nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
    vector->WriteRow(std::string("ab"));
  }
  hdf5test::ReadFile read(path);
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("Fixed")));
  ASSERT_EQ(reader.GetSizeOfEntry(), 8);
  unsigned char slots[16];
  ASSERT_EQ(reader.GetData(slots, 2), 2);
  // Both strings are built with an explicit length of 16, so the NULs and what follows them are
  // compared too.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(slots), 16), std::string("abcdefg\0ab\0\0\0\0\0\0", 16));
}

// Texts around and far beyond the budget must come back whole and in order, mixed with short ones
// that are waiting in the buffer when a long one arrives.
TEST(HDF5Vector, VariableStringsOfAnyLengthKeepTheirRows)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("variable.h5");
  // With its closing NUL this text takes 524288 bytes, exactly the budget; the next one needs one
  // byte more.
  const std::string longest(524287, 'a');
  const std::string tooLong(524288, 'b');
  const std::string huge(2000000, 'c');
  std::vector<std::string> texts{"first", longest, "x", tooLong, "y", huge};
  for (int i = 0; i < 16390; ++i)
    texts.push_back(std::to_string(i));
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* vector = new HDF5VectorVariableString(&file, "Texts", nullptr, nullptr, HDF5_COMPRESSION_FROM_PARENT, 524288);
    for (const std::string& text : texts)
      EXPECT_TRUE(vector->WriteRow(text));
    EXPECT_EQ(vector->GetNumberRows(), static_cast<int>(texts.size()));
    EXPECT_EQ(file.GetError(), 0);
  }
  hdf5test::ReadFile read(path);
  HDF5VariableStringBufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("Texts")));
  ASSERT_EQ(reader.GetNumberOfEntries(), static_cast<int>(texts.size()));
  // The first commit held "first" alone: the next text did not fit beside it.
  EXPECT_EQ(reader.GetEntriesPerChunk(), 1);
  std::vector<std::string> back;
  // Asks for five rows more than there are; the result must stop at the last row.
  EXPECT_TRUE(reader.GetData(back, static_cast<int>(texts.size()) + 5));
  EXPECT_EQ(back, texts);
}

// Ten flags need two bytes: flags 0 and 2 give 0xA0, and flag 9 is the second bit of the second
// byte, 0x40. Unused bits and bytes are zero.
TEST(HDF5Array, FlagsArePackedMostSignificantBitFirst)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("flags.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* flags = new HDF5ArrayBool(&file, "Flags", nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536);
    std::vector<bool> row(10, false);
    row[0] = row[2] = row[9] = true;
    // An empty row that comes before any width is known is not stored, so five calls give four
    // rows.
    EXPECT_TRUE(flags->WriteRow(std::vector<bool>()));
    EXPECT_TRUE(flags->WriteRow(row));
    EXPECT_TRUE(flags->WriteRow(std::vector<bool>(12, true)));  // 12 flags still fit two bytes
    EXPECT_TRUE(flags->WriteRow(std::vector<bool>(17, true)));  // widened to three bytes
    // A plain array, since a vector of bool has no bools in memory that a pointer could refer to.
    const bool one[] = {true};
    EXPECT_TRUE(flags->WriteRow(1, one));
    EXPECT_EQ(flags->GetNumberRows(), 4);
  }
  hdf5test::ReadFile read(path);
  int rows = 0;
  int rowBytes = 0;
  const std::vector<unsigned char> data = readRows(read, "Flags", rows, rowBytes);
  ASSERT_EQ(rows, 4);
  ASSERT_EQ(rowBytes, 3);
  const std::vector<unsigned char> expected{0xA0, 0x40, 0, 0xFF, 0xF0, 0, 0xFF, 0xFF, 0x80, 0x80, 0, 0};
  EXPECT_EQ(data, expected);
  const std::string dump = hdf5test::block(hdf5test::h5dump("-H -p", path), "DATASET", "Flags");
  // The wider third row forced out the two rows buffered before it, so the chunk is 2 rows of 2
  // bytes although the dataset ends up 3 bytes wide.
  EXPECT_NE(dump.find("CHUNKED ( 2, 2 )"), std::string::npos) << dump;
}

// A row wider than those before it widens the dataset, and narrower rows, earlier or later, read
// back with zeros at the end.
TEST(HDF5Array, BlobsAreWidenedAndZeroFilled)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("blobs.h5");
  const std::vector<unsigned char> big(70000, 0x5A);
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* blobs = new HDF5ArrayByte(&file, "Blob 0", nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536);
    EXPECT_TRUE(blobs->WriteRow(std::vector<unsigned char>()));
    EXPECT_TRUE(blobs->WriteRow(std::vector<unsigned char>{1, 2, 3}));
    // Commits a single row of 3 bytes, which fixes the chunk at 1 by 3 before the wider row
    // arrives.
    EXPECT_TRUE(blobs->CommitRows());
    // Now that a width is known, an empty row counts and reads back as zeros, unlike the one at
    // the start.
    EXPECT_TRUE(blobs->WriteRow(std::vector<unsigned char>()));
    EXPECT_TRUE(blobs->WriteRow(std::vector<unsigned char>{4, 5, 6, 7, 8}));
    EXPECT_TRUE(blobs->WriteRow(std::vector<unsigned char>{9}));
    EXPECT_EQ(blobs->GetNumberRows(), 4);
    // A blob larger than the budget gets a buffer of its own size.
    auto* large = new HDF5ArrayByte(&file, "Blob 1", nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536);
    EXPECT_TRUE(large->WriteRow(big));
    EXPECT_TRUE(large->WriteRow(std::vector<unsigned char>{7}));
    auto* values = new HDF5ArrayDouble(&file, "Values", nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536);
    values->WriteRow(std::vector<double>{1, 2, 3, 4});
    // Both rows are still buffered when the file closes, so they share the first commit and the
    // chunk is 2 by 4, counted in doubles and not in bytes.
    values->WriteRow(std::vector<double>{5});
    EXPECT_EQ(file.GetError(), 0);
  }
  hdf5test::ReadFile read(path);
  int rows = 0;
  int rowBytes = 0;
  const std::vector<unsigned char> data = readRows(read, "Blob 0", rows, rowBytes);
  ASSERT_EQ(rows, 4);
  ASSERT_EQ(rowBytes, 5);
  // Four rows of 5 bytes: the first blob, the empty one, the widest one and the single 9.
  EXPECT_EQ(data, (std::vector<unsigned char>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0}));
  const std::vector<unsigned char> large = readRows(read, "Blob 1", rows, rowBytes);
  ASSERT_EQ(rows, 2);
  ASSERT_EQ(rowBytes, 70000);
  EXPECT_EQ(std::vector<unsigned char>(large.begin(), large.begin() + 70000), big);
  std::vector<unsigned char> seven(70000, 0);
  seven[0] = 7;
  EXPECT_EQ(std::vector<unsigned char>(large.begin() + 70000, large.end()), seven);
  const std::vector<unsigned char> values = readRows(read, "Values", rows, rowBytes);
  ASSERT_EQ(rows, 2);
  std::vector<double> back(8);
  // Two rows of four doubles are 64 bytes, which fill the 8 doubles exactly; copying avoids
  // reading doubles through a byte pointer.
  std::memcpy(back.data(), values.data(), values.size());
  EXPECT_EQ(back, (std::vector<double>{1, 2, 3, 4, 5, 0, 0, 0}));
  const std::string dump = hdf5test::h5dump("-H -p", path);
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Blob 0").find("CHUNKED ( 1, 3 )"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Blob 0").find("DEFLATE { LEVEL 6 }"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Blob 1").find("CHUNKED ( 1, 70000 )"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Values").find("CHUNKED ( 2, 4 )"), std::string::npos) << dump;
}

}
