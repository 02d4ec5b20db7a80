/*
 * Checks what a CustomTable leaves in an HDF5 file: its rows, column catalogue, header, index and
 * valid flags. Each test builds names and layout with one helper and writes inside an inner block;
 * when that block ends, the tables and then the file are destroyed, and only then is anything read
 * back. Values come through the buffered readers, while member names, types and filters are looked
 * up in the text of h5dump.
 */
#include "plugins/filewriter/hdf5/CustomTable.h"
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{

// The two lists a table is built from, filled in parallel so that entry i of each describes column
// i.
struct Columns
{
  HDF5AttributeList names;
  HDF5ConversionList layout;
};

// Lays the members out one after another: every conversion gets the shared rowLength and a pointer
// to the one before it. A blob is laid out as an unsigned number and takes the next blob index,
// counted from 0 over the blobs alone.
Columns columns(const std::vector<std::pair<std::string, UTILS::VariableType_t>>& members)
{
  Columns result;
  int rowLength = 0;
  unsigned int blobs = 0;
  // Reserved up front because each conversion is given a pointer to the element before it: a
  // vector growing during the loop would move its elements and leave those pointers dangling.
  result.layout.reserve(members.size());
  for (const auto& [name, type] : members)
  {
    HDF5Conversion* previous = result.layout.empty() ? nullptr : &result.layout.back();
    if (type == UTILS::VT_BLOB)
      result.layout.emplace_back(H5T_NATIVE_UINT, type, blobs++, &rowLength, previous);
    else
      result.layout.emplace_back(type, &rowLength, previous);
    result.names.emplace_back(name, "", "", 0);
  }
  return result;
}

/// The rows of a one-dimensional dataset of unsigned 32-bit members.
std::vector<std::vector<uint32_t>> readUnsigned(const hdf5test::ReadFile& read, const std::string& name)
{
  HDF5BufferedRead reader;
  EXPECT_TRUE(reader.Open(read.open(name))) << name;
  // Holds only for rows of 4-byte members without gaps: an entry of 20 bytes, as in the column
  // catalogue, gives 5 members.
  const int members = reader.GetSizeOfEntry() / 4;
  std::vector<uint32_t> data(static_cast<size_t>(reader.GetNumberOfEntries() * members));
  const int rows = reader.GetData(reinterpret_cast<unsigned char*>(data.data()), reader.GetNumberOfEntries());
  std::vector<std::vector<uint32_t>> result;
  // Only the rows GetData reports are returned, so a short read shows up as missing rows in the
  // caller's comparison.
  for (int r = 0; r < rows; ++r)
    result.emplace_back(data.begin() + r * members, data.begin() + (r + 1) * members);
  return result;
}

/// A row whose every member holds the value's low bytes.
void writeRow(PUHDF5::CustomTable& table, uint64_t value)
{
  std::vector<char> row(static_cast<size_t>(table.table()->rowSize()));
  for (const HDF5Conversion& conversion : table.conversionList())
    conversion.Transfer(row.data(), &value);
  table.table()->WriteRow(row.data());
}

TEST(CustomTable, NumberedMembersAndTheColumnCatalogue)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("custom.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    PUHDF5::StringTable strings(group);
    const Columns c = columns({{"Speed", UTILS::VT_FLOAT64}, {"Picture", UTILS::VT_BLOB}, {"Count", UTILS::VT_UINT32}});
    PUHDF5::CustomTable table(group, c.names, c.layout, {UTILS::UnitType_t(3), UTILS::UnitType_t(0), UTILS::UnitType_t(7)},
      &strings, "Data");
    PUHDF5::CustomTable other(group, c.names, c.layout, {UTILS::UnitType_t(0), UTILS::UnitType_t(0), UTILS::UnitType_t(0)},
      &strings, "Other");
    // The attribute list keeps the given name, although the member in the file is called by its
    // number, as the dump below shows.
    EXPECT_EQ(table.attributeList()[0].GetName(), "Speed");
    EXPECT_FALSE(table.hasHeader());
    EXPECT_EQ(table.numberOfHeaderRows(), 0);
    writeRow(table, 5);
  }
  const std::string dump = hdf5test::h5dump("-H -p", path);
  const std::string data = hdf5test::block(dump, "DATASET", "Data");
  for (const char* member : {"H5T_IEEE_F64LE \"0\"", "H5T_STD_U32LE \"1\"", "H5T_STD_U32LE \"2\""})
    EXPECT_NE(data.find(member), std::string::npos) << member << "\n" << data;
  // No row was written to this table, so its dataset is absent, while its catalogue, read further
  // down, is there all the same.
  EXPECT_EQ(hdf5test::block(dump, "DATASET", "Other"), "");
  const std::string catalogue = hdf5test::block(dump, "DATASET", "Data Columns");
  for (const char* member : {"\"Name\"", "\"Number\"", "\"Type\"", "\"Units\"", "\"Blob Index\""})
    EXPECT_NE(catalogue.find(member), std::string::npos) << member;
  hdf5test::ReadFile read(path);
  // Names are not pooled: the second table's names follow the first's.
  const std::vector<std::vector<uint32_t>> expected{
    {1, 0, 10, 3, 0xFFFFFFFF}, {2, 1, 12, 0, 0}, {3, 2, 5, 7, 0xFFFFFFFF}};
  // A row holds name number, member number, type, unit and blob index. Picture gives {2, 1, 12, 0,
  // 0}: second name, member 1, unit 0, first blob. Columns that are no blobs have 0xFFFFFFFF as
  // their blob index.
  EXPECT_EQ(readUnsigned(read, "Tables/Data Columns"), expected);
  EXPECT_EQ(readUnsigned(read, "Tables/Other Columns")[0][0], 4u);
  // Asking hasHeader and numberOfHeaderRows above must not have created a header.
  EXPECT_FALSE(read.exists("Tables/Data Header"));
  EXPECT_FALSE(read.exists("Tables/Data Index"));
  EXPECT_FALSE(read.exists("Tables/Data Valid Flags"));
}

TEST(CustomTable, HeaderAndIndexAreMadeOnFirstUse)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("header.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    const Columns c = columns({{"Id", UTILS::VT_UINT32}});
    // Built straight on the file, without units or a string table; this form leaves no column
    // catalogue, which is checked once the file is closed.
    PUHDF5::CustomTable table(&file, c.names, c.layout, "Platform");
    const Columns h = columns({{"Name", UTILS::VT_UINT32}, {"Samples", UTILS::VT_UINT32}});
    HDF5Compound* header = table.createHeader(h.names, h.layout);
    // A second call hands back the existing header whatever columns it is given: the header keeps
    // its two members, as the row read back shows.
    EXPECT_EQ(table.createHeader(c.names, c.layout), header);
    EXPECT_TRUE(table.hasHeader());
    // Two little-endian 32-bit numbers, 1 and 2, filling the 8-byte header row of Name and
    // Samples.
    const char row[8] = {1, 0, 0, 0, 2, 0, 0, 0};
    header->WriteRow(row);
    EXPECT_EQ(table.numberOfHeaderRows(), 1);
    table.updateIndex(7, 100);
    table.updateIndex(8, 200);
    writeRow(table, 9);
  }
  hdf5test::ReadFile read(path);
  EXPECT_FALSE(read.exists("Platform Columns"));
  EXPECT_EQ(readUnsigned(read, "Platform Header"), (std::vector<std::vector<uint32_t>>{{1, 2}}));
  EXPECT_EQ(readUnsigned(read, "Platform Index"), (std::vector<std::vector<uint32_t>>{{7, 100}, {8, 200}}));
  EXPECT_EQ(readUnsigned(read, "Platform"), (std::vector<std::vector<uint32_t>>{{9}}));
  const std::string index = hdf5test::block(hdf5test::h5dump("-H -p", path), "DATASET", "Platform Index");
  EXPECT_NE(index.find("\"HDF5 ID\""), std::string::npos) << index;
  EXPECT_NE(index.find("\"Number Of Samples\""), std::string::npos) << index;
}

TEST(CustomTable, ValidFlagsStartAtTheFirstMissingCell)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("flags.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    PUHDF5::StringTable strings(group);
    const Columns c = columns(
      {{"a", UTILS::VT_UINT8}, {"b", UTILS::VT_UINT8}, {"c", UTILS::VT_UINT8}, {"d", UTILS::VT_UINT8}});
    const std::vector<UTILS::UnitType_t> units(4, UTILS::UnitType_t(0));
    PUHDF5::CustomTable flagged(group, c.names, c.layout, units, &strings, "Flagged");
    PUHDF5::CustomTable full(group, c.names, c.layout, units, &strings, "Full");
    PUHDF5::NullFlags* flags = flagged.nullFlags();
    // Repeated calls return the same object, so the loop can ask for the flags again at every
    // cell.
    EXPECT_EQ(flagged.nullFlags(), flags);
    for (int row = 0; row < 8; ++row)
    {
      for (int column = 0; column < 4; ++column)
      {
        // False marks a missing cell: column 2 of row 5 and column 0 of row 7, both counted from
        // 0.
        flags->updateRow(column, !(row == 5 && column == 2) && !(row == 7 && column == 0));
        full.nullFlags()->updateRow(column, true);
      }
      // The result is the number of rows committed so far, counted also before the first missing
      // cell and in the table that never has one.
      EXPECT_EQ(flags->commitRow(), row + 1);
      EXPECT_EQ(full.nullFlags()->commitRow(), row + 1);
      writeRow(flagged, static_cast<uint32_t>(row));
      writeRow(full, static_cast<uint32_t>(row));
    }
  }
  hdf5test::ReadFile read(path);
  // A table whose cells were all valid gets no flags dataset, although its flags were updated and
  // committed for every row.
  EXPECT_FALSE(read.exists("Tables/Full Valid Flags"));
  HDF5ArrayBufferedRead reader;
  ASSERT_TRUE(reader.Open(read.open("Tables/Flagged Valid Flags")));
  ASSERT_EQ(reader.GetNumberOfEntries(), 8);
  // Four flags fit in one byte, the first column in the highest bit and the unused low bits zero:
  // 1101 becomes 0xD0. The five rows before the first missing cell are in the dataset too.
  ASSERT_EQ(reader.GetSizeOfEntry(), 1);
  std::vector<unsigned char> rows(8);
  ASSERT_EQ(reader.GetData(rows.data(), 8), 8);
  // 1111 five times, 1101 for the sixth row, 1111, then 0111.
  EXPECT_EQ(rows, (std::vector<unsigned char>{0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xD0, 0xF0, 0x70}));
  const std::string dump = hdf5test::block(hdf5test::h5dump("-H -p", path), "DATASET", "Flagged Valid Flags");
  EXPECT_NE(dump.find("DEFLATE { LEVEL 6 }"), std::string::npos) << dump;
  EXPECT_NE(dump.find("( 8, 1 ) / ( H5S_UNLIMITED, H5S_UNLIMITED )"), std::string::npos) << dump;
}

}
