/*
 * Checks tables of compound rows from the layout in memory to the bytes in the file. A list of
 * conversions gives each column its place in a row, rows are packed through those conversions or
 * copied in directly, and HDF5Compound buffers them and commits them to a chunked dataset. The
 * writing tests close the file by ending its scope, which commits the rows still buffered, and
 * only then read it back through HDF5BufferedRead or as h5dump's text. Other tests cover the
 * layout alone and lists that do not match.
 */
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// A table's columns and the place of each in a row; both lists run in the same order, and a table
// can only be written when they have the same length.
struct Table
{
  HDF5AttributeList columns;
  HDF5ConversionList layout;
};

// Builds both lists from name and type pairs. Each conversion advances the shared row length and
// is given the one before it, which takes up any alignment gap.
Table declare(const std::vector<std::pair<std::string, UTILS::VariableType_t>>& members)
{
  Table table;
  int rowLength = 0;
  // Room for every member up front keeps the elements where they are, so the pointer to the
  // previous column stays valid as the next one is added.
  table.layout.reserve(members.size());
  for (const auto& [name, type] : members)
  {
    table.layout.emplace_back(type, &rowLength, table.layout.empty() ? nullptr : &table.layout.back());
    table.columns.emplace_back(name, "", "", 0);
  }
  return table;
}

/// Writes rows of (index, index / 2, index % 256) into a UINT32, FLOAT64, UINT8 table.
void writeRows(HDF5Compound& compound, const Table& table, int rows, int first = 0)
{
  // One zeroed buffer serves all the rows, so the padding between the columns stays zero.
  std::vector<char> row(static_cast<size_t>(table.layout.GetRowSize()));
  for (int i = first; i < first + rows; ++i)
  {
    const auto index = static_cast<uint32_t>(i);
    const unsigned char low = static_cast<unsigned char>(i % 256);
    table.layout[0].Transfer(row.data(), &index);
    table.layout[1].Transfer(row.data(), i / 2.0);
    table.layout[2].Transfer(row.data(), &low);
    compound.WriteRow(row.data());
  }
}

TEST(HDF5Conversion, LayoutFollowsNaturalAlignmentWithGapsOnThePreviousColumn)
{
  // The index takes 4 bytes, the double must start at a multiple of 8, and the gap of 4 is added
  // to the first column: its value size becomes 8. The row is 8 + 8 + 1 = 17 bytes, with no
  // padding at its end.
  const Table table = declare({{"a", UTILS::VT_UINT32}, {"b", UTILS::VT_FLOAT64}, {"c", UTILS::VT_UINT8}});
  EXPECT_EQ(table.layout[0].GetOffset(), 0);
  EXPECT_EQ(table.layout[1].GetOffset(), 8);
  EXPECT_EQ(table.layout[2].GetOffset(), 16);
  EXPECT_EQ(table.layout[0].GetValueSize(), 8);
  EXPECT_EQ(table.layout.GetRowSize(), 17);
  const Table mixed = declare({{"a", UTILS::VT_UINT8}, {"b", UTILS::VT_INT16}, {"c", UTILS::VT_UINT8},
    {"d", UTILS::VT_FLOAT32}, {"e", UTILS::VT_BLOB}, {"f", UTILS::VT_STRING}, {"g", UTILS::VT_INT64}});
  // The fourth column would start at 5 and moves to 8 for its 4-byte alignment. The blob at 12
  // takes no room, so the text starts at 12 too; its 4 bytes end at 16, where the 8-byte integer
  // fits without a gap.
  const int offsets[] = {0, 2, 4, 8, 12, 12, 16};
  for (size_t i = 0; i < mixed.layout.size(); ++i)
    EXPECT_EQ(mixed.layout[i].GetOffset(), offsets[i]) << i;
  EXPECT_EQ(mixed.layout.GetRowSize(), 24);
  EXPECT_EQ(mixed.layout[4].GetHDF5Type(), 0);
  EXPECT_EQ(mixed.layout[0].GetBlobIndex(), HDF5Conversion::NO_BLOB);
  int rowLength = 0;
  // A blob column given a type and an index does take room: 4 bytes for the native unsigned
  // integer.
  HDF5Conversion blob(H5T_NATIVE_UINT, UTILS::VT_BLOB, 2u, &rowLength, nullptr);
  EXPECT_EQ(blob.GetBlobIndex(), 2u);
  EXPECT_EQ(rowLength, 4);
}

TEST(HDF5Conversion, TextIsCutToTheSlotAndTerminated)
{
  const Table table = declare({{"s", UTILS::VT_STRING}, {"n", UTILS::VT_UINT32}});
  char row[8];
  // Filled with a visible character so that a byte which a transfer leaves untouched shows.
  std::memset(row, 'x', sizeof(row));
  EXPECT_EQ(table.layout[0].Transfer(row, std::string("abcdef")), 4);
  EXPECT_EQ(std::string(row, 4), std::string("abc\0", 4));
  // A shorter text after a longer one: the rest of the slot must be zeroed, or the "bc" of the
  // first would remain.
  table.layout[0].Transfer(row, std::string("a"));
  EXPECT_EQ(std::string(row, 4), std::string("a\0\0\0", 4));
  const uint32_t value = 0x01020304;
  table.layout[1].Transfer(row, &value);
  uint32_t back = 0;
  // The conversion is given the start of the row and adds its own offset, here 4.
  EXPECT_EQ(table.layout[1].ReverseTransfer(&back, reinterpret_cast<const unsigned char*>(row)), 4);
  EXPECT_EQ(back, value);
}

TEST(HDF5Compound, ChunksAreTheFirstCommitAndRowsReadBack)
{
  const Table table = declare({{"Index", UTILS::VT_UINT32}, {"Half", UTILS::VT_FLOAT64}, {"Low", UTILS::VT_UINT8}});
  // The buffer's budget of 524288 bytes holds 30840 whole rows of 17 bytes (524280), with 8 bytes
  // left over.
  const int perBuffer = 524288 / 17;
  ASSERT_EQ(perBuffer, 30840);
  struct Case
  {
    int rows;
    // The expected rows per chunk: 10 where the close commits a table of 10 rows, 30840 where the
    // buffer fills first.
    int chunk;
    /// The rows after which the file is flushed; 0 for none.
    int flushedAfter;
  };
  // A flush creates the dataset chunked by a full buffer, as the buffer's first fill would have.
  for (const Case& c : {Case{10, 10, 0}, Case{2 * perBuffer + 5, perBuffer, 0}, Case{perBuffer, perBuffer, 0},
         Case{perBuffer + 5, perBuffer, 10}})
  {
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.file("table.h5");
    {
      HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
      auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
      auto* compound = new HDF5Compound(group, "Samples", table.columns, table.layout);
      new HDF5Compound(group, "Unused", table.columns, table.layout);
      writeRows(*compound, table, c.flushedAfter);
      // Where no rows precede it, the flush must not settle the chunk size: the first case still
      // gets chunks of 10.
      file.flush();
      writeRows(*compound, table, c.rows - c.flushedAfter, c.flushedAfter);
      // Rows still in the buffer count as well as the committed ones.
      EXPECT_EQ(compound->GetNumberRows(), c.rows);
    }
    const std::string dump = hdf5test::block(hdf5test::h5dump("-H -p", path), "DATASET", "Samples");
    EXPECT_NE(dump.find("CHUNKED ( " + std::to_string(c.chunk) + " )"), std::string::npos) << dump;
    EXPECT_NE(dump.find("( " + std::to_string(c.rows) + " ) / ( H5S_UNLIMITED )"), std::string::npos) << dump;
    // The level comes from the file, through the group that takes its compression from its parent.
    EXPECT_NE(dump.find("COMPRESSION DEFLATE { LEVEL 6 }"), std::string::npos) << dump;
    EXPECT_NE(dump.find("H5T_STD_U32LE \"Index\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("H5T_IEEE_F64LE \"Half\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("H5T_STD_U8LE \"Low\""), std::string::npos) << dump;

    hdf5test::ReadFile read(path);
    // A table that never got a row leaves no dataset.
    EXPECT_FALSE(read.exists("Tables/Unused"));
    HDF5BufferedRead reader;
    ASSERT_TRUE(reader.Open(read.open("Tables/Samples")));
    ASSERT_EQ(reader.GetSizeOfEntry(), 17);
    const hid_t type = H5Dget_type(read.open("Tables/Samples"));
    // The gap after the index is kept in the file, so the rows read back can be unpacked with the
    // layout that packed them.
    EXPECT_EQ(H5Tget_member_offset(type, 1), 8u);
    EXPECT_EQ(H5Tget_member_offset(type, 2), 16u);
    H5Tclose(type);
    std::vector<unsigned char> rows(static_cast<size_t>(c.rows) * 17);
    // A single call reads across chunks: 61685 rows in the second case, from two full chunks and 5
    // rows of a third.
    ASSERT_EQ(reader.GetData(rows.data(), c.rows), c.rows);
    // The stride is odd, so the low byte differs from one compared row to the next.
    for (int i = 0; i < c.rows; i += 997)
    {
      uint32_t index = 0;
      double half = 0;
      unsigned char low = 0;
      table.layout[0].ReverseTransfer(&index, rows.data() + i * 17);
      table.layout[1].ReverseTransfer(&half, rows.data() + i * 17);
      table.layout[2].ReverseTransfer(&low, rows.data() + i * 17);
      ASSERT_EQ(index, static_cast<uint32_t>(i));
      ASSERT_EQ(half, i / 2.0);
      ASSERT_EQ(low, i % 256);
    }
  }
}

TEST(HDF5Compound, RowsWiderThanTheBufferGetABufferOfTheirOwn)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("wide.h5");
  Table table = declare({{"first", UTILS::VT_FLOAT64}, {"last", UTILS::VT_FLOAT64}});
  // The padding after the first member makes the row wider than the buffer's budget.
  table.layout[0].IncreaseValueSize(600000);
  const int rowSize = table.layout.GetRowSize();
  ASSERT_GT(rowSize, 524288);
  std::vector<char> row(static_cast<size_t>(rowSize));
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    // An empty name makes the dataset "NoNameGiven", under which it is opened below.
    auto* compound = new HDF5Compound(&file, "", table.columns, table.layout);
    for (int i = 0; i < 3; ++i)
    {
      const double first = i;
      const double last = -i;
      std::memcpy(row.data(), &first, 8);
      // The second member is the last 8 bytes of the row, wherever the padding puts it.
      std::memcpy(row.data() + rowSize - 8, &last, 8);
      EXPECT_TRUE(compound->WriteRow(row.data()));
    }
    EXPECT_EQ(file.GetError(), 0);
  }
  hdf5test::ReadFile read(path);
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("NoNameGiven")));
  EXPECT_EQ(reader.GetNumberOfEntries(), 3);
  EXPECT_EQ(reader.GetSizeOfEntry(), rowSize);
  // Not even one row fits the budget, so the buffer holds a single row and each row becomes its
  // own chunk.
  EXPECT_EQ(reader.GetEntriesPerChunk(), 1);
  for (int i = 0; i < 3; ++i)
  {
    // Each call goes on at the entry after the last one read.
    ASSERT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(row.data()), 1), 1);
    double first = 0;
    double last = 0;
    std::memcpy(&first, row.data(), 8);
    std::memcpy(&last, row.data() + rowSize - 8, 8);
    EXPECT_EQ(first, i);
    EXPECT_EQ(last, -i);
  }
}

TEST(HDF5Compound, TextColumnsAreFourByteStringsAndLeaveNoTypeOpen)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("codes.h5");
  hid_t member = 0;
  {
    const Table table = declare({{"Code", UTILS::VT_STRING}, {"Count", UTILS::VT_UINT32}});
    // Kept beyond the life of the table and the file, to be tried once both are gone.
    member = table.layout[0].GetHDF5Type();
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    auto* compound = new HDF5Compound(&file, "Codes", table.columns, table.layout);
    std::vector<char> row(static_cast<size_t>(table.layout.GetRowSize()));
    // "WXYZ" fills all 4 bytes and loses its last letter to the terminator; "AB" fits.
    const std::pair<std::string, uint32_t> rows[] = {{"AB", 7}, {"WXYZ", 9}};
    for (const auto& [code, count] : rows)
    {
      table.layout[0].Transfer(row.data(), code);
      table.layout[1].Transfer(row.data(), &count);
      EXPECT_TRUE(compound->WriteRow(row.data()));
    }
  }
  // With the file and the table's layout gone nothing that they opened is left to close: the text
  // column's type is the library's own.
  herr_t closed = 0;
  // Closing would succeed on a type left open, so the failure is the result wanted; the macros
  // silence the library's report of it.
  H5E_BEGIN_TRY { closed = H5Tclose(member); } H5E_END_TRY;
  EXPECT_LT(closed, 0);
  const std::string dump = hdf5test::block(hdf5test::h5dump("-d /Codes", path), "DATASET", "/Codes");
  EXPECT_NE(dump.find("STRSIZE 4;"), std::string::npos) << dump;
  EXPECT_NE(dump.find("(0): {\n         \"AB\",\n         7\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("(1): {\n         \"WXY\",\n         9\n"), std::string::npos) << dump;
}

TEST(HDF5Compound, RowsFromDoublesFillTheColumnsInOrder)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("doubles.h5");
  HDF5AttributeList columns;
  HDF5ConversionList layout;
  for (const char* name : {"x", "y", "z"})
  {
    columns.emplace_back(name, "", "", 0);
    // No running row length is given here, yet the three doubles must come back side by side, 24
    // bytes a row.
    layout.emplace_back(UTILS::VT_FLOAT64, nullptr, nullptr);
  }
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    auto* compound = new HDF5Compound(&file, "Points", columns, layout);
    const double values[] = {1.5, -2.5, 1e300};
    compound->WriteRow(3, values);
    // Two values leave the third column 0.0, not the 1e300 of the row before; a count of 9 stops
    // at the three columns.
    compound->WriteRow(2, values);
    compound->WriteRow(9, values);
  }
  hdf5test::ReadFile read(path);
  HDF5BufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("Points")));
  double rows[9];
  ASSERT_EQ(reader.GetData(reinterpret_cast<unsigned char*>(rows), 3), 3);
  const double expected[] = {1.5, -2.5, 1e300, 1.5, -2.5, 0.0, 1.5, -2.5, 1e300};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(rows[i], expected[i]) << i;
}

TEST(HDF5Compound, ListsOfOtherLengthsRecordAnErrorInsteadOfWriting)
{
  kelTest::ScratchDirectory scratch;
  Table table = declare({{"a", UTILS::VT_UINT32}, {"b", UTILS::VT_UINT32}});
  // Two columns now face a layout of one.
  table.layout.pop_back();
  HDF5File file(scratch.file("bad.h5"), HDF5_COMPRESSION_NONE);
  auto* compound = new HDF5Compound(&file, "Bad", table.columns, table.layout);
  const char row[8] = {};
  compound->WriteRow(row);
  // The row is accepted into the buffer and counted; the mismatch comes out when the rows are
  // committed.
  EXPECT_EQ(compound->GetNumberRows(), 1);
  EXPECT_FALSE(compound->CommitRows());
  EXPECT_LT(file.GetError(), 0);

  // A table without columns has no buffer: its every row commits, and fails.
  HDF5File none(scratch.file("none.h5"), HDF5_COMPRESSION_NONE);
  auto* empty = new HDF5Compound(&none, "None", HDF5AttributeList(), HDF5ConversionList());
  EXPECT_FALSE(empty->WriteRow(row));
  EXPECT_LT(none.GetError(), 0);
}

}
